#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "orbit/CheckErrors.h"
#include "orbit/ComputeParameters.h"
#include "orbit/ProjectOrbitPoint.h"

namespace stern {
namespace {

// A double's bits (the web toolchain's library has no std::bit_cast yet).
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    SetPixelOrigin(state);
    return state;
}

PixelPoint PixelOfPoint(const OrbitState& state, double x, double y) {
    return PixelOf(MakeOrbitProjection(state), state, x, y);
}

PixelPoint FocusPixel(const OrbitState& state) {
    return PixelOfPoint(state, state.SemiMajorAxis * state.Eccentricity, 0.0);
}

TEST(ProjectOrbitPoint, StartSceneAnchors) {
    const OrbitState state = StateAt(SliderPositions{});
    EXPECT_EQ(state.OriginX, 446);
    EXPECT_EQ(PixelOfPoint(state, -2.7, 0.0), (PixelPoint{284, 493})) << "apastron";
    EXPECT_EQ(PixelOfPoint(state, 2.7, 0.0), (PixelPoint{608, 493})) << "periastron";
    EXPECT_EQ(PixelOfPoint(state, 0.0, 0.0), (PixelPoint{446, 493})) << "centre";
}

TEST(ProjectOrbitPoint, CircleHasItsCentreOnTheFocus) {
    const OrbitState state = StateAt({0, 270, 0, 550, 0});
    EXPECT_EQ(state.OriginX, 542);
    EXPECT_EQ(PixelOfPoint(state, 0.0, 0.0), (PixelPoint{542, 493}));
}

// 60 a e is a half here: the two roundings must go to even neighbours that
// add up to 542 (rounding halves away from zero gives 543), and OriginX must
// be formed from the same stored c that the projection adds back.
TEST(ProjectOrbitPoint, FocusStaysOnItsPixelAtExactHalves) {
    const SliderPositions ties[] = {
        {500, 25, 0, 550, 0},         // 60 a e = 7.5
        {500, 75, 0, 550, 0},         // 22.5
        {250, 50, 1234, 1700, 2000},  // 7.5
        {125, 100, 0, 0, 0},          // 7.5
        {740, 125, 0, 0, 0},          // 55.5 in exact arithmetic, not in binary
        {580, 625, 900, 450, 100},    // 217.5 likewise
    };
    for (const SliderPositions& p : ties) {
        const OrbitState state = StateAt(p);
        EXPECT_EQ(FocusPixel(state), (PixelPoint{542, 493}))
            << p.Eccentricity << " " << p.SemiMajorAxis;
    }
}

TEST(ProjectOrbitPoint, FocusLandsOnItsPixelAcrossTheSliderSpace) {
    for (std::int32_t e = 0; e <= 1000; e += 37)
        for (std::int32_t a = 10; a <= 700; a += 23)
            for (std::int32_t omega = 0; omega <= 3600; omega += 450)
                for (std::int32_t i = 0; i <= 1800; i += 300)
                    for (std::int32_t node = 0; node <= 3600; node += 600) {
                        const OrbitState state = StateAt({e, a, omega, i, node});
                        ASSERT_EQ(FocusPixel(state), (PixelPoint{542, 493}))
                            << e << " " << a << " " << omega << " " << i << " " << node;
                    }
}

TEST(ProjectOrbitPoint, NodeAngleTurnsAboutTheFocus) {
    const double angles[] = {0.3, 1.7, 2.9};  // sample points of the ellipse
    OrbitState reference = StateAt({591, 270, 663, 550, 0});
    const double c = reference.SemiMajorAxis * reference.Eccentricity;
    for (const std::int32_t node : {450, 1339, 3180}) {
        const OrbitState turned = StateAt({591, 270, 663, 550, node});
        for (const double t : angles) {
            const double x = std::cos(t) * reference.SemiMajorAxis;
            const double y = std::sin(t) * reference.SemiMinorAxis;
            const SkyPoint p0 = ProjectOrbitPoint(reference, x, y);
            const SkyPoint p1 = ProjectOrbitPoint(turned, x, y);
            EXPECT_NEAR(std::hypot(p0.X - c, p0.Y), std::hypot(p1.X - c, p1.Y), 1e-12)
                << node << " " << t;
        }
    }
}

TEST(ProjectOrbitPoint, EdgeOnOrbitIsALineThroughTheFocus) {
    const OrbitState state = StateAt({591, 270, 663, 900, 1339});
    const double c = state.SemiMajorAxis * state.Eccentricity;
    const SkyPoint far = ProjectOrbitPoint(state, -state.SemiMajorAxis, 0.0);
    for (double t = 0.0; t < 6.28; t += 0.1) {
        const SkyPoint p = ProjectOrbitPoint(state, std::cos(t) * state.SemiMajorAxis,
                                             std::sin(t) * state.SemiMinorAxis);
        // Cross product of (p - focus) and (far - focus) vanishes on one line.
        EXPECT_NEAR((p.X - c) * far.Y - p.Y * (far.X - c), 0.0, 1e-12) << t;
    }
}

// RoundToPixels(v) in double arithmetic against RoundToInt of the product
// taken in long double, where 60 v is exact: the same pixel or the same error
// near every kind of half, at the ends of the 32-bit range and beyond.
TEST(RoundToPixels, EqualsRoundingTheExactProduct) {
    std::vector<double> values;
    auto addWithNeighbours = [&values](double v) {
        values.push_back(v);
        values.push_back(std::nextafter(v, -INFINITY));
        values.push_back(std::nextafter(v, INFINITY));
    };
    for (int k = -2000; k <= 2000; ++k) addWithNeighbours((k + 0.5) / 60.0);  // near halves
    for (int k = -200; k <= 200; ++k) addWithNeighbours(k / 60.0);            // near integers
    for (const double bound : {2147483647.5, -2147483648.5, 2147483647.0, -2147483649.0}) {
        addWithNeighbours(bound / 60.0);
    }
    for (const double special :
         {0.0, -0.0, 5e-324, 1e300, -1e300, double(INFINITY), -double(INFINITY), std::nan("")}) {
        values.push_back(special);
    }
    std::mt19937_64 generator(20261216u);
    for (int n = 0; n < 20000; ++n) {
        std::uint64_t bits = generator();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(std::uniform_real_distribution<double>(-30.0, 30.0)(generator));
    }
    for (const double v : values) {
        bool expectedThrows = false;
        std::int32_t expected = 0;
        try {
            expected = RoundToInt(PixelsPerUnit * static_cast<long double>(v));
        } catch (const RangeCheckError&) {
            expectedThrows = true;
        }
        if (expectedThrows) {
            EXPECT_THROW(RoundToPixels(v), RangeCheckError) << v;
        } else {
            EXPECT_EQ(RoundToPixels(v), expected) << std::hexfloat << v;
        }
    }
}

// The projection as first written, every step in long double: the web
// build's double-only way must store the same doubles, bit for bit, across
// the slider space and for points on and far off the ellipse.
SkyPoint ProjectInLongDouble(const OrbitState& state, double x, double y) {
    using Real = long double;
    const Real cw = std::cos(Real(state.PeriastronAngle)),
               sw = std::sin(Real(state.PeriastronAngle));
    const Real ci = std::cos(Real(state.Inclination));
    const Real cn = std::cos(Real(state.NodeAngle)), sn = std::sin(Real(state.NodeAngle));
    const double c = static_cast<double>(Real(state.SemiMajorAxis) * Real(state.Eccentricity));
    const double dx = static_cast<double>(Real(x) - Real(c));
    const double u = static_cast<double>(cw * dx - sw * y);
    const double v = static_cast<double>(sw * dx + cw * y);
    const double w = static_cast<double>(ci * v);
    return {static_cast<double>((cn * u - sn * w) + c), static_cast<double>(sn * u + cn * w)};
}

TEST(ProjectOrbitPoint, StoresTheDoublesOfTheLongDoubleEvaluation) {
    std::mt19937_64 random(20261218u);
    const auto slider = [&](const SliderRange& range) {
        return std::uniform_int_distribution<std::int32_t>(range.Min, range.Max)(random);
    };
    std::uniform_real_distribution<double> coordinate(-30.0, 30.0);
    // After 2000 states anywhere, 1000 at the start's node angle of zero,
    // where the sky's X is u + c and lands on half-way points.
    for (int n = 0; n < 3000; ++n) {
        const OrbitState state = StateAt({slider(SliderPositions::EccentricityRange),
                                          slider(SliderPositions::SemiMajorAxisRange),
                                          slider(SliderPositions::PeriastronAngleRange),
                                          slider(SliderPositions::InclinationRange),
                                          n < 2000 ? slider(SliderPositions::NodeAngleRange)
                                                   : SliderPositions::NodeAngleRange.Start});
        const OrbitProjection projection = MakeOrbitProjection(state);
        for (int k = 0; k < 10; ++k) {
            const double x = k == 0 ? state.SemiMajorAxis : k == 1 ? 0.0 : coordinate(random);
            const double y = k < 2 ? 0.0 : coordinate(random);
            const SkyPoint expected = ProjectInLongDouble(state, x, y);
            const SkyPoint actual = ProjectOrbitPoint(projection, x, y);
            ASSERT_EQ(BitsOf(expected.X), BitsOf(actual.X)) << std::hexfloat << x << ", " << y;
            ASSERT_EQ(BitsOf(expected.Y), BitsOf(actual.Y)) << std::hexfloat << x << ", " << y;
        }
    }
}

TEST(MapToPixel, RaisesRangeErrorForPointsBeyondThe32BitPlane) {
    OrbitState state = StateAt(SliderPositions{});
    EXPECT_THROW(MapToPixel(state, {1e9, 0.0}), RangeCheckError);
    EXPECT_THROW(MapToPixel(state, {0.0, -1e9}), RangeCheckError);
    EXPECT_THROW(MapToPixel(state, {std::nan(""), 0.0}), RangeCheckError);
}

TEST(MapToPixel, RaisesOverflowWhenTheOffsetSumOverflows) {
    OrbitState state = StateAt(SliderPositions{});
    // 60 Y rounds to 2^31 - 1 - 492 exactly; adding OriginY = 493 overflows.
    const double y = (2147483647.0 - 492.0) / 60.0;
    EXPECT_THROW(MapToPixel(state, {0.0, y}), IntegerOverflowError);
}

}  // namespace
}  // namespace stern
