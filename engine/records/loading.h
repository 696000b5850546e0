// Loading and the control data of the optional analyses, as read from the
// input data file: the load cases with their distributed loads, soil-movement
// profiles, p- and y-multipliers, the pile-tip shear curve, ground slope and
// pile batter, the LRFD load groups and combinations, the axial thrusts of the
// bending computations, the depths of printed p-y curves, and the control data
// of the stiffness-matrix, push-over and buckling analyses.
//
// Values are in input units after reading (depths in feet or meters), except
// for the conversions the reader makes itself: distributed-load depths (of
// the load cases and of the LRFD load groups) are stored in inches in US
// customary runs, SI soil movements in meters, and the
// slope and batter angles in radians. The remaining depths are brought to
// inches once, after the input echo (Convert_Loading_To_Internal_Units).
#pragma once

#include <array>
#include <string>

#include "records/limits.h"
#include "records/rows_on_demand.h"

namespace ravok {

// One pile-head loading condition. `i_Type_BC` selects what value 1 and
// value 2 are: 1 shear and moment, 2 shear and slope, 3 shear and rotational
// stiffness, 4 deflection and moment, 5 deflection and slope.
struct LoadCase {
  int i_Type_BC = 0;
  double value1 = 0.0;
  double value2 = 0.0;
  double axial_thrust = 0.0;    // lb or kN, compression positive
  int i_LengthStudySwitch = 1;  // as read: 1 no study, anything else a study
  bool b_LengthStudy = false;   // pile-head deflection versus pile length asked for
};

// A profile of values along the pile: depth points in ascending order (a depth
// may repeat to make a step) with one value each.
template <int Capacity>
struct DepthProfile {
  int nPoints = 0;
  std::array<double, Capacity> depth{};
  std::array<double, Capacity> value{};
};

// Distributed lateral load: depth (inches or meters) and intensity (lb/in or
// kN/m).
using DistributedLoadProfile = DepthProfile<kMaxDistributedLoadPoints>;

// The distributed load of an LRFD load group: depth (inches or meters) and
// intensity (lb/in or kN/m), up to 100 points.
using LrfdLoadProfile = DepthProfile<kMaxLrfdGroupPoints>;

// Lateral soil movement: depth (feet or meters until converted) and movement
// (inches or meters).
using SoilMovementProfile = DepthProfile<kMaxSoilMovementPoints>;

// p- and y-multipliers with depth (feet or meters until converted).
struct MultiplierTable {
  int nPoints = 0;
  std::array<double, kMaxMultiplierPoints> depth{};
  std::array<double, kMaxMultiplierPoints> p_multiplier{};
  std::array<double, kMaxMultiplierPoints> y_multiplier{};
};

// Shear resistance at the pile tip against tip displacement.
struct TipShearCurve {
  int nPoints = 0;
  std::array<double, kMaxTipShearPoints> displacement{};  // in or m
  std::array<double, kMaxTipShearPoints> shear{};         // lb or kN
};

// Ground slope and pile batter. The effective slope angle, ground slope minus
// batter, governs the p-y curves on sloping ground.
struct BatterAndSlope {
  double ground_slope_degrees = 0.0;
  double batter_degrees = 0.0;
  double ground_slope = 0.0;     // radians
  double batter = 0.0;           // radians
  double effective_slope = 0.0;  // radians: ground slope - batter
};

// One unfactored LRFD load group. The load type indexes the load factors of a
// combination: 1 dead, 2 live, 3 earthquake, 4 impact, 5 wind, 6 water, 7 ice,
// 8 horizontal soil, 9 live roof, 10 rain, 11 snow, 12 temperature,
// 13 special.
struct LrfdLoadGroup {
  int i_LoadType = 0;
  double horizontal_force = 0.0;
  double moment = 0.0;
  double axial_force = 0.0;
  LrfdLoadProfile distributed;  // depths in inches (US customary) or meters
};

struct LrfdCombination {
  std::array<double, kLrfdLoadTypes> load_factor{};  // by load type 1..13 at [type - 1]
  double phi_flexure = 0.0;                          // > 0 (0.75 stored for a value <= 0)
  double phi_shear = 0.0;                            // > 0 (0.75 stored for a value <= 0)
  std::string name;                                  // the whole name line
};

struct LrfdData {
  int nGroups = 0;
  RowsOnDemand<LrfdLoadGroup, kMaxLrfdLoadGroups> groups;  // group g at [g - 1]
  int nCombinations = 0;
  std::array<LrfdCombination, kMaxLrfdCombinations> combinations{};  // at [c - 1]
};

// A list of axial thrusts (at most 100).
struct ThrustList {
  int nThrusts = 0;
  std::array<double, kMaxThrusts> thrust{};
};

// The axial thrusts given for the bending computations ("AXIAL THRUST LOADS"
// and "AXIAL THRUST LOADING"), kept apart from the load cases. Below 2 the
// thrust-unit selector makes the values ratios of the axial capacities of a
// section; from 2 on they are forces. The plain section carries no selector
// and gives forces.
inline constexpr int kThrustsAsForces = 2;
struct ThrustInput {
  bool b_Read = false;                          // one of the two sections was read
  int i_ThrustUnitSelector = kThrustsAsForces;  // as read from "AXIAL THRUST LOADING"
  std::array<double, 3> selector_values{};      // the three lines read for selectors 0 and 2
  ThrustList list;                              // ascending
};

// Control data of the pile-head stiffness matrix.
struct StiffnessControl {
  bool b_Read = false;
  int i_Method = 0;        // 0 loads of load case 1, 1 its computed head movements, 2 input maxima
  int nPoints = 0;         // 1 to 101
  int i_Distribution = 0;  // 0 logarithmic, 1 arithmetic
  double max_deflection = 0.0;  // method 2 only
  double max_rotation = 0.0;    // method 2 only, radians
};

// Control data of the push-over analysis.
struct PushoverControl {
  bool b_Read = false;
  int i_HeadFixity = 0;         // 0 free head, 1 fixed head, 2 free and fixed head
  int i_Distribution = 0;       // 0 logarithmic, 1 arithmetic, 2 user-defined deflections
  int nPoints = 0;              // 1 to 101
  double min_deflection = 0.0;  // distributions 0 and 1
  double max_deflection = 0.0;  // distributions 0 and 1
  std::array<double, kMaxControlPoints> deflection{};  // distribution 2
  double axial_thrust = 0.0;                           // used for every step
};

// Control data of the buckling analysis.
struct BucklingControl {
  bool b_Read = false;
  int i_HeadFixity = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
  int nLoads = 0;        // axial loads of the series, at most 101
  double shear = 0.0;
  double moment = 0.0;
  double slope = 0.0;  // radians
  double rotational_stiffness = 0.0;
  double max_compression = 0.0;
};

struct LoadingData {
  // Load case j at [j - 1]; their number is InputModel::nLoadCases.
  std::array<LoadCase, kMaxLoadCases> load_cases{};

  // Distributed loads and soil movements: [0] is the profile common to all
  // load cases, [j] the profile of load case j.
  RowsOnDemand<DistributedLoadProfile, kMaxLoadCases + 1> distributed;
  RowsOnDemand<SoilMovementProfile, kMaxLoadCases + 1> soil_movement;

  MultiplierTable multipliers;
  TipShearCurve tip_shear;
  BatterAndSlope batter_slope;
  LrfdData lrfd;

  ThrustInput thrust_input;
  // The thrusts of the moment-curvature tables, built after "END": ascending,
  // distinct, in kips in US customary runs.
  ThrustList mc_thrusts;

  // Depths of printed p-y curves (feet or meters until converted),
  // ascending and distinct.
  int nPrintedDepths = 0;
  std::array<double, kMaxPrintedPYDepths> printed_depth{};

  StiffnessControl stiffness;
  PushoverControl pushover;
  BucklingControl buckling;
};

}  // namespace ravok
