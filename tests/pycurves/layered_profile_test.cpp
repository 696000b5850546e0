// Layered soil profiles in whole runs: soft clay over sand and sand over stiff
// clay (with and without free water), with the layering correction off and
// on. At the interface the deflection, moment and shear stay continuous and
// in equilibrium with the soil reactions, and each node's reaction lies on
// the p-y curve of its own layer, the lower layer's shallow resistance taken
// at the equivalent depth of a hand-computed Georgiadis (1983) integral and
// its initial slope at the true depth. Also: the ultimate-resistance
// integrals of loess and user-curve layers, the API sand's sloping-ground
// factor for a deflection of zero, and the rejection of a negative sand k.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/sand_hand.h"
#include "pycurves/stiff_clay_fixture.h"

namespace ravok::test {
namespace {

// ---------------------------------------------------------------------------
// Reading the results.

// One node of the converged solution, from its Line 10 plot record: depth,
// deflection, moment, shear and soil reaction (internal units).
struct NodeResult {
  double x, y, M, V, p;
};

std::vector<NodeResult> Node_Results(const std::string& plot) {
  std::vector<NodeResult> nodes;
  std::istringstream lines(plot);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    std::array<double, 5> v{};
    for (std::size_t f = 0; f < v.size(); ++f) v[f] = std::stod(line.substr(15 * f, 15));
    nodes.push_back({v[0], v[1], v[2], v[3], v[4]});
  }
  return nodes;
}

// The numbers of the row of `layer` in the layering table (layer, top,
// equivalent depth, then F0 and F1 where printed); empty without a table.
std::vector<double> Layering_Row(const std::string& report, int layer) {
  const std::size_t table = report.find("Layering Correction Equivalent Depths");
  if (table == std::string::npos) return {};
  std::istringstream lines(report.substr(table));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    int number = 0;
    if (line.rfind("    ", 0) != 0 || !(cells >> number) || number != layer) continue;
    std::vector<double> row{static_cast<double>(number)};
    std::string cell;
    while (cells >> cell) {
      if (cell != "Yes" && cell != "No" && cell != "N.A.") row.push_back(std::stod(cell));
    }
    return row;
  }
  return {};
}

// ---------------------------------------------------------------------------
// Hand computations.

// Root of the increasing function f on [0, hi] by bisection (to 1e-12 hi).
double Root(const std::function<double(double)>& f, double hi) {
  double lo = 0.0;
  while (hi - lo > 1.0e-12 * (1.0 + hi)) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// The ultimate resistance of a sand in the correction, from its own ground
// surface down while the wedge governs (the flow-around resistance of
// Reese et al. is 53.8 gamma' b d at phi = 35, above the wedge down to z/b =
// 17), is A(z/b) pst(z), with
//   pst(z) = gamma' (C1 z^2 + C2 b z)   (C1, C2 the API wedge coefficients)
//   A(x) = a0 + a1 x + a2 x^2 + a3 x^3  (static, x <= 4.5),
// a0 = 2.8640755231, a1 = -0.870099479427, a2 = 0.074871794968,
// a3 = 0.0045936285796 (the calibration of the correction, 2.83 at the
// surface and 0.88 at 4.5 b as Reese's table). Its integral from 0 to H is
// the closed form
//   gamma' sum_k a_k / b^k [C1 H^(k+3) / (k+3) + C2 b H^(k+2) / (k+2)].
double Sand_Wedge_Integral(double phi, double gamma, double b, double H) {
  constexpr std::array<double, 4> a = {2.8640755231, -0.870099479427, 0.074871794968,
                                       0.0045936285796};
  const sand::ApiHand c = sand::Api_Flat(phi, gamma, b, 1.0, false);
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    sum += a[static_cast<std::size_t>(k)] / std::pow(b, k) *
           (c.C1 * std::pow(H, k + 3) / (k + 3) + c.C2 * b * std::pow(H, k + 2) / (k + 2));
  }
  return gamma * sum;
}

