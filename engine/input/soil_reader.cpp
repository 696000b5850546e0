// The SOIL LAYERS section: the number of layers, then per layer, from the
// top down, a layer line (p-y model type, top depth, bottom depth) and two
// property lines of that model, one for the top and one for the bottom of the
// layer. Values are stored as read, in the user's units; the conversion to
// internal units comes after the input echo.
//
// The reader rejects what the model could not hold or use: a layer count
// beyond the table, a type without a p-y model, a layer of no thickness, a
// massive-rock type outside its table, a user p-y curve that is too short,
// too long or not increasing in y, and a layer that does not begin where the
// layer above it ends (a gap or an overlap). Whether the layers reach the
// pile tip is checked when the profile is echoed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "model/soil_types.h"
#include "records/soil_profile.h"
#include "records/unit_system.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

std::string Layer_Text(int layer) { return "soil layer " + std::to_string(layer + 1); }

std::string End_Text(bool at_top) { return at_top ? "top" : "bottom"; }

// A depth of the profile in `decimals` decimals, with its unit.
std::string Depth_Text(const RunState& state, double depth, int decimals = 3) {
  std::string text = Format_Fixed(depth, 0, decimals);
  if (state.decimal_comma) Use_Decimal_Comma(text);
  return text + (Is_Us_Customary(state.model.options) ? " ft" : " m");
}

// Decimals (3 to 9) that show a difference of depths to two significant
// digits: 0.010 for 0.01, 0.0000090 for 9e-6.
int Decimals_For_Difference(double difference) {
  const double digits = std::ceil(-std::log10(std::fabs(difference))) + 1.0;
  return static_cast<int>(std::clamp(digits, 3.0, 9.0));
}

// Layer `layer` (0-based, below the first) must begin where the layer above
// it ends: the profile has one soil at every depth, and its lookups resolve
// a boundary only where the two layers share its depth. A top within
// kLayerJoinTolerance of the bottom above (a rounding of the two depths) is
// set to that bottom; a larger gap or overlap is Input Data Error 36.
bool Meets_Layer_Above(RunState& state, int layer, double& top) {
  const double above = state.model.soil.XLayerBottom[layer - 1];
  const double apart = top - above;
  if (std::fabs(apart) <= kLayerJoinTolerance * std::fmax(1.0, std::fabs(above))) {
    top = above;
    return true;
  }
  const int decimals = Decimals_For_Difference(apart);
  const std::string upper = "soil layer " + std::to_string(layer);
  const std::string first = "Soil layer " + std::to_string(layer + 1) + " begins at " +
                            Depth_Text(state, top, decimals) +
                            (apart > 0.0 ? ", below" : ", above") + " the bottom of " + upper +
                            " at " + Depth_Text(state, above, decimals) + ":";
  const std::string second =
      apart > 0.0 ? "the profile has a gap of " + Depth_Text(state, apart, decimals) +
                        " between the two layers."
                  : "the two layers overlap by " + Depth_Text(state, -apart, decimals) + ".";
  Stop_With_Input_Problem(state, kInputErrorLayersApart, {first, second},
                          "Make the top depth of " + Layer_Text(layer) +
                              " equal to the bottom depth of " + upper + ".");
  return false;
}

// The layer line. Stores the layer only when its type has a model, when it
// begins where the layer above it ends and when its bottom lies below its
// top.
bool Read_Layer_Line(RunState& state, int layer) {
  const std::string name = Layer_Text(layer);
  int type = 0;
  double top = 0.0;
  double bottom = 0.0;
  if (!Read_Statement(state, "p-y model type, top and bottom depths of " + name + " (SOIL LAYERS)",
                      {Coded("model", type, kPYModelNames), Real("top/depth", top),
                       Real("bottom/depth", bottom)})) {
    return false;
  }
  // Type 18 ("Frz Soil") is a name without a p-y model: a layer of it would
  // give the piles no soil resistance over its depth.
  if (type < kFirstSoilModel || type > kLastSoilModel) {
    Stop_With_Code_Error(state, "p-y model type of " + name + " (SOIL LAYERS)", type,
                         "1 to 17 (18, \"Frz Soil\", has no p-y model)");
    return false;
  }
  const std::string depths = "top and bottom depths of " + name + " (SOIL LAYERS)";
  if (!Check_Quantity(state, depths, top, Quantity::kSigned) ||
      !Check_Quantity(state, depths, bottom, Quantity::kSigned)) {
    return false;
  }
  if (layer > 0 && !Meets_Layer_Above(state, layer, top)) return false;
  if (!(bottom > top)) {
    Stop_With_Range_Error(state, "bottom depth of " + name + " (SOIL LAYERS)", bottom,
                          "greater than the top depth of the layer, " + Depth_Text(state, top));
    return false;
  }
  SoilProfile& soil = state.model.soil;
  soil.i_SoilLayer_py_Type[layer] = type;
  soil.XLayerTop[layer] = top;
  soil.XLayerBottom[layer] = bottom;
  soil.point[Top_Point(layer)].depth = top;
  soil.point[Bottom_Point(layer)].depth = bottom;
  return true;
}

