// The iteration on secant soil moduli and bending stiffnesses. Each pass:
//   1. solve the pile for the current moduli (analysis/fd_solver.h), giving
//      the deflections, dYmax = max |y_new - y_old| over the nodes [in; m]
//      and Delta dYmax = |dYmax - dYmax of the previous solution|;
//   2. test stability: every pivot of the elimination positive, else the
//      thrust exceeds the critical load and the solution means nothing;
//      test convergence: |dYmax| <= ConvergenceTolerance from the sixth
//      solution on, and a converged |y(top)| below MaxDeflectionLimit;
//      divergence: |dYmax| above the tolerance while |y(top)| >=
//      MaxDeflectionLimit, from options.first_deflection_test on;
//   3. new secant moduli Es = p / y from the p-y curves of every layer, and
//      for analysis type 3 new nodal stiffnesses from the moment-curvature
//      tables at the load case's thrust.
// Nothing is allocated per pass.
#include "analysis/load_case_iteration.h"

#include <cmath>
#include <string>

#include "analysis/accelerated_iteration.h"
#include "analysis/fd_solver.h"
#include "analysis/limit_cycle.h"
#include "analysis/nodal_stiffness.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "records/loading.h"
#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Axial thrust in the units of the moment-curvature tables (kips in US
// customary runs).
double Table_Thrust(const RunState& state) {
  return state.head.Q / Table_Unit_Scale(state.model.options);
}

// "Iteration n," then from column 17 "Y(top) =", dYmax, node, Delta dYmax.
void Write_Progress_Line(RunState& state, OutputFile& file, bool report_form) {
  const SolverState& solver = state.solver;
  // Pieces and integer fields, no temporary strings: this line is written
  // on every iteration.
  Put_Text(file, "Iteration ");
  Put_Int(file, state.load_case.iteration, 0);
  Put_Text(file, ",");
  Tab_To(file, 17);
  Put_Text(file, report_form ? " Y(top) =" : "Y(top) =");
  Put_Exp(file, Y(state.nodes, 1), 12, 4);
  Put_Text(file, ", dYmax =");
  Put_Exp(file, solver.dYmax, 12, 4);
  Put_Text(file, " at node ");
  Put_Int(file, solver.dYmax_node, 0);
  Put_Text(file, ", Delta dYmax =");
  Put_Exp(file, solver.delta_dYmax, 12, 4);
  End_Line(file);
}

// The report's record of the last five solutions the iterations limit
// allows: a heading before the first of them, then each progress line. It
// is written whether or not the iteration later converges.
void Write_Last_Iterations(RunState& state, int it, int limit) {
  if (it == limit - 4) {
    Write_Lines(
        state.report,
        {"", "",
         "Analysis Case " + std::to_string(state.load_case.load_case) +
             " has failed to converge within " + std::to_string(limit) + " iterations.",
         "", "The following lines are a few of the results from the last five iterations.", ""});
  }
  Write_Progress_Line(state, state.report, true);
}

// A deflection that is not a number at any node (a maximum taken with
// "greater than" comparisons can pass over one).
bool Any_Deflection_Not_A_Number(const RunState& state) {
  for (int i = 1; i <= state.nodes.nNodes; ++i) {
    if (std::isnan(Y(state.nodes, i))) return true;
  }
  return false;
}

}  // namespace

PileHeadCondition fn_Load_Case_Head(const LoadCase& input) {
  PileHeadCondition head;
  head.i_Type_BC = input.i_Type_BC;
  head.Q = input.axial_thrust;
  // Value 1: shear for types 1 to 3, deflection for 4 and 5; value 2: moment
  // (1, 4), rotational stiffness (3) or slope (2, 5).
  (input.i_Type_BC <= 3 ? head.V : head.Yt) = input.value1;
  switch (input.i_Type_BC) {
    case 1:
    case 4:
      head.M = input.value2;
      break;
    case 3:
      head.Kr = input.value2;
      break;
    default:
      head.S = input.value2;
      break;
  }
  return head;
}

