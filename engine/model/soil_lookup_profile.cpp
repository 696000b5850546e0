// Point values with depth (friction angle, eps50, J), the averages of unit
// weight and strength above a depth, and interpolation within one layer.
#include <cmath>
#include <cstddef>
#include <string>

#include "model/soil_lookup.h"
#include "model/soil_lookup_detail.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

using soil_lookup_detail::Depth;
using soil_lookup_detail::kDepthTolerance;
using soil_lookup_detail::Point;

namespace {

// Values below this count as absent when two layers meet.
constexpr double kAbsentValue = 1.0e-20;

// Friction angle, eps50 or J at depth x, with exact depth comparisons: a
// depth on a boundary (two points at the same depth) averages the values of
// both layers when both have one, else takes the one that exists; the pile
// tip takes the upper layer's value when `tip_rule`. Below the deepest point
// the lookup reports an error when `error_below` (Input Data Error 4 for the
// friction angle, 31 for RQD); eps50 and J keep the deepest point's value.
double Point_Value_At_Depth(RunState& state, double x, SoilValue which, const char* routine,
                            bool error_below, bool tip_rule) {
  const SoilProfile& soil = state.model.soil;
  const int N = soil_lookup_detail::Checked_Point_Count(state, routine, x);
  if (N < 0) return 0.0;
  auto value = [&](int j) { return Soil_Point_Value(soil, j - 1, which); };

  if (N >= 1 && x == Depth(soil, N)) return value(N);
  int j = 0;
  for (int k = 2; k <= N; ++k) {
    if (x <= Depth(soil, k)) {
      j = k;
      break;
    }
  }
  if (j == 0) {
    if (error_below) {
      if (which == SoilValue::RQD) {
        soil_lookup_detail::Stop_With_Below_RQD_Profile(state, x);
      } else {
        soil_lookup_detail::Stop_With_Below_Phi_Profile(state, x);
      }
      return 0.0;
    }
    return N >= 1 ? value(N) : 0.0;
  }

  if (x != Depth(soil, j)) {
    // v(x) = v(j-1) + (x - d(j-1)) (v(j) - v(j-1)) / (d(j) - d(j-1)); only a
    // depth above a first layer of zero thickness meets a zero denominator.
    const double thickness = Depth(soil, j) - Depth(soil, j - 1);
    if (thickness == 0.0) return value(j);
    return value(j - 1) + (x - Depth(soil, j - 1)) * (value(j) - value(j - 1)) / thickness;
  }
  // x = d(j) with j < N (x = d(N) returned above), so point j + 1 exists.
  if (Depth(soil, j) != Depth(soil, j + 1)) return value(j);
  const double v_u = value(j);
  const double v_l = value(j + 1);
  if (tip_rule && x == soil_lookup_detail::Pile_Tip_Depth(state)) return v_u;
  const bool has_u = v_u >= kAbsentValue;
  const bool has_l = v_l >= kAbsentValue;
  if (has_u && has_l) return (v_u + v_l) * 0.5;
  if (has_l) return v_l;
  return v_u;
}

double Point_Value_At_Depth(RunState& state, double x, SoilValue which, const char* routine) {
  return Point_Value_At_Depth(state, x, which, routine, which == SoilValue::Phi, true);
}

// Mean of a point value over the depth range from the ground surface z0 to
// x, by trapezoids over the profile segments:
//   (1 / (x - z0)) * sum of (v(j-1) + v(j)) / 2 * (d(j) - d(j-1)),
// the last segment cut at x. `below_profile` tells whether x lay below the
// deepest point by h * 1.0e-6 or more (the caller reports it).
double Trapezoid_Mean(const SoilProfile& soil, int N, double x, SoilValue which,
                      bool& below_profile) {
  const double z0 = soil.XLayerTop[0];
  const double span = x - z0;
  auto value = [&](int j) { return Soil_Point_Value(soil, j - 1, which); };
  below_profile = false;
  double sum = 0.0;
  for (int j = 2; j <= N; ++j) {
    const double d_top = Depth(soil, j - 1);
    const double d_bottom = Depth(soil, j);
    if (x >= d_bottom) {
      sum += (value(j - 1) + value(j)) * 0.5 * (d_bottom - d_top) / span;
      continue;
    }
    if (d_bottom - d_top >= kDepthTolerance) {
      const double at_x =
          value(j - 1) + (x - d_top) * (value(j) - value(j - 1)) / (d_bottom - d_top);
      sum += (value(j - 1) + at_x) * 0.5 * (x - d_top) / span;
    }
    return sum;
  }
  below_profile = true;
  return sum;
}

// True when x lies below the deepest point by h * 1.0e-6 or more (and below
// it at all, so that a node table not yet built, h = 0, does not make the
// deepest point itself an error).
bool Below_Deepest_Point(const RunState& state, int N, double x) {
  if (N < 2) return true;
  const double excess = x - Depth(state.model.soil, N);
  return excess > 0.0 && excess >= state.nodes.h * 1.0e-6;
}

}  // namespace

