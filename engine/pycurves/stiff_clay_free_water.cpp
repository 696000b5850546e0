// p-y curves of stiff clay with free water, "StfClyBW", after Reese, Cox and
// Koop (1975), from the lateral load tests at Manor, Texas:
//
//   ultimate resistance (force per length of pile)
//     p_ct = 2 c_a b + gamma' b z + 2.83 c_a z   (wedge, shallow)
//     p_cd = 11 c b                              (flow around the pile, deep)
//     p_c  = min(p_ct, p_cd)
//   reference deflection y50 = eps50 b
//   static curve, with A = A_s(z / b):
//     up to A y50       p = 0.5 p_c (y / y50)^0.5
//     up to 6 A y50     the same less 0.055 p_c (y / (A y50) - 1)^1.25
//     up to 18 A y50    falling linearly with slope 0.0625 p_c / y50
//     beyond            p_c (0.5 (6 A)^0.5 - 0.75 A - 0.411)
//   cyclic curve, with y_p = 4.1 A_s y50 and A_c(z / b):
//     up to 0.6 y_p     p = A_c p_c (1 - |(y - 0.45 y_p) / (0.45 y_p)|^2.5)
//     up to 1.8 y_p     falling linearly with slope 0.085 p_c / y50
//     beyond            0.936 A_c p_c - 0.102 p_c y_p / y50
//   both curves bounded by the initial line p = k z y (z: true depth).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/py_node_record.h"
#include "pycurves/stiff_clay.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "text/output_file.h"

