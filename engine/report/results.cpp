#include "report/results.h"

#include <cmath>
#include <string>

#include "analysis/analysis_steps.h"
#include "analysis/fd_solver.h"
#include "analysis/lrfd_run.h"
#include "analysis/run_results.h"
#include "records/pile_section.h"
#include "records/unit_system.h"
#include "report/plot_file.h"
#include "report/results_verification.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

const std::string kRule(80, '-');

// "label", tab to column 56, "= ", F12.d, unit. A value too large for F12.d
// (a rotational stiffness of 1e10 in-lb/rad or more, used to model a fixed
// head) is written as the self-choosing number cell of the same 12 columns,
// so that the value is read instead of a row of asterisks.
void Write_Condition(OutputFile& report, const char* label, double value, int decimals,
                     const char* unit) {
  Put_Label(report, label);
  const NumberText fixed = Fixed_Text(value, 12, decimals);
  // With one decimal, 9999999999.9 just fills the 12 columns, while 10000000000.0 needs 13 and
  // comes back as asterisks. Infinities and NaNs skip the number cell and print as the fixed text
  // gives them.
  if (std::isfinite(value) && fixed.view().find('*') != std::string_view::npos) {
    Write_Number(report, value, 12);
  } else {
    Put_Real_Text(report, fixed);
  }
  Put_Line(report, unit);
}

// Used for rotations, which are small numbers in radians: 0.002 would show as 0.0 with one fixed
// decimal.
void Write_Condition_Exp(OutputFile& report, const char* label, double value, const char* unit) {
  Put_Label(report, label);
  Put_Exp(report, value, 12, 3);
  Put_Line(report, unit);
}

// The loading type decides what the two values mean. The first is a shear in types 1 to 3 and a
// displacement otherwise; the second is a moment, a rotation or a rotational stiffness. Format and
// unit therefore have to be chosen together in each case.
void Write_Head_Conditions(RunState& state, const LoadCaseSummary& result) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  // One kN is about 225 lb, so the third decimal of a kN, about 0.2 lb, is close in resolution to
  // the first decimal of a pound.
  const int d = us ? 1 : 3;  // decimals of forces and moments
  const double v1 = result.value1;
  const double v2 = result.value2;
  const double q = result.axial_thrust;
  switch (result.i_Type_BC) {
    case 1:
      Put_Line(report, "Pile-head conditions are Shear and Moment (Loading Type 1)");
      Put_Blank_Lines(report, 1);
      Write_Condition(report, "Shear force at pile head           ", v1, d, us ? " lbs" : " kN");
      Write_Condition(report, "Applied moment at pile head        ", v2, d,
                      us ? " in-lbs" : " kN-m");
      Write_Condition(report, "Axial thrust load on pile head     ", q, d, us ? " lbs" : " kN");
      Put_Blank_Lines(report, 1);
      break;
    case 2:
      Put_Line(report, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      Put_Blank_Lines(report, 1);
      Write_Condition(report, "Shear force at pile head", v1, 1, us ? " lbs" : " kN");
      Write_Condition_Exp(report, "Rotation of pile head   ", v2, " radians");
      Write_Condition(report, "Axial load at pile head ", q, 1, us ? " lbs" : " kN");
      Put_Blank_Lines(report, 1);
      // The comparison is exact because the slope is a prescribed value, not a computed one; even
      // a tiny non-zero slope gets the second text.
      Put_Line(report, v2 == 0.0 ? "(Zero slope for this load indicates fixed-head conditions)"
                                 : "(Non-zero slope for this load does indicates rotated pile-head "
                                   "condition)");
      Put_Blank_Lines(report, 1);
      break;
    case 3:
      Put_Line(report, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Write_Condition(report, "Shear force at pile head", v1, d, us ? " lb" : " kN");
      Write_Condition(report, "Rotational stiffness    ", v2, d, us ? " in-lb/rad" : " kN-m/rad");
      Write_Condition(report, "Axial load at pile head ", q, d, us ? " lbs" : " kN");
      Put_Blank_Lines(report, 1);
      break;
    case 4:
      Put_Line(report, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Write_Condition(report, "Displacement of pile head", v1, 6, us ? " inches" : " meters");
      Write_Condition(report, "Moment at pile head      ", v2, d, us ? " in-lbs" : " kN-m");
      Write_Condition(report, "Axial load at pile head  ", q, d, us ? " lbs" : " kN");
      Put_Blank_Lines(report, 1);
      break;
    // Takes type 5 and any value not listed above.
    default:
      Put_Line(report,
               "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Write_Condition(report, "Displacement of pile head", v1, 6, us ? " inches" : " meters");
      Write_Condition_Exp(report, "Rotation of pile head    ", v2, " radians");
      Write_Condition(report, "Axial load on pile head  ", q, d, us ? " lbs" : " kN");
      Put_Blank_Lines(report, 1);
      break;
  }
}

// One table column: two title lines and the unit line for either unit system.
struct Column {
  const char* first;
  const char* second;
  const char* us_unit;
  const char* si_unit;
};

// Entry k heads values[k] in Write_Node_Rows, so a column added or moved here has to be added or
// moved there as well.
constexpr Column kColumns[10] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};
// Column numbers count from 1 and are reduced by one wherever they index a table. The narrow list
// leaves out total stress, soil spring and distributed load, and puts soil resistance (8) ahead of
// bending stiffness (7).
constexpr int kWideColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kNarrowColumns[] = {1, 2, 3, 4, 8, 7};

// Which columns to print, in what order and how wide. The pointer refers to one of the constant
// lists above, so a layout can be copied freely. The blanks follow a cell, the last one included.
struct TableLayout {
  const int* columns;
  int count;
  int width;
  int blanks;
};

TableLayout Layout_Of(const RunState& state) {
  // A narrow row takes 6 x (11 + 2) = 78 characters and a wide one 10 x (10 + 1) = 110.
  if (state.model.options.b_NarrowReport) return {kNarrowColumns, 6, 11, 2};
  return {kWideColumns, 10, 10, 1};
}

void Write_Table_Header(RunState& state, const TableLayout& layout) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < layout.count; ++k) {
      const Column& column = kColumns[layout.columns[k] - 1];
      // The fourth row is the dashed rule, made to the cell width so that it fits both layouts.
      if (row == 3) {
        Put_Text(report, std::string(static_cast<std::size_t>(layout.width), '-'));
      } else {
        const char* text = row == 0   ? column.first
                           : row == 1 ? column.second
                                      : (us ? column.us_unit : column.si_unit);
        Write_Text_Cell(report, text, layout.width);
      }
      Put_Blanks(report, layout.blanks);
    }
    End_Line(report);
  }
}

