// The data file and its reader: the transcription is complete, and a
// damaged line is reported instead of read as a wrong position.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "orbit/Constants.h"
#include "readout/Astrometry.h"

namespace stern {
namespace {

TEST(AstrometryFile, HoldsTheNinetySixEpochsOfThePaper) {
    std::ifstream file(STERN_ASTROMETRY_FILE);
    ASSERT_TRUE(file) << STERN_ASTROMETRY_FILE;
    const auto points = ReadAstrometry(file);
    std::map<std::string, int> perTelescope;
    for (const auto& p : points) ++perTelescope[p.Telescope];
    const std::map<std::string, int> expected{
        {"NTT", 11}, {"GEMINI", 1}, {"VLT", 58}, {"Keck", 26}};
    EXPECT_EQ(perTelescope, expected);
    // First and last row of the table.
    EXPECT_DOUBLE_EQ(points.front().Epoch, 1992.224);
    EXPECT_DOUBLE_EQ(points.front().RaMas, -6.4);
    EXPECT_DOUBLE_EQ(points.front().DecMas, 172.0);
    EXPECT_DOUBLE_EQ(points.back().Epoch, 2007.612);
    EXPECT_EQ(points.back().Series, MeasurementSeries::Keck);
}

struct BadLine {
    const char* Name;
    const char* Text;
};

void PrintTo(const BadLine& line, std::ostream* out) { *out << line.Text; }

class ReadAstrometryRejects : public testing::TestWithParam<BadLine> {};

TEST_P(ReadAstrometryRejects, NamesTheLine) {
    std::istringstream in(std::string("# comment\n2002.250 -3.1 4.0 -6.6 4.0 VLT\n") +
                          GetParam().Text + "\n");
    try {
        ReadAstrometry(in);
        FAIL() << "accepted: " << GetParam().Text;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    DamagedLines, ReadAstrometryRejects,
    testing::Values(BadLine{"MissingTelescope", "2002.250 -3.1 4.0 -6.6 4.0"},
                    BadLine{"NotANumber", "2002.250 -3.1 x -6.6 4.0 VLT"},
                    BadLine{"UnknownTelescope", "2002.250 -3.1 4.0 -6.6 4.0 HST"},
                    BadLine{"ExtraColumn", "2002.250 -3.1 4.0 -6.6 4.0 VLT 2003.353"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(SkyOffsetToScene, PutsEastLeftAndNorthUpAtTheModelScale) {
    const ScenePoint origin = SkyOffsetToScene(0.0, 0.0);
    EXPECT_DOUBLE_EQ(origin.X, FocusX);
    EXPECT_DOUBLE_EQ(origin.Y, FocusY);
    // One model unit, 23.6 mas, is 60 pixels.
    const ScenePoint eastNorth = SkyOffsetToScene(23.6, 23.6);
    EXPECT_NEAR(eastNorth.X, FocusX - 60.0, 1e-9);
    EXPECT_NEAR(eastNorth.Y, FocusY - 60.0, 1e-9);
}

}  // namespace
}  // namespace stern
