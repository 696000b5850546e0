// p-y curve of weak rock ("WeakRock") after Reese (1997). With q_u the
// uniaxial compressive strength (psi; kPa), RQD the rock quality designation
// (percent), E_ir the modulus of the rock (psi; kPa), k_rm the strain factor,
// b the pile width and x_r the depth below the top of the rock:
//   alpha_r = 1 - RQD / 150                       strength reduction
//   x_r <= 3b:  k_ir = 100 + 400 x_r / (3b),  p_ur = alpha_r q_u b (1 + 1.4 x_r / b)
//   x_r >  3b:  k_ir = 500,                   p_ur = 5.2 alpha_r q_u b
//   K_ir = k_ir E_ir                              initial slope (F/L^2)
//   y_rm = k_rm b,  y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333
//   p = K_ir y                                    y < y_A
//   p = min(0.5 p_ur (y / y_rm)^0.25, p_ur)       y >= y_A  (the cap at y = 16 y_rm)
// p in lb/in or kN/m. The rock top is that of the layer, or of the rock
// layers directly above it, so that a stack of rock layers is one rock mass.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "pycurves/rock_py.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for weak rock",
    "): y(m),  p(kN/m),  for weak rock",
};

// The usual range of q_u for these criteria, 100 to 500 psi (689.5 to
// 3447.5 kPa), and of k_rm, 0.00005 to 0.0005.
constexpr double kLowStrengthPsi = 100.0;
constexpr double kHighStrengthPsi = 500.0;
constexpr double kLowStrengthKPa = 689.5;
constexpr double kHighStrengthKPa = 3447.5;
constexpr double kLowKrm = 5.0e-5;
constexpr double kHighKrm = 5.0e-4;
constexpr double kLargestKrm = 0.01;

struct WeakRockCurve : DirectSoil {
  double q_u = 0.0;
  double RQD = 0.0;
  double E_ir = 0.0;
  double k_rm = 0.0;
  double gamma = 0.0;  // average effective unit weight above the station
  double alpha_r = 0.0;
  double x_r = 0.0;
  double k_ir = 0.0;
  double K_ir = 0.0;
  double p_ur = 0.0;
  double y_rm = 0.0;
  double y_A = 0.0;
};

double Weak_Rock_Resistance(const WeakRockCurve& curve, double y) {
  if (y < curve.y_A) return curve.K_ir * y;
  return std::min(0.5 * curve.p_ur * std::pow(y / curve.y_rm, 0.25), curve.p_ur);
}

// Input Data Error 62: q_u <= 0 away from an interface.
void Report_Strength_Not_Positive(RunState& state, int layer) {
  Write_Error_Block(state,
                    {.kind = ErrorKind::kInputData, .number = 62, .files = BlockFiles::kReport},
                    {"Problem:   The input value for compressive strength is less than or equal "
                     "to zero.",
                     "", "Solution:  Check the input values for layer " + std::to_string(layer)});
}

// Input Data Error 16: q_u below 1e-10 at a station other than the layer's
// first.
void Report_No_Strength(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 16},
                    {"An error was detected when computing the p-y curve for weak rock.",
                     "Problem:   The input value for the compressive strength of a weak rock was ",
                     "           input as negative or zero (0).", "",
                     "Solution:  Check the depth values for soil layering and soil shear strength ",
                     "           values and correct the input data.", ""});
}

// Input Data Error 63: k_rm outside 0 < k_rm <= 0.01 at depth x; the report
// lists the k_rm profile.
void Report_Krm_Out_Of_Range(RunState& state, int layer, double x) {
  const SoilProfile& soil = state.model.soil;
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 63}, {}, [&](OutputFile& file) {
        Put_Line(file,
                 "Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
        Put_Text(file, "          or greater than 0.01 at depth = ");
        Put_Real_Text(file, Format_Fixed(Report_Depth(state, x), 0, 3));
        Put_Line(file, " " + state.labels.depth);
        if (&file != &state.report) return;
        Put_Line(file, "Solution: Check the input values for layer " + std::to_string(layer));
        Write_Lines(file, {"", "", "The input data are:", "", "   Depth        k_rm   ",
                           "----------   ----------"});
        for (int j = 0; j < soil.nProfilePoints; ++j) {
          const SoilPoint& point = soil.point[static_cast<std::size_t>(j)];
          Put_Real_Text(file, Format_Fixed(Report_Depth(state, point.depth), 10, 3));
          Put_Text(file, "   ");
          Put_Real_Text(file, Format_Fixed(point.k_rm, 10, 6));
          End_Line(file);
        }
      });
}

// Runtime Error 22: y_rm = k_rm b not positive.
void Report_Yrm_Not_Positive(RunState& state, int layer) {
  Write_Error_Block(state, {.kind = ErrorKind::kRuntime, .number = 22},
                    {"An error was detected when computing the p-y curve for weak rock. ",
                     "Problem:  The input value for k_rm is less than or equal to zero. ",
                     "Solution: Check the input values for weak rock properties in soil layer " +
                         std::to_string(layer),
                     ""});
}

// Warnings 3071 to 3074: q_u outside its usual range.
void Check_Strength_Range(RunState& state, double q_u) {
  if (Is_Us_Customary(state.model.options)) {
    if (q_u < kLowStrengthPsi) Raise_PY_Warning(state, 3071);
    if (q_u > kHighStrengthPsi) Raise_PY_Warning(state, 3072);
  } else {
    if (q_u < kLowStrengthKPa) Raise_PY_Warning(state, 3073);
    if (q_u > kHighStrengthKPa) Raise_PY_Warning(state, 3074);
  }
}

