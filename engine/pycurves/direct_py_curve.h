// What the four p-y models that take their stiffness directly from one
// measured or input quantity share ("KS Loess", "Piedmont", "Elast SG",
// "User p-y"): the station values every one of them reads, the secant
// modulus with its small-deflection limit, the head of the report block and
// the 17-point printed curve with its plot records. None of them uses the
// layering correction or sloping ground.
#pragma once

#include <array>
#include <string_view>

#include "pycurves/py_model.h"

namespace ravok {

struct RunState;

// Points of every printed curve of these models.
inline constexpr int kDirectPrintedPoints = 17;
using DirectCurvePoints = std::array<double, kDirectPrintedPoints>;

// Deflections below this (internal length units) count as zero: the secant
// p / y is replaced by its limit, the initial slope of the curve.
inline constexpr double kDirectTinyDeflection = 1.0e-14;

// The values every model reads at a depth.
struct DirectSoil {
  double b = 0.0;    // pile width at the station
  double p_m = 1.0;  // p-multiplier
  double y_m = 1.0;  // y-multiplier
};
DirectSoil Direct_Soil(const RunState& state, const PYStation& station);

// Station k of a call with the values every model reads there.
struct DirectStation : DirectSoil {
  PYStation station;
  double y = 0.0;  // y' = |y - y_soil| / y_m, the deflection entering the curve
};
DirectStation Direct_Station(const RunState& state, const PYCall& call, int k);
// The same from the station and the values read at its depth.
DirectStation Direct_Station(const PYStation& station, const DirectSoil& soil);

// Es = p_m p(y') / (y_m y') for y' >= 1e-14; below, the limit of the same
// quotient, p_m K / y_m with K the initial slope of the curve (force per
// length squared).
double Direct_Secant_Modulus(const DirectStation& at, double p, double K);

// Start of the report block: title, "Soil Layer Number" in a field of
// `layer_width`, the three depth lines.
void Write_Direct_PY_Head(RunState& state, const PYCall& call, int k, std::string_view title,
                          int layer_width);

// The points of a printed curve: y_i = multiples_i * scale and p_i = curve(y_i).
template <typename Curve>
void Tabulate_Direct_Curve(const DirectCurvePoints& multiples, double scale, const Curve& curve,
                           DirectCurvePoints& y, DirectCurvePoints& p) {
  for (std::size_t i = 0; i < y.size(); ++i) {
    y[i] = multiples[i] * scale;
    p[i] = curve(y[i]);
  }
}

// The curve table and the plot records of printed depth k: deflections y
// and resistances p of the curve without multipliers; printed and plotted
// as y y_m and p p_m. The labels are those of the unit system of the run.
struct DirectPlotLabels {
  std::string_view line7_us;
  std::string_view line7_si;
  std::string_view line8_us;
  std::string_view line8_si;
};
void Print_Direct_PY_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                           const DirectCurvePoints& y, const DirectCurvePoints& p,
                           const DirectPlotLabels& labels);

// The same with p_i = curve(y_i).
template <typename Curve>
void Print_Direct_PY_Curve_Of(RunState& state, const PYCall& call, int k, const DirectStation& at,
                              const DirectCurvePoints& y, const Curve& curve,
                              const DirectPlotLabels& labels) {
  DirectCurvePoints p{};
  for (std::size_t i = 0; i < y.size(); ++i) p[i] = curve(y[i]);
  Print_Direct_PY_Curve(state, call, k, at, y, p, labels);
}

// The "p-multiplier" (3 decimals) and "y-multiplier" (5 decimals) lines.
void Write_Direct_Multiplier_Lines(RunState& state, const DirectSoil& at);

}  // namespace ravok
