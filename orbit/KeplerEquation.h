#pragma once
// Kepler's equation E - e sin E = M: where on its ellipse the star is at a
// given time. The parameter of the drawn ellipse is the eccentric anomaly E.

#include <cstdint>

namespace stern {

// The eccentric anomaly E for the mean anomaly M and an eccentricity e from
// 0 to 1, as E = Reduced + 2 pi Turns with Reduced in [-pi, pi].
struct KeplerSolution {
    double Reduced = 0.0;
    std::int64_t Turns = 0;
};

// Solves E - e sin E = M to the last bits of a double for every e in [0, 1]
// and every finite M, also where e is 1 and M is near 0, where the equation
// has a root of zero slope. Pure double arithmetic below |E| = 1, so that
// both builds find the same E there; allocates nothing.
KeplerSolution SolveKepler(double meanAnomaly, double eccentricity);

// The same for M already in [-pi, pi]: the reduced E.
double SolveReducedKepler(double meanAnomaly, double eccentricity);

// The mean anomaly at `year` of an orbit of `periodYears` that passed its
// periastron at `periastronYear`, reduced to [-pi, pi]: 2 pi times the part
// of a period since the nearest passage. The whole periods are taken off in
// periods, exactly, before the fraction is turned into an angle, so that
// dates many periods away lose nothing.
double MeanAnomalyAt(double year, double periastronYear, double periodYears);

// sin E and cos E as the solver takes them: by their series below |E| = 1,
// exact in double arithmetic alike in both builds.
struct SineCosine {
    double Sin = 0.0;
    double Cos = 1.0;
};
SineCosine SineCosineOf(double angle);

// E - sin E and 1 - cos E without cancellation: by their series below
// |E| = 1.
double AngleMinusSine(double angle);
double OneMinusCosine(double angle);

}  // namespace stern
