// Soil properties at a depth: interpolation within layers, averages from the
// ground surface, the rules at layer boundaries and the error blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/soil_lookup.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Interpolated values are a few flops from exact decimal inputs; 1e-12
// relative covers their rounding and nothing else.
constexpr double kRelTol = 1.0e-12;

// A run state in US customary internal units (in, psi, pci) whose report
// and runtime message file go to temporary files, with an empty profile that
// each test fills with Add_Layer.
class SoilLookupTest : public ::testing::Test {
 protected:
  SoilLookupTest() { Reset(); }

  // A fresh run state with empty report and message files.
  void Reset() {
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Open_Output(state_->messages, dir_.File("messages.txt"), false);
    state_->model.options.IUNITS = 1;
    state_->labels = Unit_Labels_For(1);
    Set_Tip(1000.0, 1000.0);  // tip well below every test depth
    state_->nodes.h = 10.0;
  }
  // A node table of 10 increments whose tip lies `along` in along the pile
  // and `vertical` in below the head (less when the pile is battered).
  void Set_Tip(double along, double vertical) {
    state_->nodes.pile_length = along;
    state_->nodes.nNodes = 11;
    state_->nodes.ZNode[11] = vertical;
  }
  // Two touching layers, 0..100 and 100..200 in, of the given types.
  void Two_Layers(int upper, int lower) {
    Add_Layer(upper, 0.0, 100.0);
    Add_Layer(lower, 100.0, 200.0);
  }

  // Appends a layer of p-y model `type` from depth `top` to `bottom` (in).
  void Add_Layer(int type, double top, double bottom) {
    SoilProfile& soil = state_->model.soil;
    const auto l = static_cast<std::size_t>(soil.i_Number_of_Layers);
    soil.i_SoilLayer_py_Type[l] = type;
    soil.XLayerTop[l] = top;
    soil.XLayerBottom[l] = bottom;
    soil.point[2 * l].depth = top;
    soil.point[2 * l + 1].depth = bottom;
    soil.i_Number_of_Layers += 1;
    soil.nProfilePoints = 2 * soil.i_Number_of_Layers;
    soil.GroundSurfaceDepth = soil.XLayerTop[0];
  }
  // Top and bottom points of layer `layer` (1-based).
  SoilPoint& Top(int layer) {
    return state_->model.soil.point[static_cast<std::size_t>(2 * layer - 2)];
  }
  SoilPoint& Bottom(int layer) {
    return state_->model.soil.point[static_cast<std::size_t>(2 * layer - 1)];
  }

