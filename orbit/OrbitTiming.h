#pragma once
// The time view's three sliders: the period, the time of periastron passage
// and the distance to the Galactic Centre. With the five elements of
// OrbitState they date every point of the model orbit.

#include <cstdint>
#include <string>
#include <string_view>

#include "orbit/OrbitState.h"

namespace stern {

// The integer positions of the three sliders, each in hundredths: P in
// years, T as a year, R0 in kiloparsecs.
struct TimingPositions {
    static constexpr SliderRange PeriodRange{1000, 2500, 2000};
    static constexpr SliderRange PeriastronTimeRange{199500, 201000, 200000};
    static constexpr SliderRange DistanceRange{500, 1200, 1000};

    std::int32_t Period = PeriodRange.Start;
    std::int32_t PeriastronTime = PeriastronTimeRange.Start;
    std::int32_t Distance = DistanceRange.Start;

    friend bool operator==(const TimingPositions&, const TimingPositions&) = default;
};

// The year control, in hundredths of a year: 1992.00 to 2010.00, the years
// of the measurements, from the first.
inline constexpr SliderRange YearRange{199200, 201000, 199200};

// Where the dated model meets the measurements: P = 15.90 years,
// T = 2002.30, R0 = 8.00 kpc.
inline constexpr TimingPositions TimingTipPositions{1590, 200230, 800};

// The values of the three sliders.
struct OrbitTiming {
    double PeriodYears = 0.0;     // P
    double PeriastronYear = 0.0;  // T
    double DistanceParsec = 0.0;  // R0

    friend bool operator==(const OrbitTiming&, const OrbitTiming&) = default;
};

// position / 100 each, R0 in parsecs (10 per position, exact).
OrbitTiming ComputeTiming(const TimingPositions& positions);

// The texts of the three value boxes.
struct TimingValueTexts {
    std::string Period;          // "15,90"
    std::string PeriastronTime;  // "2002,30"
    std::string Distance;        // "8,00"

    friend bool operator==(const TimingValueTexts&, const TimingValueTexts&) = default;
};

// Appends a number given in hundredths with both decimals, "15,90", "-0,05",
// with the user's decimal separator; from the integer, so no rounding can
// show.
void AppendHundredths(std::string& out, std::int32_t hundredths, std::string_view decimalSeparator);

TimingValueTexts FormatTiming(const TimingPositions& positions, std::string_view decimalSeparator);

}  // namespace stern
