/*
 * Fills the ellipse parameter table in long double the first time EllipseParameters is called,
 * then returns that same table on every later call.
 */
#include "scene/EllipseParameterTable.h"

#include <cmath>

namespace stern {

namespace {

EllipseParameterTable ComputeEllipseParameters() {
    using Real = long double;
    EllipseParameterTable table;
    double t = 0.0;
    for (EllipseParameter& entry : table) {
        entry.T = t;
        // The cosine and sine are taken of the stored double t, widened, so each entry matches its
        // own T exactly.
        entry.Cos = MakeExtendedConstant(std::cos(Real(t)));
        entry.Sin = MakeExtendedConstant(std::sin(Real(t)));
        t = static_cast<double>(Real(t) + ParameterStep);
    }
    return table;
}

}  // namespace

const EllipseParameterTable& EllipseParameters() {
    static const EllipseParameterTable table = ComputeEllipseParameters();
    return table;
}

}  // namespace stern