  int Status() const { return state_->i_Error_Code; }
  std::string Report() {
    Close_Output(state_->report);
    return Read_File(dir_.File("report.txt"));
  }
  std::string Messages() {
    Close_Output(state_->messages);
    return Read_File(dir_.File("messages.txt"));
  }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

// One layer 0..100 in with every looked-up value rising linearly; at 25 in,
// a quarter of the way down, each value is top + (bottom - top) / 4.
TEST_F(SoilLookupTest, ValuesVaryLinearlyWithinALayer) {
  Add_Layer(kCementedSilt, 0.0, 100.0);
  Top(1).strength = 2.0, Bottom(1).strength = 6.0;                             // 2 + 4/4 = 3 psi
  Top(1).phi = 30.0, Bottom(1).phi = 34.0;                                     // 31 degrees
  Top(1).eps50 = 0.004, Bottom(1).eps50 = 0.008;                               // 0.005
  Top(1).J = 0.25, Bottom(1).J = 0.5;                                          // 0.3125
  Top(1).qu_rock = 1000.0, Bottom(1).qu_rock = 1800.0;                         // 1200 psi
  Top(1).k_rm = 0.0001, Bottom(1).k_rm = 0.0005;                               // 0.0002
  state_->model.soil.k_top[0] = 20.0, state_->model.soil.k_bottom[0] = 100.0;  // 40 pci
  RunState& s = *state_;
  EXPECT_NEAR(fn_c(s, 25.0), 3.0, 3.0 * kRelTol);
  EXPECT_FALSE(s.soil_lookup.b_AtInterface);
  EXPECT_NEAR(fn_Phi_at_Depth_X(s, 25.0), 31.0, 31.0 * kRelTol);
  EXPECT_NEAR(fn_Eps50_at_Depth_X(s, 25.0), 0.005, 0.005 * kRelTol);
  EXPECT_NEAR(fn_J_at_Depth_X(s, 25.0), 0.3125, 0.3125 * kRelTol);
  EXPECT_NEAR(fn_HB_qu_at_Depth_X(s, 25.0), 1200.0, 1200.0 * kRelTol);
  EXPECT_NEAR(fn_Value_in_Layer(s, 1, 25.0, SoilValue::Krm), 0.0002, 0.0002 * kRelTol);
  EXPECT_NEAR(fn_Value_in_Layer(s, 1, 25.0, SoilValue::SubgradeK), 40.0, 40.0 * kRelTol);
  double checked = 0.0;
  EXPECT_TRUE(fn_Value_in_Layer_Checked(s, 1, 25.0, SoilValue::Strength, checked));
  EXPECT_NEAR(checked, 3.0, 3.0 * kRelTol);
  // The deepest point itself, exactly and within 1e-6 in, is its own value.
  EXPECT_EQ(fn_c(s, 100.0), 6.0);
  EXPECT_EQ(fn_c(s, 100.0 + 5.0e-7), 6.0);
  EXPECT_EQ(fn_Phi_at_Depth_X(s, 100.0), 34.0);
  EXPECT_EQ(Status(), 0);
}

// Two layers below a ground surface at 20 in (the pile head stands 20 in
// above it):
//   layer 1, 20..120 in: gamma' 0.04 -> 0.06 pci, c 2 -> 4 psi
//   layer 2, 120..220 in: gamma' 0.02 pci throughout, c 10 -> 14 psi
// At x = 170 in (150 in below the surface):
//   gamma' sum = (0.04 + 0.06)/2 * 100 + (0.02 + 0.02)/2 * 50 = 5 + 1 = 6,
//   mean = 6 / 150 = 0.04 pci;
//   c sum = (2 + 4)/2 * 100 + (10 + 12)/2 * 50 = 300 + 550 = 850 (c = 12 psi
//   at 170 in), mean = 850 / 150 = 5.6666... psi.
// At x = 120 in (the boundary): gamma' 0.05, c 3. At x = 220 in: gamma'
// (5 + 2)/200 = 0.035, c (300 + 1200)/200 = 7.5.
TEST_F(SoilLookupTest, AveragesFromTheGroundSurfaceByHand) {
  Add_Layer(kSoftClay, 20.0, 120.0);
  Add_Layer(kStiffClayNoWater, 120.0, 220.0);
  Top(1).gamma = 0.04, Bottom(1).gamma = 0.06, Top(1).strength = 2.0, Bottom(1).strength = 4.0;
  Top(2).gamma = 0.02, Bottom(2).gamma = 0.02, Top(2).strength = 10.0, Bottom(2).strength = 14.0;
  RunState& s = *state_;
  struct Case {
    double x, gamma, cu;
  };
  for (const Case& c :
       {Case{170.0, 0.04, 850.0 / 150.0}, Case{120.0, 0.05, 3.0}, Case{220.0, 0.035, 7.5}}) {
    EXPECT_NEAR(fn_Gamma_Avg_at_Depth_X(s, c.x), c.gamma, c.gamma * kRelTol) << c.x;
    EXPECT_NEAR(fn_Cu_Avg_at_Depth_X(s, c.x), c.cu, c.cu * kRelTol) << c.x;
  }
  // Above the ground surface nothing has been accumulated.
  EXPECT_EQ(fn_Gamma_Avg_at_Depth_X(s, 10.0), 0.0);
  EXPECT_EQ(fn_Cu_Avg_at_Depth_X(s, 10.0), 0.0);
  // At the surface: c is the strength there, gamma' the first positive value
  // (not 0 when the top value is missing).
  EXPECT_EQ(fn_Cu_Avg_at_Depth_X(s, 20.0), 2.0);
  Top(1).gamma = 0.0;
  EXPECT_EQ(fn_Gamma_Avg_at_Depth_X(s, 20.0), 0.06);
  // Below the deepest point by less than h * 1e-6 = 1e-5 in: no error.
  EXPECT_NEAR(fn_Cu_Avg_at_Depth_X(s, 220.0 + 5.0e-6), 7.5, 1.0e-6);
  EXPECT_EQ(Status(), 0);
}

// Strength at the boundary of two layers, 0..100 and 100..200 in, by the
// classes of the two soils. s_u is the upper layer's bottom strength, s_l
// the lower layer's top strength.
TEST_F(SoilLookupTest, StrengthAtALayerBoundaryFollowsTheSoilClasses) {
  struct Case {
    int upper, lower;
    double s_u, s_l;
    double expected;
    int status;
  };
  const Case cases[] = {
      {kSoftClay, kSoftClay, 4.0, 10.0, 7.0, 0},                        // mean of two clays
      {kStiffClayNoWaterK, kSandReese, 4.0, 0.0, 4.0, 0},               // clay keeps its own
      {kSandReese, kSoftClay, 0.0, 10.0, 10.0, 0},                      // sand takes the clay's
      {kApiSand, kSandReese, 0.0, 0.0, 0.0, 0},                         // two sands: zero
      {kSoftClay, kWeakRock, 4.0, 10.0, 6.0, 0},                        // (2*4 + 10)/3
      {kWeakRock, kStiffClayFreeWater, 4.0, 10.0, 8.0, 0},              // (2*10 + 4)/3
      {kStiffClayNoWater, kWeakRock, 30.0, 50.0, 36.6666666666667, 0},  // (60 + 50)/3
      {kVuggyLimestone, kSoftClay, 30.0, 50.0, 43.3333333333333, 0},    // (100 + 30)/3
      {kMassiveRock, kVuggyLimestone, 4.0, 10.0, 7.0, 0},               // mean of two rocks
      {kVuggyLimestone, kUserPYCurves, 4.0, 0.0, 4.0, 0},               // rock over user curves
      {kElasticSubgrade, kMassiveRock, 0.0, 10.0, 10.0, 0},             // elastic over rock
      {kCementedSilt, kSoftClay, 4.0, 10.0, 7.0, 0},                    // c > 0: cohesive
      {kCementedSilt, kSoftClay, 0.0, 10.0, 10.0, 0},                   // c = 0: cohesionless
      {kSandReese, kUserPYCurves, 0.0, 0.0, 0.0, 230},                  // no rule: Runtime Error 30
      {kElasticSubgrade, kLoess, 0.0, 0.0, 0.0, 230},
      {18, kSoftClay, 0.0, 10.0, 0.0, 230},  // a type without a class
  };
  for (const Case& c : cases) {
    Reset();
    Two_Layers(c.upper, c.lower);
    Bottom(1).strength = c.s_u;
    Top(2).strength = c.s_l;
    EXPECT_NEAR(fn_c(*state_, 100.0), c.expected, 1.0e-12) << c.upper << " over " << c.lower;
    EXPECT_TRUE(state_->soil_lookup.b_AtInterface);
    EXPECT_EQ(Status(), c.status) << c.upper << " over " << c.lower;
  }
}

// The rock-strength lookup mixes the clay strength c and the intact-rock
// strength q at a boundary. Upper bottom: c_u = 4, q_u = 300; lower top:
// c_l = 10, q_l = 500. Between two rocks each takes the field its type fills:
// q for massive rock, c (the uniaxial strength) for weak rock and vuggy
// limestone.
TEST_F(SoilLookupTest, RockStrengthAtALayerBoundary) {
  struct Case {
    int upper, lower;
    double expected;
    int status;
  };
  const Case cases[] = {
      {kSoftClay, kSoftClay, 252.0, 0},                // (c_u + q_l)/2 = (4 + 500)/2
      {kSoftClay, kMassiveRock, 169.333333333333, 0},  // (2*4 + 500)/3
      {kSoftClay, kSandReese, 300.0, 0},               // q_u
      {kMassiveRock, kSoftClay, 106.666666666667, 0},  // (2*10 + 300)/3
      {kMassiveRock, kMassiveRock, 400.0, 0},          // (300 + 500)/2
      {kMassiveRock, kWeakRock, 155.0, 0},             // (q_u 300 + c_l 10)/2
      {kVuggyLimestone, kMassiveRock, 252.0, 0},       // (c_u 4 + q_l 500)/2
      {kWeakRock, kVuggyLimestone, 7.0, 0},            // (c_u 4 + c_l 10)/2
      {kMassiveRock, kElasticSubgrade, 300.0, 0},      // q_u
      {kLoess, kMassiveRock, 500.0, 0},                // q_l
      {kHybridLiquefiedSand, kMassiveRock, 500.0, 0},  // cohesionless: q_l
      {kPiedmont, kMassiveRock, 500.0, 0},             // cohesionless: q_l
      {kSandReese, kApiSand, 0.0, 230},                // two sands have no rule here
      {kPiedmont, kHybridLiquefiedSand, 0.0, 230},
  };
  for (const Case& c : cases) {
    Reset();
    Two_Layers(c.upper, c.lower);
    Bottom(1).strength = 4.0, Bottom(1).qu_rock = 300.0;
    Top(2).strength = 10.0, Top(2).qu_rock = 500.0;
    EXPECT_NEAR(fn_HB_qu_at_Depth_X(*state_, 100.0), c.expected, 1.0e-12)
        << c.upper << " over " << c.lower;
    EXPECT_EQ(Status(), c.status) << c.upper << " over " << c.lower;
  }
}

// Friction angle, eps50 and J at a boundary: the mean when both layers have
// a value, else the one that exists (a clay's eps50 over a sand stays the
// clay's, not half of it).
TEST_F(SoilLookupTest, PointValuesAtABoundaryUseTheLayersThatHaveThem) {
  struct Case {
    double upper, lower, expected;
  };
  for (const Case& c : {Case{0.01, 0.0, 0.01}, Case{0.01, 0.02, 0.015}, Case{0.0, 0.02, 0.02},
                        Case{0.0, 0.0, 0.0}}) {
    Reset();
    Two_Layers(kCementedSilt, kCementedSilt);
    Bottom(1).eps50 = c.upper, Top(2).eps50 = c.lower;
    Bottom(1).J = c.upper, Top(2).J = c.lower;
    Bottom(1).phi = 100.0 * c.upper, Top(2).phi = 100.0 * c.lower;
    EXPECT_NEAR(fn_Eps50_at_Depth_X(*state_, 100.0), c.expected, 1.0e-15) << c.upper;
    EXPECT_NEAR(fn_J_at_Depth_X(*state_, 100.0), c.expected, 1.0e-15) << c.upper;
    EXPECT_NEAR(fn_Phi_at_Depth_X(*state_, 100.0), 100.0 * c.expected, 1.0e-13) << c.upper;
  }
}

// The pile tip on a boundary stands on the upper layer in every lookup. The
// tip is where the vertical depth ZNode(nNodes) lies, not the length along a
// battered pile: a 125 in pile at a batter of cos = 0.8 ends 100 in down, on
// the boundary; a 100 in pile battered to end 80 in down does not.
TEST_F(SoilLookupTest, PileTipOnABoundaryTakesTheUpperLayer) {
  Two_Layers(kSoftClay, kSoftClayWithJ);
  Bottom(1).strength = 4.0, Top(2).strength = 10.0;
  Bottom(1).eps50 = 0.01, Top(2).eps50 = 0.02;
  Bottom(1).J = 0.5, Top(2).J = 0.25;
  Bottom(1).qu_rock = 300.0, Top(2).qu_rock = 500.0;
  Set_Tip(125.0, 100.0);
  RunState& s = *state_;
  EXPECT_EQ(fn_c(s, 100.0), 4.0);
  EXPECT_TRUE(s.soil_lookup.b_AtTip);
  EXPECT_TRUE(s.soil_lookup.b_AtInterface);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(s, 100.0), 300.0);
  EXPECT_EQ(fn_Eps50_at_Depth_X(s, 100.0), 0.01);
  EXPECT_EQ(fn_J_at_Depth_X(s, 100.0), 0.5);

