// The pile-head loading sections: "LOADING" (load cases and distributed
// lateral loads), "SOIL MOVEMENTS", the p- and y-multipliers ("GROUPEFF" and
// "GROUP EFFECT FACTORS"), "TIP SHEAR" and "PILE BATTER AND SLOPE"; and the
// conversion of their depths to internal units.
#include <numbers>
#include <string>
#include <string_view>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr double kPi = std::numbers::pi;

// Values 1 and 2 of the pile-head load types 1 to 5. A rotational restraint
// may be set far above any load to mean a nearly fixed head.
struct LoadTypeValues {
  std::string_view value1;
  std::string_view value2;
  // Range class for value 2 alone; value 1 is checked as kSigned whatever the type.
  Quantity quantity2;
};
// The row is the load type minus 1, so the order must follow the type codes.
constexpr LoadTypeValues kLoadTypeValues[] = {
    {"shear force", "moment", Quantity::kSigned},
    {"shear force", "slope", Quantity::kSigned},
    {"shear force", "rotational stiffness", Quantity::kStiffness},
    {"deflection", "moment", Quantity::kSigned},
    {"deflection", "slope", Quantity::kSigned},
};

// Point lines of a distributed-load profile: point number (not used), depth
// and intensity. A count below 1 leaves the profile empty; the depths are
// brought to inches at once in US customary runs.
bool Read_Distributed_Profile(RunState& state, DistributedLoadProfile& profile,
                              const std::string& section) {
  const std::string count_what = "number of distributed-load points (" + section + ")";
  int count = 0;
  if (!Read_Statement(state, count_what, {Count("points", count)})) return false;
  // Only the upper limit is tested, since zero and negative counts stand for an empty profile; it
  // must come before the loop, which uses i as a subscript.
  if (count > kMaxDistributedLoadPoints) {
    Stop_With_Count_Error(state, count_what, count, 0, kMaxDistributedLoadPoints);
    return false;
  }
  // Reset after the count is accepted and before the early return, so a count of 0 clears an
  // earlier profile.
  profile = DistributedLoadProfile{};
  if (count < 1) return true;
  // Depths are scaled here, so Convert_Loading_To_Internal_Units must leave them alone: 5 ft
  // becomes 60 in, and a second scaling would make it 720.
  const double depth_factor = Is_Us_Customary(state.model.options) ? kInchesPerFoot : 1.0;
  const std::string point_what =
      "distributed-load point: number, depth, load intensity (" + section + ")";
  ModelScope points(state, "points", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(state, i);
    std::string unused;
    double depth = 0.0;
    double intensity = 0.0;
    if (!Read_Statement(
            state, point_what,
            {Numbering(unused, i + 1), Real("depth", depth), Real("intensity", intensity)}) ||
        !Check_Quantities(state,
                          {{"depth of a " + point_what, depth, Quantity::kSigned},
                           {"intensity of a " + point_what, intensity, Quantity::kSigned}})) {
      return false;
    }
    profile.depth[static_cast<std::size_t>(i)] = depth * depth_factor;
    profile.value[static_cast<std::size_t>(i)] = intensity;
  }
  profile.nPoints = count;
  return true;
}

// Writes error 53 and leaves it to the caller to return. The limits 2 and 100 are spelled out in
// the text, so they must change together with kMinSoilMovementPoints and kMaxSoilMovementPoints.
void Stop_Soil_Movement_Count(RunState& state, int count) {
  const std::string problem =
      "Number of lines specified for soil movement data = " + std::to_string(count);
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 53},
      {problem, "The number of lines of soil movement data cannot be less than 2 or exceed 100.",
       ""});
}

