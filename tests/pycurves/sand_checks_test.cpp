// Sand p-y models: the default k, the friction-angle warnings, the input
// and runtime errors, and whole runs of the examples against the hand
// calculations of sand_hand.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/sand_hand.h"
#include "pycurves/sand_soil.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

using namespace ravok::test::sand;

// ---------------------------------------------------------------------------
// Default k: a curve fit in degrees and lb/in^3 whose ends are the fit's
// values at 27.6423 degrees (10.207) and 45 degrees (228.766 submerged,
// 394.713 above the water table, 0.045 pci = 77.76 pcf). SI: x 271.4471378.
TEST(SandTest, DefaultModulusParameter) {
  PYRun run(Pile_Input("", {kSand}, "", ""));
  RunState& state = run.state();
  const double submerged = 0.03;
  const double moist = 0.07;
  const double cubic35 = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;  // 85.61622
  struct Case {
    double phi_deg, gamma, k;
  };
  const Case cases[] = {
      {35.0, submerged, cubic35},
      {35.0, moist, (0.4168 * 35 - 8.1254) * 35 - 83.664},  // 142.527
      {20.0, submerged, 20.0 * 10.206825192482938 / 27.6423},
      {50.0, submerged, 228.76571999999987},
      {50.0, moist, 394.71299999999997},
      {45.0, submerged, 228.76572},
      {45.0, moist, 394.713},
      {27.6423, submerged, 10.2068},
      {27.6423, moist, 10.2068},
      {27.6422, submerged, 10.2068},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_k_Default_Sand(state, Rad(c.phi_deg), c.gamma), c.k, 5.0e-4)
        << c.phi_deg << " " << c.gamma;
  }
  EXPECT_NEAR(cubic35, 85.61622, 5.0e-6);
  // The water-table threshold itself is submerged.
  EXPECT_NEAR(fn_k_Default_Sand(state, Rad(50.0), 0.045), 228.76572, 1.0e-9);
  // SI: kN/m3, above the water table beyond 12.225 kN/m3.
  state.model.options.IUNITS = 2;
  EXPECT_NEAR(fn_k_Default_Sand(state, Rad(50.0), 10.0), 62097.79992075618, 1.0e-7);
  EXPECT_NEAR(fn_k_Default_Sand(state, Rad(50.0), 12.3), 107143.7141024514, 1.0e-7);
  EXPECT_NEAR(fn_k_Default_Sand(state, Rad(35.0), 10.0), cubic35 * 271.4471378, 1.0e-6);
  EXPECT_EQ(run.status(), 0);
  // Neither unit system: Runtime Error 13.
  state.model.options.IUNITS = 3;
  EXPECT_EQ(fn_k_Default_Sand(state, Rad(35.0), 10.0), 0.0);
  EXPECT_EQ(run.status(), 213);
  const std::string block =
      "\n\n**** Runtime Error No. 13 ****\n\n"
      "Problem:  Generic units have been selected for use in computations in      \n";
  EXPECT_TRUE(Contains(run.Finish().messages, block));
  EXPECT_TRUE(Contains(run.Finish().report, block));
  EXPECT_TRUE(Contains(run.Finish().report, "\na non-zero for k.\n"));
}

// A layer whose top k is 0 uses the default throughout (its bottom k of 100
// is overwritten with 0), and says so under the printed curve.
TEST(SandTest, ZeroTopKUsesTheDefaultInBothModels) {
  const double cubic35 = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;
  for (int type : {6, 7}) {
    SCOPED_TRACE(type);
    PYRun run(Sand_Input({type, 0.0, 70.0, "60 35 0", "60 35 100"}, {10.0}));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    EXPECT_EQ(run.state().model.soil.k_top[0], 0.0);
    EXPECT_EQ(run.state().model.soil.k_bottom[0], 0.0);
    const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(Labelled(blocks[0], "k_py"), cubic35, kLabelled);
    EXPECT_TRUE(Contains(blocks[0], type == 6
                                        ? "\n\nThe above p-y curve was computed using internal "
                                          "default values of k.\n\n"
                                        : "\n\nThe above p-y curve was computed using the internal "
                                          "default value of k.\n\n"));
  }
  // Given k interpolates linearly within the layer: 60 to 130 pci over
  // 70 ft is 70 pci at 10 ft.
  PYRun run(Sand_Input({6, 0.0, 70.0, "60 35 60", "60 35 130"}, {10.0}));
  Print_PY_Curves_At_Depths(run.state());
  const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_NEAR(Labelled(blocks[0], "k_py"), 70.0, kLabelled);
  EXPECT_NEAR(Labelled(blocks[0], "Maximum Es value"), 70.0 * 120.0, kLabelled);
}