  // Length 100 in along the pile, tip 80 in down: the boundary rules apply.
  Set_Tip(100.0, 80.0);
  EXPECT_EQ(fn_c(s, 100.0), 7.0);  // (4 + 10)/2
  EXPECT_FALSE(s.soil_lookup.b_AtTip);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(s, 100.0), 252.0);  // (c_u 4 + q_l 500)/2
  EXPECT_NEAR(fn_Eps50_at_Depth_X(s, 100.0), 0.015, 1.0e-15);
  EXPECT_EQ(fn_J_at_Depth_X(s, 100.0), 0.375);
  EXPECT_EQ(Status(), 0);
}

// Within 1e-6 in of a boundary the strength lookups take the depth as on it;
// the friction angle compares exactly and interpolates in the lower layer.
TEST_F(SoilLookupTest, BoundaryToleranceOfTheStrengthLookupsOnly) {
  Two_Layers(kCementedSilt, kCementedSilt);
  Bottom(1).strength = 4.0, Top(2).strength = 10.0, Bottom(2).strength = 20.0;
  Bottom(1).phi = 30.0, Top(2).phi = 36.0, Bottom(2).phi = 46.0;
  RunState& s = *state_;
  const double near = 100.0 + 5.0e-7;
  EXPECT_EQ(fn_c(s, near), 7.0);  // (4 + 10)/2
  EXPECT_TRUE(s.soil_lookup.b_AtInterface);
  // 36 + 5e-7 * (46 - 36)/100 = 36.00000005, not the boundary mean 33.
  EXPECT_NEAR(fn_Phi_at_Depth_X(s, near), 36.00000005, 1.0e-10);
  EXPECT_EQ(fn_Phi_at_Depth_X(s, 100.0), 33.0);
  // 2e-6 in below: inside layer 2, c = 10 + 2e-6 * 10/100.
  EXPECT_NEAR(fn_c(s, 100.0 + 2.0e-6), 10.0000002, 1.0e-10);
  EXPECT_FALSE(s.soil_lookup.b_AtInterface);
  EXPECT_EQ(Status(), 0);
}

