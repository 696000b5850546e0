// The pile-head stiffness matrix: its load levels, its agreement with the
// closed-form head stiffness of a beam on an elastic foundation, its
// softening in soft clay, the failure of a step, and the load-case state it
// leaves as it found it.
#include "analysis/stiffness_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/optional_analyses.h"
#include "api/load_case.h"
#include "pycurves/py_fixture.h"
#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Load levels of n = 4 (and n = 1) rising to vmax = 1: logarithmic v(1) =
// 1/4, v(k) = 1/4 + (3/4) ln k / ln 4; arithmetic v(k) = k / 4. The last
// level is the maximum itself, whatever the round-off of the formula.
TEST(StiffnessMatrix, LoadLevels) {
  struct Case {
    int distribution, k, n;
    double vmax, expected;
  };
  const Case cases[] = {
      {0, 1, 4, 1.0, 0.25},
      {0, 2, 4, 1.0, 0.625},
      {0, 3, 4, 1.0, 0.25 + 0.75 * std::log(3.0) / std::log(4.0)},
      {0, 4, 4, 1.0, 1.0},
      {1, 1, 4, 1.0, 0.25},
      {1, 2, 4, 1.0, 0.5},
      {1, 3, 4, 1.0, 0.75},
      {1, 4, 4, 1.0, 1.0},
      {0, 1, 1, 0.7, 0.7},
      {1, 1, 1, 0.7, 0.7},
      {1, 3, 3, 0.1, 0.1},  // 3 x 0.1 / 3 is not 0.1 in double precision
      {0, 7, 7, -0.3, -0.3},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(fn_Stiffness_Step_Value(c.distribution, c.k, c.n, c.vmax), c.expected)
        << "distribution " << c.distribution << ", k " << c.k << " of " << c.n;
    if (c.k == c.n) {
      EXPECT_EQ(fn_Stiffness_Step_Value(c.distribution, c.k, c.n, c.vmax), c.vmax);
    }
  }
  EXPECT_EQ(fn_Stiffness_Ratio(5.0, 0.0), 0.0);
  EXPECT_EQ(fn_Stiffness_Ratio(-6.0, 2.0), 3.0);
}

std::string Stiffness_Data(int method, int n, int distribution, double ymax = 0.0,
                           double tmax = 0.0) {
  std::ostringstream text;
  text << "FOUNDATION STIFFNESS\n" << method << "\n" << n << "\n" << distribution << "\n";
  if (method == 2) text << ymax << "\n" << tmax << "\n";
  return text.str();
}

// The elastic pile in soft clay with the stiffness matrix of `control`.
std::string Soft_Clay_Input(Problem p, const std::string& control) {
  p.options_extra += "ComputeKmatrix YES\n";
  std::string input = Input_Of(p);
  input.insert(input.rfind("END\n"), control);
  return input;
}