// Friction angles outside 20 to 48 degrees: warnings 302 (Reese, with a note
// in the message file, written once) and 303 (API); with the default k,
// angles outside 29 to 41 degrees add 3020 (Reese) and 3030 (API).
TEST(SandTest, FrictionAngleWarnings) {
  struct Case {
    const char* name;
    int type;
    std::string values;
    int warning, other;
  };
  const Case cases[] = {
      {"Reese 18 degrees", 6, "60 18 60", 302, 3020},
      {"Reese default k, 25 degrees", 6, "60 25 0", 3020, 302},
      {"API 50 degrees", 7, "60 50 60", 303, 3030},
      {"API default k, 45 degrees", 7, "60 45 0", 3030, 303},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Sand_Input({c.type, 0.0, 70.0, c.values, c.values}, {10.0, 20.0}));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const auto& count = run.state().warnings.run_count;
    EXPECT_EQ(count[static_cast<std::size_t>(c.warning)], 2) << "one per printed depth";
    EXPECT_EQ(count[static_cast<std::size_t>(c.other)], 0);
    const std::string note =
        "\n**** Warning ****\n\n"
        "An unreasonable value for friction angle was input for a Reese sand layer. \n"
        "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
        "The input data should be checked for correctness.\n\n"
        "The input value for friction angle was used in computations.\n\n";
    const std::string& messages = run.Finish().messages;
    const std::size_t at = messages.find(note);
    if (c.warning == 302) {
      ASSERT_NE(at, std::string::npos) << messages;
      EXPECT_EQ(messages.find(note, at + 1), std::string::npos) << "written once";
    } else {
      EXPECT_EQ(at, std::string::npos);
    }
  }
}

// ---------------------------------------------------------------------------
// Errors.

TEST(SandTest, ZeroFrictionAngle) {
  {
    // Reese: Input Data Error 8 at any station, message file.
    PYRun run(Sand_Input({6, 0.0, 70.0, "60 0 60", "60 0 60"}, {10.0}));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), 108);
    EXPECT_TRUE(Contains(run.Finish().messages,
                         "**** Input Data Error No. 8 ****\n\n"
                         "An error was detected in the input data for friction angle.\n"
                         "Problem:  Zero was input for the friction angle for a sand when "
                         "computing \n          a p-y curve using the Reese et al. criteria.\n\n"
                         "Solution: Check values of soil strength values and revise the input "
                         "data.\n\n"));
  }
  // API: accepted at the first station of the layer (the ground surface),
  // Input Data Error 1 below it, in both files.
  PYRun run(Sand_Input({7, 0.0, 70.0, "60 0 60", "60 0 60"}, {0.0, 10.0}));
  Print_PY_Curves_At_Depths(run.state());
  EXPECT_EQ(run.status(), 101);
  const std::string block =
      "**** Input Data Error No. 1 ****\n\n"
      "An error was detected in the input data when computing a p-y.\n"
      "curve using the API sand criteria for layer 1.\n\n"
      "Problem:  A zero was input for the friction angle for sand.\n\n"
      "Solution:  Check the friction angle values and revise the \n"
      "data to correct this problem.\n\n";
  EXPECT_TRUE(Contains(run.Finish().messages, block));
  EXPECT_TRUE(Contains(run.Finish().report, block));
  EXPECT_EQ(Sand_Blocks(run.Finish().report).size(), 1u) << "the surface curve is printed";
}

