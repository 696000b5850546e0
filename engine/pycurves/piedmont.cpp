// p-y curve of Piedmont residual soil ("Piedmont") after Simpson and Brown
// (2003): the initial p-y modulus E_py (force per length cubed) comes from
// one field test per layer, correlated (US units, lb/in3)
//   SPT  E_py = 22 N60             CPT  E_py = 0.8135814 q_c
//   DMT  E_py = 0.076 E_D          PMT  E_py = 0.235 E_M
// (q_c, E_D, E_M in psi); SI runs use the same correlations in kN/m3. With
// y_1 = 0.001 b and y_2 = 0.0375 b the curve is
//   p = E_py b y                                   y < y_1
//   p = E_py b y (1 - ln(1000 y / b) / (1 + ln 37.5))   y_1 <= y < y_2
//   p = 0.00811202840151955 b^2 E_py               y >= y_2
// continuous at y_1; the middle branch peaks at y_2, where it is within
// 0.04 % of the plateau.
#include <cmath>
#include <string>
#include <string_view>

#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "pycurves/strength_units.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "text/output_file.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Piedmont residual soil",
    "): y(m),  p(kN/m),  for Piedmont residual soil",
};

// The field test of a layer: what is looked up, and how it is reported.
struct FieldTest {
  SoilValue value;
  std::string_view name;
  std::string_view label;
};

FieldTest Field_Test_Of(int test_type) {
  switch (test_type) {
    case kPiedmontSPT:
      return {SoilValue::SPT, "Standard Penetration Test", "SPT  N60-value"};
    case kPiedmontCPT:
      return {SoilValue::ConeTip, "Cone Penetration Test", "CPT qc"};
    case kPiedmontDMT:
      return {SoilValue::Dilatometer, "Dilatometer Test", "DMT Edmt"};
    default:
      return {SoilValue::Pressuremeter, "Pressuremeter Test", "DMT Epmt    "};
  }
}

// Initial p-y modulus from test value v: lb/in3 from psi (blows per ft for
// the SPT) in US runs; kN/m3 from kPa (blows per 0.3 m) in SI runs, where
// 6.894757 kPa is 1 psi and kMetresPerInch m is 1 in.
double Initial_Modulus(int test_type, double v, bool us) {
  switch (test_type) {
    case kPiedmontSPT:
      return us ? 22.0 * v : v * (22.0 * kKPaPerPsi) / kMetresPerInch;
    case kPiedmontCPT:
      return us ? 0.813581360593824 * v : v * 0.813581360593824 / kMetresPerInch;
    case kPiedmontDMT:
      return us ? 0.076 * v : (v / kKPaPerPsi) * 0.52400155404 / kMetresPerInch;
    default:
      return us ? 0.235 * v : (v / kKPaPerPsi) * 1.6202679631499999 / kMetresPerInch;
  }
}

struct PiedmontCurve : DirectSoil {
  double E_py = 0.0;
  double y1 = 0.0;
  double y2 = 0.0;
  double K = 0.0;  // initial slope E_py b
  double plateau = 0.0;
};

double Piedmont_Resistance(const PiedmontCurve& curve, double y) {
  if (y < curve.y1) return curve.K * y;
  if (y < curve.y2) {
    return curve.E_py * curve.b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / curve.b));
  }
  return curve.plateau;
}

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const PiedmontCurve& curve, int test_type, double v) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const FieldTest test = Field_Test_Of(test_type);
  Write_Direct_PY_Head(state, call, k,
                       "p-y Curve Computed Using the Piedmont Residual Soil Criteria", 10);
  Write_PY_Diameter(state, at.b);
  Put_Label(state.report, "Type of Field Test");
  Put_Line(state.report, test.name);
  // A string, not a view: the conditional yields a temporary.
  const std::string unit =
      test_type == kPiedmontSPT ? std::string(us ? "blows/ft" : "blows/0.3 m") : units.stress;
  Write_PY_Value(state, test.label, v, 3, unit);
  Write_PY_Value(state, "Initial p-y Modulus from Field Tests", curve.E_py, 3,
                 units.stress + "/" + units.length);
  Write_PY_Value(state, "p-multiplier", at.p_m, 3);
  Write_PY_Value(state, "y-multiplier", at.y_m, 5);
  // 0, y_1, 13 equal steps to y_2, y_2 and 1.05 y_2.
  DirectCurvePoints y{};
  y[1] = curve.y1;
  for (int j = 1; j <= 13; ++j) {
    y[static_cast<std::size_t>(j + 1)] = curve.y1 + j * (curve.y2 - curve.y1) / 14.0;
  }
  y[15] = curve.y2;
  y[16] = 1.05 * curve.y2;
  DirectCurvePoints p{};
  for (std::size_t i = 0; i < y.size(); ++i) p[i] = Piedmont_Resistance(curve, y[i]);
  Print_Direct_PY_Curve(state, call, k, at, y, p, kPlotLabels);
}

// The curve at station `at`, with the test value v read there. Returns
// false when the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, int test_type, const DirectStation& at,
                 PiedmontCurve& curve, double& v) {
  v = fn_Value_in_Layer(state, call.layer, at.station.depth, Field_Test_Of(test_type).value);
  if (Run_Failed(state)) return false;
  static_cast<DirectSoil&>(curve) = at;
  curve.E_py = Initial_Modulus(test_type, v, Is_Us_Customary(state.model.options));
  curve.y1 = 0.001 * at.b;
  curve.y2 = 0.0375 * at.b;
  curve.K = curve.E_py * at.b;
  curve.plateau = 0.00811202840151955 * at.b * at.b * curve.E_py;
  return true;
}

}  // namespace

void PY_Piedmont(RunState& state, const PYCall& call) {
  const int test_type =
      state.model.soil.i_PiedmontTestType[static_cast<std::size_t>(call.layer - 1)];
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      PiedmontCurve curve;
      double v = 0.0;
      if (!Build_Curve(state, call, test_type, at, curve, v)) return;
      Print_Curve(state, call, k, at, curve, test_type, v);
    }
    return;
  }
  Update_PY_Node_Moduli<PiedmontCurve>(
      state, call,
      [test_type](RunState& s, const PYCall& c, int, const PYStation& station,
                  PiedmontCurve& curve) {
        double v = 0.0;
        return Build_Curve(s, c, test_type, Direct_Station(station, Direct_Soil(s, station)), curve,
                           v);
      },
      [](RunState& s, int k, const PYStation& station, const PiedmontCurve& curve) {
        const DirectStation at = Direct_Station(station, curve);
        Store_Secant_Modulus(s, k,
                             Direct_Secant_Modulus(at, Piedmont_Resistance(curve, at.y), curve.K));
        return true;
      });
}

}  // namespace ravok
