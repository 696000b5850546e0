// Report blocks and plot records of the p-y curves printed at user-specified
// depths: the lines every model starts its block with, labelled values, the
// two-column curve table, and plot records Line 7 and Line 8.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "pycurves/py_model.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/plot_fields.h"
#include "text/report_writer.h"

namespace ravok {

// Opens a curve's block in the report. The sand models call it first, so the two blank lines set
// the block off from whatever was printed before it.
void Write_PY_Title(RunState& state, std::string_view title) {
  Put_Blank_Lines(state.report, 2);
  Put_Line(state.report, title);
  Put_Blank_Lines(state.report, 1);
}

// The value is printed as given, so the caller converts it to the unit named in the label
// beforehand, as Write_PY_Diameter does. An empty unit ends the line right after the number,
// without a trailing blank.
void Write_PY_Value(RunState& state, std::string_view label, double value, int decimals,
                    std::string_view unit) {
  OutputFile& report = state.report;
  Put_Label(report, label);
  Put_Fixed(report, value, 12, decimals);
  if (!unit.empty()) {
    Put_Text(report, " ");
    Put_Text(report, unit);
  }
  End_Line(report);
}

void Write_PY_Exp(RunState& state, std::string_view label, double value, std::string_view unit) {
  OutputFile& report = state.report;
  Put_Label(report, label);
  Put_Exp(report, value, 12, 4);
  if (!unit.empty()) {
    Put_Text(report, " ");
    Put_Text(report, unit);
  }
  End_Line(report);
}

void Write_PY_Int(RunState& state, std::string_view label, long long value, std::string_view unit,
                  int width) {
  OutputFile& report = state.report;
  Put_Label(report, label);
  Put_Int(report, value, width);
  if (!unit.empty()) {
    Put_Text(report, " ");
    Put_Text(report, unit);
  }
  End_Line(report);
}

// x is a depth below the pile head in internal units, and Report_Depth converts each depth only as
// it is written. The top of the first layer serves as the ground surface: with that top at 24 and
// x at 120, the curve lies 120 below the pile head and 96 below ground.
void Write_PY_Depth_Lines(RunState& state, const PYCall& call, double x, int layer_width) {
  const SoilProfile& soil = state.model.soil;
  const std::string& unit = state.labels.depth;
  const double ground = soil.XLayerTop[0];
  // Layer numbers start at 1 and the array at 0, so call.layer must be at least 1; a 0 would wrap
  // to a huge index in the cast.
  const double top = soil.XLayerTop[static_cast<std::size_t>(call.layer - 1)];
  Write_PY_Int(state, "Soil Layer Number", call.layer, {}, layer_width);
  Write_PY_Value(state, "Depth of top of Layer " + std::to_string(call.layer) + " below pile head",
                 Report_Depth(state, top), 3, unit);
  Write_PY_Value(state, "Depth of p-y curve below pile head", Report_Depth(state, x), 3, unit);
  Write_PY_Value(state, "Depth of p-y curve below ground surface", Report_Depth(state, x - ground),
                 3, unit);
}

void Write_PY_Slope_Lines(RunState& state, const PYCall& call, double z) {
  Write_PY_Value(state, "Equiv. depth of p-y curve below ground surface", Report_Depth(state, z), 3,
                 state.labels.depth);
  Write_PY_Angle_Lines(state, call);
}

void Write_PY_Angle_Lines(RunState& state, const PYCall& call) {
  const BatterAndSlope& angles = state.model.loading.batter_slope;
  Write_PY_Value(state, "Ground slope angle", angles.ground_slope_degrees, 3, "degrees");
  Write_PY_Value(state, "Pile batter angle", angles.batter_degrees, 3, "degrees");
  // The difference keeps its sign: a slope of 10 with a batter of 4 gives 6, and with a batter of
  // 12 it gives -2.
  Write_PY_Value(state, "Effective slope angle",
                 angles.ground_slope_degrees - angles.batter_degrees, 3, "degrees");
  // Curves that do not depend on direction get no such line. Otherwise 2 means negative, and any
  // other value prints as positive.
  if (call.per_direction) {
    Put_Label(state.report, "Direction of movement      ");
    Put_Line(state.report, call.direction == 2 ? "    Negative" : "    Positive");
  }
}

void Write_PY_Diameter(RunState& state, double b) {
  const bool us = Is_Us_Customary(state.model.options);
  // b is in meters in SI runs, so 0.6 prints as 600.
  Write_PY_Value(state, "Pile diameter", us ? b : b * 1000.0, 3, state.labels.dimension);
}

void Print_PY_Heading(RunState& state) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 1);
  Put_Line(report, Is_Us_Customary(state.model.options) ? "   y, inches         p, lbs/in   "
                                                        : "   y, meters          p, kN/m    ");
  Put_Line(report, "---------------   ---------------");
}