// Matlock's p_u = (3 + gamma' z / c + J z / b) c b, below its 9 c b cap, is
// linear: 3 c b + s z with s = gamma' b + J c. Depth where its integral
// 3 c b z + s z^2 / 2 reaches F (or, past the cap at z_9 = 6 c b / s, 9 c b).
double Clay_Equivalent_Depth(double c, double gamma, double J, double b, double F) {
  const double a = 3.0 * c * b;
  const double s = gamma * b + J * c;
  const double z9 = 6.0 * c * b / s;
  const double F9 = a * z9 + s * z9 * z9 / 2.0;
  if (F > F9) return z9 + (F - F9) / (9.0 * c * b);
  return (-a + std::sqrt(a * a + 2.0 * s * F)) / s;
}

// Reese, Cox and Koop (1975), stiff clay with free water, static curve with
// p_c and A = A_s, bounded by the initial line kz y.
double Free_Water_Static_p(double p_c, double A, double y50, double kz, double y) {
  const double r = y / y50;
  double p = p_c * (0.5 * std::sqrt(6.0 * A) - 0.75 * A - 0.411);
  if (y <= A * y50) {
    p = 0.5 * p_c * std::sqrt(r);
  } else if (y <= 6.0 * A * y50) {
    p = 0.5 * p_c * std::sqrt(r) - 0.055 * p_c * std::pow(y / (A * y50) - 1.0, 1.25);
  } else if (y <= 18.0 * A * y50) {
    p = 0.5 * p_c * std::sqrt(6.0 * A) - 0.411 * p_c - 0.0625 * p_c * (y - 6.0 * A * y50) / y50;
  }
  return std::min(p, kz * y);
}

double As_Of(double r) {  // Reese, Cox and Koop's A_s of z / b
  const double a = 0.0068981 * r * r * r - 0.0786111 * r * r + 0.2958796 * r + 0.2345;
  return (r > 3.3 || a > 0.6) ? 0.6 : a;
}

// ---------------------------------------------------------------------------
// Continuity and equilibrium at an interface between nodes i and i + 1.
//
// The difference equations balance the soil reactions node by node, so the
// change of shear over an increment equals the reaction integrated by the
// trapezoidal rule (1 %). The change of moment equals the shear integrated
// the same way, except that the shear at a node where the reaction jumps is
// a central difference smeared over one increment, off by up to h |dp| / 2:
// tolerance h^2 |dp| / 4 + 1 %. Where the moment keeps its sign the pile
// bends one way, so the slope changes monotonically through the interface:
// a jump or kink in the deflection would break that.
void Expect_Continuous_At(const std::vector<NodeResult>& n, std::size_t i) {
  ASSERT_GE(i, 2u);
  ASSERT_LT(i + 2, n.size());
  for (std::size_t j = i - 1; j <= i + 1; ++j) {
    SCOPED_TRACE(n[j].x);
    const double h = n[j + 1].x - n[j].x;
    const double dV = n[j + 1].V - n[j].V;
    EXPECT_NEAR(dV, 0.5 * (n[j].p + n[j + 1].p) * h, 0.01 * std::fabs(dV));
    const double dM = n[j + 1].M - n[j].M;
    const double jump = std::fabs(n[j + 1].p - n[j].p);
    EXPECT_NEAR(dM, 0.5 * (n[j].V + n[j + 1].V) * h, 0.25 * h * h * jump + 0.01 * std::fabs(dM));
  }
  const double sign = n[i].M > 0.0 ? 1.0 : -1.0;
  for (std::size_t j = i - 2; j <= i + 1; ++j) {
    ASSERT_GT(sign * n[j + 1].M, 0.0);
    const double slope_before = n[j + 1].y - n[j].y;
    const double slope_after = n[j + 2].y - n[j + 1].y;
    EXPECT_GT(sign * (slope_after - slope_before), 0.0) << "at " << n[j + 1].x;
  }
}

