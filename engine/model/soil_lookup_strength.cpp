// Strength with depth: the undrained shear strength (or uniaxial strength of
// weak rock) of fn_c and the intact-rock strength of fn_HB_qu_at_Depth_X.
//
// Within a layer the strength varies linearly between the layer's top and
// bottom points. At a boundary between two layers the profile has two points
// at the same depth, and the strength used there depends on the kinds of the
// two soils: two cohesive soils average, a clay against a rock takes a mean
// weighted two to one towards the clay, a clay over a cohesionless soil keeps
// its own strength, and a cohesionless soil over a clay or rock takes the
// strength below (its own is zero).
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/soil_lookup.h"
#include "model/soil_lookup_detail.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

double soil_lookup_detail::Pile_Tip_Depth(const RunState& state) {
  const int n = state.nodes.nNodes;
  if (n < 1 || n >= kNodeTableSize) return std::numeric_limits<double>::quiet_NaN();
  return state.nodes.ZNode[static_cast<std::size_t>(n)];
}

using soil_lookup_detail::Depth;
using soil_lookup_detail::InterfaceSearch;
using soil_lookup_detail::kDepthTolerance;
using soil_lookup_detail::Point;
using soil_lookup_detail::StrengthLookup;

namespace {

// Soil classes of the interface rules.
constexpr int kClassOther = 0;
constexpr int kClassCohesive = 1;
constexpr int kClassCohesionless = 2;
constexpr int kClassRock = 3;
constexpr int kClassUserCurves = 4;
constexpr int kClassElastic = 5;

// Class of a layer of p-y model `type` at an interface; `strength` is the
// layer's strength at the interface (it decides for cemented c-phi soil).
// Both strength lookups classify alike.
int Soil_Class(int type, double strength) {
  switch (type) {
    case kSoftClay:
    case kSoftClayWithJ:
    case kStiffClayFreeWater:
    case kStiffClayNoWater:
    case kStiffClayNoWaterK:
      return kClassCohesive;
    case kSandReese:
    case kApiSand:
    case kLiquefiedSand:
    case kLoess:
    case kHybridLiquefiedSand:
    case kPiedmont:
      return kClassCohesionless;
    case kWeakRock:
    case kVuggyLimestone:
    case kMassiveRock:
      return kClassRock;
    case kUserPYCurves:
      return kClassUserCurves;
    case kCementedSilt:
      return strength > 0.0 ? kClassCohesive : kClassCohesionless;
    case kElasticSubgrade:
      return kClassElastic;
    default:
      return kClassOther;
  }
}

bool Weak_Class(int soil_class) {
  return soil_class == kClassCohesionless || soil_class == kClassUserCurves ||
         soil_class == kClassElastic;
}

bool Strong_Class(int soil_class) {
  return soil_class == kClassCohesive || soil_class == kClassRock;
}

double Strength_Of(const SoilProfile& soil, int j, StrengthLookup lookup) {
  return lookup == StrengthLookup::kStrength ? Point(soil, j).strength : Point(soil, j).qu_rock;
}

// Uniaxial strength of a rock layer of p-y model `type` at point j: massive
// rock keeps it in the intact-rock field, weak rock and vuggy limestone in
// the strength field (their intact-rock field is unused, 0).
double Rock_Strength(const SoilProfile& soil, int j, int type) {
  return type == kMassiveRock ? Point(soil, j).qu_rock : Point(soil, j).strength;
}

// Sets b_AtInterface (x within the tolerance of an inner point 2 .. N-1) and
// b_AtTip (x exactly the vertical depth of the pile tip).
void Set_Position_Flags(RunState& state, int N, double x) {
  const SoilProfile& soil = state.model.soil;
  SoilLookupState& flags = state.soil_lookup;
  flags.b_AtInterface = false;
  for (int j = 2; j <= N - 1; ++j) {
    if (std::fabs(x - Depth(soil, j)) <= kDepthTolerance) flags.b_AtInterface = true;
  }
  flags.b_AtTip = x == soil_lookup_detail::Pile_Tip_Depth(state);
}

// First point j in 2 .. N with x <= d(j) + tolerance; 0 when there is none.
int First_Point_At_Or_Below(const SoilProfile& soil, int N, double x) {
  for (int j = 2; j <= N; ++j) {
    if (x <= Depth(soil, j) + kDepthTolerance) return j;
  }
  return 0;
}

// Finds the layers KTOP and KBOT = KTOP + 1 (1-based) whose bottom and top
// both lie within the tolerance of x. Returns false, with the last pair
// tried, when no two touching layers meet there.
bool Find_Interface_Layers(const SoilProfile& soil, double x, InterfaceSearch& search) {
  for (int top = 1; top <= soil.i_Number_of_Layers - 1; ++top) {
    search.KTOP = top;
    search.KBOT = top + 1;
    search.distance_bottom = std::fabs(x - soil.XLayerBottom[static_cast<std::size_t>(top - 1)]);
    search.distance_top = std::fabs(x - soil.XLayerTop[static_cast<std::size_t>(top)]);
    if (search.distance_bottom < kDepthTolerance && search.distance_top < kDepthTolerance) {
      return true;
    }
  }
  return false;
}

// Strength at the boundary whose upper point is JBOT (1-based), by the
// classes of the two layers. Returns 0.0 after an error.
double Interface_Strength(RunState& state, StrengthLookup lookup, double x, int JBOT, int N) {
  const SoilProfile& soil = state.model.soil;
  const char* routine = lookup == StrengthLookup::kStrength ? "fn_c" : "fn_HB_qu_at_Depth_X";
  if (JBOT < 1 || JBOT + 1 > N) {
    soil_lookup_detail::Stop_With_Lookup_Internal_Error(
        state, routine, "The layer interface lies outside the soil profile", x);
    return 0.0;
  }
  InterfaceSearch search;
  if (!Find_Interface_Layers(soil, x, search)) {
    soil_lookup_detail::Stop_With_Interface_Not_Found(state, lookup, x, search);
    return 0.0;
  }
  // Strengths of the fn_c profile on both sides: s_u at the bottom of the
  // upper layer, s_l at the top of the lower layer.
  const double s_u = Point(soil, JBOT).strength;
  const double s_l = Point(soil, JBOT + 1).strength;
  const int type_upper = soil.i_SoilLayer_py_Type[static_cast<std::size_t>(search.KTOP - 1)];
  const int type_lower = soil.i_SoilLayer_py_Type[static_cast<std::size_t>(search.KBOT - 1)];
  const int upper = Soil_Class(type_upper, s_u);
  const int lower = Soil_Class(type_lower, s_l);

  if (lookup == StrengthLookup::kStrength) {
    // The pile tip on a boundary stands on the upper layer alone.
    if (state.soil_lookup.b_AtTip) return s_u;
    if (upper == kClassCohesive && lower == kClassCohesive) return (s_u + s_l) * 0.5;
    if (upper == kClassCohesive && Weak_Class(lower)) return s_u;
    // Clay against rock: the mean weighted two to one towards the clay, so
    // the value lies between the two strengths, nearer the clay's.
    if (upper == kClassCohesive && lower == kClassRock) return (2.0 * s_u + s_l) / 3.0;
    if (upper == kClassRock && lower == kClassCohesive) return (2.0 * s_l + s_u) / 3.0;
    if (upper == kClassRock && Weak_Class(lower)) return s_u;
    if (upper == kClassRock && lower == kClassRock) return (s_u + s_l) * 0.5;
    if (Weak_Class(upper) && Strong_Class(lower)) return s_l;
    if (upper == kClassCohesionless && lower == kClassCohesionless) return 0.0;
  } else {
    // Intact-rock strengths q on both sides; a clay contributes its c.
    const double q_u = Point(soil, JBOT).qu_rock;
    const double q_l = Point(soil, JBOT + 1).qu_rock;
    if (state.soil_lookup.b_AtTip) return q_u;
    if (upper == kClassCohesive && lower == kClassCohesive) return (s_u + q_l) * 0.5;
    if (upper == kClassCohesive && lower == kClassRock) return (2.0 * s_u + q_l) / 3.0;
    if (upper == kClassCohesive && Weak_Class(lower)) return q_u;
    if (upper == kClassRock && lower == kClassCohesive) return (2.0 * s_l + q_u) / 3.0;
    if (upper == kClassRock && lower == kClassRock) {
      // Each rock's strength from the field its own type fills.
      return (Rock_Strength(soil, JBOT, type_upper) + Rock_Strength(soil, JBOT + 1, type_lower)) *
             0.5;
    }
    if (upper == kClassRock && Weak_Class(lower)) return q_u;
    if (Weak_Class(upper) && Strong_Class(lower)) return q_l;
  }
  soil_lookup_detail::Stop_With_No_Interface_Rule(state, lookup, x, JBOT, upper, lower);
  return 0.0;
}

// Strength at depth x between profile points j-1 and j, linear in depth:
// s(x) = s(j-1) + (x - d(j-1)) (s(j) - s(j-1)) / (d(j) - d(j-1)).
double Strength_Between_Points(RunState& state, StrengthLookup lookup, double x, int j) {
  const SoilProfile& soil = state.model.soil;
  const double thickness = Depth(soil, j) - Depth(soil, j - 1);
  if (thickness <= 0.0) {
    soil_lookup_detail::Stop_With_Zero_Thickness(state, lookup, x);
    return 0.0;
  }
  const double top = Strength_Of(soil, j - 1, lookup);
  const double bottom = Strength_Of(soil, j, lookup);
  return top + (x - Depth(soil, j - 1)) * (bottom - top) / thickness;
}

}  // namespace

