// The buckling analysis: the pile solved under fixed pile-head lateral
// conditions for a rising series of axial thrusts, and a hyperbola fitted to
// the thrust-deflection points, whose asymptote estimates the axial load at
// which the laterally loaded pile buckles.
#pragma once

#include <vector>

#include "analysis/run_results.h"

namespace ravok {

struct BucklingControl;
struct StepTable;

// Thrust of trial k = 1 .. n up to qmax: Q_k = (k - 1) qmax / (n - 1), the
// last exactly qmax.
double fn_Buckling_Thrust(double qmax, int k, int n);

// The trials: pile-head type option + 1 with the shear and the moment,
// slope or rotational restraint of the control data, at the thrusts up to
// qmax.
void Build_Buckling_Trials(const BucklingControl& control, double qmax, StepTable& trials);

// The hyperbolic fit Q = x / (b + a x), x = y - y(1), of the points: the
// points are taken up to the last before the first change of sign of the
// deflection; with three points or more, least squares of z = x / Q on x
// over points 2 .. m gives a and b, R^2 their correlation squared, and the
// asymptote 1 / a the fitted capacity, when a is positive and finite
// (otherwise the fit has no asymptote, capacity 0). With fewer points no fit
// is made (a = b = R^2 = 0). The final capacity is the thrust of the last
// point when the series stopped short of qmax (or without a fit), else the
// smaller of the fitted capacity and qmax (qmax when the fit has no
// asymptote). Fills every field of `results` but the points.
void Fit_Buckling_Curve(BucklingResults& results, double qmax);

// Compute_Buckling (analysis/optional_analyses.h) runs the analysis.

}  // namespace ravok
