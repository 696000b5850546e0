// Station values, secant modulus and printed curve shared by the loess,
// Piedmont residual soil, elastic subgrade and user-input p-y models.
#include "pycurves/direct_py_curve.h"

#include <cmath>

#include "model/node_table.h"
#include "records/unit_system.h"
#include "run/run_state.h"

namespace ravok {

// The width is looked up by the station's length while both multipliers are looked up by its
// depth, so the two coordinates must not be interchanged.
DirectSoil Direct_Soil(const RunState& state, const PYStation& station) {
  DirectSoil soil;
  const double x = station.depth;
  soil.b = Section_Properties_At(state, station.length).width;
  soil.p_m = fn_p_Multiplier_at_Depth_X(state, x);
  soil.y_m = fn_y_Multiplier_at_Depth_X(state, x);
  return soil;
}

DirectStation Direct_Station(const PYStation& station, const DirectSoil& soil) {
  DirectStation at;
  // Fills only the base part of the result. It has to come before the deflection below, which
  // divides by at.y_m; until this copy that field holds its default of 1.
  static_cast<DirectSoil&>(at) = soil;
  at.station = station;
  at.y = std::fabs(station.y - station.y_soil) / at.y_m;
  return at;
}

DirectStation Direct_Station(const RunState& state, const PYCall& call, int k) {
  const PYStation station = PY_Station(state, call, k);
  return Direct_Station(station, Direct_Soil(state, station));
}

double Direct_Secant_Modulus(const DirectStation& at, double p, double K) {
  // At zero deflection the quotient below would be 0 / 0. Both branches agree on a linear curve:
  // with K = 1000, p_m = 0.5 and y_m = 2, this gives 250, and y' = 0.1 with p = 100 gives 0.5 x
  // 100 / (2 x 0.1) = 250.
  if (at.y < kDirectTinyDeflection) return at.p_m * K / at.y_m;
  return at.p_m * p / (at.y_m * at.y);
}

void Write_Direct_PY_Head(RunState& state, const PYCall& call, int k, std::string_view title,
                          int layer_width) {
  Write_PY_Title(state, title);
  Write_PY_Depth_Lines(state, call, state.py.printed_depth[static_cast<std::size_t>(k)],
                       layer_width);
}

void Write_Direct_Multiplier_Lines(RunState& state, const DirectSoil& at) {
  Write_PY_Value(state, "p-multiplier", at.p_m, 3);
  Write_PY_Value(state, "y-multiplier", at.y_m, 5);
}

void Print_Direct_PY_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                           const DirectCurvePoints& y, const DirectCurvePoints& p,
                           const DirectPlotLabels& labels) {
  // The unit system selects labels only; the values are not converted here.
  const bool us = Is_Us_Customary(state.model.options);
  DirectCurvePoints y_out{};
  DirectCurvePoints p_out{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < y.size(); ++i) {
    // Undoes the division by y_m in Direct_Station, so the table shows real deflections. With y_m
    // = 2 and p_m = 0.5, the curve point (0.125, 125) is printed as (0.25, 62.5).
    y_out[i] = y[i] * at.y_m;
    p_out[i] = p[i] * at.p_m;
    Print_PY_Row(state, y_out[i], p_out[i]);
  }
  Write_PY_Plot_Curve(state, call, k, us ? labels.line7_us : labels.line7_si,
                      us ? labels.line8_us : labels.line8_si, y_out, p_out);
}

}  // namespace ravok