// True when every pile section keeps a constant elastic bending stiffness.
bool All_Sections_Elastic(const RunState& state) {
  // One section of another kind is enough for false, which selects the long note below the table.
  for (int s = 0; s < state.model.nSections; ++s) {
    if (state.model.sections.section[static_cast<std::size_t>(s)].SectionKind != kElastic) {
      return false;
    }
  }
  return true;
}

// True when no load case before `load_case` has been reported.
bool First_Reported(const RunState& state, int load_case) {
  for (int c = 1; c < load_case; ++c) {
    if (state.run_results.cases[static_cast<std::size_t>(c - 1)].summary.analysed) return false;
  }
  return true;
}

// Line 9 in front of the first load-case record of the run, whichever load
// case that is, then Line 9a with the completion code.
void Write_Plot_Load_Case_Header(RunState& state, int load_case, bool completed) {
  std::string record;
  if (First_Reported(state, load_case)) {
    Plot_Int5(record, state.load_case_count);
    Plot_Int5(record, state.nodes.nNodes);
    Plot_Int5(record, state.model.options.IUNITS);
    Plot_Label(record, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    Write_Plot_Record(state.plot, record);
    record.clear();
  }
  Plot_Int5(record, load_case);
  Plot_Int5(record, completed ? 1 : 0);
  Plot_Label(record, "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
  Write_Plot_Record(state.plot, record);
}

// Line 10 of node i, written straight into the plot file's line.
void Write_Plot_Line10(RunState& state, int i, const NodeResult& node) {
  // The fields gather in the plot file's pending line until the final Put_Line ends it, so nothing
  // else may be written to the plot file in between.
  OutputFile& plot = state.plot;
  for (const double value :
       {node.depth, node.deflection, node.moment, node.shear, node.soil_reaction, node.EI}) {
    Plot_Real15(plot, value);
  }
  Plot_Label(plot, "Line 10(");
  Put_Int(plot, i, 3);
  Put_Line(plot, Is_Us_Customary(state.model.options)
                     ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                     : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

// Walks the nodes in order: the equilibrium check of the solution, the
// table rows and Line 10 of the recorded results.
void Write_Node_Rows(RunState& state, const LoadCaseResults& record, EquilibriumCheck& check) {
  OutputFile& report = state.report;
  const NodeTable& nodes = state.nodes;
  // The equilibrium check works on the solver's own arrays, while the table and the plot file
  // print the recorded node values.
  const NodeResults& r = state.results;
  const Options& options = state.model.options;
  const TableLayout layout = Layout_Of(state);
  const bool print_table = !options.b_PrintSummaryOnly;
  // A printing increment of zero (the default) or below prints every node.
  const int increment = options.PrintingIncrement < 1 ? 1 : options.PrintingIncrement;
  const double depth_scale = Is_Us_Customary(state.model.options) ? 1.0 / kInchesPerFoot : 1.0;
  const double thrust = state.head.Q;
  const int m = nodes.nNodes;
  if (print_table) Write_Table_Header(state, layout);

  for (int i = 1; i <= m; ++i) {
    // The recorded nodes are stored from index 0, but the node table and the solver results are
    // indexed from 1.
    const NodeResult& node = record.nodes[static_cast<std::size_t>(i - 1)];
    // Net lateral load of the difference equations, F / L.
    const double load = nodes.distributed_load[i] - nodes.Es_Node[i] * Y(nodes, i);
    if (i == 1) {
      // The check starts from the shear the difference equations balance at
      // the head; under a prescribed head slope the reported head shear is a
      // one-sided estimate that differs from it by the truncation error.
      Start_Equilibrium_Check(check, fn_Head_Shear_From_Deflections(state), r.moment[1], load,
                              Y(nodes, 1));
    } else {
      Update_Equilibrium_Check(check, i, nodes.h, thrust, Y(nodes, i), load, r.shear[i],
                               r.moment[i]);
    }
    // With an increment of 5, nodes 1, 6, 11 and so on are printed; the last node appears only if
    // m - 1 is a multiple of the increment. The check above has already taken in the node, whether
    // it is printed or not.
    if (print_table && (i - 1) % increment == 0) {
      // An end node stands for half an element length. With Es = 100 and h = 6 the spring is 600
      // inside the pile and 300 at its head and tip.
      const double spring = node.Es * nodes.h * ((i == 1 || i == m) ? 0.5 : 1.0);
      const double values[10] = {node.depth * depth_scale,
                                 node.deflection,
                                 node.moment,
                                 node.shear,
                                 node.slope,
                                 node.stress,
                                 node.EI,
                                 node.soil_reaction,
                                 spring,
                                 node.distributed_load};
      for (int k = 0; k < layout.count; ++k) {
        Write_Number(report, values[layout.columns[k] - 1], layout.width);
        Put_Blanks(report, layout.blanks);
      }
      End_Line(report);
    }
    // Stands outside the printing test, so the plot file gets all nodes even when the report thins
    // out the table or prints the summary only.
    Write_Plot_Line10(state, i, node);
  }
}

// The notes explain the total-stress column (its unit is marked with an
// asterisk); the narrow layout has no such column and gets no note.
void Write_Table_Notes(RunState& state) {
  OutputFile& report = state.report;
  if (state.model.options.b_NarrowReport) return;
  if (All_Sections_Elastic(state)) {
    Write_Lines(
        report,
        {"", "* The above values of total stress are combined axial and bending stresses. ", ""});
    return;
  }
  Write_Lines(
      report,
      {"", "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
       "  tionships. Values of total stress due to combined axial and bending stresses ",
       "  are computed only for elastic sections only and do not equal the actual      ",
       "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
       "  polated from the output for nonlinear bending properties relative to the     ",
       "  magnitude of bending moment developed in the pile.", ""});
}

void Write_Output_Summary(RunState& state, int load_case, const LoadCaseSummary& result) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  const double depth_scale = us ? 1.0 / kInchesPerFoot : 1.0;
  // Writes one summary line. The labels are padded to the same length, so the equals signs and the
  // 12-column numbers line up.
  auto line = [&](const char* label, double value, const char* unit) {
    Put_Text(report, label);
    Write_Number(report, value, 12);
    Put_Line(report, unit);
  };
  Put_Blank_Lines(report, 1);
  Put_Line(report, "Output Summary for Load Case No. " + std::to_string(load_case) + ":");
  Put_Blank_Lines(report, 1);
  line("Pile-head deflection             = ", result.head_deflection, us ? " inches" : " meters");
  line("Computed slope at pile head      = ", result.head_rotation, " radians");
  line("Maximum bending moment           = ", result.max_moment, us ? " inch-lbs" : " kN-m");
  line("Maximum shear force              = ", result.max_shear, us ? " lbs" : " kN");
  // Depths are held in inches in US customary runs and divided by 12 here: 120 becomes 10 feet.
  // The other values are printed as recorded.
  line("Depth of maximum bending moment  = ", result.max_moment_depth * depth_scale,
       us ? " feet below pile head" : " meters below pile head");
  line("Depth of maximum shear force     = ", result.max_shear_depth * depth_scale,
       us ? " feet below pile head" : " meters below pile head");
  // The width of 12 matches the number cells of the lines above.
  Put_Line(report, "Number of iterations             = " + Format_Int(result.iterations, 12));
  Put_Line(report,
           "Number of zero deflection points = " + Format_Int(result.zero_deflection_points, 12));
}

}  // namespace

// Reads the node table, results, head loading and last change straight from the state, so it has
// to run before another load case overwrites them. The load case number counts from 1.
void Report_Load_Case(RunState& state, int load_case, int iterations, IterationOutcome outcome) {
  OutputFile& report = state.report;
  LoadCaseResults& record = state.run_results.cases[static_cast<std::size_t>(load_case - 1)];
  const bool completed = outcome == IterationOutcome::kConverged;
  // Written for a failed case as well; its completion code 0 tells a reader that no solution
  // follows.
  Write_Plot_Load_Case_Header(state, load_case, completed);
  LoadCaseSummary& result = record.summary;
  // The reference points into the run results, so this clears what an earlier report of the case
  // left there, and the assignments below fill the stored summary directly.
  result = LoadCaseSummary{};
  result.analysed = true;
  result.completed = completed;
  result.outcome = outcome;
  result.iterations = iterations;
  result.last_change = state.solver.dYmax;
  // The pile-head loading as given (for an LRFD combination its factored
  // shear, moment and axial thrust).
  const PileHeadCondition head = fn_Run_Load_Case_Head(state, load_case);
  result.i_Type_BC = head.i_Type_BC;
  result.value1 = fn_Head_Value1(head);
  result.value2 = fn_Head_Value2(head);
  result.axial_thrust = head.Q;
  record.nodes.clear();
  // Has to come before any printing of results, since the head conditions, node rows and output
  // summary are taken from this record. A case that did not converge keeps an empty node list.
  if (completed) Record_Solution(state, record);

  Put_Blank_Lines(report, 2);
  Put_Line(report, kRule);
  Put_Blanks(report, 17);
  Put_Line(report, "Computed Values of Pile Loading and Deflection");
  const bool lrfd = state.model.options.b_UseLRFD;
  // The LRFD title is five characters longer, so it starts two columns further left to stay near
  // the middle of the 80-column rule.
  Put_Blanks(report, lrfd ? 17 : 19);
  Put_Line(report, (lrfd ? "for Lateral Loading for LRFD Load Case Number "
                         : "for Lateral Loading for Load Case Number ") +
                       std::to_string(load_case));
  Put_Line(report, kRule);
  Put_Blank_Lines(report, 1);
  if (lrfd) {
    Put_Line(
        report,
        "Load Case No. " + std::to_string(load_case) + ":  " +
            state.model.loading.lrfd.combinations[static_cast<std::size_t>(load_case - 1)].name);
    Put_Blank_Lines(report, 2);
  }
  // A case without a solution ends here, with its title block as the only report text.
  if (!completed) return;

  Write_Head_Conditions(state, result);
  // Filled during the node walk and used by the verification after it, so the walk is needed even
  // if no table is printed.
  EquilibriumCheck check;
  Write_Node_Rows(state, record, check);
  // The notes explain the table, so they are left out along with it.
  if (!state.model.options.b_PrintSummaryOnly) Write_Table_Notes(state);
  Write_Output_Verification(state, check);
  Write_Output_Summary(state, load_case, result);
}

void Report_Load_Case_Without_Results(RunState& state, int load_case, int iterations,
                                      IterationOutcome outcome) {
  Write_Plot_Load_Case_Header(state, load_case, false);
  LoadCaseResults& record = state.run_results.cases[static_cast<std::size_t>(load_case - 1)];
  record.summary = LoadCaseSummary{};
  record.summary.analysed = true;
  record.summary.outcome = outcome;
  record.summary.iterations = iterations;
  record.summary.last_change = state.solver.dYmax;
  // Drops nodes of an earlier solution, so that the record does not pair old results with the new
  // summary.
  record.nodes.clear();
}

}  // namespace ravok
