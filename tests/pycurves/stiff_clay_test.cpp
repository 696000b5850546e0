// "StfClyBW", stiff clay with free water, against hand calculations from
// Reese, Cox and Koop (1975):
//   p_ct = (gamma' b + 2.83 c_a) z + 2 c_a b, p_cd = 11 c b, p_c = min,
//   y50 = eps50 b, A_s and A_c cubic fits in z / b, four static and three
//   cyclic segments, all bounded by k z y.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/stiff_clay.h"
#include "pycurves/stiff_clay_fixture.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// ---------------------------------------------------------------------------
// Reese, Cox and Koop (1975), written out from the publication.

double As_Published(double r) {
  const double a = 0.0068981 * r * r * r - 0.0786111 * r * r + 0.2958796 * r + 0.2345;
  return (r > 3.3 || a > 0.6) ? 0.6 : a;
}
double Ac_Published(double r) {
  const double a = 0.011667 * r * r * r - 0.075 * r * r + 0.153333 * r + 0.2;
  return (r > 1.5 || a > 0.3) ? 0.3 : a;
}

struct ReeseCurve {
  double pc, y50, As, Ac, kz;
};

double Reese_Static(const ReeseCurve& c, double y) {
  const double A = c.As;
  double p;
  if (y <= A * c.y50) {
    p = 0.5 * c.pc * std::sqrt(y / c.y50);
  } else if (y <= 6 * A * c.y50) {
    p = 0.5 * c.pc * std::sqrt(y / c.y50) - 0.055 * c.pc * std::pow(y / (A * c.y50) - 1, 1.25);
  } else if (y <= 18 * A * c.y50) {
    p = 0.5 * c.pc * std::sqrt(6 * A) - 0.411 * c.pc - 0.0625 * c.pc * (y - 6 * A * c.y50) / c.y50;
  } else {
    p = c.pc * (0.5 * std::sqrt(6 * A) - 0.75 * A - 0.411);
  }
  return std::min(p, c.kz * y);
}

double Reese_Cyclic(const ReeseCurve& c, double y) {
  const double yp = 4.1 * c.As * c.y50;
  double p;
  if (y <= 0.6 * yp) {
    p = c.Ac * c.pc * (1 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
  } else if (y <= 1.8 * yp) {
    p = 0.936 * c.Ac * c.pc - 0.085 * c.pc * (y - 0.6 * yp) / c.y50;
  } else {
    p = 0.936 * c.Ac * c.pc - 0.102 * c.pc * yp / c.y50;
  }
  return std::min(p, c.kz * y);
}

ReeseCurve Reference_BW(double z) {
  return {std::min(40.0 * z + 2.0 * kC * 24.0, kPcd), kY50BW, As_Published(z / 24.0),
          Ac_Published(z / 24.0), 500.0 * z};
}

TEST(StiffClayTest, ReeseFactorsAsAndAc) {
  struct Case {
    double r, As, Ac;
  };
  // r = 0: the constant terms. r = 1: 0.0068981 - 0.0786111 + 0.2958796 +
  // 0.2345 = 0.4586666 and 0.011667 - 0.075 + 0.153333 + 0.2 = 0.29.
  // r = 1.5: the A_c cubic gives 0.3006, capped at 0.3. r = 3.3: the A_s
  // cubic gives 0.6027, capped at 0.6. r = 4: both capped.
  const Case cases[] = {{0.0, 0.2345, 0.2},
                        {1.0, 0.4586666, 0.29},
                        {2.0, 0.0551848 - 0.3144444 + 0.5917592 + 0.2345, 0.3},
                        {1.5, 0.0232811 - 0.1768750 + 0.4438194 + 0.2345, 0.3},
                        {3.3, 0.6, 0.3},
                        {4.0, 0.6, 0.3}};
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_As_Stiff_Clay(c.r), c.As, 1.0e-7) << c.r;
    EXPECT_NEAR(fn_Ac_Stiff_Clay(c.r), c.Ac, 1.0e-7) << c.r;
  }
}

