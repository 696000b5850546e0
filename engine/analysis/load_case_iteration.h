// The iteration of one nonlinear solution of the pile: repeated linear
// solutions, each followed by new secant soil moduli from the p-y curves
// and, for nonlinear sections, new bending stiffnesses from the
// moment-curvature tables, until the largest change of nodal deflection
// between two solutions falls within the convergence tolerance.
//
// The loop is quiet: it writes no report block and records no run status
// for an iteration that fails to converge; it returns what happened, and
// each caller applies its own rule (a load case reports a numbered error and
// goes on with the next one; a study of trial piles ends without error).
// Errors raised inside a solution (a small pivot of the equations, a p-y
// model's error) are recorded in the run status as everywhere else and end
// the loop with kRunError.
#pragma once

#include "records/load_case_state.h"

namespace ravok {

struct RunState;
struct LoadCase;

// The pile-head condition and axial thrust of a load case of the input.
PileHeadCondition fn_Load_Case_Head(const LoadCase& input);

struct IterationOptions {
  // Progress lines: "Iteration n, Y(top) = ..." to the runtime message file
  // for every solution, and to the report for the last five solutions the
  // iterations limit allows, after the heading that announces them.
  bool b_WriteProgress = false;
  // The deflection limit is tested from this iteration on, so that the
  // first solutions, made with the initial soil moduli, do not end the
  // iteration.
  int first_deflection_test = 11;
  // A converged solution whose |y(top)| reaches MaxDeflectionLimit fails as
  // one that diverges. Off for a head deflection that is prescribed.
  bool b_LimitConvergedDeflection = true;
};

// The start of a nonlinear solution for the node table as built: clears the
// solver and p-y state, sets the pile-head condition, takes the thrust
// index of the moment-curvature tables and the first nodal stiffnesses for
// a nonlinear analysis (analysis type 3), and sets up the p-y models. The
// run status is set when a p-y model or the stiffness update fails.
void Start_Iteration(RunState& state, const PileHeadCondition& head);

// The runtime error with which a load case ends when its iteration ends
// without a solution: 9 beyond the deflection limit, 10 out of iterations,
// 21 a thrust beyond the critical load, 28 not a number; 0 for an outcome
// that ends the load case otherwise (converged) or ends the run (run
// error).
int fn_Load_Case_Runtime_Error(IterationOutcome outcome);

// Iterates from the first solution up to the iterations limit and returns
// the outcome; state.load_case holds the iteration count, the minimum
// dYmax and the converged flag, state.solver the convergence measures of
// the last solution. A load case never converges in fewer than six
// solutions.
IterationOutcome Iterate_Solution(RunState& state, const IterationOptions& options);

}  // namespace ravok