// Depth tolerance of a solved equivalent depth: the solver integrates by the
// trapezoidal rule in 1-cm steps h, overestimating the integral by about
// h^2 / 12 (p_u'(z) - p_u'(0)), i.e. 0.3 lb in the US profile below, which
// moves the root by 0.3 lb / p_u ~ 3e-4 in. Allow 2e-3 in (5e-5 m).
constexpr double kDepthUS = 2.0e-3;
constexpr double kDepthSI = 5.0e-5;
// Converged reactions against hand curves: the moduli are those of the last
// iteration, whose deflections differ from the final ones by the convergence
// tolerance.
constexpr double kOnCurve = 2.0e-3;

// ---------------------------------------------------------------------------
// Soft clay over sand, US (examples/profile-clay-over-sand-us.dat): 24-in
// pile, 50 ft, nodes every 6 in; "SoftClay" 0-8 ft, gamma' = 50 pcf, c = 600
// psf, eps50 = 0.01; "Sand" 8-70 ft, gamma' = 60 pcf, phi = 35, k = 60 pci.
//
// F1 of the clay: its p_u = 3 c b + (gamma' b + 0.5 c) z = 300 + 2.77778 z
// lb/in (N_p <= 6.3 < 9 down to 96 in), so
//   F0(2) = 300 (96) + 2.77778 (96)^2 / 2 = 28800 + 12800 = 41600 lb.
// Equivalent depth of the sand (gamma' = 50 pcf, the mean from the surface to
// the layer top; phi = 35: C1 = 2.970448, C2 = 3.419182):
//   integral_0^z_eq A(z/24) pst(z) dz = 41600 lb  ->  z_eq = 95.36050 in
// (7.946708 ft; z_eq / b = 3.97 inside the polynomial's range), a little
// above the true 96 in: the clay offers about what the sand would.
TEST(LayeredProfileTest, SoftClayOverSandUS) {
  const double F0 = 41600.0;
  const double z_eq =
      Root([&](double z) { return Sand_Wedge_Integral(35.0, 50.0 / 1728.0, 24.0, z) - F0; }, 108.0);
  ASSERT_NEAR(z_eq, 95.36050, 1.0e-5) << "the hand computation itself";

  const std::string example =
      Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/profile-clay-over-sand-us.dat");
  for (const bool correction : {false, true}) {
    SCOPED_TRACE(correction ? "layering correction on" : "off");
    std::string input = example;
    if (!correction) {
      const std::string on = "UseLayeringCorrection YES";
      input.replace(input.find(on), on.size(), "UseLayeringCorrection NO");
    }
    const RunOutput out = Run_Input(input);
    ASSERT_EQ(out.status, 0) << out.messages;
    // Depth of the sand's top in its own scale.
    const double top = correction ? z_eq : 96.0;
    const std::vector<double> row = Layering_Row(out.report, 2);
    if (correction) {
      ASSERT_EQ(row.size(), 4u) << out.report;
      EXPECT_NEAR(row[2], z_eq / 12.0, kDepthUS / 12.0);
      EXPECT_NEAR(row[3], F0, 1.0e-6 * F0);
    } else {
      EXPECT_TRUE(row.empty()) << "no table without the correction";
    }

    // The curve printed 6 in below the interface: the wedge at the
    // equivalent depth top + 6, the flow around the pile and the initial
    // slope at the true 102 in; gamma' = (50 (96) + 60 (6)) / 102 pcf.
    const double gamma = (50.0 * 96.0 + 60.0 * 6.0) / 102.0 / 1728.0;
    const double Ka = std::pow(std::tan(sand::kPi / 4.0 - sand::Rad(17.5)), 2);
    const double pst = sand::Reese_Wedge(35.0, gamma, 24.0, top + 6.0, Ka);
    const std::vector<std::string> blocks = sand::Sand_Blocks(out.report);
    ASSERT_EQ(blocks.size(), 3u) << "7.5, 8.5 and 20 ft";
    const std::string& below = blocks[1];
    EXPECT_EQ(Labelled(below, "Depth of p-y curve below pile head"), 8.5);
    EXPECT_NEAR(Labelled(below, "Equiv. depth of p-y curve below ground surface"),
                (top + 6.0) / 12.0, 5.0e-4);
    // dPst/dz ~ 22 lb/in per inch here: the depth tolerance times 25.
    EXPECT_NEAR(Labelled(below, "Pst"), pst, sand::kLabelled + 25.0 * kDepthUS);
    EXPECT_NEAR(Labelled(below, "Psd"), sand::Reese_Flow(35.0, gamma, 24.0, 102.0),
                sand::kLabelled);
    EXPECT_NEAR(Labelled(below, "Maximum Es value"), 60.0 * 102.0, sand::kLabelled);

    // Nodes 90 (clay), 96 and 102 (sand; the interface node belongs to the
    // layer below).
    const std::vector<NodeResult> n = Node_Results(out.plot);
    ASSERT_EQ(n.size(), 101u);
    ASSERT_EQ(n[16].x, 96.0);
    const double c = 600.0 / 144.0;
    const double pu_clay = (3.0 + (50.0 / 1728.0) * 90.0 / c + 0.5 * 90.0 / 24.0) * c * 24.0;
    EXPECT_NEAR(-n[15].p, 0.5 * pu_clay * std::cbrt(n[15].y / 0.6), kOnCurve * -n[15].p);
    for (const std::size_t i : {std::size_t{16}, std::size_t{17}}) {
      const double x = n[i].x;
      const double g = (50.0 * 96.0 + 60.0 * (x - 96.0)) / x / 1728.0;
      const double z = top + (x - 96.0);
      const sand::ReeseHand h = sand::Reese_Curve(35.0, g, 60.0, 24.0, z, false,
                                                  sand::Reese_Wedge(35.0, g, 24.0, z, Ka), x);
      EXPECT_NEAR(-n[i].p, sand::Reese_p(h, n[i].y), kOnCurve * -n[i].p) << x;
    }
    Expect_Continuous_At(n, 15);
  }
}

