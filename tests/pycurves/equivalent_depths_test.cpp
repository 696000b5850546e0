// The layering correction: equivalent depths of layered profiles against hand
// computations of the Georgiadis integrals, the same-type, rock and pile-tip
// rules, the bounded solver, the friction-angle errors, the report table, and
// the per-type ultimate resistances against the published criteria.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/equivalent_depths.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// Profile of the hand computations (US run, 24-in pile, 50 ft long, gamma' =
// 50 pcf throughout, so the mean unit weight from the surface is
// gamma = 50/1728 pci at every depth):
//   layer 1 "SoftClyJ" 0-10 ft, c1 = 600 psf = 4.16667 psi, J = 0.25;
//   layer 2 "SoftClay" 10-20 ft, c2 = 1200 psf = 8.33333 psi (J = 0.5);
//   layer 3 "SoftClay" 20-70 ft, c3 = 1800 psf = 12.5 psi.
// Every resistance below stays under the 9 c b cap (N_p <= 7.5), so the
// soft-clay p_u = (3 + gamma z / c + J z / b) c b = 3 c b + (gamma b + J c) z is
// linear in depth: Simpson's rule integrates it exactly, and the integral
// from 0 to z is a z + s z^2 / 2 with a = 3 c b and s = gamma b + J c.
constexpr double kB = 24.0;
constexpr double kGamma = 50.0 / 1728.0;
constexpr double kC1 = 600.0 / 144.0;
constexpr double kC2 = 1200.0 / 144.0;
constexpr double kC3 = 1800.0 / 144.0;

const std::vector<LayerInput> kProfile = {
    {2, 0.0, 10.0, "50 600 0.01 0.25", "50 600 0.01 0.25"},
    {1, 10.0, 20.0, "50 1200 0.01", "50 1200 0.01"},
    {1, 20.0, 70.0, "50 1800 0.01", "50 1800 0.01"},
};

// Integral of a + s z from z0 to z1, and the depth z at which the integral
// from 0 reaches F: the positive root of a z + s z^2 / 2 = F.
double Linear_Integral(double a, double s, double z0, double z1) {
  return a * (z1 - z0) + s * (z1 * z1 - z0 * z0) / 2.0;
}
double Linear_Root(double a, double s, double F) {
  return (-a + std::sqrt(a * a + 2.0 * s * F)) / s;
}

struct HandDepths {
  double F1_1, eq2, F1_2, eq3_solved, eq3_continued;
};

// The hand computation of the profile above, all depths in inches.
HandDepths Hand_Computation() {
  HandDepths h{};
  // F1(1) = integral over 0..120 in of 3 c1 b + (gamma b + 0.25 c1) z
  //       = 36000 + 1.73611 x 120^2 / 2 = 48500 lb.
  h.F1_1 = Linear_Integral(3.0 * kC1 * kB, kGamma * kB + 0.25 * kC1, 0.0, 120.0);
  // Layer 2 (a = 600 lb/in, s = 4.86111 lb/in^2): 600 z + 2.43056 z^2 = 48500
  //   -> z = 64.158 in (5.347 ft), shallower than its true 120 in because the
  //   stronger clay builds the resistance of the weaker one sooner.
  const double a2 = 3.0 * kC2 * kB;
  const double s2 = kGamma * kB + 0.5 * kC2;
  h.eq2 = Linear_Root(a2, s2, h.F1_1);
  // F1(2): layer 2 from 120 to 240 in at equivalent depths eq2 .. eq2 + 120.
  h.F1_2 = Linear_Integral(a2, s2, h.eq2, h.eq2 + 120.0);
  // Layer 3 solved (a = 900, s = 6.94444): 900 z + 3.47222 z^2 = F1(1) + F1(2).
  h.eq3_solved = Linear_Root(3.0 * kC3 * kB, kGamma * kB + 0.5 * kC3, h.F1_1 + h.F1_2);
  // Layer 3 continued from layer 2, the same type: eq2 + 120 in.
  h.eq3_continued = h.eq2 + 120.0;
  return h;
}

