// Loess p-y curves ("KS Loess") against hand calculations of the criteria:
//   q_c' = q_c (s / (2b) + 0.5) for s < 2b (s along the pile from its head),
//   p_u0 = 0.409 q_c',  p_u = b p_u0 / (1 + 0.24 ln N),  E_i = p_u / y_ref,
//   p(y) = E_i y / (1 + (y / y_ref)(1 + 0.1 e^(-y / y_ref))),
//   y_ref = 0.117 in = 0.117 x 0.0254 m = 0.0029718 m.
// At y = m y_ref the curve is p = p_u m / (1 + m (1 + 0.1 e^-m)).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

constexpr double kLabelled = 5.0e-4;  // 3 decimals
// Curve cells: 5 decimals above 0.001, 8 decimals from 1e-5 to 0.001.
double Cell_Tolerance(double value) { return std::fabs(value) > 0.001 ? 5.0e-6 : 5.0e-9; }

// q_c from 200 psi at the pile head (the ground surface) to 450 psi at 70 ft:
// q_c(x) = 200 + 250 x / 70 psi with x in ft. The pile is 24 in wide, so the
// reduction applies above s = 2b = 48 in = 4 ft.
const LayerInput kLoess{14, 0.0, 70.0, "100 200", "105 450"};
double Qc(double x_ft) { return 200.0 + 250.0 * x_ft / 70.0; }

constexpr double kYref = 0.117;
constexpr std::array<double, 17> kMultiples = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                               6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
double Shape(double m) { return m / (1.0 + m * (1.0 + 0.1 * std::exp(-m))); }

std::string Block_Of(const std::string& report, std::size_t index = 0) {
  return Block_From(report, "p-y Curve for Loess\n", index);
}

// The block and the whole curve at four depths: at the ground surface (q_c
// halved), at 3 ft (s / 2b = 0.75, q_c raised by a quarter), at 4 ft = 2b
// (unchanged from there on) and at 10 ft; static (N = 1) and 10 cycles,
// where 1 + 0.24 ln 10 = 1.55262.
TEST(LoessTest, PrintedCurvesNearTheHeadAndBelow) {
  struct Case {
    double depth_ft;
    double factor;  // q_c' / q_c
    const char* label;
  };
  const Case cases[] = {{0.0, 0.5, "Depth Adj. Cone tip resistance"},
                        {3.0, 1.25, "Depth Adj. Cone tip resistance"},
                        {4.0, 1.0, "Cone tip resistance"},
                        {10.0, 1.0, "Cone tip resistance"}};
  for (int cycles : {1, 10}) {
    const std::string loading = cycles == 1 ? "" : "Loading CYCLIC\n10\n";
    PYRun run(Pile_Input("PrintPYCurves YES\n" + loading, {kLoess}, "",
                         Printed_Depths({0.0, 3.0, 4.0, 10.0})));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const PYOutputs& out = run.Finish();
    const double divisor = cycles == 1 ? 1.0 : 1.0 + 0.24 * std::log(10.0);
    for (std::size_t i = 0; i < 4; ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(std::to_string(cycles) + " cycles, " + std::to_string(c.depth_ft) + " ft");
      const std::string block = Block_Of(out.report, i);
      ASSERT_FALSE(block.empty()) << out.report;
      const double qc = Qc(c.depth_ft) * c.factor;
      const double pu0 = 0.409 * qc;
      const double pu = 24.0 * pu0 / divisor;
      EXPECT_NEAR(Labelled(block, c.label), qc, kLabelled);
      EXPECT_NEAR(Labelled(block, "p_u0"), pu0, kLabelled);
      EXPECT_NEAR(Labelled(block, "p_u "), pu, kLabelled);
      EXPECT_NEAR(Labelled(block, "Initial Modulus, Ei"), pu / kYref, kLabelled);
      EXPECT_EQ(Labelled(block, "Number of Cycles of Loading"), cycles);
      EXPECT_TRUE(Contains(block, Value_Line("Soil Layer Number", "         1")));
      EXPECT_TRUE(Contains(block, Value_Line("Pile diameter", "      24.000 in")));
      const auto rows = Curve_Rows(block);
      ASSERT_EQ(rows.size(), 17u);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_NEAR(rows[r].first, kMultiples[r] * kYref, 5.0e-6) << r;
        EXPECT_NEAR(rows[r].second, pu * Shape(kMultiples[r]), Cell_Tolerance(pu)) << r;
      }
    }
    Expect_Plot_Curve(out.plot, 4,
                      "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                      "): y(in), p(lb/in), for Loess");
  }
}