// Static curves at 1 ft (shallow, the first point on the initial line k z y:
// 0.5 A_s y50 = 0.030547 in, k z y = 183.3 < 0.5 p_c (0.1818)^0.5 = 244.5),
// 6 ft (wedge, just above the transition), 6.5 ft (flow, just below) and
// 10 ft (A_s = 0.6: p(A y50) = 0.5 p_c 0.6^0.5 = 1420.094 lb/in, residual
// p_c (0.5 3.6^0.5 - 0.45 - 0.411) = 321.505 lb/in).
TEST(StiffClayTest, FreeWaterStaticCurves) {
  int status = -1;
  const std::vector<double> depths = {1.0, 6.0, 6.5, 10.0};
  const auto blocks = Printed_Blocks(
      Pile_Input("PrintPYCurves YES\n", {kFreeWater}, "", Printed_Depths(depths)), status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(blocks.size(), depths.size());
  for (std::size_t b = 0; b < depths.size(); ++b) {
    const double z = depths[b] * 12.0;
    SCOPED_TRACE(z);
    const ReeseCurve ref = Reference_BW(z);
    const std::string& block = blocks[b];
    EXPECT_TRUE(Contains(block,
                         "p-y Curve Computed Using Static Criteria for Stiff Clay with Free "
                         "Water\n"));
    EXPECT_NEAR(Value_Of(block, "pct"), 40.0 * z + 2.0 * kC * 24.0, kLabelled);
    EXPECT_NEAR(Value_Of(block, "pcd"), kPcd, kLabelled);
    EXPECT_NEAR(Value_Of(block, "pc"), ref.pc, kLabelled);
    EXPECT_NEAR(Value_Of(block, "As"), ref.As, kLabelled);
    EXPECT_NEAR(Value_Of(block, "k"), 500.0, kLabelled);
    EXPECT_NEAR(Value_Of(block, "Undrained cohesion at curve depth"), 2000.0, kLabelled);
    EXPECT_NEAR(Value_Of(block, "Average Eff. Unit Weight"), 50.0, kLabelled);
    EXPECT_NEAR(Value_Of(block, "pu"),
                ref.pc * (0.5 * std::sqrt(6.0 * ref.As) - 0.411 - 0.75 * ref.As), kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    const double multiples[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 10, 14, 18, 19};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double y = multiples[i] * ref.As * ref.y50;
      EXPECT_NEAR(rows[i].first, y, Cell_Tolerance(y)) << i;
      EXPECT_NEAR(rows[i].second, Reese_Static(ref, y), 5.0e-6) << i;
    }
    if (b == 0) {
      EXPECT_NEAR(rows[1].second, 12.0 * 500.0 * 0.5 * ref.As * kY50BW, 5.0e-6);
    }
    if (b == 3) {
      EXPECT_NEAR(rows[2].second, 1420.094, 1.0e-3);
      EXPECT_NEAR(rows[16].second, 321.505, 1.0e-3);
    }
  }
}

// Cyclic curves at 2 ft (z / b = 1: A_s = 0.45867, A_c = 0.29, wedge p_c =
// 1626.667) and 10 ft (A_c = 0.3, p_c = 3666.667, y_p = 4.1 (0.6) 0.168 =
// 0.41328 in): the peak A_c p_c = 1100 lb/in at 0.45 y_p, 1100 (1 - 3^-2.5) =
// 1029.435 at 0.6 y_p, and 0.936 (1100) - 0.102 p_c y_p / y50 = 109.560
// from 1.8 y_p on, which is the printed "pu".
TEST(StiffClayTest, FreeWaterCyclicCurves) {
  int status = -1;
  const std::vector<double> depths = {2.0, 10.0};
  const auto blocks = Printed_Blocks(Pile_Input("PrintPYCurves YES\nLoading CYCLIC\n100\n",
                                                {kFreeWater}, "", Printed_Depths(depths)),
                                     status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(blocks.size(), 2u);
  for (std::size_t b = 0; b < 2; ++b) {
    const double z = depths[b] * 12.0;
    SCOPED_TRACE(z);
    const ReeseCurve ref = Reference_BW(z);
    const double yp = 4.1 * ref.As * ref.y50;
    const std::string& block = blocks[b];
    EXPECT_TRUE(Contains(block,
                         "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free "
                         "Water\n"));
    EXPECT_NEAR(Value_Of(block, "Ac"), ref.Ac, kLabelled);
    EXPECT_NEAR(Value_Of(block, "c (at curve depth)"), 2000.0, kLabelled);
    EXPECT_NEAR(Value_Of(block, "Number of Cycles of Loading"), 100.0, 0.5);
    EXPECT_NEAR(Value_Of(block, "pu"), ref.pc * (0.936 * ref.Ac - 0.4182 * ref.As), kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    const double multiples[] = {0,    0.05, 0.1,  0.15, 0.2, 0.25, 0.3, 0.35, 0.4,
                                0.45, 0.5,  0.55, 0.6,  1.0, 1.4,  1.8, 1.9};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double y = multiples[i] * yp;
      EXPECT_NEAR(rows[i].first, y, Cell_Tolerance(y)) << i;
      EXPECT_NEAR(rows[i].second, Reese_Cyclic(ref, y), 5.0e-6) << i;
    }
  }
  const auto rows = Curve_Rows(blocks[1]);
  EXPECT_NEAR(rows[9].second, 1100.0, 1.0e-3);
  EXPECT_NEAR(rows[12].second, 1029.435, 1.0e-3);
  EXPECT_NEAR(rows[15].second, 109.560, 1.0e-3);
  EXPECT_NEAR(rows[16].second, 109.560, 1.0e-3);
  EXPECT_NEAR(Value_Of(blocks[1], "pu"), 109.560, 1.0e-3);
}

// Secant moduli in the analysis at the node at 10 ft (node 21): Es =
// p(y') p_m / (y_m y') with y' = |y| / y_m, on every segment of both
// curves, and k z p_m / y_m at zero deflection (k z = 500 (120) = 60000).
TEST(StiffClayTest, FreeWaterSecantModulusAtANode) {
  const ReeseCurve ref = Reference_BW(120.0);
  const std::string multipliers = "GROUP EFFECT FACTORS\n2\n1 0 0.5 2\n2 100 0.5 2\n";
  struct Case {
    const char* name;
    std::string options, extra;
    double y, Es;
  };
  const Case cases[] = {
      {"first segment", "", "", 0.05, Reese_Static(ref, 0.05) / 0.05},
      {"second segment", "", "", 0.5, Reese_Static(ref, 0.5) / 0.5},
      {"falling segment", "", "", -1.0, Reese_Static(ref, 1.0) / 1.0},
      {"residual", "", "", 3.0, 321.5054 / 3.0},
      {"zero deflection", "", "", 0.0, 60000.0},
      {"zero deflection, multipliers", "UsePYModifiers YES\n", multipliers, 0.0,
       60000.0 * 0.5 / 2.0},
      {"multipliers", "UsePYModifiers YES\n", multipliers, 1.0,
       Reese_Static(ref, 0.5) * 0.5 / (2.0 * 0.5)},
      {"cyclic peak", "Loading CYCLIC\n10\n", "", 0.45 * 0.41328, 1100.0 / (0.45 * 0.41328)},
      {"cyclic end", "Loading CYCLIC\n10\n", "", 1.0, 109.56 / 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int status = -1;
    const double Es =
        Node_Modulus(Pile_Input(c.options, {kFreeWater}, c.extra, ""), 21, c.y, &status);
    ASSERT_EQ(status, 0);
    // Hand values with 7 digits: relative 1e-6.
    EXPECT_NEAR(Es, c.Es, 1.0e-6 * c.Es);
  }
}

// The mean strength c_a of the wedge: in layer 1 the true depth average;
// below, the mean of the strengths at the station and one node (6 in)
// above, or the station's own at the first node of the layer. Layer 1: c
// from 1000 to 2000 psf over 0-2 ft; layer 2: 2000 psf at 2 ft rising 100
// psf per ft. At 1 ft c_a = (1000 + 1500) / 2 = 1250 psf; at 2 ft (first
// node of layer 2) c_a = c = 2000; at 4 ft c_a = (2150 + 2200) / 2 = 2175 psf
// = 15.1042 psi, p_ct = (0.694444 + 2.83 (15.1042)) 48 + 2 (15.1042) 24 =
// 2810.083 lb/in < p_cd = 11 (2200 / 144) 24 = 4033.333. The analysis at the
// node at 4 ft uses the same curve as the printed one.
TEST(StiffClayTest, FreeWaterAverageStrength) {
  const std::vector<LayerInput> layers = {{3, 0.0, 2.0, "50 1000 0.007 500", "50 2000 0.007 500"},
                                          {3, 2.0, 62.0, "50 2000 0.007 500", "50 8000 0.007 500"}};
  int status = -1;
  const auto blocks = Printed_Blocks(
      Pile_Input("PrintPYCurves YES\n", layers, "", Printed_Depths({1.0, 2.0, 4.0})), status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(blocks.size(), 3u);
  const char* label = "Average cohesion between ground surface and depth";
  EXPECT_NEAR(Value_Of(blocks[0], label), 1250.0, kLabelled);
  EXPECT_NEAR(Value_Of(blocks[1], label), 2000.0, kLabelled);
  EXPECT_NEAR(Value_Of(blocks[2], label), 2175.0, kLabelled);
  EXPECT_NEAR(Value_Of(blocks[2], "pct"), 2810.083, 1.0e-3);
  EXPECT_NEAR(Value_Of(blocks[2], "pc"), 2810.083, 1.0e-3);

  const double As = As_Published(2.0);
  const ReeseCurve ref{2810.0833333, kY50BW, As, 0.3, 500.0 * 48.0};
  const double y = 2.0 * As * kY50BW;
  const double Es = Node_Modulus(Pile_Input("", layers, "", ""), 9, y);
  EXPECT_NEAR(Es * y, Reese_Static(ref, y), 1.0e-6 * Reese_Static(ref, y));
  EXPECT_NEAR(Es * y, Curve_Rows(blocks[2])[4].second, 5.0e-6);
}

// An undefined secant modulus (y-multiplier 0) in static free-water clay is
// noted in the message file; the first pass takes the node as unsupported.
TEST(StiffClayTest, FreeWaterModulusNotANumber) {
  PYRun run(Pile_Input("UsePYModifiers YES\n", {kFreeWater},
                       "GROUP EFFECT FACTORS\n2\n1 0 1 0\n2 100 1 0\n", ""));
  Set_Up_PY_For_Load_Case(run.state());
  run.Deflect_All(0.1);
  Compute_Soil_Moduli(run.state());
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.state().nodes.Es_Node[21], 0.0);
  EXPECT_TRUE(
      Contains(run.Finish().messages, "Not-a-Number error in stiff clay with water at line 502\n"));
}

}  // namespace
}  // namespace ravok::test