// Tolerance of a solved depth: the integral is stepped by 1 cm and the root
// interpolated linearly in the last step, where the integral is quadratic;
// the error in the integral is at most s dz^2 / 8 < 0.2 lb, i.e. below 1e-3 in
// of depth at p_u of several hundred lb/in. Integrals are exact up to
// rounding (relative 1e-9).
constexpr double kDepthTolerance = 1.0e-3;

// The cells of the table row of `layer` in the latest table of the report: top and
// equivalent depth in ft, then F0 and F1 when printed.
std::vector<std::string> Table_Row(const std::string& report, int layer) {
  const std::string rule =
      "-----  ----------  ----------  ----------  ----------  ----------  ----------\n";
  const std::size_t at = report.rfind(rule);  // the latest table
  if (at == std::string::npos) return {};
  std::istringstream lines(report.substr(at + rule.size()));
  std::string line;
  for (int k = 1; k <= layer; ++k) std::getline(lines, line);
  std::istringstream cells(line);
  std::vector<std::string> row;
  std::string cell;
  while (cells >> cell) row.push_back(cell);
  return row;
}

TEST(EquivalentDepthTest, TwoClayLayersMatchTheHandComputedIntegrals) {
  const HandDepths hand = Hand_Computation();
  PYRun run(Pile_Input("UseLayeringCorrection YES\n", {kProfile[0], kProfile[1]}, "", ""));
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  const SoilProfile& soil = run.state().model.soil;
  EXPECT_EQ(soil.EquivalentDepth[0], 0.0);
  EXPECT_NEAR(soil.EquivalentDepth[1], hand.eq2, kDepthTolerance);
  EXPECT_NEAR(hand.eq2, 64.158, 1.0e-3) << "hand computation itself";

  // Table: layer 1 with F0 = 0 and F1 = 48500 lb, layer 2 with F0 = 48500 lb
  // and its F1 not applicable (last layer).
  const std::string& report = run.Finish().report;
  EXPECT_TRUE(Contains(report, "Layering Correction Equivalent Depths of Soil & Rock Layers"));
  EXPECT_TRUE(Contains(report,
                       "    1      0.0000      0.0000     N.A.       No            0.0000      "
                       "48500.\n"));
  const std::vector<std::string> row2 = Table_Row(report, 2);
  ASSERT_EQ(row2.size(), 7u) << report;
  EXPECT_EQ(row2[0], "2");
  EXPECT_NEAR(std::stod(row2[1]), 10.0, 1.0e-4);
  EXPECT_NEAR(std::stod(row2[2]), hand.eq2 / 12.0, 1.0e-4);
  EXPECT_EQ(row2[3], "No");
  EXPECT_EQ(row2[4], "No");
  EXPECT_EQ(row2[5], "48500.");
  EXPECT_EQ(row2[6], "N.A.");
  EXPECT_TRUE(Contains(report, "       non-liquefied sands, and cemented c-phi soil. \n\n\n"));
}