// Secant moduli in the analysis at node 21 (10 ft): Es = p_m p(y') / (y_m y'),
// y' = |y - y_s| / y_m; at zero deflection the limit p_m E_i / y_m. With soil
// movement the node also carries the load y_s Es + w.
TEST(LoessTest, SecantModulusAtANode) {
  const double pu = 24.0 * 0.409 * Qc(10.0);
  const double Ei = pu / kYref;
  Expect_Node_Moduli(
      {kLoess}, 21,
      {
          {"zero deflection", 0.0, Ei},
          {"2 y_ref", 2.0 * kYref, pu * Shape(2.0) / (2.0 * kYref)},
          {"negative 30 y_ref", -30.0 * kYref, pu * Shape(30.0) / (30.0 * kYref)},
          {"multipliers, zero", 0.0, 0.25 * Ei, true},
          // y = 4 y_ref is y' = 2 y_ref on the curve.
          {"multipliers", 4.0 * kYref, 0.5 * pu * Shape(2.0) / (2.0 * 2.0 * kYref), true},
      });
  // y - y_s = y_ref.
  const MovedNode moved = Node_With_Soil_Movement({kLoess}, 21, 1.5 * kYref, 0.5 * kYref, 7.0);
  const double Es = pu * Shape(1.0) / kYref;
  EXPECT_NEAR(moved.Es, Es, 1e-12 * Es);
  EXPECT_NEAR(moved.load, 0.5 * kYref * Es + 7.0, 1e-9 * Es);
}

// More than 10 cycles stops the run with Input Data Error 70, in printing
// mode and in the analysis alike; 10 cycles run.
TEST(LoessTest, MoreThanTenCyclesIsAnInputError) {
  const std::string block =
      "\n\n**** Input Data Error No. 70 ****\n\n"
      "Problem: Soil layer 2 is a loess and the input value for the number of cycles of "
      "loading =         11.0\n"
      "This value is greater than 10. The soil model for loess is valid only for 1 to 10 "
      "cycles of loading. \n"
      "Solution: Revise the input data so that the number of cycles of loading is in the range "
      "of 1 to 10.\n\n";
  const std::vector<LayerInput> layers = {{16, 0.0, 5.0, "110 200", "110 200"},
                                          {14, 5.0, 70.0, "100 200", "105 450"}};
  {
    PYRun run(
        Pile_Input("Loading CYCLIC\n11\nPrintPYCurves YES\n", layers, "", Printed_Depths({10.0})));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 170);
    EXPECT_TRUE(Contains(run.Finish().report, block));
  }
  {
    PYRun run(Pile_Input("Loading CYCLIC\n11\n", layers, "", ""));
    Compute_Soil_Moduli(run.state());
    EXPECT_EQ(run.status(), 170);
    EXPECT_TRUE(Contains(run.Finish().report,
                         "ended prematurely due to input error number "
                         "INP00070"));
  }
  const RunOutput ten = Run_Input(Pile_Input("Loading CYCLIC\n10\n", layers, "", ""));
  EXPECT_EQ(ten.status, 0) << ten.report;
}

// Whole runs in both unit systems: the run converges, and the printed curve
// uses y_ref of its unit system. SI: 610-mm pile, q_c = 1400 kPa throughout,
// curve at 3 m (s > 2b): p_u = 0.61 (0.409)(1400) = 349.286 kN/m.
TEST(LoessTest, WholeRunsInBothUnitSystems) {
  struct Case {
    const char* name;
    bool si;
    LayerInput layer;
    double depth;
    double length;
    double pu;
    double y_ref;
  };
  const Case cases[] = {
      {"US customary", false, kLoess, 10.0, 50.0, 24.0 * 0.409 * Qc(10.0), kYref},
      {"SI",
       true,
       {14, 0.0, 20.0, "16 1400", "16 1400"},
       3.0,
       15.0,
       0.61 * 0.409 * 1400.0,
       0.117 * 0.0254},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = Run_Input(Pile_Input("PrintPYCurves YES\n", {c.layer}, "",
                                               Printed_Depths({c.depth}), c.length, c.si));
    ASSERT_EQ(out.status, 0) << out.report;
    EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1"));
    const std::string block = Block_Of(out.report);
    EXPECT_NEAR(Labelled(block, "p_u "), c.pu, kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_NEAR(rows[4].first, c.y_ref, Cell_Tolerance(c.y_ref));
    EXPECT_NEAR(rows[4].second, c.pu * Shape(1.0), Cell_Tolerance(c.pu));
  }
}

}  // namespace
}  // namespace ravok::test