// Beam on an elastic foundation (Hetenyi 1946), semi-infinite, loaded at its
// head: with foundation modulus E_s = k b (force per length per unit
// deflection) and beta = (E_s / (4 EI))^(1/4), the head flexibilities are
// y = (V + beta M) / (2 EI beta^3) and theta = -(V + 2 beta M) / (2 EI beta^2),
// whose inverse is the head stiffness matrix
//   K22 = 4 EI beta^3,  K23 = K32 = 2 EI beta^2,  K33 = 2 EI beta.
// Every series of the method holds one head movement at zero: the pushed
// head (rotation 0: types 2 and 5) gives V / y = K22 and M / y = K32, the
// turned head (deflection 0: types 4 and 5) V / theta = K23 and M / theta =
// K33, at every load level, since the pile and the soil are linear.
// Tolerance: the central differences have a truncation error of order
// (beta h)^2; with beta h = 0.04 (300 increments) 2 (beta h)^2 = 0.32 %
// bounds it, as the load-case test of the same pile shows for the head
// deflection. The tip (beta L near 12) adds about e^(-12).
TEST(StiffnessMatrix, ElasticPileMatchesBeamOnElasticFoundation) {
  struct Case {
    const char* name;
    bool si;
    double k;       // pci; kN/m3
    double b;       // in; m
    double EI;      // lb-in2; kN-m2
    double length;  // ft; m (input units)
    std::string control;
  };
  const double us_EI = 3.6e6 * 16286.0;
  const double si_EI = 2.5e7 * 6.79656e-3;
  const Case cases[] = {
      {"US, method 0, logarithmic", false, 100.0, 24.0, us_EI, 100.0, Stiffness_Data(0, 3, 0)},
      {"US, method 1, arithmetic", false, 100.0, 24.0, us_EI, 100.0, Stiffness_Data(1, 2, 1)},
      {"US, method 2, negative maxima", false, 100.0, 24.0, us_EI, 100.0,
       Stiffness_Data(2, 3, 0, -0.4, -0.004)},
      {"SI, method 2, arithmetic", true, 27000.0, 0.61, si_EI, 30.0,
       Stiffness_Data(2, 2, 1, 0.01, 0.002)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream values;
    values << "18 " << c.k;
    const LayerInput layer{16, 0.0, c.length * 1.2, values.str(), values.str()};
    const RunOutput out = Run_Input(Pile_Input("NumberPileIncrements\n300\nComputeKmatrix YES\n",
                                               {layer}, "", c.control, c.length, c.si));
    ASSERT_EQ(out.status, 0) << out.report;
    const double Es = c.k * c.b;
    const double beta = std::pow(Es / (4.0 * c.EI), 0.25);
    const double h = c.length * (c.si ? 1.0 : 12.0) / 300.0;
    ASSERT_LT(beta * h, 0.041);
    const double tolerance = 2.0 * beta * h * beta * h;
    const double K22 = 4.0 * c.EI * beta * beta * beta;
    const double K23 = 2.0 * c.EI * beta * beta;
    const double K33 = 2.0 * c.EI * beta;
    const std::vector<std::string> line15 = Lines_With(out.plot, "Line 15:");
    const std::vector<std::string> line14 = Lines_With(out.plot, "Line 14:");
    ASSERT_EQ(line14.size(), 1u);
    ASSERT_EQ(line15.size(), static_cast<std::size_t>(std::stoi(line14[0].substr(0, 5))));
    ASSERT_GE(line15.size(), 2u);
    for (const std::string& record : line15) {
      EXPECT_NEAR(Field(record, 2), K22, tolerance * K22) << record;
      EXPECT_NEAR(Field(record, 3), K23, tolerance * K23) << record;
      EXPECT_NEAR(Field(record, 4), K23, tolerance * K23) << record;
      EXPECT_NEAR(Field(record, 5), K33, tolerance * K33) << record;
      // K[2,3] = K[3,2]: the matrix is symmetric within the truncation error.
      EXPECT_NEAR(Field(record, 3), Field(record, 4), tolerance * K23) << record;
      // The deflection of a pushed head and the rotation of a turned one are
      // magnitudes, rising with the load level.
      EXPECT_GT(Field(record, 6), 0.0);
      EXPECT_GT(Field(record, 7), 0.0);
    }
    EXPECT_LT(Field(line15.front(), 6), Field(line15.back(), 6));
  }
}

// Method 0 on the elastic pile takes the shear of load case 1 (1000 lb) as
// the largest push and, since that load case has no moment, 1 in-lb as the
// largest turning moment: the last point carries |V| = 1000 and |M| = 1.
TEST(StiffnessMatrix, MethodZeroUsesLoadCaseOneOrTheLeastLoad) {
  const LayerInput layer{16, 0.0, 120.0, "18 100", "18 100"};
  const RunOutput out =
      Run_Input(Pile_Input("ComputeKmatrix YES\n", {layer}, "", Stiffness_Data(0, 2, 1), 100.0));
  ASSERT_EQ(out.status, 0) << out.report;
  const std::vector<std::string> line15 = Lines_With(out.plot, "Line 15:");
  ASSERT_EQ(line15.size(), 2u);
  EXPECT_NEAR(Field(line15[0], 0), 500.0, 1e-6 * 500.0);
  EXPECT_NEAR(Field(line15[1], 0), 1000.0, 1e-6 * 1000.0);
  EXPECT_NEAR(Field(line15[1], 1), 1.0, 1e-6);
  EXPECT_TRUE(Contains(out.report, "shear force and rotation (Type 2) pile-head condition. \n"));
  EXPECT_TRUE(Contains(out.report, "and moment (Type 4) pile-head condition. \n"));
  EXPECT_TRUE(Contains(out.messages,
                       "Computing pile response for pile-head stiffness matrix case 4\n"
                       "   i_Type_BC             =            4\n"));
}

// Soft clay: the secant stiffnesses fall as the head is pushed or turned
// further and every term stays positive; method 1 pushes up to load case
// 1's own head deflection and turns up to its own head rotation.
TEST(StiffnessMatrix, SoftClaySoftensWithTheLoadLevel) {
  const std::string input = Soft_Clay_Input(Problem{}, Stiffness_Data(1, 5, 0));
  RunResults results;
  TempDir dir;
  Write_File(dir.File("input.dat"), input);
  const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                                  Fixed_Environment(dir.path()), &results);
  ASSERT_EQ(status, 0) << Read_File(dir.File("input.out"));
  const StiffnessMatrixResults& matrix = results.stiffness_matrix;
  ASSERT_EQ(matrix.curve.size(), 5u);
  ASSERT_EQ(matrix.steps.size(), 10u);
  EXPECT_EQ(matrix.computed_steps, 10);
  for (std::size_t k = 1; k < matrix.curve.size(); ++k) {
    const StiffnessPoint& before = matrix.curve[k - 1];
    const StiffnessPoint& point = matrix.curve[k];
    EXPECT_LT(point.K22, before.K22) << "point " << k + 1;
    EXPECT_LT(point.K32, before.K32) << "point " << k + 1;
    EXPECT_LT(point.K23, before.K23) << "point " << k + 1;
    EXPECT_LT(point.K33, before.K33) << "point " << k + 1;
    EXPECT_GT(point.V, before.V) << "point " << k + 1;
    EXPECT_GT(point.K33, 0.0);
  }
  const LoadCaseSummary& case1 = results.cases[0].summary;
  ASSERT_GT(case1.head_deflection, 0.0);
  EXPECT_EQ(matrix.steps[4].ytop, case1.head_deflection);
  EXPECT_EQ(matrix.steps[9].theta, case1.head_rotation);
  EXPECT_EQ(matrix.steps[9].ytop, 0.0);
}

