// Piedmont residual soil p-y curves ("Piedmont", Simpson and Brown 2003)
// against hand calculations:
//   E_py = 22 N60, 0.8135814 q_c, 0.076 E_D or 0.235 E_M (lb/in3 from psi or
//   blows per ft); y_1 = 0.001 b, y_2 = 0.0375 b, K = E_py b;
//   p = K y below y_1; E_py b y (1 - ln(1000 y / b) / (1 + ln 37.5)) up to y_2;
//   the plateau 0.00811202840151955 b^2 E_py beyond.
// SI runs use the same correlations expressed in kN/m3: the test value is
// converted to US units (kPa / 6.894757293168 = psi; a blow count per 0.3 m
// counts as per ft) and the modulus from lb/in3 by 4.4482216152605e-3 kN /
// 0.0254^3 m3 = 271.447 kN/m3.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

constexpr double kPsiPerKPa = 1.0 / 6.894757293168;
const double kKNm3PerPci = 4.4482216152605e-3 / std::pow(0.0254, 3);
const double kC = 1.0 / (1.0 + std::log(37.5));

// Values of a layer with uniform properties: N60 = 15, q_c = 1000, E_D = 2000,
// E_M = 3000 (psi or kPa).
LayerInput Layer(int test_type, bool si = false) {
  const std::string values =
      std::string(si ? "18 " : "110 ") + std::to_string(test_type) + " 15 1000 2000 3000";
  return {12, 0.0, si ? 20.0 : 70.0, values, values};
}

// E_py of the US correlations for a test value in US units.
double Us_Modulus(int test_type, double v) {
  const double factor[] = {0.0, 22.0, 0.8135813605938240, 0.076, 0.235};
  return factor[test_type] * v;
}

double Resistance(double E_py, double b, double y) {
  if (y < 0.001 * b) return E_py * b * y;
  if (y < 0.0375 * b) return E_py * b * y * (1.0 - kC * std::log(1000.0 * y / b));
  return 0.00811202840151955 * b * b * E_py;
}

std::string Block_Of(const std::string& report) {
  return Block_From(report, "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
}

// The modulus and the report block for every test type in both unit
// systems, and the curve: 0, y_1, 13 equal steps, y_2, 1.05 y_2.
TEST(PiedmontTest, FieldTestsAndPrintedCurve) {
  struct Case {
    int type;
    const char* name;
    const char* label;
    double value;
    const char* us_unit;
    const char* si_unit;
  };
  const Case cases[] = {
      {1, "Standard Penetration Test", "SPT  N60-value", 15.0, "blows/ft", "blows/0.3 m"},
      {2, "Cone Penetration Test", "CPT qc", 1000.0, "psi", "kPa"},
      {3, "Dilatometer Test", "DMT Edmt", 2000.0, "psi", "kPa"},
      {4, "Pressuremeter Test", "DMT Epmt    ", 3000.0, "psi", "kPa"},
  };
  for (bool si : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (si ? ", SI" : ", US"));
      PYRun run(Pile_Input("PrintPYCurves YES\n", {Layer(c.type, si)}, "",
                           Printed_Depths({si ? 3.0 : 10.0}), si ? 15.0 : 50.0, si));
      Print_PY_Curves_At_Depths(run.state());
      ASSERT_EQ(run.status(), 0);
      const std::string block = Block_Of(run.Finish().report);
      ASSERT_FALSE(block.empty());
      const double us_value = si && c.type != 1 ? c.value * kPsiPerKPa : c.value;
      const double E_py = Us_Modulus(c.type, us_value) * (si ? kKNm3PerPci : 1.0);
      const double b = si ? 0.61 : 24.0;
      const std::string test_line = "Type of Field Test" + std::string(37, ' ') + "= " + c.name;
      EXPECT_TRUE(Contains(block, test_line + "\n"));
      EXPECT_NEAR(Labelled(block, c.label), c.value, 5e-4);
      EXPECT_TRUE(Contains(block, std::string(" ") + (si ? c.si_unit : c.us_unit) + "\n"));
      EXPECT_NEAR(Labelled(block, "Initial p-y Modulus from Field Tests"), E_py, 1e-6 * E_py);
      EXPECT_TRUE(Contains(block, si ? " kPa/m\n" : " psi/in\n"));
      EXPECT_NEAR(Labelled(block, "Pile diameter"), si ? 610.0 : 24.0, 5e-4);
      Expect_Plot_Curve(run.Finish().plot, 1,
                        si ? "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on "
                             "curve no. "
                           : "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on "
                             "curve no. ",
                        si ? "): y(m),  p(kN/m),  for Piedmont residual soil"
                           : "): y(in), p(lb/in), for Piedmont residual soil");
      const auto rows = Curve_Rows(block);
      ASSERT_EQ(rows.size(), 17u);
      const double y1 = 0.001 * b;
      const double y2 = 0.0375 * b;
      std::vector<double> y = {0.0, y1};
      for (int j = 1; j <= 13; ++j) y.push_back(y1 + j * (y2 - y1) / 14.0);
      y.push_back(y2);
      y.push_back(1.05 * y2);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const double p = Resistance(E_py, b, y[r]);
        EXPECT_NEAR(rows[r].first, y[r], std::fabs(y[r]) > 0.001 ? 5e-6 : 5e-9) << r;
        // p is printed with 5 decimals, or as F11.0 above 99999.99999.
        EXPECT_NEAR(rows[r].second, p, p > 99999.99999 ? 0.5 : 5e-6) << r;
      }
    }
  }
}