TEST_F(SoilLookupTest, DepthBelowTheStrengthProfileIsInputError5) {
  Add_Layer(kSoftClay, 0.0, 200.0);
  EXPECT_EQ(fn_c(*state_, 250.0), 0.0);
  EXPECT_EQ(Status(), 105);
  const std::string block =
      "**** Input Data Error No. 5 ****\n\n"
      "An error was detected that is related to an incompatibility between \n"
      "the input data defining pile embedment depth and values of shear \n"
      "strength of soil versus depth.\n\n"
      "Problem:  The value for a pile station depth is 250.0000 in\n"
      "          This depth is below the deepest extent of the input curve for \n"
      "          shear strength of soil versus depth at 200.0000 in\n\n"
      "Solution: Please revise the input data by either extending the \n"
      "          maximum depth for shear strength of soil or shorten the \n"
      "          pile to be entirely within the defined soil layers.\n\n";
  EXPECT_EQ(Messages(), block);
  EXPECT_EQ(Report(), block + "\n\nRavok ended prematurely due to input error number INP00005\n");

  // Only 1e-6 in of slack: 2e-6 in below the deepest point is already out.
  Reset();
  Add_Layer(kSoftClay, 0.0, 200.0);
  fn_c(*state_, 200.0 + 2.0e-6);
  EXPECT_EQ(Status(), 105);

  // The rock-strength lookup words the same error for rock.
  Reset();
  Add_Layer(kMassiveRock, 0.0, 200.0);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(*state_, 250.0), 0.0);
  EXPECT_EQ(Status(), 105);
  const std::string report = Report();
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(report,
                       "the input data defining pile embedment depth and values of uniaxial \n"
                       "compressive strength of rock versus depth.\n"));
  EXPECT_TRUE(Contains(messages,
                       "between the input data defining pile embedment depth and rock \n"
                       "uniaxial compressive strength values versus depth.\n"));
  EXPECT_TRUE(Contains(messages,
                       "uniaxial compressive strength versus depth at 200.0000 in\n\n"
                       "Solution:  Please revise"));
}