// One user-input p-y curve: the point count was read with the unit weight;
// the count is checked before any point is stored, and every point as it is
// read, so that the error block shows the offending line.
bool Read_User_Curve_Points(RunState& state, int layer, bool at_top, int count) {
  SoilProfile& soil = state.model.soil;
  const std::string curve =
      "p-y curve at the " + End_Text(at_top) + " of " + Layer_Text(layer) + " (SOIL LAYERS)";
  if (count < 2 || count > kMaxUserCurvePoints) {
    Stop_With_Count_Error(state, "number of points of the " + curve, count, 2, kMaxUserCurvePoints);
    return false;
  }
  const int index = at_top ? Top_Point(layer) : Bottom_Point(layer);
  UserPYCurve& user = soil.user_curve[index];
  user.depth = at_top ? soil.XLayerTop[layer] : soil.XLayerBottom[layer];
  ModelScope points(state, "curve", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(state, i);
    const std::string point = "point " + std::to_string(i + 1);
    const std::string what = "y and p of " + point + " of the " + curve;
    if (!Read_Statement(state, what, {Real("y", user.y[i]), Real("p", user.p[i])}) ||
        !Check_Quantity(state, what, user.y[i], Quantity::kSigned) ||
        !Check_Quantity(state, what, user.p[i], Quantity::kSigned)) {
      return false;
    }
    // The curve is interpolated in y: the deflections must start at zero or
    // above and increase from point to point.
    if (i == 0 && user.y[i] < 0.0) {
      Stop_With_Curve_Error(state, curve, "the y of point 1 is negative.");
      return false;
    }
    if (i > 0 && !(user.y[i] > user.y[i - 1])) {
      Stop_With_Curve_Error(
          state, curve,
          "the y of " + point + " is not greater than the y of point " + std::to_string(i) + ".");
      return false;
    }
  }
  user.nPoints = count;
  return true;
}

