// The quiet iteration loop over a few piles: the outcome names what
// happened, the iteration stops where the rules say, no run status is
// recorded for a solution that fails, and with progress off nothing at all
// reaches the output files.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "analysis/load_case_iteration.h"
#include "analysis/lrfd_combinations.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// The run sequence up to the first load case; then the node table and the
// start of the iteration for load case 1, with the three output files
// opened afresh, so that whatever the loop writes is all they hold.
class Iteration {
 public:
  explicit Iteration(const Problem& problem) : state_(std::make_unique<RunState>()) {
    RunState& s = *state_;
    Open_All();
    Load_Input_Text(s.input, Input_Of(problem));
    s.input.next = 1;
    Read_Input_Data(s);
    Prepare_Load_Cases(s);
    s.load_case.load_case = 1;
    Build_Node_Table(s);
    Close_All();
    Open_All();
    const LoadCase& input = s.model.loading.load_cases[0];
    PileHeadCondition head;
    head.V = input.value1;
    head.M = input.value2;
    head.Q = input.axial_thrust;
    if (s.i_Error_Code == 0) Start_Iteration(s, head);
  }
  ~Iteration() { Close_All(); }

  RunState& state() { return *state_; }

  // Closes the files and returns what the report, plot file and message
  // file hold.
  std::string Written() {
    Close_All();
    return Read_File(dir_.File("r.out")) + Read_File(dir_.File("r.plt")) +
           Read_File(dir_.File("r.msg"));
  }
  std::string Report() { return Read_File(dir_.File("r.out")); }
  std::string Messages() { return Read_File(dir_.File("r.msg")); }