// The whole engine in an SI run: the correction is stepped by 0.01 m, its
// table is in meters and kN, and the load case is analysed with the depths.
// Profile: 610-mm pile, 15 m; gamma' = 8 kN/m3 throughout;
//   layer 1 "SoftClyJ" 0-3 m, c1 = 30 kPa, J = 0.25;
//   layer 2 "SoftClay" 3-20 m, c2 = 60 kPa.
// F1(1) = 3 c1 b H + (gamma b + J c1) H^2 / 2 = 164.7 + 12.38 x 4.5 = 220.41 kN;
// layer 2: 109.8 z + 34.88 z^2 / 2 = 220.41 -> z = 1.6006 m (N_p <= 5.03 < 9
// throughout, so p_u is linear as above). Stepping error: s dz^2 / 8 = 4.4e-4
// kN of integral, 3e-6 m of depth at p_u = 165 kN/m.
TEST(EquivalentDepthTest, WholeRunInSIUnits) {
  const double b = 0.61;
  const double F1 = Linear_Integral(3.0 * 30.0 * b, 8.0 * b + 0.25 * 30.0, 0.0, 3.0);
  const double eq2 = Linear_Root(3.0 * 60.0 * b, 8.0 * b + 0.5 * 60.0, F1);
  EXPECT_NEAR(F1, 220.41, 1.0e-9);
  EXPECT_NEAR(eq2, 1.6006, 1.0e-4);
  const std::vector<LayerInput> layers = {{2, 0.0, 3.0, "8 30 0.01 0.25", "8 30 0.01 0.25"},
                                          {1, 3.0, 20.0, "8 60 0.01", "8 60 0.01"}};
  const RunOutput out =
      Run_Input(Pile_Input("UseLayeringCorrection YES\n", layers, "", "", 15.0, true));
  EXPECT_LE(out.status, 0) << out.report;  // no error; warnings allowed
  EXPECT_TRUE(
      Contains(out.report,
               "         meters      meters       Above    Rock Layer      kN          kN    \n"));
  const std::vector<std::string> row2 = Table_Row(out.report, 2);
  ASSERT_EQ(row2.size(), 7u) << out.report;
  EXPECT_NEAR(std::stod(row2[2]), eq2, 2.0e-5);  // F11.6, and the stepping error above
  EXPECT_NEAR(std::stod(row2[5]), F1, 1.0e-3);
  EXPECT_TRUE(Contains(out.messages, "Starting computations of layering depth corrections"));
}

// A third layer of the same type as the second: continued by the second's
// thickness unless the option asks to solve between layers of one type; with
// the correction off every layer keeps its true depth and no table is
// written.
TEST(EquivalentDepthTest, SameTypeLayersAndTheOptions) {
  const HandDepths hand = Hand_Computation();
  struct Case {
    const char* options;
    double eq2, eq3;
    bool table;
  };
  const Case cases[] = {
      {"UseLayeringCorrection YES\n", hand.eq2, hand.eq3_continued, true},
      {"UseLayeringCorrection YES\nUseinSoilsofSameType YES\n", hand.eq2, hand.eq3_solved, true},
      {"UseLayeringCorrection NO\nUseinSoilsofSameType YES\n", 120.0, 240.0, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.options);
    PYRun run(Pile_Input(t.options, kProfile, "", ""));
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const SoilProfile& soil = run.state().model.soil;
    EXPECT_NEAR(soil.EquivalentDepth[1], t.eq2, kDepthTolerance);
    EXPECT_NEAR(soil.EquivalentDepth[2], t.eq3, kDepthTolerance);
    const std::string& report = run.Finish().report;
    EXPECT_EQ(Contains(report, "Layering Correction Equivalent Depths"), t.table);
    if (!t.table) continue;
    // F0(3) = F1(1) + F1(2), printed without decimals; same-type column Yes.
    const std::vector<std::string> row3 = Table_Row(report, 3);
    ASSERT_EQ(row3.size(), 7u);
    EXPECT_EQ(row3[3], "Yes");
    EXPECT_NEAR(std::stod(row3[5]), hand.F1_1 + hand.F1_2, 0.5);
  }
}

