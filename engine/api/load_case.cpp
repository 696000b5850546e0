// The analysis of one load case: its node table and pile-head condition,
// the iteration to a converged solution, and the report of the outcome. A
// converged load case writes its results; one that diverges or converges
// beyond the deflection limit (Runtime Error 9), runs out of iterations
// (Runtime Error 10), meets a thrust beyond its critical load (Runtime Error
// 21) or a deflection that is not a number (Runtime Error 28) writes its
// error block and its results as they stand, and the run goes on with the
// next load case.
#include "api/load_case.h"
#include "run/error_blocks.h"

#include <cmath>
#include <string>

#include "analysis/convergence_report.h"
#include "analysis/length_study.h"
#include "analysis/load_case_iteration.h"
#include "analysis/lrfd_run.h"
#include "analysis/run_results.h"
#include "model/node_table.h"
#include "records/unit_system.h"
#include "report/length_study_report.h"
#include "report/lrfd_report.h"
#include "report/plot_file.h"
#include "report/results.h"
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

// Runtime Error 28: a deflection, soil modulus or bending stiffness that is
// not a number after a solution. The load case ends with status 228.
void Report_Not_A_Number(RunState& state) {
  const int it = state.load_case.iteration;
  Write_Load_Case_Banner(state);
  const bool top = std::isnan(Y(state.nodes, 1));
  const std::string after = " is Not-A-Number after iteration " + std::to_string(it);
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kRuntime, .number = 28, .files = BlockFiles::kReport, .stops_run = false},
      {top ? "An error has occured when computing pile-top deflection."
           : "An error has occured when computing maximum change in deflections.",
       (top ? "Top deflection" : "Maximum change in deflection") + after});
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
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = 9, .blank_lines_before = 2},
      {"An error in the analysis was detected by the program. ", "",
       "Problem:  The computed deflection is larger than the specified deflection iteration "
       "limit.",
       ""},
      [&](OutputFile& file) {
        Put_Text(file, "          The computed deflection of the pile head is ");
        Put_Exp(file, y_top, 12, 4);
        Put_Line(file, " " + state.labels.length);
        Put_Text(file, "          The specified deflection iteration limit is    ");
        Put_Exp(file, limit, 12, 4);
        Put_Line(file, " " + state.labels.length);
        // A pile far too soft deflects as an overloaded one: a modulus of
        // elasticity given in MPa or ksi where kPa or psi is read makes EI
        // 1000 times too small.
        Write_Lines(
            file,
            {"          This error may be due to overloading the pile or bad input data, such as",
             "          a bending stiffness EI of the pile that is far too small.", "",
             "Solution: Please check input values for pile loading and soil properties for "
             "accuracy,",
             "          the bending stiffness EI of the pile (modulus of elasticity and moment of",
             "          inertia of each section) and the units of the input data: moduli and",
             Is_Us_Customary(state.model.options)
                 ? "          stresses in psi (not ksi), section dimensions in inches; and/or "
                   "increase"
                 : "          stresses in kPa (not MPa), section dimensions in mm; and/or "
                   "increase",
             "          the diameter and/or length of the pile if necessary."});
        Put_Blank_Lines(file, 1);
      });
}

// Runtime Error 21: a pivot of the pile's equations that is not positive.
// The axial thrust exceeds the critical load of the pile in its soil with
// the current soil moduli; the deflections of such a solution mean nothing
// (the head may move against the load).
void Report_Unstable(RunState& state) {
  const int node = state.solver.non_positive_pivot_node;
  Write_Load_Case_Banner(state);
  const std::string at_node = "          definite at node " + std::to_string(node) +
                              " in iteration " + std::to_string(state.load_case.iteration) + ".";
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = 21, .blank_lines_before = 2}, {},
      [&](OutputFile& file) {
        Put_Text(file, "Problem:  The axial thrust of ");
        Put_Exp(file, state.head.Q, 12, 4);
        Put_Line(file, " " + state.labels.force + " exceeds the critical (buckling) load");
        Write_Lines(file,
                    {"          of the pile in its soil: the equations of the pile are no longer "
                     "positive",
                     at_node,
                     "Solution: Reduce the axial thrust, or check the pile section and the soil "
                     "properties.",
                     "          A buckling analysis of the pile gives its critical load.", ""});
      });
}

