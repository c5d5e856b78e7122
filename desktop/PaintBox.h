#pragma once
// The visible drawing area that receives the copies of the off-screen raster.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "desktop/CrispImage.h"
#include "scene/OffscreenImage.h"

namespace stern {

// Keeps its own copy of the last raster it was shown and paints that copy
// whenever the window system asks, for example after a message box or
// another window covered it, filling the whole area at any screen scale.
// Until the first copy it shows nothing, and the white of the drawing panel
// beneath shows through.
class TPaintBox : public QWidget, public DrawingArea {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* parent = nullptr);

    void ShowCopy(const OffscreenImage& image) override;

    // What the area shows: the last copy, or a null image before the first.
    const QImage& ShownImage() const { return shown_; }
    // How the last paint filled the area's device pixels.
    const ScreenFill& LastFill() const { return crisp_.LastFill(); }

  signals:
    // After each copy received, for screen readers and tests that follow the
    // drawing.
    void copyShown();
    // After each paint of the area on screen, so that a measurement can
    // follow a change all the way to the pixels shown.
    void painted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Asks for a repaint of the places of the changed blocks of source rows
    // [top, bottom), with a margin for the rounding to device pixels.
    void UpdateChangedBlocks(std::int32_t top, std::int32_t bottom);

    QImage shown_;
    CrispImage crisp_;
    // Which blocks of each row changed since the last paint and where in
    // them, for the smooth reduction (scene/RasterChanges.h), and since the
    // last copy, for the
    // repaint; the places to repaint, kept for the next copy.
    std::vector<std::uint64_t> changedSincePaint_;
    std::vector<ChangedEdges> edgesSincePaint_;
    std::vector<std::uint64_t> changedSinceCopy_;
    std::vector<ChangedEdges> edgesSinceCopy_;
    std::vector<QRect> changedPlaces_;
};

}  // namespace stern
