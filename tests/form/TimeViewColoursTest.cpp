// The time view's colours can be told apart: in the sky the overlay from
// the measured orbit's markers and curve, from the model's black and red and
// from each other; in the chart its parts from each other. So also as the
// three dichromacies see them (the simulation of Machado, Oliveira and
// Fernandes 2009 at full severity), each at least 3:1 on the white ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "assets/PictureColours.h"
#include "form/Contrast.h"
#include "scene/TimingOverlay.h"
#include "scene/VelocityChart.h"

namespace stern {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    std::string_view Name;
    Matrix OnLinearRgb;
};

const Vision Visions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Apart by at least this CIE 1976 colour difference in every vision: well
// above the few units where two colours of small marks blur into one.
constexpr double LeastDifference = 20.0;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> SeenLab(Colour colour, const Vision& vision) {
    const std::array<double, 3> rgb{Linear(static_cast<int>(colour >> 16 & 0xFF)),
                                    Linear(static_cast<int>(colour >> 8 & 0xFF)),
                                    Linear(static_cast<int>(colour & 0xFF))};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < 3; ++j) sum += vision.OnLinearRgb[i][j] * rgb[j];
        seen[i] = std::clamp(sum, 0.0, 1.0);
    }
    // sRGB to XYZ (D65), each relative to the white point, to CIELAB.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

Colour FromRgb(Rgb rgb) {
    return 0xFF000000u | static_cast<Colour>(rgb.R) << 16 | static_cast<Colour>(rgb.G) << 8 |
           static_cast<Colour>(rgb.B);
}

struct Named {
    std::string_view Name;
    Colour Value;
};

// Every colour of `ours` against the others of `ours` and against `beside`.
void ExpectApart(const std::vector<Named>& ours, const std::vector<Named>& beside) {
    for (std::size_t k = 0; k < ours.size(); ++k) {
        std::vector<Named> others(ours.begin() + static_cast<std::ptrdiff_t>(k) + 1, ours.end());
        others.insert(others.end(), beside.begin(), beside.end());
        for (const Named& other : others) {
            for (const Vision& vision : Visions) {
                const auto a = SeenLab(ours[k].Value, vision), b = SeenLab(other.Value, vision);
                const double difference = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                EXPECT_GE(difference, LeastDifference)
                    << ours[k].Name << " and " << other.Name << " in " << vision.Name;
            }
        }
    }
}

TEST(TimeViewColours, TheSkysOverlayStandsApartFromTheMarkersAndOnTheGround) {
    namespace overlay = timing_overlay;
    const std::vector<Named> ours{{"dated line", overlay::DatedLine},
                                  {"year mark", overlay::YearMark},
                                  {"now", overlay::Now}};
    ExpectApart(ours, {{"NTT/Gemini", FromRgb(SeriesColour(MeasurementSeries::NttGemini))},
                       {"VLT", FromRgb(SeriesColour(MeasurementSeries::Vlt))},
                       {"Keck", FromRgb(SeriesColour(MeasurementSeries::Keck))},
                       {"measured curve", FromRgb(OrbitCyan)},
                       {"model", Black},
                       {"black hole", Red},
                       {"sky", White}});
    for (const Named& colour : ours)
        EXPECT_GE(ContrastRatio(colour.Value, White), LeastNonTextContrast) << colour.Name;
}

TEST(TimeViewColours, TheChartsPartsStandApartAndOnTheGround) {
    namespace chart = velocity_chart;
    const std::vector<Named> ours{
        {"measured", chart::Measured}, {"curve", chart::Curve}, {"cursor", chart::Cursor}};
    ExpectApart(ours,
                {{"grid", chart::Grid}, {"axis", chart::Axis}, {"ground", chart::Background}});
    for (const Named& colour : ours)
        EXPECT_GE(ContrastRatio(colour.Value, chart::Background), LeastNonTextContrast)
            << colour.Name;
}

}  // namespace
}  // namespace stern
