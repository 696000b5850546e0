// Pile-head deflection versus pile length: the load case repeated on piles
// of 100 %, 95 %, ... 5 % of the input length, each a nonlinear solution by
// the load-case iteration, giving the critical length below which the
// pile-head deflection grows quickly.
#pragma once

namespace ravok {

struct RunState;
struct StepTable;

// Trials of the study.
inline constexpr int kLengthStudyTrials = 20;

// Length of trial k = 1 .. 20 on a pile of length L0: L_k = (21 - k) L0 / 20
// (L_1 = L0 exactly), the same length whatever L0's rounding, so that the 5 %
// trial L_20 = L0 / 20 is not lost to round-off.
double fn_Trial_Length(double L0, int k);

// The trials of load case c that reach at least L0 / 20 below the ground
// surface (measured along the pile, as L_k is): one step per trial, in trial
// order, with the load case's pile-head condition and thrust and the
// trial's length. The lengths fall, so the trials left out are the last.
void Build_Length_Study_Trials(const RunState& state, int c, StepTable& trials);

// Runs the study for load case c, right after its own report: the points
// into the results record, the report page, Line 11a and its Line 12
// records (or Line 11b). A trial that diverges, runs out of iterations,
// meets a thrust beyond the critical load or gives a solution that is not a
// number ends the study without error; a converged trial whose head
// deflection exceeds MaxDeflectionLimit adds no point and the next trial
// follows. A run error inside a solution ends it at once, without report.
// The load case's state is put back exactly afterwards.
void Compute_Length_Study(RunState& state, int c);

}  // namespace ravok