// Layers that keep their true depth: a rock-like layer and every layer below
// it, a layer whose top lies at the pile tip, and a type without a solver
// ("Liq Sand"), which still passes its integral on to the layer below.
TEST(EquivalentDepthTest, RockBelowTipAndTypesWithoutSolverKeepTheTrueDepth) {
  struct Case {
    const char* name;
    int layer2_type;
    double bottom2_ft;  // layer 2 ends (layer 3 starts) here; the pile ends at 50 ft
    bool rock;
  };
  const Case cases[] = {
      {"weak rock", kWeakRock, 20.0, true},
      {"massive rock", kMassiveRock, 20.0, true},
      {"layer 3 starts at the pile tip", kSoftClay, 50.0, false},
      {"liquefied sand", kLiquefiedSand, 20.0, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    std::vector<LayerInput> layers = kProfile;
    layers[1].bottom = t.bottom2_ft;
    layers[2].top = t.bottom2_ft;
    PYRun run(Pile_Input("UseLayeringCorrection YES\n", layers, "", ""));
    ASSERT_EQ(run.status(), 0);
    RunState& state = run.state();
    // The correction reads only the type of a layer; the reader's own
    // property rules of these types are not what is tested here.
    state.model.soil.i_SoilLayer_py_Type[1] = t.layer2_type;
    Compute_Equivalent_Depths(state);
    ASSERT_EQ(run.status(), 0) << run.Finish().messages;
    const SoilProfile& soil = state.model.soil;
    const double top3 = t.bottom2_ft * 12.0;
    if (t.layer2_type != kSoftClay) {
      EXPECT_EQ(soil.EquivalentDepth[1], 120.0);
    }
    if (t.rock || t.bottom2_ft == 50.0) {
      EXPECT_EQ(soil.EquivalentDepth[2], top3);
    } else {
      // F0(3) = F1(1) + F1(liquefied sand) > 0: layer 3 is solved.
      EXPECT_NE(soil.EquivalentDepth[2], top3);
      EXPECT_GT(soil.EquivalentDepth[2], 0.0);
    }
    const std::string& report = run.Finish().report;
    const std::vector<std::string> row2 = Table_Row(report, 2);
    const std::vector<std::string> row3 = Table_Row(report, 3);
    if (t.rock) {
      EXPECT_EQ(row2, (std::vector<std::string>{"2", "10.000000", "10.000000", "No", "Yes", "N.A.",
                                                "N.A."}));
      EXPECT_EQ(row3.size(), 7u);
      EXPECT_EQ(row3[4], "Yes");
    }
  }
}

// A soil that never builds up F0 (here a clay of zero strength at its top,
// which the solver's top-point values see) must not hang the run: the solver
// gives up at its depth bound, the layer keeps its true depth and the message
// file says so.
TEST(EquivalentDepthTest, SolverWithoutResistanceStopsAndKeepsTheTrueDepth) {
  std::vector<LayerInput> layers = {kProfile[0], kProfile[1]};
  layers[1].top_values = "50 0 0.01";
  PYRun run(Pile_Input("UseLayeringCorrection YES\n", layers, "", ""));
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.state().model.soil.EquivalentDepth[1], 120.0);
  EXPECT_TRUE(Contains(run.Finish().messages,
                       "The equivalent depth of soil layer 2 could not be computed; the true "
                       "depth of its top is used.\n"));
}

// Sand, API sand and cemented c-phi soil need a friction angle at the top or
// the bottom of the layer to be solved for.
TEST(EquivalentDepthTest, ZeroFrictionAngleIsAnInputError) {
  struct Case {
    int type;
    int status;
    const char* problem;
  };
  const Case cases[] = {
      {kSandReese, 108,
       "Problem:  A negative or zero value was input for the friction angle for Reese sand "
       "criteria.\n"},
      {kApiSand, 101,
       "Problem:  A negative or zero value was input for the friction angle for API Sand "
       "criteria.\n"},
      {kCementedSilt, 110,
       "Problem:  A negative or zero value was input for the friction angle for a silt.\n"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.status);
    PYRun run(Pile_Input("UseLayeringCorrection YES\n", {kProfile[0], kProfile[1]}, "", ""));
    RunState& state = run.state();
    state.model.soil.i_SoilLayer_py_Type[1] = t.type;  // clay lines: phi = 0
    Compute_Equivalent_Depths(state);
    EXPECT_EQ(run.status(), t.status);
    const PYOutputs& out = run.Finish();
    const std::string block = "**** Input Data Error No. " + std::to_string(t.status - 100) +
                              " ****\n\n\n" + t.problem + "          Layer =          2\n\n\n" +
                              "Solution:  Please revise and correct the input data. \n";
    EXPECT_TRUE(Contains(out.messages, block));
    EXPECT_TRUE(Contains(out.report, block));
    EXPECT_EQ(Contains(out.report, "Both cohesion and friction angle must be non-zero"),
              t.type == kCementedSilt);
  }
  // A friction angle at the bottom only is enough.
  std::vector<LayerInput> layers = {kProfile[0], {6, 10.0, 70.0, "60 0 0", "60 30 0"}};
  PYRun run(Pile_Input("UseLayeringCorrection YES\n", layers, "", ""));
  EXPECT_EQ(run.status(), 0) << run.Finish().report;
  EXPECT_GT(run.state().model.soil.EquivalentDepth[1], 0.0);
}

