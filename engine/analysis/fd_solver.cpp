#include "analysis/fd_solver.h"

#include "run/messages.h"

namespace ravok {

void Solve_Pile(RunState& state, int) {
  Stop_With_Unavailable(state, "the finite-difference solution of the pile");
}

void Compute_Node_Results(RunState&, int) {}

bool Gauss_Solve(RunState& state, int) {
  Stop_With_Unavailable(state, "the finite-difference solution of the pile");
  return false;
}

}  // namespace ravok
