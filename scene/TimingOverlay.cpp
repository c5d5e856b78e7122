#include "scene/TimingOverlay.h"

#include "orbit/CheckedInteger.h"
#include "scene/DrawMarker.h"

namespace stern {

namespace overlay = timing_overlay;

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

void DrawTimingOverlay(OffscreenImage& image, const TimingOverlay& overlay) {
    // The scene draws its first line with the pen as it finds it.
    const Colour pen = image.Pen.Color;
    image.Pen.Color = overlay::DatedLine;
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
    if (overlay.ShowNow) DrawMarker(image, overlay.Now.X, overlay.Now.Y, overlay::Now);
    if (overlay.Nearest >= 0 &&
        static_cast<std::size_t>(overlay.Nearest) < overlay.Measured.size()) {
        const PixelPoint p = overlay.Measured[static_cast<std::size_t>(overlay.Nearest)];
        const std::int32_t h = overlay::NearestHalfSide;
        const std::int32_t left = CheckedSubtract(p.X, h), right = CheckedAdd(p.X, h);
        const std::int32_t top = CheckedSubtract(p.Y, h), bottom = CheckedAdd(p.Y, h);
        image.Pen.Color = overlay::Now;
        image.MoveTo(left, top);
        image.LineTo(right, top);
        image.LineTo(right, bottom);
        image.LineTo(left, bottom);
        image.LineTo(left, top);
    }
    image.Pen.Color = pen;
}

}  // namespace stern
