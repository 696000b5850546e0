// The LRFD performance table: one row per load combination and pile section,
// columns chosen from fifteen (identifiers, resistance factors, factored
// capacities, developed moment and shear, their fractions of the capacity
// with the pass/fail verdict, pile-head response and combination name).
#include "report/results_lrfd.h"

#include <string>

#include "analysis/lrfd_run.h"
#include "records/loading.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Prints the LRFD checks as fixed-width tables, followed by a block for the most heavily used
// section. Form_Lrfd_Checks fills the rows in the run's record; Write_LRFD_Performance then counts
// the failures, records a warning for each, prints, and returns the count for the record. A table
// is a list of column codes from 1 to 15. Each code picks the heading and width from kColumns and
// the value in Put_Value, so a change to a column has to be made in both places.
struct LrfdColumn {
  const char* header[4];  // header rows; nullptr rows are blank (listed rows sit lowest)
  const char* us_unit;    // unit row, nullptr when blank
  const char* si_unit;
  // Sets the heading, unit and dash cells only. Put_Value writes its values with widths of its
  // own, which must add up to this one to keep the column straight.
  int width;
};

// Columns 1 to 15. The identifier columns are as wide as their values: an
// integer cell of width 4 (or 7) followed by three blanks.
constexpr LrfdColumn kColumns[15] = {
    {{nullptr, "Load", "Case", " No."}, nullptr, nullptr, 7},
    {{nullptr, nullptr, "Section", "  No.  "}, nullptr, nullptr, 10},
    {{nullptr, "Resistance", "  Factor  ", "for Moment"}, nullptr, nullptr, 10},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   ", 12},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   ", 12},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, nullptr, nullptr, 12},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, nullptr, nullptr, 13},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    ", 12},
    {{nullptr, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  ", 12},
    {{nullptr, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians ", 12},
    {{nullptr, nullptr, nullptr, "        Name of Load Case Combination        "},
     nullptr,
     nullptr,
     45},
    {{nullptr, "Resistance", "  Factor  ", " for Shear"}, nullptr, nullptr, 10},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    ", 12},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, nullptr, nullptr, 12},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, nullptr, nullptr, 13},
};

// Codes in printing order, counted from 1. The widths add up to 157, and with ten single blanks
// between the columns a line takes 167 characters.
constexpr int kNormal[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The four shear columns stand beside their moment counterparts or the developed shear, which
// lengthens the line to 218 characters.
constexpr int kNormalShear[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
// Six columns of 64 characters in all with five gaps of 4 make a line of 84. The fraction column
// is left out and only the verdict is kept.
constexpr int kNarrowMoment[] = {1, 2, 3, 4, 5, 7};
// Printed as a second table below the moment table, again 84 characters wide. It repeats codes 1
// and 2 so that its rows can be identified on their own.
constexpr int kNarrowShear[] = {1, 2, 12, 13, 8, 15};

// A text centred in a cell of width w, the larger half of the spare blanks
// before it; a text longer than the cell is cut.
void Put_Text_Cell(OutputFile& file, std::string_view text, int width) {
  // Cutting first keeps the spare width from going negative.
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(width));
  const int spare = width - static_cast<int>(shown.size());
  // For "Load" in a cell of 7 the spare is 3, giving 2 blanks before and 1 after. An empty text
  // gives a cell of blanks only.
  const int before = (spare + 1) / 2;
  Put_Blanks(file, before);
  Put_Text(file, shown);
  Put_Blanks(file, spare - before);
}

// A fraction of exactly 1.0 fails, in agreement with the count in Write_LRFD_Performance. The
// three texts are each 13 characters long, the width of columns 7 and 15.
void Put_Verdict(OutputFile& file, bool checked, double fraction) {
  Put_Text(file, !checked ? "    N/A      " : fraction < 1.0 ? "   Pass      " : "   FAIL      ");
}

// A factored capacity: " Infinite " for an elastic section, "N/A" for a
// section without a shear capacity (nothing to check against).
void Put_Capacity(OutputFile& file, const LrfdSectionCheck& row, bool checked, double capacity) {
  // Tested first because an elastic section also arrives with checked false and would otherwise be
  // shown as N/A.
  if (row.b_Elastic) {
    Put_Text_Cell(file, " Infinite ", 12);
  } else if (!checked) {
    Put_Text_Cell(file, "    N/A   ", 12);
  } else {
    Write_Number(file, capacity, 12);
  }
}

// An elastic section shows N/A here although its capacity reads Infinite, since there is no finite
// capacity to take a fraction of.
void Put_Fraction(OutputFile& file, bool checked, double fraction) {
  if (checked) {
    Write_Number(file, fraction, 12);
  } else {
    Put_Text_Cell(file, "    N/A   ", 12);
  }
}

void Put_Value(OutputFile& file, int code, const LrfdSectionCheck& row, std::string_view name) {
  const bool moment_checked = !row.b_Elastic;
  // Shear needs both conditions: the section must not be elastic and must have a shear capacity to
  // check against.
  const bool shear_checked = !row.b_Elastic && row.b_ShearChecked;
  switch (code) {
    case 1:
      // The integer field and the blanks fill the column: 4 + 3 = 7 here, and 7 + 3 = 10 for the
      // section number.
      Put_Int(file, row.combination, 4);
      Put_Blanks(file, 3);
      break;
    case 2:
      Put_Int(file, row.section, 7);
      Put_Blanks(file, 3);
      break;
    case 3:
    case 12:
      // The two resistance factors share a layout of 7 + 3 = 10 characters with two decimals.
      Put_Fixed(file, code == 3 ? row.phi_moment : row.phi_shear, 7, 2);
      Put_Blanks(file, 3);
      break;
    case 4:
      Put_Capacity(file, row, moment_checked, row.moment_capacity);
      break;
    case 13:
      Put_Capacity(file, row, shear_checked, row.shear_capacity);
      break;
    case 5:
      Write_Number(file, row.developed_moment, 12);
      break;
    case 8:
      Write_Number(file, row.developed_shear, 12);
      break;
    case 6:
      Put_Fraction(file, moment_checked, row.moment_fraction);
      break;
    case 14:
      Put_Fraction(file, shear_checked, row.shear_fraction);
      break;
    case 7:
      Put_Verdict(file, moment_checked, row.moment_fraction);
      break;
    case 15:
      Put_Verdict(file, shear_checked, row.shear_fraction);
      break;
    case 9:
      Write_Number(file, row.head_deflection, 12);
      break;
    case 10:
      Write_Number(file, row.head_rotation, 12);
      break;
    // Code 11, the combination name. It is set against the left edge, unlike the centred headings,
    // and is cut or filled to 45 characters; an empty name leaves a blank cell.
    default: {
      const std::string_view shown = name.substr(0, 45);
      Put_Text(file, shown);
      Put_Blanks(file, 45 - static_cast<int>(shown.size()));
      break;
    }
  }
}

void Write_Table(RunState& state, std::span<const LrfdSectionCheck> rows,
                 std::span<const int> columns, int separator) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  for (int line = 0; line < 6; ++line) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      // The codes count from 1 and the array from 0, so code 1 reads kColumns[0].
      const LrfdColumn& column = kColumns[columns[k] - 1];
      if (k > 0) Put_Blanks(report, separator);
      if (line == 5) {
        Put_Text(report, std::string(static_cast<std::size_t>(column.width), '-'));
        continue;
      }
      const char* text = line < 4 ? column.header[line] : (us ? column.us_unit : column.si_unit);
      // A missing heading or unit is still written as blanks of full width, or the columns to its
      // right would shift.
      Put_Text_Cell(report, text == nullptr ? "" : text, column.width);
    }
    End_Line(report);
  }
  const LrfdData& lrfd = state.model.loading.lrfd;
  for (const LrfdSectionCheck& row : rows) {
    // Combination numbers start at 1. A number outside the model's list gets an empty name instead
    // of reading beyond the list. The view refers to text held in the model and is used only
    // within this pass.
    const std::string_view name =
        row.combination >= 1 && row.combination <= lrfd.nCombinations
            ? std::string_view(
                  lrfd.combinations[static_cast<std::size_t>(row.combination - 1)].name)
            : std::string_view();
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (k > 0) Put_Blanks(report, separator);
      Put_Value(report, columns[k], row, name);
    }
    End_Line(report);
  }
}

