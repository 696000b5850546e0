/*
 * Writes the plot records for the run options and the section count, and the zero-filled records
 * that stand in for analyses with nothing to show. A record starts as an empty or preset string,
 * takes its numbers from left to right, then its label, and goes out whole, so the order of the
 * calls is the file layout.
 */
#include "report/plot_file.h"

#include "run/run_state.h"

namespace ravok {

void Write_Plot_Line1(RunState& state) {
  std::string record;
  Plot_Int5(record, state.model.options.i_Analysis_Type);
  Plot_Int5(record, state.model.options.IUNITS);
  Plot_Int5(record, state.model.options.ib_ComputeKmatrix_1T0F ? 1 : 0);
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line2(RunState& state) {
  std::string record;
  Plot_Int5(record, state.model.nSections);
  Plot_Label(record, "Line 2 : Total number of sections");
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line6_None(RunState& state) {
  // The zero is typed out as a five-character field with the digit in its last column.
  std::string record = "    0";
  Plot_Label(record, "Line 6 : number of output p-y curves");
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line16_None(RunState& state) {
  std::string record;
  Plot_Int5(record, 0);
  Plot_Int5(record, 0);
  Plot_Int5(record, 0);
  Plot_Label(record, "Line 16: Number pushover steps computed, pushover BC type");
  Write_Plot_Record(state.plot, record);
}

void Write_Plot_Line18_None(RunState& state) {
  std::string record;
  Plot_Int5(record, 0);
  Plot_Real15(record, 0.0);
  Plot_Real15(record, 0.0);
  Plot_Label(record, "Line 18: Number of buckling points computed, Vtop, Mtop");
  Write_Plot_Record(state.plot, record);
}

}  // namespace ravok
