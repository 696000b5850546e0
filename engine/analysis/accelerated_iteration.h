// The accelerated iteration of a nonlinear solution ("UseAcceleratedIteration
// YES"). The plain iteration evaluates the p-y curves and the moment-
// curvature tables at the deflections of the latest solution: with G the
// solution of the pile for the moduli of deflections x, it iterates
// x(k+1) = G(x(k)), which converges linearly, slowly where the curves
// soften fast (liquefied sand), and not at all where a curve steps (the
// small-deflection modulus of soft clay) and a node's deflection alternates
// across the step. The accelerated iteration chooses the next x from the
// last few solutions instead (analysis/accelerated_iteration.cpp); the
// solutions, the convergence test and what is reported are those of the
// plain iteration.
#pragma once

namespace ravok {

struct RunState;

// Clears the history for a new nonlinear solution of the node table as
// built (sizing the history on a run's first use).
void Start_Accelerated_Iteration(RunState& state);

// Keeps the deflections at which the moduli of the coming solution were
// evaluated (called before each solution).
void Keep_Evaluation_Point(RunState& state);

// After a solution that has not converged: replaces the nodal deflections
// by those at which the next moduli are evaluated. The solution itself is
// then gone; the next solution measures its change from these deflections.
void Accelerate_Deflections(RunState& state);

}  // namespace ravok
