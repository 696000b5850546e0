// Cemented c-phi soil p-y curves ("Cem Silt") against a hand calculation of
// the criterion: the Reese sand wedge and flow-around resistances
// (sand_hand.h) for p_u,phi, the soft-clay form N_p = 3 + 0.5 z / b +
// gamma' z / c for p_u,c, P_u = A p_u,phi at 3b/80, P_m = 1.5 p_u,phi + p_u,c
// at b/60, and the three shapes by where the initial line k z y meets the
// parabola, the straight segment and the plateau.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/sand_hand.h"
#include "records/soil_profile.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

using namespace ravok::test::sand;

constexpr std::array<double, 10> kAStatic = {2.83, 2.48, 2.11, 1.76, 1.48,
                                             1.23, 1.06, 0.9,  0.88, 0.88};
constexpr std::array<double, 10> kAcyclic = {0.75, 0.93, 1.07, 1.11, 1.03,
                                             0.98, 0.94, 0.9,  0.88, 0.88};

struct CemHand {
  double pu_phi, pu_c, A, Pu, Pm, Ym, Yu, m, kz, n, C, Yk, Ymu, Yur;
  int type;
};

// Layer 1 on flat ground (z = z_t); phi degrees, gamma' pci, c psi, k pci,
// b and z in inches.
CemHand Cem_Hand(double phi, double gamma, double c, double k, double b, double z, bool cyclic) {
  CemHand h{};
  const double Ka = std::pow(std::tan(kPi / 4.0 - Rad(phi) / 2.0), 2);
  h.pu_phi = std::min(Reese_Wedge(phi, gamma, b, z, Ka), Reese_Flow(phi, gamma, b, z));
  h.pu_c = std::min(c * b * (3.0 + 0.5 * z / b + gamma * z / c), 9.0 * c * b);
  h.A = Table(cyclic ? kAcyclic : kAStatic, z / b);
  h.Ym = b / 60.0;
  h.Yu = 3.0 * b / 80.0;
  h.Pu = h.A * h.pu_phi;
  h.Pm = 1.5 * h.pu_phi + h.pu_c;
  h.m = (h.Pu - h.Pm) / (h.Yu - h.Ym);
  h.kz = k * z;
  h.n = h.Pm / (std::fabs(h.m) * h.Ym);
  h.C = h.Pm / std::pow(h.Ym, 1.0 / h.n);
  h.Yk = std::pow(h.C / h.kz, h.n / (h.n - 1.0));
  h.Ymu = (h.Pm - h.m * h.Ym) / (h.kz - h.m);
  h.Yur = h.Pu / h.kz;
  if (h.Ymu >= h.Ym && h.Ymu < h.Yu) {
    h.type = h.Yur < h.Yu ? 2 : 3;
  } else {
    h.type = h.Yur < h.Yu ? (h.Yk >= 0.0 && h.Yk < h.Ym ? 1 : 46) : 3;
  }
  return h;
}

double Cem_Hand_p(const CemHand& h, double y) {
  switch (h.type) {
    case 1:
      if (y < h.Yk) return h.kz * y;
      if (y <= h.Ym) return h.C * std::pow(y, 1.0 / h.n);
      if (y <= h.Yu) return h.Pm + h.m * (y - h.Ym);
      return h.Pu;
    case 2:
      if (y < h.Ymu) return h.kz * y;
      if (y < h.Yu) return h.kz * h.Ymu + h.m * (y - h.Ymu);
      return h.Pu;
    default:
      return y < h.Yur ? h.kz * y : h.Pu;
  }
}

std::array<double, 17> Cem_Hand_Deflections(const CemHand& h) {
  std::array<double, 17> y{};
  if (h.type == 1) {
    y[1] = h.Yk;
    for (int j = 1; j <= 12; ++j)
      y[static_cast<std::size_t>(j + 1)] = h.Yk + j * (h.Ym - h.Yk) / 13;
    y[14] = h.Ym;
    y[15] = h.Yu;
    y[16] = 1.05 * h.Yu;
  } else if (h.type == 2) {
    for (int j = 0; j <= 13; ++j) y[static_cast<std::size_t>(j)] = j * h.Ymu / 14;
    y[14] = h.Ymu;
    y[15] = h.Yu;
    y[16] = 1.05 * h.Yu;
  } else {
    for (int j = 0; j <= 15; ++j) y[static_cast<std::size_t>(j)] = j * h.Yur / 15;
    y[16] = 1.05 * h.Yur;
  }
  return y;
}

