// The accelerated iteration ("UseAcceleratedIteration YES") against the
// plain one: the same solution wherever the plain iteration converges (every
// example and golden input, the benchmark piles P1 and P2), a solution where
// the plain iteration settles into a cycle, and the Runtime Error 10 advice
// that names the cycle.
//
// The tolerance of a comparison follows from the plain iteration's own
// convergence. Where the iteration map G contracts with ratio rho, a
// solution g with |g - x| <= t for the deflections x its moduli came from
// lies within rho / (1 - rho) t of the fixed point (|g - y*| <=
// rho |x - y*| <= rho (t + |g - y*|)). Both iterations stop on that test, so
// their deflections differ by at most rho / (1 - rho) (t1 + t2); rho is
// taken as the largest ratio of consecutive largest changes over the plain
// iteration's last three solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/convergence_report.h"
#include "analysis/limit_cycle.h"
#include "run/run_state.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::string With_Option(std::string input, const std::string& line) {
  const std::size_t at = input.find("END OPTIONS");
  EXPECT_NE(at, std::string::npos);
  return input.insert(at, line + "\n");
}

std::string Accelerated(const std::string& input) {
  return With_Option(input, "UseAcceleratedIteration YES");
}

// The value line after option `name` replaced by `value`.
std::string With_Value(std::string input, const std::string& name, const std::string& value) {
  const std::size_t at = input.find(name + "\n");
  EXPECT_NE(at, std::string::npos) << name;
  const std::size_t start = at + name.size() + 1;
  return input.replace(start, input.find('\n', start) - start, value);
}

double Tolerance_Of(const std::string& input) {
  const std::string name = "ConvergenceTolerance\n";
  const std::size_t at = input.find(name);
  return at == std::string::npos ? 0.0 : std::strtod(input.c_str() + at + name.size(), nullptr);
}

// The largest change of deflection of each solution of load case k (from
// the progress lines of the message file).
std::vector<double> Changes_Of_Load_Case(const std::string& messages, int k) {
  const std::string start = "Computing lateral response of pile for load number ";
  std::size_t at = messages.find(start + std::to_string(k) + "\n");
  std::vector<double> changes;
  if (at == std::string::npos) return changes;
  const std::size_t end = messages.find(start, at + start.size());
  const std::string block = messages.substr(at, end == std::string::npos ? end : end - at);
  for (const std::string& line : Lines_With(block, "dYmax =")) {
    changes.push_back(std::strtod(line.c_str() + line.find("dYmax =") + 7, nullptr));
  }
  return changes;
}

// rho / (1 - rho) from the last three ratios of consecutive changes.
double Error_Factor(const std::vector<double>& changes) {
  double rho = 0.0;
  for (std::size_t j = changes.size() >= 4 ? changes.size() - 3 : 1; j < changes.size(); ++j) {
    if (changes[j - 1] > 0.0) rho = std::max(rho, changes[j] / changes[j - 1]);
  }
  return rho < 1.0 ? rho / (1.0 - rho) : HUGE_VAL;
}

double Largest_Difference(const std::vector<NodeResult>& a, const std::vector<NodeResult>& b) {
  double largest = 0.0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    largest = std::max(largest, std::fabs(a[i].deflection - b[i].deflection));
  }
  return largest;
}