// ---------------------------------------------------------------------------
// Sand over stiff clay, SI: 0.61-m pile, 18 m, nodes every 0.18 m; "Sand"
// 0-2.5 m, gamma' = 9 kN/m3, phi = 35, k = 16300 kN/m3; below it stiff clay
// to 21 m with gamma' = 9 kN/m3 and c = 100 kPa, eps50 = 0.005, with free
// water ("StfClyBW", k = 135000 kN/m3) or without ("StfClyAW").
//
// F1 of the sand (layer 1, its own depths): the closed form above at H = 2.5
// m (H / b = 4.10), F0(2) = 226.335460 kN.
// "StfClyAW": p_u = 3 c b + (gamma' b + 0.5 c) z = 183 + 55.49 z kN/m, so
//   183 z + 27.745 z^2 = 226.335  ->  z_eq = 1.064882 m,
// shallower than the true 2.5 m: the clay is the stronger soil.
// "StfClyBW": the residual resistance of the static curve,
//   p_u = p_c (0.5 sqrt(6 A_s) - 0.75 A_s - 0.411),
//   p_c = min(2 c b + gamma' b z + 2.83 c z, 11 c b) = min(122 + 288.49 z, 671),
// with A_s(z / b); integrated by Simpson's rule in 1-mm steps below,
// z_eq = 4.721909 m. The residual is 0.6 % to 8.8 % of p_c, so the layer's
// own soil needs more depth than the sand did.
struct ClayCase {
  const char* name;
  LayerInput clay;
  double z_eq;  // m
};