// A slope as steep as the friction angle has no stable wedge: Input Data
// Error 9 (Reese) or 2 (API), with the note when the ground slope itself
// exceeds the friction angle (40 > 35 degrees); 30 degrees of ground slope
// with -5 of batter (effective 35) raises the error without the note.
TEST(SandTest, SlopeSteeperThanTheFrictionAngle) {
  struct Case {
    int type;
    std::string slope;
    int status;
    std::string block, note;
  };
  const std::string reese =
      "**** Input Data Error No. 9 ****\n\n"
      "An error was found in the input data when computing a p-y curve using the \n"
      "Reese sand criteria for layer 1.\n\n"
      "Problem:  The angle of the ground slope can not be greater than the \n"
      "          friction angle of the sand because the slope would be unstable.\n\n"
      "Solution: Set the value for slope angle to be less than the angle of friction.\n\n";
  const std::string api =
      "**** Input Data Error No. 2 ****\n\n"
      "An error was detected in the input data when computing a p-y curve using the \n"
      "API criteria for sand for layer 1.\n\n"
      "Problem:  The combined angles of pile batter and ground slope can not be \n"
      "          greater than the internal friction angle of the sand.\n\n"
      "Solution: Set the combined values for pile batter and ground slope angle to \n"
      "          be less than the angle of friction.\n\n";
  const Case cases[] = {
      {6, "40\n0\n", 109, reese,
       "In this case, the ground slope angle for layer 1 is 40.00 degrees \n"
       "and is greater than the sand's friction angle of 35.00 degrees. \n\n"
       "The friction angle of this sand must be higher than the ground slope angle.\n"},
      {7, "40\n0\n", 102, api,
       "In this case, for layer 1 the ground slope angle is 40.00 degrees \n"
       "and is greater than the friction angle of 35.00 degrees. \n\n"
       "The friction angle of this soil must be higher than the ground slope angle in order to "
       "run.\n"},
      {6, "30\n-5\n", 109, reese, ""},
      {7, "30\n-5\n", 102, api, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.slope);
    PYRun run(Sand_Input({c.type, 0.0, 70.0, "60 35 60", "60 35 60"}, {10.0}, "",
                         "PILE BATTER AND SLOPE\n" + c.slope));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), c.status);
    for (const std::string* text : {&run.Finish().messages, &run.Finish().report}) {
      EXPECT_TRUE(Contains(*text, c.block + c.note));
      EXPECT_EQ(text->find("In this case") != std::string::npos, !c.note.empty());
    }
  }
}

// Moduli that are not a number stop the Reese model: with no unit weight the
// resistances are 0 and the curve 0 / 0 (Runtime Error 31); a k that is not
// a number makes the initial modulus undefined (Runtime Error 32).
TEST(SandTest, ReeseModulusNotANumber) {
  {
    PYRun run(Pile_Input("", {{6, 0.0, 70.0, "0 35 60", "0 35 60"}}, "", ""));
    Set_Up_PY_For_Load_Case(run.state());
    run.Deflect_All(0.1);
    Compute_Soil_Moduli(run.state());
    EXPECT_EQ(run.status(), 231);
    EXPECT_TRUE(Contains(run.Finish().report,
                         "**** Runtime Error No. 31 ****\n\n"
                         "The computed value of soil modulus computed in Reese Sand is "
                         "not-a-number for \nnode number 2. Depth of node below pile head = "
                         "0.500 ft\n\n"
                         "This problem is usually due to a required soil property being left "
                         "equal to zero \n"));
  }
  PYRun run(Pile_Input("", {kSand}, "", ""));
  run.state().model.soil.k_top[0] = std::nan("");
  Set_Up_PY_For_Load_Case(run.state());
  Compute_Soil_Moduli(run.state());
  EXPECT_EQ(run.status(), 232);
  EXPECT_TRUE(Contains(run.Finish().report,
                       "**** Runtime Error No. 32 ****\n\n"
                       "The computed value of soil modulus computed in Reese Sand is not-a-number "
                       "for \nnode number 1. Nodal depth below pile head = 0.000 ft\n"));
}

