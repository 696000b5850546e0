// The trials of the pile-length study, run by Run_Step_Series (analysis/
// analysis_steps.h): each trial rebuilds the node table of its shorter pile
// (h = L_k / N, w(i) over the new tributary lengths, soil movements by the
// load-case rule), starts from the initial soil moduli and the strong-rock
// initial pass, and iterates as a load case (accepted from the sixth
// solution on, divergent from the eleventh on).
#include "analysis/length_study.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_steps.h"
#include "analysis/run_results.h"
#include "model/node_table.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Relative allowance on the comparison of a trial length with the depth it
// must reach: far above the rounding of (21 - k) L0 / 20, far below 5 % of L0.
constexpr double kLengthTolerance = 1.0e-9;

// Largest-magnitude value with its sign; the first node reaching it wins.
void Take_Largest(double value, double& largest) {
  if (std::fabs(value) > std::fabs(largest)) largest = value;
}

// The point of a converged trial: L_k (the position of the tip node), y(1)
// and the signed moment and shear of largest magnitude over the nodes.
LengthStudyPoint Point_Of_Trial(RunState& state) {
  const NodeTable& nodes = state.nodes;
  const NodeResults& r = state.results;
  LengthStudyPoint point;
  point.pile_length = nodes.XNode[static_cast<std::size_t>(nodes.nNodes)];
  point.head_deflection = Y(nodes, 1);
  for (int i = 1; i <= nodes.nNodes; ++i) {
    Compute_Node_Results(state, i);
    if (i == 1) {
      point.max_moment = r.moment[1];
      point.max_shear = r.shear[1];
      continue;
    }
    Take_Largest(r.moment[i], point.max_moment);
    Take_Largest(r.shear[i], point.max_shear);
  }
  return point;
}

}  // namespace

double fn_Trial_Length(double L0, int k) {
  if (k <= 1) return L0;
  return static_cast<double>(kLengthStudyTrials + 1 - k) * L0 /
         static_cast<double>(kLengthStudyTrials);
}

void Build_Length_Study_Trials(const RunState& state, int c, StepTable& trials) {
  trials.count = 0;
  const double L0 = Pile_Length(state);
  // The ground surface along the pile axis: vertical depth / cos(batter).
  const double ground =
      state.model.soil.GroundSurfaceDepth / std::cos(state.model.loading.batter_slope.batter);
  const double least_embedment = L0 / static_cast<double>(kLengthStudyTrials);
  const PileHeadCondition head =
      fn_Load_Case_Head(state.model.loading.load_cases[static_cast<std::size_t>(c - 1)]);
  for (int k = 1; k <= kLengthStudyTrials; ++k) {
    const double length = fn_Trial_Length(L0, k);
    if (ground + least_embedment > length + kLengthTolerance * L0) return;
    if (!Add_Step(trials, head, length)) return;
  }
}

void Compute_Length_Study(RunState& state, int c) {
  StepTable trials;
  Build_Length_Study_Trials(state, c, trials);
  std::vector<LengthStudyPoint>& points =
      state.run_results.cases[static_cast<std::size_t>(c - 1)].length_study;
  points.clear();
  points.reserve(kLengthStudyTrials);  // the room of every point, before the trials
  const double limit = state.model.options.MaxDeflectionLimit;
  const std::string progress = "Computing lateral response of pile for load case number " +
                               std::to_string(c) + ", trial length ";
  const SeriesEnd end =
      Run_Step_Series(state, trials, progress,
                      {.first_deflection_test = 11, .b_LimitConvergedDeflection = false}, [&](int) {
                        // A trial converged beyond the allowable deflection adds no
                        // point; the next, shorter, trial still runs.
                        if (std::fabs(Y(state.nodes, 1)) > limit) return;
                        points.push_back(Point_Of_Trial(state));  // within the room reserved
                      });
  state.run_results.cases[static_cast<std::size_t>(c - 1)].length_study_solutions = end.solutions;
}

}  // namespace ravok
