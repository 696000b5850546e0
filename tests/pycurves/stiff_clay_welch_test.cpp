// "StfClyAW" and "StfClyAK", stiff clay without free water, against hand
// calculations from Welch and Reese (1972):
//   p_u = min((3 b + 0.5 z) c + gamma' z b, 9 c b), y50 = 2.5 eps50 b,
//   p = 0.5 p_u (y / ((1 + 0.6 log10 N) y50))^(1/4) <= p_u,
//   and for "StfClyAK" also p <= k z y.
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

// Printed at p / p_u = d = 0, 1/15, ..., 1 at y = d^4 (16 + 9.6 log10 N)
// y50, then 1.25 times that at p_u. Static (N counts as 1) and N = 100
// (16 + 19.2 = 35.2).
TEST(StiffClayTest, WelchCurvesStaticAndCyclic) {
  struct Case {
    const char* options;
    double scale;
    const char* title;
  };
  const Case cases[] = {
      {"", 16.0, "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n"},
      {"Loading CYCLIC\n100\n", 35.2,
       "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    int status = -1;
    const auto blocks =
        Printed_Blocks(Pile_Input(std::string("PrintPYCurves YES\n") + c.options, {kWelchSI}, "",
                                  Printed_Depths({3.0, 9.0}), 15.0, true),
                       status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(blocks.size(), 2u);
    const double pu[] = {349.47, 549.0};
    const double pct[] = {349.47, 682.41};
    for (std::size_t b = 0; b < 2; ++b) {
      const std::string& block = blocks[b];
      EXPECT_TRUE(Contains(block, c.title));
      EXPECT_NEAR(Value_Of(block, "Pct"), pct[b], kLabelled);
      EXPECT_NEAR(Value_Of(block, "Pcd"), 549.0, kLabelled);
      EXPECT_NEAR(Value_Of(block, "Pu"), pu[b], kLabelled);
      EXPECT_NEAR(Value_Of(block, "Undrained cohesion"), 100.0, kLabelled);
      EXPECT_NEAR(Value_Of(block, "Epsilon-50"), 0.005, kLabelled);
      EXPECT_NEAR(Value_Of(block, "Pile diameter"), 610.0, kLabelled);
      const auto rows = Curve_Rows(block);
      ASSERT_EQ(rows.size(), 17u);
      EXPECT_EQ(rows[0].second, 0.0);
      for (int i = 1; i <= 15; ++i) {
        const double y = std::pow(i / 15.0, 4) * c.scale * kY50SI;
        EXPECT_NEAR(rows[i].first, y, Cell_Tolerance(y)) << i;
        EXPECT_NEAR(rows[i].second, pu[b] * i / 15.0, 5.0e-6) << i;
      }
      EXPECT_NEAR(rows[16].first, 1.25 * c.scale * kY50SI, 5.0e-6);
      EXPECT_NEAR(rows[16].second, pu[b], 5.0e-6);
    }
  }
}

// Secant moduli at the node at 3 m (p_u = 349.47 kN/m): at y50 the static
// p is 0.5 p_u, after N = 100 cycles 0.5 p_u 2.2^-0.25; beyond 16 y50 p_u;
// below y0 = 2e-5 b = 1.22e-5 m the static secant at y0, where (y0 / y50)^
// 0.25 = 0.0016^0.25 = 0.2 gives 0.5 p_u 0.2 / y0. The number of cycles is
// left at 1 or more for the cyclic relation.
TEST(StiffClayTest, WelchSecantModulusAtANode) {
  const double pu = 349.47;
  struct Case {
    const char* name;
    const char* options;
    double y, Es;
  };
  const Case cases[] = {
      {"static y50", "", kY50SI, 0.5 * pu / kY50SI},
      {"static 20 y50", "", -20.0 * kY50SI, pu / (20.0 * kY50SI)},
      {"zero deflection", "", 0.0, 0.1 * pu / 1.22e-5},
      {"cyclic y50", "Loading CYCLIC\n100\n", kY50SI, 0.5 * pu * std::pow(2.2, -0.25) / kY50SI},
      {"cyclic 50 y50", "Loading CYCLIC\n100\n", 50.0 * kY50SI, pu / (50.0 * kY50SI)},
      // Fewer than one cycle counts as one: the static curve.
      {"cyclic, N = 0", "Loading CYCLIC\n0\n", kY50SI, 0.5 * pu / kY50SI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Pile_Input(c.options, {kWelchSI}, "", "", 15.0, true));
    ASSERT_NEAR(run.state().nodes.ZNode[21], 3.0, 1.0e-12);
    Set_Up_PY_For_Load_Case(run.state());
    run.Deflect_All(c.y);
    Compute_Soil_Moduli(run.state());
    ASSERT_EQ(run.status(), 0);
    EXPECT_NEAR(run.state().nodes.Es_Node[21], c.Es, 1.0e-9 * c.Es);
    EXPECT_GE(run.state().model.options.NumberOfCycles, 1);
  }
}

// "StfClyAK", US units: gamma' = 50 pcf, c = 2000 psf, eps50 = 0.005,
// k = 1000 pci (bottom 0: the top value throughout); y50 = 0.3 in;
// p_u = min(1000 + 7.63889 z, 3000) lb/in. At 1 ft (z = 12 in): p_u =
// 1091.667 lb/in, k z = 12000 lb/in2; the initial line governs up to
// y = (0.5 p_u / (k z 0.3^0.25))^(4/3) = 0.02427 in, i.e. printed points 1 to 3.
// At the ground surface k z = 0 and the curve stays 0 (the initial line
// bounds it at every deflection, also beyond 16 y50).
TEST(StiffClayTest, WelchWithInitialK) {
  const LayerInput layer{5, 0.0, 70.0, "50 2000 0.005 1000", "50 2000 0.005 0"};
  int status = -1;
  const auto blocks = Printed_Blocks(
      Pile_Input("PrintPYCurves YES\n", {layer}, "", Printed_Depths({0.0, 1.0})), status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_TRUE(
      Contains(blocks[1],
               "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n"
               "with Option of Defining Initial k\n"));
  EXPECT_NEAR(Value_Of(blocks[1], "k_py"), 1000.0, 0.5);
  EXPECT_NEAR(Value_Of(blocks[1], "Epsilon_50"), 0.005, kLabelled);
  EXPECT_NEAR(Value_Of(blocks[1], "Average eff. unit weight"), 50.0, kLabelled);
  EXPECT_NEAR(Value_Of(blocks[1], "Pu"), 1091.667, kLabelled);
  const auto surface = Curve_Rows(blocks[0]);
  ASSERT_EQ(surface.size(), 17u);
  for (const auto& row : surface) EXPECT_EQ(row.second, 0.0);
  const auto rows = Curve_Rows(blocks[1]);
  ASSERT_EQ(rows.size(), 17u);
  for (int i = 1; i <= 15; ++i) {
    const double y = std::pow(i / 15.0, 4) * 16.0 * 0.3;
    const double welch = 1091.6666667 * i / 15.0;
    EXPECT_NEAR(rows[i].second, std::min(welch, 12000.0 * y), 5.0e-6) << i;
    if (i <= 3) {
      EXPECT_LT(12000.0 * y, welch) << i;
    }
  }
  EXPECT_NEAR(rows[16].second, 1091.667, 1.0e-3);

  // Analysis at 10 ft (node 21): p_u = 1916.667, k z = 120000. At y50 the
  // Welch curve (0.5 p_u) governs; at zero deflection the modulus is k z.
  EXPECT_NEAR(Node_Modulus(Pile_Input("", {layer}, "", ""), 21, 0.3), 0.5 * 1916.6666667 / 0.3,
              1.0e-6);
  EXPECT_NEAR(Node_Modulus(Pile_Input("", {layer}, "", ""), 21, 0.0), 120000.0, 1.0e-6);
}

}  // namespace
}  // namespace ravok::test
