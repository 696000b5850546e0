// Whether an iteration that ran out of iterations has settled into a
// cycle. A p-y curve with a step (the small-deflection modulus of soft clay,
// a third of the secant modulus at 1e-5 y50, takes over below that
// deflection) has no fixed point at a node whose deflection would have to
// lie on the step: the plain iteration then moves such a node back and
// forth across it, and the whole pile with it, however many iterations it
// is given. The Runtime Error 10 block names the cycle and its nodes
// (analysis/convergence_report.h).
#pragma once

namespace ravok {

struct RunState;

// Keeps the deflections of solution `it` when it is one of the last
// LastSolutions::kKept solutions that the iterations limit allows.
void Keep_Last_Solution(RunState& state, int it);

// After the last solution the limit allows: whether the iteration has
// settled into a cycle, and the nodes that move back and forth most, into
// state.load_case.cycle.
void Find_Limit_Cycle(RunState& state);

}  // namespace ravok
