// Elastic subgrade p-y curves ("Elast SG"): a linear spring p = k b y, so the
// secant modulus of every node is Es = p_m k b / y_m whatever its deflection.
// With that modulus a uniform elastic pile is the beam on an elastic
// foundation of Hetenyi (1946), whose closed form the whole run must match.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// Labelled values carry 3 decimals; curve cells at least 5 (F11.5).
constexpr double kLabelled = 5.0e-4;
constexpr double kPrinted = 5.0e-6;

// k rising from 200 pci at the pile head to 600 pci at 70 ft; at 10 ft
// k = 200 + 400 (10 / 70) = 257.142857 pci. The fixture's pile is 24 in wide.
const LayerInput kRising{16, 0.0, 70.0, "120 200", "125 600"};
constexpr double kK10 = 200.0 + 400.0 * 10.0 / 70.0;

// Beam on an elastic foundation (Hetenyi 1946), semi-infinite, free head
// loaded by a shear V alone; foundation modulus E_s (force per length per
// unit deflection) and bending stiffness EI:
//   beta = (E_s / (4 EI))^(1/4),
//   y(x) = (2 V beta / E_s) e^(-beta x) cos(beta x),
//   M(x) = (V / beta) e^(-beta x) sin(beta x), peak 0.3224 V / beta at beta x = pi/4.
// The subgrade modulus k (pci; kN/m3) becomes the secant modulus of each node
// as E_s = k b (psi; kPa): p = k b y per unit length of a pile of width b,
// with p_m = y_m = 1. The run's pile is 300 increments long with
// beta L > 11, so the free tip alters the head values by about e^(-11); the
// central differences have a truncation error of order (beta h)^2, with
// beta h = 0.04 here: 0.3 % of the head deflection (about 2 (beta h)^2)
// bounds it, as the solver's own convergence study shows.
TEST(ElasticSubgradeTest, UniformPileMatchesBeamOnElasticFoundation) {
  struct Case {
    const char* name;
    bool si;
    double k;       // pci; kN/m3
    double b;       // in; m
    double EI;      // lb-in2; kN-m2
    double length;  // ft; m (input units)
    double L;       // internal units
    double V;       // lb; kN (the fixture's load case: 1000)
    double ground;  // depth of the ground surface below the pile head, ft; m
  };
  const Case cases[] = {
      // 24-in pile, E = 3.6e6 psi, I = 16286 in4; k = 100 pci: E_s = 2400 psi,
      // beta = 0.0100581 / in, L = 1200 in.
      {"US customary", false, 100.0, 24.0, 3.6e6 * 16286.0, 100.0, 1200.0, 1000.0, 0.0},
      // A buried pile head: the ground surface 5 ft above it. The subgrade
      // modulus does not change with depth, so the soil above the head
      // changes nothing, and every node, the head included, is in soil.
      {"buried pile head", false, 100.0, 24.0, 3.6e6 * 16286.0, 100.0, 1200.0, 1000.0, -5.0},
      // 610-mm pile, E = 2.5e7 kPa, I = 6.79656e9 mm4 = 6.79656e-3 m4;
      // k = 27000 kN/m3: E_s = 16470 kPa, beta = 0.394 / m, L = 30 m.
      {"SI", true, 27000.0, 0.61, 2.5e7 * 6.79656e-3, 30.0, 30.0, 1000.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream values;
    values << "18 " << c.k;
    const LayerInput layer{16, c.ground, c.length * 1.2, values.str(), values.str()};
    const RunOutput out =
        Run_Input(Pile_Input("NumberPileIncrements\n300\n", {layer}, "", "", c.length, c.si));
    ASSERT_EQ(out.status, 0) << out.report;
    const double Es = c.k * c.b;
    const double beta = std::pow(Es / (4.0 * c.EI), 0.25);
    ASSERT_GT(beta * c.L, 11.0);
    ASSERT_LT(beta * c.L / 300.0, 0.041);
    const double y0 = 2.0 * c.V * beta / Es;
    const double M_peak = 0.3224 * c.V / beta;

    // Line 10: depth, y, M, V, p, EI of every node.
    std::vector<std::string> line10;
    std::istringstream lines(out.plot);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.find("Line 10(") != std::string::npos) line10.push_back(line);
    }
    ASSERT_EQ(line10.size(), 301u);
    double largest = 0.0;
    for (std::size_t i = 0; i + 1 < line10.size(); ++i) {
      const double x = Plot_Field(line10[i], 0);
      const double y = Plot_Field(line10[i], 1);
      const double decay = std::exp(-beta * x);
      ASSERT_NEAR(y, y0 * decay * std::cos(beta * x), 3e-3 * y0) << "node " << i + 1;
      ASSERT_NEAR(Plot_Field(line10[i], 2), c.V / beta * decay * std::sin(beta * x), 5e-3 * M_peak)
          << "node " << i + 1;
      largest = std::fmax(largest, Plot_Field(line10[i], 2));
      // The soil reaction is the secant modulus times the deflection,
      // p = k b y (7 significant digits in the record).
      if (std::fabs(y) > 1e-3 * y0) {
        ASSERT_NEAR(Plot_Field(line10[i], 4) / y, -Es, 1e-5 * Es) << "node " << i + 1;
      }
    }
    EXPECT_NEAR(largest, M_peak, 5e-3 * M_peak);
  }
}

