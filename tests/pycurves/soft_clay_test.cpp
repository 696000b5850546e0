// Soft clay p-y curves ("SoftClay", Matlock 1970, and "SoftClyJ", the API
// form with input J) against hand calculations from the published criteria:
//   p_u = min((3 + gamma' z / c + J z / b) c b, 9 c b),  y50 = 2.5 eps50 b,
//   p / p_u = 0.5 (y / y50)^(1/3), static: p_u beyond 8 y50;
//   cyclic beyond 3 y50: p_c = 0.5 3^(1/3) p_u, falling linearly to
//   p_c z / x_r at 15 y50 above the transition depth x_r = 6 c b / (gamma' b + J c).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// Printed numbers carry 5 decimals (F11.5) or more: half a unit of the last
// printed digit bounds the rounding.
constexpr double kPrinted = 5.0e-6;
// Labelled values carry 3 decimals.
constexpr double kLabelled = 5.0e-4;
// Table cells of magnitude up to 0.001 carry 8 decimals (F11.8).
double Cell_Tolerance(double value) { return std::fabs(value) > 0.001 ? kPrinted : 5.0e-9; }

// The reference US profile: one soft clay layer from the pile head (ground
// surface) to 70 ft, gamma' = 50 pcf, c from 500 psf at the top to 1200 psf
// at 70 ft, eps50 = 0.01; a 24-in pile 50 ft long in 100 increments (6 in).
// At 10 ft: c = 600 psf = 4.16667 psi, gamma' = 50 / 1728 pci, z = 120 in,
//   N_p = 3 + (50/1728)(120)/(600/144) + 0.5 (120)/24 = 3 + 0.83333 + 2.5 = 6.33333,
//   p_u = 6.33333 (600/144)(24) = 633.333 lb/in, y50 = 2.5 (0.01)(24) = 0.6 in,
//   x_r = 6 (24)(600/144) / ((50/1728)(24) + 0.5 (600/144)) = 600 / 2.77778 = 216 in.
// At 40 ft: c = 900 psf = 6.25 psi, z = 480 in,
//   N_p = 3 + 2.22222 + 10 = 15.2222 > 9, p_u = 9 (6.25)(24) = 1350 lb/in,
//   x_r = 900 / (0.694444 + 3.125) = 235.636 in.
const LayerInput kClay{1, 0.0, 70.0, "50 500 0.01", "50 1200 0.01"};
constexpr double kC10 = 600.0 / 144.0;
constexpr double kGamma = 50.0 / 1728.0;
constexpr double kPu10 = (3.0 + kGamma * 120.0 / kC10 + 0.5 * 120.0 / 24.0) * kC10 * 24.0;
constexpr double kPu40 = 9.0 * 6.25 * 24.0;
constexpr double kY50 = 0.6;
const double kCubeRoot3 = std::cbrt(3.0);

std::string Static_Input(const std::vector<double>& depths, const std::string& options = "") {
  return Pile_Input("PrintPYCurves YES\n" + options, {kClay}, "", Printed_Depths(depths));
}

TEST(SoftClayTest, StaticCurveFollowsTheCubeRootLawUpToEightY50) {
  PYRun run(Static_Input({10.0, 40.0}));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 2u);
  const double pu[] = {kPu10, kPu40};
  for (std::size_t b = 0; b < 2; ++b) {
    SCOPED_TRACE(b == 0 ? "10 ft" : "40 ft");
    EXPECT_NE(blocks[b].find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading"),
              std::string::npos);
    const auto rows = Curve_Rows(blocks[b]);
    ASSERT_EQ(rows.size(), 17u);
    // y_k = (2k/15)^3 y50, so (y_k / y50)^(1/3) = 2k/15 and p_k = p_u k / 15;
    // 8 y50 reaches p_u, and 8.5 y50 stays there.
    EXPECT_EQ(rows[0].first, 0.0);
    EXPECT_EQ(rows[0].second, 0.0);
    for (int k = 1; k <= 14; ++k) {
      EXPECT_NEAR(rows[k].first, std::pow(2.0 * k / 15.0, 3) * kY50, kPrinted) << k;
      EXPECT_NEAR(rows[k].second, pu[b] * k / 15.0, kPrinted) << k;
    }
    EXPECT_NEAR(rows[15].first, 8.0 * kY50, kPrinted);
    EXPECT_NEAR(rows[15].second, pu[b], kPrinted);
    EXPECT_NEAR(rows[16].first, 8.5 * kY50, kPrinted);
    EXPECT_NEAR(rows[16].second, pu[b], kPrinted);
  }
}

