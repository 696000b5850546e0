// Whole analyses of an elastic pile in soft clay, run through the engine as a
// user would run them: convergence control, the load-case failures and their
// effect on the run, and the agreement of US customary and SI runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

TEST(LoadCase, ConvergedCaseWritesItsReportAndPlotRecords) {
  const RunOutput out = Run_Input(Input_Of(Problem{}));
  ASSERT_EQ(out.status, 0) << out.messages;
  EXPECT_EQ(Lines_With(out.plot, "Line 9:").size(), 1u);
  const auto line9a = Lines_With(out.plot, "Line 9a:");
  ASSERT_EQ(line9a.size(), 1u);
  EXPECT_EQ(line9a[0].substr(0, 10), "    1    1");
  const auto line10 = Lines_With(out.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 101u);
  EXPECT_EQ(line10[100].substr(104),
            "Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), "
            "p(lb/in), EI(lb-in2)");
  EXPECT_DOUBLE_EQ(Field(line10[100], 0), 720.0);       // the tip, 60 ft
  EXPECT_DOUBLE_EQ(Field(line10[0], 5), 5.8629600e10);  // E I = 3.6e6 x 16286
  EXPECT_EQ(
      Lines_With(out.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 1").size(),
      1u);
  const auto line13 = Lines_With(out.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 1u);
  EXPECT_DOUBLE_EQ(Field(line13[0], 0), 20000.0);              // the applied head shear
  EXPECT_DOUBLE_EQ(Field(line13[0], 1), Field(line10[0], 1));  // head deflection
  EXPECT_TRUE(Contains(out.report, "for Lateral Loading for Load Case Number 1\n"));
  EXPECT_TRUE(Contains(out.report, "Output Summary for Load Case No. 1:"));
  // Printing increment 10: rows for nodes 1, 11, ..., 101 (depths 0, 6, ..., 60 ft).
  EXPECT_TRUE(Contains(out.report, "\n   60.0000"));
  EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1\n"));
  EXPECT_TRUE(Contains(out.messages, "Completed Analysis for Load Case 1\n"));
}

// A load so small that the tolerance is met at once still takes six
// solutions.
TEST(LoadCase, NeverConvergesInFewerThanSixSolutions) {
  Problem p;
  p.load_cases = {"1 0.001 0.0 0.0 1"};
  p.tolerance = "0.1";
  const RunOutput out = Run_Input(Input_Of(p));
  ASSERT_EQ(out.status, 0) << out.messages;
  EXPECT_TRUE(Contains(out.messages, "Iteration 6,"));
  EXPECT_FALSE(Contains(out.messages, "Iteration 7,"));
  EXPECT_TRUE(Contains(out.report, "Number of iterations             =            6\n"));
}

// The pile-head deflection exceeds the allowable deflection: Runtime Error 9
// at iteration 11, never earlier; the next load case is still analysed and
// the run ends with load cases without solution.
TEST(LoadCase, DeflectionLimitEndsOnlyItsLoadCase) {
  Problem p;
  p.max_deflection = 0.1;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 100.0 0.0 0.0 1"};
  const RunOutput out = Run_Input(Input_Of(p));
  EXPECT_EQ(out.status, -500) << out.messages;
  EXPECT_TRUE(Contains(out.messages, "Iteration 11,"));
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 9 ****"));
  EXPECT_TRUE(Contains(out.report, "Lateral Loading Analysis for Load Case Number 1\n"));
  EXPECT_TRUE(Contains(out.report, "The analysis ended due to runtime error No. 9.\n"));
  EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 2"));
  EXPECT_TRUE(
      Contains(out.messages, "The analysis ended with one or more load cases with no solution."));
  const auto line9a = Lines_With(out.plot, "Line 9a:");
  ASSERT_EQ(line9a.size(), 2u);
  EXPECT_EQ(line9a[0].substr(0, 10), "    1    0");
  EXPECT_EQ(line9a[1].substr(0, 10), "    2    1");
  EXPECT_EQ(Lines_With(out.plot, "Line 10(").size(), 101u);
  EXPECT_EQ(Lines_With(out.plot, "Line 13:").size(), 1u);
}

// A modulus of elasticity in ksi or MPa where psi or kPa is read makes the
// pile 1000 times too soft: its head deflects beyond the limit, and the
// advice of Runtime Error 9 names the pile's EI and the units to check, in
// the run's unit system, in the report and the message file.
TEST(LoadCase, DeflectionLimitAdviceNamesTheStiffnessAndTheUnits) {
  struct Case {
    bool si;
    const char* units;
  };
  const Case cases[] = {
      {false, "stresses in psi (not ksi), section dimensions in inches; and/or increase"},
      {true, "stresses in kPa (not MPa), section dimensions in mm; and/or increase"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.si ? "SI" : "US customary");
    Problem p;
    p.si = c.si;
    p.max_deflection = c.si ? 0.1 : 4.0;  // m or in
    // 20 kips (89 kN) of head shear without thrust: the soft pile would
    // buckle under the thrust of the default load case.
    p.load_cases = {c.si ? "1 89.0 0.0 0.0 1" : "1 20000.0 0.0 0.0 1"};
    const double modulus = 3.6e6 * (c.si ? kPsi : 1.0);
    std::string input = Input_Of(p);
    const std::string line = "\n" + Number(modulus) + "\n";
    const std::size_t at = input.find(line);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, line.size(), "\n" + Number(modulus / 1000.0) + "\n");
    const RunOutput out = Run_Input(input);
    EXPECT_EQ(out.status, -500) << out.messages;
    for (const std::string* file : {&out.report, &out.messages}) {
      EXPECT_TRUE(Contains(*file, "**** Runtime Error No. 9 ****"));
      EXPECT_TRUE(Contains(*file, "a bending stiffness EI of the pile that is far too small.\n"));
      EXPECT_TRUE(Contains(*file, "the bending stiffness EI of the pile (modulus of elasticity"));
      EXPECT_TRUE(Contains(*file, std::string(c.units) + "\n"));
    }
  }
}

