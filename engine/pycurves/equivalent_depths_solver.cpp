// The equivalent depth of a layer (Georgiadis 1983): the depth z_eq below the
// layer's own ground surface at which its soil, with the properties of the
// layer's top, has built up the integral F0 of ultimate resistance that the
// layers above actually offer:
//
//   integral from 0 to z_eq of p_u(z) dz = F0     (lb or kN)
//
// The integral is stepped by the trapezoidal rule in steps of 1 cm until it
// reaches F0; the root is interpolated linearly within the last step.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/equivalent_depths.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

// Bounds of the stepping: a root deeper than ten times the pile length below
// the layer top, or beyond a million steps, is not a depth the p-y curves can
// use (a soil without resistance never reaches F0).
constexpr double kDepthBoundFactor = 10.0;
constexpr long kMaxSteps = 1000000;

// Input Data Errors 8, 1 and 10: a sand, API sand or cemented c-phi layer
// whose friction angle is zero at both its top and its bottom.
void Report_Zero_Friction_Angle(RunState& state, int type, int layer) {
  int number = 8;
  const char* problem =
      "Problem:  A negative or zero value was input for the friction angle for Reese sand "
      "criteria.";
  if (type == kApiSand) {
    number = 1;
    problem =
        "Problem:  A negative or zero value was input for the friction angle for API Sand "
        "criteria.";
  } else if (type == kCementedSilt) {
    number = 10;
    problem = "Problem:  A negative or zero value was input for the friction angle for a silt.";
  }
  const std::string layer_line = "          Layer = " + Format_Int(layer, 10);
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = number},
      {"", problem, layer_line, "", "", "Solution:  Please revise and correct the input data. "},
      [&](OutputFile& file) {
        if (type != kCementedSilt) return;
        Put_Line(file,
                 "Both cohesion and friction angle must be non-zero for the cemented silt soil.");
      });
}

// The soil of the solver: the values of the layer's top profile point, the
// mean effective unit weight from the ground surface to the layer top and the
// pile width there. Returns false when the run has failed.
//
// The layer's own soil is taken down from its own ground surface, so the
// mean strength c_a of the stiff clay with free water is the layer's own c:
// the strengths of the real layers above enter through F0 alone. (Their mean
// would be 0 under a sand and drive the root below the pile tip.)
bool Layer_Top_Soil(RunState& state, int layer, LayeringSoil& soil) {
  const SoilProfile& profile = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const SoilPoint& top = profile.point[static_cast<std::size_t>(Top_Point(layer - 1))];
  const SoilPoint& bottom = profile.point[static_cast<std::size_t>(Bottom_Point(layer - 1))];
  const double x = profile.XLayerTop[l];

  soil.type = profile.i_SoilLayer_py_Type[l];
  soil.us = Is_Us_Customary(state.model.options);
  soil.cyclic = state.model.options.b_CyclicLoading;
  soil.solver = true;
  const double cos_batter = std::cos(state.model.loading.batter_slope.batter);
  soil.b = Section_Properties_At(state, std::max(0.0, x) / cos_batter).width;
  soil.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  soil.c = top.strength;
  soil.J = 0.5;
  if (soil.type == kSoftClayWithJ && top.J > 0.0) soil.J = top.J;
  if (soil.type == kSandReese || soil.type == kApiSand || soil.type == kCementedSilt) {
    soil.phi = top.phi >= 1.0e-10 ? top.phi : bottom.phi;
    if (soil.phi < 1.0e-10) {
      Report_Zero_Friction_Angle(state, soil.type, layer);
      return false;
    }
  }
  return true;
}

}  // namespace

double Solve_Equivalent_Depth(RunState& state, int layer, double F0, bool& found) {
  found = false;
  LayeringSoil soil;
  if (!Layer_Top_Soil(state, layer, soil)) return 0.0;
  if (!std::isfinite(F0)) return 0.0;

  const SoilProfile& profile = state.model.soil;
  const double dz = soil.us ? 1.0 / 2.54 : 0.01;  // 1 cm in inches or meters
  const double z_top =
      profile.XLayerTop[static_cast<std::size_t>(layer - 1)] - profile.XLayerTop[0];
  const double z_limit = kDepthBoundFactor * (state.nodes.pile_length + std::fabs(z_top));

  // G_k = integral_0^(z_k) p_u dz - F0; the flow-around terms use a depth d
  // that moves from z toward the layer's true depth as the integral grows:
  // d = z in the first step, then max(z, (1 - |G_(k-1) / F0|) z_top).
  double G_previous = -F0;
  for (long k = 1; k <= kMaxSteps; ++k) {
    const double z_low = static_cast<double>(k - 1) * dz;
    const double z_high = static_cast<double>(k) * dz;
    if (z_high > z_limit) return 0.0;
    const double d_floor = k == 1 ? 0.0 : std::max(0.0, (1.0 - std::fabs(G_previous / F0)) * z_top);
    const double p_low = fn_Layering_pu(soil, z_low, std::max(z_low, d_floor));
    const double p_high = fn_Layering_pu(soil, z_high, std::max(z_high, d_floor));
    const double G = G_previous + (p_low + p_high) * dz / 2.0;
    if (!std::isfinite(G)) return 0.0;
    if (G >= 0.0) {
      const double z_eq = z_low - (z_high - z_low) * G_previous / (G - G_previous);
      if (!std::isfinite(z_eq) || z_eq < 0.0) return 0.0;
      found = true;
      return z_eq;
    }
    G_previous = G;
  }
  return 0.0;
}

}  // namespace ravok
