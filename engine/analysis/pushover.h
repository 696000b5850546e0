// The push-over analysis: the pile head pushed through a series of imposed
// lateral deflections, free to rotate (pinned head: moment 0, type 4) or
// held against rotation (fixed head: slope 0, type 5), each a nonlinear
// solution with the push-over thrust; the head shear against the deflection
// is the push-over curve of the pile head (lb or kN against in or m).
#pragma once

#include "analysis/analysis_steps.h"
#include "records/loading.h"

namespace ravok {

struct RunState;

// Deflection k of n: logarithmic (distribution 0) y(1) = Ymin, y(k) = Ymin
// + (Ymax - Ymin) ln k / ln n; arithmetic (distribution 1) y(k) = Ymin + (k
// - 1) (Ymax - Ymin) / (n - 1); user list (distribution 2) the value as
// read. With n = 1 the single step is Ymin; the last of n > 1 is Ymax
// exactly.
double fn_Pushover_Deflection(const PushoverControl& control, int k);

// The steps: n pinned-head steps (option 0), n fixed-head steps (option 1),
// or both series in that order (option 2), with the same deflections.
void Build_Pushover_Steps(const PushoverControl& control, StepTable& steps);

}  // namespace ravok
