// p-y curves of stiff clay without free water after Welch and Reese (1972),
// from the lateral load tests in dry stiff clay at Houston: "StfClyAW", and
// "StfClyAK", the same curve bounded by an initial straight line of slope
// k z that the user sets through k.
//
//   ultimate resistance (force per length of pile), J = 0.5:
//     p_u = min((3 b + 0.5 z) c + gamma' z b, 9 c b)
//   reference deflection y50 = 2.5 eps50 b
//   static curve  p = 0.5 p_u (y / y50)^(1/4), reaching p_u at 16 y50
//   cyclic curve  after N cycles the deflection at a given p / p_u grows by
//                 9.6 (p / p_u)^4 y50 log10 N, which gives
//                 p = 0.5 p_u (y / ((1 + 0.6 log10 N) y50))^(1/4), at most p_u
//   "StfClyAK"    p is further bounded by k z y (z: true depth).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "pycurves/py_node_record.h"
#include "pycurves/stiff_clay.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "text/output_file.h"

namespace ravok {

namespace {

// What the curve of a node needs at every deflection.
struct WelchNode {
  double p_m = 1.0;
  double y_m = 1.0;
  double p_u = 0.0;
  double y50 = 0.0;
  double log_cycles = 0.0;  // log10 N under cyclic loading, else 0
  double kz = 0.0;          // slope of the initial line ("StfClyAK")
  double y0 = 0.0;          // below it the modulus is Es0 (without k)
  double Es0 = 0.0;
  bool with_k = false;
};

// The curve at one station.
struct WelchCurve : WelchNode {
  StiffClaySoil soil;
  double p_ct = 0.0;      // shallow (wedge) resistance, with the slope factor
  double p_cd = 0.0;      // deep (flow-around) resistance
  double z_report = 0.0;  // depth reported with the curve
  bool cyclic = false;
};

// p(y) in force per length, y >= 0 without multipliers. The initial line
// bounds the curve at every deflection, so that the curve stays continuous
// where k z 16 y50 falls short of p_u (near the ground surface).
double Welch_Resistance(const WelchNode& curve, double y) {
  const double y_scale = (1.0 + 0.6 * curve.log_cycles) * curve.y50;
  double p = std::min(0.5 * curve.p_u * std::pow(y / y_scale, 0.25), curve.p_u);
  if (curve.with_k) p = std::min(p, curve.kz * y);
  return p;
}

bool Build_Curve(RunState& state, const PYCall& call, bool with_k, int k, const PYStation& station,
                 WelchCurve& curve) {
  StiffClaySoil& soil = curve.soil;
  const StiffClayModel model = with_k ? StiffClayModel::kWithK : StiffClayModel::kNoFreeWater;
  if (!Stiff_Clay_Soil(state, call, model, k, station, soil)) return false;
  const double b = soil.b;
  const double c = soil.c;
  curve.with_k = with_k;
  curve.p_ct = soil.factor * ((3.0 * b + 0.5 * soil.z) * c + soil.gamma * soil.z * b);
  curve.p_cd = 9.0 * c * b;
  curve.p_u = std::min(curve.p_ct, curve.p_cd);
  // Where flow around the pile governs, the layering correction has no
  // bearing on the resistance and the true depth is reported.
  curve.z_report = curve.p_cd < curve.p_ct ? soil.z_t : soil.z;
  curve.y50 = 2.5 * soil.eps50 * b;
  curve.cyclic = state.model.options.b_CyclicLoading;
  if (curve.cyclic) curve.log_cycles = std::log10(state.model.options.NumberOfCycles);
  curve.kz = soil.k * soil.z_t;
  // Without k: below y0 = 2e-5 b the secant modulus of the static curve at
  // y0, 0.5 p_u (y0 / y50)^(1/4) / y0.
  curve.y0 = 2.0e-5 * b;
  curve.Es0 = 0.5 * curve.p_u * std::pow(curve.y0 / curve.y50, 0.25) / curve.y0;
  curve.p_m = soil.p_m;
  curve.y_m = soil.y_m;
  return true;
}

// Deflections of a printed curve at p / p_u = d = 0, 1/15, ..., 1 from the
// cyclic relation y = d^4 (16 + 9.6 log10 N) y50, then 1.25 times the last.
StiffClayPoints Printed_Deflections(const WelchCurve& curve) {
  StiffClayPoints y{};
  const double full = (16.0 + 9.6 * curve.log_cycles) * curve.y50;
  for (std::size_t i = 1; i <= 15; ++i) y[i] = std::pow(static_cast<double>(i) / 15.0, 4) * full;
  y[16] = 1.25 * full;
  return y;
}

void Write_Values(RunState& state, const WelchCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const StiffClaySoil& soil = curve.soil;
  const bool cyclic = curve.cyclic;
  const bool with_k = curve.with_k;
  Write_PY_Diameter(state, soil.b);
  Write_PY_Value(state, "Undrained cohesion", us ? soil.c * kSquareInchesPerSquareFoot : soil.c, 3,
                 units.soil_strength);
  const char* unit_weight = "Average effective unit weight";
  if (with_k) unit_weight = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
  Write_PY_Value(state, unit_weight, us ? soil.gamma * kCubicInchesPerCubicFoot : soil.gamma, 3,
                 units.unit_weight);
  if (with_k) Write_PY_Value(state, cyclic ? "kpy" : "k_py", soil.k, 0, units.subgrade);
  Write_PY_Value(state, with_k && !cyclic ? "Epsilon_50" : "Epsilon-50", soil.eps50, 3);
  Write_PY_Value(state, "Pct", curve.p_ct, 3, units.line_load);
  Write_PY_Value(state, "Pcd", curve.p_cd, 3, units.line_load);
  Write_PY_Value(state, "Pu", curve.p_u, 3, units.line_load);
  Write_PY_Value(state, "y50", curve.y50, 3, units.length);
  Write_PY_Value(state, "p-multiplier", soil.p_m, 3);
  Write_PY_Value(state, "y-multiplier", soil.y_m, 3);
  Write_PY_Value(state, "Sloping Ground Factor", soil.factor, 3);
  if (cyclic) {
    Write_PY_Value(state, with_k ? "Number of Cycles of Loading" : "Number of cycles of loading",
                   state.model.options.NumberOfCycles, 0, "cycles");
  }
}

// Report block and plot records of the curve at printed depth k.
void Print_Curve(RunState& state, const PYCall& call, int k, const WelchCurve& curve) {
  const std::string title = curve.cyclic
                                ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without "
                                  "Free Water"
                                : "p-y Curve Computed Using Static Criteria for Stiff Clay without "
                                  "Free Water";
  if (curve.with_k) {
    Put_Blank_Lines(state.report, 2);
    Put_Line(state.report, title);
    Put_Line(state.report, "with Option of Defining Initial k");
    Put_Blank_Lines(state.report, 1);
  } else {
    Write_PY_Title(state, title);
  }
  Write_PY_Depth_Lines(state, call, curve.soil.x);
  Write_PY_Slope_Lines(state, call, curve.z_report);
  Write_Values(state, curve);

  const StiffClayPoints y = Printed_Deflections(curve);
  StiffClayPoints p{};
  for (std::size_t i = 0; i < y.size(); ++i) p[i] = Welch_Resistance(curve, y[i]);
  Write_Stiff_Clay_Table(
      state, call, k, curve.soil, y, p,
      curve.with_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water",
      curve.with_k ? "stiff clay w/o water with k" : "stiff clay w/o water");
}

bool Set_Modulus(RunState& state, int k, const PYStation& station, const WelchNode& curve) {
  const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
  if (curve.with_k && y < 1.0e-14) {
    // The limit of the secant modulus on the initial line k z y.
    Store_Secant_Modulus(state, k, curve.kz * curve.p_m / curve.y_m);
    return true;
  }
  if (!curve.with_k && y < curve.y0) {
    Store_Secant_Modulus(state, k, curve.Es0 * curve.p_m / curve.y_m);
    return true;
  }
  Store_Secant_Modulus(state, k, Welch_Resistance(curve, y) * curve.p_m / (y * curve.y_m));
  return true;
}

void Stiff_Clay_Welch(RunState& state, const PYCall& call, bool with_k) {
  // The cyclic relation takes log10 N: fewer than one cycle counts as one.
  int& cycles = state.model.options.NumberOfCycles;
  cycles = std::max(cycles, 1);
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      WelchCurve curve;
      if (!Build_Curve(state, call, with_k, k, PY_Station(state, call, k), curve)) return;
      Print_Curve(state, call, k, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<WelchNode>(
      state, call,
      [with_k](RunState& s, const PYCall& c, int k, const PYStation& station, WelchNode& node) {
        WelchCurve curve;
        if (!Build_Curve(s, c, with_k, k, station, curve)) return false;
        node = curve;
        return true;
      },
      Set_Modulus);
}

}  // namespace

void PY_Stiff_Clay_No_Free_Water(RunState& state, const PYCall& call) {
  Stiff_Clay_Welch(state, call, false);
}

void PY_Stiff_Clay_No_Free_Water_k(RunState& state, const PYCall& call) {
  Stiff_Clay_Welch(state, call, true);
}

}  // namespace ravok