double Soil_Point_Value(const SoilProfile& soil, int point, SoilValue which) {
  const SoilPoint& p = soil.point[static_cast<std::size_t>(point)];
  switch (which) {
    case SoilValue::Gamma:
      return p.gamma;
    case SoilValue::Strength:
      return p.strength;
    case SoilValue::Phi:
      return p.phi;
    case SoilValue::Eps50:
      return p.eps50;
    case SoilValue::J:
      return p.J;
    case SoilValue::RQD:
      return p.RQD;
    case SoilValue::Krm:
      return p.k_rm;
    case SoilValue::SPT:
      return p.SPT;
    case SoilValue::ConeTip:
      return p.cone_tip;
    case SoilValue::Dilatometer:
      return p.dilatometer;
    case SoilValue::Pressuremeter:
      return p.pressuremeter;
    case SoilValue::SubgradeModulus:
      return p.elastic_subgrade;
    case SoilValue::QuRock:
      return p.qu_rock;
    case SoilValue::Poisson:
      return p.poisson;
    case SoilValue::GSI:
      return p.GSI;
    case SoilValue::IntactModulus:
      return p.intact_modulus;
    case SoilValue::RockMassModulus:
      return p.rock_mass_modulus;
    case SoilValue::ResidualStrength:
      return p.residual_strength;
    case SoilValue::SubgradeK: {
      // Point 2l is the top of layer l, point 2l + 1 its bottom.
      const auto layer = static_cast<std::size_t>(point / 2);
      return point % 2 == 0 ? soil.k_top[layer] : soil.k_bottom[layer];
    }
  }
  return 0.0;
}

double fn_Phi_at_Depth_X(RunState& state, double x) {
  return Point_Value_At_Depth(state, x, SoilValue::Phi, "fn_Phi_at_Depth_X");
}

double fn_Eps50_at_Depth_X(RunState& state, double x) {
  return Point_Value_At_Depth(state, x, SoilValue::Eps50, "fn_Eps50_at_Depth_X");
}

double fn_J_at_Depth_X(RunState& state, double x) {
  return Point_Value_At_Depth(state, x, SoilValue::J, "fn_J_at_Depth_X");
}

double fn_RQD_at_Depth_X(RunState& state, double x) {
  const double RQD =
      Point_Value_At_Depth(state, x, SoilValue::RQD, "fn_RQD_at_Depth_X", true, false);
  if (Run_Failed(state)) return 0.0;
  if (RQD < 0.0 || RQD > 100.0) {
    soil_lookup_detail::Stop_With_RQD_Out_Of_Range(state, RQD);
    return 0.0;
  }
  return RQD;
}