// A segment of no thickness met while interpolating (here a layer of zero
// thickness, reached from a depth above it).
TEST_F(SoilLookupTest, ZeroThicknessIsInputError60) {
  Add_Layer(kSoftClay, 100.0, 100.0);
  EXPECT_EQ(fn_c(*state_, 50.0), 0.0);
  EXPECT_EQ(Status(), 160);
  EXPECT_EQ(Messages(),
            "**** Input Data Error No. 60 ****\n\n"
            "An error was found in the strength of soil input data when interpolating \n"
            "to obtain values of cohesion or uniaxial compressive strength.\n\n"
            "Problem:  The depth increment between the upper and lower soil depths in a \n"
            "          layer is zero. The depth of computation is 50.000 in\n\n"
            "Solution: Examine the program output file to find the depth in question\n"
            "          and correct the soil layer depth values. \n\n");

  Reset();
  Add_Layer(kMassiveRock, 100.0, 100.0);
  fn_HB_qu_at_Depth_X(*state_, 50.0);
  EXPECT_EQ(Status(), 160);
  EXPECT_TRUE(Contains(Messages(),
                       "\nlayer is zero. The depth of computation is 50.000 in\n\n"
                       "Solution:  Examine the program output file to find the depth in question\n"
                       "and correct the soil layer depth values. \n"));
}