 private:
  void Open_All() {
    Open_Output(state_->report, dir_.File("r.out"), false);
    Open_Output(state_->plot, dir_.File("r.plt"), false);
    Open_Output(state_->messages, dir_.File("r.msg"), false);
  }
  void Close_All() {
    Close_Output(state_->report);
    Close_Output(state_->plot);
    Close_Output(state_->messages);
  }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

struct Case {
  const char* name;
  Problem problem;
  int first_deflection_test;
  IterationOutcome outcome;
  int iterations;  // 0: any count from 6 on
};

Problem Pile(int limit, const std::string& tolerance, double max_deflection,
             const std::string& load_case) {
  Problem p;
  p.iterations_limit = limit;
  p.tolerance = tolerance;
  p.max_deflection = max_deflection;
  p.load_cases = {load_case};
  return p;
}

TEST(IterationLoop, OutcomeOfEachPile) {
  const Case cases[] = {
      // 20 kips and 100 kips of thrust: converges within the limit.
      {"converges", Pile(100, "1.0E-05", 100.0, "1 20000.0 0.0 100000.0 1"), 11,
       IterationOutcome::kConverged, 0},
      // A load so small that the tolerance is met at once: still six
      // solutions.
      {"six solutions at least", Pile(100, "0.1", 100.0, "1 0.001 0.0 0.0 1"), 11,
       IterationOutcome::kConverged, 6},
      // The head moves more than 0.1 in: the limit ends the iteration at the
      // first solution where it is tested.
      {"deflection limit", Pile(100, "1.0E-05", 0.1, "1 20000.0 0.0 100000.0 1"), 11,
       IterationOutcome::kDeflectionLimit, 11},
      {"deflection limit tested earlier", Pile(100, "1.0E-05", 0.1, "1 20000.0 0.0 100000.0 1"), 6,
       IterationOutcome::kDeflectionLimit, 6},
      // A loose tolerance, and the limit never tested for a solution that
      // has not converged: a converged head deflection beyond the limit
      // fails all the same.
      {"converges beyond the deflection limit", Pile(100, "0.1", 0.01, "1 20000.0 0.0 0.0 1"), 101,
       IterationOutcome::kDeflectionLimit, 0},
      // 1e9 lb of thrust: far beyond the critical load of this pile in soft
      // clay (about 1e8 lb with the initial moduli, 2 sqrt(k EI)), so the
      // first solution's equations are no longer positive definite.
      {"thrust beyond buckling", Pile(100, "1.0E-05", 100.0, "1 20000.0 0.0 1.0E+09 1"), 11,
       IterationOutcome::kUnstable, 1},
      // A tolerance that 30 solutions cannot meet.
      {"runs out of iterations", Pile(30, "1.0E-10", 100.0, "1 20000.0 0.0 100000.0 1"), 11,
       IterationOutcome::kNoConvergence, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Iteration run(c.problem);
    RunState& s = run.state();
    ASSERT_EQ(s.i_Error_Code, 0);
    IterationOptions options;
    options.first_deflection_test = c.first_deflection_test;
    const IterationOutcome outcome = Iterate_Solution(s, options);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(s.i_Error_Code, 0);  // a failed solution is the caller's to report
    EXPECT_EQ(s.load_case.converged, c.outcome == IterationOutcome::kConverged);
    const double y_top = std::fabs(Y(s.nodes, 1));
    const double tolerance = s.model.options.ConvergenceTolerance;
    if (c.iterations != 0) {
      EXPECT_EQ(s.load_case.iteration, c.iterations);
    }
    switch (c.outcome) {
      case IterationOutcome::kConverged:
        EXPECT_GE(s.load_case.iteration, 6);
        EXPECT_LE(std::fabs(s.solver.dYmax), tolerance);
        break;
      case IterationOutcome::kDeflectionLimit:
        EXPECT_GE(y_top, s.model.options.MaxDeflectionLimit);
        if (s.load_case.iteration < c.first_deflection_test) {
          EXPECT_LE(std::fabs(s.solver.dYmax), tolerance);  // converged first
        }
        break;
      case IterationOutcome::kUnstable:
        EXPECT_GT(s.solver.non_positive_pivot_node, 0);
        break;
      default:
        EXPECT_GT(std::fabs(s.solver.dYmax), tolerance);
        break;
    }
    EXPECT_EQ(run.Written(), "");
  }
}

// An LRFD combination runs through the same iteration: 1.25 DL + 2.0 LL of
// a dead-load group (10000 lb, 60000 lb) and a live-load group (3750 lb,
// 12500 lb) factors to a shear of 12500 + 7500 = 20000 lb and a thrust of
// 75000 + 25000 = 100000 lb, so, set up afresh after a solution of the same
// pile, it repeats the load case of those head loads bit for bit.
TEST(IterationLoop, LrfdCombinationRepeatsTheLoadCaseOfItsFactoredLoads) {
  const Problem problem = Pile(100, "1.0E-05", 100.0, "1 20000.0 0.0 100000.0 1");
  Iteration load_case(problem);
  ASSERT_EQ(load_case.state().i_Error_Code, 0);
  ASSERT_EQ(Iterate_Solution(load_case.state(), IterationOptions{}), IterationOutcome::kConverged);

  LrfdData groups;
  groups.nGroups = 2;
  groups.groups[0].i_LoadType = 1;
  groups.groups[0].horizontal_force = 10000.0;
  groups.groups[0].axial_force = 60000.0;
  groups.groups[1].i_LoadType = 2;
  groups.groups[1].horizontal_force = 3750.0;
  groups.groups[1].axial_force = 12500.0;
  LrfdCombination combination;
  combination.load_factor[0] = 1.25;
  combination.load_factor[1] = 2.0;
  combination.phi_flexure = 0.75;
  const LrfdFactoredLoad load =
      fn_Lrfd_Factored_Load(combination, fn_Lrfd_Type_Totals(groups), 0.0);
  const PileHeadCondition head = fn_Lrfd_Head(load);
  EXPECT_EQ(head.i_Type_BC, 1);
  EXPECT_EQ(head.V, 20000.0);
  EXPECT_EQ(head.M, 0.0);
  EXPECT_EQ(head.Q, 100000.0);

  Iteration lrfd(problem);
  RunState& s = lrfd.state();
  // A solved state left behind, then the set-up of a load case: the node
  // table built afresh and the iteration started with the combination's head.
  Iterate_Solution(s, IterationOptions{});
  Build_Node_Table(s);
  Start_Iteration(s, head);
  ASSERT_EQ(s.i_Error_Code, 0);
  EXPECT_EQ(Iterate_Solution(s, IterationOptions{}), IterationOutcome::kConverged);
  EXPECT_EQ(s.load_case.iteration, load_case.state().load_case.iteration);
  for (int i = 1; i <= s.nodes.nNodes; ++i) {
    ASSERT_EQ(Y(s.nodes, i), Y(load_case.state().nodes, i)) << "node " << i;
  }
  EXPECT_EQ(lrfd.Written(), "");
}

// With progress on: one message line per solution, and in the report the
// heading of the last five solutions the limit allows and their lines.
TEST(IterationLoop, ProgressLinesWhenAsked) {
  Iteration run(Pile(30, "1.0E-10", 100.0, "1 20000.0 0.0 100000.0 1"));
  IterationOptions options;
  options.b_WriteProgress = true;
  EXPECT_EQ(Iterate_Solution(run.state(), options), IterationOutcome::kNoConvergence);
  EXPECT_EQ(run.state().i_Error_Code, 0);
  run.Written();
  const std::string messages = run.Messages();
  const std::string report = run.Report();
  EXPECT_EQ(Lines_With(messages, "Iteration ").size(), 30u);
  EXPECT_TRUE(Contains(messages, "Iteration 1,    Y(top) ="));
  EXPECT_TRUE(Contains(report,
                       "\n\nAnalysis Case 1 has failed to converge within 30 iterations.\n\n"
                       "The following lines are a few of the results from the last five "
                       "iterations.\n\nIteration 26,    Y(top) ="));
  EXPECT_EQ(Lines_With(report, "Iteration ").size(), 5u);
  EXPECT_TRUE(Contains(report, "Iteration 30,    Y(top) ="));
}

}  // namespace
}  // namespace ravok::test