double Free_Water_Residual_Integral(double H) {
  const auto pu = [](double z) {
    const double A = As_Of(z / 0.61);
    const double pc = std::min(122.0 + 288.49 * z, 671.0);
    return pc * (0.5 * std::sqrt(6.0 * A) - 0.75 * A - 0.411);
  };
  const int steps = 2 * static_cast<int>(std::ceil(H / 0.002));
  const double h = H / steps;
  double sum = pu(0.0) + pu(H);
  for (int j = 1; j < steps; ++j) sum += (j % 2 == 1 ? 4.0 : 2.0) * pu(j * h);
  return sum * h / 3.0;
}

TEST(LayeredProfileTest, SandOverStiffClaySI) {
  const double F0 = Sand_Wedge_Integral(35.0, 9.0, 0.61, 2.5);
  ASSERT_NEAR(F0, 226.335460, 1.0e-6) << "the hand computation itself";
  const double z_bw = Root([&](double z) { return Free_Water_Residual_Integral(z) - F0; }, 20.0);
  ASSERT_NEAR(z_bw, 4.721909, 2.0e-6);
  const ClayCase cases[] = {
      {"with free water", {3, 2.5, 21.0, "9 100 0.005 135000", "9 100 0.005 135000"}, z_bw},
      {"without free water",
       {4, 2.5, 21.0, "9 100 0.005", "9 100 0.005"},
       Clay_Equivalent_Depth(100.0, 9.0, 0.5, 0.61, F0)},
  };
  ASSERT_NEAR(cases[1].z_eq, 1.064882, 1.0e-6);
  const LayerInput sand{6, 0.0, 2.5, "9 35 16300", "9 35 16300"};

  for (const ClayCase& k : cases) {
    for (const bool correction : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (correction ? ", correction on" : ", off"));
      std::string input = Pile_Input(std::string("PrintPYCurves YES\nUseLayeringCorrection ") +
                                         (correction ? "YES\n" : "NO\n"),
                                     {sand, k.clay}, "", Printed_Depths({2.7}), 18.0, true);
      // Head shear 90 kN, and deflections converged to 2.54e-7 m: the Welch
      // curve's p grows as y^(1/4), so a node's reaction is only as close to
      // its curve as a quarter of the deflection's relative error.
      const std::string load = "1 1 1000.0 0.0 0.0 1";
      input.replace(input.find(load), load.size(), "1 1 90.0 0.0 0.0 1");
      const std::string tolerance = "ConvergenceTolerance\n1.0E-05";
      input.replace(input.find(tolerance), tolerance.size(), "ConvergenceTolerance\n2.54E-07");
      const RunOutput out = Run_Input(input);
      ASSERT_EQ(out.status, 0) << out.messages;
      const double top = correction ? k.z_eq : 2.5;
      if (correction) {
        const std::vector<double> row = Layering_Row(out.report, 2);
        ASSERT_EQ(row.size(), 4u) << out.report;
        EXPECT_NEAR(row[2], k.z_eq, kDepthSI);
        // Simpson's rule on 100 intervals of the quintic A pst: error
        // H h^4 max|f^(4)| / 180, about 2e-6 kN.
        EXPECT_NEAR(row[3], F0, 1.0e-5);
      }

      // The curve 0.2 m below the interface, its wedge at top + 0.2.
      const std::vector<std::string> blocks = PY_Blocks(out.report);
      ASSERT_EQ(blocks.size(), 1u);
      const double z = top + 0.2;
      if (k.clay.type == 3) {
        EXPECT_NEAR(Labelled(blocks[0], "Equivalent depth of p-y curve"), z, 5.0e-4);
        EXPECT_NEAR(Labelled(blocks[0], "pct"), 122.0 + 288.49 * z, 5.0e-4 + 300.0 * kDepthSI);
      } else {
        EXPECT_NEAR(Labelled(blocks[0], "Equiv. depth of p-y curve below ground surface"), z,
                    5.0e-4);
        EXPECT_NEAR(Labelled(blocks[0], "Pct"), 183.0 + 55.49 * z, 5.0e-4 + 60.0 * kDepthSI);
      }

      // Node 14 at 2.34 m in the sand, node 15 at 2.52 m in the clay at
      // 0.02 m below its top.
      const std::vector<NodeResult> n = Node_Results(out.plot);
      ASSERT_EQ(n.size(), 101u);
      ASSERT_NEAR(n[14].x, 2.52, 1.0e-9);
      const double y = n[14].y;
      const double z15 = top + 0.02;
      double p = 0.0;
      if (k.clay.type == 3) {
        const double p_c = std::min(122.0 + 288.49 * z15, 671.0);
        p = Free_Water_Static_p(p_c, As_Of(z15 / 0.61), 0.00305, 135000.0 * 2.52, y);
      } else {
        const double p_u = std::min(183.0 + 55.49 * z15, 549.0);
        p = std::min(0.5 * p_u * std::pow(y / (2.5 * 0.005 * 0.61), 0.25), p_u);
      }
      EXPECT_NEAR(-n[14].p, p, kOnCurve * p);
      const sand::ReeseHand h = sand::Reese_Flat(35.0, 9.0, 16300.0, 0.61, 2.34, false);
      EXPECT_NEAR(-n[13].p, sand::Reese_p(h, n[13].y), kOnCurve * -n[13].p);
      Expect_Continuous_At(n, 13);
    }
  }
}

