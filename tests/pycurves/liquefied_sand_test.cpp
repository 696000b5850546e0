// Liquefied sand p-y curves ("Liq Sand", Rollins et al. 2005, and
// "HyLiqSnd", the hybrid with the residual-strength curve of Franke and
// Rollins 2013) against hand calculations of the published criteria:
//
//   dilative: A = 3e-7 (z_n + 1)^6.05, B = 2.8 (z_n + 1)^0.11,
//             C = 2.85 (z_n + 1)^-0.41, p = min(P_d min(A (150 B)^C, 15),
//             P_d A (B y_mm)^C) kN/m; P_d = b_m / 0.3 or 3.81 ln b_m + 5.6;
//   residual: p_ur = min((3 + gamma' z / S_r + 0.5 z / b) S_r b, 9 S_r b),
//             p = 0.5 p_ur (y / y50)^(1/3) up to 8 y50, y50 = 2.5 eps50 b.
//
// The hand functions below are anchored to numbers computed separately
// (stated with each test).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "records/soil_profile.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

constexpr double kPrinted = 5.0e-6;  // rows: F11.5

struct DilativeHand {
  double P_d, A, B, C, P_u, y_u_mm;
};

DilativeHand Dilative_Hand(double P_d, double z_n) {
  DilativeHand h{};
  h.P_d = P_d;
  h.A = 3.0e-7 * std::pow(z_n + 1.0, 6.05);
  h.B = 2.8 * std::pow(z_n + 1.0, 0.11);
  h.C = 2.85 * std::pow(z_n + 1.0, -0.41);
  const double p_150 = h.A * std::pow(150.0 * h.B, h.C);
  h.P_u = P_d * std::min(p_150, 15.0);
  h.y_u_mm = p_150 < 15.0 ? 150.0 : std::pow(15.0 / h.A, 1.0 / h.C) / h.B;
  return h;
}

double Dilative_Hand_p(const DilativeHand& h, double y_mm) {
  return std::min(h.P_u, h.P_d * h.A * std::pow(h.B * y_mm, h.C));
}

// 610-mm pile: b_m = 0.61, P_d = 3.81 ln 0.61 + 5.6 = 3.7167310 (both models).
const double kPd610 = 3.81 * std::log(0.61) + 5.6;

std::string Liq_Input(const std::vector<LayerInput>& layers, const std::vector<double>& depths,
                      const std::string& options = "", const std::string& before = "") {
  return Pile_Input("PrintPYCurves YES\n" + options, layers, before, Printed_Depths(depths), 20.0,
                    true);
}

std::vector<std::string> Printed_Blocks(PYRun& run) {
  Print_PY_Curves_At_Depths(run.state());
  EXPECT_EQ(run.status(), 0) << run.Finish().report;
  return PY_Blocks(run.Finish().report);
}

// Layer 1 (z_n = z_t): at 1 m p_150 = 9.912618 < 15, the curve ends at 150 mm
// (P_u = 36.842534 kN/m, p(10 mm) = 0.110576); at 2 m p_150 = 16.75168, the
// cap 15 P_d = 55.750965 kN/m is reached at y_u = 141.151109 mm (p(10 mm) =
// 0.454884). Computed separately.
TEST(LiquefiedSandTest, PowerLawAndCapShallowAndDeep) {
  PYRun run(Liq_Input({{kLiquefiedSand, 0.0, 20.0, "9", "9"}}, {1.0, 2.0}));
  const std::vector<std::string> blocks = Printed_Blocks(run);
  ASSERT_EQ(blocks.size(), 2u);
  const DilativeHand shallow = Dilative_Hand(kPd610, 1.0);
  const DilativeHand deep = Dilative_Hand(kPd610, 2.0);
  EXPECT_NEAR(shallow.P_u, 36.842534, 1.0e-6);
  EXPECT_NEAR(Dilative_Hand_p(shallow, 10.0), 0.110576, 1.0e-6);
  EXPECT_NEAR(deep.y_u_mm, 141.151109, 1.0e-6);
  EXPECT_NEAR(Dilative_Hand_p(deep, 10.0), 0.454884, 1.0e-6);

  const std::array<double, 17> fixed = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015,
                                        0.03,  0.045, 0.06,   0.075, 0.09,   0.1,
                                        0.115, 0.125, 0.14,   0.15,  0.1575};
  for (std::size_t b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    const DilativeHand& h = b == 0 ? shallow : deep;
    const std::string& block = blocks[b];
    EXPECT_EQ(block.rfind("p-y Curve Computed Using Liquefied Sand Criteria", 0), 0u);
    EXPECT_FALSE(Contains(block, "Soil Layer Number"));
    EXPECT_FALSE(Contains(block, "Normalized depth")) << "layer 1 uses the true depth";
    EXPECT_NEAR(Labelled(block, "Pd"), kPd610, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "B "), h.B, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "C "), h.C, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "Upper limit on P"), h.P_u, 5.0e-4);
    EXPECT_NEAR(Labelled(block, "Yu "), h.y_u_mm / 1000.0, 5.0e-6);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
      const double y = b == 0 ? fixed[i]
                              : (i < 16 ? static_cast<double>(i) * h.y_u_mm / 15.0 / 1000.0
                                        : 1.05 * h.y_u_mm / 1000.0);
      EXPECT_NEAR(rows[i].first, y, kPrinted) << i;
      EXPECT_NEAR(rows[i].second, Dilative_Hand_p(h, y * 1000.0), kPrinted) << i;
    }
    if (b == 1) {
      EXPECT_NEAR(rows[16].second, 15.0 * kPd610, kPrinted) << "on the cap";
    }
  }
  const std::string plot = run.Finish().plot;
  Expect_Plot_Curve(plot, 2,
                    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                    "): y(m),  p(kN/m),  for liquefied sand");
}

