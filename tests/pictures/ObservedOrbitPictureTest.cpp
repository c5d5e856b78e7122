// The observed-orbit picture against the model and the data it was drawn
// from: the cyan curve is the model ellipse at the solution, the markers sit
// on the measured positions, and the black hole on the focus pixel.

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelColour.h"
#include "assets/BuiltInPictures.h"
#include "assets/SolutionOrbit.h"
#include "orbit/Constants.h"
#include "readout/MeasuredTables.h"

namespace stern {
namespace {

// Distance from (x, y) to the nearest segment of the polyline.
double DistanceToPolyline(const std::vector<PixelPoint>& line, double x, double y) {
    double best = HUGE_VAL;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const double ax = line[k].X, ay = line[k].Y;
        const double dx = line[k + 1].X - ax, dy = line[k + 1].Y - ay;
        const double length2 = dx * dx + dy * dy;
        const double s =
            length2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - ax - s * dx, y - ay - s * dy));
    }
    return best;
}

class ObservedOrbitPictureTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        Picture = new QImage(LoadBuiltInPicture(BuiltInPicture::ObservedOrbit));
        Polyline = new std::vector<PixelPoint>(SolutionPolyline());
    }
    static void TearDownTestSuite() {
        delete Picture;
        delete Polyline;
    }

    // Whether some pixel within `radius` of (x, y) shows `colour`.
    static bool ColourNear(int x, int y, double radius, Rgb colour, double coverage) {
        const int r = int(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= radius * radius && Picture->valid(x + dx, y + dy) &&
                    Shows(Picture->pixel(x + dx, y + dy), colour, coverage))
                    return true;
        return false;
    }

    static inline QImage* Picture = nullptr;
    static inline std::vector<PixelPoint>* Polyline = nullptr;
};

// A pixel counts as curve where it holds at least this much of the cyan.
constexpr double CurveCoverage = 0.35;
// Where the black hole's dot and its label are, the only dark places.
const QRect DotArea(FocusX - 7, FocusY - 7, 15, 15);
const QRect LabelArea(FocusX + 7, FocusY - 24, 80, 18);

TEST_F(ObservedOrbitPictureTest, EveryVertexOfTheModelLiesOnTheCyanCurve) {
    ASSERT_EQ(Polyline->size(), std::size_t(1257));
    for (const PixelPoint& v : *Polyline)
        EXPECT_TRUE(ColourNear(v.X, v.Y, 2.0, OrbitCyan, CurveCoverage))
            << "vertex " << v.X << ", " << v.Y;
}

TEST_F(ObservedOrbitPictureTest, EveryCyanPixelLiesOnTheModelPolyline) {
    int cyan = 0;
    double worst = 0.0;
    for (int y = 0; y < Picture->height(); ++y)
        for (int x = 0; x < Picture->width(); ++x)
            if (Shows(Picture->pixel(x, y), OrbitCyan, CurveCoverage)) {
                ++cyan;
                worst = std::max(worst, DistanceToPolyline(*Polyline, x, y));
            }
    // A curve round the whole ellipse, not a few stray pixels.
    EXPECT_GT(cyan, 1500);
    EXPECT_LE(worst, 2.0);
    RecordProperty("worst_distance_px", std::to_string(worst));
}

TEST_F(ObservedOrbitPictureTest, BlackHoleDotIsCentredOnTheFocusPixel) {
    // Darkness-weighted centre of the grey pixels around the focus.
    double sum = 0.0, sx = 0.0, sy = 0.0;
    int blackInFocusRow = 0;
    for (int y = DotArea.top(); y <= DotArea.bottom(); ++y)
        for (int x = DotArea.left(); x <= DotArea.right(); ++x) {
            const QRgb p = Picture->pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) continue;
            const double w = 255.0 - qRed(p);
            sum += w;
            sx += w * x;
            sy += w * y;
            if (y == FocusY && qRed(p) < 64) ++blackInFocusRow;
        }
    ASSERT_GT(sum, 0.0);
    EXPECT_NEAR(sx / sum, FocusX, 0.05);
    EXPECT_NEAR(sy / sum, FocusY, 0.05);
    EXPECT_GE(blackInFocusRow, 9);  // about 10 pixels across
    EXPECT_LE(blackInFocusRow, 11);
}

TEST_F(ObservedOrbitPictureTest, NothingElseIsDrawnInBlack) {
    // Black is the model drawing's colour; the picture keeps it for the
    // black hole and its label.
    for (int y = 0; y < Picture->height(); ++y)
        for (int x = 0; x < Picture->width(); ++x) {
            const QRgb p = Picture->pixel(x, y);
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) < 90) {
                EXPECT_TRUE(DotArea.contains(x, y) || LabelArea.contains(x, y))
                    << "dark pixel at " << x << ", " << y;
            }
        }
}

TEST_F(ObservedOrbitPictureTest, EveryMeasurementHasItsMarkerWhereTheMappingPutsIt) {
    for (const AstrometricPoint& p : MeasuredAstrometry()) {
        const ScenePoint s = SkyOffsetToScene(p.RaMas, p.DecMas);
        EXPECT_TRUE(ColourNear(int(std::lround(s.X)), int(std::lround(s.Y)), 1.5,
                               SeriesColour(p.Series), 0.8))
            << p.Telescope << " " << p.Epoch << " at " << s.X << ", " << s.Y;
    }
}

TEST_F(ObservedOrbitPictureTest, ModelAtTheSolutionFitsTheMeasurements) {
    // The measurements scatter by about 3 mas (7.6 pixels) about the orbit;
    // a wrong sign or scale in the mapping would put them tens of pixels off.
    std::vector<double> distances;
    for (const AstrometricPoint& p : MeasuredAstrometry()) {
        const ScenePoint s = SkyOffsetToScene(p.RaMas, p.DecMas);
        distances.push_back(DistanceToPolyline(*Polyline, s.X, s.Y));
    }
    std::sort(distances.begin(), distances.end());
    const double median = distances[distances.size() / 2];
    RecordProperty("median_distance_px", std::to_string(median));
    RecordProperty("max_distance_px", std::to_string(distances.back()));
    EXPECT_LE(median, 10.0);
}

}  // namespace
}  // namespace stern
