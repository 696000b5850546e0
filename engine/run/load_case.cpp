// The analysis of one load case: repeated linear solutions of the pile, each
// followed by new secant soil moduli from the p-y curves and new bending
// stiffnesses from the moment-curvature tables, until the largest change of
// nodal deflection between two solutions falls within the tolerance.
#include "run/load_case.h"

#include <cmath>
#include <string>

#include "analysis/fd_solver.h"
#include "analysis/nodal_stiffness.h"
#include "model/node_table.h"
#include "model/soil_profile.h"
#include "pycurves/py_framework.h"
#include "report/plot_file.h"
#include "report/results.h"
#include "run/convergence_report.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

const std::string kRule(80, '-');

// The banner that precedes, in the report, an error found while a load case
// is analysed.
void Write_Load_Case_Banner(RunState& state) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Put_Line(report, kRule);
  Put_Blanks(report, 19);
  Put_Line(report, "Lateral Loading Analysis for Load Case Number " +
                       std::to_string(state.load_case.load_case));
  Put_Line(report, kRule);
  Put_Blank_Lines(report, 1);
}

// The pile-head condition and the axial thrust of load case k.
void Set_Head_Condition(RunState& state, int k) {
  const LoadCase& input = state.model.loading.load_cases[static_cast<std::size_t>(k - 1)];
  PileHeadCondition head;
  head.i_Type_BC = input.i_Type_BC;
  head.Q = input.axial_thrust;
  switch (input.i_Type_BC) {
    case 1:
      head.V = input.value1;
      head.M = input.value2;
      break;
    case 2:
      head.V = input.value1;
      head.S = input.value2;
      break;
    case 3:
      head.V = input.value1;
      head.Kr = input.value2;
      break;
    case 4:
      head.Yt = input.value1;
      head.M = input.value2;
      break;
    default:
      head.Yt = input.value1;
      head.S = input.value2;
      break;
  }
  state.head = head;
}