// Below the first layer the normalized depth is gamma' z_t / 10 kN/m3: under
// 2 m of clay at 18 kN/m3 a liquefied sand at 9 kN/m3 has, at 3 m, gamma' =
// 15 and z_n = 4.5; at 5.5 m gamma' = 12.27273, z_n = 6.75, beyond 6 m.
TEST(LiquefiedSandTest, DeeperLayerTakesTheNormalizedDepth) {
  PYRun run(Liq_Input(
      {{4, 0.0, 2.0, "18 60 0.007", "18 60 0.007"}, {kLiquefiedSand, 2.0, 20.0, "9", "9"}},
      {3.0, 5.5}));
  const std::vector<std::string> blocks = Printed_Blocks(run);
  ASSERT_EQ(blocks.size(), 2u) << "the two liquefied sand curves";
  const double z_n[] = {4.5, 6.75};
  for (std::size_t b = 0; b < 2; ++b) {
    const std::string& block = blocks[b];
    EXPECT_NEAR(Labelled(block, "Normalized depth below ground surface in meters*"), z_n[b],
                5.0e-4);
    EXPECT_TRUE(Contains(block, "by 10 kN/m3, as recommended by Rollins, et al. (2005)"));
    EXPECT_EQ(Contains(block, "6.0 meters recommended by Rollins"), b == 1);
    const DilativeHand h = Dilative_Hand(kPd610, z_n[b]);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    ASSERT_LT(h.y_u_mm, 150.0) << "capped: spaced by y_u / 15";
    EXPECT_NEAR(rows[7].second, Dilative_Hand_p(h, 7.0 * h.y_u_mm / 15.0), kPrinted);
    EXPECT_NEAR(rows[16].second, h.P_u, kPrinted);
  }
}

// The secant modulus of the analysis: Es = (p_m / y_m) p(y / y_m) / y, 0 at
// zero deflection. Node 11 of the 20-m pile lies at 2 m (layer 1, capped
// curve of the test above).
TEST(LiquefiedSandTest, SecantModulusWithMultipliers) {
  const DilativeHand h = Dilative_Hand(kPd610, 2.0);
  const std::vector<LayerInput> layers = {{kLiquefiedSand, 0.0, 20.0, "9", "9"}};
  for (bool multipliers : {false, true}) {
    for (double y : {0.0, 0.02, 0.3}) {
      SCOPED_TRACE(std::to_string(y) + (multipliers ? " with multipliers" : ""));
      PYRun run(Pile_Input(multipliers ? "UsePYModifiers YES\n" : "", layers,
                           multipliers ? kHalfAndDouble : "", "", 20.0, true));
      ASSERT_NEAR(run.state().nodes.ZNode[11], 2.0, 1.0e-12);
      run.Deflect_All(y);
      Compute_Soil_Moduli(run.state());
      ASSERT_EQ(run.status(), 0);
      const double p_m = multipliers ? 0.5 : 1.0;
      const double y_m = multipliers ? 2.0 : 1.0;
      const double expected = y == 0.0 ? 0.0 : p_m * Dilative_Hand_p(h, y / y_m * 1000.0) / y;
      EXPECT_NEAR(run.state().nodes.Es_Node[11], expected, 1.0e-10 * std::max(1.0, expected));
    }
  }
}