// Each cell of 12 characters ends under the last column of its 15-character
// heading: columns 4-15 and 22-33.
void Print_PY_Row(RunState& state, double y, double p) {
  OutputFile& report = state.report;
  // Rounding residue and negative zero print as a plain 0. Both arguments are copies, so the
  // caller's arrays, which also feed the plot records, keep their values.
  if (std::fabs(y) < 1.0e-12) y = 0.0;
  if (std::fabs(p) < 1.0e-12) p = 0.0;
  Put_Blanks(report, 3);
  Put_Real_Text(report, Format_Pair_Cell(y));
  Put_Blanks(report, 6);
  Put_Real_Text(report, Format_Pair_Cell(p));
  End_Line(report);
}

namespace {

// The soil model a Line 8 label names: the text after the units, without a
// leading "for " ("): y(in), p(lb/in), for soft clay" gives "soft clay").
std::string PY_Model_Name(std::string_view line8) {
  const std::size_t p =
      line8.find("p (") != std::string_view::npos ? line8.find("p (") : line8.find("p(");
  // The search starts at p so that the "), " closing the units of y is not taken. In "): y(m),
  // p(kN/m),  for sand" it stops after kN/m; the loop below skips the second blank, and dropping
  // "for " leaves "sand".
  std::size_t start = p == std::string_view::npos ? 0 : line8.find("), ", p);
  start = start == std::string_view::npos ? 0 : start + 3;
  while (start < line8.size() && line8[start] == ' ') ++start;
  std::string_view name = line8.substr(start);
  if (name.starts_with("for ")) name.remove_prefix(4);
  return std::string(name);
}

}  // namespace

void Write_PY_Plot_Curve(RunState& state, const PYCall& call, int k, std::string_view line7,
                         std::string_view line8, std::span<const double> y,
                         std::span<const double> p) {
  const int curve = PY_Curve_Number(call, k);
  std::string record;
  Plot_Real15(record, state.py.printed_depth[static_cast<std::size_t>(k)]);
  // The announced count comes from y alone, while the point loop ends with the shorter span, so y
  // and p must have equal lengths for the two to agree.
  Plot_Int5(record, static_cast<long long>(y.size()));
  if (call.per_direction) Plot_Int5(record, call.direction);
  Plot_Label(record, std::string(line7) + std::to_string(curve));
  Write_Plot_Record(state.plot, record);
  const std::string label8 = "Line 8(" + std::to_string(curve) + std::string(line8);
  PYCurveResults& printed = state.run_results.py_curves.emplace_back();
  printed.curve = curve;
  printed.depth = state.py.printed_depth[static_cast<std::size_t>(k)];
  // 0 marks a curve that holds for both directions.
  printed.direction = call.per_direction ? call.direction : 0;
  printed.model = PY_Model_Name(line8);
  printed.y.assign(y.begin(),
                   y.begin() + static_cast<std::ptrdiff_t>(std::min(y.size(), p.size())));
  // Takes its length from printed.y, which must therefore be filled first; the stored arrays then
  // always match in size.
  printed.p.assign(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(printed.y.size()));
  for (std::size_t i = 0; i < y.size() && i < p.size(); ++i) {
    record.clear();
    Plot_Real15(record, y[i]);
    Plot_Real15(record, p[i]);
    Plot_Label(record, label8);
    Write_Plot_Record(state.plot, record);
  }
}

}  // namespace ravok
