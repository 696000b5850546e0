// Rock p-y curves against hand calculations: weak rock (Reese 1997), vuggy
// limestone (strong rock) and massive rock (Liang et al. 2009, Hoek-Brown
// strength). Pile of the fixture: 24 in wide, E = 3.6e6 psi, I = 16286 in^4
// (EI = 5.862960e10 lb-in^2), 50 ft long in 100 increments (node 3 at 1 ft,
// node 5 at 2 ft, node 21 at 10 ft, node 41 at 20 ft).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/run_results.h"
#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "records/soil_profile.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// Weak rock from the ground surface: gamma' 140 pcf, q_u 400 psi, E_ir 1e5
// psi, RQD 30 % (alpha_r = 0.8), k_rm 0.0005 (y_rm = 0.012 in).
const LayerInput kWeakRock = {10, 0.0, 70.0, "140 400 100000 30 0.0005",
                              "140 400 100000 30 0.0005"};
// Vuggy limestone, gamma' 150 pcf, q_u 2000 psi (s_u = 1000 psi).
const LayerInput kVuggy = {11, 0.0, 70.0, "150 2000", "150 2000"};
// Massive rock: gamma' 150 pcf, sigma_ci 5000 psi, sandstone (code 10, m_i
// 17), nu 0.25, GSI 50, E_i 1.5e6 psi, E_rm computed.
const LayerInput kMassRock = {13, 0.0, 70.0, "150 5000 10 0.25 50 1.5E6 0",
                              "150 5000 10 0.25 50 1.5E6 0"};

std::string Block_Of(const std::string& report, const std::string& title, std::size_t i = 0) {
  return Block_From(report, title, i);
}

constexpr const char* kWeakTitle = "p-y Curve Computed Using Weak Rock Criteria";
constexpr const char* kVuggyTitle = "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
constexpr const char* kMassTitle =
    "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009";

// The printed curve rows against the listed deflections y and p(y) of the
// hand calculation (y printed with 5 to 8 decimals, p with 5, or F11.0
// beyond 1e5).
template <typename Curve>
void Expect_Rows(const std::string& block, const std::vector<double>& y, const Curve& p_of) {
  const auto rows = Curve_Rows(block);
  ASSERT_EQ(rows.size(), 17u);
  ASSERT_EQ(y.size(), 17u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double p = p_of(y[r]);
    EXPECT_NEAR(rows[r].first, y[r], y[r] > 0.001 ? 5e-6 : 5e-9) << "row " << r;
    EXPECT_NEAR(rows[r].second, p, p > 99999.99999 ? 0.5 : 6e-6) << "row " << r;
  }
}

// The weak-rock curve of the criteria at x_r (in) for the layer kWeakRock.
struct WeakHand {
  double K, pur, yA;
  explicit WeakHand(double x_r) {
    const double b = 24.0;
    const double kir = x_r <= 3.0 * b ? 100.0 + 400.0 * x_r / (3.0 * b) : 500.0;
    const double alpha_r = 1.0 - 30.0 * 0.006666666667;
    pur = x_r <= 3.0 * b ? alpha_r * 400.0 * b * (1.0 + 1.4 * x_r / b) : 5.2 * alpha_r * 400.0 * b;
    K = kir * 1.0e5;
    yA = std::pow(pur / (2.0 * std::pow(0.012, 0.25) * K), 1.333);
  }
  double p(double y) const {
    return y < yA ? K * y : std::min(0.5 * pur * std::pow(y / 0.012, 0.25), pur);
  }
};

