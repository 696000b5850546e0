// p-y curve of loess ("KS Loess") from the cone tip resistance q_c, after the
// criteria derived from the Kansas field tests of drilled shafts in loess
// (K-TRAN report KU-05-3):
//
//   near the pile head (s < 2b, s measured along the pile from its head)
//     q_c' = q_c (s / (2b) + 0.5), else q_c' = q_c
//   p_u0 = 0.409 q_c'                           (psi; kPa)
//   p_u  = b p_u0 / (1 + 0.24 ln N)             (lb/in; kN/m), N cycles
//   E_i  = p_u / y_ref,  y_ref = 0.117 in = 0.0029718 m
//   p(y) = E_i y / (1 + (y / y_ref)(1 + 0.1 exp(-y / y_ref)))
//
// The curve starts with slope E_i and tends to E_i y_ref = p_u. The
// criteria were calibrated for 1 to 10 cycles of loading.
#include <cmath>
#include <string>

#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Loess",
    "): y(m),  p(kN/m),  for Loess",
};

// Printed deflections as multiples of y_ref.
constexpr DirectCurvePoints kPrintedMultiples = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                                 6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

// What the curve of a node needs at every deflection.
struct LoessNode : DirectSoil {
  double E_i = 0.0;  // initial slope, lb/in2; kN/m2
  double y_ref = 0.0;
};

// The curve at one station.
struct LoessCurve : LoessNode {
  bool reduced = false;  // q_c reduced near the pile head
  double q_c = 0.0;      // q_c' (psi; kPa)
  double p_u0 = 0.0;     // psi; kPa
  double p_u = 0.0;      // lb/in; kN/m
};

double Loess_Resistance(const LoessNode& curve, double y) {
  const double r = y / curve.y_ref;
  return curve.E_i * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

// The curve at station `at` for N cycles. Returns false when the run has
// failed.
bool Build_Curve(RunState& state, const PYCall& call, const DirectStation& at, double N,
                 LoessCurve& curve) {
  static_cast<DirectSoil&>(curve) = at;
  curve.q_c = fn_Value_in_Layer(state, call.layer, at.station.depth, SoilValue::ConeTip);
  if (Run_Failed(state)) return false;
  const double s = at.station.length;
  curve.reduced = s < 2.0 * at.b;
  if (curve.reduced) curve.q_c *= s / (2.0 * at.b) + 0.5;
  curve.y_ref = Is_Us_Customary(state.model.options) ? 0.117 : 0.0029718;
  curve.p_u0 = 0.409 * curve.q_c;
  curve.p_u = at.b * curve.p_u0 / (1.0 + 0.24 * std::log(N));
  curve.E_i = curve.p_u / curve.y_ref;
  return true;
}

// Input Data Error 70: more cycles than the criteria cover.
void Report_Too_Many_Cycles(RunState& state, int layer, double N) {
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData,
       .number = 70,
       .files = BlockFiles::kReport,
       .blank_lines_before = 2},
      {}, [&](OutputFile& report) {
        Put_Text(report, "Problem: Soil layer " + std::to_string(layer) +
                             " is a loess and the input value for the number of cycles of "
                             "loading = ");
        Put_Real_Text(report, Format_Fixed(N, 12, 1));
        End_Line(report);
        Write_Lines(report, {"This value is greater than 10. The soil model for loess is valid "
                             "only for 1 to 10 cycles of loading. ",
                             "Solution: Revise the input data so that the number of cycles of "
                             "loading is in the range of 1 to 10.",
                             ""});
      });
}

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const LoessCurve& curve, double N) {
  const UnitLabels& units = state.labels;
  Write_Direct_PY_Head(state, call, k, "p-y Curve for Loess", 10);
  Write_PY_Diameter(state, at.b);
  Write_PY_Value(state, curve.reduced ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                 curve.q_c, 3, units.stress);
  Write_PY_Value(state, "Initial Modulus, Ei", curve.E_i, 3, units.stress);
  Write_PY_Value(state, "p_u0", curve.p_u0, 3, units.stress);
  Write_PY_Value(state, "p_u", curve.p_u, 3, units.line_load);
  Write_PY_Int(state, "Number of Cycles of Loading", static_cast<long long>(N), "cycles");
  Write_PY_Value(state, "p-multiplier", at.p_m, 3);
  Write_PY_Value(state, "y-multiplier", at.y_m, 5);
  DirectCurvePoints y{};
  DirectCurvePoints p{};
  Tabulate_Direct_Curve(
      kPrintedMultiples, curve.y_ref, [&curve](double d) { return Loess_Resistance(curve, d); }, y,
      p);
  Print_Direct_PY_Curve(state, call, k, at, y, p, kPlotLabels);
}

}  // namespace

void PY_Loess(RunState& state, const PYCall& call) {
  const Options& options = state.model.options;
  // A static run, or a cycle count of 0 or less, is one cycle.
  double N = options.b_CyclicLoading ? static_cast<double>(options.NumberOfCycles) : 1.0;
  if (N <= 0.0) N = 1.0;
  if (N > 10.1) {
    Report_Too_Many_Cycles(state, call.layer, N);
    return;
  }
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      LoessCurve curve;
      if (!Build_Curve(state, call, at, N, curve)) return;
      Print_Curve(state, call, k, at, curve, N);
    }
    return;
  }
  Update_PY_Node_Moduli<LoessNode>(
      state, call,
      [N](RunState& s, const PYCall& c, int, const PYStation& station, LoessNode& node) {
        LoessCurve curve;
        if (!Build_Curve(s, c, Direct_Station(station, Direct_Soil(s, station)), N, curve)) {
          return false;
        }
        node = curve;
        return true;
      },
      [](RunState& s, int k, const PYStation& station, const LoessNode& curve) {
        const DirectStation at = Direct_Station(station, curve);
        Store_Secant_Modulus(s, k,
                             Direct_Secant_Modulus(at, Loess_Resistance(curve, at.y), curve.E_i));
        return true;
      });
}

}  // namespace ravok