// ---------------------------------------------------------------------------
// Hybrid model.

struct HybridHand {
  DilativeHand d;
  double p_ur, y50, y_i, p_i, y_x;
  int curve_case;
};

// SI quantities: b in m, z_t in m, gamma' kN/m3, S_r kPa; layer 1.
HybridHand Hybrid_Hand(double b, double z_t, double gamma, double S_r, double eps50) {
  HybridHand h{};
  const double P_d = b < 0.3 ? b / 0.3 * (3.81 * std::log(0.3) + 5.6) : 3.81 * std::log(b) + 5.6;
  h.d = Dilative_Hand(P_d, z_t);
  h.p_ur = std::min((3.0 + gamma * z_t / S_r + 0.5 * z_t / b) * S_r * b, 9.0 * S_r * b);
  h.y50 = 2.5 * eps50 * b;
  // 0.5 p_ur (y / y50)^(1/3) = P_d A (1000 B y)^C.
  h.y_i = std::pow(
      0.5 * h.p_ur * std::pow(h.y50, -1.0 / 3.0) / (P_d * h.d.A * std::pow(1000.0 * h.d.B, h.d.C)),
      1.0 / (h.d.C - 1.0 / 3.0));
  h.p_i = P_d * h.d.A * std::pow(1000.0 * h.d.B * h.y_i, h.d.C);
  const double y_ud = h.d.y_u_mm / 1000.0;
  const bool t1 = y_ud < 8.0 * h.y50;
  const bool t2 = h.p_ur < h.d.P_u;
  const bool t3 = h.y_i > y_ud;
  h.curve_case = t1 && !t2 && t3    ? 1
                 : t1 && t2 && !t3  ? 2
                 : !t1 && t2 && t3  ? 3
                 : t1 && !t2 && !t3 ? 4
                 : !t1 && !t2 && t3 ? 5
                                    : 0;
  if (h.curve_case == 3) h.y_x = std::pow(h.p_ur / (h.d.A * P_d), 1.0 / h.d.C) / (1000.0 * h.d.B);
  if (h.curve_case == 4) h.y_x = h.y50 * std::pow(2.0 * h.d.P_u / h.p_ur, 3);
  return h;
}

double Hybrid_Hand_p(const HybridHand& h, double y) {
  const double residual = y <= 8.0 * h.y50 ? 0.5 * h.p_ur * std::pow(y / h.y50, 1.0 / 3.0) : h.p_ur;
  return std::min(residual, Dilative_Hand_p(h.d, y * 1000.0));
}

// The printed deflections of each case, written from the case rules.
std::array<double, 17> Hybrid_Hand_Deflections(const HybridHand& h) {
  std::array<double, 17> y{};
  const double y_ud = h.d.y_u_mm / 1000.0;
  if (h.curve_case == 2) {
    const int n = std::clamp(static_cast<int>(17.0 * h.p_i / h.p_ur) - 1, 1, 15);
    std::size_t i = 1;
    for (int k = 1; k < n; ++k) y[i++] = k * h.y_i / (n - 1);
    for (int m = 1; m <= 15 - n; ++m) y[i++] = h.y_i + m * (8.0 * h.y50 - h.y_i) / (16 - n);
    y[15] = std::max(y_ud, 8.0 * h.y50);
    y[16] = 1.5 * y[15];
  } else if (h.curve_case == 4) {
    for (int k = 1; k <= 8; ++k) y[static_cast<std::size_t>(k)] = k * h.y_i / 8.0;
    for (int j = 1; j <= 6; ++j)
      y[static_cast<std::size_t>(8 + j)] = h.y_i + j * (h.y_x - h.y_i) / 7.0;
    y[15] = h.y_x;
    y[16] = 1.5 * h.y_x;
  } else {
    const double last = h.curve_case == 3 ? h.y_x : y_ud;
    for (int k = 0; k <= 15; ++k) y[static_cast<std::size_t>(k)] = k * last / 15.0;
    y[16] = 1.5 * last;
  }
  return y;
}

