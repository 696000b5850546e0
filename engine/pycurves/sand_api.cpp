// p-y curves of sand after the API recommendations (API RP 2A, 1987; "API
// Sand" layers):
//
//   ultimate resistance p_u = min(p_us, p_ud) with, on flat ground,
//     p_us = (C1 z + C2 b) gamma' z   (wedge, at the equivalent depth z)
//     p_ud = C3 b gamma' z_t          (flow around the pile, true depth)
//   where C1, C2 and C3 follow from phi as in the wedge of Reese et al.
//   (1974); on sloping ground p_us is that wedge with the slope modification
//   and p_ud its flow-around resistance;
//   p(y) = A p_u tanh(k z_t y / (A p_u)), A = max(0.9, 3 - 0.8 z / b) under
//   static and 0.9 under cyclic loading.
//
// Units are internal: in, lb, pci in US customary runs; m, kN, kN/m3 in SI
// runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "pycurves/py_model.h"
#include "pycurves/py_node_record.h"
#include "pycurves/sand_soil.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr int kPrintedPoints = 17;

// What the curve of a node needs at every deflection.
struct ApiNode {
  double z_t = 0.0;  // true depth below the ground surface
  double p_m = 1.0;
  double y_m = 1.0;
  double pu = 0.0;
  double A = 0.0;
  double kz = 0.0;  // initial slope k z_t
};

// The curve at one station.
struct ApiCurve : ApiNode {
  SandSoil soil;
  double C1 = 0.0;
  double C2 = 0.0;
  double C3 = 0.0;
  double pus = 0.0;
  double pud = 0.0;
  bool cyclic = false;
};

// p(y), y >= 0 without multipliers. No resistance at or above the ground
// surface, and none where the ultimate resistance is 0 (the limit of the
// tanh form as A p_u goes to 0).
double Api_Resistance(const ApiNode& c, double y) {
  if (c.z_t < 1.0e-10) return 0.0;
  const double limit = c.A * c.pu;
  if (limit == 0.0) return 0.0;
  return limit * std::tanh(c.kz * y / limit);
}

void Report_Zero_Friction_Angle(RunState& state, int layer) {
  const std::string where =
      "curve using the API sand criteria for layer " + std::to_string(layer) + ".";
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 1},
                    {"An error was detected in the input data when computing a p-y.", where, "",
                     "Problem:  A zero was input for the friction angle for sand.", "",
                     "Solution:  Check the friction angle values and revise the ",
                     "data to correct this problem.", ""});
}

void Report_Steep_Slope(RunState& state, int layer, double phi_deg) {
  const std::string where = "API criteria for sand for layer " + std::to_string(layer) + ".";
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 2},
      {"An error was detected in the input data when computing a p-y curve using the ", where, "",
       "Problem:  The combined angles of pile batter and ground slope can not be ",
       "          greater than the internal friction angle of the sand.", "",
       "Solution: Set the combined values for pile batter and ground slope angle to ",
       "          be less than the angle of friction.", ""},
      [&](OutputFile& file) { Write_Steep_Slope_Note(state, file, layer, phi_deg, false); });
}

// Soil values, checks and curve parameters at station k. Returns false when
// the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, int k, const PYStation& station,
                 ApiCurve& curve) {
  SandSoil& s = curve.soil;
  if (!Look_Up_Sand(state, call, station, s)) return false;
  if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Raise_PY_Warning(state, -303);
  if (s.default_k && (s.phi_deg < 29.0 || s.phi_deg > 41.0)) Raise_PY_Warning(state, -3030);
  // The ground surface may be given without friction angle at the first
  // station of the layer; below it a friction angle is required.
  if (k != call.first && s.phi < 1.0e-10) {
    Report_Zero_Friction_Angle(state, call.layer);
    return false;
  }

  const double tan_phi = std::tan(s.phi);
  const double tan_a = std::tan(s.alpha);
  const double tan_b = std::tan(s.beta);
  curve.C1 =
      tan_b * (s.Kp * tan_a +
               kSandK0 * (tan_phi * std::sin(s.beta) * (1.0 / std::cos(s.alpha) + 1.0) - tan_a));
  curve.C2 = s.Kp - s.Ka_s;
  curve.C3 = s.Kp * s.Kp * (s.Kp + kSandK0 * tan_phi) - s.Ka_s;
  if (std::fabs(s.theta) <= 1.0e-10) {
    curve.pus = (curve.C1 * s.z + curve.C2 * s.b) * s.gamma * s.z;
    curve.pud = curve.C3 * s.b * s.gamma * s.z_t;
  } else {
    if (s.D2 < 1.0e-10) {
      Report_Steep_Slope(state, call.layer, s.phi_deg);
      return false;
    }
    // On sloping ground the wedge of Reese et al. with the slope
    // modification; a deflection of (near) zero counts as pushing downhill.
    const double f = Sand_Slope_f(s, PY_Direction_Value(state, call, station), true);
    curve.pus = f > 1.0e-20 ? Sand_Wedge_Sloping(s, f) : Sand_Wedge_Flat(s);
    curve.pud = Sand_Flow_Resistance(s);
    if (f <= 1.0e-10) curve.pus = curve.pud;
  }
  curve.pu = std::min(curve.pus, curve.pud);
  if (s.k == 0.0) {
    s.k = fn_k_Default_Sand(state, s.phi, s.gamma);
    if (Run_Failed(state)) return false;
    s.default_k = true;
  }
  curve.kz = s.k * s.z_t;

  curve.cyclic = state.model.options.b_CyclicLoading;
  if (curve.cyclic) {
    curve.A = 0.9;
  } else {
    const double z_A = curve.pud < curve.pus ? s.z_t : s.z;
    curve.A = std::max(0.9, 3.0 - 0.8 * z_A / s.b);
  }
  curve.z_t = s.z_t;
  curve.p_m = s.p_m;
  curve.y_m = s.y_m;
  return true;
}