// One property line of a layer (the top line when `at_top`), into the
// layer's top or bottom point.
bool Read_Property_Line(RunState& state, int layer, bool at_top) {
  ModelScope end(state, at_top ? "top" : "bottom", ModelShape::kObject, true);
  SoilProfile& soil = state.model.soil;
  const int type = soil.i_SoilLayer_py_Type[layer];
  SoilPoint& pt = soil.point[at_top ? Top_Point(layer) : Bottom_Point(layer)];
  double& k = at_top ? soil.k_top[layer] : soil.k_bottom[layer];
  const std::string what = End_Text(at_top) + " property line of " + Layer_Text(layer) + ", " +
                           std::string(Soil_Type(type)->property_fields) + " (SOIL LAYERS)";
  switch (type) {
    case kSoftClay:
    case kStiffClayNoWater:
      return Read_Statement(
          state, what, {Real("gamma", pt.gamma), Real("c", pt.strength), Real("eps50", pt.eps50)});
    case kSoftClayWithJ:
      return Read_Statement(state, what,
                            {Real("gamma", pt.gamma), Real("c", pt.strength),
                             Real("eps50", pt.eps50), Real("j", pt.J)});
    case kStiffClayFreeWater:
    case kStiffClayNoWaterK:
      return Read_Statement(
          state, what,
          {Real("gamma", pt.gamma), Real("c", pt.strength), Real("eps50", pt.eps50), Real("k", k)});
    case kSandReese:
    case kApiSand:
      return Read_Statement(state, what,
                            {Real("gamma", pt.gamma), Real("phi", pt.phi), Real("k", k)});
    case kLiquefiedSand:
      return Read_Statement(state, what, {Real("gamma", pt.gamma)});
    case kHybridLiquefiedSand:
      return Read_Statement(
          state, what,
          {Real("gamma", pt.gamma), Real("n1_60cs", pt.SPT),
           Real("residual_strength", pt.residual_strength), Real("eps50", pt.eps50)});
    case kWeakRock:
      // The initial modulus of the rock is kept where the other models keep
      // their subgrade modulus k.
      return Read_Statement(
          state, what,
          {Real("gamma", pt.gamma), Real("qu", pt.strength), Real("initial_modulus", k),
           Real("rqd", pt.RQD), Real("krm", pt.k_rm)});
    case kVuggyLimestone:
      return Read_Statement(state, what, {Real("gamma", pt.gamma), Real("qu", pt.strength)});
    case kPiedmont: {
      int test = 0;
      if (!Read_Statement(state, what,
                          {Real("gamma", pt.gamma), Coded("test", test, kPiedmontTestNames),
                           Real("n60", pt.SPT), Real("qc", pt.cone_tip),
                           Real("dilatometer_modulus", pt.dilatometer),
                           Real("pressuremeter_modulus", pt.pressuremeter)})) {
        return false;
      }
      // One test type per layer: the bottom line's replaces the top line's.
      // Codes other than SPT, CPT and DMT select the pressuremeter.
      soil.i_PiedmontTestType[layer] =
          (test >= kPiedmontSPT && test <= kPiedmontDMT) ? test : kPiedmontPMT;
      return true;
    }
    case kMassiveRock: {
      if (!Read_Statement(state, what,
                          {Real("gamma", pt.gamma), Real("qu", pt.qu_rock),
                           Int("rock_type", pt.rock_type), Real("poisson", pt.poisson),
                           Real("gsi", pt.GSI), Real("intact_modulus", pt.intact_modulus),
                           Real("rock_mass_modulus", pt.rock_mass_modulus)})) {
        return false;
      }
      // The rock type and GSI describe the whole layer: those of the top
      // line are used at both points, whatever the bottom line says.
      const SoilPoint& top = soil.point[Top_Point(layer)];
      if (at_top && (top.rock_type < kFirstRockType || top.rock_type > kLastRockType)) {
        Stop_With_Code_Error(state, "rock type of " + Layer_Text(layer) + " (SOIL LAYERS)",
                             top.rock_type, "1 to 71");
        return false;
      }
      if (!at_top) {
        pt.rock_type = top.rock_type;
        pt.GSI = top.GSI;
      }
      // The initial modulus of the curve needs a rock mass modulus: the
      // input one (option 2) or one from the intact modulus (option 1).
      if (pt.intact_modulus <= 0.0 && pt.rock_mass_modulus <= 0.0) {
        Stop_With_Input_Problem(
            state, 82,
            {"The input values for Intact Rock Modulus and Rock Mass Modulus ",
             "for massive rock properties are both equal to zero (" + End_Text(at_top) +
                 " property line of " + Layer_Text(layer) + ")."},
            "Correct the input data so that the input data for either Option 1 or 2 input is "
            "valid.");
        return false;
      }
      return true;
    }
    case kLoess:
      return Read_Statement(state, what, {Real("gamma", pt.gamma), Real("qc", pt.cone_tip)});
    case kCementedSilt:
      return Read_Statement(state, what,
                            {Real("gamma", pt.gamma), Real("c", pt.strength), Real("phi", pt.phi),
                             Real("eps50", pt.eps50), Real("k", k)});
    case kElasticSubgrade:
      return Read_Statement(
          state, what, {Real("gamma", pt.gamma), Real("subgrade_modulus", pt.elastic_subgrade)});
    case kUserPYCurves: {
      int count = 0;
      if (!Read_Statement(state, what, {Real("gamma", pt.gamma), Count("curve", count)}) ||
          !Check_Soil_Property_Line(state, layer, at_top)) {
        return false;
      }
      return Read_User_Curve_Points(state, layer, at_top, count);
    }
    default:
      // Types are checked on the layer line; nothing else reaches here.
      return false;
  }
}

}  // namespace

void Read_Soil_Layers(RunState& state) {
  Put_Line(state.messages, "Reading soil layering data");
  SoilProfile& soil = state.model.soil;
  // The profile starts empty; a second SOIL LAYERS section replaces the
  // first (layers are counted as they are read, and a layer that fails
  // ends the run).
  if (soil.i_Number_of_Layers > 0) soil = SoilProfile{};

  int count = 0;
  if (!Read_Statement(state, "number of soil layers (SOIL LAYERS)", {Count("layers", count)})) {
    return;
  }
  // A full analysis needs soil around the pile; the bending properties alone
  // need none.
  const int fewest = state.model.options.i_Analysis_Type == 3 ? 1 : 0;
  if (count < fewest || count > kMaxLayers) {
    Stop_With_Count_Error(state, "number of soil layers (SOIL LAYERS)", count, fewest, kMaxLayers);
    return;
  }

  ModelScope layers(state, "layers", ModelShape::kArray);
  for (int layer = 0; layer < count; ++layer) {
    ModelScope entry(state, layer);
    if (!Read_Layer_Line(state, layer)) return;
    // Count the layer before its property lines, so that whatever was stored
    // of it is in the table if a property line fails.
    soil.i_Number_of_Layers = layer + 1;
    soil.nProfilePoints = 2 * (layer + 1);
    // Each line's values are checked against their ranges as soon as it is
    // read, so that an error block shows the line.
    if (!Read_Property_Line(state, layer, true) || !Check_Soil_Property_Line(state, layer, true)) {
      return;
    }
    if (!Read_Property_Line(state, layer, false) ||
        !Check_Soil_Property_Line(state, layer, false)) {
      return;
    }
  }
  if (count > 0) soil.GroundSurfaceDepth = soil.XLayerTop[0];
}

}  // namespace ravok