constexpr double kGammaCem = 115.0 / 1728.0;

std::string Cem_Values(double c_psf, double k) {
  return "115 " + std::to_string(c_psf) + " 33 0.01 " + std::to_string(k);
}

std::string Cem_Input(const std::string& values, const std::vector<double>& depths,
                      const std::string& options = "", const std::string& before = "") {
  return Pile_Input("PrintPYCurves YES\n" + options, {{kCementedSilt, 0.0, 70.0, values, values}},
                    before, Printed_Depths(depths));
}

// 24-in pile, gamma' 115 pcf, phi 33 degrees, c 100 psf; computed separately:
//    1 ft, k 100: pst 83.24048, pu_c 73.33333, P_m 198.19406, P_u 206.43640,
//                 Y_k 0.160210 in: type 1
//    1 ft, k 20:  Y_mu 0.857213, Y_ur 0.860152 in: type 2, rising segment
//   10 ft, k 20:  pst 2981.17293, P_m 4621.75940, P_u 2623.43218,
//                 Y_ur 1.093097 > Y_u: type 3
//   30 ft, k 100: pst 23268.63941 (< psd 23992.16892), pu_c = 9 c b = 150,
//                 Y_mu 0.716991: type 2, falling segment
//   30 ft, k 500: Y_k 0.136023 in: type 1
TEST(CementedSiltTest, EachSegmentShallowAndDeep) {
  struct Case {
    double depth_ft, k;
    int type;
    double Pm, Pu;
    const char* shape;
  };
  const Case cases[] = {
      {1.0, 100.0, 1, 198.19406, 206.43640, "This is a type 1 curve, including the parabolic"},
      {1.0, 20.0, 2, 198.19406, 206.43640, "This is a type 2 (tri-linear) curve"},
      {10.0, 20.0, 3, 4621.75940, 2623.43218, "This is a type 3 (bi-linear) curve"},
      {30.0, 100.0, 2, 35052.95911, 20476.40268, "This is a type 2 (tri-linear) curve"},
      {30.0, 500.0, 1, 35052.95911, 20476.40268, "This is a type 1 curve, including the parabolic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth_ft) + " ft, k " + std::to_string(c.k));
    PYRun run(Cem_Input(Cem_Values(100.0, c.k), {c.depth_ft}));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    const std::string& block = blocks[0];
    const CemHand h = Cem_Hand(33.0, kGammaCem, 100.0 / 144.0, c.k, 24.0, c.depth_ft * 12.0, false);
    ASSERT_EQ(h.type, c.type);
    EXPECT_NEAR(h.Pm, c.Pm, 1.0e-5);
    EXPECT_NEAR(h.Pu, c.Pu, 1.0e-5);

    EXPECT_EQ(block.rfind("p-y Curve Computed Using the Static Criteria for Cemented Silt", 0), 0u);
    EXPECT_NEAR(Labelled(block, "Pu,phi"), h.pu_phi, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pu,c"), h.pu_c, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pm = 1.5 Pu,phi + 1.0 Pu,c"), h.Pm, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pu = A Pu,phi"), h.Pu, kLabelled);
    EXPECT_NEAR(Labelled(block, "x/B ratio"), c.depth_ft / 2.0, kLabelled);
    EXPECT_TRUE(Contains(block, Value_Line("Avg. eff. unit weight to depth ", "     0.06655 pci")));
    EXPECT_TRUE(Contains(block, Value_Line("Average Effective Unit Weight", "     115.000 pcf")));
    EXPECT_TRUE(Contains(block, c.shape));
    const std::array<double, 17> y = Cem_Hand_Deflections(h);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
      EXPECT_NEAR(rows[i].first, y[i], kPrinted) << i;
      EXPECT_NEAR(rows[i].second, Cem_Hand_p(h, y[i]), kPrinted * std::max(1.0, rows[i].second))
          << i;
    }
    Expect_Plot_Curve(run.Finish().plot, 1,
                      "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                      "): y(in), p(lb/in), for cemented c-phi");
  }
}

