// The pile-head deflection versus pile length study: its trial lengths,
// the 100 % trial against the load case itself, an elastic pile in an
// elastic subgrade against the finite beam on an elastic foundation, the
// report page and plot records, and the ends of the study.
#include "analysis/length_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/analysis_steps.h"
#include "pycurves/py_fixture.h"
#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Trial lengths L_k = (21 - k) L0 / 20. With the ground at the head all 20
// trials run, the last at L0 / 20 exactly, for lengths where
// (1 - 19 * 0.05) L0 falls below 0.05 L0 by a rounding error (720 in:
// 35.99999999999995 against 36). With the ground 2 m below the head of a
// 10 m pile the trials need 2.5 m of pile: 100 % down to 25 % (16 trials),
// the 20 % trial and shorter left out.
TEST(LengthStudy, TrialLengths) {
  struct Case {
    const char* name;
    double length;  // ft or m
    double ground;  // top of the soil, ft or m
    bool si;
    int trials;
  };
  const Case cases[] = {
      {"60 ft, ground at the head", 60.0, 0.0, false, 20},
      {"18.288 m, ground at the head", 18.288, 0.0, true, 20},
      {"1.1 m, ground at the head", 1.1, 0.0, true, 20},
      {"10 m, ground 2 m down", 10.0, 2.0, true, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayerInput layer{16, c.ground, 100.0, "18 100", "18 100"};
    PYRun run(Pile_Input("", {layer}, "", "", c.length, c.si));
    ASSERT_EQ(run.status(), 0);
    const double L0 = Pile_Length(run.state());
    EXPECT_LT((1.0 - 19 * 0.05) * 720.0, 0.05 * 720.0);  // the round-off avoided
    StepTable trials;
    Build_Length_Study_Trials(run.state(), 1, trials);
    ASSERT_EQ(trials.count, c.trials);
    EXPECT_EQ(trials.pile_length[0], L0);
    for (int k = 1; k <= trials.count; ++k) {
      const std::size_t j = static_cast<std::size_t>(k - 1);
      EXPECT_NEAR(trials.pile_length[j], (1.0 - 0.05 * (k - 1)) * L0, 1e-12 * L0) << "trial " << k;
      EXPECT_EQ(trials.head[j].i_Type_BC, 1);
      EXPECT_EQ(trials.head[j].V, run.state().model.loading.load_cases[0].value1);
    }
    if (c.trials == 20) {
      EXPECT_EQ(trials.pile_length[19], L0 / 20.0);
    }
  }
}

// The load case's line with the study asked for (switch 2).
std::string With_Study(std::string input, const std::string& load_line) {
  const std::string plain = "1 1 1000.0 0.0 0.0 1\n";
  input.replace(input.find(plain), plain.size(), load_line);
  return input;
}

// An elastic pile (EI = 3.6e6 psi x 16286 in^4) 100 ft long in a uniform
// elastic subgrade of E_s = k b = 100 pci x 24 in = 2400 lb/in^2, under a
// head shear V = 1000 lb and no moment: a beam on an elastic foundation of
// finite length L, free at both ends. With beta = (E_s / 4 EI)^(1/4), the
// deflection of the loaded end is (Hetenyi 1946)
//   y(0) = (2 V beta / E_s) (sinh bL cosh bL - sin bL cos bL)
//                           / (sinh^2 bL - sin^2 bL),   bL = beta L,
// which is 2 V beta / E_s for a long beam and 4 V / (E_s L) for a rigid one.
// The trials run from beta L = 12 (long) down to 0.6 (rigid). Tolerance:
// the finite-difference pile carries a spring E_s h at each end node, where
// the beam has E_s h / 2, an excess of one increment of subgrade in N = 300,
// Tolerance per trial, from its increment h = L / N (N = 300): the
// truncation error of the central differences, (beta h)^2 (1.6e-3 for the
// full pile, the flexible end), plus the error of the nodal springs, which
// integrate the subgrade reaction by the trapezoid rule, 2 (h / L)^2 = 2 / N^2
// (what remains for the rigid, shortest piles).
TEST(LengthStudy, ElasticPileMatchesTheFiniteBeamOnAnElasticFoundation) {
  const double EI = 3.6e6 * 16286.0;
  const double Es = 100.0 * 24.0;
  const double V = 1000.0;
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const int increments = 300;
  const LayerInput layer{16, 0.0, 120.0, "18 100", "18 100"};
  const RunOutputWithResults run = Run_Input_With_Results(With_Study(
      Pile_Input("NumberPileIncrements\n300\n", {layer}, "", "", 100.0), "1 1 1000.0 0.0 0.0 2\n"));
  ASSERT_EQ(run.status, 0) << run.report;
  const std::vector<LengthStudyPoint>& points = run.results.cases[0].length_study;
  ASSERT_EQ(points.size(), 20u);
  for (std::size_t j = 0; j < points.size(); ++j) {
    const double L = 1200.0 * static_cast<double>(20 - j) / 20.0;
    EXPECT_DOUBLE_EQ(points[j].pile_length, L);
    const double bl = beta * L;
    const double closed = 2.0 * V * beta / Es *
                          (std::sinh(bl) * std::cosh(bl) - std::sin(bl) * std::cos(bl)) /
                          (std::sinh(bl) * std::sinh(bl) - std::sin(bl) * std::sin(bl));
    const double bh = bl / increments;
    const double tolerance = bh * bh + 2.0 / (increments * increments);
    EXPECT_NEAR(points[j].head_deflection, closed, tolerance * closed) << "beta L = " << bl;
    EXPECT_NEAR(points[j].max_shear, V, 1e-6 * V);  // the head shear
  }
  // Line 11a with 20 points and 20 Line 12 records, lengths in inches.
  const std::vector<std::string> count = Lines_With(run.plot, "Line 11a:");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 5), "   20");
  const std::vector<std::string> line12 = Lines_With(run.plot, "Line 12:");
  ASSERT_EQ(line12.size(), 20u);
  EXPECT_EQ(Field(line12[19], 0), 60.0);
  EXPECT_TRUE(Contains(run.report, "\n    5.00000 "));  // the 5 % trial, in feet
}