// After Runtime Error 9, 10, 21 or 28: the end line, the error cleared, the
// results as they stand.
void End_Failed_Load_Case(RunState& state, int k, IterationOutcome outcome) {
  const int number = fn_Load_Case_Runtime_Error(outcome);
  Write_Lines_To_Both(
      state,
      {"", "The analysis ended due to runtime error No. " + std::to_string(number) + ".", ""});
  state.i_Error_Code = 0;
  Report_Load_Case(state, k, state.load_case.iteration, outcome);
}

void End_Converged_Load_Case(RunState& state, int k) {
  ++state.converged_case_count;
  Write_Lines(state.messages,
              {"", "The convergence criteria have been met for load case " + std::to_string(k)});
  Report_Load_Case(state, k, state.load_case.iteration, IterationOutcome::kConverged);
  RAVOK_RETURN_IF_FAILED(state);
  const LoadCase& input = state.model.loading.load_cases[static_cast<std::size_t>(k - 1)];
  const bool lrfd = state.model.options.b_UseLRFD;
  if (!lrfd && input.b_LengthStudy && input.i_Type_BC <= 3) {
    Write_Lines(state.messages,
                {"", "Computing top deflection vs. pile embedment length for load case " +
                         std::to_string(k) + "."});
    Compute_Length_Study(state, k);
    RAVOK_RETURN_IF_FAILED(state);
    Report_Length_Study(state, k);
    RAVOK_RETURN_IF_FAILED(state);
  } else {
    Write_Plot_Line11(state, k, lrfd);
  }
  Write_Lines(state.messages, {"", "Completed Analysis for Load Case " + std::to_string(k), ""});
}

}  // namespace

void Analyze_Load_Case(RunState& state, int k) {
  state.i_Error_Code = 0;
  LoadCaseState& lc = state.load_case;
  lc = LoadCaseState{};
  lc.load_case = k;

  Build_Node_Table(state);
  RAVOK_RETURN_IF_FAILED(state);
  if (state.model.options.b_UseLRFD) {
    // The node table of a combination is built afresh, like that of a load
    // case, then loaded with the combination's factored distributed loads.
    Set_Lrfd_Combination_Loads(state, k);
    Write_Lrfd_Distributed_Loads(state);
  }
  Size_Run_Results(state.run_results, state.load_case_count, state.nodes.nNodes,
                   state.model.options.IUNITS);
  Put_Line(state.messages,
           "Computing lateral response of pile for load number " + std::to_string(k));
  Clear_Load_Case_Warnings(state);
  Start_Iteration(state, fn_Run_Load_Case_Head(state, k));
  RAVOK_RETURN_IF_FAILED(state);

  IterationOptions options;
  options.b_WriteProgress = true;
  const IterationOutcome outcome = Iterate_Solution(state, options);
  switch (outcome) {
    case IterationOutcome::kRunError:
      return;
    case IterationOutcome::kConverged:
      End_Converged_Load_Case(state, k);
      return;
    case IterationOutcome::kNotANumber:
      Report_Not_A_Number(state);
      break;
    case IterationOutcome::kDeflectionLimit:
      Report_Deflection_Limit(state);
      break;
    case IterationOutcome::kUnstable:
      Report_Unstable(state);
      break;
    case IterationOutcome::kNoConvergence:
      Write_Load_Case_Banner(state);
      Report_No_Convergence(state);
      if (state.head.i_Type_BC == 4) {
        // A type-4 load case that fails to converge is not reported further:
        // the status stays 210 until the next load case clears it, so that
        // it ends the run when it is the last one.
        lc.type4_without_convergence = true;
        Report_Load_Case_Without_Results(state, k, lc.iteration, outcome);
        return;
      }
      break;
  }
  End_Failed_Load_Case(state, k, outcome);
}

}  // namespace ravok
