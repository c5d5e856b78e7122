/*
 * Draws the radial-velocity chart: a fixed grid background, a cursor at a year, the model's
 * velocity curve, and the measurements with error bars. FillVelocityCurve steps through eccentric
 * anomalies from a table built once, turns each into a date by Kepler's equation and into a speed,
 * and keeps the pixels within the chart's years. VelocityChartBackground draws the grid once;
 * DrawVelocityChart draws it and then the cursor, curve and measurements, in that order.
 */
#include "scene/VelocityChart.h"

#include <cmath>

#include "orbit/CheckedInteger.h"
#include "orbit/Constants.h"
#include "orbit/RadialVelocity.h"
#include "scene/DrawMarker.h"

namespace stern {

namespace chart = velocity_chart;

namespace {

constexpr double FarKms = 1e6;

// One step of the curve's eccentric anomaly, E = 2 pi k / 256 from the
// periastron, with its sine and cosine taken once in extended precision.
struct CurveAnomaly {
    double E = 0.0;
    DatedAnomaly Anomaly;
};

using CurveAnomalyTable = std::array<CurveAnomaly, chart::CurvePointsPerPeriod>;

const CurveAnomalyTable& CurveAnomalies() {
    // Built on first use and kept, so the sines and cosines are computed once for every curve
    // filled afterwards.
    static const CurveAnomalyTable table = [] {
        using Real = long double;
        CurveAnomalyTable steps;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Real angle = TwoPi * Real(k) / Real(steps.size());
            CurveAnomaly& step = steps[k];
            step.E = static_cast<double>(angle);
            step.Anomaly.E = step.E;
            step.Anomaly.Trig = {static_cast<double>(std::sin(angle)),
                                 static_cast<double>(std::cos(angle))};
            // 1 - cos E is taken in long double before rounding, which keeps the digits that
            // subtracting two doubles near E = 0 would lose.
            step.Anomaly.OneMinusCos = static_cast<double>(1.0L - std::cos(angle));
        }
        return steps;
    }();
    return table;
}

void HorizontalLine(OffscreenImage& image, std::int32_t x0, std::int32_t x1, std::int32_t y,
                    Colour colour) {
    image.Pen.Color = colour;
    image.MoveTo(x0, y);
    // The line ends one past x1, so that a line which leaves out its end pixel still sets x1.
    image.LineTo(x1 + 1, y);
}

void VerticalLine(OffscreenImage& image, std::int32_t x, std::int32_t y0, std::int32_t y1,
                  Colour colour) {
    image.Pen.Color = colour;
    image.MoveTo(x, y0);
    image.LineTo(x, y1 + 1);
}

}  // namespace

std::int32_t ChartX(double year) {
    return RoundToInt((year - chart::FirstYear) * chart::PixelsPerYear);
}

std::int32_t ChartY(double kms) {
    // Clamping makes an infinite speed give a finite pixel; a NaN speed maps to +1e6, because fmin
    // returns its non-NaN argument.
    const double clamped = std::fmax(-FarKms, std::fmin(FarKms, kms));
    return CheckedAdd(RoundToInt((chart::TopKms - clamped) / chart::KmsPerPixel), chart::PlotTop);
}

// Example for the first passage: periastron 2018.38, period 16.05 and first year 2000 give
// floor(-1.145) = -2, so the passage is 1986.28.
void FillVelocityCurve(const OrbitState& state, const OrbitTiming& timing, VelocityCurve& curve) {
    const VelocityModel model = MakeVelocityModel(state, timing);
    const double e = state.Eccentricity;
    const double period = timing.PeriodYears;
    constexpr double TwoPiDouble = static_cast<double>(TwoPi);
    // From the last periastron before the chart's first year.
    double passage = timing.PeriastronYear +
                     period * std::floor((chart::FirstYear - timing.PeriastronYear) / period);
    curve.Count = 0;
    while (curve.Count < curve.Points.size()) {
        for (const CurveAnomaly& step : CurveAnomalies()) {
            // The mean anomaly E - e sin E, divided by 2 pi, is the fraction of the period since
            // the passage.
            const double year =
                passage + period * ((step.E - e * step.Anomaly.Trig.Sin) / TwoPiDouble);
            // Points before the chart replace each other: only the last of
            // them, where the curve enters, is kept.
            if (year < chart::FirstYear) curve.Count = 0;
            curve.Points[curve.Count++] = {ChartX(year),
                                           ChartY(RadialVelocityKms(model, step.Anomaly))};
            // The first point past LastYear is kept before returning, so the curve runs on to the
            // right edge; a full buffer also stops it.
            if (year > chart::LastYear || curve.Count == curve.Points.size()) return;
        }
        passage += period;
    }
}

VelocityChartBackground::VelocityChartBackground()
    : image_(chart::Width, chart::Height, chart::Background) {
    // The grid has one vertical line per whole year and horizontal lines every GridKms, with the
    // zero line in the axis colour.
    for (std::int32_t year = chart::FirstYear; year <= chart::LastYear; ++year)
        VerticalLine(image_, ChartX(year), chart::PlotTop, chart::PlotBottom, chart::Grid);
    for (std::int32_t kms = chart::BottomKms; kms <= chart::TopKms; kms += chart::GridKms)
        HorizontalLine(image_, 0, chart::Width - 1, ChartY(kms),
                       kms == 0 ? chart::Axis : chart::Grid);
}

void DrawVelocityChart(OffscreenImage& chart, const VelocityChartBackground& background,
                       std::span<const VelocityMark> measured, const VelocityCurve& curve,
                       double cursorYear) {
    chart.Draw(background.View());
    // A NaN or infinite year draws no cursor.
    if (std::isfinite(cursorYear)) {
        VerticalLine(chart, ChartX(cursorYear), chart::PlotTop, chart::PlotBottom, chart::Cursor);
    }
    chart.Pen.Color = chart::Curve;
    if (curve.Count > 0) {
        chart.MoveTo(curve.Points[0].X, curve.Points[0].Y);
        for (std::size_t k = 1; k < curve.Count; ++k)
            chart.LineTo(curve.Points[k].X, curve.Points[k].Y);
    }
    // The measurements over the curve, so that it never hides one.
    for (const VelocityMark& mark : measured) {
        const std::int32_t x = ChartX(mark.Year);
        // A larger speed gives a smaller y, so the top of the bar is Kms + ErrorKms; the caps are
        // five pixels wide, from x - 2 to x + 2.
        const std::int32_t top = ChartY(mark.Kms + mark.ErrorKms);
        const std::int32_t bottom = ChartY(mark.Kms - mark.ErrorKms);
        VerticalLine(chart, x, top, bottom, chart::Measured);
        HorizontalLine(chart, x - 2, x + 2, top, chart::Measured);
        HorizontalLine(chart, x - 2, x + 2, bottom, chart::Measured);
        DrawMarker(chart, x, ChartY(mark.Kms), chart::Measured);
    }
}

}  // namespace stern