// Cyclic loading takes the cyclic A (z/b = 0.5 at 1 ft: 0.93; beyond 6: 0.88)
// and the default k of cyclic loading: c = 1500 psf (10.42 psi) gives 200,
// phi 33 above the water table (115 pcf) 90: k = 290 pci; static 500 + 90.
TEST(CementedSiltTest, CyclicLoadingAndDefaultK) {
  for (bool cyclic : {false, true}) {
    SCOPED_TRACE(cyclic ? "cyclic" : "static");
    PYRun run(
        Cem_Input(Cem_Values(1500.0, 0.0), {1.0, 20.0}, cyclic ? "Loading CYCLIC\n100\n" : ""));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(Contains(blocks[0], cyclic ? "Using the Cyclic Criteria for Cemented Silt"
                                           : "Using the Static Criteria for Cemented Silt"));
    EXPECT_NEAR(Labelled(blocks[0], "k (interp. from input)"), cyclic ? 290.0 : 590.0, kLabelled);
    EXPECT_NEAR(Labelled(blocks[0], "A parameter = fn(x/B)"), cyclic ? 0.93 : 2.48, kLabelled);
    EXPECT_NEAR(Labelled(blocks[1], "A parameter = fn(x/B)"), 0.88, kLabelled);
    const CemHand h =
        Cem_Hand(33.0, kGammaCem, 1500.0 / 144.0, cyclic ? 290.0 : 590.0, 24.0, 240.0, cyclic);
    EXPECT_NEAR(Labelled(blocks[1], "Pu = A Pu,phi"), h.Pu, kLabelled);
    const auto rows = Curve_Rows(blocks[1]);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_NEAR(rows[16].second, h.Pu, kPrinted * h.Pu) << "the plateau";
  }
}