// ---------------------------------------------------------------------------
// Ultimate resistances of the correction against the published criteria.

// The soil of the cases below: a 24-in pile, gamma' = 0.04 pci, c = 4 psi,
// phi = 30 deg, static loading, the layer integral's forms.
LayeringSoil Test_Soil(int type) {
  LayeringSoil soil;
  soil.type = type;
  soil.b = 24.0;
  soil.gamma = 0.04;
  soil.c = 4.0;
  soil.phi = 30.0;
  return soil;
}

// Soft and stiff clay (Matlock 1970): 3 c b + gamma b z + J c z below the
// 9 c b cap. c = 4 psi, gamma = 0.04 pci, b = 24 in, J = 0.5:
//   z = 48 in: (3 + 0.04 x 48 / 4 + 0.5 x 2) 4 x 24 = 4.48 x 96 = 430.08 lb/in;
//   z = 480 in: 3 + 4.8 + 10 = 17.8 > 9 -> 9 x 96 = 864 lb/in.
// Cyclic (Matlock): x_r = 6 c b / (gamma b + J c) = 576 / 2.96 = 194.595 in;
// 0.72 p_u z / x_r above x_r, 0.72 p_u at and below it.
TEST(LayeringResistanceTest, ClaysFollowMatlock) {
  EXPECT_NEAR(fn_Layering_Clay_pu(4.0, 0.04, 0.5, 24.0, 48.0), 430.08, 1.0e-9);
  EXPECT_NEAR(fn_Layering_Clay_pu(4.0, 0.04, 0.5, 24.0, 480.0), 864.0, 1.0e-9);
  EXPECT_EQ(fn_Layering_Clay_pu(0.0, 0.04, 0.5, 24.0, 48.0), 0.0) << "no strength, no NaN";
  const double x_r = 576.0 / 2.96;
  EXPECT_NEAR(fn_Layering_Soft_Clay_Cyclic_Factor(4.0, 0.04, 0.5, 24.0, 48.0),
              0.7211247851537042 * 48.0 / x_r, 1.0e-12);
  EXPECT_NEAR(fn_Layering_Soft_Clay_Cyclic_Factor(4.0, 0.04, 0.5, 24.0, 480.0), 0.7211247851537042,
              1.0e-12)
      << "the residual does not grow beyond x_r";

  LayeringSoil soil = Test_Soil(kSoftClay);
  soil.cyclic = true;
  EXPECT_NEAR(fn_Layering_pu(soil, 480.0, 480.0), 0.7211247851537042 * 864.0, 1.0e-9);
  soil.type = kStiffClayNoWater;  // no cyclic reduction, J = 0.5
  EXPECT_NEAR(fn_Layering_pu(soil, 48.0, 48.0), 430.08, 1.0e-9);
}

// Stiff clay with free water (Reese, Cox and Koop 1975) at z/b = 1 with
// c = c_a = 10 psi, gamma = 0.03 pci, b = 24 in, z = 24 in:
//   A_s(1) = 0.0068981 - 0.0786111 + 0.2958796 + 0.2345 = 0.4586666,
//   A_c(1) = 0.011667 - 0.075 + 0.153333 + 0.2 = 0.29,
//   p_c = min(2 x 10 x 24 + 0.03 x 24 x 24 + 2.83 x 10 x 24, 11 x 10 x 24)
//       = min(480 + 17.28 + 679.2, 2640) = 1176.48 lb/in.
// The static curve ends at p_c (0.5 (6 A_s)^0.5 - 0.75 A_s - 0.411); the
// cyclic one at 0.936 A_c p_c - 0.102 p_c y_p / y50 with y_p = 4.1 A_s y50.
TEST(LayeringResistanceTest, StiffClayWithFreeWaterEndsAtTheResidualOfItsCurves) {
  const double As = 0.4586666;
  const double Ac = 0.29;
  const double pc = 1176.48;
  EXPECT_NEAR(fn_Layering_Stiff_Clay_Free_Water_pu(10.0, 10.0, 0.03, 24.0, 24.0, false),
              pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411), 1.0e-3);
  EXPECT_NEAR(fn_Layering_Stiff_Clay_Free_Water_pu(10.0, 10.0, 0.03, 24.0, 24.0, true),
              0.936 * Ac * pc - 0.102 * pc * 4.1 * As, 1.0e-3);
  // Deep: the 11 c b cut-off uses the layer's c, not the average c_a; A_s and
  // A_c are held at 0.6 and 0.3. (The engine's 1.224744872 is 0.5 sqrt 6 to
  // ten digits: 1e-9 relative, 1e-5 on this value.)
  EXPECT_NEAR(fn_Layering_Stiff_Clay_Free_Water_pu(100.0, 10.0, 0.03, 24.0, 240.0, false),
              2640.0 * (0.5 * std::sqrt(3.6) - 0.45 - 0.411), 1.0e-5);
}