// Axial thrust in the units of the moment-curvature tables (kips in US
// customary runs).
double Table_Thrust(const RunState& state) {
  return state.model.options.IUNITS == 1 ? state.head.Q / 1000.0 : state.head.Q;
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

// A deflection that is not a number at any node (a maximum taken with
// "greater than" comparisons can pass over one).
bool Any_Deflection_Not_A_Number(const RunState& state) {
  for (int i = 1; i <= state.nodes.nNodes; ++i) {
    if (std::isnan(Y(state.nodes, i))) return true;
  }
  return false;
}

// Runtime Error 28: a deflection, soil modulus or bending stiffness that is
// not a number after a solution. The load case ends with status 228.
void Report_Not_A_Number(RunState& state) {
  OutputFile& report = state.report;
  const int it = state.load_case.iteration;
  Write_Load_Case_Banner(state);
  Put_Line(report, "**** Runtime Error No. 28 ****");
  Put_Blank_Lines(report, 1);
  if (std::isnan(Y(state.nodes, 1))) {
    Put_Line(report, "An error has occured when computing pile-top deflection.");
    Put_Line(report, "Top deflection is Not-A-Number after iteration " + std::to_string(it));
  } else {
    Put_Line(report, "An error has occured when computing maximum change in deflections.");
    Put_Line(report,
             "Maximum change in deflection is Not-A-Number after iteration " + std::to_string(it));
  }
  const NodeTable& nodes = state.nodes;
  const std::string prefix = "Iteration " + std::to_string(it);
  for (int i = 1; i <= nodes.nNodes; ++i) {
    const std::string at = " at node " + std::to_string(i);
    if (std::isnan(Y(nodes, i))) {
      Put_Line(state.messages, prefix + ", computed deflection Y is not-a-number" + at);
    }
    if (std::isnan(nodes.Es_Node[i])) {
      Put_Line(state.messages, prefix + ", computed soil modulus Es is not-a-number" + at);
    }
    if (std::isnan(nodes.EI_Node[i])) {
      Put_Line(state.messages, prefix + ", computed EI is not-a-number" + at);
    }
  }
  state.i_Error_Code = 228;
}

// Runtime Error 9: the pile-head deflection exceeds the allowable deflection.
void Report_Deflection_Limit(RunState& state) {
  const double y_top = Y(state.nodes, 1);
  const double limit = state.model.options.MaxDeflectionLimit;
  Write_Load_Case_Banner(state);
  for (OutputFile* file : {&state.report, &state.messages}) {
    Write_Lines(*file, {"", "", "**** Runtime Error No. 9 ****", "",
                        "An error in the analysis was detected by the program. ", "",
                        "Problem:  The computed deflection is larger than the specified deflection "
                        "iteration limit.",
                        ""});
    Put_Text(*file, "          The computed deflection of the pile head is ");
    Put_Exp(*file, y_top, 12, 4);
    Put_Line(*file, " " + state.labels.length);
    Put_Text(*file, "          The specified deflection iteration limit is    ");
    Put_Exp(*file, limit, 12, 4);
    Put_Line(*file, " " + state.labels.length);
    Write_Lines(*file,
                {"          This error may be due to overloading the pile or bad input data.", "",
                 "Solution: Please check input values for pile loading and soil properties for "
                 "accuracy ",
                 "          and/or increase the diameter and/or length of the pile if "
                 "necessary."});
    Put_Blank_Lines(*file, 1);
  }
  Stop_With_Error(state, "RUN00009", 209);
}

// After Runtime Error 9, 10 or 28: the end line, the error cleared, the
// results as they stand.
void End_Failed_Load_Case(RunState& state, int k) {
  const int number = state.i_Error_Code - 200;
  Write_Lines_To_Both(
      state,
      {"", "The analysis ended due to runtime error No. " + std::to_string(number) + ".", ""});
  state.i_Error_Code = 0;
  Report_Load_Case(state, k, state.load_case.iteration, false);
}

void End_Converged_Load_Case(RunState& state, int k) {
  LoadCaseState& lc = state.load_case;
  lc.converged = true;
  ++state.converged_case_count;
  Write_Lines(state.messages,
              {"", "The convergence criteria have been met for load case " + std::to_string(k)});
  Report_Load_Case(state, k, lc.iteration, true);
  RAVOK_RETURN_IF_FAILED(state);
  const LoadCase& input = state.model.loading.load_cases[static_cast<std::size_t>(k - 1)];
  if (!state.model.options.b_UseLRFD && input.b_LengthStudy && input.i_Type_BC <= 3) {
    Write_Lines(state.messages,
                {"", "Computing top deflection vs. pile embedment length for load case " +
                         std::to_string(k) + "."});
    Stop_With_Unavailable(state, "the pile-head deflection versus pile length");
    return;
  }
  Write_Plot_Line11(state, k, false);
  Write_Lines(state.messages, {"", "Completed Analysis for Load Case " + std::to_string(k), ""});
}

// The iteration of one load case after its set-up.
void Iterate(RunState& state, int k) {
  LoadCaseState& lc = state.load_case;
  const Options& options = state.model.options;
  const int limit = options.IterationsLimit;
  const double tolerance = options.ConvergenceTolerance;
  for (int it = 1; it <= limit; ++it) {
    lc.iteration = it;
    state.nodes.b_AnyBeyondCurve = false;
    Solve_Pile(state, it);
    RAVOK_RETURN_IF_FAILED(state);
    const double y_top = Y(state.nodes, 1);
    const double dymax = state.solver.dYmax;
    if (std::isnan(y_top) || std::isnan(dymax) || Any_Deflection_Not_A_Number(state)) {
      Report_Not_A_Number(state);
      return;
    }
    Write_Progress_Line(state, state.messages, false);
    lc.min_dYmax = it == 1 ? dymax : std::fmin(lc.min_dYmax, dymax);
    if (it > limit - 5) {
      if (it == limit - 4) {
        Write_Lines(
            state.report,
            {"", "",
             "Analysis Case " + std::to_string(k) + " has failed to converge within " +
                 std::to_string(limit) + " iterations.",
             "", "The following lines are a few of the results from the last five iterations.",
             ""});
      }
      Write_Progress_Line(state, state.report, true);
    }
    // A load case never converges in fewer than six solutions.
    if (std::fabs(dymax) > tolerance) {
      if (it > 10 && std::fabs(y_top) >= options.MaxDeflectionLimit) {
        Report_Deflection_Limit(state);
        return;
      }
    } else if (it > 5) {
      End_Converged_Load_Case(state, k);
      return;
    }
    Compute_Soil_Moduli(state);
    RAVOK_RETURN_IF_FAILED(state);
    if (options.i_Analysis_Type == 3) {
      lc.thrust_index = fn_Thrust_Index(state, Table_Thrust(state));
      if (it <= limit) Update_Nodal_Stiffness(state, lc.thrust_index, Table_Thrust(state));
      RAVOK_RETURN_IF_FAILED(state);
    }
  }
  Write_Load_Case_Banner(state);
  Report_No_Convergence(state);
}

}  // namespace

void Analyze_Load_Case(RunState& state, int k) {
  state.i_Error_Code = 0;
  LoadCaseState& lc = state.load_case;
  lc = LoadCaseState{};
  lc.load_case = k;
  const Options& options = state.model.options;
  if (options.b_UseLRFD) {
    Stop_With_Unavailable(state, "LRFD load combinations");
    return;
  }

  Build_Node_Table(state);
  RAVOK_RETURN_IF_FAILED(state);
  Put_Line(state.messages,
           "Computing lateral response of pile for load number " + std::to_string(k));
  Clear_Load_Case_Warnings(state);
  state.py = PYState{};
  state.solver = SolverState{};
  Set_Head_Condition(state, k);
  if (options.i_Analysis_Type == 3) {
    lc.thrust_index = fn_Thrust_Index(state, Table_Thrust(state));
    if (options.IterationsLimit >= 1) {
      Update_Nodal_Stiffness(state, lc.thrust_index, Table_Thrust(state));
      RAVOK_RETURN_IF_FAILED(state);
    }
  }
  Set_Up_PY_For_Load_Case(state);
  RAVOK_RETURN_IF_FAILED(state);

  Iterate(state, k);
  const int code = state.i_Error_Code;
  if (code == 210 && state.head.i_Type_BC == 4) {
    // A type-4 load case that fails to converge is not reported further:
    // the status stays 210 until the next load case clears it, so that it
    // ends the run when it is the last one.
    lc.type4_without_convergence = true;
    Report_Load_Case_Without_Results(state, k);
    return;
  }
  if (code == 209 || code == 210 || code == 228) End_Failed_Load_Case(state, k);
}

}  // namespace ravok
