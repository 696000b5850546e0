// Plot records of the pile-length study, the pile-head stiffness matrix, the
// push-over analysis and the buckling analysis. Each record is a row of
// int5 / real15 fields followed by its label; units are the run's internal
// units whatever a fixed label names.
#include <initializer_list>
#include <string>

#include "records/unit_system.h"
#include "report/plot_file.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

// Count int5, tab105, label followed by the load case number (intN).
void Write_Count_Record(RunState& state, int count, const char* label, int load_case) {
  std::string record;
  Plot_Int5(record, count);
  Plot_Label(record, label);
  // The load case number follows the label text directly, so a label passed in has to end with a
  // blank.
  Plot_IntN(record, load_case);
  Write_Plot_Record(state.plot, record);
}

// The values become fields in the order of the caller's list, so that order is the column order
// and has to agree with the names in the label.
void Write_Reals_Record(RunState& state, std::initializer_list<double> values, const char* label) {
  std::string record;
  for (double value : values) Plot_Real15(record, value);
  Plot_Label(record, label);
  Write_Plot_Record(state.plot, record);
}

}  // namespace

// The count is fixed at 0 and the lrfd switch changes only the wording of the label; the numeric
// field stays the same.
void Write_Plot_Line11(RunState& state, int load_case, bool lrfd) {
  Write_Count_Record(state, 0,
                     lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                          : "Line 11: Num. points on Ytop vs. Length curve for load case ",
                     load_case);
}

void Write_Plot_Line11a(RunState& state, int load_case, int points) {
  Write_Count_Record(state, points,
                     "Line 11a: Num. points on Ytop vs. pile length curve for load case ",
                     load_case);
}

void Write_Plot_Line12(RunState& state, double pile_length, double head_deflection,
                       double max_moment, double max_shear) {
  // The unit system picks only the label. The four values go out as passed in, with no conversion
  // here.
  Write_Reals_Record(state, {pile_length, head_deflection, max_moment, max_shear},
                     Is_Us_Customary(state.model.options)
                         ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                         : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
}

void Write_Plot_Line11b(RunState& state, int load_case) {
  Write_Count_Record(state, 0, "Line 11b: Num. points on Ytop vs. pile length curve for load case ",
                     load_case);
}

void Write_Plot_Line14(RunState& state, int points) {
  std::string record;
  Plot_Int5(record, points);
  Plot_Label(record, "Line 14: Number of stiffness matrix K-values computed");
  Write_Plot_Record(state.plot, record);
}

// Eight real15 fields end in column 120; two blanks put the label in
// column 123.
void Write_Plot_Line15(RunState& state, const StiffnessPoint& point) {
  std::string record;
  for (double value :
       {point.V, point.M, point.K22, point.K23, point.K32, point.K33, point.ytop, point.theta}) {
    Plot_Real15(record, value);
  }
  // The label is appended directly because the usual one starts at column 105, and the eight
  // fields already reach 8 x 15 = 120; a tab to 105 would land inside the last number.
  record += "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line16(RunState& state, int pinned_steps, int fixed_steps, int option) {
  std::string record;
  // The pinned-head count comes before the fixed-head count, and the option after both; all three
  // are integer fields, so swapping them would go unnoticed in the layout.
  Plot_Int5(record, pinned_steps);
  Plot_Int5(record, fixed_steps);
  Plot_Int5(record, option);
  Plot_Label(record,
             "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps "
             "computed, pushover BC type");
  Write_Plot_Record(state.plot, record);
}

// Two int5 and six real15 fields fill 2 x 5 + 6 x 15 = 100 columns, which still leaves the label
// its place at column 105. One more real field would run into it.
void Write_Plot_Line17(RunState& state, const PushoverStep& step) {
  std::string record;
  Plot_Int5(record, step.step);
  Plot_Int5(record, step.i_Type_BC);
  // The fourth field is the pile-head moment, whereas the report table of the same step shows the
  // pile-head shear.
  for (double value : {step.head_deflection, step.head_moment, step.max_moment, step.max_shear,
                       step.max_moment_depth, step.max_shear_depth}) {
    Plot_Real15(record, value);
  }
  Plot_Label(record, Is_Us_Customary(state.model.options)
                         ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), "
                           "Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                         : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), "
                           "PO Shear(kN), X Mmax(m), X MaxV(m)");
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line17a(RunState& state, int points, double capacity, double a, double b) {
  std::string record;
  Plot_Int5(record, points);
  Plot_Real15(record, capacity);
  Plot_Real15(record, a);
  Plot_Real15(record, b);
  Plot_Label(record, Is_Us_Customary(state.model.options)
                         ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), "
                           "a slope, b intercept"
                         : "Line 17a: Num. Buckling points, Buckling capacity (kN), a "
                           "slope, b intercept");
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line18(RunState& state, double thrust, double head_deflection, double max_moment,
                       double max_shear) {
  Write_Reals_Record(
      state, {thrust, head_deflection, max_moment, max_shear},
      Is_Us_Customary(state.model.options)
          ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
          : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
}

}  // namespace ravok