// Sands at phi = 30 deg, where alpha = 15 deg, beta = 60 deg: tan beta = sqrt 3,
// tan(beta - phi) = tan phi = 1/sqrt 3, sin beta = sqrt 3 / 2, Ka = 1/3,
// Kp = 3, tan 15 = 2 - sqrt 3, cos 15 = 0.96592583. gamma = 0.04 pci, b = 24 in.
TEST(LayeringResistanceTest, SandsFollowReeseAndApi) {
  const double r3 = std::sqrt(3.0);
  const double t15 = 2.0 - r3;
  const double c15 = 0.9659258262890683;
  // Reese wedge at z = 48 in: gamma z [0.4 z (1/2) / (c15 / r3) + 3 (b + z r3 t15)
  //   + 0.4 z r3 (1/2 - t15) - b/3] = 1.92 x 155.76 = 299.06 lb/in.
  const double z = 48.0;
  const double wedge =
      0.04 * z *
      (0.4 * z * 0.5 * r3 / c15 + 3.0 * (24.0 + z * r3 * t15) + 0.4 * z * r3 * (0.5 - t15) - 8.0);
  EXPECT_NEAR(wedge, 299.06, 0.01) << "hand computation";
  EXPECT_NEAR(fn_Layering_Sand_Wedge(30.0, 0.04, 24.0, z), wedge, 1.0e-9);
  // Flow-around at d = 48 in: b gamma d [Ka (tan^8 beta - 1) + K0 tan^4 beta tan phi]
  //   = 46.08 [80/3 + 0.4 x 9 / sqrt 3] = 46.08 x 28.745 = 1324.6 lb/in.
  const double flow = 46.08 * (80.0 / 3.0 + 3.6 / r3);
  EXPECT_NEAR(fn_Layering_Sand_Flow(30.0, 0.04, 24.0, 48.0), flow, 1.0e-9);

  // The polynomial A is a fit of the published table of A against z/b
  // (static 2.83 ... 0.88, cyclic 0.75 ... 0.88): within 0.065 of it at the
  // table points (its worst misfit is the cyclic 0.691 against 0.75 at the
  // surface), 0.88 beyond 4.5. A wrong coefficient moves it far more.
  const double x[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  const double a_static[] = {2.83, 2.11, 1.48, 1.06, 0.9, 0.88};
  const double a_cyclic[] = {0.75, 1.07, 1.03, 0.94, 0.9, 0.88};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(fn_Layering_Sand_A(x[k], false), a_static[k], 0.065) << x[k];
    EXPECT_NEAR(fn_Layering_Sand_A(x[k], true), a_cyclic[k], 0.065) << x[k];
  }

  // API RP 2A coefficients at 30 deg (the chart gives about 1.9, 2.7, 28.7):
  //   C1 = r3 [3 t15 + 0.4 (0.5 (1/c15 + 1) - t15)] = 1.91170,
  //   C2 = 3 - 1/3 = 2.66667, C3 = 9 (3 + 0.4/r3) - 1/3 = 28.74513.
  const double C1 = r3 * (3.0 * t15 + 0.4 * (0.5 * (1.0 / c15 + 1.0) - t15));
  const double C2 = 8.0 / 3.0;
  const double C3 = 9.0 * (3.0 + 0.4 / r3) - 1.0 / 3.0;
  EXPECT_NEAR(C1, 1.9117, 1.0e-4);
  EXPECT_NEAR(fn_Layering_API_Sand_pu(30.0, 0.04, 24.0, 48.0, 48.0),
              (C1 * 48.0 + C2 * 24.0) * 0.04 * 48.0, 1.0e-9);  // shallow governs
  EXPECT_NEAR(fn_Layering_API_Sand_pu(30.0, 0.04, 24.0, 480.0, 48.0), C3 * 24.0 * 0.04 * 48.0,
              1.0e-9);  // deep governs

  // A of API sand: 3 - 0.8 z/b (at least 0.9) under static loading, from the
  // solver's own depth or the integral's true depth; 0.9 under cyclic loading.
  LayeringSoil soil = Test_Soil(kApiSand);
  const double pu = fn_Layering_API_Sand_pu(30.0, 0.04, 24.0, 24.0, 48.0);
  soil.solver = true;
  EXPECT_NEAR(fn_Layering_pu(soil, 24.0, 48.0), 2.2 * pu, 1.0e-9);
  soil.solver = false;
  EXPECT_NEAR(fn_Layering_pu(soil, 24.0, 48.0), 1.4 * pu, 1.0e-9);
  soil.solver = true;
  soil.cyclic = true;
  EXPECT_NEAR(fn_Layering_pu(soil, 24.0, 48.0), 0.9 * pu, 1.0e-9);
  // Reese sand: A at the shallow depth, times the smaller of wedge and flow.
  soil.type = kSandReese;
  soil.cyclic = false;
  EXPECT_NEAR(fn_Layering_pu(soil, 48.0, 48.0), fn_Layering_Sand_A(2.0, false) * wedge, 1.0e-9);
  // Cemented c-phi soil: API coefficients with A of the published table,
  // interpolated: z/b = 1.25 -> (2.11 + 1.76) / 2 = 1.935 static.
  soil.type = kCementedSilt;
  EXPECT_NEAR(fn_Layering_pu(soil, 30.0, 30.0),
              1.935 * fn_Layering_API_Sand_pu(30.0, 0.04, 24.0, 30.0, 30.0), 1.0e-9);
}