// The first line of the dump names the support address only when the build
// sets RAVOK_SUPPORT_EMAIL; `without` is the line of a build that sets none.
// Returns the report with that line replaced by "<request>".
std::string Without_Request_Line(const std::string& report, const std::string& without,
                                 const std::string& with_prefix) {
  const std::size_t start = report.find("Error in fn_");
  const std::size_t end = report.find('\n', start);
  if (start == std::string::npos || end == std::string::npos) return report;
  const std::string line = report.substr(start, end - start);
  const bool valid =
      line == without || (line.rfind(with_prefix, 0) == 0 && line.size() > with_prefix.size() &&
                          line.find(' ', with_prefix.size()) == std::string::npos);
  EXPECT_TRUE(valid) << line;
  return report.substr(0, start) + "<request>" + report.substr(end);
}

TEST_F(SoilLookupTest, NoRuleForTheSoilPairIsRuntimeError30) {
  Two_Layers(kSandReese, kUserPYCurves);
  EXPECT_EQ(fn_c(*state_, 100.0), 0.0);
  EXPECT_EQ(Status(), 230);
  EXPECT_EQ(Without_Request_Line(Report(), "Error in fn_c, please report this error",
                                 "Error in fn_c, please report by email to "),
            "\n\n ***** Runtime Error No. 30 *****\n\n"
            "<request>\n\n"
            "X depth value for f(c) = 100.00 in =   8.33 ft\n"
            "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)\n"
            "Soil type above        = 2 = Sand\n"
            "Soil type below        = 4 = User p-y\n"
            "cohesionless           = 2\n"
            "cohesive               = 1\n"
            "JBOT index             = 2 = index number of strength value below depth in question\n"
            "At tip condition       = F, T = true, F = false\n"
            "i_SoilLayer_py_Type(JBOT/2)   = 6\n"
            "i_SoilLayer_py_Type(JBOT/2+1) = 17\n"
            "\n\nRavok ended prematurely due to runtime error number RUN00024\n");
  EXPECT_EQ(Messages(), "");
}

// The rock-strength dump in an SI run: the depth in m only, no inches or
// feet (Piedmont over hybrid liquefied sand: two cohesionless soils).
TEST_F(SoilLookupTest, RuntimeError30DepthInTheRunsLengthUnit) {
  state_->model.options.IUNITS = 2;
  state_->labels = Unit_Labels_For(2);
  Set_Tip(30.0, 30.0);
  Add_Layer(kPiedmont, 0.0, 3.0);
  Add_Layer(kHybridLiquefiedSand, 3.0, 6.0);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(*state_, 3.0), 0.0);
  EXPECT_EQ(Status(), 230);
  const std::string report = Without_Request_Line(
      Report(), "Error in fn_HB_qu_at_Depth_X, please report this error and your data file",
      "Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to ");
  EXPECT_TRUE(Contains(report,
                       "<request>\n\nX value for f(qu) =   3.00 m\n"
                       "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user "
                       "input)\nSoil type above        = 2 = Piedmont\n"
                       "Soil type below        = 2 = HyLiqSnd\n"))
      << report;
  EXPECT_EQ(report.find("inches"), std::string::npos);
  EXPECT_EQ(report.find(" ft"), std::string::npos);
}

// Layers 0..100 and 110..200 do not touch: the depth 100 lies on an inner
// point, but no pair of layers meets there.
TEST_F(SoilLookupTest, LayersThatDoNotTouchGiveTheInternalError) {
  Add_Layer(kSoftClay, 0.0, 100.0);
  Add_Layer(kSoftClay, 110.0, 200.0);
  EXPECT_EQ(fn_c(*state_, 100.0), 0.0);
  EXPECT_EQ(Status(), 999);
  EXPECT_STREQ(state_->soil_lookup.internal_error_routine, "fn_c");
  EXPECT_EQ(Report(),
            "\n\nInternal error in function C (undrained shear strength)\n"
            "The layer interface cannot be located\n"
            "Please contact Kelmox for support\n\n"
            "Elevation             =   0.1000000E+03\n"
            "b_AtInterface         = T\n"
            "b_InMiddle            = F\n"
            "b_AtTip               = F\n"
            "b_AtNode              = T\n"
            "Layer index above     = 1\n"
            "Layer index below     = 2\n"
            "DABS(X-XLayerBottom(KTOP))    =   0.0000000E+00\n"
            "DABS(X-XLayerTop(KBOT))    =   0.1000000E+02\n");
}

