#pragma once
// Showing a raster or a picture so that it fills its widget's whole place on
// a screen of any pixel ratio, without losing one-pixel lines.

#include <QImage>
#include <cstdint>

#include "scene/FillScaler.h"
#include "scene/ScreenFill.h"

class QPainter;
class QRectF;

namespace stern {

// Paints a source image over the whole of its place by the rule of
// PlanScreenFill: at whole ratios each source pixel becomes a square of
// device pixels, copied nearest-neighbour; at other ratios the enlarged
// source is reduced smoothly to the device pixels of the place (FillScaler).
// The reduced image is kept until the source or the place changes, so that
// repaints without a new copy cost only the blit, and its buffers are kept
// for the next copy.
class CrispImage {
  public:
    // Paints `source` over `place`, in the painter's present coordinates
    // (a widget's rect() in its paint event).
    void Paint(QPainter& painter, const QRectF& place, const QImage& source);
    // The same for a source whose changes since the last paint the caller
    // found while copying it: for each row, the blocks of
    // ChangeBlockWidth(width) columns that changed and where in them
    // (scene/RasterChanges.h).
    void Paint(QPainter& painter, const QRectF& place, const QImage& source,
               const std::uint64_t* changedRows, const ChangedEdges* changedEdges);

    // The plan of the last paint, for tests that follow the rule.
    const ScreenFill& LastFill() const { return fill_; }

  private:
    ScreenFill fill_;
    qint64 shownSource_ = 0;
    QImage shown_;
    FillScaler scaler_;
};

}  // namespace stern
