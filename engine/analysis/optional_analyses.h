// Analyses that repeat the load-case iteration in loops of their own.
#pragma once

namespace ravok {

struct RunState;

// Pile-head stiffness matrix from load case 1.
void Compute_Stiffness_Matrix(RunState& state);

// Push-over analysis of the pile head.
void Compute_Pushover(RunState& state);

// Buckling analysis under increasing axial thrust (analysis/buckling.h):
// after the load cases: Warning 356 when qmax exceeds the
// axial compression capacity of pile section 1 (qmax is then reduced to it),
// the trials, the report page and Lines 17a and 18; Runtime Error 47 (status
// 247) and the Line 18 without points when no trial gave a point. A trial
// that diverges, runs out of iterations, meets a thrust beyond the critical
// load or gives a solution that is not a number ends the series; a converged
// trial whose head deflection exceeds MaxDeflectionLimit adds no point and
// the next trial follows. The last load case's state is put back exactly.
void Compute_Buckling(RunState& state);

}  // namespace ravok
