#include "scene/VelocityChart.h"

#include <cmath>

#include "orbit/CheckedInteger.h"
#include "orbit/RadialVelocity.h"
#include "scene/DrawMarker.h"

namespace stern {

namespace chart = velocity_chart;

namespace {

constexpr double FarKms = 1e6;

void HorizontalLine(OffscreenImage& image, std::int32_t x0, std::int32_t x1, std::int32_t y,
                    Colour colour) {
    image.Pen.Color = colour;
    image.MoveTo(x0, y);
    image.LineTo(x1 + 1, y);
}

void VerticalLine(OffscreenImage& image, std::int32_t x, std::int32_t y0, std::int32_t y1,
                  Colour colour) {
    image.Pen.Color = colour;
    image.MoveTo(x, y0);
    image.LineTo(x, y1 + 1);
}

}  // namespace

double ChartSampleYear(std::size_t column) {
    return chart::FirstYear + static_cast<double>(column) / chart::PixelsPerYear;
}

std::int32_t ChartX(double year) {
    return CheckedAdd(RoundToInt((year - chart::FirstYear) * chart::PixelsPerYear),
                      chart::PlotLeft);
}

std::int32_t ChartY(double kms) {
    const double clamped = std::fmax(-FarKms, std::fmin(FarKms, kms));
    return CheckedAdd(RoundToInt((chart::TopKms - clamped) / chart::KmsPerPixel), chart::PlotTop);
}

void FillVelocityCurve(const OrbitState& state, const OrbitTiming& timing, VelocityCurve& curve) {
    const VelocityModel model = MakeVelocityModel(state, timing);
    for (std::size_t column = 0; column < curve.size(); ++column)
        curve[column] = RadialVelocityKms(model, AnomalyAt(state, timing, ChartSampleYear(column)));
}

VelocityChartBackground::VelocityChartBackground()
    : image_(chart::Width, chart::Height, chart::Background) {
    for (std::int32_t year = chart::FirstYear; year <= chart::LastYear; ++year)
        VerticalLine(image_, ChartX(year), chart::PlotTop, chart::PlotBottom, chart::Grid);
    for (std::int32_t kms = chart::BottomKms; kms <= chart::TopKms; kms += chart::GridKms)
        HorizontalLine(image_, chart::PlotLeft, chart::PlotRight, ChartY(kms),
                       kms == 0 ? chart::Axis : chart::Grid);
    VerticalLine(image_, chart::PlotLeft, chart::PlotTop, chart::PlotBottom, chart::Axis);
}

void DrawVelocityChart(OffscreenImage& chart, const VelocityChartBackground& background,
                       std::span<const VelocityMark> measured, const VelocityCurve& curveKms,
                       double cursorYear) {
    chart.Draw(background.View());
    if (std::isfinite(cursorYear)) {
        VerticalLine(chart, ChartX(cursorYear), chart::PlotTop, chart::PlotBottom, chart::Cursor);
    }
    // The curve, inside the plot's rows only: beyond them it is clipped by
    // the raster as far as the raster reaches, and the rows above and below
    // the plot are the chart's margin.
    chart.Pen.Color = chart::Curve;
    bool penDown = false;
    for (std::size_t column = 0; column < curveKms.size(); ++column) {
        const double kms = curveKms[column];
        if (std::isnan(kms)) {
            penDown = false;
            continue;
        }
        const std::int32_t x = chart::PlotLeft + static_cast<std::int32_t>(column);
        const std::int32_t y = ChartY(kms);
        if (penDown) {
            chart.LineTo(x, y);
        } else {
            chart.MoveTo(x, y);
            penDown = true;
        }
    }
    // The measurements over the curve, so that it never hides one.
    for (const VelocityMark& mark : measured) {
        const std::int32_t x = ChartX(mark.Year);
        const std::int32_t top = ChartY(mark.Kms + mark.ErrorKms);
        const std::int32_t bottom = ChartY(mark.Kms - mark.ErrorKms);
        VerticalLine(chart, x, top, bottom, chart::Measured);
        HorizontalLine(chart, x - 2, x + 2, top, chart::Measured);
        HorizontalLine(chart, x - 2, x + 2, bottom, chart::Measured);
        DrawMarker(chart, x, ChartY(mark.Kms), chart::Measured);
    }
}

}  // namespace stern