// The plot records of a run other than those of the pile-length study.
std::vector<std::string> Records_Without_Study(const std::string& plot) {
  std::vector<std::string> records;
  for (const std::string& line : Lines_With(plot, "Line ")) {
    if (Contains(line, "Line 11") || Contains(line, "Line 12:")) continue;
    records.push_back(line);
  }
  return records;
}

// Soft clay, three load cases: the study on load case 1 (type 1) and on
// load case 2 (type 4, which takes no study and writes Line 11 with count
// 0), none on load case 3. Against the same run without studies: every load
// case's results agree byte for byte, and so does every plot record but the
// study's; the 100 % trial is the load case itself, exactly. The study
// stops at the first trial that fails (here by divergence, at 30 % of the
// length): the points so far are reported, the shorter lengths not tried,
// and the run ends normally.
TEST(LengthStudy, FullLengthTrialIsTheLoadCaseAndTheRunIsUnchanged) {
  Problem p;
  p.load_cases = {"1 20000.0 0.0 100000.0 2", "4 0.5 0.0 0.0 2", "1 10000.0 0.0 0.0 1"};
  const RunOutputWithResults with = Run_Input_With_Results(Input_Of(p));
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "4 0.5 0.0 0.0 1", "1 10000.0 0.0 0.0 1"};
  const RunOutputWithResults without = Run_Input_With_Results(Input_Of(p));
  ASSERT_EQ(with.status, 0) << with.report;
  ASSERT_EQ(without.status, 0) << without.report;

  ASSERT_EQ(with.results.cases.size(), 3u);
  for (std::size_t c = 0; c < 3; ++c) {
    SCOPED_TRACE("load case " + std::to_string(c + 1));
    const auto& a = with.results.cases[c];
    const auto& b = without.results.cases[c];
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    ASSERT_FALSE(a.nodes.empty());
    EXPECT_EQ(std::memcmp(a.nodes.data(), b.nodes.data(), a.nodes.size() * sizeof(NodeResult)), 0);
    EXPECT_EQ(std::memcmp(&a.summary.head_shear, &b.summary.head_shear, 8 * sizeof(double)), 0);
    EXPECT_EQ(a.summary.iterations, b.summary.iterations);
    EXPECT_EQ(a.length_study.empty(), c != 0);
  }
  EXPECT_EQ(Records_Without_Study(with.plot), Records_Without_Study(without.plot));

  const LoadCaseResults& first = with.results.cases[0];
  const std::vector<LengthStudyPoint>& points = first.length_study;
  ASSERT_EQ(points.size(), 14u);  // 100 % down to 35 %
  EXPECT_EQ(points[0].pile_length, 720.0);
  EXPECT_EQ(points[0].head_deflection, first.summary.head_deflection);
  EXPECT_EQ(points[0].max_moment, first.summary.max_moment);
  EXPECT_EQ(points[0].max_shear, first.summary.max_shear);
  for (std::size_t j = 1; j < points.size(); ++j)
    EXPECT_LT(points[j].pile_length, points[j - 1].pile_length);
  EXPECT_TRUE(Contains(with.messages, "for load case number 1, trial length 15\n"));
  EXPECT_FALSE(Contains(with.messages, "trial length 16\n"));
  EXPECT_FALSE(Contains(with.messages, "for load case number 2, trial length"));
  EXPECT_FALSE(Contains(with.report, "Pile Length for Load Case 2"));

  const std::vector<std::string> line11a = Lines_With(with.plot, "Line 11a:");
  ASSERT_EQ(line11a.size(), 1u);
  EXPECT_EQ(line11a[0].substr(0, 5), "   14");
  EXPECT_EQ(Lines_With(with.plot, "Line 12:").size(), 14u);
  const std::vector<std::string> line11 = Lines_With(with.plot, "Line 11: ");
  ASSERT_EQ(line11.size(), 2u);  // load cases 2 and 3
  EXPECT_EQ(line11[0].substr(0, 5), "    0");
  EXPECT_TRUE(Contains(line11[0], "for load case 2"));
}

