// Report page and plot records of the push-over analysis. Values are in
// internal units (in, lb, in-lb; m, kN, kN-m) except the depths of the
// table, in feet in US customary runs (inches / 12).
#include "report/pushover_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "analysis/run_results.h"
#include "records/unit_system.h"
#include "report/plot_file.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Both counts include the point number and the fixity. The narrow table is cut off at the right,
// so the columns it leaves out, the two depths, have to stay last in the header and in the row
// values.
constexpr int kColumns = 8;
constexpr int kNarrowColumns = 6;

// Header rows 1 and 2, and row 3 in US customary and SI runs.
constexpr std::array<std::array<const char*, kColumns>, 4> kHeader = {{
    {"Pushover", " Pile-head", " Pile-head", " Pile-head", "Max Moment", " Max Shear", " Depth to ",
     " Depth to "},
    {"  Point ", "  Fixity  ", "Deflection", "   Shear  ", "  in Pile ", "  in Pile ", "Max Moment",
     " Max Shear"},
    {" Number ", " Condition", "  inches  ", "    lbs   ", "in-lb(abs)", " lbs (abs)", "   feet   ",
     "   feet   "},
    {" Number ", " Condition", "  meters  ", "    kN    ", "kN-m (abs)", " kN (abs) ", "  meters  ",
     "  meters  "},
}};

// The smallest and largest deflection of the series.
void Deflection_Range(const PushoverControl& control, double& smallest, double& largest) {
  if (control.i_Distribution != 2) {
    smallest = control.min_deflection;
    largest = control.max_deflection;
    return;
  }
  const auto first = control.deflection.begin();
  // The clamp keeps the range from being empty, since the smallest element of an empty range
  // cannot be read, and keeps it inside the array. A point count of 0 is therefore treated as 1,
  // and a count above kMaxControlPoints reads no further than that limit.
  const auto last = first + std::clamp(control.nPoints, 1, kMaxControlPoints);
  smallest = *std::min_element(first, last);
  largest = *std::max_element(first, last);
}

void Write_Separator(OutputFile& report, int column, bool narrow) {
  // The gap goes in front of a column and not before the first. A wide line is 8 + 7 x (1 + 10) =
  // 85 characters and a narrow one 8 + 5 x (4 + 10) = 78.
  if (column > 0) Put_Blanks(report, narrow ? 4 : 1);
}

void Write_Row(RunState& state, const PushoverStep& step, bool narrow) {
  OutputFile& report = state.report;
  const double depth_scale = Is_Us_Customary(state.model.options) ? 1.0 / kInchesPerFoot : 1.0;
  // Five digits and three blanks make up the eight characters of the first header column.
  Put_Int(report, step.step, 5);
  Put_Blanks(report, 3);
  Write_Separator(report, 1, narrow);
  // Type 4 prescribes displacement and moment, which is the pinned head here; any other type
  // prints as fixed. Both texts are ten characters wide to hold the column.
  Put_Text(report, step.i_Type_BC == 4 ? " Pin-head " : "Fixed-head");
  const std::array<double, kColumns - 2> values = {step.head_deflection,
                                                   step.head_shear,
                                                   step.max_moment,
                                                   step.max_shear,
                                                   step.max_moment_depth * depth_scale,
                                                   step.max_shear_depth * depth_scale};
  const int last = narrow ? kNarrowColumns : kColumns;
  // The first two columns are already written, so column 2 takes values[0]. In the narrow table
  // the loop stops after column 5, values[3], and the depths are not printed.
  for (int column = 2; column < last; ++column) {
    Write_Separator(report, column, narrow);
    Write_Number(report, values[static_cast<std::size_t>(column - 2)], 10);
  }
  End_Line(report);
}

}  // namespace

// The head option and the distribution named on the page come from the results record, while the
// number of steps, the deflection range and the thrust come from the input control values.
void Report_Pushover(RunState& state) {
  const PushoverControl& control = state.model.loading.pushover;
  const PushoverResults& pushover = state.run_results.pushover;
  const bool narrow = state.model.options.b_NarrowReport;
  OutputFile& report = state.report;
  Write_Heading(report, "Results of Push-over Analysis");
  Put_Line(report, "Computation Methods Used for Push-over Analyses:");
  Put_Line(report, pushover.option == 0   ? " - Computations use pinned-head conditions"
                   : pushover.option == 1 ? " - Computations use fixed-head conditions"
                                          : " - Computations use both pinned-head and fixed-head "
                                            "conditions");
  Put_Line(report, pushover.distribution == 0
                       ? " - Computations use a logarithmic distribution of pile-head deflections"
                   : pushover.distribution == 1
                       ? " - Computations use an arithmetic distribution of pile-head deflections"
                       : " - Computations use user-defined pile-head deflections");
  Put_Blank_Lines(report, 1);
  double smallest = 0.0;
  double largest = 0.0;
  Deflection_Range(control, smallest, largest);
  Write_Labelled_Int(report, "Number of push-over steps", control.nPoints);
  Write_Labelled_Number(report, "Minimum pushover deflection", smallest, state.labels.length);
  Write_Labelled_Number(report, "Maximum pushover deflection", largest, state.labels.length);
  Write_Labelled_Number(report, "Axial thrust force for pushover analysis", control.axial_thrust,
                        state.labels.force);
  Put_Blank_Lines(report, 2);

  const int columns = narrow ? kNarrowColumns : kColumns;
  // Rows 0 and 1 of the header are common to both unit systems; only the third printed row is
  // chosen, row 2 for US customary and row 3 for SI.
  const std::size_t units_row = Is_Us_Customary(state.model.options) ? 2 : 3;
  for (std::size_t row : {std::size_t{0}, std::size_t{1}, units_row}) {
    for (int column = 0; column < columns; ++column) {
      Write_Separator(report, column, narrow);
      Put_Text(report, kHeader[row][static_cast<std::size_t>(column)]);
    }
    End_Line(report);
  }
  for (int column = 0; column < columns; ++column) {
    Write_Separator(report, column, narrow);
    Put_Text(report, column == 0 ? "--------" : "----------");
  }
  End_Line(report);

  Write_Plot_Line16(state, pushover.pinned_steps, pushover.fixed_steps, pushover.option);
  for (const PushoverStep& step : pushover.steps) {
    Write_Row(state, step, narrow);
    Write_Plot_Line17(state, step);
  }
}

}  // namespace ravok
