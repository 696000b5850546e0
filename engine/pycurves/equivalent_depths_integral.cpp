// The integral F1 of a layer's ultimate lateral resistance over its own depth
// range, the share the layer adds to the integral F0 of the layers below it:
//
//   F1 = integral from top to min(bottom, pile tip) of p_u(x) dx   (lb or kN)
//
// by Simpson's rule on 100 equal intervals. At each point p_u takes the soil
// values and the pile width at the point's true depth, the shallow-failure
// terms at the point's equivalent depth (the layer's equivalent depth plus the
// distance below the layer top) and the flow-around terms at the true depth.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/equivalent_depths.h"
#include "pycurves/liquefied_sand_soil.h"
#include "pycurves/py_model.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

constexpr int kIntervals = 100;

// The last p of the user's top and bottom curves, interpolated at x.
double User_Last_p(const RunState& state, int layer, double x) {
  const SoilProfile& profile = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const UserPYCurve& top = profile.user_curve[static_cast<std::size_t>(Top_Point(layer - 1))];
  const UserPYCurve& bottom = profile.user_curve[static_cast<std::size_t>(Bottom_Point(layer - 1))];
  const double p_top = top.nPoints > 0 ? top.p[static_cast<std::size_t>(top.nPoints - 1)] : 0.0;
  const double p_bottom =
      bottom.nPoints > 0 ? bottom.p[static_cast<std::size_t>(bottom.nPoints - 1)] : 0.0;
  const double thickness = profile.XLayerBottom[l] - profile.XLayerTop[l];
  if (thickness <= 0.0) return p_top;
  return p_top + (p_bottom - p_top) * (x - profile.XLayerTop[l]) / thickness;
}

// Soil values of layer `layer` at its depth x. Returns false when the run has
// failed.
bool Point_Soil(RunState& state, int layer, double x, LayeringSoil& soil) {
  const SoilProfile& profile = state.model.soil;
  const Options& options = state.model.options;
  soil.type = profile.i_SoilLayer_py_Type[static_cast<std::size_t>(layer - 1)];
  soil.us = Is_Us_Customary(options);
  soil.cyclic = options.b_CyclicLoading;
  soil.solver = false;
  soil.first_layer = layer == 1;
  soil.true_depth = x - profile.XLayerTop[0];
  // Distance along the pile axis (none above the pile head).
  const double s = std::max(0.0, x) / std::cos(state.model.loading.batter_slope.batter);
  soil.b = Section_Properties_At(state, s).width;
  soil.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  // The layer's own values, interpolated within the layer (no blending with
  // the neighbouring layer at its boundaries).
  soil.c = fn_Value_in_Layer(state, layer, x, SoilValue::Strength);
  soil.phi = fn_Value_in_Layer(state, layer, x, SoilValue::Phi);
  if (Run_Failed(state)) return false;
  soil.J = 0.5;
  if (soil.type == kSoftClayWithJ) {
    const double J = fn_Value_in_Layer(state, layer, x, SoilValue::J);
    if (J > 0.0) soil.J = J;
  }
  if (soil.type == kHybridLiquefiedSand) {
    soil.residual_strength = fn_Hybrid_Residual_Strength(state, layer, x).value;
  }
  if (soil.type == kLoess) {
    // Near the pile head the cone resistance is scaled by s / (2b) + 0.5.
    soil.cone_tip = fn_Value_in_Layer(state, layer, x, SoilValue::ConeTip);
    if (s < 2.0 * soil.b) soil.cone_tip *= s / (2.0 * soil.b) + 0.5;
    soil.cycles = std::max(1.0, static_cast<double>(options.NumberOfCycles));
  }
  if (soil.type == kUserPYCurves) soil.user_last_p = User_Last_p(state, layer, x);
  return !Run_Failed(state);
}

}  // namespace

double Compute_F1(RunState& state, int layer) {
  const SoilProfile& profile = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const double top = profile.XLayerTop[l];
  const double bottom = profile.XLayerBottom[l];
  const double tip = state.nodes.ZNode[static_cast<std::size_t>(state.nodes.nNodes)];
  const double end = std::min(bottom, tip);
  const double h = (end - top) / kIntervals;
  if (h < 0.0) {
    Put_Line(state.messages,
             "An error has occurred in the computation of F1 DeltaX in the layering computations");
  }

  double odd = 0.0;
  double even = 0.0;
  double ends = 0.0;
  for (int j = 0; j <= kIntervals; ++j) {
    const double x = j == kIntervals ? end : top + j * h;
    if (x > tip) {
      Put_Text(state.messages,
               "Xpnt falls below the pile tip for point " + std::to_string(j) + " at ");
      Put_Real_Text(state.messages, Format_Fixed(Report_Depth(state, x), 0, 3));
      Put_Line(state.messages, " " + state.labels.depth);
    }
    double p = 0.0;
    if (x >= top && x <= bottom) {
      LayeringSoil soil;
      if (!Point_Soil(state, layer, x, soil)) return 0.0;
      const double d = layer == 1 ? soil.true_depth : profile.EquivalentDepth[l] + (x - top);
      p = fn_Layering_pu(soil, d, soil.true_depth);
    } else if (profile.i_SoilLayer_py_Type[l] == kSoftClay ||
               profile.i_SoilLayer_py_Type[l] == kSoftClayWithJ) {
      // Outside its layer a clay has no strength to look up.
      Put_Line(state.messages,
               "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
    }
    if (j == 0 || j == kIntervals) {
      ends += p;
    } else if (j % 2 == 1) {
      odd += p;
    } else {
      even += p;
    }
  }
  return (h / 3.0) * (ends + 4.0 * odd + 2.0 * even);
}

}  // namespace ravok