void Start_Iteration(RunState& state, const PileHeadCondition& head) {
  state.py = PYState{};
  Clear_Convergence_Measures(state.solver);
  state.head = head;
  const Options& options = state.model.options;
  LoadCaseState& lc = state.load_case;
  if (options.i_Analysis_Type == 3) {
    lc.thrust_index = fn_Thrust_Index(state, Table_Thrust(state));
    if (options.IterationsLimit >= 1) {
      Update_Nodal_Stiffness(state, lc.thrust_index, Table_Thrust(state));
      RAVOK_RETURN_IF_FAILED(state);
    }
  }
  Set_Up_PY_For_Load_Case(state);
}

IterationOutcome Iterate_Solution(RunState& state, const IterationOptions& options) {
  LoadCaseState& lc = state.load_case;
  const Options& settings = state.model.options;
  const int limit = settings.IterationsLimit;
  const double tolerance = settings.ConvergenceTolerance;
  const bool accelerated = settings.b_AcceleratedIteration;
  lc.converged = false;
  if (accelerated) Start_Accelerated_Iteration(state);
  for (int it = 1; it <= limit; ++it) {
    lc.iteration = it;
    state.nodes.b_AnyBeyondCurve = false;
    if (accelerated) Keep_Evaluation_Point(state);
    Solve_Pile(state, it);
    if (Run_Failed(state)) return IterationOutcome::kRunError;
    if (state.solver.non_positive_pivot_node > 0) return IterationOutcome::kUnstable;
    const double y_top = Y(state.nodes, 1);
    const double dymax = state.solver.dYmax;
    if (std::isnan(y_top) || std::isnan(dymax) || Any_Deflection_Not_A_Number(state)) {
      return IterationOutcome::kNotANumber;
    }
    if (!accelerated) Keep_Last_Solution(state, it);
    if (options.b_WriteProgress) Write_Progress_Line(state, state.messages, false);
    lc.min_dYmax = it == 1 ? dymax : std::fmin(lc.min_dYmax, dymax);
    if (options.b_WriteProgress && it > limit - 5) Write_Last_Iterations(state, it, limit);
    // A load case never converges in fewer than six solutions.
    if (std::fabs(dymax) > tolerance) {
      if (it >= options.first_deflection_test && std::fabs(y_top) >= settings.MaxDeflectionLimit) {
        return IterationOutcome::kDeflectionLimit;
      }
    } else if (it > 5) {
      // A solution that converges to a head deflection beyond the limit (a
      // pile with little or no soil, a load far beyond its capacity) fails
      // as one that diverges.
      if (options.b_LimitConvergedDeflection && std::fabs(y_top) >= settings.MaxDeflectionLimit) {
        return IterationOutcome::kDeflectionLimit;
      }
      lc.converged = true;
      return IterationOutcome::kConverged;
    }
    // The last solution the limit allows is kept as it stands.
    if (accelerated && it < limit) Accelerate_Deflections(state);
    Compute_Soil_Moduli(state);
    if (Run_Failed(state)) return IterationOutcome::kRunError;
    if (settings.i_Analysis_Type == 3) {
      lc.thrust_index = fn_Thrust_Index(state, Table_Thrust(state));
      if (it <= limit) Update_Nodal_Stiffness(state, lc.thrust_index, Table_Thrust(state));
      if (Run_Failed(state)) return IterationOutcome::kRunError;
    }
  }
  if (!accelerated) Find_Limit_Cycle(state);
  return IterationOutcome::kNoConvergence;
}

int fn_Load_Case_Runtime_Error(IterationOutcome outcome) {
  switch (outcome) {
    case IterationOutcome::kDeflectionLimit:
      return 9;
    case IterationOutcome::kNoConvergence:
      return 10;
    case IterationOutcome::kUnstable:
      return 21;
    case IterationOutcome::kNotANumber:
      return 28;
    case IterationOutcome::kConverged:
    case IterationOutcome::kRunError:
      break;
  }
  return 0;
}

}  // namespace ravok
