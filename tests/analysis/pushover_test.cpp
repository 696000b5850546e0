// The push-over analysis: its deflection series, the straight push-over
// line of a linear pile and soil against the closed form, the softening
// curves of soft clay bracketed by the head conditions, the report table,
// and the failures that end the run.
#include "analysis/pushover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Deflections of the series: logarithmic Ymin = 0.1, Ymax = 2.0, n = 3 gives
// 0.1, 0.1 + 1.9 ln 2 / ln 3 and 2.0; arithmetic 0.5 to 2.0 in 4 steps gives
// 0.5, 1.0, 1.5, 2.0; a single step is Ymin for both; a user list is taken
// as read.
TEST(Pushover, Deflections) {
  struct Case {
    int distribution, n;
    double ymin, ymax;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {0, 3, 0.1, 2.0, {0.1, 0.1 + 1.9 * std::log(2.0) / std::log(3.0), 2.0}},
      {1, 4, 0.5, 2.0, {0.5, 1.0, 1.5, 2.0}},
      {0, 1, 0.3, 2.0, {0.3}},
      {1, 1, 0.3, 2.0, {0.3}},
      {1, 3, 0.1, 0.7, {0.1, 0.4, 0.7}},
      {2, 3, 0.0, 0.0, {0.2, -0.1, 0.6}},
  };
  for (const Case& c : cases) {
    PushoverControl control;
    control.i_Distribution = c.distribution;
    control.nPoints = c.n;
    control.min_deflection = c.ymin;
    control.max_deflection = c.ymax;
    if (c.distribution == 2) {
      for (int k = 0; k < c.n; ++k) control.deflection[static_cast<std::size_t>(k)] = c.expected[k];
    }
    for (int k = 1; k <= c.n; ++k) {
      EXPECT_DOUBLE_EQ(fn_Pushover_Deflection(control, k),
                       c.expected[static_cast<std::size_t>(k - 1)])
          << "distribution " << c.distribution << ", step " << k << " of " << c.n;
    }
    EXPECT_EQ(fn_Pushover_Deflection(control, c.n), c.expected.back());
  }
}

// Head condition option 2 with n = 5: ten steps, five pinned (type 4,
// moment 0), then five fixed (type 5, slope 0) at the same deflections, all
// with the push-over thrust; options 0 and 1 give one series each.
TEST(Pushover, StepsOfEachHeadCondition) {
  PushoverControl control;
  control.i_Distribution = 1;
  control.nPoints = 5;
  control.min_deflection = 0.2;
  control.max_deflection = 1.0;
  control.axial_thrust = 300.0;
  for (int option : {0, 1, 2}) {
    control.i_HeadFixity = option;
    StepTable steps;
    Build_Pushover_Steps(control, steps);
    ASSERT_EQ(steps.count, option == 2 ? 10 : 5) << "option " << option;
    for (int j = 0; j < steps.count; ++j) {
      const PileHeadCondition& head = steps.head[static_cast<std::size_t>(j)];
      const bool pinned = option == 0 || (option == 2 && j < 5);
      EXPECT_EQ(head.i_Type_BC, pinned ? 4 : 5);
      EXPECT_DOUBLE_EQ(head.Yt, 0.2 + 0.2 * (j % 5));
      EXPECT_EQ(head.M, 0.0);
      EXPECT_EQ(head.S, 0.0);
      EXPECT_EQ(head.Q, 300.0);
    }
  }
}

std::string Pushover_Data(int option, int distribution, int n, double ymin, double ymax,
                          double thrust = 0.0) {
  std::ostringstream text;
  text << "PILE PUSHOVER ANALYSIS DATA\n"
       << option << "\n"
       << distribution << "\n"
       << n << "\n"
       << ymin << "\n"
       << ymax << "\n"
       << thrust << "\n";
  return text.str();
}

// Line 17 fields after the two int5 fields: y(1), M(1), max |M|, max |V|,
// their depths.
double Field17(const std::string& record, int index) { return Field(record.substr(10), index); }

