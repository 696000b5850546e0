// p-y curve of an elastic subgrade ("Elast SG"): a linear spring of
// subgrade modulus k (force per length cubed, pci or kN/m3), interpolated
// linearly by depth within the layer. Over a pile width b the resistance is
//   p(y) = k b y        (lb/in or kN/m),
// so the secant modulus Es = p_m k b / y_m is the same at every deflection,
// zero included: the Winkler foundation of the classical beam-on-elastic-
// foundation solution (Hetenyi, 1946) with foundation modulus k b.
#include <string>

#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for elastic subgrade",
    "): y(m),  p(kN/m),  for elastic subgrade",
};

// Report block of printed depth k: the curve up to y = 0.2 b in steps of
// 0.0125 b.
void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at, double k_sg) {
  const UnitLabels& units = state.labels;
  Write_Direct_PY_Head(state, call, k, "p-y Curve for Elastic Subgrade", 10);
  // This block gives the diameter in the length unit (in or m).
  Write_PY_Value(state, "Pile diameter", at.b, 3, units.length);
  Write_PY_Value(state, "Elastic subgrade modulus", k_sg, 3, units.subgrade);
  Write_PY_Value(state, "p-multiplier", at.p_m, 3);
  Write_PY_Value(state, "y-multiplier", at.y_m, 5);
  DirectCurvePoints multiples{};
  for (std::size_t j = 0; j < multiples.size(); ++j) multiples[j] = 0.0125 * static_cast<double>(j);
  DirectCurvePoints y{};
  DirectCurvePoints p{};
  Tabulate_Direct_Curve(
      multiples, at.b, [k_sg, &at](double d) { return k_sg * at.b * d; }, y, p);
  Print_Direct_PY_Curve(state, call, k, at, y, p, kPlotLabels);
}

}  // namespace

void PY_Elastic_Subgrade(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      const double k_sg =
          fn_Value_in_Layer(state, call.layer, at.station.depth, SoilValue::SubgradeModulus);
      RAVOK_RETURN_IF_FAILED(state);
      Print_Curve(state, call, k, at, k_sg);
    }
    return;
  }
  // The node record is the secant modulus itself, the same at every
  // deflection.
  Update_PY_Node_Moduli<double>(
      state, call,
      [](RunState& s, const PYCall& c, int, const PYStation& station, double& Es) {
        const DirectSoil at = Direct_Soil(s, station);
        const double k_sg =
            fn_Value_in_Layer(s, c.layer, station.depth, SoilValue::SubgradeModulus);
        if (Run_Failed(s)) return false;
        Es = at.p_m * k_sg * at.b / at.y_m;
        return true;
      },
      [](RunState& s, int k, const PYStation&, const double& Es) {
        Store_Secant_Modulus(s, k, Es);
        return true;
      });
}

}  // namespace ravok