// The labelled values of the block, including the edge cases of the
// ultimate resistance: N_p = 3 at the ground surface, the cap of 9, and the
// floor of 2.5 b on the transition depth.
TEST(SoftClayTest, ReportedParameters) {
  struct Case {
    const char* name;
    LayerInput layer;
    double depth_ft;
    double xr_ft, pu_s, pu_d, pu, eps50;
  };
  const double c0 = 500.0 / 144.0;
  const double c_weak = 100.0 / 144.0;
  const Case cases[] = {
      {"10 ft", kClay, 10.0, 216.0 / 12.0, kPu10, 9.0 * kC10 * 24.0, kPu10, 0.01},
      // N_p on flat ground is 15.2222, reported before the cap.
      {"40 ft, capped", kClay, 40.0, 900.0 / (24.0 * kGamma + 3.125) / 12.0,
       (3.0 + kGamma * 480.0 / 6.25 + 10.0) * 6.25 * 24.0, kPu40, kPu40, 0.01},
      // z = 0: N_p = 3, p_u = 3 c b; x_r = 6 b c0 / (gamma' b + 0.5 c0).
      {"ground surface", kClay, 0.0, 6.0 * 24.0 * c0 / (kGamma * 24.0 + 0.5 * c0) / 12.0,
       3.0 * c0 * 24.0, 9.0 * c0 * 24.0, 3.0 * c0 * 24.0, 0.01},
      // c = 100 psf, gamma' = 120 pcf: 6 b c / (gamma' b + J c) = 49.66 in is
      // below 2.5 b = 60 in = 5 ft. eps50 defaults to 0.02 below 500 psf.
      {"weak soil",
       {1, 0.0, 70.0, "120 100 0", "120 100 0"},
       10.0,
       5.0,
       (3.0 + (120.0 / 1728.0) * 120.0 / c_weak + 2.5) * c_weak * 24.0,
       9.0 * c_weak * 24.0,
       9.0 * c_weak * 24.0,
       0.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Pile_Input("PrintPYCurves YES\n", {c.layer}, "", Printed_Depths({c.depth_ft})));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    const std::string& block = blocks[0];
    EXPECT_NEAR(Labelled(block, "Depth of p-y curve below ground surface"), c.depth_ft, kLabelled);
    EXPECT_NEAR(Labelled(block, "Transition depth Xr"), c.xr_ft, kLabelled);
    EXPECT_NEAR(Labelled(block, "Static pu_s for flat ground"), c.pu_s, kLabelled);
    EXPECT_NEAR(Labelled(block, "Static pu_d for flat ground"), c.pu_d, kLabelled);
    EXPECT_NEAR(Labelled(block, "Positive-y, static pu"), c.pu, kLabelled);
    EXPECT_NEAR(Labelled(block, "Epsilon_50"), c.eps50, 5.0e-5);
    EXPECT_NEAR(Labelled(block, "J (default value)"), 0.5, 5.0e-5);
    EXPECT_NEAR(Labelled(block, "Pile diameter"), 24.0, kLabelled);
  }
}