// Weak rock, shallow (2 ft: x_r = 24 in <= 3b = 72 in) and deep (10 ft):
//   2 ft:  k_ir = 100 + 400 (24)/72 = 233.333, p_ur = 0.8 (400)(24)(1 + 1.4) = 18432 lb/in,
//          K_ir = 2.333333e7 lb/in2, y_A = (18432 / (2 (0.012^0.25) K_ir))^1.333 = 1.268630e-4 in
//   10 ft: k_ir = 500, p_ur = 5.2 (0.8)(400)(24) = 39936 lb/in, K_ir = 5e7, y_A = 1.287454e-4 in
// p = K_ir y below y_A, 0.5 p_ur (y / 0.012)^0.25 above, p_ur from y = 16 y_rm = 0.192 in.
TEST(WeakRockTest, PrintedCurvesAtAShallowAndADeepDepth) {
  PYRun run(Pile_Input("PrintPYCurves YES\n", {kWeakRock}, "", Printed_Depths({2.0, 10.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  const WeakHand hands[] = {WeakHand(24.0 + 1.0e-8), WeakHand(120.0 + 1.0e-8)};
  const double kir[] = {233.3333334, 500.0};
  const double pur[] = {18432.0, 39936.0};
  const double yA[] = {1.268629781e-4, 1.287454273e-4};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "2 ft" : "10 ft");
    const WeakHand& c = hands[i];
    EXPECT_NEAR(c.pur, pur[i], 1e-5);  // x_r carries 1e-8 in
    EXPECT_NEAR(c.yA, yA[i], 1e-13);
    const std::string block = Block_Of(out.report, kWeakTitle, i);
    ASSERT_FALSE(block.empty());
    EXPECT_NEAR(Labelled(block, "Alpha_r"), 0.8, 5e-4);
    EXPECT_NEAR(Labelled(block, "kir"), std::round(kir[i]), 0.5);
    EXPECT_NEAR(Labelled(block, "Pu"), c.pur, 5e-4);
    EXPECT_NEAR(Labelled(block, "Mir"), c.K, 1e-3 * c.K);  // E12.4
    EXPECT_NEAR(Labelled(block, "Y_A"), c.yA, 1e-3 * c.yA);
    EXPECT_NEAR(Labelled(block, "Yrm"), 0.012, 5e-6);
    // 0; y_A; y_A + f (16 y_rm - y_A), f = 0.02 ... 1; 20 y_rm.
    std::vector<double> y = {0.0, c.yA};
    for (double f : {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}) {
      y.push_back(c.yA + f * (0.192 - c.yA));
    }
    y.push_back(0.24);
    Expect_Rows(block, y, [&](double d) { return c.p(d); });
    const auto rows = Curve_Rows(block);
    EXPECT_NEAR(rows[15].first, 0.192, 5e-6);   // 16 y_rm: the cap
    EXPECT_NEAR(rows[15].second, c.pur, 5e-4);  // reached
    EXPECT_NEAR(rows[16].first, 0.24, 5e-6);    // 20 y_rm
  }
  Expect_Plot_Curve(out.plot, 2,
                    "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                    "): y(in), p(lb/in), for weak rock");
}

// Secant moduli on each branch at 2 ft (node 5) and 10 ft (node 21), the
// hand numbers above (2 ft: Es = 2.333333e7 below y_A, 263341.7 at 0.05 in,
// 61440 at the cap, 0.3 in; 10 ft: 2.968027e7 at 2 y_A, 339265.2 at 0.1 in,
// 133120 at 0.3 in); with p_m = 0.5, y_m = 2 the initial line gives p_m K_ir
// / y_m (the multipliers hold on every branch).
TEST(WeakRockTest, SecantModulusOnEveryBranch) {
  const WeakHand at2(24.0 + 1.0e-8);
  const WeakHand at10(120.0 + 1.0e-8);
  Expect_Node_Moduli({kWeakRock}, 5,
                     {{"zero", 0.0, at2.K},
                      {"initial line", 0.5 * at2.yA, at2.K},
                      {"quarter-power branch", 0.05, at2.p(0.05) / 0.05},
                      {"cap", -0.3, at2.pur / 0.3},
                      {"multipliers, initial line", at2.yA, 0.25 * at2.K, true},
                      {"multipliers, quarter-power branch", 0.1, 0.5 * at2.p(0.05) / 0.1, true}});
  EXPECT_NEAR(at2.p(0.05) / 0.05, 263341.7101, 1e-3);
  EXPECT_NEAR(at10.p(2.0 * at10.yA) / (2.0 * at10.yA), 29680273.59, 1e-1);
  Expect_Node_Moduli({kWeakRock}, 21,
                     {{"initial line", 0.5 * at10.yA, at10.K},
                      {"just past y_A", 2.0 * at10.yA, at10.p(2.0 * at10.yA) / (2.0 * at10.yA)},
                      {"quarter-power branch", 0.1, at10.p(0.1) / 0.1},
                      {"cap", 0.3, at10.pur / 0.3}});
}

// Two weak-rock layers in a row are one rock mass: x_r in the lower layer
// counts from the top of the upper one; a sand layer below the rock keeps
// its true depth and says so.
TEST(WeakRockTest, RockDepthAcrossRockLayersAndSoilBelowRock) {
  const std::vector<LayerInput> layers = {
      {10, 0.0, 10.0, kWeakRock.top_values, kWeakRock.bottom_values},
      {10, 10.0, 20.0, kWeakRock.top_values, kWeakRock.bottom_values},
      {6, 20.0, 70.0, "115 34 90", "115 34 90"}};
  PYRun run(Pile_Input("PrintPYCurves YES\nUseLayeringCorrection YES\n", layers, "",
                       Printed_Depths({12.0, 30.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  // 12 ft: x_r = 144 in (+1e-8) below the top of the upper rock layer.
  EXPECT_NEAR(Labelled(Block_Of(out.report, kWeakTitle), "Xr"), 144.0, 5e-4);
  const std::string sand = Block_From(out.report, "p-y Curve in Sand for Static Loading");
  ASSERT_FALSE(sand.empty());
  EXPECT_TRUE(Contains(sand, "This layer is below one or more layers of rock."));
  EXPECT_NEAR(Labelled(sand, "Equiv. depth of p-y curve below ground surface"), 30.0, 5e-4);
}

// Vuggy limestone: y_1 = 0.0004 (24) = 0.0096 in, p_1 = 0.8 (24)(1000) =
// 19200 lb/in, y_2 = 0.0096 + (24000 - 19200) / 1e5 = 0.0576 in with p =
// 24000 lb/in; beyond y_2 at 10 ft p = 0.5 (150/1728)(24)(120) = 125 lb/in.
TEST(VuggyLimestoneTest, CurveAndSecantModuli) {
  PYRun run(Pile_Input("PrintPYCurves YES\n", {kVuggy}, "", Printed_Depths({2.0, 10.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string block = Block_Of(out.report, kVuggyTitle, i);
    ASSERT_FALSE(block.empty());
    EXPECT_NEAR(Labelled(block, "Uniaxial compressive strength"), 2000.0, 5e-4);
    std::vector<double> y = {0.0, 0.0096};
    for (int j = 1; j <= 14; ++j) y.push_back(0.0096 + j * 0.048 / 15.0);
    y.push_back(0.0576);
    Expect_Rows(block, y,
                [](double d) { return d < 0.0096 ? 2.0e6 * d : 19200.0 + 1.0e5 * (d - 0.0096); });
    const auto rows = Curve_Rows(block);
    EXPECT_NEAR(rows[1].first, 0.0096, 5e-8);
    EXPECT_NEAR(rows[16].first, 0.0576, 5e-6);
    EXPECT_NEAR(rows[16].second, 24000.0, 5e-4);
  }
  Expect_Plot_Curve(out.plot, 1,
                    "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                    "): y(in), p(lb/in), for vuggy limestone rock");
  Expect_Node_Moduli({kVuggy}, 21,
                     {{"zero", 0.0, 2.0e6},
                      {"initial line", 0.005, 2.0e6},
                      {"second line", 0.03, (19200.0 + 1.0e5 * 0.0204) / 0.03},
                      {"beyond y_2", 0.1, 125.0 / 0.1},
                      {"multipliers, zero", 0.0, 0.25 * 2.0e6, true},
                      {"multipliers, second line", 0.06, 0.5 * 21240.0 / (2.0 * 0.03), true}});
}

// Massive rock, Hoek-Brown: m_b = 17 exp(-50/28) = 2.850513, s = exp(-50/9)
// = 3.865920e-3, a = 0.5; E_rm = (1.5e6/100) exp(50/21.7) = 150234.5 psi;
// K_i = 2 E_rm e^-0.5 (5.86296e10 / (E_rm 24^4))^0.284 = 190842.5 lb/in2.
//   1 ft:  H = 12 in, sigma_3 = 0.347222 psi: phi = 1.162730 rad, c = 32.17279 psi,
//          p_us = 40005.49, p_ud = 12445.00 lb/in (deep controls);
//   20 ft: p_us = 794634.5, p_ud = 18349.45 lb/in.
//   0.1 ft (H = 1.2 in): phi = 1.166968 rad, c = 31.81952 psi, p_us = 10667.85 <
//          p_ud = 12038.15 lb/in (shallow controls).
// p = y / (y / p_u + 1 / K_i); p = p_u / 2 at y = p_u / K_i.
TEST(MassiveRockTest, HoekBrownStrengthAndHyperbola) {
  PYRun run(Pile_Input("PrintPYCurves YES\n", {kMassRock}, "", Printed_Depths({0.1, 1.0, 20.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  const double K_i = 190842.52824164217;
  struct Case {
    double pus, pud;
  };
  const Case cases[] = {{40005.49116243179, 12445.000102761089},
                        {794634.5296708327, 18349.446002612007}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "1 ft" : "20 ft");
    const std::string block = Block_Of(out.report, kMassTitle, i + 1);
    ASSERT_FALSE(block.empty());
    EXPECT_NEAR(Labelled(block, "m_b"), 2.8505132, 5e-5);
    EXPECT_NEAR(Labelled(block, "Rock Mass Modulus (computed)"), 150234.539, 5e-3);
    EXPECT_NEAR(Labelled(block, "K_i"), K_i, 1e-3 * K_i);  // E12.4
    EXPECT_NEAR(Labelled(block, "p_us"), cases[i].pus, 5e-3);
    EXPECT_NEAR(Labelled(block, "p_ud"), cases[i].pud, 5e-3);
    EXPECT_NEAR(Labelled(block, "p_u (deep conditions control)"), cases[i].pud, 5e-3);
    const double p_u = cases[i].pud;
    // 0; y at p / p_u = r, (p_u / K_i) r / (1 - r); 28.8 p_u / K_i.
    std::vector<double> y = {0.0};
    for (double r :
         {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96}) {
      y.push_back(p_u / K_i * r / (1.0 - r));
    }
    y.push_back(28.8 * p_u / K_i);
    Expect_Rows(block, y, [&](double d) { return d / (d / p_u + 1.0 / K_i); });
    const auto rows = Curve_Rows(block);
    EXPECT_NEAR(rows[5].first, p_u / K_i, 5e-6);  // p / p_u = 0.5
    EXPECT_NEAR(rows[5].second, 0.5 * p_u, 5e-6);
  }
  const std::string shallow = Block_Of(out.report, kMassTitle, 0);
  EXPECT_NEAR(Labelled(shallow, "p_us"), 10667.845031067425, 5e-3);
  EXPECT_NEAR(Labelled(shallow, "p_ud"), 12038.151183545364, 5e-3);
  EXPECT_NEAR(Labelled(shallow, "p_u (shallow conditions control)"), 10667.845031067425, 5e-3);
  EXPECT_NEAR(Labelled(shallow, "Effective cohesion for p_us"), 31.819524, 5e-4);
  EXPECT_TRUE(
      Contains(shallow, "Computation Option 1: Rock mass modulus value computed internally."));
  Expect_Plot_Curve(out.plot, 1,
                    "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                    "): y (in), p (lb/in), for Massive Rock");
  // Secant moduli at 1 ft (node 3): K_i at zero, p / y on the hyperbola
  // (95421.26 at y = p_u / K_i, 75327.99 at 0.1 in).
  const double p_u = 12445.000102761089;
  const auto Es = [&](double y) { return 1.0 / (y / p_u + 1.0 / K_i); };
  const double tol = 1e-7;
  for (const NodeModulusCase& c :
       std::vector<NodeModulusCase>{{"zero", 0.0, K_i},
                                    {"y = p_u / K_i", p_u / K_i, Es(p_u / K_i)},
                                    {"y = 0.1 in", 0.1, Es(0.1)},
                                    {"multipliers", 0.2, 0.5 * Es(0.1) / 2.0, true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Node_Modulus({kMassRock}, 3, c.y, c.multipliers), c.Es, tol * c.Es);
  }
  EXPECT_NEAR(Es(0.1), 75327.99109, 1e-3);
}

// Values the rock models cannot use are refused when their line is read,
// before any analysis, naming the value and the line.
TEST(RockInputTest, UnusableValuesAreNumberedInputErrors) {
  struct Case {
    const char* name;
    LayerInput layer;
    int status;
    const char* text;  // in the report
  };
  const Case cases[] = {
      {"weak rock q_u 0",
       {10, 0, 70, "140 0 100000 30 0.0005", "140 400 100000 30 0.0005"},
       192,
       "The qu at the top of soil layer 1"},
      {"weak rock modulus negative",
       {10, 0, 70, "140 400 100000 30 0.0005", "140 400 -5 30 0.0005"},
       192,
       "The initial modulus of rock at the bottom of soil layer 1"},
      {"weak rock modulus 0",
       {10, 0, 70, "140 400 0 30 0.0005", "140 400 0 30 0.0005"},
       192,
       "The initial modulus of rock at the top"},
      {"k_rm 0",
       {10, 0, 70, "140 400 100000 30 0", "140 400 100000 30 0.0005"},
       192,
       "The k_rm at the top"},
      {"k_rm above 0.01",
       {10, 0, 70, "140 400 100000 30 0.02", "140 400 100000 30 0.02"},
       192,
       "at most 0.01"},
      {"RQD above 100",
       {10, 0, 70, "140 400 100000 101 0.0005", "140 400 100000 30 0.0005"},
       192,
       "The RQD at the top"},
      {"vuggy q_u negative", {11, 0, 70, "150 -2000", "150 2000"}, 192, "The qu at the top"},
      {"vuggy q_u -30", {11, 0, 70, "150 2000", "150 -30"}, 192, "The qu at the bottom"},
      {"vuggy q_u 0", {11, 0, 70, "150 0", "150 2000"}, 192, "The qu at the top"},
      // Strengths below 1e-10 count as none in the curves: refused like 0.
      {"vuggy q_u vanishing",
       {11, 0, 70, "150 2000", "150 5E-11"},
       192,
       "It must be between 1.0E-10 and 1.0E+15 (a smaller strength counts as none)."},
      {"weak rock q_u vanishing",
       {10, 0, 70, "140 1E-12 100000 30 0.0005", "140 400 100000 30 0.0005"},
       192,
       "The qu at the top of soil layer 1 (SOIL LAYERS) =  0.1000E-11 is not valid."},
      {"massive sigma_ci vanishing",
       {13, 0, 70, "150 5000 10 0.25 50 1.5E6 0", "150 1E-13 10 0.25 50 1.5E6 0"},
       192,
       "The qu at the bottom of soil layer 1"},
      {"massive sigma_ci 0",
       {13, 0, 70, "150 0 10 0.25 50 1.5E6 0", "150 5000 10 0.25 50 1.5E6 0"},
       192,
       "The qu at the top"},
      {"rock type 72",
       {13, 0, 70, "150 5000 72 0.25 50 1.5E6 0", "150 5000 72 0.25 50 1.5E6 0"},
       191,
       "rock type of soil layer 1"},
      {"GSI above 100",
       {13, 0, 70, "150 5000 10 0.25 101 1.5E6 0", "150 5000 10 0.25 50 1.5E6 0"},
       192,
       "The GSI at the top"},
      {"Poisson's ratio 0",
       {13, 0, 70, "150 5000 10 0 50 1.5E6 0", "150 5000 10 0.25 50 1.5E6 0"},
       192,
       "greater than 0 and less than 0.5"},
      {"Poisson's ratio 0.5",
       {13, 0, 70, "150 5000 10 0.25 50 1.5E6 0", "150 5000 10 0.5 50 1.5E6 0"},
       192,
       "The Poisson's ratio at the bottom"},
      {"E_rm negative",
       {13, 0, 70, "150 5000 10 0.25 50 1.5E6 -1", "150 5000 10 0.25 50 1.5E6 0"},
       192,
       "The E_rm at the top"},
      {"both moduli 0",
       {13, 0, 70, "150 5000 10 0.25 50 1.5E6 0", "150 5000 10 0.25 50 0 0"},
       182,
       "both equal to zero (bottom property line of soil layer 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = Read_Input(Pile_Input("", {c.layer}, "", ""));
    EXPECT_EQ(read.status(), c.status);
    EXPECT_TRUE(Contains(read.report, c.text));
    EXPECT_TRUE(Contains(read.report, "SOIL LAYERS") || c.status == 182);
  }
  // The smallest strength a rock may have is accepted.
  EXPECT_EQ(Read_Input(Pile_Input("", {{11, 0, 70, "150 1E-10", "150 1E-10"}}, "", "")).status(),
            0);
}

// The same problem in US customary and SI units: the secant modulus of a
// node (10 ft = 3.048 m) at the same deflection (0.05 in = 0.00127 m) in
// lb/in2 and kN/m2 (1 psi = 6.894757293168 kPa), on a 24-in (609.6 mm) pile
// of E = 3.6e6 psi (24821.13 MPa), I = 16286 in4 (6.778745e9 mm4), with
// the layer's values converted (pcf x 0.157087464, psi x 6.894757, ft x
// 0.3048).
TEST(RockUnitsTest, SameProblemInBothUnitSystems) {
  const double kPa = 6.894757293168;
  const double pcf = 4.4482216152605e-3 / (0.3048 * 0.3048 * 0.3048);  // kN/m3 per pcf
  const std::string si_pile =
      "24821126.2554048\n609.6\n609.6\n291863.3\n291863.3\n"
      "6778744997.321598\n6778744997.321598\n";
  auto si_input = [&](const LayerInput& layer) {
    std::string input = Pile_Input("", {layer}, "", "", 15.24, true);
    const std::string fixture = "2.5E+07\n610\n610\n292247\n292247\n6.79656E+09\n6.79656E+09\n";
    input.replace(input.find(fixture), fixture.size(), si_pile);
    return input;
  };
  auto text = [](double v) {
    std::ostringstream out;
    out.precision(12);
    out << v;
    return out.str();
  };
  const std::string weak_si =
      text(140 * pcf) + " " + text(400 * kPa) + " " + text(1e5 * kPa) + " 30 0.0005";
  const std::string vuggy_si = text(150 * pcf) + " " + text(2000 * kPa);
  const std::string mass_si =
      text(150 * pcf) + " " + text(5000 * kPa) + " 10 0.25 50 " + text(1.5e6 * kPa) + " 0";
  struct Case {
    const char* name;
    LayerInput us;
    LayerInput si;
  };
  const Case cases[] = {
      {"weak rock", kWeakRock, {10, 0.0, 21.336, weak_si, weak_si}},
      {"vuggy limestone", kVuggy, {11, 0.0, 21.336, vuggy_si, vuggy_si}},
      {"massive rock", kMassRock, {13, 0.0, 21.336, mass_si, mass_si}},
  };
  for (const Case& c : cases) {
    for (double y_in : {0.0, 2.0e-5, 0.05, 0.5}) {
      SCOPED_TRACE(std::string(c.name) + ", y = " + std::to_string(y_in) + " in");
      PYRun us(Pile_Input("", {c.us}, "", ""));
      PYRun si(si_input(c.si));
      us.Deflect_All(y_in);
      si.Deflect_All(y_in * 0.0254);
      Compute_Soil_Moduli(us.state());
      Compute_Soil_Moduli(si.state());
      ASSERT_EQ(us.status(), 0);
      ASSERT_EQ(si.status(), 0);
      const double Es_us = us.state().nodes.Es_Node[21];
      const double Es_si = si.state().nodes.Es_Node[21];
      // The side shear of massive rock, 5.4194 sqrt(psi) and 14.23025
      // sqrt(kPa), agree to 2e-6 (5.4194 sqrt(6.894757) = 14.23022).
      const double tolerance = c.us.type == 13 ? 3e-6 : 1e-8;
      EXPECT_NEAR(Es_si, Es_us * kPa, tolerance * Es_us * kPa);
    }
  }
}

// The strong-rock initial pass at the set-up of a load case gives the nodes
// of vuggy limestone and massive rock their initial moduli (2000 s_u, K_i)
// in place of the generic 50000; weak rock, without one, keeps 50000 until
// the first pass.
TEST(RockInitialPassTest, StrongRockNodesStartFromTheirInitialModuli) {
  const std::vector<LayerInput> layers = {
      {10, 0.0, 10.0, kWeakRock.top_values, kWeakRock.bottom_values},
      {11, 10.0, 20.0, kVuggy.top_values, kVuggy.bottom_values},
      {13, 20.0, 70.0, kMassRock.top_values, kMassRock.bottom_values}};
  PYRun run(Pile_Input("", layers, "", ""));
  Set_Up_PY_For_Load_Case(run.state());
  ASSERT_EQ(run.status(), 0);
  const NodeTable& nodes = run.state().nodes;
  EXPECT_EQ(nodes.Es_Node[5], 50000.0);         // 2 ft, weak rock
  EXPECT_NEAR(nodes.Es_Node[31], 2.0e6, 1e-6);  // 15 ft, vuggy limestone
  // 30 ft, massive rock: K_i does not depend on depth (190842.5 lb/in2).
  EXPECT_NEAR(nodes.Es_Node[61], 190842.52824164217, 1e-6);
  // A second call (the pile-length study) gives the same moduli.
  Run_Strong_Rock_Initial_Pass(run.state());
  EXPECT_NEAR(nodes.Es_Node[61], 190842.52824164217, 1e-6);
}

// The example files of each model in both unit systems, and the mixed
// profile, end normally without warnings and print their curves.
TEST(RockExamplesTest, RunToANormalEndWithPrintedCurves) {
  for (const char* name : {"soil-weakrock-us.dat", "soil-weakrock-si.dat", "soil-vuggyls-us.dat",
                           "soil-vuggyls-si.dat", "soil-massrock-us.dat", "soil-massrock-si.dat",
                           "profile-clay-rock-sand-rock-us.dat"}) {
    SCOPED_TRACE(name);
    const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR "/examples/") + name));
    EXPECT_EQ(out.status, 0) << out.report;
    EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1"));
    EXPECT_FALSE(Contains(out.report, "Not-a-Number"));
    EXPECT_FALSE(Contains(out.plot, "nan"));
    EXPECT_EQ(Plot_Records(out.plot, "Line 7:").size(), name[0] == 'p' ? 4u : 2u);
  }
}

// Rock curves ignore the slope of the ground: on a 5-degree slope each rock
// depth prints one curve (Line 6 counts 3 for three depths), equal to the
// curve on level ground. A weightless massive rock has no zone of tension
// (C5 = 0) and prints no value that is not a number.
TEST(RockSlopeTest, OneCurvePerDepthOnSlopingGroundAndWeightlessRock) {
  const std::vector<LayerInput> layers = {
      {10, 0.0, 10.0, kWeakRock.top_values, kWeakRock.bottom_values},
      {11, 10.0, 20.0, kVuggy.top_values, kVuggy.bottom_values},
      {13, 20.0, 70.0, "0 5000 10 0.25 50 1.5E6 0", "0 5000 10 0.25 50 1.5E6 0"}};
  auto print = [&](const std::string& slope) {
    PYRun run(Pile_Input("PrintPYCurves YES\n", layers, slope, Printed_Depths({5.0, 15.0, 30.0})));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 0);
    return run.Finish();
  };
  const PYOutputs level = print("");
  const PYOutputs sloping = print("PILE BATTER AND SLOPE\n5\n0\n");
  const std::vector<std::string> count = Plot_Records(sloping.plot, "Line 6");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 5), "    3");
  for (const char* title : {kWeakTitle, kVuggyTitle, kMassTitle}) {
    SCOPED_TRACE(title);
    EXPECT_EQ(Curve_Rows(Block_Of(sloping.report, title)),
              Curve_Rows(Block_Of(level.report, title)));
    EXPECT_EQ(Curve_Rows(Block_Of(sloping.report, title)).size(), 17u);
  }
  // Massive rock without weight from the ground surface: gamma' = 0 at 1 ft.
  PYRun weightless(
      Pile_Input("PrintPYCurves YES\n",
                 {{13, 0.0, 70.0, "0 5000 10 0.25 50 1.5E6 0", "0 5000 10 0.25 50 1.5E6 0"}}, "",
                 Printed_Depths({1.0})));
  Print_PY_Curves_At_Depths(weightless.state());
  ASSERT_EQ(weightless.status(), 0);
  const std::string report = weightless.Finish().report;
  const std::string mass = Block_Of(report, kMassTitle);
  EXPECT_EQ(Labelled(mass, "Average Effective Unit Weight"), 0.0);
  EXPECT_EQ(Labelled(mass, "C5"), 0.0);
  EXPECT_GT(Labelled(mass, "p_us"), 0.0);
  EXPECT_EQ(Curve_Rows(mass).size(), 17u);
  EXPECT_FALSE(Contains(report, "Not-a-Number"));
  EXPECT_FALSE(Contains(report, "nan"));
}

// A pile socketed into weak rock under 10 ft of soft clay ends normally;
// deflection, moment and shear pass the interface (node 21, 10 ft) without
// a jump: each step there is within three times the steps on either side.
TEST(RockProfileTest, SocketUnderSoftClayIsContinuousAcrossTheInterface) {
  TempDir dir;
  Write_File(dir.File("input.dat"),
             Pile_Input("",
                        {{1, 0.0, 10.0, "110 500 0.01", "110 500 0.01"},
                         {10, 10.0, 70.0, kWeakRock.top_values, kWeakRock.bottom_values}},
                        "", ""));
  RunResults results;
  const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                                  Fixed_Environment(dir.path()), &results);
  ASSERT_EQ(status, 0) << Read_File(dir.File("input.msg"));
  ASSERT_EQ(results.cases.size(), 1u);
  const std::vector<NodeResult>& nodes = results.cases[0].nodes;
  ASSERT_GT(nodes.size(), 24u);
  const std::size_t i = 20;  // node 21
  ASSERT_NEAR(nodes[i].depth, 120.0, 1e-9);
  auto step = [&](std::size_t j, double NodeResult::*value) {
    return std::fabs(nodes[j + 1].*value - nodes[j].*value);
  };
  for (double NodeResult::*value :
       {&NodeResult::deflection, &NodeResult::moment, &NodeResult::shear}) {
    const double neighbours = std::max(step(i - 2, value), step(i + 1, value));
    EXPECT_LE(step(i - 1, value), 3.0 * neighbours + 1e-12);
    EXPECT_LE(step(i, value), 3.0 * neighbours + 1e-12);
  }
  // The rock carries the load: its soil reaction just below the interface
  // exceeds the clay's just above.
  EXPECT_GT(std::fabs(nodes[i + 1].soil_reaction), std::fabs(nodes[i - 1].soil_reaction));
}

// The node curve of massive rock follows the pile's initial bending
// stiffness: at zero deflection Es = K_i, proportional to EI^0.284, so
// doubling EI_Initial at one node between two passes of a load case scales
// that node's modulus by 2^0.284 and leaves the others as they were.
TEST(MassiveRockTest, NodeCurveFollowsThePileStiffness) {
  PYRun run(Pile_Input("", {kMassRock}, "", ""));
  RunState& state = run.state();
  run.Deflect_All(0.0);
  Set_Up_PY_For_Load_Case(state);
  Compute_Soil_Moduli(state);
  ASSERT_EQ(run.status(), 0);
  const double K_i = 190842.52824164217;  // at 1 ft, as above
  EXPECT_NEAR(state.nodes.Es_Node[3], K_i, 1e-9 * K_i);
  const double other = state.nodes.Es_Node[5];
  state.nodes.EI_Initial[3] *= 2.0;
  Compute_Soil_Moduli(state);
  EXPECT_NEAR(state.nodes.Es_Node[3], K_i * std::pow(2.0, 0.284), 1e-9 * K_i);
  EXPECT_EQ(state.nodes.Es_Node[5], other);
}

}  // namespace
}  // namespace ravok::test
