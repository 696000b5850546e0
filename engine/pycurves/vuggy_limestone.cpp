// p-y curve of strong rock, vuggy limestone ("Vuggy LS"), after the
// criteria of Reese and Nyman (1978). With q_u the uniaxial compressive
// strength (psi; kPa), s_u = q_u / 2 and b the pile width:
//   y_1 = 0.0004 b,  p_1 = 0.8 b s_u,  y_2 = y_1 + (b s_u - p_1) / (100 s_u) = 0.0024 b
//   p = 2000 s_u y                     y < y_1
//   p = p_1 + 100 s_u (y - y_1)        y_1 <= y <= y_2   (p = b s_u at y_2)
//   p = 0.5 gamma' b z_t               y > y_2           (brittle loss of the rock)
// p in lb/in or kN/m; gamma' is the average effective unit weight above the
// station and z_t its depth below the ground surface.
#include <string>

#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "pycurves/strength_units.h"
#include "records/unit_system.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for vuggy limestone rock",
    "): y(m),  p(kN/m),  for vuggy limestone rock",
};

// The criteria come from limestone of q_u 1000 to 2500 psi; outside that
// range Warning 308.
constexpr double kLowStrengthPsi = 1000.0;
constexpr double kHighStrengthPsi = 2500.0;

struct VuggyCurve : DirectSoil {
  double s_u = 0.0;
  double y1 = 0.0;
  double p1 = 0.0;
  double y2 = 0.0;
  double p_residual = 0.0;  // 0.5 gamma' b z_t beyond y_2
};

double Vuggy_Resistance(const VuggyCurve& curve, double y) {
  if (y < curve.y1) return 2000.0 * curve.s_u * y;
  if (y <= curve.y2) return curve.p1 + 100.0 * curve.s_u * (y - curve.y1);
  return curve.p_residual;
}

// The curve at depth x. False when the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, const DirectSoil& soil, double x,
                 VuggyCurve& curve) {
  static_cast<DirectSoil&>(curve) = soil;
  const double q_u = fn_c(state, x);
  if (Run_Failed(state)) return false;
  const double gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  const SoilProfile& profile = state.model.soil;
  if (x > profile.XLayerTop[static_cast<std::size_t>(call.layer - 1)]) {
    const bool us = Is_Us_Customary(state.model.options);
    const double low = us ? kLowStrengthPsi : kLowStrengthPsi * kKPaPerPsi;
    const double high = us ? kHighStrengthPsi : kHighStrengthPsi * kKPaPerPsi;
    if (q_u < low || q_u > high) Raise_PY_Warning(state, 308);
  }
  const double b = soil.b;
  curve.s_u = 0.5 * q_u;
  curve.y1 = 0.0004 * b;
  curve.p1 = 0.8 * b * curve.s_u;
  curve.y2 = curve.y1 + (b * curve.s_u - curve.p1) / (100.0 * curve.s_u);
  curve.p_residual = 0.5 * gamma * b * (x - profile.XLayerTop[0]);
  return true;
}

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const VuggyCurve& curve) {
  Write_Direct_PY_Head(state, call, k, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria", 12);
  Write_PY_Diameter(state, at.b);
  Write_PY_Value(state, "Uniaxial compressive strength", 2.0 * curve.s_u, 3, state.labels.stress);
  Write_Direct_Multiplier_Lines(state, at);
  // 0; y_1; y_1 + j (y_2 - y_1) / 15 for j = 1 ... 14; y_2.
  DirectCurvePoints y{};
  y[1] = curve.y1;
  for (int j = 1; j <= 14; ++j) {
    y[static_cast<std::size_t>(j + 1)] = curve.y1 + j * (curve.y2 - curve.y1) / 15.0;
  }
  y[16] = curve.y2;
  Print_Direct_PY_Curve_Of(
      state, call, k, at, y, [&curve](double d) { return Vuggy_Resistance(curve, d); },
      kPlotLabels);
}

}  // namespace

void PY_Vuggy_Limestone(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      VuggyCurve curve;
      if (!Build_Curve(state, call, at, at.station.depth, curve)) return;
      Print_Curve(state, call, k, at, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<VuggyCurve>(
      state, call,
      [](RunState& s, const PYCall& c, int, const PYStation& station, VuggyCurve& curve) {
        return Build_Curve(s, c, Direct_Soil(s, station), station.depth, curve);
      },
      [](RunState& s, int k, const PYStation& station, const VuggyCurve& curve) {
        // The initial slope 2000 s_u is the limit at zero deflection.
        const DirectStation at = Direct_Station(station, curve);
        Store_Secant_Modulus(
            s, k, Direct_Secant_Modulus(at, Vuggy_Resistance(curve, at.y), 2000.0 * curve.s_u));
        return true;
      });
}

}  // namespace ravok
