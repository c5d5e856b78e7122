// The embedded table is the data file, and its positions sit where the
// observed-orbit picture places its markers.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "readout/MeasuredPositions.h"
#include "readout/MeasuredPositionsText.h"

namespace stern {
namespace {

TEST(MeasuredPositionsText, IsTheDataFileWithItsCitation) {
    std::ifstream file(STERN_ASTROMETRY_FILE, std::ios::binary);
    ASSERT_TRUE(file) << STERN_ASTROMETRY_FILE;
    std::ostringstream content;
    content << file.rdbuf();
    EXPECT_EQ(MeasuredPositionsText(), content.str());
    EXPECT_NE(MeasuredPositionsText().find("Gillessen"), std::string_view::npos);
}

TEST(LoadMeasuredPositions, MapsEveryRowAsThePictureDoes) {
    std::ifstream file(STERN_ASTROMETRY_FILE);
    const std::vector<AstrometricPoint> rows = ReadAstrometry(file);
    const MeasuredPositions measured = LoadMeasuredPositions();
    ASSERT_EQ(rows.size(), measured.Points.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const ScenePoint expected = SkyOffsetToScene(rows[k].RaMas, rows[k].DecMas);
        EXPECT_EQ(measured.Points[k].X, expected.X) << k;
        EXPECT_EQ(measured.Points[k].Y, expected.Y) << k;
    }
    // The first epoch, 1992.224: 6.4 mas West and 172.0 mas North of Sgr A*.
    EXPECT_NEAR(measured.Points[0].X, 542.0 + 6.4 * 60.0 / 23.6, 1e-9);
    EXPECT_NEAR(measured.Points[0].Y, 493.0 - 172.0 * 60.0 / 23.6, 1e-9);
}

}  // namespace
}  // namespace stern
