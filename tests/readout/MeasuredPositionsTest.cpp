// The compiled-in tables are the published ones, and the positions sit
// where the observed-orbit picture places its markers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "readout/MeasuredPositions.h"

namespace stern {
namespace {

// Comparing whole maps checks each telescope's count and also that no other telescope name
// appears: 11 + 1 + 58 + 26 gives the 96 rows.
TEST(MeasuredAstrometry, HoldsTheNinetySixEpochsOfThePaper) {
    std::map<std::string_view, int> perTelescope;
    for (const AstrometricPoint& p : MeasuredAstrometry()) ++perTelescope[p.Telescope];
    const std::map<std::string_view, int> expected{
        {"NTT", 11}, {"GEMINI", 1}, {"VLT", 58}, {"Keck", 26}};
    EXPECT_EQ(perTelescope, expected);
    // The epoch comparison finds the earliest and latest rows wherever they sit in the table, so
    // this holds even if the rows are not ordered by epoch.
    const auto [first, last] = std::minmax_element(
        MeasuredAstrometry().begin(), MeasuredAstrometry().end(),
        [](const AstrometricPoint& a, const AstrometricPoint& b) { return a.Epoch < b.Epoch; });
    EXPECT_DOUBLE_EQ(first->Epoch, 1992.224);
    EXPECT_DOUBLE_EQ(last->Epoch, 2009.606);
}

TEST(MeasuredAstrometry, KeepsEveryColumnOfTheFirstAndLastRow) {
    struct Row {
        std::size_t Index;
        AstrometricPoint Expected;
    };
    // One row at index 0 and one at MeasuredPositionCount - 1, so both ends of the compiled-in
    // table are checked column by column.
    const Row rows[] = {
        {0, {1992.224, -6.4, 4.6, 172.0, 4.7, "NTT", MeasurementSeries::NttGemini}},
        {MeasuredPositionCount - 1,
         {2007.612, -6.9, 0.8, 173.5, 0.7, "Keck", MeasurementSeries::Keck}},
    };
    for (const Row& row : rows) {
        const AstrometricPoint& p = MeasuredAstrometry()[row.Index];
        // Exact equality fits here because the expected values and the table come from the same
        // decimal literals.
        EXPECT_EQ(p.Epoch, row.Expected.Epoch) << row.Index;
        EXPECT_EQ(p.RaMas, row.Expected.RaMas) << row.Index;
        EXPECT_EQ(p.RaErrorMas, row.Expected.RaErrorMas) << row.Index;
        EXPECT_EQ(p.DecMas, row.Expected.DecMas) << row.Index;
        EXPECT_EQ(p.DecErrorMas, row.Expected.DecErrorMas) << row.Index;
        EXPECT_EQ(p.Telescope, row.Expected.Telescope) << row.Index;
        EXPECT_EQ(p.Series, row.Expected.Series) << row.Index;
    }
}

// The GEMINI row maps to NttGemini, so its marker shares the NTT colour; at() throws for a
// telescope missing from this map, which fails the test.
TEST(MeasuredAstrometry, ShowsTheGeminiEpochWithTheNttSeries) {
    const std::map<std::string_view, MeasurementSeries> expected{
        {"NTT", MeasurementSeries::NttGemini},
        {"GEMINI", MeasurementSeries::NttGemini},
        {"VLT", MeasurementSeries::Vlt},
        {"Keck", MeasurementSeries::Keck}};
    for (const AstrometricPoint& p : MeasuredAstrometry())
        EXPECT_EQ(p.Series, expected.at(p.Telescope)) << p.Epoch;
}

// The table's radial velocities: 13 from Keck and 23 from the VLT, from
// 2000.487 to 2009.385, every column of the first and the last.
TEST(MeasuredRadialVelocities, HoldsTheThirtySixOfThePaper) {
    // Same pattern as the astrometry: 13 + 23 gives the 36 velocities, and no other telescope is
    // allowed.
    std::map<std::string_view, int> perTelescope;
    for (const RadialVelocityPoint& v : MeasuredRadialVelocities()) ++perTelescope[v.Telescope];
    EXPECT_EQ(perTelescope, (std::map<std::string_view, int>{{"Keck", 13}, {"VLT", 23}}));
    const auto [first, last] =
        std::minmax_element(MeasuredRadialVelocities().begin(), MeasuredRadialVelocities().end(),
                            [](const RadialVelocityPoint& a, const RadialVelocityPoint& b) {
                                return a.Epoch < b.Epoch;
                            });
    EXPECT_DOUBLE_EQ(first->Epoch, 2000.487);
    EXPECT_DOUBLE_EQ(last->Epoch, 2009.385);
    // front() and back() are table positions, not epoch extremes; matching them against the epochs
    // found above checks that the table starts at its earliest epoch and ends at its latest.
    const RadialVelocityPoint& front = MeasuredRadialVelocities().front();
    EXPECT_EQ(front.Epoch, 2000.487);
    EXPECT_EQ(front.VelocityKms, 1199.0);
    EXPECT_EQ(front.ErrorKms, 100.0);
    EXPECT_EQ(front.Series, MeasurementSeries::Keck);
    const RadialVelocityPoint& back = MeasuredRadialVelocities().back();
    EXPECT_EQ(back.Epoch, 2009.385);
    EXPECT_EQ(back.VelocityKms, -272.0);
    EXPECT_EQ(back.ErrorKms, 40.0);
    EXPECT_EQ(back.Series, MeasurementSeries::Vlt);
}

TEST(LoadMeasuredPositions, PlacesTheFirstAndLastRowAsThePictureDoes) {
    // 60 pixels are 23.6 mas; East to the left, North up, the black hole on (542, 493).
    struct Case {
        std::size_t Index;
        double RaMas;
        double DecMas;
    };
    // Row 0 traced: X = 542 - (-6.4 * 60 / 23.6) ≈ 558.27, and Y = 493 - 172 * 60 / 23.6 ≈ 55.71;
    // a negative RaMas lands right of the black hole.
    const Case cases[] = {{0, -6.4, 172.0}, {MeasuredPositionCount - 1, -6.9, 173.5}};
    const MeasuredPositions measured = LoadMeasuredPositions();
    for (const Case& c : cases) {
        // The 1e-9 tolerance means LoadMeasuredPositions must use this very scale and origin, not
        // merely a close one.
        EXPECT_NEAR(measured.Points[c.Index].X, 542.0 - c.RaMas * 60.0 / 23.6, 1e-9) << c.Index;
        EXPECT_NEAR(measured.Points[c.Index].Y, 493.0 - c.DecMas * 60.0 / 23.6, 1e-9) << c.Index;
    }
}

}  // namespace
}  // namespace stern
