#pragma once
// The chart of radial velocity against time: the measured velocities with
// their error bars and the model's curve, drawn into a raster of its own
// with the raster's own line routine, so that every build draws the same
// pixels.

#include <array>
#include <cstdint>
#include <span>

#include "orbit/OrbitTiming.h"
#include "scene/Colour.h"
#include "scene/OffscreenImage.h"

namespace stern {

namespace velocity_chart {

inline constexpr std::int32_t Width = 800;
inline constexpr std::int32_t Height = 200;
// The plot: 1992 to 2010 across, 40 pixels a year, and +1600 km/s down to
// -2000 km/s, 20 km/s a pixel; receding is up.
inline constexpr std::int32_t FirstYear = 1992;
inline constexpr std::int32_t LastYear = 2010;
inline constexpr std::int32_t PixelsPerYear = 40;
inline constexpr std::int32_t PlotLeft = 40;
inline constexpr std::int32_t PlotRight = PlotLeft + (LastYear - FirstYear) * PixelsPerYear;
inline constexpr std::int32_t TopKms = 1600;
inline constexpr std::int32_t BottomKms = -2000;
inline constexpr std::int32_t KmsPerPixel = 20;
inline constexpr std::int32_t PlotTop = 10;
inline constexpr std::int32_t PlotBottom = PlotTop + (TopKms - BottomKms) / KmsPerPixel;
// Grid lines every year and every 500 km/s.
inline constexpr std::int32_t GridKms = 500;

// One sample of the model's curve for every pixel column of the plot and
// its right edge.
inline constexpr std::size_t CurveSamples = static_cast<std::size_t>(PlotRight - PlotLeft) + 1;

inline constexpr Colour Background = White;
inline constexpr Colour Grid = 0xFFDCDCDCu;
inline constexpr Colour Axis = 0xFF808080u;
inline constexpr Colour Measured = 0xFF0050C8u;
inline constexpr Colour Curve = Red;
inline constexpr Colour Cursor = 0xFF009040u;

}  // namespace velocity_chart

// The date of sample `column` of the curve, a year: FirstYear + column / 40.
double ChartSampleYear(std::size_t column);

// A measured velocity: its date, value and 1-sigma error, km/s.
struct VelocityMark {
    double Year = 0.0;
    double Kms = 0.0;
    double ErrorKms = 0.0;
};

// The chart's pixel of a date and of a velocity, rounded half to even;
// velocities beyond a million km/s (and the infinite one of a parabola at
// periastron) are taken as a million, where the clipping of the lines
// drops them.
std::int32_t ChartX(double year);
std::int32_t ChartY(double kms);

using VelocityCurve = std::array<double, velocity_chart::CurveSamples>;

// The model's radial velocity at the date of every sample. Solves Kepler's
// equation once a sample and allocates nothing.
void FillVelocityCurve(const OrbitState& state, const OrbitTiming& timing, VelocityCurve& curve);

// The grid and axes, drawn once: each redraw starts from this picture.
class VelocityChartBackground {
  public:
    VelocityChartBackground();
    PictureView View() const { return image_.View(); }

  private:
    OffscreenImage image_;
};

// Draws the chart: the background, each measurement as a dot with its error
// bar, the model's curve through its samples (a sample that is not a
// number breaks it), and, where `cursorYear` is a number, a vertical line at
// that date. Allocates nothing.
void DrawVelocityChart(OffscreenImage& chart, const VelocityChartBackground& background,
                       std::span<const VelocityMark> measured, const VelocityCurve& curveKms,
                       double cursorYear);

}  // namespace stern