double fn_Gamma_Avg_at_Depth_X(RunState& state, double x) {
  const SoilProfile& soil = state.model.soil;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_Gamma_Avg_at_Depth_X", x);
  if (N < 0) return 0.0;
  const double z0 = soil.XLayerTop[0];
  if (x < z0) return 0.0;
  double sum = 0.0;
  if (N >= 2) {
    if (x - z0 < kDepthTolerance) {
      // At the ground surface the mean is the surface value: the first
      // positive unit weight (an unused value is 0 in a layer's point).
      for (int j = 1; j <= N; ++j) {
        if (Point(soil, j).gamma > 0.0) return Point(soil, j).gamma;
      }
      return Point(soil, N).gamma;
    }
    bool below_profile = false;
    sum = Trapezoid_Mean(soil, N, x, SoilValue::Gamma, below_profile);
    if (!below_profile) return sum;
  }
  if (Below_Deepest_Point(state, N, x)) soil_lookup_detail::Stop_With_Below_Gamma_Profile(state, x);
  return sum;
}

double fn_Cu_Avg_at_Depth_X(RunState& state, double x) {
  const SoilProfile& soil = state.model.soil;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_Cu_Avg_at_Depth_X", x);
  if (N < 0) return 0.0;
  const double z0 = soil.XLayerTop[0];
  if (x < z0) return 0.0;
  double sum = 0.0;
  if (N >= 2) {
    if (x - z0 < kDepthTolerance) return fn_c(state, x);
    bool below_profile = false;
    sum = Trapezoid_Mean(soil, N, x, SoilValue::Strength, below_profile);
    if (!below_profile) return sum;
  }
  if (Below_Deepest_Point(state, N, x)) {
    soil_lookup_detail::Stop_With_Below_Cu_Average_Profile(state, x, N >= 1 ? Depth(soil, N) : 0.0);
  }
  return sum;
}

double fn_Value_in_Layer(RunState& state, int layer, double x, SoilValue which) {
  const SoilProfile& soil = state.model.soil;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_Value_in_Layer", x);
  if (N < 0) return 0.0;
  if (layer < 1 || 2 * layer > N) {
    soil_lookup_detail::Stop_With_Lookup_Internal_Error(
        state, "fn_Value_in_Layer", "The layer number lies outside the soil layer table", x);
    return 0.0;
  }
  const double d_top = Depth(soil, 2 * layer - 1);
  const double d_bottom = Depth(soil, 2 * layer);
  if (d_bottom - d_top == 0.0) {
    soil_lookup_detail::Stop_With_Lookup_Internal_Error(state, "fn_Value_in_Layer",
                                                        "The soil layer has no thickness", x);
    return 0.0;
  }
  const double v_top = Soil_Point_Value(soil, 2 * layer - 2, which);
  const double v_bottom = Soil_Point_Value(soil, 2 * layer - 1, which);
  return v_top + (x - d_top) * (v_bottom - v_top) / (d_bottom - d_top);
}

bool fn_Value_in_Layer_Checked(RunState& state, int layer, double x, SoilValue which,
                               double& value) {
  value = 0.0;
  const SoilProfile& soil = state.model.soil;
  const int N = soil_lookup_detail::Checked_Point_Count(state, "fn_Value_in_Layer", x);
  if (N < 0) return false;
  const std::string name = "Soil layer " + Format_Int(layer, 0);
  if (layer < 1 || 2 * layer > N) {
    soil_lookup_detail::Stop_With_Layer_Lookup_Problem(
        state, name + " is outside the soil layer table (layers 1 to " +
                   Format_Int(soil.i_Number_of_Layers, 0) + ").");
    return false;
  }
  const double d_top = Depth(soil, 2 * layer - 1);
  const double d_bottom = Depth(soil, 2 * layer);
  if (d_bottom - d_top <= 0.0) {
    soil_lookup_detail::Stop_With_Layer_Lookup_Problem(
        state, name + " has zero thickness: top at " +
                   soil_lookup_detail::Depth_Text(state, d_top) + ", bottom at " +
                   soil_lookup_detail::Depth_Text(state, d_bottom) + ".");
    return false;
  }
  if (x > d_bottom) {
    soil_lookup_detail::Stop_With_Layer_Lookup_Problem(
        state, name + " ends at " + soil_lookup_detail::Depth_Text(state, d_bottom) +
                   "; the depth " + soil_lookup_detail::Depth_Text(state, x) + " lies below it.");
    return false;
  }
  value = fn_Value_in_Layer(state, layer, x, which);
  return true;
}

}  // namespace ravok