// ---------------------------------------------------------------------------
// Which depth each model takes below another layer, at the node 0.02 m
// below the clay's top (true depth 2.52 m) with no deflection: the shallow
// resistance at the equivalent depth z = z_eq + 0.02, the initial slope k z
// at the true depth. At zero deflection "StfClyBW" and "StfClyAK" return the
// initial slope k z_t; "StfClyAW" the secant of its static curve at y0 =
// 2e-5 b, 0.5 p_u (y0 / y50)^0.25 / y0 with p_u = 183 + 55.49 z (z_eq =
// 1.064882 m for both clays without free water, hand-computed above).
TEST(LayeredProfileTest, StiffClaysTakeTheWedgeAtTheEquivalentDepthAndKzAtTheTrueDepth) {
  const LayerInput sand{6, 0.0, 2.5, "9 35 16300", "9 35 16300"};
  const double y0 = 2.0e-5 * 0.61;
  const double welch =
      0.5 * (183.0 + 55.49 * (1.064882 + 0.02)) * std::pow(y0 / (2.5 * 0.005 * 0.61), 0.25) / y0;
  struct Case {
    LayerInput clay;
    double Es;
  };
  const Case cases[] = {
      {{3, 2.5, 21.0, "9 100 0.005 135000", "9 100 0.005 135000"}, 135000.0 * 2.52},
      {{5, 2.5, 21.0, "9 100 0.005 135000", "9 100 0.005 135000"}, 135000.0 * 2.52},
      {{4, 2.5, 21.0, "9 100 0.005", "9 100 0.005"}, welch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clay.type);
    int status = -1;
    const double Es =
        Node_Modulus(Pile_Input("UseLayeringCorrection YES\n", {sand, c.clay}, "", "", 18.0, true),
                     15, 0.0, &status);
    EXPECT_EQ(status, 0);
    // The Welch value moves with the solved z_eq: 55.49 kN/m per m of the
    // depth tolerance, on p_u = 243 kN/m, is 1.1e-5 of Es.
    EXPECT_NEAR(Es, c.Es, 2.0e-5 * c.Es);
  }
}