// A layer with k only at its top has that k throughout, and its stored
// bottom k becomes the top value.
TEST(CementedSiltTest, TopKAloneHoldsThroughTheLayer) {
  const std::string top = Cem_Values(100.0, 100.0);
  PYRun run(Pile_Input("PrintPYCurves YES\n",
                       {{kCementedSilt, 0.0, 70.0, top, Cem_Values(100.0, 0.0)}}, "",
                       Printed_Depths({60.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  EXPECT_EQ(run.state().model.soil.k_bottom[0], 100.0);
  EXPECT_NEAR(Labelled(PY_Blocks(run.Finish().report)[0], "k (interp. from input)"), 100.0,
              kLabelled);
}

// Sloping ground (5 degrees, no batter): a positive and a negative curve at
// each depth. Pushing downhill N_p is divided by 1 + tan 5, uphill by
// 1 - tan 5; the wedge takes f = 1 + t downhill with D = 1 / f and
// 1 + E = 1 + (4u - 3) u^2, u = t / f, t = tan 5 tan(beta); the flow-around
// resistance is that of flat ground.
TEST(CementedSiltTest, SlopingGroundTwoDirections) {
  const std::string slope = "PILE BATTER AND SLOPE\n5\n0\n";
  PYRun run(Cem_Input(Cem_Values(100.0, 100.0), {1.0}, "", slope));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0) << run.Finish().report;
  const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 2u);
  const double theta = Rad(5.0);
  const double c = 100.0 / 144.0;
  const double z = 12.0;
  const double b = 24.0;
  const double Np = 3.0 + 0.5 * z / b + kGammaCem * z / c;
  const double phi = Rad(33.0);
  const double alpha = phi / 2.0;
  const double beta = kPi / 4.0 + phi / 2.0;
  const double root = std::sqrt(std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2));
  const double Ka_s = std::cos(theta) * (std::cos(theta) - root) / (std::cos(theta) + root);
  const double t = std::tan(theta) * std::tan(beta);
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(d == 0 ? "positive (downhill)" : "negative (uphill)");
    const std::string& block = blocks[static_cast<std::size_t>(d)];
    EXPECT_TRUE(Contains(block, d == 0 ? "=     Positive" : "=     Negative"));
    const double factor = d == 0 ? 1.0 / (1.0 + std::tan(theta)) : 1.0 / (1.0 - std::tan(theta));
    EXPECT_NEAR(Labelled(block, "Pu,c"), c * b * Np * factor, kLabelled);
    const double f = d == 0 ? 1.0 + t : 1.0 - t;
    const double u = t / f;
    const double D = 1.0 / f;
    const double E = (4.0 * u - 3.0) * u * u;
    const double pst =
        kGammaCem * z *
        (std::tan(beta) * (z * D * std::tan(alpha) * std::tan(beta) + b) * D /
             std::tan(beta - phi) -
         Ka_s * b +
         (1.0 + E) * 0.4 * z * std::tan(phi) * std::sin(beta) /
             (std::cos(alpha) * std::tan(beta - phi)) +
         (1.0 + E) * 0.4 * z * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
    EXPECT_NEAR(Labelled(block, "Pu,phi"), std::min(pst, Reese_Flow(33.0, kGammaCem, b, z)),
                kLabelled);
  }
  EXPECT_EQ(Plot_Records(run.Finish().plot, "Line 7:  (-) Cemented silt").size(), 1u);
}

// The secant modulus: k z below a deflection of 1e-14, else p_m p(y / y_m) /
// (y y_m); node 3 of the 50-ft pile lies at 1 ft (type 1 curve above).
TEST(CementedSiltTest, SecantModulus) {
  const std::vector<LayerInput> layers = {
      {kCementedSilt, 0.0, 70.0, Cem_Values(100.0, 100.0), Cem_Values(100.0, 100.0)}};
  const CemHand h = Cem_Hand(33.0, kGammaCem, 100.0 / 144.0, 100.0, 24.0, 12.0, false);
  Expect_Node_Moduli(layers, 3,
                     {{"zero deflection", 0.0, h.kz},
                      {"on the parabola", 0.3, Cem_Hand_p(h, 0.3) / 0.3},
                      {"on the plateau", 2.0, h.Pu / 2.0},
                      {"multipliers", 0.3, 0.5 * Cem_Hand_p(h, 0.15) / 0.3, true}});
}

// Values the criterion cannot use are refused when they are read (Input
// Data Error 92 naming the line and the value): a negative k, a friction
// angle of 0, a cohesion of 0 at the layer bottom. Within the analysis the
// criterion's own errors remain as guards: cohesion 0 below the layer top
// (Input Data Error 48 naming the layer, the depth and c), friction angle 0
// (Input Data Error 10), a ground slope steeper than the friction angle
// (Runtime Error 23).
TEST(CementedSiltTest, UnusableValuesAreNumberedErrors) {
  struct Refused {
    const char* top;
    const char* bottom;
    const char* what;
  };
  for (const Refused& r :
       {Refused{"115 100 33 0.01 -5", "115 100 33 0.01 -5", "k at the top of soil layer 1"},
        Refused{"115 100 0 0.01 100", "115 100 33 0.01 100",
                "friction angle at the top of soil layer 1"},
        Refused{"115 100 33 0.01 100", "115 0 33 0.01 100", "c at the bottom of soil layer 1"}}) {
    SCOPED_TRACE(r.what);
    const ReadResult read =
        Read_Input(Pile_Input("", {{kCementedSilt, 0.0, 70.0, r.top, r.bottom}}, "", ""));
    EXPECT_EQ(read.status(), 192);
    EXPECT_TRUE(Contains(read.report, r.what)) << read.report;
  }
  {
    // The layer ends at the pile tip, where c is set to 0.
    PYRun run(Pile_Input(
        "", {{kCementedSilt, 0.0, 50.0, "115 100 33 0.01 100", "115 100 33 0.01 100"}}, "", ""));
    run.state().model.soil.point[1].strength = 0.0;
    run.Deflect_All(0.1);
    Compute_Soil_Moduli(run.state());
    EXPECT_EQ(run.status(), 148);
    const std::string report = run.Finish().report;
    EXPECT_TRUE(Contains(report,
                         "Problem:  A negative or zero value of cohesion was input for "
                         "Layer 1,\n          a soil defined as cemented silt."));
    EXPECT_TRUE(Contains(report, "          Layer = 1, Depth = 50.000 ft, c = 0.0000 psi\n"));
  }
  {
    PYRun run(Cem_Input(Cem_Values(100.0, 100.0), {5.0}));
    run.state().model.soil.point[0].phi = 0.0;
    run.state().model.soil.point[1].phi = 0.0;
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 110);
    EXPECT_TRUE(Contains(run.Finish().messages,
                         "Problem:  A negative or zero value was input for the friction angle "
                         "for a silt."));
  }
  {
    PYRun run(Cem_Input(Cem_Values(100.0, 100.0), {5.0}, "", "PILE BATTER AND SLOPE\n35\n0\n"));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 223);
    EXPECT_TRUE(
        Contains(run.Finish().report, "than the angle of friction for cemented silt for layer 1."));
    EXPECT_TRUE(PY_Blocks(run.Finish().report).empty()) << "before any curve";
  }
}