// At 0.5 m in layer 1 of a 610-mm pile (gamma' 9 kN/m3; dilative y_ud =
// 150 mm, p_ud = 30.94556 kN/m), S_r and eps50 select each case; computed
// separately:
//   S_r 20, eps50 0.03:  p_ur 44.34500, y50 0.045750, y_i 0.154571: case 1
//   S_r 2,  eps50 0.03:  p_ur 6.90500, y_i 0.063219, p_i 3.84550: case 2
//   S_r 10, eps50 0.002: p_ur 23.54500, y50 0.003050, y_i 0.175960: case 3
//   S_r 20, eps50 0.05:  y50 0.076250, y_i 0.142422, p_i 27.30615: case 4
//   S_r 20, eps50 0.002: y_i 0.238555: case 5
//   S_r 2,  eps50 0.002: y_i 0.097569: T2 alone, no case.
TEST(HybridLiquefiedSandTest, EachCaseAndItsPrintedCurve) {
  struct Case {
    double S_r, eps50;
    int curve_case;
    int intersections;  // -1: no line
    const char* note;
  };
  const Case cases[] = {
      {20.0, 0.03, 1, 0, "because it underlies the residual stress curve."},
      {2.0, 0.03, 2, 1, "liquefied sand and the upper section is defined by residual stress"},
      {10.0, 0.002, 3, 1, "curve at a pile displacement less than 0.150 meters (150 mm)."},
      {20.0, 0.05, 4, 2, "cross twice and the hybrid p-y curve"},
      {20.0, 0.002, 5, 0, nullptr},
      {2.0, 0.002, 0, -1, nullptr},
  };
  const double y_i[] = {0.154571, 0.063219, 0.175960, 0.142422, 0.238555, 0.097569};
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    const Case& t = cases[c];
    SCOPED_TRACE("case " + std::to_string(t.curve_case));
    const std::string values = "9 0 " + std::to_string(t.S_r) + " " + std::to_string(t.eps50);
    PYRun run(Liq_Input({{kHybridLiquefiedSand, 0.0, 20.0, values, values}}, {0.5}));
    const std::vector<std::string> blocks = Printed_Blocks(run);
    ASSERT_EQ(blocks.size(), 1u);
    const std::string& block = blocks[0];
    const HybridHand h = Hybrid_Hand(0.61, 0.5, 9.0, t.S_r, t.eps50);
    ASSERT_EQ(h.curve_case, t.curve_case);
    EXPECT_NEAR(h.y_i, y_i[c], 1.0e-6);
    EXPECT_NEAR(h.d.P_u, 30.94556, 1.0e-5);

    EXPECT_EQ(block.rfind("p-y Curve Computed Using the Hybrid Model for Liquefied Sand\n" +
                              std::string(60, '-') + "\n",
                          0),
              0u);
    EXPECT_NEAR(Labelled(block, "Pu on Residual Curve"), h.p_ur, 5.0e-4);
    EXPECT_NEAR(Labelled(block, "Y50 on Residual Curve"), h.y50, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "Diameter Factor Pd"), kPd610, 5.0e-7);
    EXPECT_NEAR(Labelled(block, "Input value for Epsilon_50"), t.eps50, 5.0e-5);
    if (t.intersections < 0) {
      EXPECT_FALSE(Contains(block, "Number of intersection points"));
    } else {
      EXPECT_EQ(Labelled(block, "Number of intersection points between curves"), t.intersections);
    }
    if (t.curve_case == 2) {
      EXPECT_NEAR(Labelled(block, "Intersection point y_i "), h.y_i, 5.0e-6);
      EXPECT_NEAR(Labelled(block, "Intersection point p_i "), h.p_i, 5.0e-4);
    }
    if (t.curve_case == 4) {
      EXPECT_NEAR(Labelled(block, "Second intersection point y_2i "), h.y_x, 5.0e-6);
    }
    for (const char* note : {"because it underlies", "upper section is defined by residual",
                             "less than 0.150 meters", "cross twice"}) {
      EXPECT_EQ(Contains(block, note), t.note != nullptr && Contains(t.note, note)) << note;
    }

    const std::array<double, 17> y = Hybrid_Hand_Deflections(h);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
      EXPECT_NEAR(rows[i].first, y[i], kPrinted) << i;
      EXPECT_NEAR(rows[i].second, Hybrid_Hand_p(h, y[i]), kPrinted) << i;
    }
    Expect_Plot_Curve(run.Finish().plot, 1,
                      "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points "
                      "on p-y curve no. ",
                      "): y(m), p(kN/m), hybrid model for liquefied sand");
  }
}