// The curve of station k of the call. False when the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, int k, const DirectSoil& soil, double x,
                 WeakRockCurve& curve) {
  static_cast<DirectSoil&>(curve) = soil;
  const int layer = call.layer;
  curve.q_u = fn_c(state, x);
  if (Run_Failed(state)) return false;
  if (!state.soil_lookup.b_AtInterface) {
    Check_Strength_Range(state, curve.q_u);
    if (curve.q_u <= 0.0) {
      Report_Strength_Not_Positive(state, layer);
      return false;
    }
  }
  curve.RQD = fn_RQD_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  curve.E_ir = fn_Value_in_Layer(state, layer, x, SoilValue::SubgradeK);
  if (Run_Failed(state)) return false;
  // alpha_r = 1 - RQD / 150 (RQD in percent).
  curve.alpha_r = 1.0 - curve.RQD * 0.006666666667;
  if (k != call.first && curve.q_u < 1.0e-10) {
    Report_No_Strength(state);
    return false;
  }
  curve.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  curve.k_rm = fn_Value_in_Layer(state, layer, x, SoilValue::Krm);
  if (Run_Failed(state)) return false;
  if (curve.k_rm <= 0.0 || curve.k_rm > kLargestKrm) {
    Report_Krm_Out_Of_Range(state, layer, x);
    return false;
  }
  if (curve.k_rm < kLowKrm) Raise_PY_Warning(state, 316);
  if (curve.k_rm > kHighKrm) Raise_PY_Warning(state, 317);

  const double b = soil.b;
  curve.x_r = Depth_Below_Rock_Top(state, layer, x);
  if (curve.x_r <= 3.0 * b) {
    curve.k_ir = 100.0 + 400.0 * curve.x_r / (3.0 * b);
    curve.p_ur = curve.alpha_r * curve.q_u * b * (1.0 + 1.4 * curve.x_r / b);
  } else {
    curve.k_ir = 500.0;
    curve.p_ur = 5.2 * curve.alpha_r * curve.q_u * b;
  }
  curve.K_ir = curve.k_ir * curve.E_ir;
  curve.y_rm = curve.k_rm * b;
  if (curve.y_rm <= 0.0) {
    Report_Yrm_Not_Positive(state, layer);
    return false;
  }
  // The exponent of the published criteria is 1.333.
  curve.y_A = std::pow(curve.p_ur / (2.0 * std::pow(curve.y_rm, 0.25) * curve.K_ir), 1.333);
  return true;
}

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const WeakRockCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  Write_Direct_PY_Head(state, call, k, "p-y Curve Computed Using Weak Rock Criteria", 12);
  Write_PY_Diameter(state, at.b);
  Write_PY_Value(state, "Average effective unit weight",
                 us ? curve.gamma * kCubicInchesPerCubicFoot : curve.gamma, 3, units.unit_weight);
  Write_PY_Value(state, "Unconfined compressive strength", curve.q_u, 3, units.stress);
  Write_PY_Value(state, "Eir", curve.E_ir, 0, units.stress);
  Write_PY_Value(state, "RQD", curve.RQD, 3, "%");
  Write_PY_Value(state, "k_rm", curve.k_rm, 5);
  Write_PY_Value(state, "Alpha_r", curve.alpha_r, 3);
  Write_PY_Value(state, "Xr", curve.x_r, 3, units.length);
  Write_PY_Value(state, "kir", curve.k_ir, 0);
  Write_PY_Exp(state, "Mir", curve.K_ir, units.stress);
  Write_PY_Value(state, "Yu", 3.0 * at.b / 80.0, 3, units.length);
  Write_PY_Value(state, "Yrm", curve.y_rm, 5, units.length);
  Write_PY_Exp(state, "Y_A", curve.y_A, units.length);
  Write_PY_Value(state, "Pu", curve.p_ur, 3, units.line_load);
  Write_Direct_Multiplier_Lines(state, at);
  // 0; y_A; y_A + f (16 y_rm - y_A) for f = 0.02 ... 1.0 (the cap); 20 y_rm.
  constexpr double kFractions[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                   0.4,  0.5,  0.6,  0.7,  0.8, 0.9, 1.0};
  DirectCurvePoints y{};
  y[1] = curve.y_A;
  std::size_t i = 2;
  for (double f : kFractions) y[i++] = curve.y_A + f * (16.0 * curve.y_rm - curve.y_A);
  y[16] = 20.0 * curve.y_rm;
  Print_Direct_PY_Curve_Of(
      state, call, k, at, y, [&curve](double d) { return Weak_Rock_Resistance(curve, d); },
      kPlotLabels);
}

}  // namespace

void PY_Weak_Rock(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      WeakRockCurve curve;
      if (!Build_Curve(state, call, k, at, at.station.depth, curve)) return;
      Print_Curve(state, call, k, at, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<WeakRockCurve>(
      state, call,
      [](RunState& s, const PYCall& c, int k, const PYStation& station, WeakRockCurve& curve) {
        return Build_Curve(s, c, k, Direct_Soil(s, station), station.depth, curve);
      },
      [](RunState& s, int k, const PYStation& station, const WeakRockCurve& curve) {
        const DirectStation at = Direct_Station(station, curve);
        // On the initial line p = K_ir y the secant modulus is K_ir, scaled by
        // the multipliers like every other branch: Es = p_m K_ir / y_m.
        const double Es = at.y < curve.y_A
                              ? at.p_m * curve.K_ir / at.y_m
                              : at.p_m * Weak_Rock_Resistance(curve, at.y) / (at.y_m * at.y);
        Store_Secant_Modulus(s, k, Es);
        return true;
      });
}

}  // namespace ravok
