// p-y curves of liquefied sand ("Liq Sand") after Rollins et al. (2005): the
// dilative curve of full-scale tests in liquefied sand,
//
//   p(y) = min(P_u, P_d A (B y_mm)^C)                          (kN/m, y in mm),
//
// with A, B, C of the normalized depth z_n and the diameter factor P_d
// (pycurves/liquefied_sand_soil.h). No layering correction, sloping ground
// or cyclic degradation. US customary runs convert y to mm (x 25.4) and p to
// lb/in (x 5.710147152).
#include <array>
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/liquefied_sand_soil.h"
#include "pycurves/py_model.h"
#include "pycurves/py_node_record.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr int kPrintedPoints = 17;

// What the curve of a node needs at every deflection.
struct LiqSandNode {
  DilativeCurve curve;
  double p_m = 1.0;
  double y_m = 1.0;
  double Es_factor = 1.0;  // p_m / y_m
  bool us = true;
};

// The curve at one station, with the values of the report block.
struct LiqSandStation : LiqSandNode {
  double x = 0.0;
  double b = 0.0;
  double b_m = 0.0;
  double gamma = 0.0;
  double z_n = 0.0;
};

// p(y') at deflection y' in internal units (in; m), in lb/in or kN/m.
double Liquefied_Sand_p(const LiqSandNode& n, double y) {
  const double p = Dilative_p(n.curve, n.us ? y * 25.4 : y * 1000.0);
  return n.us ? p * kLiqSandKNPerMToLbPerIn : p;
}

bool Build_Station(RunState& state, const PYCall& call, const PYStation& station,
                   LiqSandStation& s) {
  const SoilProfile& soil = state.model.soil;
  s.us = Is_Us_Customary(state.model.options);
  s.x = station.depth;
  s.p_m = fn_p_Multiplier_at_Depth_X(state, s.x);
  s.y_m = fn_y_Multiplier_at_Depth_X(state, s.x);
  s.Es_factor = s.p_m / s.y_m;
  s.b = Section_Properties_At(state, station.length).width;
  s.gamma = fn_Gamma_Avg_at_Depth_X(state, s.x);
  if (Run_Failed(state)) return false;
  const double z_t = s.x - soil.XLayerTop[0];
  s.b_m = s.us ? s.b * kMetresPerInch : s.b;
  s.z_n = fn_Liquefied_Normalized_Depth(s.us, call.layer == 1, false, z_t, s.gamma);
  s.curve = Dilative_Curve(fn_Liquefied_Diameter_Factor(s.b_m, false), s.z_n);
  return true;
}

// The printed deflections (in; m): k y_u / 15 and 1.05 y_u for a curve
// capped before 150 mm, else the fixed list up to 157.5 mm.
std::array<double, kPrintedPoints> Printed_Deflections(const LiqSandStation& s) {
  constexpr std::array<double, kPrintedPoints> kMeters = {
      0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
      0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
  constexpr std::array<double, kPrintedPoints> kInches = {
      0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5,          2.0,         2.5,
      3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 150.0 / 25.4, 157.5 / 25.4};
  if (!s.curve.capped) return s.us ? kInches : kMeters;
  const double y_u = s.us ? s.curve.y_u_mm / 25.4 : s.curve.y_u_mm / 1000.0;
  std::array<double, kPrintedPoints> y{};
  for (int k = 0; k <= 15; ++k) y[static_cast<std::size_t>(k)] = k * y_u / 15.0;
  y[16] = 1.05 * y_u;
  return y;
}

void Print_Curve(RunState& state, const PYCall& call, int k, const LiqSandStation& s) {
  const UnitLabels& units = state.labels;
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Put_Line(report, "p-y Curve Computed Using Liquefied Sand Criteria");
  Put_Blank_Lines(report, 2);
  Write_Liquefied_Depth_Lines(state, call, s.x);
  if (call.layer > 1) {
    Write_PY_Value(state, "Normalized depth below ground surface in meters*", s.z_n, 3, "m");
  }
  Write_PY_Diameter(state, s.b);
  Write_PY_Value(state, "Pile diameter in meters ", s.b_m, 3, "m");
  if (s.us) {
    Write_PY_Value(state, "Average effective unit weight ", s.gamma * kCubicInchesPerCubicFoot, 3,
                   units.unit_weight);
  } else {
    Write_PY_Value(state, "Average effective unit weight", s.gamma, 5, units.unit_weight);
  }
  Write_PY_Value(state, "A ", s.curve.A, 5);
  Write_PY_Value(state, "B ", s.curve.B, 5);
  Write_PY_Value(state, "C ", s.curve.C, 5);
  Write_PY_Value(state, "Pd", s.curve.P_d, 5);
  Write_PY_Value(state, "Upper limit on P",
                 s.us ? s.curve.P_u * kLiqSandKNPerMToLbPerIn : s.curve.P_u, 3, units.line_load);
  Write_PY_Value(state, "Yu ", s.us ? s.curve.y_u_mm / 25.4 : s.curve.y_u_mm / 1000.0, 5,
                 units.length);
  Write_PY_Value(state, "p-multiplier", s.p_m, 5);
  Write_PY_Value(state, "y-multiplier", s.y_m, 5);
  Put_Blank_Lines(report, 1);
  if (call.layer > 1) {
    Write_Lines(report,
                {"The depth of the p-y curve was equated to the initial vertical stress divided ",
                 "by 10 kN/m3, as recommended by Rollins, et al. (2005)"});
  }
  if (s.z_n > 6.0) {
    Write_Lines(report, {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                         "6.0 meters recommended by Rollins, et al. (2005)"});
  }

  const std::array<double, kPrintedPoints> deflections = Printed_Deflections(s);
  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < deflections.size(); ++i) {
    y[i] = deflections[i] * s.y_m;
    p[i] = Liquefied_Sand_p(s, deflections[i]) * s.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }
  Put_Blank_Lines(report, 1);
  Write_PY_Plot_Curve(
      state, call, k, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
      s.us ? "): y(in), p(lb/in), for liquefied sand" : "): y(m),  p(kN/m),  for liquefied sand", y,
      p);
}

}  // namespace

void PY_Liquefied_Sand(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      LiqSandStation s;
      if (!Build_Station(state, call, PY_Station(state, call, k), s)) return;
      Print_Curve(state, call, k, s);
    }
    return;
  }
  Update_PY_Node_Moduli<LiqSandNode>(
      state, call,
      [](RunState& st, const PYCall& c, int, const PYStation& station, LiqSandNode& node) {
        LiqSandStation s;
        if (!Build_Station(st, c, station, s)) return false;
        node = s;
        return true;
      },
      [](RunState& st, int k, const PYStation& station, const LiqSandNode& node) {
        // Es = (p_m / y_m) p(y') / y' (force / length^2); the power law has
        // C > 0, so p / y has no finite limit to stand in at y' = 0: 0.
        const double y = std::fabs(station.y - station.y_soil) / node.y_m;
        const double Es = y < 1.0e-14 ? 0.0 : node.Es_factor * Liquefied_Sand_p(node, y) / y;
        Store_Secant_Modulus(st, k, Es);
        return true;
      });
}

}  // namespace ravok