// Matlock's cyclic curve: the static curve up to 3 y50, where it reaches
// p_c = 0.5 3^(1/3) p_u; above the transition depth (10 ft: z = 120 in <
// x_r = 216 in) it falls to p_r = p_c z / x_r = (5/9) p_c at 15 y50 and stays;
// below it (40 ft: z = 480 in > 235.6 in) it stays at p_c.
TEST(SoftClayTest, CyclicCurveAboveAndBelowTheTransitionDepth) {
  PYRun run(Static_Input({10.0, 40.0}, "Loading CYCLIC\n100\n"));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 2u);
  const double pu[] = {kPu10, kPu40};
  const double residual[] = {5.0 / 9.0, 1.0};
  for (std::size_t b = 0; b < 2; ++b) {
    SCOPED_TRACE(b == 0 ? "10 ft" : "40 ft");
    const std::string& block = blocks[b];
    EXPECT_NE(block.find("p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"),
              std::string::npos);
    EXPECT_NEAR(Labelled(block, "Number of cycles of loading"), 100.0, 0.5);
    const double pc = 0.5 * kCubeRoot3 * pu[b];
    EXPECT_NEAR(Labelled(block, "Positive-y, cyclic pu"), pc, kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    // y_k = 3 (k/14)^3 y50: p_k = 0.5 p_u 3^(1/3) k / 14 = p_c k / 14.
    for (int k = 1; k <= 13; ++k) {
      EXPECT_NEAR(rows[k].first, 3.0 * std::pow(k / 14.0, 3) * kY50, kPrinted) << k;
      EXPECT_NEAR(rows[k].second, pc * k / 14.0, kPrinted) << k;
    }
    EXPECT_NEAR(rows[14].second, pc, kPrinted);
    EXPECT_NEAR(rows[15].first, 15.0 * kY50, kPrinted);
    EXPECT_NEAR(rows[15].second, pc * residual[b], kPrinted);
    EXPECT_NEAR(rows[16].first, 16.0 * kY50, kPrinted);
    EXPECT_NEAR(rows[16].second, pc * residual[b], kPrinted);
  }
}

// The API form in SI units: c = 30 kPa, gamma' = 8 kN/m3, J = 0.25, input
// eps50 0 (default 0.01 for 23.9 to 47.9 kPa), b = 0.61 m, at 3 m:
//   N_p = 3 + 8 (3)/30 + 0.25 (3)/0.61 = 5.02951, p_u = N_p (30)(0.61) = 92.04 kN/m,
//   y50 = 2.5 (0.01)(0.61) = 0.01525 m,
//   x_r = 6 (0.61)(30) / (8 (0.61) + 0.25 (30)) = 8.869 m > z.
// Its cyclic list is 0, 0.05 ... 3, 9, 15, 16 y50; 9 y50 lies halfway down
// from p_c to p_r = p_c z / x_r.
TEST(SoftClayTest, ApiFormWithInputJInSIUnits) {
  const LayerInput layer{2, 0.0, 20.0, "8 30 0 0.25", "8 30 0 0.25"};
  const double b = 0.61;
  const double pu = (3.0 + 8.0 * 3.0 / 30.0 + 0.25 * 3.0 / b) * 30.0 * b;
  const double y50 = 2.5 * 0.01 * b;
  const double xr = 6.0 * b * 30.0 / (8.0 * b + 0.25 * 30.0);
  const double pc = 0.5 * kCubeRoot3 * pu;
  const double pr = pc * 3.0 / xr;
  PYRun run(Pile_Input("PrintPYCurves YES\nLoading CYCLIC\n10\n", {layer}, "",
                       Printed_Depths({3.0}), 15.0, true));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 1u);
  const std::string& block = blocks[0];
  EXPECT_NE(block.find("p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"),
            std::string::npos);
  EXPECT_NEAR(Labelled(block, "Pile diameter"), 610.0, kLabelled);
  EXPECT_NEAR(Labelled(block, "J parameter"), 0.25, kLabelled);
  EXPECT_NEAR(Labelled(block, "Epsilon_50"), 0.01, kLabelled);
  EXPECT_NEAR(Labelled(block, "Undrained cohesion"), 30.0, kLabelled);
  EXPECT_NEAR(Labelled(block, "pu_s"), pu, kLabelled);
  EXPECT_NEAR(Labelled(block, "pu_static"), pu, kLabelled);
  EXPECT_NEAR(Labelled(block, "pu_cyclic"), pc, kLabelled);
  const double multiples[] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                              1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  const auto rows = Curve_Rows(block);
  ASSERT_EQ(rows.size(), 17u);
  for (int k = 0; k <= 13; ++k) {
    EXPECT_NEAR(rows[k].first, multiples[k] * y50, Cell_Tolerance(multiples[k] * y50)) << k;
    EXPECT_NEAR(rows[k].second, 0.5 * pu * std::cbrt(multiples[k]), kPrinted) << k;
  }
  EXPECT_NEAR(rows[14].second, (pc + pr) / 2.0, kPrinted);
  EXPECT_NEAR(rows[15].second, pr, kPrinted);
  EXPECT_NEAR(rows[16].second, pr, kPrinted);
}