namespace ravok {

namespace {

// What the curve of a node needs at every deflection.
struct FreeWaterNode {
  double p_m = 1.0;
  double y_m = 1.0;
  double A_s = 0.0;
  double A_c = 0.0;
  double p_c = 0.0;
  double y50 = 0.0;
  double y_p = 0.0;  // deflection scale of the cyclic curve
  double kz = 0.0;   // slope of the initial line (force / length^2)
  bool cyclic = false;
};

// The curve at one station.
struct FreeWaterCurve : FreeWaterNode {
  StiffClaySoil soil;
  double c_a = 0.0;  // mean strength from the ground surface to the station
  double p_ct = 0.0;
  double p_cd = 0.0;
};

// p(y) in force per length, y >= 0 without multipliers.
double Free_Water_Resistance(const FreeWaterNode& curve, double y) {
  const double p_c = curve.p_c;
  const double y50 = curve.y50;
  double p = 0.0;
  if (!curve.cyclic) {
    const double A = curve.A_s;
    if (y <= A * y50) {
      p = 0.5 * p_c * std::sqrt(y / y50);
    } else if (y <= 6.0 * A * y50) {
      p = 0.5 * p_c * std::sqrt(y / y50) - 0.055 * p_c * std::pow(y / (A * y50) - 1.0, 1.25);
    } else if (y <= 18.0 * A * y50) {
      p = 0.5 * p_c * std::sqrt(6.0 * A) - 0.411 * p_c - 0.0625 * p_c * (y - 6.0 * A * y50) / y50;
    } else {
      p = p_c * (0.5 * std::sqrt(6.0 * A) - 0.75 * A - 0.411);
    }
  } else {
    const double y_p = curve.y_p;
    if (y <= 0.6 * y_p) {
      const double u = std::fabs((y - 0.45 * y_p) / (0.45 * y_p));
      p = curve.A_c * p_c * (1.0 - std::pow(u, 2.5));
    } else if (y <= 1.8 * y_p) {
      p = 0.936 * curve.A_c * p_c - 0.085 * p_c * (y - 0.6 * y_p) / y50;
    } else {
      p = 0.936 * curve.A_c * p_c - 0.102 * p_c * y_p / y50;
    }
  }
  return std::min(p, curve.kz * y);
}

// The resistance a printed curve reports as "pu": the residual of the static
// curve, or the end value of the cyclic one.
double Printed_Pu(const FreeWaterCurve& curve) {
  if (curve.cyclic) return curve.p_c * (0.936 * curve.A_c - 0.4182 * curve.A_s);
  return curve.p_c * (0.5 * std::sqrt(6.0 * curve.A_s) - 0.411 - 0.75 * curve.A_s);
}

// Mean strength c_a from the ground surface to the station. In layer 1 the
// true depth average of the strength profile. In a deeper layer the mean of
// the strengths at this station and at the node above it within the layer
// (the station's own strength at the layer's first node); a printed curve
// takes the station one node spacing above, so that it matches the curve
// of a node at the same depth. Returns false when the run has failed.
bool Average_Strength(RunState& state, const PYCall& call, int k, double c_previous,
                      FreeWaterCurve& curve) {
  const double x = curve.soil.x;
  const double c = curve.soil.c;
  if (call.layer == 1) {
    curve.c_a = fn_Cu_Avg_at_Depth_X(state, x);
    return !Run_Failed(state);
  }
  curve.c_a = c;
  if (!call.printing) {
    if (k != call.first) curve.c_a = 0.5 * (c_previous + c);
    return true;
  }
  const NodeTable& nodes = state.nodes;
  const double spacing = nodes.nNodes >= 2 ? nodes.ZNode[2] - nodes.ZNode[1] : 0.0;
  const double top = state.model.soil.XLayerTop[static_cast<std::size_t>(call.layer - 1)];
  if (spacing <= 0.0 || x - spacing < top - 1.0e-6 * spacing) return true;
  const double above = fn_c(state, x - spacing);
  if (Run_Failed(state)) return false;
  curve.c_a = 0.5 * (above + c);
  return true;
}

bool Build_Curve(RunState& state, const PYCall& call, int k, const PYStation& station,
                 double c_previous, FreeWaterCurve& curve) {
  StiffClaySoil& soil = curve.soil;
  if (!Stiff_Clay_Soil(state, call, StiffClayModel::kFreeWater, k, station, soil)) return false;
  if (!Average_Strength(state, call, k, c_previous, curve)) return false;
  const double b = soil.b;
  curve.A_s = fn_As_Stiff_Clay(soil.z / b);
  curve.A_c = fn_Ac_Stiff_Clay(soil.z / b);
  curve.p_ct = ((soil.gamma * b + 2.83 * curve.c_a) * soil.z + 2.0 * curve.c_a * b) * soil.factor;
  curve.p_cd = 11.0 * soil.c * b;
  curve.p_c = std::min(curve.p_ct, curve.p_cd);
  curve.y50 = soil.eps50 * b;
  curve.y_p = 4.1 * curve.A_s * curve.y50;
  curve.kz = soil.k * soil.z_t;
  curve.cyclic = state.model.options.b_CyclicLoading;
  curve.p_m = soil.p_m;
  curve.y_m = soil.y_m;
  return true;
}

// Deflections of a printed curve: static, multiples 0.5 j (j = 0 ... 12),
// 10, 14, 18 and 19 of A_s y50; cyclic, multiples 0.05 j (j = 0 ... 12),
// 1.0, 1.4, 1.8 and 1.9 of y_p.
StiffClayPoints Printed_Deflections(const FreeWaterCurve& curve) {
  StiffClayPoints y{};
  const double unit = curve.cyclic ? curve.y_p : curve.A_s * curve.y50;
  // j / 20 rather than j * 0.05, so that the last point is exactly the end of
  // the first cyclic segment, 0.6 y_p.
  const double steps = curve.cyclic ? 20.0 : 2.0;
  const std::array<double, 4> tail = curve.cyclic ? std::array<double, 4>{1.0, 1.4, 1.8, 1.9}
                                                  : std::array<double, 4>{10, 14, 18, 19};
  for (std::size_t j = 0; j <= 12; ++j) y[j] = static_cast<double>(j) / steps * unit;
  for (std::size_t j = 0; j < tail.size(); ++j) y[13 + j] = tail[j] * unit;
  return y;
}

void Write_Values(RunState& state, const PYCall& call, const FreeWaterCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const StiffClaySoil& soil = curve.soil;
  const bool cyclic = curve.cyclic;
  const double strength = us ? kSquareInchesPerSquareFoot : 1.0;  // psi to psf
  Write_PY_Value(state, cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                 Report_Depth(state, soil.z), 3, units.depth);
  Write_PY_Diameter(state, soil.b);
  Write_PY_Value(state, cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                 soil.c * strength, 3, units.soil_strength);
  Write_PY_Value(state, "Average cohesion between ground surface and depth", curve.c_a * strength,
                 3, units.soil_strength);
  Write_PY_Value(state, "Average Eff. Unit Weight",
                 us ? soil.gamma * kCubicInchesPerCubicFoot : soil.gamma, 3, units.unit_weight);
  Write_PY_Angle_Lines(state, call);
  Write_PY_Value(state, "k", soil.k, 3, units.subgrade);
  Write_PY_Value(state, "Epsilon50", soil.eps50, 3);
  Write_PY_Value(state, "y50", curve.y50, 3, units.length);
  Write_PY_Value(state, "As", curve.A_s, 3);
  Write_PY_Value(state, cyclic ? "Ac" : "Ac (not used)", curve.A_c, 3);
  Write_PY_Value(state, "pct", curve.p_ct, 3, units.line_load);
  Write_PY_Value(state, "pcd", curve.p_cd, 3, units.line_load);
  Write_PY_Value(state, "pc", curve.p_c, 3, units.line_load);
  Write_PY_Value(state, "pu", Printed_Pu(curve), 3, units.line_load);
  Write_PY_Value(state, "p-multiplier", soil.p_m, 3);
  Write_PY_Value(state, "y-multiplier", soil.y_m, 3);
  Write_PY_Value(state, "Sloping Ground Factor", soil.factor, 3);
  if (cyclic) {
    Write_PY_Value(state, "Number of Cycles of Loading", state.model.options.NumberOfCycles, 0,
                   "cycles");
  }
}

// Report block and plot records of the curve at printed depth k.
void Print_Curve(RunState& state, const PYCall& call, int k, const FreeWaterCurve& curve) {
  Write_PY_Title(state,
                 curve.cyclic
                     ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Depth_Lines(state, call, curve.soil.x);
  Write_Values(state, call, curve);

  const StiffClayPoints y = Printed_Deflections(curve);
  StiffClayPoints p{};
  for (std::size_t i = 0; i < y.size(); ++i) p[i] = Free_Water_Resistance(curve, y[i]);
  Write_Stiff_Clay_Table(
      state, call, k, curve.soil, y, p, "Stiff clay with free water",
      curve.cyclic ? "cyclic stiff clay w/free water" : "static stiff clay w/free water");
}

// The curve of node k: with the strength of the node above it in the layer,
// which enters the mean strength below layer 1.
bool Build_Node(RunState& state, const PYCall& call, int k, const PYStation& station,
                FreeWaterNode& node) {
  double c_previous = 0.0;
  if (call.layer != 1 && k != call.first) {
    c_previous = fn_c(state, PY_Station(state, call, k - 1).depth);
    if (Run_Failed(state)) return false;
  }
  FreeWaterCurve curve;
  if (!Build_Curve(state, call, k, station, c_previous, curve)) return false;
  node = curve;
  return true;
}

bool Set_Modulus(RunState& state, int k, const PYStation& station, const FreeWaterNode& curve) {
  const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
  // Below a vanishing deflection the curve is its initial line k z y; the
  // limit of the secant modulus p_m p(y) / (y_m y) is then k z p_m / y_m.
  if (y < 1.0e-14) {
    Store_Secant_Modulus(state, k, curve.kz * curve.p_m / curve.y_m);
    return true;
  }
  const double Es = Free_Water_Resistance(curve, y) * curve.p_m / (y * curve.y_m);
  // An undefined modulus (a zero y-multiplier or pile width) is noted and
  // left to the first pass, which treats the node as unsupported.
  if (std::isnan(Es) && !curve.cyclic) {
    Put_Line(state.messages, "Not-a-Number error in stiff clay with water at line 502");
  }
  Store_Secant_Modulus(state, k, Es);
  return true;
}

}  // namespace

void PY_Stiff_Clay_Free_Water(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      FreeWaterCurve curve;
      if (!Build_Curve(state, call, k, PY_Station(state, call, k), 0.0, curve)) return;
      Print_Curve(state, call, k, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<FreeWaterNode>(state, call, Build_Node, Set_Modulus);
}

}  // namespace ravok