// Liquefied sand (Rollins et al. 2005) at the ground surface (z_n = 0, so
// A = 3e-7, B = 2.8, C = 2.85) for a 0.3-m pile (P_d = 3.81 ln 0.3 + 5.6 =
// 1.012864): p_150 = 3e-7 (150 x 2.8)^2.85 = 3e-7 x 420^2.85, with
// ln 420 = 6.040255 -> 420^2.85 = e^17.214726 = 2.99406e7, p_150 = 8.9822 kN/m
// below the cap of 15. Deep (z_n = 3) the curve is capped: P_u = 15 P_d.
// Loess: b 0.409 q_c / (1 + 0.24 ln N), with 10 cycles 1 + 0.24 ln 10 = 1.5526.
TEST(LayeringResistanceTest, LiquefiedSandAndLoess) {
  EXPECT_NEAR(fn_Layering_Liquefied_Sand_Limit(0.3, 0.0), 1.012864 * 8.9822, 1.0e-3);
  EXPECT_NEAR(fn_Layering_Liquefied_Sand_Limit(0.3, 3.0), 15.0 * 1.0128636155181834, 1.0e-9);
  EXPECT_NEAR(fn_Layering_Liquefied_Sand_Limit(0.15, 3.0), 7.5 * 1.0128636155181834, 1.0e-9)
      << "proportional to the diameter below 0.3 m";

  LayeringSoil soil = Test_Soil(kLoess);
  soil.cone_tip = 100.0;
  soil.cycles = 10.0;
  EXPECT_NEAR(fn_Layering_pu(soil, 0.0, 0.0), 24.0 * 40.9 / 1.5526, 0.01);
  soil.type = kMassiveRock;
  EXPECT_EQ(fn_Layering_pu(soil, 10.0, 10.0), 0.0);
}

}  // namespace
}  // namespace ravok::test