// One soil-movement profile: 2 to 100 lines of point number (not used), depth
// and movement. SI movements are given in millimeters and stored in meters.
bool Read_Movement_Profile(RunState& state, SoilMovementProfile& profile) {
  int count = 0;
  if (!Read_Statement(state, "number of soil movement points (SOIL MOVEMENTS)",
                      {Count("points", count)})) {
    return false;
  }
  // Unlike a distributed load, a soil movement profile cannot be empty: 0 and 1 are refused here,
  // not taken as no data.
  if (count < kMinSoilMovementPoints || count > kMaxSoilMovementPoints) {
    Stop_Soil_Movement_Count(state, count);
    return false;
  }
  profile = SoilMovementProfile{};
  // An SI movement of 25 is stored as 0.025; in US customary runs the movement is kept as read.
  const double movement_factor = Is_Us_Customary(state.model.options) ? 1.0 : 1.0 / 1000.0;
  ModelScope points(state, "points", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(state, i);
    std::string unused;
    double depth = 0.0;
    double movement = 0.0;
    const char* what = "soil movement point: number, depth, movement (SOIL MOVEMENTS)";
    if (!Read_Statement(
            state, what,
            {Numbering(unused, i + 1), Real("depth", depth), Real("movement", movement)}) ||
        !Check_Quantities(
            state, {{what, depth, Quantity::kSigned}, {what, movement, Quantity::kSigned}})) {
      return false;
    }
    // Stored as read, in feet for US customary runs, because Convert_Loading_To_Internal_Units
    // scales these depths later; a factor here would scale them twice.
    profile.depth[static_cast<std::size_t>(i)] = depth;
    profile.value[static_cast<std::size_t>(i)] = movement * movement_factor;
  }
  profile.nPoints = count;
  return true;
}

// The line of load case j: number (not used), pile-head load type, values
// 1 and 2 (named in the JSON form by the type), axial thrust and the switch
// of the pile-length study.
bool Read_Load_Case(RunState& state, int j) {
  ModelScope entry(state, j - 1);
  std::string unused;
  int type = 0;
  double value1 = 0.0;
  double value2 = 0.0;
  double thrust = 0.0;
  int study = 1;
  // The slots are filled in order, and the two named values look up their JSON member through a
  // reference to type, so the type must stand before them in the list. For type 4 they take the
  // fourth name of their lists.
  if (!Read_Statement(state,
                      "load case: number, type, value 1, value 2, axial thrust, "
                      "pile-length study switch (LOADING)",
                      {Numbering(unused, j), Coded("type", type, kLoadTypeNames),
                       Real_Named_By(type, kLoadValue1Names, value1),
                       Real_Named_By(type, kLoadValue2Names, value2), Real("axial_thrust", thrust),
                       Flag("length_study", study, 1, 2)})) {
    return false;
  }
  // An unknown code is not rejected by the read, so this test must come before type - 1 is used as
  // a subscript.
  if (type < 1 || type > 5) {
    Stop_With_Code_Error(state, "pile-head load type of load case " + std::to_string(j), type,
                         "1 to 5");
    return false;
  }
  // Type 3 picks row 2: value 2 is then named rotational stiffness in messages and checked as
  // kStiffness, not kSigned.
  const LoadTypeValues& values = kLoadTypeValues[type - 1];
  const std::string of_case = " of load case " + std::to_string(j) + " (LOADING)";
  if (!Check_Quantities(state, {{std::string(values.value1) + of_case, value1, Quantity::kSigned},
                                {std::string(values.value2) + of_case, value2, values.quantity2},
                                {"axial thrust" + of_case, thrust, Quantity::kSigned}})) {
    return false;
  }
  LoadCase& load_case = state.model.loading.load_cases[static_cast<std::size_t>(j - 1)];
  load_case.i_Type_BC = type;
  load_case.value1 = value1;
  load_case.value2 = value2;
  load_case.axial_thrust = thrust;
  load_case.i_LengthStudySwitch = study;
  // Only 1 turns the study off; 2 and any other code turn it on, and the code as read is kept
  // beside the switch.
  load_case.b_LengthStudy = study != 1;
  return true;
}

// The load_cases scope ends when this returns, so it is gone before Read_Loading opens
// distributed_loads; the first case that fails ends the loop.
bool Read_Load_Cases(RunState& state, int count) {
  ModelScope cases(state, "load_cases", ModelShape::kArray);
  for (int j = 1; j <= count; ++j) {
    if (!Read_Load_Case(state, j)) return false;
  }
  return true;
}

}  // namespace