// A step that diverges ends the series: with an allowable deflection of
// 0.3 in, the pushes to 0.2 in converge and the next (0.4 in) fails from
// the sixth solution on. The run goes on; the report lists the computed
// rows and says the rest were not computed; Line 15 keeps its n records,
// zeros where a step is missing.
TEST(StiffnessMatrix, FailedStepEndsTheSeries) {
  Problem p;
  p.max_deflection = 0.3;
  p.load_cases = {"1 2000.0 0.0 0.0 1"};
  const RunOutput out = Run_Input(Soft_Clay_Input(p, Stiffness_Data(2, 3, 1, 0.6, 0.01)));
  ASSERT_EQ(out.status, 0) << out.report;
  EXPECT_TRUE(Contains(out.report,
                       "\n\n\nA computational error occurred when computing the pile-head "
                       "stiffness matrix\n\nLoading step = 2\nIteration Count = "));
  EXPECT_TRUE(
      Contains(out.report, "Shear Force =            0.40\nMoment      =            0.00\n\n"));
  EXPECT_TRUE(Contains(out.report, "Remaining steps not computed\n"));
  const std::vector<std::string> line15 = Lines_With(out.plot, "Line 15:");
  ASSERT_EQ(line15.size(), 3u);
  EXPECT_NEAR(Field(line15[0], 6), 0.2, 1e-12);
  EXPECT_GT(Field(line15[0], 2), 0.0);
  EXPECT_EQ(Field(line15[1], 2), 0.0);
  EXPECT_EQ(Field(line15[2], 5), 0.0);
}

// The iterations limit reached by a step ends the run with Runtime Error 45
// and no stiffness report.
TEST(StiffnessMatrix, IterationsLimitEndsTheRun) {
  Problem p;
  p.iterations_limit = 30;
  p.tolerance = "1.0E-10";
  p.load_cases = {"1 2000.0 0.0 0.0 1"};
  const RunOutput out = Run_Input(Soft_Clay_Input(p, Stiffness_Data(2, 1, 0, 8.0, 0.1)));
  ASSERT_EQ(out.status, 245) << out.report;
  EXPECT_TRUE(Contains(out.report,
                       "Loading step = 1\nIteration Count = 30\n\nThe analysis has reached the "
                       "iterations limit. Please increase the maximum iterations allowed and "
                       "repeat the analysis.\n"));
  EXPECT_FALSE(Contains(out.report, "Computed Pile-head Stiffness Matrix Values"));
  EXPECT_TRUE(Lines_With(out.plot, "Line 14:").empty());
}

}  // namespace
}  // namespace ravok::test