// "label" followed by an I12 or a number cell of width 12 and the unit.
void Put_Labelled_Int(OutputFile& file, const char* label, int value) {
  // Leaves the line open, unlike Put_Labelled_Number, so that the caller can add the note on a
  // tapered section before ending it.
  Put_Text(file, label);
  Put_Int(file, value, 12);
}

void Put_Labelled_Number(OutputFile& file, const char* label, double value, const char* unit) {
  Put_Text(file, label);
  Write_Number(file, value, 12);
  Put_Line(file, unit);
}

// The combination and section whose developed moment (or shear) is the
// largest fraction of its factored capacity; rows without a capacity
// (elastic sections; for shear, sections without a shear capacity) take no
// part. Ties keep the earlier row.
const LrfdSectionCheck* Greatest(std::span<const LrfdSectionCheck> rows, bool shear) {
  const LrfdSectionCheck* found = nullptr;
  for (const LrfdSectionCheck& row : rows) {
    // Must come before the comparison, so that the fraction of a row that was not checked can
    // never win.
    if (row.b_Elastic || (shear && !row.b_ShearChecked)) continue;
    const double fraction = shear ? row.shear_fraction : row.moment_fraction;
    // The strict comparison keeps the earlier row: of the fractions 0.80, 0.95 and 0.95 the second
    // row is returned.
    if (found == nullptr || fraction > (shear ? found->shear_fraction : found->moment_fraction)) {
      found = &row;
    }
  }
  // Null when no row takes part, so callers must test it. Otherwise it points into the caller's
  // rows and is valid only as long as they are.
  return found;
}

