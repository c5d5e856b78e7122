#pragma once
// What the time view draws over the model scene: a line from each measured
// position to where the model puts S2 at that date, a mark on the model
// orbit for every year after periastron (Kepler's second law: crowded at
// apastron, far apart at periastron), S2 at the date of the year control,
// and the measurement nearest that date.

#include <array>
#include <cstdint>
#include <span>

#include "orbit/DatedPosition.h"
#include "scene/Colour.h"
#include "scene/OffscreenImage.h"

namespace stern {

namespace timing_overlay {

// Apart from the measured orbit's red, blue and green markers and its cyan
// curve, from the model's black and from each other, also as the common
// colour-vision deficiencies see them; each at least 3:1 on the white sky.
// A neutral grey for the many thin lines, wine red for the year marks, and
// violet for S2 at the date.
inline constexpr Colour DatedLine = 0xFF808080u;
inline constexpr Colour YearMark = 0xFF882266u;
inline constexpr Colour Now = 0xFF8800FFu;
// Half the side of the square round the nearest measurement.
inline constexpr std::int32_t NearestHalfSide = 4;

}  // namespace timing_overlay

// One mark a year for at most 25 years, the longest period of the slider.
inline constexpr std::size_t MaxYearMarks = 25;

struct YearMarks {
    std::array<PixelPoint, MaxYearMarks> Points{};
    std::size_t Count = 0;
};

// The model's pixels at T, T + 1, ... while less than a period after T.
// `state` holds the pixel anchors of the last redraw.
void DateYearMarks(const OrbitProjection& projection, const OrbitState& state,
                   const OrbitTiming& timing, YearMarks& marks);

struct TimingOverlay {
    std::span<const PixelPoint> Measured{};  // the measured positions
    std::span<const PixelPoint> Dated{};     // the model's at their dates, as many
    const YearMarks* Marks = nullptr;
    bool ShowNow = false;
    PixelPoint Now{};
    // The measurement nearest the date, an index of Measured, or -1.
    std::int32_t Nearest = -1;
};

// What lies under S2's mark and under the square round the nearest
// measurement, kept as it was before each was drawn, so that a step of the
// date alone puts it back and draws the two anew instead of the whole sky.
class UnderMovingMarks {
  public:
    // Keeps the pixels of `image` in [left, right] x [top, bottom], the
    // part inside the raster, as the next of the two.
    void Keep(const OffscreenImage& image, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom);
    // Puts back what was kept, the last first, and forgets it.
    void PutBack(OffscreenImage& image);
    void Forget() { count_ = 0; }

  private:
    static constexpr std::int32_t Side = 2 * timing_overlay::NearestHalfSide + 1;
    struct Patch {
        std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
        std::array<Colour, std::size_t{Side} * Side> Pixels{};
    };
    std::array<Patch, 2> patches_{};
    std::size_t count_ = 0;
};

// Draws the lines, the year marks, S2 and the square round the nearest
// measurement, in that order, leaving the pen's colour as it was; keeps in
// `under`, where given, what lies beneath the last two. Allocates nothing.
void DrawTimingOverlay(OffscreenImage& image, const TimingOverlay& overlay,
                       UnderMovingMarks* under = nullptr);

// After DrawTimingOverlay with `under` into the same image, and with the
// image changed by nothing but this since: puts back what lies under S2 and
// the square, and draws the two of `overlay` anew, the pixels
// DrawTimingOverlay would draw for all of `overlay` with the same lines and
// marks.
void MoveTimingMarks(OffscreenImage& image, const TimingOverlay& overlay, UnderMovingMarks& under);

}  // namespace stern