double fn_c(RunState& state, double x) {
  const SoilProfile& soil = state.model.soil;
  constexpr StrengthLookup kLookup = StrengthLookup::kStrength;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_c", x);
  if (N < 0) return 0.0;
  Set_Position_Flags(state, N, x);

  const int j = First_Point_At_Or_Below(soil, N, x);
  if (j == 0) {
    soil_lookup_detail::Stop_With_Below_Strength_Profile(state, kLookup, x,
                                                         N >= 1 ? Depth(soil, N) : 0.0);
    return 0.0;
  }
  if (std::fabs(x - Depth(soil, N)) <= kDepthTolerance) return Point(soil, N).strength;
  if (state.soil_lookup.b_AtInterface) return Interface_Strength(state, kLookup, x, j, N);

  return Strength_Between_Points(state, kLookup, x, j);
}

double fn_HB_qu_at_Depth_X(RunState& state, double x) {
  const SoilProfile& soil = state.model.soil;
  constexpr StrengthLookup kLookup = StrengthLookup::kRockQu;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_HB_qu_at_Depth_X", x);
  if (N < 0) return 0.0;
  Set_Position_Flags(state, N, x);

  if (N < 2 || x > Depth(soil, N) + kDepthTolerance) {
    soil_lookup_detail::Stop_With_Below_Strength_Profile(state, kLookup, x,
                                                         N >= 1 ? Depth(soil, N) : 0.0);
    return 0.0;
  }
  if (std::fabs(x - Depth(soil, N)) <= kDepthTolerance) return Point(soil, N).qu_rock;
  const int j = First_Point_At_Or_Below(soil, N, x);
  if (j == 0) {
    // Only a profile out of depth order gets here (x is above d(N)).
    soil_lookup_detail::Stop_With_Lookup_Internal_Error(
        state, "fn_HB_qu_at_Depth_X", "The soil profile points are not in depth order", x);
    return 0.0;
  }
  if (state.soil_lookup.b_AtInterface) return Interface_Strength(state, kLookup, x, j, N);

  return Strength_Between_Points(state, kLookup, x, j);
}

}  // namespace ravok
