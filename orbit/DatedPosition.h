#pragma once
// Where the model puts S2 at a date: the point of the drawn ellipse at the
// eccentric anomaly that Kepler's equation gives for that date.

#include "orbit/KeplerEquation.h"
#include "orbit/OrbitTiming.h"
#include "orbit/ProjectOrbitPoint.h"

namespace stern {

// The ellipse is drawn as (a cos t, b sin t) with t from 0 upwards; S2 runs
// round it the other way, t = -E. The measured positions decide it: dated
// with increasing t they lie tens of mas from the model, with decreasing t
// a few.
inline constexpr double ParameterPerAnomaly = -1.0;

// The eccentric anomaly at `year`, reduced to [-pi, pi], with its sine,
// cosine and 1 - cos E (without cancellation near periastron).
struct DatedAnomaly {
    double E = 0.0;
    SineCosine Trig;
    double OneMinusCos = 0.0;
};

inline DatedAnomaly AnomalyAt(const OrbitState& state, const OrbitTiming& timing, double year) {
    DatedAnomaly anomaly;
    anomaly.E = SolveReducedKepler(MeanAnomalyAt(year, timing.PeriastronYear, timing.PeriodYears),
                                   state.Eccentricity);
    anomaly.Trig = SineCosineOf(anomaly.E);
    anomaly.OneMinusCos = OneMinusCosine(anomaly.E);
    return anomaly;
}

// The point of the ellipse at anomaly E in the ellipse's own plane,
// (a cos E, -b sin E), on the sky.
inline SkyPoint DatedSkyPoint(const OrbitProjection& projection, const OrbitState& state,
                              const SineCosine& anomaly) {
    const double x = state.SemiMajorAxis * anomaly.Cos;
    const double y = ParameterPerAnomaly * (state.SemiMinorAxis * anomaly.Sin);
    return ProjectOrbitPoint(projection, x, y);
}

// Its offset from the black hole on the sky in mas, East and North
// positive, as the measurements are given: one model unit is 23.6 mas, x to
// the right is West and y down is South.
struct SkyOffsetMas {
    double Ra = 0.0;
    double Dec = 0.0;
};

inline SkyOffsetMas OffsetFromFocusMas(const OrbitProjection& projection, SkyPoint point) {
    constexpr double MasPerUnit = static_cast<double>(ArcsecondsPerUnit * 1000.0L);
    return {-(point.X - projection.FocalDistance) * MasPerUnit, -point.Y * MasPerUnit};
}

}  // namespace stern