// Labels of the block of the greatest developed moment or shear.
struct GreatestLabels {
  const char* title;
  const char* node;
  const char* depth;
  const char* developed;
  const char* capacity;
  const char* fraction;
};

// The numeric labels are padded to 40 characters, as are the two written directly in
// Write_Greatest_Block, so that the values line up in one column.
constexpr GreatestLabels kMomentLabels = {
    "The load case and pile section with the greatest level of developed moment ",
    "Node Number of Max. Developed Moment  = ",
    "Depth of Maximum Developed Moment     = ",
    "Maximum Developed Bending Moment      = ",
    "Factored Moment Capacity at Node      = ",
    "Fraction of Allowable Moment Capacity = "};
constexpr GreatestLabels kShearLabels = {
    "The load case and pile section with the greatest level of developed shear ",
    "Node Number of Maximum Shear Force    = ",
    "Depth of Maximum Developed Shear      = ",
    "Maximum Developed Shear Force         = ",
    "Factored Shear Capacity at Node       = ",
    "Fraction of Allowable Shear Capacity  = "};

void Write_Greatest_Block(RunState& state, const LrfdSectionCheck& row, bool shear) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  const GreatestLabels& labels = shear ? kShearLabels : kMomentLabels;
  // Used for the developed value and the capacity, which are printed as they are stored; only the
  // depth is converted.
  const char* unit = shear ? (us ? " lbs" : " kN ") : (us ? " in-lbs" : " kN-m");
  Put_Blank_Lines(report, 1);
  Put_Line(report, labels.title);
  Put_Line(report, "capacity:");
  Put_Blank_Lines(report, 1);
  Put_Labelled_Int(report, "LRFD Load Case No.                    = ", row.combination);
  End_Line(report);
  Put_Labelled_Int(report, "Pile Section No.                      = ", row.section);
  if (row.b_Tapered) Put_Text(report, "  (Note this section is tapered)");
  End_Line(report);
  Put_Labelled_Int(report, labels.node, shear ? row.shear_node : row.moment_node);
  End_Line(report);
  const double depth = shear ? row.shear_depth : row.moment_depth;
  // In US units the depth is held in inches and shown in feet, so 120 is printed as 10 ft. SI
  // depths are printed unchanged in metres.
  Put_Labelled_Number(report, labels.depth, us ? depth / kInchesPerFoot : depth, us ? " ft" : " m");
  Put_Labelled_Number(report, labels.developed, shear ? row.developed_shear : row.developed_moment,
                      unit);
  // This is the capacity at the node of the greatest value, a different member from the section
  // capacity in the table, so the two figures need not agree.
  Put_Labelled_Number(report, labels.capacity,
                      shear ? row.shear_capacity_at_node : row.moment_capacity_at_node, unit);
  // A fraction has no unit; the empty text still ends the line.
  Put_Labelled_Number(report, labels.fraction, shear ? row.shear_fraction : row.moment_fraction,
                      "");
}

}  // namespace