// ---------------------------------------------------------------------------
// Whole runs of the examples. At every node the converged soil reaction
// -Es y of the plot (Line 10) lies on the hand-computed curve of that depth,
// and the soil reactions balance the head shear (trapezoidal sum over the
// nodes, exact for a piecewise-linear reaction; the residual is the
// curvature of the reaction over 100 increments).

std::vector<std::array<double, 5>> Line10_Rows(const std::string& plot) {
  std::vector<std::array<double, 5>> rows;
  std::istringstream lines(plot);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    std::array<double, 5> row{};
    for (std::size_t f = 0; f < 5; ++f)
      row[f] = std::strtod(line.substr(15 * f, 15).c_str(), nullptr);
    rows.push_back(row);  // depth, y, M, V, p
  }
  return rows;
}

// Runs an example and checks equilibrium and, at every node below the
// ground surface deflected by more than y_min, |p| against hand_p(x, |y|)
// within 0.2 % (the moduli are those of the last iteration, whose
// deflections differ from the final ones by the convergence tolerance) plus
// `p_floor`.
template <typename HandP>
void Expect_Whole_Run(const char* example, double shear, double y_min, double p_floor,
                      HandP hand_p) {
  const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR "/examples/") + example));
  ASSERT_EQ(out.status, 0) << out.messages;
  const auto rows = Line10_Rows(out.plot);
  ASSERT_EQ(rows.size(), 101u);
  double sum = 0.0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    sum += 0.5 * (rows[i][4] + rows[i - 1][4]) * (rows[i][0] - rows[i - 1][0]);
  }
  EXPECT_NEAR(sum, -shear, 0.01 * shear);
  int checked = 0;
  for (const auto& row : rows) {
    const double y = std::fabs(row[1]);
    if (row[0] <= 0.0 || y < y_min) continue;
    const double p = hand_p(row[0], y);
    EXPECT_NEAR(std::fabs(row[4]), p, 2.0e-3 * p + p_floor) << row[0];
    ++checked;
  }
  EXPECT_GT(checked, 10) << "nodes on the curve";
}

// US: Reese sand, gamma' 115 to 120 pcf and phi 32 to 36 degrees over 70 ft
// (linear: mean gamma' to depth x ft is 115 + 2.5 x / 70), k = 90 pci, 24-in
// pile 60 ft long, head shear 20000 lb and moment 100000 in-lb.
TEST(SandTest, WholeRunReeseSandUS) {
  Expect_Whole_Run("soil-sand-us.dat", 20000.0, 1.0e-4, 1.0e-3, [](double x, double y) {
    const double ft = x / 12.0;
    const double phi = 32.0 + 4.0 * ft / 70.0;
    const double gamma = (115.0 + 2.5 * ft / 70.0) / 1728.0;
    return Reese_p(Reese_Flat(phi, gamma, 90.0, 24.0, x, false), y);
  });
}

// SI: API sand, gamma' 10 to 10.5 kN/m3 (submerged) and phi 33 to 35
// degrees over 21 m, default k (the top k is 0), 0.61-m pile 18 m long,
// head shear 90 kN and moment 450 kN-m.
TEST(SandTest, WholeRunApiSandSI) {
  Expect_Whole_Run("soil-apisand-si.dat", 90.0, 1.0e-6, 1.0e-6, [](double x, double y) {
    const double phi = 33.0 + 2.0 * x / 21.0;
    const double gamma = 10.0 + 0.25 * x / 21.0;
    const double k = (((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353) * 271.4471378;
    const ApiHand h = Api_Flat(phi, gamma, 0.61, x, false);
    return h.A * h.pu * std::tanh(k * x * y / (h.A * h.pu));
  });
}

}  // namespace
}  // namespace ravok::test