// Reads the count, the load case lines and then the distributed-load profiles that the options ask
// for, so the options must be set before this section is read. A failure returns at once and
// leaves the rest of the section unread.
void Read_Loading(RunState& state) {
  Put_Line(state.messages, "Reading pile head loading data");
  ModelScope section(state, "loading", ModelShape::kObject);
  int count = 0;
  if (!Read_Statement(state, "number of load cases (LOADING)", {Count("load_cases", count)})) {
    return;
  }
  if (count < 0 || count > kMaxLoadCases) {
    Stop_With_Count_Error(state, "number of load cases (LOADING)", count, 0, kMaxLoadCases);
    return;
  }
  LoadingData& loading = state.model.loading;
  if (!Read_Load_Cases(state, count)) return;
  // Set only when all cases have been read. Read_Soil_Movements loops up to this number, so
  // LOADING must be read before SOIL MOVEMENTS when there is one profile per case.
  state.model.nLoadCases = count;

  // One profile for all load cases, or one per load case.
  ModelScope profiles(state, "distributed_loads", ModelShape::kArray);
  // Slot 0 holds the profile shared by all cases and slots 1 to count those of single cases, while
  // the JSON entries count from 0: load case 1 is stored in slot 1 but is entry 0.
  switch (state.model.options.DistributedLoading) {
    case ProfileUse::kNone:
      break;
    case ProfileUse::kOneForAll: {
      ModelScope profile(state, 0);
      Read_Distributed_Profile(state, loading.distributed[0], "LOADING, all load cases");
      break;
    }
    case ProfileUse::kOnePerCase:
      for (int j = 1; j <= count; ++j) {
        ModelScope profile(state, j - 1);
        if (!Read_Distributed_Profile(state, loading.distributed[static_cast<std::size_t>(j)],
                                      "LOADING, load case " + std::to_string(j))) {
          return;
        }
      }
      break;
  }
}

// Follows the same slot rule as the distributed loads, slot 0 for all cases or slot j for case j.
// It reads no count of profiles: the option and nLoadCases decide how many follow.
void Read_Soil_Movements(RunState& state) {
  LoadingData& loading = state.model.loading;
  // One profile for all load cases, or one per load case.
  ModelScope profiles(state, "soil_movements", ModelShape::kArray);
  switch (state.model.options.SoilMovement) {
    case ProfileUse::kNone:
      break;
    case ProfileUse::kOneForAll: {
      Put_Line(state.messages, "Reading soil movement data");
      ModelScope profile(state, 0);
      Read_Movement_Profile(state, loading.soil_movement[0]);
      break;
    }
    case ProfileUse::kOnePerCase:
      Put_Line(state.messages, "Reading multiple soil movement profile data");
      for (int j = 1; j <= state.model.nLoadCases; ++j) {
        ModelScope profile(state, j - 1);
        if (!Read_Movement_Profile(state, loading.soil_movement[static_cast<std::size_t>(j)])) {
          return;
        }
      }
      break;
  }
}

// The count statement is read whether or not the multipliers are in use, which moves the reading
// past its line. Points are read only with the option on, and their depths stay as read until
// Convert_Loading_To_Internal_Units.
void Read_Group_Effect_Factors(RunState& state) {
  const char* count_what = "number of p-y multiplier points (GROUP EFFECT FACTORS)";
  int count = 0;
  if (!Read_Statement(state, count_what, {Count("multipliers", count)})) return;
  MultiplierTable& table = state.model.loading.multipliers;
  // Reset before the option is tested, so switching the option off also clears a table read
  // earlier.
  table = MultiplierTable{};
  // Without the option the multipliers are 1 everywhere and the point lines
  // are not part of the section.
  if (!state.model.options.b_UsePYModifiers) return;
  Put_Line(state.messages, "Reading p-y multiplier data");
  if (count < 0 || count > kMaxMultiplierPoints) {
    Stop_With_Count_Error(state, count_what, count, 0, kMaxMultiplierPoints);
    return;
  }
  ModelScope points(state, "multipliers", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(state, i);
    std::string unused;
    double depth = 0.0;
    double p_multiplier = 0.0;
    double y_multiplier = 0.0;
    const std::string point = "point " + std::to_string(i + 1) + " (GROUP EFFECT FACTORS)";
    if (!Read_Statement(state,
                        "p-y multiplier point: number, depth, p-multiplier, y-multiplier "
                        "(GROUP EFFECT FACTORS)",
                        {Numbering(unused, i + 1), Real("depth", depth),
                         Real("p_multiplier", p_multiplier), Real("y_multiplier", y_multiplier)}) ||
        !Check_Quantities(state,
                          {{"depth of p-y multiplier " + point, depth, Quantity::kSigned},
                           {"p-multiplier of " + point, p_multiplier, Quantity::kMultiplier},
                           {"y-multiplier of " + point, y_multiplier, Quantity::kMultiplier}})) {
      return;
    }
    const auto k = static_cast<std::size_t>(i);
    table.depth[k] = depth;
    table.p_multiplier[k] = p_multiplier;
    table.y_multiplier[k] = y_multiplier;
  }
  table.nPoints = count;
}