// ---------------------------------------------------------------------------
// The ultimate-resistance integrals of layers without an equivalent depth of
// their own, carried to the clay below them (whole runs):
// - "KS Loess" 5-15 ft below the pile head (the ground surface at 5 ft, so
//   every point lies more than 2b = 48 in down the pile and q_c is not
//   reduced), q_c = 200 to 300 psi, static loading (N = 1):
//   F1 = b 0.409 integral q_c dx = 24 (0.409) (250) (120) = 294480 lb.
//   "SoftClay" below, c = 1000 psf = 6.94444 psi, gamma' = 100 pcf (the
//   loess's, the mean to the layer top): p_u = 500 + 4.86111 z lb/in
//   reaches 9 c b = 1500 lb/in at z = 205.714 in, where its integral is
//   205714.3 lb; z_eq = 205.714 + 88765.7 / 1500 = 264.891 in.
// - "User p-y" 0-3 m with last points p = 90 and 500 kN/m at its top and
//   bottom: F1 = 3 (90 + 500) / 2 = 885 kN. "SoftClay" below, c = 50 kPa,
//   gamma' = 18.5 kN/m3 (the mean of 18 and 19 over the user layer):
//   91.5 z + 18.1425 z^2 = 885  ->  z_eq = 4.903893 m (below 9 c b).
// F1 is Simpson's rule of a linear integrand, exact up to rounding.
TEST(LayeredProfileTest, LoessAndUserCurveLayersCarryTheirIntegralDown) {
  struct Case {
    const char* name;
    std::vector<LayerInput> layers;
    bool si;
    double F0, z_eq, tolerance;
  };
  const std::string user_top = "18 5\n0 0\n0.002 20\n0.005 40\n0.02 70\n0.1 90";
  const std::string user_bottom = "19 6\n0 0\n0.001 60\n0.003 150\n0.01 300\n0.04 450\n0.2 500";
  const Case cases[] = {
      {"loess",
       {{14, 5.0, 15.0, "100 200", "100 300"}, {1, 15.0, 70.0, "50 1000 0.01", "50 1000 0.01"}},
       false,
       294480.0,
       Clay_Equivalent_Depth(1000.0 / 144.0, 100.0 / 1728.0, 0.5, 24.0, 294480.0) / 12.0,
       kDepthUS / 12.0},
      {"user curves",
       {{17, 0.0, 3.0, user_top, user_bottom}, {1, 3.0, 21.0, "8 50 0.01", "8 50 0.01"}},
       true,
       885.0,
       Clay_Equivalent_Depth(50.0, 18.5, 0.5, 0.61, 885.0),
       kDepthSI},
  };
  EXPECT_NEAR(cases[0].z_eq * 12.0, 264.891, 1.0e-3);
  EXPECT_NEAR(cases[1].z_eq, 4.903893, 1.0e-6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = Run_Input(
        Pile_Input("UseLayeringCorrection YES\n", c.layers, "", "", c.si ? 18.0 : 50.0, c.si));
    ASSERT_EQ(out.status, 0) << out.messages;
    const std::vector<double> row = Layering_Row(out.report, 2);
    ASSERT_EQ(row.size(), 4u) << out.report;
    EXPECT_NEAR(row[3], c.F0, 1.0e-6 * c.F0);
    EXPECT_NEAR(row[2], c.z_eq, c.tolerance);
  }
}