// Lookups that would read outside the profile stop with the internal error
// instead, naming the routine.
TEST_F(SoilLookupTest, ReadsOutsideTheProfileBecomeTheInternalError) {
  struct Case {
    const char* routine;
    double (*lookup)(RunState&);
  };
  const Case cases[] = {
      {"fn_Value_in_Layer",
       [](RunState& s) { return fn_Value_in_Layer(s, 2, 50.0, SoilValue::Gamma); }},
      {"fn_c",
       [](RunState& s) {
         s.model.soil.nProfilePoints = 4;  // points of a second layer that does not exist
         return fn_c(s, 50.0);
       }},
  };
  for (const Case& c : cases) {
    Reset();
    Add_Layer(kSoftClay, 0.0, 200.0);
    Top(1).eps50 = Bottom(1).eps50 = 0.01;
    EXPECT_EQ(c.lookup(*state_), 0.0) << c.routine;
    EXPECT_EQ(Status(), 999) << c.routine;
    EXPECT_STREQ(state_->soil_lookup.internal_error_routine, c.routine);
    EXPECT_TRUE(Contains(Report(), std::string("Internal error in function ") + c.routine));
  }
}

// Below the deepest point eps50 and J keep the deepest point's value, near
// it and far below it, without an error.
TEST_F(SoilLookupTest, Eps50AndJBelowTheProfileKeepTheDeepestValue) {
  Add_Layer(kSoftClayWithJ, 0.0, 200.0);
  Top(1).eps50 = 0.01, Bottom(1).eps50 = 0.02;
  Top(1).J = 0.25, Bottom(1).J = 0.5;
  for (const double x : {200.0 + 5.0e-7, 250.0}) {
    EXPECT_EQ(fn_Eps50_at_Depth_X(*state_, x), 0.02) << x;
    EXPECT_EQ(fn_J_at_Depth_X(*state_, x), 0.5) << x;
  }
  EXPECT_EQ(Status(), 0);
  EXPECT_EQ(Report(), "");
}

TEST_F(SoilLookupTest, FrictionAngleBelowTheProfileIsInputError4) {
  Add_Layer(kSandReese, 0.0, 200.0);
  EXPECT_EQ(fn_Phi_at_Depth_X(*state_, 250.0), 0.0);
  EXPECT_EQ(Status(), 104);
  // 250 in = 20.8333 ft.
  EXPECT_EQ(Messages(),
            "\n**** Input Data Error No. 4 ****\n\n"
            "An error was detected that is related to an incompatibility\n"
            "between the input data defining the embedment of the pile and\n"
            "the maximum depth of the soil shear strength data.\n\n"
            "Problem:  The value for a pile station depth is 20.833 feet\n"
            "This depth is below the deepest extent of the input data for\n"
            "soil friction angle versus depth.\n\n"
            "Solution:  Please revise the input data by either extending \n"
            "the maximum depth for soil friction angle or shorten the \n"
            "pile to correct this problem.\n\n");
  const std::string report = Report();
  EXPECT_TRUE(Contains(report, "incompatibility                 \n"));  // padded to 76
  EXPECT_TRUE(Contains(report, "station depth is 20.833 feet.\n"));
}

TEST_F(SoilLookupTest, AverageStrengthBelowTheProfileIsInputError3) {
  Add_Layer(kSoftClay, 0.0, 200.0);
  fn_Cu_Avg_at_Depth_X(*state_, 201.0);
  EXPECT_EQ(Status(), 103);
  EXPECT_EQ(Messages(),
            "**** Input Data Error No. 3 ****\n\n"
            "An error was detected that is related to an incompatibility\n"
            "between the input data defining the embedment of the pile and\n"
            "the maximum depth of the soil shear strength data.\n\n"
            "Problem:  The value for a pile station depth is   0.2010E+03\n"
            "          This depth is   0.1000E+01 below the deepest extent of the \n"
            "          input data for soil shear strength versus depth.\n\n"
            "Solution: Please revise the input data by either extending the maximum\n"
            "          depth for soil shear strength or shorten the pile to correct\n"
            "          this problem.\n\n");
}

