// The steps of the analyses that follow the load cases (pile-head stiffness
// matrix, push-over): each step is one nonlinear solution of the full-length
// pile under a pile-head condition of its own, made by the load-case
// iteration with the step's rules. The steps live in a table of their own,
// apart from the load cases, and the iteration state of the last load case
// is kept aside while the steps run and put back afterwards, so that nothing
// a load case left behind is changed by an analysis.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "analysis/fd_solver.h"
#include "analysis/load_case_iteration.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "records/limits.h"
#include "text/output_file.h"

namespace ravok {

struct RunState;

// Two series of kMaxControlPoints steps at most (stiffness matrix; push-over
// with both head conditions).
inline constexpr int kMaxAnalysisSteps = 2 * kMaxControlPoints;

// The pile-head conditions of the steps, step j at [j - 1], and the length
// of the pile each step solves (0: the pile of the input).
struct StepTable {
  int count = 0;
  std::array<PileHeadCondition, kMaxAnalysisSteps> head{};
  std::array<double, kMaxAnalysisSteps> pile_length{};
};

// Appends a step on a pile of the given length (0: the pile of the input);
// false when the table is full (the step is not added).
bool Add_Step(StepTable& table, const PileHeadCondition& head, double pile_length = 0.0);

// What the last load case left in the run state: its iteration record, its
// pile-head condition, the node table (w(i), soil movements, deflections,
// moduli), the solver's measures, the nodal results and the p-y state.
struct LoadCaseSnapshot {
  LoadCaseState load_case;
  PileHeadCondition head;
  SolverState solver;
  NodeResults results;
  NodeTable nodes;
  PYState py;
  PYNodeCache py_cache;
};

// Takes the snapshot (once per analysis, before its steps).
std::unique_ptr<LoadCaseSnapshot> Save_Load_Case_State(const RunState& state);

// Puts the snapshot back, exactly.
void Restore_Load_Case_State(RunState& state, const LoadCaseSnapshot& saved);

// "<progress><j>" on the runtime message file.
void Write_Step_Progress(RunState& state, std::string_view progress, int j);

// The solutions made by the latest iteration.
int Iterations_Made(const RunState& state);

// The step's rules of the iteration.
struct StepRules {
  // Divergence (|dYmax| above the tolerance while |y(top)| >=
  // MaxDeflectionLimit) is declared from this solution on.
  int first_deflection_test = 11;
  // A converged solution whose |y(top)| reaches MaxDeflectionLimit fails as
  // one that diverges (pile-head types 1 to 3; a prescribed deflection is
  // never refused). Off where the caller takes or leaves such a solution
  // itself.
  bool b_LimitConvergedDeflection = true;
};

// Sets up a step as a load case and iterates it: the node table rebuilt for
// a pile of `pile_length` (0: the pile of the input), with the distributed
// loads w(i) and the soil movements of load case `profile_case`; zero
// deflections and initial soil moduli, the initial pass of the strong-rock
// models; the step's pile-head condition and thrust; then the iteration,
// quiet. Returns its outcome; the run status is set only by an error inside
// a solution (kRunError).
IterationOutcome Solve_Step(RunState& state, const PileHeadCondition& head, double pile_length,
                            int profile_case, const StepRules& rules);

// How a series of steps ended: the step that failed (0 when every step
// converged), its outcome and the number of solutions it made.
struct SeriesEnd {
  int step = 0;
  IterationOutcome outcome = IterationOutcome::kConverged;
  int iterations = 0;
  int solutions = 0;  // linear solutions made by all the steps run
};

// Runs the steps in order, each announced by `progress` and its number on
// the runtime message file and solved by Solve_Step with the profile of
// the last load case analysed (the load case being studied, for a study
// that runs right after its load case); `on_converged(j)` takes the converged
// solution of step j (the run state holds it). The series ends at the first
// step that does not converge. The load case's state is put back before
// the return, after success and failure alike.
template <class OnConverged>
SeriesEnd Run_Step_Series(RunState& state, const StepTable& steps, std::string_view progress,
                          const StepRules& rules, OnConverged&& on_converged) {
  const std::unique_ptr<LoadCaseSnapshot> saved = Save_Load_Case_State(state);
  const int profile_case = saved->load_case.load_case;
  SeriesEnd end;
  for (int j = 1; j <= steps.count; ++j) {
    Write_Step_Progress(state, progress, j);
    const auto index = static_cast<std::size_t>(j - 1);
    const IterationOutcome outcome =
        Solve_Step(state, steps.head[index], steps.pile_length[index], profile_case, rules);
    end.solutions += Iterations_Made(state);
    if (outcome == IterationOutcome::kConverged) {
      on_converged(j);
      continue;
    }
    end.step = j;
    end.outcome = outcome;
    end.iterations = Iterations_Made(state);
    break;
  }
  Restore_Load_Case_State(state, *saved);
  return end;
}

// Value 1 and value 2 of a pile-head condition, by its type: 1 V, M; 2 V, S;
// 3 V, Kr; 4 Yt, M; 5 Yt, S.
double fn_Head_Value1(const PileHeadCondition& head);
double fn_Head_Value2(const PileHeadCondition& head);

}  // namespace ravok
