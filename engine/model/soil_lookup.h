// Soil and rock properties at a depth, read from the soil profile (the two
// property points at the top and bottom of every layer) for the p-y models.
//
// Depths x are vertical depths below the pile head in internal units (in in
// US customary runs, m in SI runs), after Convert_To_Internal_Units. Layers
// are numbered from 1 (the top layer) in these functions, as in the node
// table; the profile itself is stored 0-based (records/soil_profile.h).
//
// Every function that can fail writes its numbered error block, records the
// error (the run status becomes positive) and returns 0.0; the caller tests
// RAVOK_RETURN_IF_FAILED(state) right after the call.
#pragma once

#include "records/soil_lookup_state.h"
#include "records/soil_profile.h"

namespace ravok {

struct RunState;

// Strength at depth x: undrained shear strength c (psi; kPa) of the clays and
// the cemented c-phi soil, or the uniaxial compressive strength qu of weak
// rock and vuggy limestone (psi; kPa), interpolated linearly within a layer.
// On a layer boundary (within 1.0e-6) the value combines the strengths of
// the two layers by their soil classes (cohesive, cohesionless, rock, ...).
// Errors: Input Data Error 5 (x below the profile), 60 (zero-thickness
// segment), Runtime Error 30 (no rule for the pair of classes), internal
// error 999 (the two layers of the boundary do not touch).
double fn_c(RunState& state, double x);

// Uniaxial compressive strength of intact rock sigma_ci (psi; kPa) at depth x
// for the Hoek-Brown massive-rock model; same interpolation and interface
// handling as fn_c with its own class table and message texts.
double fn_HB_qu_at_Depth_X(RunState& state, double x);

// Friction angle phi (degrees) at depth x. Exact depth comparisons: a depth
// exactly on a boundary averages the two non-zero values. Input Data Error 4
// when x lies below the profile.
double fn_Phi_at_Depth_X(RunState& state, double x);

// Strain at half the peak deviator stress, eps50 (dimensionless), at depth x;
// 0 where the layer's model has no input value (the model then uses its
// default). Same rule as fn_Phi_at_Depth_X, without an error: below the
// profile the value of the deepest point.
double fn_Eps50_at_Depth_X(RunState& state, double x);

// Matlock's factor J (dimensionless) at depth x; as fn_Eps50_at_Depth_X.
double fn_J_at_Depth_X(RunState& state, double x);

// Rock quality designation RQD (percent) of weak rock at depth x: the rule of
// fn_Eps50_at_Depth_X without the pile-tip rule. Input Data Error 31 when x
// lies below the profile, 49 for a value outside 0 to 100.
double fn_RQD_at_Depth_X(RunState& state, double x);

// Mean effective unit weight gamma' (pci; kN/m3) between the ground surface
// (top of layer 1) and depth x, by trapezoids over the profile segments;
// multiplied by (x - ground surface) it is the vertical effective stress at
// x. At the ground surface: the first positive point value. Input Data Error
// 15 when x lies below the profile by h * 1.0e-6 or more.
double fn_Gamma_Avg_at_Depth_X(RunState& state, double x);

// Mean strength of the fn_c profile (psi; kPa) between the ground surface and
// depth x, by trapezoids; fn_c(x) at the ground surface. Input Data Error 3
// when x lies below the profile by h * 1.0e-6 or more.
double fn_Cu_Avg_at_Depth_X(RunState& state, double x);

// Which per-point value fn_Value_in_Layer interpolates. SubgradeK is the
// layer's k at its top and bottom (pci; kN/m3; the initial modulus of weak
// rock, psi; kPa); the others are the SoilPoint fields of the same name
// (SubgradeModulus: elastic_subgrade, Krm: k_rm, QuRock: qu_rock).
enum class SoilValue {
  Gamma,
  Strength,
  Phi,
  Eps50,
  J,
  RQD,
  Krm,
  SPT,
  ConeTip,
  Dilatometer,
  Pressuremeter,
  SubgradeModulus,
  QuRock,
  Poisson,
  GSI,
  IntactModulus,
  RockMassModulus,
  ResidualStrength,
  SubgradeK,
};

// Value `which` of profile point `point` (0-based, 0 .. nProfilePoints-1).
double Soil_Point_Value(const SoilProfile& soil, int point, SoilValue which);

// Value `which` at depth x interpolated linearly between the top and bottom
// points of layer `layer` (1-based); x outside the layer extrapolates. A layer
// outside 1 .. i_Number_of_Layers or of zero thickness is the internal error
// 999 (result 0.0).
double fn_Value_in_Layer(RunState& state, int layer, double x, SoilValue which);

// Input Data Error of the checked layer lookup: the layer is not in the
// layer table, has no thickness, or the depth lies below its bottom.
inline constexpr int kInputErrorLayerLookup = 88;

// The checked form used by the massive-rock model. Returns true with the
// interpolated value in `value`; otherwise false with `value` 0.0, after
// writing Input Data Error 88 naming the layer and the reason (a layer
// outside the table, of zero thickness, or ending above x). It never resets
// the run status. The caller tests the result and ends its routine on false.
[[nodiscard]] bool fn_Value_in_Layer_Checked(RunState& state, int layer, double x, SoilValue which,
                                             double& value);

}  // namespace ravok
