// Dilative curve, normalized depth and residual strength shared by the
// liquefied-sand p-y models and the layering correction.
#include "pycurves/liquefied_sand_soil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/soil_lookup.h"
#include "pycurves/py_model.h"
#include "records/soil_profile.h"
#include "records/unit_system.h"
#include "run/run_state.h"

namespace ravok {

// Supplies the curve shape, depth scaling and residual strength from which liquefied-sand
// resistance is built. The diameter factor and normalized depth go into one curve build per
// station, whose stored coefficients then serve each deflection evaluated. Residual strength takes
// a separate path, from layer input or a blow-count fit. The curve works in metres, millimetres
// and kN/m, so callers convert deflection and resistance themselves.
DilativeCurve Dilative_Curve(double P_d, double z_n) {
  DilativeCurve c;
  c.P_d = P_d;
  c.A = 3.0e-7 * std::pow(z_n + 1.0, 6.05);
  c.B = 2.8 * std::pow(z_n + 1.0, 0.11);
  c.C = 2.85 * std::pow(z_n + 1.0, -0.41);
  // At z_n = 0 this is 3e-7 x 420^2.85, about 9.0, below the limit of 15, so the curve is uncapped
  // and y_u stays 150 mm.
  c.p_150 = c.A * std::pow(150.0 * c.B, c.C);
  c.P_u = P_d * std::min(c.p_150, 15.0);
  c.capped = c.p_150 >= 15.0;
  // Where P_d A (B y)^C = P_u: y = exp(ln(P_u / (A P_d)) / C - ln B) mm.
  c.y_u_mm = c.capped ? std::exp(std::log(c.P_u / (c.A * P_d)) / c.C - std::log(c.B)) : 150.0;
  // If P_d is 0 on a capped curve, y_u is NaN; the finite test then leaves the plateau infinite.
  if (c.C >= 1.0e-3 && std::isfinite(c.y_u_mm)) c.y_plateau_mm = c.y_u_mm * (1.0 + 1.0e-6);
  return c;
}

double Dilative_p(const DilativeCurve& c, double y_mm) {
  if (y_mm > c.y_plateau_mm) return c.P_u;
  // The minimum still holds the cap between y_u and the plateau, and at any deflection when the
  // plateau is infinite.
  return std::min(c.P_u, c.P_d * c.A * std::pow(c.B * y_mm, c.C));
}

double fn_Liquefied_Diameter_Factor(double b_m, bool hybrid) {
  if (hybrid) return b_m < 0.3 ? (b_m / 0.3) * 1.0128636155181834 : 3.81 * std::log(b_m) + 5.6;
  // Steps from 1 at 0.3 m to about 1.013 just above it.
  return b_m <= 0.3 ? b_m / 0.3 : 3.81 * std::log(b_m) + 5.6;
}

double fn_Liquefied_Normalized_Depth(bool us, bool first_layer, bool hybrid, double z_t,
                                     double gamma) {
  if (first_layer) return us ? z_t * kMetresPerInch : z_t;
  // For example, 5 m at 8 kN/m3 gives 4 m.
  if (!us) return z_t * gamma / 10.0;
  if (hybrid) return z_t * kMetresPerInch * gamma * 271.4471312 / 10.0;
  return (gamma * z_t / 0.0368396) * kMetresPerInch;
}

double fn_Residual_Strength_From_Blows(double N) {
  const auto fit = [](double n) {
    return ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
  };
  // 87.928907 is the cubic at N = 5, so the two branches meet there.
  if (N < 5.0) return (N / 5.0) * 87.928907;
  return fit(std::min(N, 16.0));
}

ResidualStrength fn_Hybrid_Residual_Strength(RunState& state, int layer, double x) {
  constexpr double kPsfPerKPa = 20.8854351212083;
  const SoilProfile& profile = state.model.soil;
  const bool us = Is_Us_Customary(state.model.options);
  const SoilPoint& top = profile.point[static_cast<std::size_t>(Top_Point(layer - 1))];
  const SoilPoint& bottom = profile.point[static_cast<std::size_t>(Bottom_Point(layer - 1))];
  ResidualStrength s;
  s.N = fn_Value_in_Layer(state, layer, x, SoilValue::SPT);
  // One positive end is enough to select the input values.
  if (top.residual_strength <= 0.0 && bottom.residual_strength <= 0.0) {
    const double psf = fn_Residual_Strength_From_Blows(s.N);
    s.computed = true;
    s.value = us ? psf / kSquareInchesPerSquareFoot : psf / kPsfPerKPa;
    s.psf_or_kpa = us ? psf : s.value;
    return s;
  }
  const double value = fn_Value_in_Layer(state, layer, x, SoilValue::ResidualStrength);
  s.value = us ? value / kSquareInchesPerSquareFoot : value;
  s.psf_or_kpa = value;
  return s;
}

void Write_Liquefied_Depth_Lines(RunState& state, const PYCall& call, double x) {
  const SoilProfile& soil = state.model.soil;
  const std::string& unit = state.labels.depth;
  const double top = soil.XLayerTop[static_cast<std::size_t>(call.layer - 1)];
  Write_PY_Value(state, "Depth of top of Layer " + std::to_string(call.layer) + " below pile head",
                 Report_Depth(state, top), 3, unit);
  Write_PY_Value(state, "Depth of p-y curve below pile head", Report_Depth(state, x), 3, unit);
  Write_PY_Value(state, "Depth of p-y curve below ground surface",
                 Report_Depth(state, x - soil.XLayerTop[0]), 3, unit);
}

}  // namespace ravok
