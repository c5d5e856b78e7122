// The table of the ellipse parameter holds exactly what the redraw's loop
// over t would compute afresh: the same steps, the same end, the same values.

#include <gtest/gtest.h>

#include <cmath>

#include "orbit/Constants.h"
#include "scene/EllipseParameterTable.h"

namespace stern {
namespace {

TEST(EllipseParameters, MatchTheAccumulatingLoopUpToTwoPi) {
    using Real = long double;
    const EllipseParameterTable& table = EllipseParameters();
    std::size_t k = 0;
    double t = 0.0;
    do {
        ASSERT_LT(k, table.size()) << "the loop runs past the table at t = " << t;
        EXPECT_EQ(table[k].T, t) << k;
        EXPECT_EQ(table[k].Cos.Value, std::cos(Real(t))) << k;
        EXPECT_EQ(table[k].Sin.Value, std::sin(Real(t))) << k;
        ++k;
        t = static_cast<double>(Real(t) + ParameterStep);
    } while (!(Real(t) > TwoPi));
    EXPECT_EQ(k, table.size()) << "the loop ends before the table";
    EXPECT_NEAR(table.back().T, 6.28, 1e-9) << "the last vertex is t = 6.280";
}

}  // namespace
}  // namespace stern
