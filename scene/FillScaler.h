#pragma once
// Applies a ScreenFill to a picture: the source enlarged by PreScale, each
// pixel a square, then reduced to the target by averaging over the area of
// each target pixel. In integers, with weights in 1/65536, so every shell
// that uses it shows the same pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/Picture.h"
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

  private:
    static constexpr std::uint32_t WeightUnit = 1u << 16;

    // The weights of one direction: target pixel i takes the source pixels
    // First[i], First[i] + 1, ... with the weights Weights[Begin[i]] up to
    // Weights[Begin[i + 1]] - 1, shares of the target pixel's area that add
    // up to WeightUnit.
    struct Taps {
        std::int32_t Source = 0;
        std::int32_t Target = 0;
        std::int32_t PreScale = 0;
        std::vector<std::int32_t> First;
        std::vector<std::size_t> Begin;
        std::vector<std::uint32_t> Weights;

        void Build(std::int32_t source, std::int32_t target, std::int32_t preScale);
    };

    Taps columns_;
    Taps rows_;
    // Every source row reduced across: three channel sums per target column.
    std::vector<std::uint16_t> across_;
};

}  // namespace stern