// Linear pile and soil: a long elastic pile on a uniform elastic subgrade
// of modulus E_s = k b, beta = (E_s / (4 EI))^(1/4) (Hetenyi 1946). The head
// pushed through y with its moment 0 needs V = 2 EI beta^3 y and carries
// its largest moment 0.3224 V / beta at beta x = pi / 4; held against
// rotation it needs V = 4 EI beta^3 y, with the head moment 2 EI beta^2 y the
// largest. The push-over curve is therefore a straight line through the
// origin of slope 2 EI beta^3 (pinned) or 4 EI beta^3 (fixed). Tolerance:
// the truncation error of the central differences, 2 (beta h)^2 = 0.32 %
// with beta h = 0.04 (300 increments); the peak moment of the pinned head
// is sampled at nodes h apart, within 5e-3 of it, as for the load case.
TEST(Pushover, LinearSoilGivesTheClosedFormLine) {
  const double EI = 3.6e6 * 16286.0;
  const double Es = 100.0 * 24.0;
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const double h = 1200.0 / 300.0;
  const double tolerance = 2.0 * beta * h * beta * h;
  const LayerInput layer{16, 0.0, 120.0, "18 100", "18 100"};
  const RunOutput out = Run_Input(Pile_Input("NumberPileIncrements\n300\nComputePushover YES\n",
                                             {layer}, "", Pushover_Data(2, 1, 4, 0.1, 1.0), 100.0));
  ASSERT_EQ(out.status, 0) << out.report;
  const std::vector<std::string> line17 = Lines_With(out.plot, "Line 17:");
  ASSERT_EQ(line17.size(), 8u);
  for (const std::string& record : line17) {
    const bool pinned = record.substr(5, 5) == "    4";
    const double y = Field17(record, 0);
    const double V = Field17(record, 3);  // the head shear is the largest
    const double slope = (pinned ? 2.0 : 4.0) * EI * beta * beta * beta;
    EXPECT_NEAR(V / y, slope, tolerance * slope) << record;
    if (pinned) {
      EXPECT_EQ(Field17(record, 1), 0.0) << record;
      EXPECT_NEAR(Field17(record, 2), 0.3224 * V / beta, 5e-3 * 0.3224 * V / beta) << record;
    } else {
      const double M = 2.0 * EI * beta * beta * y;
      EXPECT_NEAR(std::fabs(Field17(record, 1)), M, tolerance * M) << record;
      EXPECT_NEAR(Field17(record, 2), M, tolerance * M) << record;
      EXPECT_EQ(Field17(record, 4), 0.0) << record;  // at the head
    }
  }
}

// Soft clay: the head shear rises with the deflection while the secant and
// the incremental stiffness fall; at every deflection the fixed head needs
// more shear than the pinned head, and the pinned head's largest moment
// lies below the head while the fixed head's is at the head. Line 16
// counts five steps of each condition; the table numbers the pinned steps
// 1 to 5 and the fixed steps 6 to 10.
TEST(Pushover, SoftClayCurvesSoftenAndBracket) {
  Problem p;
  p.options_extra = "ComputePushover YES\n";
  std::string input = Input_Of(p);
  input.insert(input.rfind("END\n"), Pushover_Data(2, 0, 5, 0.05, 3.0, 50000.0));
  RunResults results;
  TempDir dir;
  Write_File(dir.File("input.dat"), input);
  ASSERT_EQ(Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                         Fixed_Environment(dir.path()), &results),
            0)
      << Read_File(dir.File("input.out"));
  const PushoverResults& pushover = results.pushover;
  ASSERT_EQ(pushover.steps.size(), 10u);
  EXPECT_EQ(pushover.pinned_steps, 5);
  EXPECT_EQ(pushover.fixed_steps, 5);
  for (std::size_t series : {std::size_t{0}, std::size_t{5}}) {
    double previous_y = 0.0;
    double previous_V = 0.0;
    double previous_increment = INFINITY;
    for (std::size_t k = series; k < series + 5; ++k) {
      const PushoverStep& step = pushover.steps[k];
      EXPECT_EQ(step.step, static_cast<int>(k) + 1);
      EXPECT_EQ(step.i_Type_BC, series == 0 ? 4 : 5);
      EXPECT_GT(step.head_shear, previous_V) << "step " << step.step;
      const double increment = (step.head_shear - previous_V) / (step.head_deflection - previous_y);
      EXPECT_LT(increment, previous_increment) << "step " << step.step;
      previous_increment = increment;
      previous_y = step.head_deflection;
      previous_V = step.head_shear;
    }
  }
  for (std::size_t k = 0; k < 5; ++k) {
    const PushoverStep& pinned = pushover.steps[k];
    const PushoverStep& fixed = pushover.steps[k + 5];
    EXPECT_EQ(pinned.head_deflection, fixed.head_deflection);
    EXPECT_GT(fixed.head_shear, pinned.head_shear) << "step " << k + 1;
    EXPECT_GT(pinned.max_moment_depth, 0.0);
    EXPECT_EQ(fixed.max_moment_depth, 0.0);
    EXPECT_EQ(pinned.head_moment, 0.0);
  }
  const std::string plot = Read_File(dir.File("input.plt"));
  const std::vector<std::string> line16 = Lines_With(plot, "Line 16:");
  ASSERT_EQ(line16.size(), 1u);
  EXPECT_EQ(line16[0].substr(0, 15), "    5    5    2");
  const std::string report = Read_File(dir.File("input.out"));
  EXPECT_TRUE(Contains(report, "\n    5     Pin-head "));
  EXPECT_TRUE(Contains(report, "\n    6    Fixed-head"));
  EXPECT_TRUE(Contains(report, " - Computations use both pinned-head and fixed-head conditions\n"));
}