// ---------------------------------------------------------------------------
// API sand on sloping ground with a pile deflection of zero at a node moved
// by the soil (y = 0, y_s = 0.1 in, so y' = 0.1 in) and the direction taken
// from the pile's own deflection (the option of the direction of y - y_s
// off): the direction is undecided and the wedge takes f = 1 + t, the downhill wedge, whichever way
// the ground slopes. Reese et al.'s slope modification with D1 = t / (1 + t),
// t = tan|theta| tan(beta):
//   pst = gamma' z [at_rest (4 D1^3 - 3 D1^2 + 1) + passive (b (1 - D1)
//         + z tan(beta) tan(alpha) (1 - D1)^2) - Ka_s b],
// at z = 60 in, theta = 10 degrees, phi = 35, gamma' = 60 pcf, k = 60 pci;
// the wedge governs, A = 3 - 0.8 (60 / 24) = 1 and
// Es = A p_u tanh(k z y' / (A p_u)) / y'.
TEST(LayeredProfileTest, ApiSandZeroDeflectionTakesTheDownhillWedge) {
  const double phi = sand::Rad(35.0);
  const double alpha = phi / 2.0;
  const double beta = sand::kPi / 4.0 + phi / 2.0;
  const double theta = sand::Rad(10.0);
  const double t = std::tan(theta) * std::tan(beta);
  const double root = std::sqrt(std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2));
  const double Ka_s = std::cos(theta) * (std::cos(theta) - root) / (std::cos(theta) + root);
  const double z = 60.0;
  const double b = 24.0;
  const double D1 = t / (1.0 + t);
  const double at_rest =
      0.4 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
      0.4 * z * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha));
  const double passive = std::tan(beta) / std::tan(beta - phi);
  const double pu =
      sand::kGamma * z *
      (at_rest * (4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0) +
       passive * (b * (1.0 - D1) + z * std::tan(beta) * std::tan(alpha) * (1.0 - D1) * (1.0 - D1)) -
       Ka_s * b);
  ASSERT_LT(pu, sand::Reese_Flow(35.0, sand::kGamma, b, z));
  const double Es = pu * std::tanh(60.0 * z * 0.1 / pu) / 0.1;

  for (const char* slope : {"10\n0\n", "-10\n0\n"}) {
    SCOPED_TRACE(slope);
    PYRun run(Pile_Input("UseOpppositeDirectionLoadforBatterandSoilMovement NO\n",
                         {{7, 0.0, 70.0, "60 35 60", "60 35 60"}}, "",
                         std::string("PILE BATTER AND SLOPE\n") + slope));
    RunState& state = run.state();
    Set_Up_PY_For_Load_Case(state);
    state.nodes.b_SoilMovementActive = true;
    state.nodes.soil_movement[11] = 0.1;
    run.Deflect_All(0.0);
    Compute_Soil_Moduli(state);
    ASSERT_EQ(run.status(), 0);
    EXPECT_NEAR(state.nodes.Es_Node[11], Es, 1.0e-10 * Es);
  }
}

// ---------------------------------------------------------------------------
// A negative k in a sand layer is Input Error 92, at either end: the k is
// interpolated over the layer, so a negative bottom value under a positive
// top value would turn the soil spring negative with depth. 0 at the top
// still selects the default k.
TEST(LayeredProfileTest, NegativeSandKIsAnInputError) {
  struct Case {
    int type;
    const char* top;
    const char* bottom;
    int status;
    const char* what;
  };
  const Case cases[] = {
      {6, "60 35 60", "60 35 -10", 192, "k at the bottom of soil layer 1 (SOIL LAYERS)"},
      {7, "60 35 60", "60 35 -10", 192, "k at the bottom of soil layer 1 (SOIL LAYERS)"},
      {6, "60 35 -5", "60 35 60", 192, "k at the top of soil layer 1 (SOIL LAYERS)"},
      {7, "60 35 0", "60 35 0", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.top) + " / " + c.bottom);
    const ReadResult read =
        Read_Input(Pile_Input("", {{c.type, 0.0, 70.0, c.top, c.bottom}}, "", ""));
    EXPECT_EQ(read.status(), c.status);
    if (c.status != 0) {
      EXPECT_TRUE(Contains(read.report, c.what));
      EXPECT_TRUE(Contains(read.report, "0 (the default) or between 1.0E-15 and 1.0E+15"));
    }
  }
}

// ---------------------------------------------------------------------------
// Both layered examples run to the end with the layering table and print the
// curve below the interface from the equivalent depth.
TEST(LayeredProfileTest, ExamplesRun) {
  for (const char* name : {"profile-clay-over-sand-us.dat", "profile-sand-over-stiffclay-si.dat"}) {
    SCOPED_TRACE(name);
    const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name));
    ASSERT_EQ(out.status, 0) << out.messages;
    const std::vector<double> row = Layering_Row(out.report, 2);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_GT(row[2], 0.0);
    EXPECT_TRUE(Contains(out.report, "This p-y curve is computed using the equivalent depth."));
  }
}

}  // namespace
}  // namespace ravok::test