// The case-2 point count n = trunc(17 p_i / p_ur) - 1 is held within 1 to
// 15, so that a curve always has 17 points: with p_ur = 0 (no blow count,
// no input strength: S_r = 0) the curve is zero and still has 17 rows.
TEST(HybridLiquefiedSandTest, NoResidualStrengthGivesNoResistance) {
  PYRun run(Liq_Input({{kHybridLiquefiedSand, 0.0, 20.0, "9 0 0 0.01", "9 0 0 0.01"}}, {0.5, 3.0}));
  const std::vector<std::string> blocks = Printed_Blocks(run);
  ASSERT_EQ(blocks.size(), 2u);
  for (const std::string& block : blocks) {
    EXPECT_EQ(Labelled(block, "Pu on Residual Curve"), 0.0);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    for (const auto& row : rows) {
      EXPECT_EQ(row.second, 0.0);
      EXPECT_TRUE(std::isfinite(row.first));
    }
  }
  EXPECT_FALSE(Contains(run.Finish().report, "Not-a-Number"));
  EXPECT_EQ(Plot_Records(run.Finish().plot, "Line 8(").size(), 34u);
}

// The residual strength is 0 (computed from the blow count) or a strength:
// a negative one, or one below 1e-10 that the curve would count as none, is
// refused as its line is read.
TEST(HybridLiquefiedSandTest, ResidualStrengthIsZeroOrAStrength) {
  struct Case {
    const char* name;
    const char* top;
    int status;
  };
  const Case cases[] = {
      {"computed from the blow count", "57 8 0 0", 0},
      {"input", "57 8 200 0", 0},
      {"the smallest strength", "57 8 1E-10 0", 0},
      {"negative", "57 8 -30 0", 192},
      {"vanishing", "57 8 1E-12 0", 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read =
        Read_Input(Pile_Input("", {{kHybridLiquefiedSand, 0, 70, c.top, "58 10 0 0"}}, "", ""));
    EXPECT_EQ(read.status(), c.status) << read.report;
    if (c.status == 0) continue;
    EXPECT_TRUE(Contains(read.report,
                         "Problem:  The residual shear strength at the top of soil layer 1 (SOIL "
                         "LAYERS) ="));
    EXPECT_TRUE(Contains(read.report,
                         "It must be 0 (computed from the blow count) or between "
                         "1.0E-10 and 1.0E+15."));
  }
}

// Without input S_r the residual strength comes from (N1)60-cs, in psf:
// N = 16 and 20 give 742.4853 (the value at 16 is held), N = 2.5 gives
// 43.9644535 (half the value at 5); eps50 from N = 0 is 0.1537, held at 0.05,
// from N = 30 it is 0.1537 e^(-6.87) = 0.000160, held at 0.0005.
TEST(HybridLiquefiedSandTest, ResidualStrengthAndStrainFromBlowCount) {
  struct Case {
    double N, S_r_psf, eps50;
  };
  for (const Case& c :
       {Case{16.0, 742.4853, 0.1537 * std::exp(-0.229 * 16.0)},
        Case{20.0, 742.4853, 0.1537 * std::exp(-0.229 * 20.0)}, Case{2.5, 43.9644535, 0.05},
        Case{0.0, 0.0, 0.05}, Case{30.0, 742.4853, 0.0005}}) {
    SCOPED_TRACE(c.N);
    const std::string values = "60 " + std::to_string(c.N) + " 0 0";
    PYRun run(Pile_Input("PrintPYCurves YES\n", {{kHybridLiquefiedSand, 0.0, 70.0, values, values}},
                         "", Printed_Depths({5.0})));
    const std::vector<std::string> blocks = Printed_Blocks(run);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(Labelled(blocks[0], "Input value for SPT blowcount (N1)60-cs"), c.N, 0.05);
    EXPECT_NEAR(Labelled(blocks[0], "Computed value for residual shear strength"), c.S_r_psf,
                5.0e-5);
    EXPECT_NEAR(Labelled(blocks[0], "Value of Epsilon_50 computed from STP blowcount"), c.eps50,
                5.0e-5);
    // p_ur in lb/in from S_r in psi (psf / 144, once), 24-in pile at 5 ft,
    // gamma' 60 pcf.
    const double S_r = c.S_r_psf / 144.0;
    const double p_ur =
        S_r > 0.0 ? std::min((3.0 + 60.0 / 1728.0 * 60.0 / S_r + 0.5 * 60.0 / 24.0) * S_r * 24.0,
                             9.0 * S_r * 24.0)
                  : 0.0;
    EXPECT_NEAR(Labelled(blocks[0], "Pu on Residual Curve"), p_ur, 5.0e-4);
  }
}

// ---------------------------------------------------------------------------
// The same problem in US customary and SI units: a 24-in (609.6-mm) pile, a
// clay crust 5 ft (1.524 m) thick at 115 pcf (18.06506 kN/m3) over the
// liquefied sand at 57 pcf (8.953986 kN/m3). At a node 10 ft (3.048 m) deep,
// deflected 1 in (0.0254 m), p in lb/in equals p in kN/m times 5.710147.

constexpr double kKNPerM3PerPcf = 0.15708746384;  // 4.4482216152605 N / 0.3048^3 m3

std::string Same_Problem(bool si, const std::string& layer_us, const std::string& layer_si,
                         int type) {
  const std::vector<LayerInput> us = {{4, 0.0, 5.0, "115 1500 0.007", "115 1500 0.007"},
                                      {type, 5.0, 40.0, layer_us, layer_us}};
  const double g_clay = 115.0 * kKNPerM3PerPcf;
  const std::string clay = std::to_string(g_clay) + " 71.8200 0.007";
  const std::vector<LayerInput> metric = {{4, 0.0, 1.524, clay, clay},
                                          {type, 1.524, 12.192, layer_si, layer_si}};
  std::string input = Pile_Input("", si ? metric : us, "", "", si ? 12.192 : 40.0, si);
  if (si) {
    const std::size_t at = input.find("610\n610\n");
    input.replace(at, 8, "609.6\n609.6\n");
  }
  return input;
}

double Node_p(const std::string& input, int node, double y) {
  PYRun run(input);
  run.Deflect_All(y);
  Compute_Soil_Moduli(run.state());
  EXPECT_EQ(run.status(), 0) << run.Finish().report;
  return run.state().nodes.Es_Node[static_cast<std::size_t>(node)] * y;
}

TEST(LiquefiedSandUnitsTest, UsCustomaryAndSIAgree) {
  const std::string g = std::to_string(57.0 * kKNPerM3PerPcf);
  struct Case {
    const char* name;
    int type;
    std::string us, si;
  };
  // The hybrid: S_r 288 psf (13.78951 kPa) given, eps50 0.01; and from a
  // blow count of 9 with both values computed.
  const Case cases[] = {
      {"Liq Sand", kLiquefiedSand, "57", g},
      {"HyLiqSnd input S_r", kHybridLiquefiedSand, "57 0 288 0.01", g + " 0 13.789514 0.01"},
      {"HyLiqSnd from N", kHybridLiquefiedSand, "57 9 0 0", g + " 9 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (double y_in : {0.2, 1.0, 6.0}) {
      // 40 ft in 100 increments: node 26 is at 10 ft.
      const double p_us = Node_p(Same_Problem(false, c.us, c.si, c.type), 26, y_in);
      const double p_si = Node_p(Same_Problem(true, c.us, c.si, c.type), 26, y_in * 0.0254);
      EXPECT_GT(p_us, 0.0);
      EXPECT_NEAR(p_us / 5.710147, p_si, 2.0e-6 * p_si) << y_in;
    }
  }
}

// The examples of both models run to a normal end in both unit systems.
TEST(LiquefiedSandExamplesTest, RunToANormalEnd) {
  for (const char* name : {"soil-liqsand-si.dat", "soil-liqsand-us.dat", "soil-hyliqsnd-us.dat",
                           "soil-hyliqsnd-si.dat"}) {
    SCOPED_TRACE(name);
    const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name));
    EXPECT_EQ(out.status, 0) << out.report;
    EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1"));
    EXPECT_EQ(Plot_Records(out.plot, "Line 8(").size(), 34u) << "two printed curves";
    EXPECT_FALSE(Contains(out.report, "Not-a-Number"));
  }
}

}  // namespace
}  // namespace ravok::test
