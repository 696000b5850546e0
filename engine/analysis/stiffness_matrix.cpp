// The steps of the pile-head stiffness matrix, each a nonlinear solution by
// the load-case iteration: accepted from the sixth solution on, divergent
// from the sixth solution on when |dYmax| exceeds the tolerance while
// |y(top)| >= MaxDeflectionLimit. A step that fails ends the series (the
// remaining steps are not computed); a failure at the iterations limit ends
// the run with Runtime Error 45, a solution that is not a number with
// Runtime Error 28.
#include "analysis/stiffness_matrix.h"

#include <cmath>

#include "analysis/lrfd_run.h"
#include "analysis/optional_analyses.h"
#include "analysis/run_results.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Smallest load of method 0 taken as given; below it the default loads.
constexpr double kLeastLoad = 1.0e-7;

double Least_Shear(const RunState& state) {
  return Is_Us_Customary(state.model.options) ? 10.0 : 0.0444822;  // lb; kN
}
double Least_Moment(const RunState& state) {
  return Is_Us_Customary(state.model.options) ? 1.0 : 0.0001129848;  // in-lb; kN-m
}

// The maxima of the two series: shear and moment (method 0), deflection and
// rotation (methods 1 and 2).
void Series_Maxima(const RunState& state, double& first, double& second) {
  const StiffnessControl& control = state.model.loading.stiffness;
  // Load case 1 (of an LRFD run, combination 1 with its factored loads).
  const PileHeadCondition case1 = fn_Run_Load_Case_Head(state, 1);
  const double value1 = fn_Head_Value1(case1);
  const double value2 = fn_Head_Value2(case1);
  switch (control.i_Method) {
    case 0:
      first = std::fabs(value1) < kLeastLoad ? Least_Shear(state) : value1;
      second = std::fabs(value2) < kLeastLoad ? Least_Moment(state) : value2;
      return;
    case 1: {
      // The head movements of load case 1; none when it has no converged
      // solution (the steps then carry no load and every K is 0).
      const std::vector<LoadCaseResults>& cases = state.run_results.cases;
      const bool solved = !cases.empty() && cases[0].summary.completed;
      first = solved ? cases[0].summary.head_deflection : 0.0;
      second = solved ? cases[0].summary.head_rotation : 0.0;
      return;
    }
    default:
      first = control.max_deflection;
      second = control.max_rotation;
      return;
  }
}

void Write_Step_Line(OutputFile& file, const char* label, double value) {
  Put_Text(file, label);
  Put_Exp(file, value, 12, 3);
  End_Line(file);
}

// The converged step's pile-head response, to the results and the runtime
// message file.
void Record_Step(RunState& state, StiffnessStep& step) {
  Compute_Node_Results(state, 1);
  step.computed = true;
  step.ytop = Y(state.nodes, 1);
  step.theta = state.results.slope[1];
  step.V = state.results.head_shear;
  step.M = state.results.head_moment;
  OutputFile& messages = state.messages;
  Put_Text(messages, "   i_Type_BC             = ");
  Put_Int(messages, step.i_Type_BC, 12);
  End_Line(messages);
  Write_Step_Line(messages, "   Pile-head deflection  = ", step.ytop);
  Write_Step_Line(messages, "   Pile-head moment      = ", step.M);
  Write_Step_Line(messages, "   Pile-head shear force = ", step.V);
  Write_Step_Line(messages, "   Pile-head rotation    = ", step.theta);
}

// Runtime Error 28: the solution of a step is not a number; the run ends.
void Report_Not_A_Number(RunState& state, int iterations) {
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime, .number = 28, .files = BlockFiles::kReport},
                    {"An error has occured in computing pile-head stiffness matrix.",
                     "Either top deflection or the maximum change in deflection is not-a-number "},
                    [&](OutputFile& file) {
                      Put_Text(file, "after iteration ");
                      Put_Int(file, iterations, 0);
                      Put_Line(file, " in the pile-head stiffness computations.");
                    });
}

// A step that diverged, ran out of iterations or met a thrust beyond the
// critical load: the series ends there. At the iterations limit the run
// ends with Runtime Error 45.
void Report_Failed_Step(RunState& state, const SeriesEnd& end, const StiffnessStep& step) {
  OutputFile& report = state.report;
  const int j = end.step;
  const int it = end.iterations;
  Put_Blank_Lines(report, 3);
  Write_Lines(report,
              {"A computational error occurred when computing the pile-head stiffness matrix", ""});
  Put_Text(report, "Loading step = ");
  Put_Int(report, j, 0);
  End_Line(report);
  Put_Text(report, "Iteration Count = ");
  Put_Int(report, it, 0);
  End_Line(report);
  Put_Blank_Lines(report, 1);
  if (it >= state.model.options.IterationsLimit) {
    Put_Line(report,
             "The analysis has reached the iterations limit. Please increase the maximum "
             "iterations allowed and repeat the analysis.");
    Stop_With_Runtime_Error(state, 45);
    return;
  }
  Put_Fixed_Line(report, "Shear Force = ", step.value1, 15, 2);
  Put_Fixed_Line(report, "Moment      = ", step.value2, 15, 2);
  Put_Blank_Lines(report, 1);
}

