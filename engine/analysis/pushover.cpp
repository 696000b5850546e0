// The steps of the push-over analysis, each a nonlinear solution by the
// load-case iteration: accepted from the sixth solution on, divergent from
// the eleventh on when |dYmax| exceeds the tolerance while |y(top)| >=
// MaxDeflectionLimit. A step that diverges or runs out of iterations ends
// the run with status 248, a solution that is not a number with Runtime
// Error 28; neither writes the push-over report or its plot records.
#include "analysis/pushover.h"

#include <cmath>

#include "analysis/optional_analyses.h"
#include "analysis/run_results.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Iteration counts from which the advice is to raise the tolerance.
constexpr int kMostIterations = 1000;

// The response of a converged step: head values of node 1, and the largest
// |M| and |V| of the nodes (from 0) with the depth of the last node where
// each is reached.
void Record_Step(RunState& state, int j, PushoverStep& step) {
  const NodeTable& nodes = state.nodes;
  const NodeResults& r = state.results;
  step = PushoverStep{};
  step.step = j;
  step.i_Type_BC = state.head.i_Type_BC;
  for (int i = 1; i <= nodes.nNodes; ++i) {
    Compute_Node_Results(state, i);
    const double m = std::fabs(r.moment[i]);
    const double v = std::fabs(r.shear[i]);
    if (m >= step.max_moment) {
      step.max_moment = m;
      step.max_moment_depth = nodes.XNode[i];
    }
    if (v >= step.max_shear) {
      step.max_shear = v;
      step.max_shear_depth = nodes.XNode[i];
    }
  }
  step.head_deflection = Y(nodes, 1);
  step.head_shear = r.head_shear;
  step.head_moment = r.head_moment;
}

// Runtime Error 28: the solution of a step is not a number; the run ends.
void Report_Not_A_Number(RunState& state, const SeriesEnd& end) {
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime,
                     .number = 28,
                     .files = BlockFiles::kReport,
                     .blank_lines_before = 2},
                    {"An error has occured during pushover analysis.",
                     "Either top deflection or maximum change in deflection is not-a-number "},
                    [&](OutputFile& file) {
                      Put_Text(file, "after iteration ");
                      Put_Int(file, end.iterations, 0);
                      Put_Line(file, " for pushover analysis.");
                      Put_Blank_Lines(file, 1);
                      Put_Text(file, "The pushover analysis step is ");
                      Put_Int(file, end.step, 0);
                      End_Line(file);
                    });
}

// A step that diverged, ran out of iterations or met a thrust beyond the
// critical load: the block numbered 248 and run status 248.
void Report_Failed_Step(RunState& state, int iterations) {
  const bool below_most = iterations < kMostIterations;
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kRuntime,
       .number = 248,
       .files = BlockFiles::kReport,
       .blank_lines_before = 3,
       .stops_run = false},
      {}, [below_most](OutputFile& file) {
        if (below_most) {
          Write_Lines(
              file,
              {"The limit on iterations has been reached in computing pile pushover analysis. ",
               "Please increase the maximum number of iterations to 1000 in the Program Options ",
               "and Settings and repeat the analysis.", ""});
        } else {
          Write_Lines(
              file,
              {"The limit of 1000 iterations has been reached. Please increase the convergence",
               "tolerance in the Program Options and Settings and repeat the analysis.", ""});
        }
      });
  // The status the host sees for this block; its stop code names error 48.
  Stop_With_Error(state, "RUN00048", 248);
}

}  // namespace

double fn_Pushover_Deflection(const PushoverControl& control, int k) {
  const int n = control.nPoints;
  if (control.i_Distribution == 2) return control.deflection[static_cast<std::size_t>(k - 1)];
  const double ymin = control.min_deflection;
  const double ymax = control.max_deflection;
  if (n <= 1 || k <= 1) return ymin;
  if (k >= n) return ymax;
  const double kd = static_cast<double>(k);
  const double nd = static_cast<double>(n);
  if (control.i_Distribution == 1) return ymin + (kd - 1.0) * (ymax - ymin) / (nd - 1.0);
  return ymin + (ymax - ymin) * std::log(kd) / std::log(nd);
}

void Build_Pushover_Steps(const PushoverControl& control, StepTable& steps) {
  steps.count = 0;
  for (int type : {4, 5}) {
    if ((type == 4 && control.i_HeadFixity == 1) || (type == 5 && control.i_HeadFixity == 0)) {
      continue;
    }
    for (int k = 1; k <= control.nPoints; ++k) {
      PileHeadCondition head;
      head.i_Type_BC = type;  // moment 0 (pinned) or slope 0 (fixed)
      head.Yt = fn_Pushover_Deflection(control, k);
      head.Q = control.axial_thrust;
      if (!Add_Step(steps, head)) return;
    }
  }
}

void Compute_Pushover(RunState& state) {
  const PushoverControl& control = state.model.loading.pushover;
  StepTable steps;
  Build_Pushover_Steps(control, steps);
  PushoverResults& pushover = state.run_results.pushover;
  pushover.option = control.i_HeadFixity;
  pushover.distribution = control.i_Distribution;
  pushover.pinned_steps = 0;
  pushover.fixed_steps = 0;
  // The room of every step's results, taken before the steps.
  pushover.steps.assign(static_cast<std::size_t>(steps.count), PushoverStep{});
  pushover.steps.clear();

  const SeriesEnd end = Run_Step_Series(
      state, steps, "Computing pile response for pushover case ", {.first_deflection_test = 11},
      [&](int j) {
        pushover.steps.emplace_back();  // within the room taken above
        Record_Step(state, j, pushover.steps.back());
        ++(state.head.i_Type_BC == 4 ? pushover.pinned_steps : pushover.fixed_steps);
      });
  pushover.solutions = end.solutions;
  if (end.outcome == IterationOutcome::kNotANumber) {
    Report_Not_A_Number(state, end);
  } else if (end.step > 0 && end.outcome != IterationOutcome::kRunError) {
    Report_Failed_Step(state, end.iterations);
  }
}

}  // namespace ravok
