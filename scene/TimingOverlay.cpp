/*
 * Draws the time view's overlay into the model raster and, when only the date steps, redraws just
 * its two moving marks. DrawTimingOverlay draws the dated lines and year marks, then S2 and the
 * square through DrawMovingMarks, which has UnderMovingMarks keep the pixels under each first.
 * MoveTimingMarks puts those pixels back, the last kept first, and draws the two marks at their
 * new places, keeping fresh patches. Both leave the pen's colour as they found it.
 */
#include "scene/TimingOverlay.h"

#include <algorithm>

#include "orbit/CheckedInteger.h"
#include "scene/DrawMarker.h"

namespace stern {

namespace overlay = timing_overlay;

// Marks fall at whole years after periastron, the periastron itself at k = 0; with a period of
// 16.05 years k runs from 0 to 16, giving 17 marks, and never more than MaxYearMarks.
void DateYearMarks(const OrbitProjection& projection, const OrbitState& state,
                   const OrbitTiming& timing, YearMarks& marks) {
    marks.Count = 0;
    for (std::size_t k = 0; k < MaxYearMarks && static_cast<double>(k) < timing.PeriodYears; ++k) {
        const double year = timing.PeriastronYear + static_cast<double>(k);
        const DatedAnomaly anomaly = AnomalyAt(state, timing, year);
        marks.Points[marks.Count++] =
            MapToPixel(state, DatedSkyPoint(projection, state, anomaly.Trig));
    }
}

void UnderMovingMarks::Keep(const OffscreenImage& image, std::int64_t left, std::int64_t top,
                            std::int64_t right, std::int64_t bottom) {
    // Only two patches fit: a third Keep with no PutBack or Forget in between makes at() throw
    // std::out_of_range.
    Patch& patch = patches_.at(count_++);
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    // Clipped to the raster: a square at x = -6..2 is kept as x = 0..2, three columns wide.
    right = std::min<std::int64_t>(right, image.Width() - 1);
    bottom = std::min<std::int64_t>(bottom, image.Height() - 1);
    patch.Left = static_cast<std::int32_t>(left);
    patch.Top = static_cast<std::int32_t>(top);
    // Wholly outside, nothing is kept, nothing drawn there, nothing put back.
    patch.Width = right < left ? 0 : static_cast<std::int32_t>(right - left + 1);
    patch.Height = bottom < top ? 0 : static_cast<std::int32_t>(bottom - top + 1);
    for (std::int32_t y = 0; y < patch.Height; ++y)
        for (std::int32_t x = 0; x < patch.Width; ++x)
            patch.Pixels.at(static_cast<std::size_t>(y * patch.Width + x)) =
                image.Pixel(patch.Left + x, patch.Top + y);
}

// count_ ends at zero, so a second PutBack writes nothing.
void UnderMovingMarks::PutBack(OffscreenImage& image) {
    // The square was kept with S2 beneath it: it goes back first.
    for (; count_ > 0; --count_) {
        const Patch& patch = patches_.at(count_ - 1);
        for (std::int32_t y = 0; y < patch.Height; ++y)
            for (std::int32_t x = 0; x < patch.Width; ++x)
                image.SetPixel(patch.Left + x, patch.Top + y,
                               patch.Pixels.at(static_cast<std::size_t>(y * patch.Width + x)));
    }
}

namespace {

// S2 and the square round the nearest measurement, keeping in `under`
// what each covers before it is drawn.
void DrawMovingMarks(OffscreenImage& image, const TimingOverlay& overlay, UnderMovingMarks* under) {
    if (overlay.ShowNow) {
        // DrawMarker reaches two pixels from the middle.
        const std::int64_t x = overlay.Now.X, y = overlay.Now.Y;
        // The coordinates are widened to 64 bits, so x ± 2 cannot overflow near the int32 limits;
        // Keep clips the result to the raster.
        if (under != nullptr) under->Keep(image, x - 2, y - 2, x + 2, y + 2);
        DrawMarker(image, overlay.Now.X, overlay.Now.Y, overlay::Now);
    }
    // A Nearest of -1, or an index past the end of Measured, draws no square.
    if (overlay.Nearest >= 0 &&
        static_cast<std::size_t>(overlay.Nearest) < overlay.Measured.size()) {
        const PixelPoint p = overlay.Measured[static_cast<std::size_t>(overlay.Nearest)];
        const std::int32_t h = overlay::NearestHalfSide;
        const std::int32_t left = CheckedSubtract(p.X, h), right = CheckedAdd(p.X, h);
        const std::int32_t top = CheckedSubtract(p.Y, h), bottom = CheckedAdd(p.Y, h);
        if (under != nullptr) under->Keep(image, left, top, right, bottom);
        // The square takes the same violet as S2.
        image.Pen.Color = overlay::Now;
        image.MoveTo(left, top);
        image.LineTo(right, top);
        image.LineTo(right, bottom);
        image.LineTo(left, bottom);
        image.LineTo(left, top);
    }
}

}  // namespace

void DrawTimingOverlay(OffscreenImage& image, const TimingOverlay& overlay,
                       UnderMovingMarks* under) {
    // The scene's next redraw draws its first line with the pen it finds,
    // which must not be the overlay's.
    const Colour pen = image.Pen.Color;
    image.Pen.Color = overlay::DatedLine;
    // Lines are drawn only for pairs present in both spans.
    const std::size_t lines = std::min(overlay.Measured.size(), overlay.Dated.size());
    for (std::size_t k = 0; k < lines; ++k) {
        image.MoveTo(overlay.Measured[k].X, overlay.Measured[k].Y);
        image.LineTo(overlay.Dated[k].X, overlay.Dated[k].Y);
    }
    if (overlay.Marks != nullptr) {
        for (std::size_t k = 0; k < overlay.Marks->Count; ++k) {
            const PixelPoint mark = overlay.Marks->Points[k];
            DrawMarker(image, mark.X, mark.Y, overlay::YearMark);
        }
    }
    if (under != nullptr) under->Forget();  // what it kept lay in the sky before
    DrawMovingMarks(image, overlay, under);
    // The pen is restored last, after DrawMovingMarks has set it for the square.
    image.Pen.Color = pen;
}

void MoveTimingMarks(OffscreenImage& image, const TimingOverlay& overlay, UnderMovingMarks& under) {
    const Colour pen = image.Pen.Color;
    // Putting back first returns the sky under the old places before any new mark is drawn and
    // kept, so the new patches hold no old mark.
    under.PutBack(image);
    DrawMovingMarks(image, overlay, &under);
    image.Pen.Color = pen;
}

}  // namespace stern