// Point k of the curve from steps k and n + k.
void Fill_Curve(StiffnessMatrixResults& matrix) {
  const int n = matrix.points;
  for (int k = 1; k <= n; ++k) {
    const StiffnessStep& push = matrix.steps[static_cast<std::size_t>(k - 1)];
    const StiffnessStep& turn = matrix.steps[static_cast<std::size_t>(n + k - 1)];
    StiffnessPoint& point = matrix.curve[static_cast<std::size_t>(k - 1)];
    point.V = std::fabs(push.V);
    point.M = std::fabs(turn.M);
    point.K22 = fn_Stiffness_Ratio(push.V, push.ytop);
    point.K32 = fn_Stiffness_Ratio(push.M, push.ytop);
    point.K23 = fn_Stiffness_Ratio(turn.V, turn.theta);
    point.K33 = fn_Stiffness_Ratio(turn.M, turn.theta);
    point.ytop = std::fabs(push.ytop);
    point.theta = std::fabs(turn.theta);
  }
}

}  // namespace

double fn_Stiffness_Step_Value(int distribution, int k, int n, double vmax) {
  if (k >= n) return vmax;
  const double kd = static_cast<double>(k);
  const double nd = static_cast<double>(n);
  if (distribution == 1) return kd * vmax / nd;
  const double first = vmax / nd;
  if (k == 1) return first;
  return first + (vmax - first) * std::log(kd) / std::log(nd);
}

double fn_Stiffness_Ratio(double numerator, double denominator) {
  return denominator == 0.0 ? 0.0 : std::fabs(numerator / denominator);
}

void Build_Stiffness_Steps(const RunState& state, StepTable& steps) {
  const StiffnessControl& control = state.model.loading.stiffness;
  const int n = control.nPoints;
  const double thrust = fn_Run_Load_Case_Head(state, 1).Q;
  double first = 0.0;
  double second = 0.0;
  Series_Maxima(state, first, second);
  steps.count = 0;
  for (int series = 0; series < 2; ++series) {
    for (int k = 1; k <= n; ++k) {
      const double v =
          fn_Stiffness_Step_Value(control.i_Distribution, k, n, series == 0 ? first : second);
      PileHeadCondition head;
      head.Q = thrust;
      if (control.i_Method == 0 && series == 0) {
        head.i_Type_BC = 2;  // shear v, slope 0
        head.V = v;
      } else if (control.i_Method == 0) {
        head.i_Type_BC = 4;  // deflection 0, moment v
        head.M = v;
      } else if (series == 0) {
        head.i_Type_BC = 5;  // deflection v, slope 0
        head.Yt = v;
      } else {
        head.i_Type_BC = 5;  // deflection 0, slope v
        head.S = v;
      }
      if (!Add_Step(steps, head)) return;
    }
  }
}

void Compute_Stiffness_Matrix(RunState& state) {
  const StiffnessControl& control = state.model.loading.stiffness;
  StepTable steps;
  Build_Stiffness_Steps(state, steps);
  StiffnessMatrixResults& matrix = state.run_results.stiffness_matrix;
  matrix.method = control.i_Method;
  matrix.points = control.nPoints;
  matrix.computed_steps = 0;
  // The room of every step's results, taken before the steps.
  matrix.steps.assign(static_cast<std::size_t>(steps.count), StiffnessStep{});
  matrix.curve.assign(static_cast<std::size_t>(control.nPoints), StiffnessPoint{});
  for (int j = 1; j <= steps.count; ++j) {
    const PileHeadCondition& head = steps.head[static_cast<std::size_t>(j - 1)];
    StiffnessStep& step = matrix.steps[static_cast<std::size_t>(j - 1)];
    step.i_Type_BC = head.i_Type_BC;
    step.value1 = fn_Head_Value1(head);
    step.value2 = fn_Head_Value2(head);
  }

  const SeriesEnd end =
      Run_Step_Series(state, steps, "Computing pile response for pile-head stiffness matrix case ",
                      {.first_deflection_test = 6}, [&](int j) {
                        Record_Step(state, matrix.steps[static_cast<std::size_t>(j - 1)]);
                        ++matrix.computed_steps;
                      });
  matrix.solutions = end.solutions;
  if (end.outcome == IterationOutcome::kNotANumber) {
    Report_Not_A_Number(state, end.iterations);
  } else if (end.step > 0 && end.outcome != IterationOutcome::kRunError) {
    Report_Failed_Step(state, end, matrix.steps[static_cast<std::size_t>(end.step - 1)]);
  }
  // After an error that ends the run the curve is left empty.
  RAVOK_RETURN_IF_FAILED(state);
  Fill_Curve(matrix);
}

}  // namespace ravok
