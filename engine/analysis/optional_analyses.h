// Analyses that repeat the load-case iteration in loops of their own.
#pragma once

namespace ravok {

struct RunState;

// Each fills its part of the results record (analysis/run_results.h) and
// writes only the numbered blocks of its own failures; the caller writes
// the report page and the plot records from the record afterwards.

// Pile-head stiffness matrix from load case 1.
void Compute_Stiffness_Matrix(RunState& state);

// Push-over analysis of the pile head.
void Compute_Pushover(RunState& state);

// Buckling analysis under increasing axial thrust (analysis/buckling.h),
// after the load cases. First Limit_Buckling_Compression: the maximum
// compression load qmax of the control data, reduced to the axial
// compression capacity of pile section 1 when it exceeds it (Warning 356;
// `reduced_to_structure` in the results says so). Then Compute_Buckling:
// the trials up to that load and the fit. A trial that diverges, runs out
// of iterations, meets a thrust beyond the critical load or gives a solution
// that is not a number ends the series; a converged trial whose head
// deflection exceeds MaxDeflectionLimit adds no point and the next trial
// follows. The last load case's state is put back exactly.
void Limit_Buckling_Compression(RunState& state);
void Compute_Buckling(RunState& state);

}  // namespace ravok