// A count below 1 clears the curve and ends the section without a message or an error; a larger
// one must stay within kMaxTipShearPoints before its lines are read.
void Read_Tip_Shear(RunState& state) {
  const char* count_what = "number of tip shear points (TIP SHEAR)";
  int count = 0;
  if (!Read_Statement(state, count_what, {Count("tip_shear", count)})) return;
  TipShearCurve& curve = state.model.loading.tip_shear;
  curve = TipShearCurve{};
  if (count < 1) return;
  Put_Line(state.messages, "Reading tip shear data");
  if (count > kMaxTipShearPoints) {
    Stop_With_Count_Error(state, count_what, count, 0, kMaxTipShearPoints);
    return;
  }
  ModelScope points(state, "tip_shear", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(state, i);
    std::string unused;
    double displacement = 0.0;
    double shear = 0.0;
    const char* what = "tip shear point: number, displacement, shear force (TIP SHEAR)";
    if (!Read_Statement(
            state, what,
            {Numbering(unused, i + 1), Real("displacement", displacement), Real("shear", shear)}) ||
        !Check_Quantities(
            state, {{what, displacement, Quantity::kSigned}, {what, shear, Quantity::kSigned}})) {
      return;
    }
    curve.displacement[static_cast<std::size_t>(i)] = displacement;
    curve.shear[static_cast<std::size_t>(i)] = shear;
  }
  curve.nPoints = count;
}

void Read_Batter_And_Slope(RunState& state) {
  Put_Line(state.messages, "Reading pile batter and ground slope angles");
  double slope = 0.0;
  double batter = 0.0;
  // Both angles enter the p-y curves through their tangents and cosines.
  const char* slope_what = "ground slope angle in degrees (PILE BATTER AND SLOPE)";
  const char* batter_what = "pile batter angle in degrees (PILE BATTER AND SLOPE)";
  ModelScope section(state, "batter_and_slope", ModelShape::kObject);
  // The chain fixes the order: slope read, slope checked, batter read, batter checked. The first
  // failure skips the rest, and the model keeps its former angles.
  if (!Read_Statement(state, slope_what, {Real("ground_slope", slope)}) ||
      !Check_Quantity(state, slope_what, slope, Quantity::kInclination) ||
      !Read_Statement(state, batter_what, {Real("batter", batter)}) ||
      !Check_Quantity(state, batter_what, batter, Quantity::kInclination)) {
    return;
  }
  BatterAndSlope& angles = state.model.loading.batter_slope;
  angles.ground_slope_degrees = slope;
  angles.batter_degrees = batter;
  angles.ground_slope = slope * kPi / 180.0;
  angles.batter = batter * kPi / 180.0;
  // Both terms are in radians by now. A slope of 20 degrees with a batter of 5 gives 15 degrees,
  // stored as 0.2618; a batter larger than the slope gives a negative value.
  angles.effective_slope = angles.ground_slope - angles.batter;
}

// US customary depths still in feet after reading become inches, once,
// after the input echo. Distributed-load depths, soil movements and the slope
// and batter angles were converted by their readers.
void Convert_Loading_To_Internal_Units(RunState& state) {
  // The scaling works in place and has no flag of its own; Convert_To_Internal_Units holds the
  // flag. A direct second call would turn 10 ft, already 120 in, into 1440.
  if (!Is_Us_Customary(state.model.options)) return;
  LoadingData& loading = state.model.loading;

  MultiplierTable& multipliers = loading.multipliers;
  for (int k = 0; k < multipliers.nPoints; ++k) {
    multipliers.depth[static_cast<std::size_t>(k)] *= kInchesPerFoot;
  }
  // Covers the shared slot and the per-case slots alike; a profile with no points is passed over
  // by the inner loop.
  for (SoilMovementProfile& profile : loading.soil_movement) {
    for (int k = 0; k < profile.nPoints; ++k) {
      profile.depth[static_cast<std::size_t>(k)] *= kInchesPerFoot;
    }
  }
  for (int k = 0; k < loading.nPrintedDepths; ++k) {
    loading.printed_depth[static_cast<std::size_t>(k)] *= kInchesPerFoot;
  }
}

}  // namespace ravok
