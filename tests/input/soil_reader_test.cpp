/*
 * Checks how the SOIL LAYERS section of an input file becomes a SoilProfile, and how that profile
 * is then converted to internal units. The helpers build the text of a section, Input_With puts it
 * into an input file, and Read_Input returns a status, the messages, the report and the run state
 * that the tests compare. The first tests cover where values are stored, the next ones limits,
 * refused input and the exact wording of error blocks, and one reads the example files. The
 * SoilUnits tests read a profile first and then call Convert_To_Internal_Units on the same state,
 * because the conversion works in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_units.h"
#include "records/soil_profile.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// A SOIL LAYERS section with one layer of `type` from 5 to 30, its top and
// bottom property lines (and whatever lines follow them).
std::string One_Layer(int type, const std::string& top, const std::string& bottom) {
  // The count line is fixed at 1, and a newline is added after both property texts. A text of
  // several lines, such as a user curve, must therefore come without its last newline, or an empty
  // line would land inside the section.
  return "SOIL LAYERS\n1\n" + std::to_string(type) + " 5.0 30.0\n" + top + "\n" + bottom + "\n";
}

// Turns the input of a full analysis into that of a bending-only run, for which a layer count of 0
// is acceptable. The text must already contain the full "ComputeEIOnly NO" setting.
std::string Bending_Only(std::string text) {
  const std::string full = "ComputeEIOnly NO";
  // If the setting is not found, find returns npos and replace throws std::out_of_range, so a
  // changed input template fails the test loudly instead of quietly running a full analysis.
  text.replace(text.find(full), full.size(), "ComputeEIOnly YES");
  return text;
}

// Every value of a profile point, so that a value stored in the wrong slot,
// or a slot written by a model that does not read it, shows as a mismatch.
void Expect_Point(const SoilPoint& actual, const SoilPoint& expected, const char* where) {
  SCOPED_TRACE(where);
  // The comparisons are exact, without a tolerance: the number parsed from the text must be the
  // same double as the literal in the table. A slot that the table does not name holds the initial
  // value of SoilPoint, so the reader must have left it at that value.
  EXPECT_EQ(actual.depth, expected.depth);
  EXPECT_EQ(actual.gamma, expected.gamma);
  EXPECT_EQ(actual.strength, expected.strength);
  EXPECT_EQ(actual.phi, expected.phi);
  EXPECT_EQ(actual.eps50, expected.eps50);
  EXPECT_EQ(actual.J, expected.J);
  EXPECT_EQ(actual.RQD, expected.RQD);
  EXPECT_EQ(actual.k_rm, expected.k_rm);
  EXPECT_EQ(actual.SPT, expected.SPT);
  EXPECT_EQ(actual.cone_tip, expected.cone_tip);
  EXPECT_EQ(actual.dilatometer, expected.dilatometer);
  EXPECT_EQ(actual.pressuremeter, expected.pressuremeter);
  EXPECT_EQ(actual.elastic_subgrade, expected.elastic_subgrade);
  EXPECT_EQ(actual.qu_rock, expected.qu_rock);
  EXPECT_EQ(actual.rock_type, expected.rock_type);
  EXPECT_EQ(actual.poisson, expected.poisson);
  EXPECT_EQ(actual.GSI, expected.GSI);
  EXPECT_EQ(actual.intact_modulus, expected.intact_modulus);
  EXPECT_EQ(actual.rock_mass_modulus, expected.rock_mass_modulus);
  EXPECT_EQ(actual.residual_strength, expected.residual_strength);
}

// One row of the model table: the property text as it stands in the input file, and the points
// expected from it. A property text may span several lines, as for the user curves, where the head
// line "100 2" is followed by two point lines.
struct LayerCase {
  const char* name;
  int type;
  const char* top_line;
  const char* bottom_line;
  SoilPoint top;
  SoilPoint bottom;
  // The k values stand apart from the points because the profile keeps them in arrays indexed by
  // layer. Their place in the line depends on the model: in "120 2000 0.007 500" k is the fourth
  // number, in "140 1000 50000 40 0.0005" the third. Models that read no k expect 0.
  double k_top;
  double k_bottom;
};

// Property lines of each model and where each of their values is stored.
// Values differ between slots and between top and bottom, so that no two
// slots can be swapped unnoticed.
const LayerCase kLayerCases[] = {
    {"SoftClay",
     kSoftClay,
     "110 720 0.02",
     "115 1440 0",
     {.depth = 5, .gamma = 110, .strength = 720, .eps50 = 0.02},
     {.depth = 30, .gamma = 115, .strength = 1440, .eps50 = 0},
     0,
     0},
    {"SoftClyJ",
     kSoftClayWithJ,
     "110 500 0.02 0.5",
     "112 700 0.01 0.25",
     {.depth = 5, .gamma = 110, .strength = 500, .eps50 = 0.02, .J = 0.5},
     {.depth = 30, .gamma = 112, .strength = 700, .eps50 = 0.01, .J = 0.25},
     0,
     0},
    {"StfClyBW",
     kStiffClayFreeWater,
     "120 2000 0.007 500",
     "125 3000 0.005 1000",
     {.depth = 5, .gamma = 120, .strength = 2000, .eps50 = 0.007},
     {.depth = 30, .gamma = 125, .strength = 3000, .eps50 = 0.005},
     500,
     1000},
    {"StfClyAW",
     kStiffClayNoWater,
     "120 2000 0.007",
     "125 2500 0.006",
     {.depth = 5, .gamma = 120, .strength = 2000, .eps50 = 0.007},
     {.depth = 30, .gamma = 125, .strength = 2500, .eps50 = 0.006},
     0,
     0},
    {"StfClyAK",
     kStiffClayNoWaterK,
     "120, 2000, 0, 400",
     "125 2500 0.005 600",
     {.depth = 5, .gamma = 120, .strength = 2000, .eps50 = 0},
     {.depth = 30, .gamma = 125, .strength = 2500, .eps50 = 0.005},
     400,
     600},
    {"Sand",
     kSandReese,
     "115 32 90",
     "120 36 125",
     {.depth = 5, .gamma = 115, .phi = 32},
     {.depth = 30, .gamma = 120, .phi = 36},
     90,
     125},
    {"API Sand",
     kApiSand,
     "62.6 30 0",
     "65 34 60",
     {.depth = 5, .gamma = 62.6, .phi = 30},
     {.depth = 30, .gamma = 65, .phi = 34},
     0,
     60},
    {"Liq Sand",
     kLiquefiedSand,
     "55",
     "57",
     {.depth = 5, .gamma = 55},
     {.depth = 30, .gamma = 57},
     0,
     0},
    {"HyLiqSnd",
     kHybridLiquefiedSand,
     "58 8 250 0.05",
     "60 12 0 0",
     {.depth = 5, .gamma = 58, .eps50 = 0.05, .SPT = 8, .residual_strength = 250},
     {.depth = 30, .gamma = 60, .eps50 = 0, .SPT = 12, .residual_strength = 0},
     0,
     0},
    {"WeakRock",
     kWeakRock,
     "140 1000 50000 40 0.0005",
     "145 1200 60000 60 0.00005",
     {.depth = 5, .gamma = 140, .strength = 1000, .RQD = 40, .k_rm = 0.0005},
     {.depth = 30, .gamma = 145, .strength = 1200, .RQD = 60, .k_rm = 0.00005},
     50000,
     60000},
    {"Vuggy LS",
     kVuggyLimestone,
     "150 3000",
     "155 3500",
     {.depth = 5, .gamma = 150, .strength = 3000},
     {.depth = 30, .gamma = 155, .strength = 3500},
     0,
     0},
    {"Piedmont",
     kPiedmont,
     "120 1 20 150 2000 1500",
     "122 2 25 200 2500 1800",
     {.depth = 5,
      .gamma = 120,
      .SPT = 20,
      .cone_tip = 150,
      .dilatometer = 2000,
      .pressuremeter = 1500},
     {.depth = 30,
      .gamma = 122,
      .SPT = 25,
      .cone_tip = 200,
      .dilatometer = 2500,
      .pressuremeter = 1800},
     0,
     0},
    {"MassRock",
     kMassiveRock,
     "160 5000 12 0.25 60 1.5E6 0",
     "165 6000 30 0.3 75 2.0E6 8.0E5",
     {.depth = 5,
      .gamma = 160,
      .qu_rock = 5000,
      .rock_type = 12,
      .poisson = 0.25,
      .GSI = 60,
      .intact_modulus = 1.5e6},
     {.depth = 30,
      .gamma = 165,
      .qu_rock = 6000,
      .rock_type = 12,  // the top line's rock type and GSI hold for the layer
      .poisson = 0.3,
      .GSI = 60,
      .intact_modulus = 2.0e6,
      .rock_mass_modulus = 8.0e5},
     0,
     0},
    {"KS Loess",
     kLoess,
     "100 300",
     "105 450",
     {.depth = 5, .gamma = 100, .cone_tip = 300},
     {.depth = 30, .gamma = 105, .cone_tip = 450},
     0,
     0},
    {"Cem Silt",
     kCementedSilt,
     "120 400 35 0.005 250",
     "125 600 38 0.004 300",
     {.depth = 5, .gamma = 120, .strength = 400, .phi = 35, .eps50 = 0.005},
     {.depth = 30, .gamma = 125, .strength = 600, .phi = 38, .eps50 = 0.004},
     250,
     300},
    {"Elast SG",
     kElasticSubgrade,
     "130 800",
     "135 1000",
     {.depth = 5, .gamma = 130, .elastic_subgrade = 800},
     {.depth = 30, .gamma = 135, .elastic_subgrade = 1000},
     0,
     0},
    {"User p-y",
     kUserPYCurves,
     "100 2\n0 0\n1 50",
     "104 2\n0 0\n1 80",
     {.depth = 5, .gamma = 100},
     {.depth = 30, .gamma = 104},
     0,
     0},
};

TEST(SoilReader, EachModelStoresItsValuesAtTheTopAndBottomPoints) {
  for (const LayerCase& c : kLayerCases) {
    SCOPED_TRACE(c.name);
    // "END" right after the bottom line proves that the reader took exactly
    // the model's lines.
    const ReadResult result = Read_Input(Input_With(One_Layer(c.type, c.top_line, c.bottom_line)));
    // A failed ASSERT leaves the whole test, so the models after this one are not run. It has to
    // come before the profile is looked at, since the values of a refused input would only add
    // misleading mismatches.
    ASSERT_EQ(result.status(), 0) << result.report;
    const SoilProfile& soil = result.state->model.soil;
    EXPECT_EQ(soil.i_Number_of_Layers, 1);
    EXPECT_EQ(soil.nProfilePoints, 2);
    EXPECT_EQ(soil.i_SoilLayer_py_Type[0], c.type);
    EXPECT_EQ(soil.XLayerTop[0], 5.0);
    EXPECT_EQ(soil.XLayerBottom[0], 30.0);
    // The ground surface is taken from the top of the first layer, here 5, and not assumed to be
    // at depth 0.
    EXPECT_EQ(soil.GroundSurfaceDepth, 5.0);
    Expect_Point(soil.point[0], c.top, "top point");
    Expect_Point(soil.point[1], c.bottom, "bottom point");
    EXPECT_EQ(soil.k_top[0], c.k_top);
    EXPECT_EQ(soil.k_bottom[0], c.k_bottom);
    // Only the user curve model may fill a curve. The other models must leave the point count at
    // 0.
    EXPECT_EQ(soil.user_curve[0].nPoints, c.type == kUserPYCurves ? 2 : 0);
    EXPECT_NE(result.messages.find("Reading soil layering data"), std::string::npos);
  }
}

// Layer l, counted from 0, owns the points 2l and 2l+1, its top and its bottom. Three layers thus
// give six points, and point 4 is the top of the third layer.
TEST(SoilReader, LayersFillConsecutivePointPairs) {
  const ReadResult result = Read_Input(
      Input_With("SOIL LAYERS\n3\n1 2.0 10.0\n105 400 0.02\n110 600 0.01\n"
                 "6 10.0 25.0\n120 34 90\n125 36 90\n10 25.0 40.0\n140 800 50000 30 0.0005\n"
                 "140 900 50000 30 0.0005\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const SoilProfile& soil = result.state->model.soil;
  EXPECT_EQ(soil.i_Number_of_Layers, 3);
  EXPECT_EQ(soil.nProfilePoints, 6);
  // The boundary depths 10 and 25 appear twice, once as the bottom of the upper layer and once as
  // the top of the lower one. Both points are kept because the soil properties may jump there.
  const double depths[] = {2.0, 10.0, 10.0, 25.0, 25.0, 40.0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(soil.point[i].depth, depths[i]) << "point " << i;
  EXPECT_EQ(soil.i_SoilLayer_py_Type[1], kSandReese);
  EXPECT_EQ(soil.point[3].phi, 36.0);
  EXPECT_EQ(soil.point[4].strength, 800.0);
  EXPECT_EQ(soil.GroundSurfaceDepth, 2.0);
  // Reading leaves the equivalent depth at its marker value, so later code can tell that it has
  // not been worked out yet.
  EXPECT_EQ(soil.EquivalentDepth[2], kEquivalentDepthNotComputed);
}

// User curves are indexed like the profile points, two to a layer. The differing point counts show
// that each curve is read by its own head line, and the soft clay layer behind them would be
// misread if one line too many or too few were taken.
TEST(SoilReader, UserCurvesTakeTheirPointLinesAndTheLayerDepths) {
  // 3 points at the top and 4 at the bottom: 1 + 3 + 1 + 4 lines after the
  // layer line, then a second layer that must still be read in step.
  const ReadResult result = Read_Input(Input_With(
      "SOIL LAYERS\n2\n17 0 12\n100 3\n0 0\n0.5 200\n2.0 400\n"
      "104 4\n0.0 0\n0.25 150\n1.0 450\n3.0 600\n1 12 20\n110 700 0.01\n110 800 0.01\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const SoilProfile& soil = result.state->model.soil;
  const UserPYCurve& top = soil.user_curve[0];
  const UserPYCurve& bottom = soil.user_curve[1];
  EXPECT_EQ(top.depth, 0.0);
  ASSERT_EQ(top.nPoints, 3);
  // A point line holds y first and p second: "2.0 400" gives y[2] = 2.0 and "0.5 200" gives p[1] =
  // 200. Swapping the two columns would fail here.
  EXPECT_EQ(top.y[2], 2.0);
  EXPECT_EQ(top.p[1], 200.0);
  EXPECT_EQ(bottom.depth, 12.0);
  ASSERT_EQ(bottom.nPoints, 4);
  EXPECT_EQ(bottom.y[3], 3.0);
  EXPECT_EQ(bottom.p[3], 600.0);
  // The unit weight comes from the head line of the curve, so "104 4" supplies both the gamma of
  // the bottom point and the number of curve points.
  EXPECT_EQ(soil.point[1].gamma, 104.0);
  EXPECT_EQ(soil.i_SoilLayer_py_Type[1], kSoftClay);
  EXPECT_EQ(soil.point[3].strength, 800.0);
  // Curve 2 belongs to the top of the second layer, which is soft clay, so it must stay empty.
  EXPECT_EQ(soil.user_curve[2].nPoints, 0);
}

TEST(SoilReader, PiedmontTestTypeIsTheBottomLinesWithUnknownCodesAsPressuremeter) {
  struct Case {
    int top;
    int bottom;
    int stored;
  };
  // The code is the second number of a Piedmont property line. The pairs differ between top and
  // bottom to show which line wins: 2 then 3 stores the DMT type, and 3 then 2 the CPT type. Codes
  // outside 1 to 3, including 0 and -1, are not refused but stored as the pressuremeter type.
  const Case cases[] = {{2, 3, kPiedmontDMT}, {1, 1, kPiedmontSPT}, {3, 2, kPiedmontCPT},
                        {1, 4, kPiedmontPMT}, {1, 0, kPiedmontPMT}, {2, 7, kPiedmontPMT},
                        {1, -1, kPiedmontPMT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " then " + std::to_string(c.bottom));
    const ReadResult result = Read_Input(
        Input_With(One_Layer(kPiedmont, "120 " + std::to_string(c.top) + " 20 150 2000 1500",
                             "120 " + std::to_string(c.bottom) + " 20 150 2000 1500")));
    ASSERT_EQ(result.status(), 0) << result.report;
    EXPECT_EQ(result.state->model.soil.i_PiedmontTestType[0], c.stored);
  }
}

// Each limit is tested at its largest accepted value. The refusals one step further, 41 layers, 50
// curve points and rock type 72, are in RejectsInputTheModelCannotHoldOrUse.
TEST(SoilReader, CapacitiesAtTheirLimitsAreAccepted) {
  std::string forty = "SOIL LAYERS\n40\n";
  // Layer l runs from depth l to l + 1, so neighbours touch exactly and the check on layer
  // boundaries does not interfere. Forty layers give 80 points, and the last one lies at depth 40.
  for (int l = 0; l < 40; ++l) {
    forty += "1 " + std::to_string(l) + " " + std::to_string(l + 1) + "\n110 500 0.01\n" +
             "110 520 0.01\n";
  }
  const ReadResult layers = Read_Input(Input_With(forty));
  ASSERT_EQ(layers.status(), 0) << layers.report;
  EXPECT_EQ(layers.state->model.soil.nProfilePoints, kMaxProfilePoints);
  EXPECT_EQ(layers.state->model.soil.point[kMaxProfilePoints - 1].depth, 40.0);

  std::string curve = "100 49\n";
  for (int i = 0; i < 49; ++i) curve += std::to_string(i) + " " + std::to_string(10 * i) + "\n";
  // One_Layer adds the newline after the curve itself, so the one left by the loop has to go.
  curve.pop_back();
  const ReadResult points = Read_Input(Input_With(One_Layer(kUserPYCurves, curve, curve)));
  ASSERT_EQ(points.status(), 0) << points.report;
  EXPECT_EQ(points.state->model.soil.user_curve[1].nPoints, kMaxUserCurvePoints);
  // The points count from 0, so the last of 49 is number 48, with p = 10 * 48 = 480.
  EXPECT_EQ(points.state->model.soil.user_curve[1].p[48], 480.0);

  // The bottom line carries rock type 0, which would be refused in the top line. It is accepted
  // here because the layer takes its rock type from the top line, so the bottom point ends up with
  // 71.
  const ReadResult rock_71 = Read_Input(Input_With(
      One_Layer(kMassiveRock, "160 5000 71 0.25 60 1.5E6 0", "160 5000 0 0.25 60 1.5E6 0")));
  ASSERT_EQ(rock_71.status(), 0) << rock_71.report;
  EXPECT_EQ(rock_71.state->model.soil.point[1].rock_type, 71);
}

// The same section with 0 layers is refused with status 190 when the run is a full analysis; only
// the bending-only setting makes it valid.
TEST(SoilReader, BendingOnlyRunMayHaveNoSoil) {
  const ReadResult result = Read_Input(Bending_Only(Input_With("SOIL LAYERS\n0\n")));
  ASSERT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.soil.i_Number_of_Layers, 0);
  EXPECT_EQ(result.state->model.soil.nProfilePoints, 0);
}

// Status and error number of input the reader refuses; nothing of a refused
// count is stored.
TEST(SoilReader, RejectsInputTheModelCannotHoldOrUse) {
  struct Case {
    const char* name;
    std::string input;
    // For errors with a numbered block the status is that number plus 100: block No. 90 goes with
    // 190 and No. 36 with 136. Here 190 stands for a count out of range, 191 for an unknown code,
    // 192 for a layer without thickness and 193 for an unusable curve.
    int status;
  };
  // Each input has one fault that matters and is otherwise well formed as far as the reader gets.
  // Type 18 is given without property lines, because the type is refused at the layer line, before
  // any property is read.
  const std::vector<Case> cases = {
      {"41 layers", Input_With("SOIL LAYERS\n41\n"), 190},
      {"no layer in a full analysis", Input_With("SOIL LAYERS\n0\n"), 190},
      {"negative count, bending only", Bending_Only(Input_With("SOIL LAYERS\n-1\n")), 190},
      {"type 0", Input_With(One_Layer(0, "110 500 0.01", "110 500 0.01")), 191},
      {"type 18, frozen soil", Input_With("SOIL LAYERS\n1\n18 0 10\n"), 191},
      {"type 19", Input_With(One_Layer(19, "110 500 0.01", "110 500 0.01")), 191},
      {"zero thickness", Input_With("SOIL LAYERS\n1\n1 10 10\n110 500 0.01\n110 500 0.01\n"), 192},
      {"bottom above top", Input_With("SOIL LAYERS\n1\n1 10 5\n110 500 0.01\n110 500 0.01\n"), 192},
      {"rock type 0",
       Input_With(One_Layer(13, "160 5000 0 0.25 60 1.5E6 0", "160 5000 1 0.25 60 1.5E6 0")), 191},
      {"rock type 72",
       Input_With(One_Layer(13, "160 5000 72 0.25 60 1.5E6 0", "160 5000 1 0.25 60 1.5E6 0")), 191},
      {"curve of 1 point", Input_With(One_Layer(17, "100 1\n0 0", "100 2\n0 0\n1 10")), 190},
      {"curve of 50 points", Input_With(One_Layer(17, "100 50\n0 0", "100 2\n0 0\n1 10")), 190},
      {"curve with repeated y",
       Input_With(One_Layer(17, "100 3\n0 0\n1 10\n1 20", "100 2\n0 0\n1 10")), 193},
      {"curve with falling y in the bottom curve",
       Input_With(One_Layer(17, "100 2\n0 0\n1 10", "100 3\n0 0\n2 10\n1.5 20")), 193},
      {"curve starting at negative y",
       Input_With(One_Layer(17, "100 2\n-0.1 0\n1 10", "100 2\n0 0\n1 10")), 193},
      {"not a number in a property line", Input_With(One_Layer(1, "110 500 0.01", "110 five 0.01")),
       133},
      // "END" is taken as the second value of the bottom line, which then
      // runs past the end of the file.
      {"file ends inside a property line", Input_With("SOIL LAYERS\n1\n1 0 10\n110 500 0.01\n"),
       132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Input(c.input);
    // EXPECT rather than ASSERT, so one wrong status does not hide the results of the remaining
    // cases.
    EXPECT_EQ(result.status(), c.status) << result.report;
    // The progress message must be there even for refused input, which shows that the failure
    // arose within the soil section and not in an earlier one.
    EXPECT_NE(result.messages.find("Reading soil layering data"), std::string::npos);
  }
}

TEST(SoilReader, LayerCountOutOfRangeWritesItsBlockBeforeReadingAnyLayer) {
  // The section announces 41 layers but holds only the start of one. Status 190 shows that the
  // count was judged before the reader went on to the layer lines.
  const ReadResult result = Read_Input(Input_With("SOIL LAYERS\n41\n1 0 10\n"));
  ASSERT_EQ(result.status(), 190);
  const std::string block =
      "\n**** Input Data Error No. 90 ****\n\n"
      "Problem:  The number of soil layers (SOIL LAYERS) is 41.\n"
      "          The allowed range is 1 to 40.\n"
      "          Line 21: 41\n"
      "Solution: Correct the count in the input data file.\n\n";
  EXPECT_NE(result.messages.find(block), std::string::npos) << result.messages;
  EXPECT_NE(result.report.find(block), std::string::npos) << result.report;
  // The closing line of the report uses the block number 90 padded to five digits, not the status
  // 190.
  EXPECT_NE(result.report.find("Ravok ended prematurely due to input error number INP00090"),
            std::string::npos);
  EXPECT_EQ(result.state->model.soil.i_Number_of_Layers, 0);
}

// The fault is in the second layer, so that the block has to name the right layer and line: count
// on 21, first layer on 22 to 24, second layer on 25.
TEST(SoilReader, TypeWithoutModelWritesItsBlock) {
  const ReadResult two =
      Read_Input(Input_With("SOIL LAYERS\n2\n1 0 10\n110 500 0.01\n110 500 0.01\n18 10 40\n"));
  ASSERT_EQ(two.status(), 191);
  const std::string block =
      "\n**** Input Data Error No. 91 ****\n\n"
      "Problem:  The p-y model type of soil layer 2 (SOIL LAYERS) is 18, which is not recognized.\n"
      "          Valid codes: 1 to 17 (18, \"Frz Soil\", has no p-y model).\n"
      "          Line 25: 18 10 40\n"
      "Solution: Correct the code in the input data file.\n\n";
  EXPECT_NE(two.messages.find(block), std::string::npos) << two.messages;
  // The stored count grows with each accepted layer and is not copied from the count line. Two
  // layers were announced, but only the first was complete when the second was refused.
  EXPECT_EQ(two.state->model.soil.i_Number_of_Layers, 1);
}

// Equal depths are already refused: the bottom must be strictly greater than the top. The block
// shows the bad value in exponent form, 0.1250E+02 for 12.5, but the limit as a plain depth.
TEST(SoilReader, LayerWithoutThicknessWritesItsBlock) {
  const ReadResult result =
      Read_Input(Input_With("SOIL LAYERS\n1\n1 12.5 12.5\n110 500 0.01\n110 500 0.01\n"));
  ASSERT_EQ(result.status(), 192);
  const std::string block =
      "\n**** Input Data Error No. 92 ****\n\n"
      "Problem:  The bottom depth of soil layer 1 (SOIL LAYERS) =  0.1250E+02 is not valid.\n"
      "          It must be greater than the top depth of the layer, 12.500 ft.\n"
      "          Line 22: 1 12.5 12.5\n"
      "Solution: Correct the value in the input data file.\n\n";
  EXPECT_NE(result.messages.find(block), std::string::npos) << result.messages;
  EXPECT_EQ(result.state->model.soil.i_Number_of_Layers, 0);
}

// Clay from 0 to 8, then a sand layer whose top is `top` (ft or m).
std::string Clay_Over_Sand_From(const std::string& top) {
  // The depth is passed as text, so a test controls its exact digits, and an error block can quote
  // the line just as written. It must stay below 20, the bottom of the sand, or the layer itself
  // would have no thickness.
  return "SOIL LAYERS\n2\n1 0.0 8.0\n110 500 0.01\n110 600 0.01\n6 " + top +
         " 20.0\n120 34 90\n125 36 90\n";
}

// The second layer must begin where the first ends. A difference within
// 1e-6 of the depth (at least of 1 ft or m) is a rounding of the two numbers
// and joins them at the upper layer's bottom; anything more is a gap or an
// overlap, which no soil lookup could resolve at the boundary.
TEST(SoilReader, LayersMustMeetAtTheirBoundaries) {
  struct Case {
    const char* name;
    std::string top;
    bool si;
    int status;
  };
  // At a depth of 8 the tolerance is 8 * 1e-6 = 8e-6. A difference of 8e-7 is within it, and 9e-6
  // is just beyond. The same figure holds in feet and in metres, since the check works on the
  // depths as read.
  const Case cases[] = {
      {"touching", "8.0", false, 0},
      {"rounded gap, 8e-7 ft", "8.0000008", false, 0},
      {"rounded overlap, 8e-7 m", "7.9999992", true, 0},
      {"gap beyond the rounding, 9e-6 ft", "8.000009", false, 136},
      {"gap of 0.01 m", "8.01", true, 136},
      {"overlap of 0.01 ft", "7.99", false, 136},
      {"second layer from the ground surface", "0.0", false, 136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Input(Input_With(Clay_Over_Sand_From(c.top), c.si));
    ASSERT_EQ(result.status(), c.status) << result.report;
    if (c.status != 0) continue;
    const SoilProfile& soil = result.state->model.soil;
    // Within the tolerance the lower layer is moved to exactly 8.0, in the layer array and in its
    // top point alike. If only one of them were changed, the two records of the same boundary
    // would disagree.
    EXPECT_EQ(soil.XLayerTop[1], 8.0);
    EXPECT_EQ(soil.point[2].depth, 8.0);
  }
  // Near the ground surface the tolerance is 1e-6 ft, not 1e-6 of the depth.
  const std::string shallow = "SOIL LAYERS\n2\n1 0.0 0.5\n110 500 0.01\n110 600 0.01\n6 ";
  const std::string sand = " 20.0\n120 34 90\n125 36 90\n";
  // The two tops differ from 0.5 by 9e-7 and 1.1e-6, on either side of 1e-6. A purely relative
  // tolerance would be 0.5 * 1e-6 = 5e-7 and would refuse the first one too.
  EXPECT_EQ(Read_Input(Input_With(shallow + "0.5000009" + sand)).status(), 0);
  EXPECT_EQ(Read_Input(Input_With(shallow + "0.5000011" + sand)).status(), 136);
}

TEST(SoilReader, LayersApartWriteTheirBlock) {
  // The gap of 9e-6 ft would print as 0.000 with three decimals, so the block gives seven. The
  // overlap of 0.5 m further down is large enough for three.
  const ReadResult gap = Read_Input(Input_With(Clay_Over_Sand_From("8.000009")));
  ASSERT_EQ(gap.status(), 136);
  const std::string gap_block =
      "\n**** Input Data Error No. 36 ****\n\n"
      "Problem:  Soil layer 2 begins at 8.0000090 ft, below the bottom of soil layer 1 at "
      "8.0000000 ft:\n"
      "          the profile has a gap of 0.0000090 ft between the two layers.\n"
      "          Line 25: 6 8.000009 20.0\n"
      "Solution: Make the top depth of soil layer 2 equal to the bottom depth of soil layer 1.\n\n";
  EXPECT_TRUE(Contains(gap.messages, gap_block));
  EXPECT_TRUE(Contains(gap.report, gap_block));
  // The upper layer was complete before the gap was found, so it stays counted.
  EXPECT_EQ(gap.state->model.soil.i_Number_of_Layers, 1);

  const ReadResult overlap = Read_Input(Input_With(Clay_Over_Sand_From("7.5"), true));
  ASSERT_EQ(overlap.status(), 136);
  EXPECT_TRUE(Contains(overlap.messages,
                       "Problem:  Soil layer 2 begins at 7.500 m, above the bottom of soil layer 1 "
                       "at 8.000 m:\n"
                       "          the two layers overlap by 0.500 m.\n"));
}

TEST(SoilReader, UserCurveNotIncreasingInYWritesItsBlockAtTheOffendingPoint) {
  // The third point repeats y = 0.5. The bottom curve has only one point, a count that is refused
  // with 190, so status 193 also shows that the top curve is checked before the bottom one is
  // read.
  const ReadResult result = Read_Input(
      Input_With(One_Layer(kUserPYCurves, "100 4\n0 0\n0.5 100\n0.5 150\n1.0 200", "100 1")));
  ASSERT_EQ(result.status(), 193);
  const std::string block =
      "\n**** Input Data Error No. 93 ****\n\n"
      "Problem:  The p-y curve at the top of soil layer 1 (SOIL LAYERS) cannot be used:\n"
      "          the y of point 3 is not greater than the y of point 2.\n"
      "          Line 26: 0.5 150\n"
      "Solution: Correct the points of the curve in the input data file.\n\n";
  EXPECT_NE(result.messages.find(block), std::string::npos) << result.messages;
}

// The example files: every SOIL LAYERS block reads without error, and
// together the examples cover all 17 p-y models.
TEST(SoilReader, ExampleFilesCoverEveryModel) {
  // Collects the model types over all the files. The order in which the directory is listed is
  // unspecified, and a set makes the result independent of it.
  std::set<int> types;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RAVOK_SOURCE_DIR "/examples")) {
    const std::string name = entry.path().filename().string();
    // rfind with start position 0 can only match at the beginning of the name, so this keeps just
    // the files whose names start with "soil-".
    if (name.rfind("soil-", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++files;
    std::istringstream text(Read_File(entry.path().string()));
    std::string line;
    std::string block;
    bool in_block = false;
    bool si = false;
    // Copies the lines from "SOIL LAYERS" up to, but not including, "LOADING". The flag is updated
    // before the line is added, which keeps the heading in and the end mark out. The headings are
    // compared as whole lines, so trailing blanks in an example would keep them from matching.
    while (std::getline(text, line)) {
      if (line == "Units SI") si = true;
      if (line == "SOIL LAYERS") in_block = true;
      if (line == "LOADING") in_block = false;
      if (in_block) block += line + "\n";
    }
    // Only the soil block of the example is read, set into the standard test input. The unit
    // system has to be carried over with it, because it stands outside the block.
    const ReadResult result = Read_Input(Input_With(block, si));
    ASSERT_EQ(result.status(), 0) << result.report;
    const SoilProfile& soil = result.state->model.soil;
    ASSERT_GE(soil.i_Number_of_Layers, 1);
    for (int l = 0; l < soil.i_Number_of_Layers; ++l) types.insert(soil.i_SoilLayer_py_Type[l]);
  }
  EXPECT_GE(files, kLastSoilModel);
  for (int type = kFirstSoilModel; type <= kLastSoilModel; ++type) {
    // A set holds a type at most once, so the count is 1 if some example uses the model and 0 if
    // none does.
    EXPECT_EQ(types.count(type), 1u) << "no example uses p-y model " << type;
  }
}

// Values as read in US customary units, then converted to inches and pounds.
TEST(SoilUnits, UsCustomaryProfileIsConvertedOnce) {
  const ReadResult result =
      Read_Input(Input_With("SOIL LAYERS\n4\n1 0 10\n110 720 0.02\n110 720 0.02\n"
                            "10 10 20\n140 1000 50000 40 0.0005\n140 1000 50000 40 0.0005\n"
                            "9 20 25\n58 8 288 0.05\n58 8 0 0.05\n"
                            "17 25 30\n100 2\n0 0\n0.5 200\n100 2\n0 0\n1.0 300\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  RunState& state = *result.state;
  Convert_To_Internal_Units(state);
  // Without a guard, the bottom at 10 ft would become 120 in. in the first call and 1440 in the
  // second.
  Convert_To_Internal_Units(state);  // a second call must change nothing
  const SoilProfile& soil = state.model.soil;

  // Soft clay 0 to 10 ft, c = 720 psf, gamma' = 110 pcf.
  EXPECT_EQ(soil.XLayerTop[0], 0.0);
  EXPECT_EQ(soil.XLayerBottom[0], 120.0);
  EXPECT_EQ(soil.point[1].depth, 120.0);
  // 720 psf / 144 = 5 psi. Below, pcf is divided by 12 * 12 * 12 = 1728. EXPECT_DOUBLE_EQ leaves
  // room for the rounding of such divisions, while whole feet times 12 are exact.
  EXPECT_DOUBLE_EQ(soil.point[0].strength, 5.0);
  EXPECT_DOUBLE_EQ(soil.point[1].gamma, 110.0 / 1728.0);
  EXPECT_EQ(soil.point[0].eps50, 0.02);

  // Weak rock: qu in psi and the initial modulus stay as read.
  EXPECT_EQ(soil.point[2].strength, 1000.0);
  EXPECT_EQ(soil.point[3].strength, 1000.0);
  // k is indexed by layer and the points by twice that, so the weak rock has k_top[1] but the
  // points 2 and 3.
  EXPECT_EQ(soil.k_top[1], 50000.0);
  EXPECT_EQ(soil.point[2].RQD, 40.0);
  EXPECT_EQ(soil.XLayerTop[1], 120.0);

  // Hybrid liquefied sand: residual strength stays in psf (the model
  // converts it), blow count as read.
  EXPECT_DOUBLE_EQ(soil.point[4].residual_strength, 288.0);
  EXPECT_EQ(soil.point[4].SPT, 8.0);

  // User curves: depths to inches, y and p already in inches and lb/in.
  EXPECT_EQ(soil.user_curve[6].depth, 300.0);
  EXPECT_EQ(soil.user_curve[7].depth, 360.0);
  EXPECT_EQ(soil.user_curve[7].y[1], 1.0);
  EXPECT_EQ(soil.user_curve[7].p[1], 300.0);
  EXPECT_EQ(soil.GroundSurfaceDepth, 0.0);
}

// For SI input the conversion leaves every value checked here as it was read, depths in metres
// included.
TEST(SoilUnits, SiProfileIsUsedAsRead) {
  const ReadResult result =
      Read_Input(Input_With("SOIL LAYERS\n1\n1 0.5 3\n17.3 35 0.02\n17.5 50 0.01\n", /*si=*/true));
  ASSERT_EQ(result.status(), 0) << result.report;
  RunState& state = *result.state;
  Convert_To_Internal_Units(state);
  const SoilProfile& soil = state.model.soil;
  EXPECT_EQ(soil.XLayerTop[0], 0.5);
  EXPECT_EQ(soil.XLayerBottom[0], 3.0);
  EXPECT_EQ(soil.point[1].depth, 3.0);
  EXPECT_EQ(soil.point[0].strength, 35.0);
  EXPECT_EQ(soil.point[1].gamma, 17.5);
  EXPECT_EQ(soil.GroundSurfaceDepth, 0.5);
}

// A ground surface at 0 would look the same converted or not. With 2.5 ft the result must be 2.5 *
// 12 = 30 in., and it must agree with the depth of the first point.
TEST(SoilUnits, NonZeroGroundSurfaceIsConverted) {
  const ReadResult result =
      Read_Input(Input_With("SOIL LAYERS\n1\n6 2.5 30\n115 32 90\n120 36 125\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  Convert_To_Internal_Units(*result.state);
  const SoilProfile& soil = result.state->model.soil;
  EXPECT_EQ(soil.GroundSurfaceDepth, 30.0);
  EXPECT_EQ(soil.point[0].depth, 30.0);
  // Friction angle and k carry no conversion.
  EXPECT_EQ(soil.point[0].phi, 32.0);
  EXPECT_EQ(soil.k_bottom[0], 125.0);
}

}  // namespace
}  // namespace ravok::test