// Load cases whose solution cannot be used end without solution, never
// normally: a converged head deflection beyond the limit (Runtime Error 9),
// a thrust beyond the critical load of the pile in its soil (Runtime Error
// 21: about 1e8 lb for this pile, 2 sqrt(k EI) with the initial moduli). The
// next load case is still analysed. An LRFD run without load groups stops
// before any analysis.
TEST(LoadCase, SolutionsThatCannotBeUsedAreRuntimeErrors) {
  struct Case {
    const char* name;
    Problem problem;
    int status;
    const char* block;
  };
  Problem beyond_limit;
  beyond_limit.tolerance = "0.1";  // met long before the limit is first tested
  beyond_limit.max_deflection = 0.01;
  beyond_limit.load_cases = {"1 20000.0 0.0 0.0 1", "1 100.0 0.0 0.0 1"};
  Problem buckling;
  buckling.load_cases = {"1 20000.0 0.0 1.0E+09 1", "1 100.0 0.0 0.0 1"};
  Problem lrfd;
  lrfd.options_extra = "UseLRFD YES\n";
  const Case cases[] = {
      {"converged beyond the limit", beyond_limit, -500, "**** Runtime Error No. 9 ****"},
      {"thrust beyond buckling", buckling, -500, "**** Runtime Error No. 21 ****"},
      {"LRFD without load groups", lrfd, 198, "***** Input Data Error No. 98 *****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = Run_Input(Input_Of(c.problem));
    EXPECT_EQ(out.status, c.status) << out.messages;
    EXPECT_TRUE(Contains(out.report, c.block));
    EXPECT_FALSE(Contains(out.messages, "The analysis ended normally."));
    if (c.status == -500) {
      EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 2"));
    }
  }
}

// A tolerance that cannot be met within 30 iterations: Runtime Error 10. In a
// load case of type 4 that is the last one, the error ends the run.
TEST(LoadCase, NoConvergenceOfALastTypeFourCaseEndsTheRun) {
  Problem p;
  p.iterations_limit = 30;
  p.tolerance = "1.0E-10";
  p.load_cases = {"1 100.0 0.0 0.0 1", "4 0.8 0.0 0.0 1"};
  const RunOutput out = Run_Input(Input_Of(p));
  EXPECT_EQ(out.status, 210) << out.messages;
  EXPECT_TRUE(Contains(out.report, "Analysis Case 2 has failed to converge within 30 iterations."));
  EXPECT_TRUE(Contains(out.report, "  ****  Runtime Error No. 10  ****  "));
  EXPECT_TRUE(Contains(out.messages, "The analysis ended due to runtime error No. 10."));
}

TEST(LoadCase, NoConvergenceOfOtherTypesEndsOnlyTheLoadCase) {
  Problem p;
  p.iterations_limit = 30;
  p.tolerance = "1.0E-10";
  p.load_cases = {"1 20000.0 0.0 100000.0 1"};
  const RunOutput out = Run_Input(Input_Of(p));
  EXPECT_EQ(out.status, -500) << out.messages;
  EXPECT_TRUE(Contains(out.report, "The analysis ended due to runtime error No. 10.\n"));
  EXPECT_TRUE(Contains(out.report, "Analysis of Convergence Performance and Recommendations"));
}

// A layer thinner than the increment length (0.3 ft against 0.6 ft, between
// the nodes at 10.2 and 10.8 ft) holds no node: it is reported once with the increments that would
// give it one (60 ft / 0.3 ft = 200), warning 329 is recorded, and the analysis goes on.
TEST(LoadCase, LayerWithoutANodeIsReportedAsAWarning) {
  std::string input = Input_Of(Problem{});
  const std::string one_layer = "SOIL LAYERS\n1\n1 0.0 70\n50 400 0.020\n55 1100 0.010\n";
  const std::size_t at = input.find(one_layer);
  ASSERT_NE(at, std::string::npos);
  input.replace(at, one_layer.size(),
                "SOIL LAYERS\n3\n1 0.0 10.25\n50 400 0.02\n50 500 0.02\n"
                "1 10.25 10.55\n50 500 0.02\n50 510 0.02\n"
                "1 10.55 70.0\n50 510 0.02\n55 1100 0.01\n");
  const RunOutput out = Run_Input(input);
  EXPECT_EQ(out.status, -329) << out.messages;
  EXPECT_TRUE(Contains(
      out.report, "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n"));
  EXPECT_TRUE(Contains(out.report, "Estimated minimum number of increments  = 200\n"));
  EXPECT_TRUE(Contains(out.report, "The following warning was reported 1 times"));

  // A layer wholly above a buried pile head holds no node because no pile
  // is there, however thick it is: no warning.
  input.replace(input.find("SOIL LAYERS\n3\n"), std::string("SOIL LAYERS\n3\n").size(),
                "SOIL LAYERS\n4\n1 -8.0 0.0\n50 300 0.02\n50 400 0.02\n");
  const RunOutput buried = Run_Input(input);
  EXPECT_EQ(buried.status, -329) << buried.messages;
  EXPECT_TRUE(
      Contains(buried.report,
               "Problem:  The thickness of layer 3 was too thin to contain a nodal point.\n"));
  EXPECT_FALSE(Contains(buried.report, "The thickness of layer 1 was too thin"));
  EXPECT_TRUE(Contains(buried.report, "The following warning was reported 1 times"));
}

// The same problem stated in SI units gives the same pile response: head
// deflection and maximum moment agree to well within the convergence
// tolerance (1e-8 in, and its SI equivalent) relative to their size.
TEST(LoadCase, UsCustomaryAndSiRunsAgree) {
  Problem us;
  us.tolerance = "1.0E-08";
  Problem si = us;
  si.si = true;
  si.tolerance = "2.54E-10";
  si.max_deflection = 100.0 * kInch;
  si.load_cases = {"1 " + Number(20000.0 * kPound) + " 0.0 " + Number(100000.0 * kPound) + " 1"};
  const RunOutput us_out = Run_Input(Input_Of(us));
  const RunOutput si_out = Run_Input(Input_Of(si));
  ASSERT_EQ(us_out.status, 0) << us_out.messages;
  ASSERT_EQ(si_out.status, 0) << si_out.messages;
  const std::string us13 = Lines_With(us_out.plot, "Line 13:").at(0);
  const std::string si13 = Lines_With(si_out.plot, "Line 13:").at(0);
  const double y_us = Field(us13, 1) * kInch;
  const double y_si = Field(si13, 1);
  EXPECT_NEAR(y_si / y_us, 1.0, 1e-5);
  const double m_us = Field(us13, 2) * kPound * kInch;  // in-lb to kN-m
  const double m_si = Field(si13, 2);
  EXPECT_NEAR(m_si / m_us, 1.0, 1e-5);
}

}  // namespace
}  // namespace ravok::test
