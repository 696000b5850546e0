// Steps of the analyses that follow the load cases, each solved by the
// load-case iteration (analysis/load_case_iteration.h).
#include "analysis/analysis_steps.h"

#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

bool Add_Step(StepTable& table, const PileHeadCondition& head, double pile_length) {
  // A full table is left untouched and only the false return tells of it, so count stays within
  // the arrays and can index both of them in the lines below.
  if (table.count >= kMaxAnalysisSteps) return false;
  table.head[static_cast<std::size_t>(table.count)] = head;
  table.pile_length[static_cast<std::size_t>(table.count)] = pile_length;
  ++table.count;
  return true;
}

// Each member copied here is put back by Restore_Load_Case_State. A member added to
// LoadCaseSnapshot needs a line in both functions, or the values of the last step would outlive
// the restore.
std::unique_ptr<LoadCaseSnapshot> Save_Load_Case_State(const RunState& state) {
  auto saved = std::make_unique<LoadCaseSnapshot>();
  saved->load_case = state.load_case;
  saved->head = state.head;
  saved->solver = state.solver;
  saved->results = state.results;
  saved->nodes = state.nodes;
  saved->py = state.py;
  saved->py_cache = state.py_cache;
  return saved;
}

void Restore_Load_Case_State(RunState& state, const LoadCaseSnapshot& saved) {
  state.load_case = saved.load_case;
  state.head = saved.head;
  state.solver = saved.solver;
  state.results = saved.results;
  state.nodes = saved.nodes;
  state.py = saved.py;
  state.py_cache = saved.py_cache;
}

IterationOutcome Solve_Step(RunState& state, const PileHeadCondition& head, double pile_length,
                            int profile_case, const StepRules& rules) {
  LoadCaseState& lc = state.load_case;
  // Assigning a fresh record resets the count that Iterations_Made reads, so earlier steps do not
  // add to this one. The profile number is stored afterwards because this assignment would wipe
  // it.
  lc = LoadCaseState{};
  lc.load_case = profile_case;
  state.results.max_stress = 0.0;
  Build_Node_Table(state, pile_length > 0.0 ? pile_length : Pile_Length(state));
  // The status is tested after each set-up call, so a failed node table is neither started nor
  // iterated.
  if (Run_Failed(state)) return IterationOutcome::kRunError;
  Start_Iteration(state, head);
  if (Run_Failed(state)) return IterationOutcome::kRunError;
  IterationOptions options;
  options.first_deflection_test = rules.first_deflection_test;
  // A prescribed head deflection is not a result: a converged step is not
  // refused for it.
  options.b_LimitConvergedDeflection = rules.b_LimitConvergedDeflection && head.i_Type_BC <= 3;
  return Iterate_Solution(state, options);
}

void Write_Step_Progress(RunState& state, std::string_view progress, int j) {
  Put_Text(state.messages, progress);
  Put_Int(state.messages, j, 0);
  End_Line(state.messages);
}

int Iterations_Made(const RunState& state) { return state.load_case.iteration; }

double fn_Head_Value1(const PileHeadCondition& head) {
  return head.i_Type_BC <= 3 ? head.V : head.Yt;
}

double fn_Head_Value2(const PileHeadCondition& head) {
  // The default takes types 2 and 5, whose second value is the slope, and would also return S for
  // a type outside 1 to 5.
  switch (head.i_Type_BC) {
    case 1:
    case 4:
      return head.M;
    case 3:
      return head.Kr;
    default:
      return head.S;
  }
}

}  // namespace ravok
