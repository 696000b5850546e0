// User-input p-y curves ("User p-y"): linear interpolation along each curve
// in y and between the top and bottom curves by depth, checked by hand.
//
// The reference layer runs from the pile head (0 ft) to 20 ft = 240 in; the
// pile is 20 ft long in 100 increments of 2.4 in, so node 1 is at the top
// curve, node 51 (120 in) halfway and node 101 at the bottom curve.
//   top curve    (0, 0) (0.5, 200) (2.0, 400)               y in, p lb/in
//   bottom curve (0, 0) (0.2, 100) (1.0, 500) (3.0, 800)
// Halfway, p = (p_top + p_bottom) / 2. Up to y = 0.5 that is
// (400 y + 100 + 500 (y - 0.2)) / 2 = 450 y (and 450 y below 0.2 as well).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pycurves/direct_py_fixture.h"
#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/py_model.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

const LayerInput kCurves{17, 0.0, 20.0, "100 3\n0 0\n0.5 200\n2.0 400",
                         "100 4\n0 0\n0.2 100\n1.0 500\n3.0 800"};

// Es = p_m p / (y_m y') by node depth and deflection; at zero deflection
// the interpolated initial slope (top 200 / 0.5 = 400, bottom 100 / 0.2 =
// 500), with the multipliers applied as to the secant.
TEST(UserPYTest, SecantModulusBetweenTheCurves) {
  Expect_Node_Moduli({kCurves}, 1,
                     // At the top the top curve exactly: 200 + (0.5 / 1.5) 200 at y = 1.
                     {{"top node", 1.0, (200.0 + 200.0 / 3.0) / 1.0}}, 20.0);
  // At the bottom the bottom curve exactly: 500 at y = 1.
  Expect_Node_Moduli({kCurves}, 101, {{"bottom node", 1.0, 500.0}}, 20.0);
  Expect_Node_Moduli({kCurves}, 51,
                     {
                         {"halfway, within the first segments", -0.35, 450.0},
                         // Beyond the last points the last p: (400 + 800) / 2 = 600 at y = 5.
                         {"halfway, beyond both curves", 5.0, 600.0 / 5.0},
                         {"halfway, zero deflection", 0.0, 450.0},
                         {"multipliers", 0.7, 0.5 * 450.0 * 0.35 / (2.0 * 0.35), true},
                         {"multipliers, zero deflection", 0.0, 0.25 * 450.0, true},
                     },
                     20.0);
}

// A curve whose first point lies at y_1 > 0 starts from the origin: below
// y_1 the resistance is p_1 y / y_1 (0.1, 50: slope 500), not the last
// segment extended backwards (which would give 47.2 at y = 0.05).
TEST(UserPYTest, CurveStartingAwayFromTheOrigin) {
  const LayerInput layer{17, 0.0, 20.0, "100 2\n0.1 50\n1.0 100", "100 2\n0.1 50\n1.0 100"};
  Expect_Node_Moduli({layer}, 51,
                     {
                         {"below the first point", 0.05, 500.0},
                         {"zero deflection", 0.0, 500.0},
                         {"at the first point", 0.1, 500.0},
                         // 50 + (0.45 / 0.9) 50 = 75 at y = 0.55.
                         {"second segment", 0.55, 75.0 / 0.55},
                     },
                     20.0);
}

// A station outside the layer's depth range gets no resistance.
TEST(UserPYTest, OutsideTheLayerGivesZero) {
  const std::vector<LayerInput> layers = {{17, 0.0, 10.0, "100 2\n0 0\n1 100", "100 2\n0 0\n1 100"},
                                          {16, 10.0, 25.0, "110 200", "110 200"}};
  PYRun run(Pile_Input("", layers, "", "", 20.0));
  RunState& state = run.state();
  run.Deflect_All(0.5);
  ASSERT_DOUBLE_EQ(state.nodes.ZNode[76], 180.0);  // 15 ft, in the second layer
  PYCall call;
  call.layer = 1;
  call.first = 76;
  call.last = 76;
  for (double y : {0.5, 0.0}) {
    run.Deflect_All(y);
    state.nodes.Es_Node[76] = -1.0;
    PY_User_Curves(state, call);
    ASSERT_EQ(run.status(), 0);
    EXPECT_EQ(state.nodes.Es_Node[76], 0.0) << y;
  }
}

// The printed curve halfway (10 ft): y = b (0, 0.0002, 0.00125, ... 0.015,
// 0.04, 0.075, 0.1), b = 24 in. Rows up to 0.36 in follow p = 450 y; then
//   0.96 in: top 200 + (0.46 / 1.5) 200 = 261.333, bottom 100 + 0.76 (500) = 480,
//   1.8 in:  top 200 + (1.3 / 1.5) 200 = 373.333, bottom 500 + (0.8 / 2) 300 = 620,
//   2.4 in:  top 400 (beyond its last point), bottom 500 + (1.4 / 2) 300 = 710.
TEST(UserPYTest, PrintedCurve) {
  PYRun run(Pile_Input("PrintPYCurves YES\n", {kCurves}, "", Printed_Depths({10.0}), 20.0));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  const std::size_t at =
      out.report.find("p-y Curve Computed by Interpolation Between User-input Curves\n\n");
  ASSERT_NE(at, std::string::npos) << out.report;
  const std::string block = out.report.substr(at);
  EXPECT_TRUE(Contains(block, Value_Line("Soil Layer Number", "           1")));
  EXPECT_TRUE(Contains(block, Value_Line("Pile diameter", "      24.000 in")));
  EXPECT_TRUE(Contains(block, Value_Line("y-multiplier", "       1.000")));
  const double fractions[] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                              0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                              0.01375, 0.015,  0.04,    0.075,  0.1};
  const auto rows = Curve_Rows(block);
  ASSERT_EQ(rows.size(), 17u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = 24.0 * fractions[r];
    EXPECT_NEAR(rows[r].first, y, 5e-6) << r;
    if (r <= 13) {
      EXPECT_NEAR(rows[r].second, 450.0 * y, 5e-6) << r;
    }
  }
  EXPECT_NEAR(rows[14].second, (200.0 + 0.46 / 1.5 * 200.0 + 480.0) / 2.0, 5e-6);
  EXPECT_NEAR(rows[15].second, (200.0 + 1.3 / 1.5 * 200.0 + 620.0) / 2.0, 5e-6);
  EXPECT_NEAR(rows[16].second, (400.0 + 710.0) / 2.0, 5e-6);
  Expect_Plot_Curve(out.plot, 1,
                    "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                    "): y(in), p(lb/in), for user-input p-y curve");
}

// Whole runs in both unit systems converge; the SI run is the example file.
TEST(UserPYTest, WholeRunsInBothUnitSystems) {
  Expect_Converged_Run(Pile_Input("", {kCurves}, "", "", 20.0));
  Expect_Converged_Run(Read_File(RAVOK_SOURCE_DIR "/examples/soil-userpy-si.dat"));
}

}  // namespace
}  // namespace ravok::test
