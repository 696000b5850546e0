// What the p-y models share: how the framework calls a model, the registry
// that maps a layer's ten-character type name to its model routine, the
// depth-varying p- and y-multipliers, the sloping-ground factors, the secant
// modulus store, and the report and plot writers of printed curves.
//
// Adding a model: define its routine (declared below) in the model's own
// file and put the routine's name in its row of the soil-type table
// (pycurves/soil_types.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/soil_types.h"

namespace ravok {

struct RunState;

// One call of a model routine: the nodes of a layer in the analysis, or the
// printed depths of a layer in printing mode.
struct PYCall {
  int layer = 0;               // 1-based
  int first = 0;               // first node (or printed depth) of the layer
  int last = 0;                // last node (or printed depth) of the layer
  bool printing = false;       // tabulate curves instead of setting moduli
  int directions = 1;          // printing: 1, or 2 on sloping ground
  bool per_direction = false;  // printing: this curve is one of a (+) / (-) pair
  int direction = 1;           // printing: 1 positive, 2 negative deflection
  int below_rock = 0;          // rock-like layers above (0: layering correction applies)
};

// Model routines, one per type code that has a model in this build.
void PY_Soft_Clay_Matlock(RunState& state, const PYCall& call);
void PY_Soft_Clay_API_J(RunState& state, const PYCall& call);
void PY_Stiff_Clay_Free_Water(RunState& state, const PYCall& call);
void PY_Stiff_Clay_No_Free_Water(RunState& state, const PYCall& call);
void PY_Stiff_Clay_No_Free_Water_k(RunState& state, const PYCall& call);
void PY_Sand_Reese(RunState& state, const PYCall& call);
void PY_Sand_API(RunState& state, const PYCall& call);
void PY_Liquefied_Sand(RunState& state, const PYCall& call);
void PY_Hybrid_Liquefied_Sand(RunState& state, const PYCall& call);
void PY_Piedmont(RunState& state, const PYCall& call);
void PY_Loess(RunState& state, const PYCall& call);
void PY_Cemented_Silt(RunState& state, const PYCall& call);
void PY_Elastic_Subgrade(RunState& state, const PYCall& call);
void PY_User_Curves(RunState& state, const PYCall& call);
void PY_Weak_Rock(RunState& state, const PYCall& call);
void PY_Vuggy_Limestone(RunState& state, const PYCall& call);
void PY_Massive_Rock(RunState& state, const PYCall& call);

// A point where a model evaluates its curve: node k of the node table, or
// printed depth k in printing mode.
struct PYStation {
  double depth = 0.0;   // x, vertical depth below the pile head
  double length = 0.0;  // distance from the pile head along the pile axis
  double y = 0.0;       // deflection of the pile (0 in printing mode)
  double y_soil = 0.0;  // free-field soil movement (0 without soil movements)
};
PYStation PY_Station(const RunState& state, const PYCall& call, int k);

// p- and y-multiplier at depth x from the p-y modification table, with a
// step in the table taking the deeper row; 1.0 without the option and
// outside the table.
double fn_p_Multiplier_at_Depth_X(const RunState& state, double x);
double fn_y_Multiplier_at_Depth_X(const RunState& state, double x);

// Reduction of the ultimate resistance on sloping ground. For an effective
// slope angle theta (ground slope minus batter, radians): pushing downhill
// the passive wedge is smaller, factor 1 / (1 + tan|theta|); pushing uphill
// it is larger, factor 1 / (1 - tan|theta|).
struct SlopeFactors {
  double downhill = 1.0;
  double uphill = 1.0;
  double positive_y = 1.0;  // the factor of a positive deflection
  double negative_y = 1.0;  // the factor of a negative deflection
};
SlopeFactors Sloping_Ground_Factors(double theta);

// The factor for a deflection of direction `d` (its sign; within 1.0e-20 of
// zero, or a flat slope, gives 1).
double Sloping_Ground_Factor(const SlopeFactors& factors, double theta, double d);

// The direction value of station k: +1 / -1 in printing mode, else the
// deflection (less the soil movement under the option that says so).
double PY_Direction_Value(const RunState& state, const PYCall& call, const PYStation& station);

// Stores the secant modulus of node n and, with soil movements, the node's
// load term y_s Es + w (w: the node's distributed load as reported).
void Store_Secant_Modulus(RunState& state, int node, double Es);

// Report block of a printed curve. The title (two blank lines before, one
// after), the lines common to every model (layer number, in a field of
// `layer_width`, and depths), and
// labelled values: "label", tab to column 56, "= ", value, blank, unit.
void Write_PY_Title(RunState& state, std::string_view title);
void Write_PY_Depth_Lines(RunState& state, const PYCall& call, double x, int layer_width = 12);
// The lines of the models with layering correction and sloping ground: the
// equivalent depth z, the three angles and, with two directions, the
// direction of movement.
void Write_PY_Slope_Lines(RunState& state, const PYCall& call, double z);
// The same without the equivalent depth.
void Write_PY_Angle_Lines(RunState& state, const PYCall& call);
void Write_PY_Value(RunState& state, std::string_view label, double value, int decimals,
                    std::string_view unit = {});
// The same in exponent form (E12.4).
void Write_PY_Exp(RunState& state, std::string_view label, double value,
                  std::string_view unit = {});
void Write_PY_Int(RunState& state, std::string_view label, long long value,
                  std::string_view unit = {}, int width = 12);
// The pile diameter line: inches, or millimetres in SI runs.
void Write_PY_Diameter(RunState& state, double b);

// Column heading and one row of a printed curve.
void Print_PY_Heading(RunState& state);
void Print_PY_Row(RunState& state, double y, double p);

// The plot records of one printed curve: Line 7 (depth, number of points,
// direction index for a (+) / (-) curve, label ending in the curve number)
// and one Line 8 per point. Labels are given without the curve number.
void Write_PY_Plot_Curve(RunState& state, const PYCall& call, int k, std::string_view line7,
                         std::string_view line8, std::span<const double> y,
                         std::span<const double> p);

// The curve number of printed depth k: k with one direction, 2k - 1 and 2k
// with two (2k - 1 for the single curve of a model without directions).
int PY_Curve_Number(const PYCall& call, int k);

// Depth for the report: feet (inches / 12) in US customary runs, meters in SI.
double Report_Depth(const RunState& state, double x);

}  // namespace ravok