TEST_F(SoilLookupTest, AverageUnitWeightBelowTheProfileIsInputError15) {
  Add_Layer(kSoftClay, 0.0, 200.0);
  Top(1).gamma = Bottom(1).gamma = 0.04;
  // The mean down to the deepest point is returned with the error.
  EXPECT_NEAR(fn_Gamma_Avg_at_Depth_X(*state_, 201.0), 0.04 * 200.0 / 201.0, 1.0e-15);
  EXPECT_EQ(Status(), 115);
  // 201 in = 16.75 ft.
  EXPECT_EQ(Messages(),
            "\n**** Input Data Error No. 15 ****\n\n"
            "An error was encountered due to an incompatibility between the data \n"
            "defining pile penetration depth and effective unit weights versus depth. \n\n"
            "Problem:  The value for a pile nodal depth is 16.7500 feet.\n"
            "          This depth is below the deepest extent of the input data for\n"
            "          effective unit weight versus depth.\n\n"
            "Solution: Please revise the input data by either extending the maximum\n"
            "          depth for effective unit weight or shorten the length of pile\n"
            "          to be within the range of defined soil layers.\n\n");
  EXPECT_TRUE(Contains(Report(),
                       "Problem:  The value for a pile nodal depth is 16.7500 ft\n"
                       "          The pile penetration depth is below the deepest extent of the "
                       "input \n          data for effective unit weight versus depth.\n"));

  // SI runs give the depth in meters.
  Reset();
  state_->model.options.IUNITS = 2;
  state_->labels = Unit_Labels_For(2);
  Add_Layer(kSoftClay, 0.0, 20.0);
  fn_Gamma_Avg_at_Depth_X(*state_, 21.5);
  EXPECT_TRUE(Contains(Messages(), "pile nodal depth is 21.5000 meters. \n"));
  EXPECT_TRUE(Contains(Report(), "pile nodal depth is 21.5000 m \n"));
}

// The checked form for massive rock reports its failures as Input Data
// Error 88, naming the layer and the reason, and returns false; status 188,
// never 99. Layers: 1 is 0..100 in, 2 has no thickness (at 100 in).
TEST_F(SoilLookupTest, CheckedLayerValueFailureIsInputError88) {
  struct Case {
    int layer;
    double x;
    const char* problem;
  };
  const Case cases[] = {
      {1, 100.5,
       "Problem:  Soil layer 1 ends at 100.0000 in; the depth 100.5000 in lies below it.\n"},
      {3, 50.0, "Problem:  Soil layer 3 is outside the soil layer table (layers 1 to 2).\n"},
      {0, 50.0, "Problem:  Soil layer 0 is outside the soil layer table (layers 1 to 2).\n"},
      {2, 100.0,
       "Problem:  Soil layer 2 has zero thickness: top at 100.0000 in, bottom at 100.0000 in.\n"},
  };
  for (const Case& c : cases) {
    Reset();
    Add_Layer(kMassiveRock, 0.0, 100.0);
    Add_Layer(kMassiveRock, 100.0, 100.0);
    Top(1).intact_modulus = 1.0e6, Bottom(1).intact_modulus = 2.0e6;
    double value = -1.0;
    EXPECT_FALSE(fn_Value_in_Layer_Checked(*state_, c.layer, c.x, SoilValue::IntactModulus, value))
        << c.layer;
    EXPECT_EQ(value, 0.0) << c.layer;
    EXPECT_EQ(Status(), 100 + kInputErrorLayerLookup) << c.layer;
    const std::string messages = Messages();
    EXPECT_EQ(messages, std::string("\n**** Input Data Error No. 88 ****\n\n") + c.problem +
                            "          The rock values of the layer cannot be interpolated "
                            "there.\n"
                            "Solution: Correct the depths of the soil layers in the input data "
                            "file.\n\n");
    EXPECT_TRUE(Contains(Report(), c.problem)) << c.layer;
  }
}

// A successful checked lookup interpolates and leaves the run status as it
// found it: an error recorded earlier is not cleared.
TEST_F(SoilLookupTest, CheckedLayerValueLeavesTheRunStatusAlone) {
  Add_Layer(kMassiveRock, 0.0, 100.0);
  Top(1).intact_modulus = 1.0e6, Bottom(1).intact_modulus = 2.0e6;
  double value = 0.0;
  EXPECT_TRUE(fn_Value_in_Layer_Checked(*state_, 1, 100.0, SoilValue::IntactModulus, value));
  EXPECT_EQ(value, 2.0e6);  // the bottom of the layer is still in it
  state_->i_Error_Code = 160;
  EXPECT_TRUE(fn_Value_in_Layer_Checked(*state_, 1, 25.0, SoilValue::IntactModulus, value));
  EXPECT_EQ(value, 1.25e6);  // 1e6 + 25/100 * 1e6
  EXPECT_EQ(Status(), 160);
}

}  // namespace
}  // namespace ravok::test
