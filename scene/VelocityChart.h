#pragma once
// The chart of radial velocity against time: the measured velocities with
// their error bars and the model's curve, drawn into a raster of its own
// with the raster's own line routine, so that every build draws the same
// pixels.

#include <array>
#include <cstdint>
#include <span>

#include "orbit/OrbitTiming.h"
#include "orbit/ProjectOrbitPoint.h"
#include "scene/Colour.h"
#include "scene/OffscreenImage.h"
#include "scene/TimingOverlay.h"

namespace stern {

namespace velocity_chart {

// The raster is the plot: 1992 to 2010 across, 40 pixels a year, and
// +1600 km/s down to -2000 km/s, 20 km/s a pixel, with 10 pixels above and
// below; receding is up. Labels are the shell's, beside it.
inline constexpr std::int32_t FirstYear = 1992;
inline constexpr std::int32_t LastYear = 2010;
inline constexpr std::int32_t PixelsPerYear = 40;
inline constexpr std::int32_t Width = (LastYear - FirstYear) * PixelsPerYear + 1;
inline constexpr std::int32_t TopKms = 1600;
inline constexpr std::int32_t BottomKms = -2000;
inline constexpr std::int32_t KmsPerPixel = 20;
inline constexpr std::int32_t PlotTop = 10;
inline constexpr std::int32_t PlotBottom = PlotTop + (TopKms - BottomKms) / KmsPerPixel;
inline constexpr std::int32_t Height = PlotBottom + 10;
// Grid lines every year and every 500 km/s.
inline constexpr std::int32_t GridKms = 500;

// The curve is traced by the eccentric anomaly, not by the date: each point
// is dated by Kepler's equation forwards, t = T + P (E - e sin E) / 2 pi,
// which needs no solution, and equal steps of E crowd the points where the
// velocity turns fastest, at periastron. 256 points a period; the chart's
// 18 years hold at most three periods of 10 years or more begun.
inline constexpr std::size_t CurvePointsPerPeriod = 256;
inline constexpr std::size_t MaxCurvePoints = 3 * CurvePointsPerPeriod + 1;

inline constexpr Colour Background = White;
inline constexpr Colour Grid = 0xFFDCDCDCu;
inline constexpr Colour Axis = 0xFF808080u;
inline constexpr Colour Measured = 0xFF0050C8u;
inline constexpr Colour Curve = Red;
// The date in the colour of S2 at the date in the sky.
inline constexpr Colour Cursor = timing_overlay::Now;

}  // namespace velocity_chart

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

// The model's curve as the chart's pixels, from the periastron before 1992
// to the first point after 2010.
struct VelocityCurve {
    std::array<PixelPoint, velocity_chart::MaxCurvePoints> Points{};
    std::size_t Count = 0;
};

// Traces the model's radial velocity for the elements of `state` and
// `timing`. Allocates nothing.
void FillVelocityCurve(const OrbitState& state, const OrbitTiming& timing, VelocityCurve& curve);

// The grid and axes, drawn once: each redraw starts from this picture.
class VelocityChartBackground {
  public:
    VelocityChartBackground();
    PictureView View() const { return image_.View(); }

  private:
    OffscreenImage image_;
};

// Draws the chart: the background, where `cursorYear` is a number a
// vertical line at that date, the model's curve, and each measurement as a
// dot with its error bar over it. Allocates nothing.
void DrawVelocityChart(OffscreenImage& chart, const VelocityChartBackground& background,
                       std::span<const VelocityMark> measured, const VelocityCurve& curve,
                       double cursorYear);

}  // namespace stern