// eps50 from c when none is input: 0.02 below 500 psf, 0.01 below 1000,
// 0.005 below 4000, 0.004 from 4000 psf on; each boundary belongs to the
// upper band.
TEST(SoftClayTest, DefaultEps50Bands) {
  const std::pair<double, double> cases[] = {{400.0, 0.02},   {500.0, 0.01},   {999.0, 0.01},
                                             {1000.0, 0.005}, {3999.0, 0.005}, {4000.0, 0.004}};
  for (const auto& [c_psf, eps50] : cases) {
    const std::string values = "50 " + std::to_string(c_psf) + " 0";
    PYRun run(Pile_Input("PrintPYCurves YES\n", {{1, 0.0, 70.0, values, values}}, "",
                         Printed_Depths({10.0})));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(Labelled(blocks[0], "Epsilon_50"), eps50, 1.0e-9) << c_psf << " psf";
    EXPECT_NEAR(Labelled(blocks[0], "y_50"), 2.5 * eps50 * 24.0, kPrinted) << c_psf << " psf";
  }
}

// Sloping ground of 10 degrees, no batter: deflecting downhill (positive,
// the sign of the slope) N_p is reduced by 1 / (1 + tan 10) before the cap,
// uphill raised by 1 / (1 - tan 10). At 40 ft the reduced N_p, 12.94, still
// exceeds 9 and the cap holds.
TEST(SoftClayTest, SlopingGroundFactorsPerDirection) {
  const double t = std::tan(10.0 * 3.141592653589793 / 180.0);
  const double np10 = kPu10 / (kC10 * 24.0);
  PYRun run(Pile_Input("PrintPYCurves YES\n", {kClay}, "PILE BATTER AND SLOPE\n10\n0\n",
                       Printed_Depths({10.0, 40.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 4u);
  struct Expected {
    const char* direction;
    double factor, pu;
  };
  const Expected expected[] = {{"=     Positive", 1.0 / (1.0 + t), np10 / (1.0 + t) * kC10 * 24.0},
                               {"=     Positive", 1.0 / (1.0 + t), kPu40},
                               {"=     Negative", 1.0 / (1.0 - t), np10 / (1.0 - t) * kC10 * 24.0},
                               {"=     Negative", 1.0 / (1.0 - t), kPu40}};
  for (std::size_t b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    EXPECT_NE(blocks[b].find(expected[b].direction), std::string::npos);
    EXPECT_NEAR(Labelled(blocks[b], "Effective slope angle"), 10.0, kLabelled);
    EXPECT_NEAR(Labelled(blocks[b], "Positive-y Sloping Ground Factor"), 1.0 / (1.0 + t),
                kLabelled);
    EXPECT_NEAR(Labelled(blocks[b], "Negative-y Sloping Ground Factor"), 1.0 / (1.0 - t),
                kLabelled);
    EXPECT_NEAR(Labelled(blocks[b], "Sloping Ground Factor"), expected[b].factor, kLabelled);
    EXPECT_NEAR(Labelled(blocks[b], "Positive-y, static pu"), expected[b].pu, kLabelled);
  }
}

// Secant moduli in the analysis at the node at 10 ft (node 21, h = 6 in):
// Es = p(y') p_m / (y_m y') with y' = |y| / y_m, and the limiting modulus
// E_s0 = p_u 0.0107722 / (3e-5 y50) below 1e-5 y50.
TEST(SoftClayTest, SecantModulusAtANode) {
  struct Case {
    const char* name;
    std::string options;
    std::string multipliers;
    double y;
    double Es;
  };
  const double es0 = kPu10 * 0.010772173450159421 / (kY50 * 3.0000000000000004e-05);
  const double pc = 0.5 * kCubeRoot3 * kPu10;
  // y_m = 2, p_m = 0.5 at every depth: y = 0.6 gives y' = 0.3 = 0.5 y50.
  const std::string half_double = "GROUP EFFECT FACTORS\n2\n1 0 0.5 2\n2 100 0.5 2\n";
  const Case cases[] = {
      {"half y50", "", "", 0.3, 0.5 * kPu10 * std::cbrt(0.5) / 0.3},
      {"negative deflection", "", "", -0.3, 0.5 * kPu10 * std::cbrt(0.5) / 0.3},
      {"beyond 8 y50", "", "", 6.0, kPu10 / 6.0},
      {"zero deflection", "", "", 0.0, es0},
      {"multipliers", "UsePYModifiers YES\n", half_double, 0.6,
       0.5 * kPu10 * std::cbrt(0.5) * 0.5 / (2.0 * 0.3)},
      // Cyclic, 10 y50 above x_r: p = p_c + (7/12)(p_r - p_c), p_r = (5/9) p_c.
      {"cyclic 10 y50", "Loading CYCLIC\n100\n", "", 6.0,
       (pc + 7.0 / 12.0 * (5.0 / 9.0 - 1.0) * pc) / 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Pile_Input(c.options, {kClay}, c.multipliers, ""));
    ASSERT_DOUBLE_EQ(run.state().nodes.ZNode[21], 120.0);
    Set_Up_PY_For_Load_Case(run.state());
    run.Deflect_All(c.y);
    Compute_Soil_Moduli(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    EXPECT_NEAR(run.state().nodes.Es_Node[21], c.Es, 1.0e-12 * c.Es);
  }
}

// A buried pile head, the ground surface 10 ft above it: the clay from -10
// to 70 ft, c from 500 psf to 1200 psf. The depth in N_p is the depth below
// the ground surface, so the soil above the head weighs on every node:
//   head (node 1, x = 0): c = 500 + 700 (10/80) = 587.5 psf, z = 120 in;
//   node 21 (x = 10 ft): c = 500 + 700 (20/80) = 675 psf, z = 240 in;
//   p_u = min((3 + gamma' z / c + 0.5 z / b) c b, 9 c b), y50 = 0.6 in, and at
//   y = 0.3 in = 0.5 y50: Es = 0.5 p_u 0.5^(1/3) / 0.3.
TEST(SoftClayTest, BuriedPileHeadCarriesTheSoilAboveIt) {
  const LayerInput buried{1, -10.0, 70.0, "50 500 0.01", "50 1200 0.01"};
  PYRun run(Pile_Input("", {buried}, "", ""));
  Set_Up_PY_For_Load_Case(run.state());
  run.Deflect_All(0.3);
  Compute_Soil_Moduli(run.state());
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  const struct {
    int node;
    double c_psf;
    double z;
  } nodes[] = {{1, 587.5, 120.0}, {21, 675.0, 240.0}};
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.node);
    const double c = n.c_psf / 144.0;
    const double pu =
        std::fmin((3.0 + kGamma * n.z / c + 0.5 * n.z / 24.0) * c * 24.0, 9.0 * c * 24.0);
    const double Es = 0.5 * pu * std::cbrt(0.5) / 0.3;
    EXPECT_NEAR(run.state().nodes.Es_Node[static_cast<std::size_t>(n.node)], Es, 1.0e-12 * Es);
  }
}

// The limiting modulus p_u / y50 is a modulus in consistent units, so SI
// runs use the same expression as US customary runs, with no conversion
// factor (API form, same soil as the SI curve test, node at 3 m: h = 0.15 m).
TEST(SoftClayTest, LimitingModulusInSIUnits) {
  const LayerInput layer{2, 0.0, 20.0, "8 30 0 0.25", "8 30 0 0.25"};
  PYRun run(Pile_Input("", {layer}, "", "", 15.0, true));
  RunState& state = run.state();
  const double x = state.nodes.ZNode[21];
  ASSERT_NEAR(x, 3.0, 1.0e-12);
  const double b = 0.61;
  const double pu = (3.0 + 8.0 * x / 30.0 + 0.25 * x / b) * 30.0 * b;
  const double y50 = 2.5 * 0.01 * b;
  Set_Up_PY_For_Load_Case(state);
  Compute_Soil_Moduli(state);
  ASSERT_EQ(run.status(), 0);
  const double es0 = pu * 0.010772173450159421 / (y50 * 3.0000000000000004e-05);
  EXPECT_NEAR(state.nodes.Es_Node[21], es0, 1.0e-12 * es0);
}

// Warnings 3041 (US, c above 1250 psf) and 3042 (SI, above 59.85 kPa), not
// raised at a layer interface, where the strength blends two layers.
TEST(SoftClayTest, StrengthWarningsAwayFromInterfaces) {
  struct Case {
    const char* name;
    int type;
    bool si;
    std::string values;
    double depth;
    int warning;
    int expected;
  };
  const Case cases[] = {
      {"SoftClay US mid-layer", 1, false, "50 1300 0.005", 10.0, 3041, 1},
      {"SoftClay US at interface", 1, false, "50 1300 0.005", 20.0, 3041, 0},
      {"SoftClay US soft", 1, false, "50 1200 0.005", 10.0, 3041, 0},
      {"SoftClyJ US mid-layer", 2, false, "50 1300 0.005 0.5", 10.0, 3041, 1},
      {"SoftClyJ US at interface", 2, false, "50 1300 0.005 0.5", 20.0, 3041, 0},
      {"SoftClay SI mid-layer", 1, true, "8 60 0.005", 3.0, 3042, 1},
      {"SoftClyJ SI at interface", 2, true, "8 60 0.005 0.5", 6.0, 3042, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double interface = c.si ? 6.0 : 20.0;
    const std::vector<LayerInput> layers = {{c.type, 0.0, interface, c.values, c.values},
                                            {c.type, interface, 70.0, c.values, c.values}};
    PYRun run(Pile_Input("PrintPYCurves YES\n", layers, "", Printed_Depths({c.depth}),
                         c.si ? 15.0 : 50.0, c.si));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    EXPECT_EQ(run.state().warnings.run_count[static_cast<std::size_t>(c.warning)], c.expected);
  }
}

// A clay with no strength at the top of its layer offers no resistance
// there: Es = 0 at the ground-surface node (not the undefined gamma' z / c),
// and the run goes on.
TEST(SoftClayTest, ZeroCohesionAtTheLayerTopGivesNoResistance) {
  PYRun run(Pile_Input("", {{1, 0.0, 70.0, "50 0 0.01", "50 700 0.01"}}, "", ""));
  Set_Up_PY_For_Load_Case(run.state());
  run.Deflect_All(0.1);
  Compute_Soil_Moduli(run.state());
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  EXPECT_EQ(run.state().nodes.Es_Node[1], 0.0);
  EXPECT_GT(run.state().nodes.Es_Node[2], 0.0);
}

// c = 0 is accepted at the first station of a layer (the ground surface may
// have no strength) but not below it: Input Data Error 12 (Matlock) or 71
// (API form), written to the message file and the report.
TEST(SoftClayTest, ZeroCohesionBelowTheFirstStation) {
  {
    PYRun run(Pile_Input("PrintPYCurves YES\n", {{1, 0.0, 70.0, "50 0 0.01", "50 0 0.01"}}, "",
                         Printed_Depths({5.0, 10.0})));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 112);
    const PYOutputs& out = run.Finish();
    EXPECT_EQ(PY_Blocks(out.report).size(), 1u) << "the first depth is still printed";
    const std::string common =
        "**** Input Data Error No. 12 ****\n\n"
        "An error was detected that is related to an incompatibility between the input \n"
        "data defining soil layering and soil shear strength values when computing a \n";
    const std::string tail =
        "\nProblem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
        "Solution:  Please check the depth values for soil layering and soil shear \n"
        "strength values and revise the input data.\n\n";
    EXPECT_TRUE(Contains(out.messages,
                         common + "p-y curve using the Matlock soft clay criteria.\n" + tail));
    EXPECT_TRUE(Contains(out.report, common + "p-y curve using the soft clay criteria.\n" + tail));
  }
  {
    PYRun run(Pile_Input("PrintPYCurves YES\n", {{2, 0.0, 70.0, "50 0 0.01 0.5", "50 0 0.01 0.5"}},
                         "", Printed_Depths({5.0, 10.0})));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 171);
    const std::string block =
        "**** Input Data Error No. 71 ****\n\n"
        "An error was detected that is related to an incompatibility between the input \n"
        "data defining soil layering and soil shear strength values when computing a \n"
        "p-y curve using the API soft clay criteria.\n"
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
        "Solution: Please compare the depth values for soil layering and soil shear \n"
        "          strength values and revise the input data.\n\n";
    const PYOutputs& out = run.Finish();
    EXPECT_TRUE(Contains(out.messages, block));
    EXPECT_TRUE(Contains(out.report, block));
  }
}

// Moduli that are not a number stop the run: a y-multiplier of 0 makes the
// secant modulus undefined (errors 34, 36). (Zero strength at the ground
// surface no longer yields an undefined limiting modulus; see
// ZeroCohesionAtTheLayerTopGivesNoResistance.)
TEST(SoftClayTest, ModulusNotANumber) {
  struct Case {
    const char* name;
    LayerInput layer;
    std::string options, multipliers;
    double y;
    int status;
    std::string text;
  };
  const std::string zero_ym = "GROUP EFFECT FACTORS\n2\n1 0 1 0\n2 100 1 0\n";
  const Case cases[] = {
      {"Matlock secant", kClay, "UsePYModifiers YES\n", zero_ym, 0.1, 234,
       "**** Runtime Error No. 34 ****\n\nThe computed value of soil modulus computed in soft "
       "clay is not-a-number for node number 1\n"},
      {"API secant",
       {2, 0.0, 70.0, "50 500 0.01 0.5", "50 1200 0.01 0.5"},
       "UsePYModifiers YES\n",
       zero_ym,
       0.1,
       236,
       "**** Runtime Error No 36. ****\n\nThe computed value of soil modulus computed in API soft "
       "clay is not-a-number for node number 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Pile_Input(c.options, {c.layer}, c.multipliers, ""));
    Set_Up_PY_For_Load_Case(run.state());
    run.Deflect_All(c.y);
    Compute_Soil_Moduli(run.state());
    EXPECT_EQ(run.status(), c.status);
    EXPECT_TRUE(Contains(run.Finish().report, c.text));
  }
}

// A strength that is not a number falls in no band of the default eps50:
// the run stops with status 237 (Matlock) or 238 (API form), no message.
TEST(SoftClayTest, StrengthNotANumberWithoutEps50) {
  for (int type : {1, 2}) {
    PYRun run(Pile_Input("", {{type, 0.0, 70.0, "50 500 0 0.5", "50 500 0 0.5"}}, "", ""));
    for (SoilPoint& point : run.state().model.soil.point) point.strength = std::nan("");
    Set_Up_PY_For_Load_Case(run.state());
    Compute_Soil_Moduli(run.state());
    EXPECT_EQ(run.status(), type == 1 ? 237 : 238);
    EXPECT_EQ(run.Finish().report.find("Error No"), std::string::npos);
  }
}

}  // namespace
}  // namespace ravok::test
