#pragma once
// Applies a ScreenFill to a picture: the source enlarged by PreScale, each
// pixel a square, then reduced to the target by averaging over the area of
// each target pixel. In integers, with weights in 1/65536, so every shell
// that uses it shows the same pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/Picture.h"
#include "scene/RasterChanges.h"
#include "scene/ScreenFill.h"

namespace stern {

class FillScaler {
  public:
    // Writes the fill of `source` into `target`: fill.Target.Width x
    // fill.Target.Height pixels, rows `targetStride` pixels apart. The
    // weights are computed once per size and the buffers are kept, so a
    // new raster of the same size costs no allocation.
    void Scale(const PictureView& source, const ScreenFill& fill, Colour* target,
               std::ptrdiff_t targetStride);

    // The same pixels as Scale, for a source that changes a little at a
    // time, like the drawing area's raster between two slider steps, whose
    // changes the caller found while copying it (CopyChangedBlocks): where
    // the last call wrote this target with this fill from a source of this
    // size, only the target pixels whose source pixels changed are written
    // again. `changedRows` holds, for each source row, the blocks of
    // ChangeBlockWidth(source.Width) columns that differ from the source of
    // the last call, and `changedEdges` where in those blocks the changes
    // lie (for each row, as CopyChangedBlocks notes them).
    void ScaleKnownChanges(const PictureView& source, const std::uint64_t* changedRows,
                           const ChangedEdges* changedEdges, const ScreenFill& fill, Colour* target,
                           std::ptrdiff_t targetStride);

  private:
    static constexpr std::uint32_t WeightUnit = 1u << 16;

    // The weights of one direction, Count per target pixel: target pixel i
    // takes the source pixels Index[i * Count + k] with the weights
    // Weights[i * Count + k], shares of the target pixel's area that add up
    // to WeightUnit; where a pixel has fewer, the rest weigh nothing.
    struct Taps {
        std::int32_t Source = 0;
        std::int32_t Target = 0;
        std::int32_t PreScale = 0;
        std::int32_t Count = 0;
        std::vector<std::int32_t> Index;
        std::vector<std::uint32_t> Weights;
        // For each source pixel, the first and the last target pixel that
        // takes it.
        std::vector<std::int32_t> FirstTarget;
        std::vector<std::int32_t> LastTarget;

        void Build(std::int32_t source, std::int32_t target, std::int32_t preScale);
    };

    bool Prepare(const PictureView& source, const ScreenFill& fill);
    void ScaleRow(const PictureView& source, std::int32_t row, std::int32_t from, std::int32_t to,
                  Colour* out);
    const std::uint64_t* AcrossRow(const PictureView& source, std::int32_t y, std::int32_t from,
                                   std::int32_t to);
    // After a call that wrote nothing: the next one starts afresh.
    void Forget();
    // Whether the last call wrote this target with this fill from a source
    // of this size; remembers them for the next call.
    bool SameTargetAsLast(const PictureView& source, const ScreenFill& fill, const Colour* target,
                          std::ptrdiff_t targetStride);
    void ScaleChangedRows(const PictureView& source, const std::uint64_t* changedRows,
                          const ChangedEdges* changedEdges, bool sameTarget, Colour* target,
                          std::ptrdiff_t targetStride);

    Taps columns_;
    Taps rows_;
    // A few source rows reduced across, for target columns [From, From + n):
    // per column the red and blue sums in one word (red in the upper half)
    // and the green sum in the next. Row y sits in slot y % rows_.Count,
    // which is enough because each target row takes consecutive rows.
    struct AcrossSlot {
        std::int32_t Row = -1;
        std::int32_t From = 0;
        std::int32_t To = -1;
        std::vector<std::uint64_t> Sums;
    };
    std::vector<AcrossSlot> across_;
    // One target row's sums down the rows, in the same two words per column.
    std::vector<std::uint64_t> sums_;

    // The source's size, fill and target of the last call, and the width
    // of the blocks its changes are marked in.
    std::int32_t lastWidth_ = 0;
    std::int32_t lastHeight_ = 0;
    ScreenFill lastFill_;
    const Colour* lastTarget_ = nullptr;
    std::ptrdiff_t lastStride_ = 0;
    std::int32_t blockWidth_ = 1;
};

}  // namespace stern