void Write_Values(RunState& state, const PYCall& call, const ApiCurve& c) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const SandSoil& s = c.soil;
  Write_PY_Value(state,
                 us ? "Equiv. depth of p-y curve below ground surface"
                    : "Equivalent depth of p-y curve below ground surface",
                 Report_Depth(state, s.z), 3, units.depth);
  Write_PY_Diameter(state, s.b);
  Write_PY_Value(state, "Average effective unit weight",
                 us ? s.gamma * kCubicInchesPerCubicFoot : s.gamma, us ? 3 : 5, units.unit_weight);
  Write_PY_Angle_Lines(state, call);
  Write_PY_Value(state, "Angle of friction", s.phi_deg, 3, "degrees");
  Write_PY_Value(state, "A", c.A, 5);
  Write_PY_Value(state, "k_py", s.k, 3, units.subgrade);
  Write_PY_Value(state, "C1", c.C1, 5);
  Write_PY_Value(state, "C2", c.C2, 5);
  Write_PY_Value(state, "C3", c.C3, 5);
  Write_PY_Value(state, "Pus", c.pus, 3, units.line_load);
  Write_PY_Value(state, "Pud", c.pud, 3, units.line_load);
  Write_PY_Value(state, "Pu", c.pu, 3, units.line_load);
  Write_PY_Value(state, "p-multiplier", s.p_m, 3);
  Write_PY_Value(state, "y-multiplier", s.y_m, 3);
  Put_Blank_Lines(state.report, 1);
}

void Print_Curve(RunState& state, const PYCall& call, int k, const ApiCurve& c) {
  const bool us = Is_Us_Customary(state.model.options);
  OutputFile& report = state.report;
  Write_PY_Title(state, c.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                 : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Depth_Lines(state, call, c.soil.x);
  Write_Values(state, call, c);
  if (call.below_rock != 0) {
    Write_Lines(report, {"This layer is below one or more layers of rock. In this case, the ",
                         "layering correction is not used and the true depth below the ground ",
                         "surface is used when computing the p-y curve. "});
  } else {
    Put_Line(report, "This p-y curve is computed using the equivalent depth.");
  }

  // Equal steps in y; the first step brings the tanh argument to pi / 8,
  // so that the 17 points reach 2 pi, where the curve is at its plateau.
  const double step =
      c.kz == 0.0 ? (us ? 0.05 : 0.00127) : c.A * c.pu * (std::numbers::pi / 8.0) / c.kz;
  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double deflection = static_cast<double>(i) * step;
    y[i] = deflection * c.soil.y_m;
    p[i] = Api_Resistance(c, deflection) * c.soil.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }
  if (c.soil.default_k) {
    Write_Lines(
        report,
        {"", "The above p-y curve was computed using the internal default value of k.", ""});
  }

  std::string line7 = "Line 7:  ";
  if (call.per_direction) line7 += call.direction == 2 ? "(-) " : "(+) ";
  line7 += us ? "API sand p-y curve depth (in), no. p-y points on curve no. "
              : "API sand p-y curve depth (m), no. p-y points on curve no. ";
  Write_PY_Plot_Curve(state, call, k, line7,
                      us ? "): y(in), p(lb/in), for API sand" : "): y(m),  p(kN/m),  for API sand",
                      y, p);
}

}  // namespace

void PY_Sand_API(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      ApiCurve curve;
      if (!Build_Curve(state, call, k, PY_Station(state, call, k), curve)) return;
      Print_Curve(state, call, k, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<ApiNode>(
      state, call,
      [](RunState& s, const PYCall& c, int k, const PYStation& station, ApiNode& node) {
        ApiCurve curve;
        if (!Build_Curve(s, c, k, station, curve)) return false;
        node = curve;
        return true;
      },
      [](RunState& s, int k, const PYStation& station, const ApiNode& curve) {
        const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
        const double Es =
            y < 1.0e-14 ? curve.kz : Api_Resistance(curve, y) * curve.p_m / (y * curve.y_m);
        Store_Secant_Modulus(s, k, Es);
        return true;
      });
}

}  // namespace ravok