// The curve is continuous at y_1 (both branches give K y_1), the middle
// branch peaks at y_2 (its slope 1 - c - c ln(1000 y / b) vanishes there)
// and the plateau lies within 0.04 % of that peak.
TEST(PiedmontTest, BranchesMeet) {
  const double b = 24.0;
  const double E_py = 100.0;
  const double y1 = 0.001 * b;
  const double y2 = 0.0375 * b;
  EXPECT_NEAR(E_py * b * y1 * (1.0 - kC * std::log(1000.0 * y1 / b)), E_py * b * y1, 1e-12);
  const double peak = E_py * b * y2 * (1.0 - kC * std::log(1000.0 * y2 / b));
  EXPECT_NEAR(1.0 - kC - kC * std::log(1000.0 * y2 / b), 0.0, 1e-12);
  const double plateau = 0.00811202840151955 * b * b * E_py;
  EXPECT_NEAR(plateau / peak, 1.0, 4e-4);
  // The model's printed curve carries the same values at y_1 and y_2.
  PYRun run(
      Pile_Input("PrintPYCurves YES\n",
                 {{12, 0.0, 70.0, "110 4 0 0 0 425.531914893617", "110 4 0 0 0 425.531914893617"}},
                 "", Printed_Depths({10.0})));  // E_py = 0.235 (425.53) = 100 pci
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const auto rows = Curve_Rows(Block_Of(run.Finish().report));
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_NEAR(rows[1].second, E_py * b * y1, 5e-6);
  EXPECT_NEAR(rows[15].second, plateau, 5e-6);
  EXPECT_NEAR(rows[16].second, plateau, 5e-6);
}

// Secant moduli at node 21 (10 ft) for a CPT layer, E_py = 813.58 pci,
// K = 19525.95 lb/in2: each branch, and at zero deflection the limit
// p_m K / y_m (with p_m = 0.5, y_m = 2 in the last cases). Soil movement
// adds the load y_s Es + w.
TEST(PiedmontTest, SecantModulusAtANode) {
  const double E_py = 0.813581360593824 * 1000.0;
  const double K = E_py * 24.0;
  Expect_Node_Moduli(
      {Layer(2)}, 21,
      {
          {"zero", 0.0, K},
          {"below y_1", 0.01, K},
          {"middle branch", -0.3, Resistance(E_py, 24.0, 0.3) / 0.3},
          {"plateau", 2.0, Resistance(E_py, 24.0, 2.0) / 2.0},
          {"multipliers, zero", 0.0, 0.25 * K, true},
          {"multipliers", 0.6, 0.5 * Resistance(E_py, 24.0, 0.3) / (2.0 * 0.3), true},
      });
  // y - y_s = 0.3.
  const MovedNode moved = Node_With_Soil_Movement({Layer(2)}, 21, 0.5, 0.2, -3.0);
  const double Es = Resistance(E_py, 24.0, 0.3) / 0.3;
  EXPECT_NEAR(moved.Es, Es, 1e-12 * Es);
  EXPECT_NEAR(moved.load, 0.2 * Es - 3.0, 1e-9 * Es);
}

// Whole runs in both unit systems converge; the SI run is the example file.
TEST(PiedmontTest, WholeRunsInBothUnitSystems) {
  Expect_Converged_Run(Pile_Input("", {Layer(1)}, "", ""));
  Expect_Converged_Run(Read_File(RAVOK_SOURCE_DIR "/examples/soil-piedmont-si.dat"));
}

}  // namespace
}  // namespace ravok::test