// The narrow report prints the first six columns, four blanks apart (78
// characters); the plot records keep all eight fields.
TEST(Pushover, NarrowReportOmitsTheDepths) {
  Problem p;
  p.options_extra = "ComputePushover YES\nPrintNarrowReport YES\n";
  std::string input = Input_Of(p);
  input.insert(input.rfind("END\n"), Pushover_Data(0, 1, 2, 0.1, 0.2));
  const RunOutput out = Run_Input(input);
  ASSERT_EQ(out.status, 0) << out.report;
  const std::vector<std::string> rows = Lines_With(out.report, " Pin-head ");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 78u) << rows[0];
  EXPECT_TRUE(Contains(out.report,
                       "\n--------    ----------    ----------    ----------    "
                       "----------    ----------\n"));
  const std::vector<std::string> line17 = Lines_With(out.plot, "Line 17:");
  ASSERT_EQ(line17.size(), 2u);
  EXPECT_GT(Field17(line17[0], 4), 0.0);  // depth of the largest moment, inches
}

// A step that does not converge (tolerance out of reach within 30
// iterations) or diverges beyond the allowable deflection (4 in pushed,
// 2 in allowed: still moving at the eleventh solution, though it converges
// when 100 in are allowed) ends the run with status 248, without the
// push-over page or its plot records.
TEST(Pushover, FailedStepEndsTheRun) {
  struct Case {
    const char* name;
    int iterations_limit;
    double max_deflection;
    const char* tolerance;
    double y;
  };
  const Case cases[] = {
      {"iterations limit", 30, 100.0, "1.0E-10", 0.5},
      {"divergence", 100, 2.0, "1.0E-05", 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.options_extra = "ComputePushover YES\n";
    p.iterations_limit = c.iterations_limit;
    p.max_deflection = c.max_deflection;
    p.tolerance = c.tolerance;
    p.load_cases = {"1 2000.0 0.0 0.0 1"};
    std::string input = Input_Of(p);
    input.insert(input.rfind("END\n"), Pushover_Data(1, 1, 1, c.y, c.y));
    const RunOutput out = Run_Input(input);
    ASSERT_EQ(out.status, 248) << out.report;
    if (c.max_deflection < 100.0) {
      p.max_deflection = 100.0;
      std::string allowed = Input_Of(p);
      allowed.insert(allowed.rfind("END\n"), Pushover_Data(1, 1, 1, c.y, c.y));
      EXPECT_EQ(Run_Input(allowed).status, 0);
    }
    EXPECT_TRUE(Contains(out.report,
                         "\n\n\n**** Runtime Error No. 248 ****\n\nThe limit on iterations has "
                         "been reached in computing pile pushover analysis. \n"));
    EXPECT_FALSE(Contains(out.report, "Results of Push-over Analysis"));
    EXPECT_TRUE(Lines_With(out.plot, "Line 16:").empty());
    EXPECT_TRUE(Lines_With(out.plot, "Line 17:").empty());
  }
}

// The imposed head deflection is an input: a push to 4 in that has settled
// by the sixth solution (tolerance 0.1 in) is accepted although only 2 in
// are allowed, where a load case converging there would fail.
TEST(Pushover, SettledPushBeyondTheAllowableDeflectionIsAccepted) {
  Problem p;
  p.options_extra = "ComputePushover YES\n";
  p.max_deflection = 2.0;
  p.tolerance = "0.1";
  p.load_cases = {"1 2000.0 0.0 0.0 1"};
  std::string input = Input_Of(p);
  input.insert(input.rfind("END\n"), Pushover_Data(1, 1, 1, 4.0, 4.0));
  const RunOutput out = Run_Input(input);
  ASSERT_EQ(out.status, 0) << out.report;
  const std::vector<std::string> line17 = Lines_With(out.plot, "Line 17:");
  ASSERT_EQ(line17.size(), 1u);
  EXPECT_EQ(Field17(line17[0], 0), 4.0);
}

}  // namespace
}  // namespace ravok::test