// The same problem in US customary and SI units gives the same p: a 24-in
// (609.6-mm) pile in c-phi soil with c 500 psf (23.94 kPa), gamma' 115 pcf
// (18.06506 kN/m3), k 150 pci (40717.07 kN/m3), at 10 ft (3.048 m) under 1 in
// (0.0254 m) of deflection, and for the default k.
TEST(CementedSiltTest, UsCustomaryAndSIAgree) {
  constexpr double kKNPerM3PerPcf = 0.15708746384;
  constexpr double kKPaPerPsf = 0.04788025898;
  for (double k_pci : {150.0, 0.0}) {
    SCOPED_TRACE(k_pci);
    const std::string us = "115 500 33 0.01 " + std::to_string(k_pci);
    const std::string si = std::to_string(115.0 * kKNPerM3PerPcf) + " " +
                           std::to_string(500.0 * kKPaPerPsf) + " 33 0.01 " +
                           std::to_string(k_pci * 271.4471376);
    std::string input_si =
        Pile_Input("", {{kCementedSilt, 0.0, 21.336, si, si}}, "", "", 15.24, true);
    input_si.replace(input_si.find("610\n610\n"), 8, "609.6\n609.6\n");
    const std::string input_us = Pile_Input("", {{kCementedSilt, 0.0, 70.0, us, us}}, "", "");
    for (double y_in : {0.05, 0.5, 3.0}) {
      PYRun run_us(input_us);
      run_us.Deflect_All(y_in);
      Compute_Soil_Moduli(run_us.state());
      PYRun run_si(input_si);
      run_si.Deflect_All(y_in * 0.0254);
      Compute_Soil_Moduli(run_si.state());
      ASSERT_EQ(run_us.status(), 0);
      ASSERT_EQ(run_si.status(), 0);
      // 50 ft in 100 increments: node 21 at 10 ft.
      const double p_us = run_us.state().nodes.Es_Node[21] * y_in;
      const double p_si = run_si.state().nodes.Es_Node[21] * y_in * 0.0254;
      EXPECT_NEAR(p_us / 5.710147, p_si, 2.0e-5 * p_si) << y_in;
    }
  }
}

TEST(CementedSiltTest, ExamplesRunToANormalEnd) {
  for (const char* name : {"soil-cemsilt-si.dat", "soil-cemsilt-us.dat"}) {
    SCOPED_TRACE(name);
    const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name));
    EXPECT_EQ(out.status, 0) << out.report;
    EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1"));
    EXPECT_EQ(Plot_Records(out.plot, "Line 8(").size(), 34u);
    EXPECT_FALSE(Contains(out.report, "Not-a-Number"));
  }
}

}  // namespace
}  // namespace ravok::test