int Write_LRFD_Performance(RunState& state, std::span<const LrfdSectionCheck> rows,
                           bool with_shear) {
  OutputFile& report = state.report;
  int failures = 0;
  for (const LrfdSectionCheck& row : rows) {
    // Elastic sections have no capacity to exceed and cannot fail.
    if (row.b_Elastic) continue;
    if (row.moment_fraction >= 1.0) ++failures;
    // Counted apart from moment, so a row that fails in both adds 2 to the count.
    if (with_shear && row.b_ShearChecked && row.shear_fraction >= 1.0) ++failures;
  }
  // Records one warning per failed check: three failures record warning -400 three times.
  for (int k = 0; k < failures; ++k) Record_Warning(state, -400);

  Write_Heading(report, "LRFD Performance by Load Case Combination");
  // The narrow layout splits moment and shear into two tables with gaps of 4, where the normal
  // layout keeps everything in one table with gaps of 1.
  if (state.model.options.b_NarrowReport) {
    Write_Table(state, rows, kNarrowMoment, 4);
    if (with_shear) {
      Put_Blank_Lines(report, 1);
      Write_Table(state, rows, kNarrowShear, 4);
    }
  } else if (with_shear) {
    Write_Table(state, rows, kNormalShear, 1);
  } else {
    Write_Table(state, rows, kNormal, 1);
  }
  Put_Blank_Lines(report, 1);
  if (failures == 0) {
    Put_Line(report, "All LRFD load combinations have passed for all pile sections.");
  } else {
    Put_Line(report, std::to_string(failures) + " LRFD load combinations have failed.");
  }
  // No block is written when every section is elastic, because Greatest then returns null.
  if (const LrfdSectionCheck* row = Greatest(rows, false)) Write_Greatest_Block(state, *row, false);
  if (with_shear) {
    if (const LrfdSectionCheck* row = Greatest(rows, true)) Write_Greatest_Block(state, *row, true);
  }
  return failures;
}

void Report_Lrfd_Checks(RunState& state) {
  RunResults& results = state.run_results;
  // Has to run first, since the table, the failure count and the JSON document's "lrfd" block all
  // read the rows it forms.
  Form_Lrfd_Checks(state, results.lrfd_checks);
  // The count of sections is tested before the first one is read. The shear capacity of that
  // section decides whether the shear columns appear; within them, a row without a shear check
  // shows N/A.
  const bool with_shear =
      state.model.nSections >= 1 && state.model.sections.section[0].shear_capacity > 0.0;
  // Stored so that the JSON document reports the same count as the text report.
  results.lrfd_failures = Write_LRFD_Performance(state, results.lrfd_checks, with_shear);
}

}  // namespace ravok
