// The summary tables written after the last load case: the definitions of
// the pile-head loading types, the pile-head responses of every completed
// load case (wide or compact), the largest pile-head deflection and
// rotation, and the plot record Line 13 of every completed load case.
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/run_results.h"
#include "records/unit_system.h"
#include "report/plot_file.h"
#include "report/results.h"
#include "report/results_lrfd.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

void Write_Load_Type_Definitions(OutputFile& report, bool us) {
  Put_Blank_Lines(report, 2);
  Put_Line(report, "Definitions of Pile-head Loading Conditions:");
  Put_Blank_Lines(report, 1);
  if (us) {
    Write_Lines(report,
                {"Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
                 "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
                 "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
                 "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
                 "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
                 "", ""});
  } else {
    Write_Lines(
        report,
        {"Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
         "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
         "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
         "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
         "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians", "", ""});
  }
}

// Header of the table of pile-head responses. The wide table has eight
// columns (load case I4, then seven 14-character number fields each after
// two blanks); the compact one five (load case I4, then four 12-character
// fields each after three blanks).
void Write_Response_Header(OutputFile& report, bool us, bool narrow) {
  if (narrow) {
    Write_Lines(report, {"                         Maximum        Maximum                 ",
                         "Load     Pile-head       Moment          Shear        Pile-Head ",
                         "Case    Deflection       in Pile        in Pile       Rotation  ",
                         us ? " No.      inches         in-lbs           lbs          radians  "
                            : " No.      meters          kN-m            kN           radians  ",
                         "----   ------------   ------------   ------------   ------------"});
    return;
  }
  Write_Lines(report,
              {"                                                                          "
               "Maximum        Maximum                    ",
               "Load     Pile-head       Pile-head        Axial        Pile-head          "
               "Moment          Shear          Pile-Head  ",
               "Case       Shear           Moment        Loading       Deflection         "
               "in Pile        in Pile         Rotation   ",
               us ? " No.        lbs            in-lbs          lbs           inches            "
                    "in-lbs          lbs            radians   "
                  : " No.        kN              kN-m           kN            meters            "
                    " kN-m           kN             radians   ",
               "----  --------------  --------------  --------------  --------------  "
               "--------------  --------------  --------------"});
}

// One row: the acting pile-head shear and moment (the values the column
// headings and units name, whatever the loading type), the axial thrust and
// the responses.
void Write_Response_Row(OutputFile& report, int load_case, const LoadCaseSummary& result,
                        bool narrow) {
  Put_Int(report, load_case, 4);
  if (narrow) {
    for (double value :
         {result.head_deflection, result.max_moment, result.max_shear, result.head_rotation}) {
      Put_Blanks(report, 2);
      Write_Number(report, value, 13);
    }
  } else {
    for (double value :
         {result.head_shear, result.head_moment, result.axial_thrust, result.head_deflection,
          result.max_moment, result.max_shear, result.head_rotation}) {
      Put_Blanks(report, 1);
      Write_Number(report, value, 15);
    }
  }
  End_Line(report);
}

void Write_Plot_Line13(RunState& state, const LoadCaseSummary& result, bool us) {
  std::string record;
  Plot_Real15(record, result.head_shear);
  Plot_Real15(record, result.head_deflection);
  Plot_Real15(record, result.max_moment);
  Plot_Real15(record, result.max_shear);
  Plot_Real15(record, result.head_rotation);
  Plot_Label(record,
             us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  "
                  "Rotation(rad)");
  Write_Plot_Record(state.plot, record);
}

// A number cell of width 15 without its leading blanks, decimal symbol of
// the report applied.
std::string Stripped_Number(const RunState& state, double value) {
  std::string text = Format_Number_Cell(value, 15);
  text.erase(0, text.find_first_not_of(' '));
  if (state.decimal_comma) Use_Decimal_Comma(text);
  return text;
}

}  // namespace

void Write_Summary_Tables(RunState& state) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  const bool narrow = state.model.options.b_NarrowReport;
  Write_Load_Type_Definitions(report, us);
  Write_Response_Header(report, us, narrow);
  double max_deflection = 0.0;
  double max_rotation = 0.0;
  int completed = 0;
  const auto cases = static_cast<int>(state.run_results.cases.size());
  for (int c = 1; c <= cases; ++c) {
    const LoadCaseSummary& result =
        state.run_results.cases[static_cast<std::size_t>(c - 1)].summary;
    if (!result.completed) continue;
    ++completed;
    Write_Response_Row(report, c, result, narrow);
    Write_Plot_Line13(state, result, us);
    max_deflection = std::fmax(max_deflection, std::fabs(result.head_deflection));
    max_rotation = std::fmax(max_rotation, std::fabs(result.head_rotation));
  }
  Put_Blank_Lines(report, 2);
  // Without any solution there is no largest response to state: a zero
  // would read as a result.
  if (completed == 0) return;
  Put_Line(report, "Maximum pile-head deflection = " + Stripped_Number(state, max_deflection) +
                       (us ? " inches" : " meters"));
  Put_Line(report,
           "Maximum pile-head rotation   = " + Stripped_Number(state, max_rotation) +
               " radians = " + Stripped_Number(state, max_rotation * 180.0 / std::numbers::pi) +
               " degrees");
  if (state.model.options.b_UseLRFD) Report_Lrfd_Checks(state);
}

}  // namespace ravok