std::vector<std::string> Inputs_To_Compare() {
  std::vector<std::string> paths;
  for (const char* folder : {"/examples", "/tests/golden", "/bench/inputs"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(RAVOK_SOURCE_DIR + std::string(folder))) {
      if (entry.path().extension() == ".dat") paths.push_back(entry.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Every example and golden input, P1 (the API-sand pipe, bench/inputs) and
// P2 (the elastic pile in soft clay): the same status, every load case that
// the plain iteration completes completed too, with deflections within the
// bound above; and fewer solutions in all.
TEST(AcceleratedIteration, ConvergesToThePlainSolution) {
  std::vector<std::pair<std::string, std::string>> inputs;
  for (const std::string& path : Inputs_To_Compare()) inputs.emplace_back(path, Read_File(path));
  inputs.emplace_back("P2", Input_Of(Problem{}));
  int plain_solutions = 0;
  int accelerated_solutions = 0;
  int compared = 0;
  for (const auto& [name, input] : inputs) {
    SCOPED_TRACE(name);
    const RunOutputWithResults plain = Run_Input_With_Results(input);
    const RunOutputWithResults fast = Run_Input_With_Results(Accelerated(input));
    EXPECT_EQ(fast.status, plain.status);
    const double tolerance = Tolerance_Of(input);
    const auto& cases = plain.results.cases;
    ASSERT_EQ(fast.results.cases.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
      if (!cases[k].summary.completed) continue;
      const LoadCaseResults& other = fast.results.cases[k];
      ASSERT_TRUE(other.summary.completed) << "load case " << k + 1;
      const double bound =
          Error_Factor(Changes_Of_Load_Case(plain.messages, static_cast<int>(k) + 1)) * 2.0 *
          tolerance;
      EXPECT_LE(Largest_Difference(cases[k].nodes, other.nodes), bound) << "load case " << k + 1;
      plain_solutions += cases[k].summary.iterations;
      accelerated_solutions += other.summary.iterations;
      ++compared;
    }
  }
  EXPECT_GE(compared, 60);
  EXPECT_LT(accelerated_solutions, plain_solutions);
}

// Inputs on which the plain iteration settles into a cycle.
struct Stalled {
  const char* name;
  std::string input;
  const char* cycle_nodes;  // as Runtime Error 10 names them
  const char* looser;       // a tolerance at which the plain iteration converges
};

// A 610-mm pile 8.3 m long in soft clay (SI units), its head on a rotational
// spring: at the default 2.54E-07 m the deflection of the tip alternates
// across 1e-5 y50, where the small-deflection modulus takes over.
std::string Spring_Head_In_Soft_Clay() {
  return "RAVOKP10\nTITLE\nRotational-spring head in soft clay\n\n\n\n\nOPTIONS\nUnits SI\n"
         "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n300\n"
         "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-07\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n8.3\n2\n2.5E+07\n610.0\n610.0\n292247.0\n292247.0\n6.79656E+09\n"
         "6.79656E+09\nSOIL LAYERS\n1\n1 0.0 21.0\n8.0 20.0 0.020\n8.5 50.0 0.020\n"
         "LOADING\n1\n1 3 20.0 1.99E+04 450.0 1\nEND\n";
}

// The elastic pile P2 under 5 kips at a tolerance of 1e-6 in: mid-depth,
// where the deflection is near zero, nodes alternate across 1e-5 y50.
std::string Soft_Clay_At_A_Tight_Tolerance() {
  Problem problem;
  problem.iterations_limit = 300;
  problem.tolerance = "1.0E-06";
  problem.load_cases = {"1 5000.0 0.0 0.0 1"};
  return Input_Of(problem);
}

TEST(AcceleratedIteration, ConvergesWhereThePlainIterationCycles) {
  const Stalled cases[] = {
      {"spring head, SI", Spring_Head_In_Soft_Clay(), "nodes 97 to 101", "5.0E-07"},
      {"soft clay, 1e-6 in", Soft_Clay_At_A_Tight_Tolerance(), "nodes 46 to 49", "3.0E-06"},
  };
  for (const Stalled& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput plain = Run_Input(c.input);
    EXPECT_EQ(plain.status, -500);
    EXPECT_TRUE(Contains(plain.report, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_TRUE(Contains(plain.report,
                         "The iteration has settled into a cycle: from one iteration to the "
                         "next, the\ndeflections of " +
                             std::string(c.cycle_nodes) +
                             " move back and forth by more than the tolerance.\n"
                             "The accelerated iteration may converge where this one cycles: add "
                             "the option line\nUseAcceleratedIteration YES\n"
                             "to the OPTIONS section of the input data file.\n"));

    const RunOutputWithResults fast = Run_Input_With_Results(Accelerated(c.input));
    ASSERT_EQ(fast.status, 0) << fast.report;
    EXPECT_TRUE(Contains(fast.report,
                         " - Accelerated iteration (Anderson mixing of the nodal deflections)"));
    // The plain iteration at a tolerance it can meet finds the same solution.
    const std::string looser = With_Value(c.input, "ConvergenceTolerance", c.looser);
    const RunOutputWithResults reference = Run_Input_With_Results(looser);
    ASSERT_EQ(reference.status, 0);
    const double bound = Error_Factor(Changes_Of_Load_Case(reference.messages, 1)) *
                         (Tolerance_Of(c.input) + Tolerance_Of(looser));
    EXPECT_LE(Largest_Difference(fast.results.cases[0].nodes, reference.results.cases[0].nodes),
              bound);
  }
}

// The cycle test on the last five solutions of a pile of 12 nodes, built by
// hand: each row gives the change of every node's deflection from one
// solution to the next.
class CycleReport : public ::testing::Test {
 protected:
  static constexpr int kNodes = 12;
  static constexpr double kTolerance = 1.0e-6;

  // Deflections of the five solutions: node i starts at 1e-3 i and moves by
  // changes[j][i - 1] from solution j to j + 1.
  std::string Report_For(const std::vector<std::vector<double>>& changes) {
    RunState& s = *state_;
    s.nodes.nNodes = kNodes;
    s.model.options.IUNITS = 1;
    s.model.options.IterationsLimit = 30;
    s.model.options.ConvergenceTolerance = kTolerance;
    s.labels.length = "in";
    for (int i = 1; i <= kNodes; ++i) Y(s.nodes, i) = 1.0e-3 * i;
    for (int it = 26; it <= 30; ++it) {
      if (it > 26) {
        for (int i = 1; i <= kNodes; ++i) {
          Y(s.nodes, i) +=
              changes[static_cast<std::size_t>(it - 27)][static_cast<std::size_t>(i - 1)];
        }
      }
      Keep_Last_Solution(s, it);
    }
    Find_Limit_Cycle(s);
    Open_Output(s.report, dir_.File("r.out"), false);
    Report_No_Convergence(s);
    Close_Output(s.report);
    return Read_File(dir_.File("r.out"));
  }

  // Changes of 1e-5 (plus or minus, by the pattern) at the given nodes and
  // a shrinking monotone change of 1e-5 / 2^j elsewhere.
  static std::vector<std::vector<double>> Pattern(const std::vector<int>& nodes,
                                                  const std::vector<double>& signs) {
    std::vector<std::vector<double>> changes(4, std::vector<double>(kNodes, 0.0));
    for (std::size_t j = 0; j < 4; ++j) {
      for (int i = 0; i < kNodes; ++i) changes[j][static_cast<std::size_t>(i)] = 1.0e-5 / (1 << j);
      for (int node : nodes) changes[j][static_cast<std::size_t>(node - 1)] = 1.0e-5 * signs[j];
    }
    return changes;
  }

  TempDir dir_;
  std::unique_ptr<RunState> state_ = std::make_unique<RunState>();
};

TEST_F(CycleReport, NamesTheNodesThatMoveBackAndForth) {
  const std::vector<double> two = {1.0, -1.0, 1.0, -1.0};
  const std::vector<double> three = {1.0, 1.0, -2.0, 1.0};
  struct Case {
    const char* name;
    std::vector<int> nodes;
    std::vector<double> signs;
    const char* named;
  };
  const Case cases[] = {
      {"period two, ranges", {3, 7, 8, 9, 12}, two, "nodes 3, 7 to 9 and 12 move back"},
      {"period two, one node", {5}, two, "deflections of node 5 move back"},
      {"period two, two nodes", {5, 6}, two, "nodes 5 and 6 move back"},
      {"period three", {4}, three, "deflections of node 4 move back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string report = Report_For(Pattern(c.nodes, c.signs));
    EXPECT_TRUE(Contains(report, c.named));
    EXPECT_TRUE(Contains(report, "UseAcceleratedIteration YES\n"));
  }
}

TEST_F(CycleReport, NoCycleWithoutNodesThatMoveBackAndForth) {
  // Changes that halve from solution to solution, with one node swinging by
  // twice the tolerance; changes that stay as large, one way only, with one
  // node swinging by less than the tolerance.
  std::vector<std::vector<double>> shrinking = Pattern({}, {});
  std::vector<std::vector<double>> steady = Pattern({}, {});
  for (std::size_t j = 0; j < 4; ++j) {
    const double sign = j % 2 == 0 ? 1.0 : -1.0;
    shrinking[j][2] = 2.0 * sign * kTolerance;
    for (double& change : steady[j]) change = 1.0e-5;
    steady[j][2] = 0.5 * sign * kTolerance;
  }
  for (const auto& changes : {shrinking, steady}) {
    const std::string report = Report_For(changes);
    EXPECT_TRUE(Contains(report, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_EQ(report.find("settled into a cycle"), std::string::npos);
  }
}

}  // namespace
}  // namespace ravok::test