// The modulus of the analysis at node 21 (10 ft, h = 6 in) for deflections
// of any size and sign, zero included: Es = p_m k b / y_m, a quarter of k b
// with p_m = 0.5 and y_m = 2. With soil movement the node also carries the
// load y_s Es + w: the spring drags the pile along with the moving soil.
TEST(ElasticSubgradeTest, SecantModulusIgnoresTheDeflection) {
  const double kb = kK10 * 24.0;
  std::vector<NodeModulusCase> cases;
  for (double y : {0.0, 1.0e-16, 0.05, -3.0}) {
    cases.push_back({"no multipliers", y, kb});
    cases.push_back({"p_m 0.5, y_m 2", y, 0.25 * kb, true});
  }
  Expect_Node_Moduli({kRising}, 21, cases);
  const MovedNode moved = Node_With_Soil_Movement({kRising}, 21, 1.0, 0.4, 15.0);
  EXPECT_NEAR(moved.Es, kb, 1e-12 * kb);
  EXPECT_NEAR(moved.load, 0.4 * kb + 15.0, 1e-9 * kb);
}

// The printed curve at 10 ft: y = 0.0125 b j (j = 0..16, up to 0.2 b = 4.8 in)
// and p = k b y, times the multipliers (here y_m = 2, p_m = 0.5); its block
// and its plot records. SI: the diameter is given in meters.
TEST(ElasticSubgradeTest, PrintedCurve) {
  PYRun run(Pile_Input("PrintPYCurves YES\nUsePYModifiers YES\n", {kRising}, kHalfAndDouble,
                       Printed_Depths({10.0})));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  const std::size_t at = out.report.find("p-y Curve for Elastic Subgrade\n\n");
  ASSERT_NE(at, std::string::npos) << out.report;
  const std::string block = out.report.substr(at);
  EXPECT_TRUE(Contains(block, Value_Line("Soil Layer Number", "         1")));
  EXPECT_NEAR(Labelled(block, "Depth of p-y curve below ground surface"), 10.0, kLabelled);
  EXPECT_TRUE(Contains(block, Value_Line("Pile diameter", "      24.000 in")));
  // k = 257.142857 pci to 3 decimals.
  EXPECT_TRUE(Contains(block, Value_Line("Elastic subgrade modulus", "     257.143 pci")));
  EXPECT_TRUE(Contains(block, Value_Line("p-multiplier", "       0.500")));
  EXPECT_TRUE(Contains(block, Value_Line("y-multiplier", "     2.00000")));
  const auto rows = Curve_Rows(block);
  ASSERT_EQ(rows.size(), 17u);
  for (int j = 0; j <= 16; ++j) {
    const double y = 0.0125 * 24.0 * j;
    EXPECT_NEAR(rows[static_cast<std::size_t>(j)].first, 2.0 * y, kPrinted) << j;
    EXPECT_NEAR(rows[static_cast<std::size_t>(j)].second, 0.5 * kK10 * 24.0 * y,
                kPrinted * 1e3)
        << j;  // p up to 1.2e4 lb/in: F11.0 above 99999.99999 never applies
  }
  const auto line7 = Plot_Records(out.plot, "Line 7:");
  ASSERT_EQ(line7.size(), 1u);
  EXPECT_EQ(line7[0].substr(104),
            "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
  EXPECT_EQ(line7[0].substr(0, 20), "  0.1200000E+03   17");
  const auto line8 = Plot_Records(out.plot, "Line 8(");
  ASSERT_EQ(line8.size(), 17u);
  EXPECT_EQ(line8[16].substr(104), "Line 8(1): y(in), p(lb/in), for elastic subgrade");
  EXPECT_NEAR(Plot_Field(line8[16], 0), 2.0 * 4.8, 1e-6);
  EXPECT_NEAR(Plot_Field(line8[16], 1), 0.5 * kK10 * 24.0 * 4.8, 1e-6 * kK10 * 24.0 * 4.8);

  // SI: 610-mm pile, k = 30000 kN/m3 throughout, printed at 3 m.
  PYRun si(Pile_Input("PrintPYCurves YES\n", {{16, 0.0, 20.0, "18 30000", "18 30000"}}, "",
                      Printed_Depths({3.0}), 15.0, true));
  Print_PY_Curves_At_Depths(si.state());
  ASSERT_EQ(si.status(), 0);
  const PYOutputs& si_out = si.Finish();
  EXPECT_TRUE(Contains(si_out.report, Value_Line("Pile diameter", "       0.610 m")));
  const auto si_rows = Curve_Rows(si_out.report.substr(si_out.report.find("Elastic Subgrade")));
  ASSERT_EQ(si_rows.size(), 17u);
  EXPECT_NEAR(si_rows[16].first, 0.2 * 0.61, kPrinted);
  EXPECT_NEAR(si_rows[16].second, 30000.0 * 0.61 * 0.2 * 0.61, kPrinted);
  EXPECT_EQ(Plot_Records(si_out.plot, "Line 7:")[0].substr(104),
            "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1");
}

}  // namespace
}  // namespace ravok::test