// A pile whose soil starts 58 ft below the head of its 60 ft: every trial
// needs 3 ft of pile in the ground and none has it, so the study has no
// point: the no-success text and Line 11b with count 0.
TEST(LengthStudy, NoTrialInTheGroundGivesNoPoint) {
  const LayerInput layer{16, 58.0, 120.0, "18 1000", "18 1000"};
  const RunOutputWithResults run = Run_Input_With_Results(
      With_Study(Pile_Input("", {layer}, "", "", 60.0), "1 1 10.0 0.0 0.0 2\n"));
  ASSERT_EQ(run.status, 0) << run.report;
  EXPECT_TRUE(run.results.cases[0].length_study.empty());
  EXPECT_FALSE(Contains(run.messages, "trial length"));
  EXPECT_TRUE(Contains(run.report,
                       "\n\nNo computations for top deflection vs. pile length were successful "
                       "for this load case.\n\nResults of last two iterations:\n\n"));
  const std::vector<std::string> line11b = Lines_With(run.plot, "Line 11b:");
  ASSERT_EQ(line11b.size(), 1u);
  EXPECT_EQ(line11b[0].substr(0, 5), "    0");
  EXPECT_TRUE(Contains(line11b[0], "for load case 1"));
  EXPECT_TRUE(Lines_With(run.plot, "Line 12:").empty());
}

}  // namespace
}  // namespace ravok::test
