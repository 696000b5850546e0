/*
 * Builds the opening pages of the report and then drives the echo of the whole input, one block
 * after another, in the order in which the blocks appear on paper. Everything passes through the
 * one RunState: the blocks read its model and write to its report file, while the message file
 * receives the file names and the marks for the start and end of the echo. The consistency checks
 * come last and set the final status, so the closing mark is written only when the run has not
 * failed.
 */
#include "report/input_echo.h"

#include <string>

#include "report/input_echo_detail.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

const std::string kDoubleRule(80, '=');

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Minutes and seconds need the leading zero that std::to_string does not give: 7 becomes "07" and
// 59 stays "59". The remainder by 100 limits a non-negative value to two digits.
std::string Two_Digits(int value) {
  std::string text = std::to_string(value % 100);
  return text.size() < 2 ? "0" + text : text;
}

// The path of file `i` (input, report, plot, messages) below the working
// directory; a text in memory by its name as given.
std::string Shown_Path(const RunState& state, int i, const std::string& name) {
  // Index 0, the input, has its own in-memory flag; the report, plot and message files share the
  // other one.
  const bool in_memory = i == 0 ? state.media.input_in_memory : state.media.outputs_in_memory;
  return in_memory ? name : Resolve_Path(state.working_directory, name);
}

}  // namespace

void Write_Report_Header(RunState& state) {
  OutputFile& report = state.report;
  Put_Line(report, kDoubleRule);
  Put_Blank_Lines(report, 1);
  const std::string& version = state.version_string;
  // Centres the line about column 41. The fixed words take 27 characters, so a version of 5
  // characters gives 32 / 2 = 16 and the text starts in column 25. Up to 54 characters the start
  // column stays at 1 or more.
  Tab_To(report, 41 - (27 + static_cast<int>(version.size())) / 2);
  Put_Line(report, "Ravok for Windows, Version " + version);
  Put_Blank_Lines(report, 1);
  // Columns 18 and 17 follow from the same centring rule for texts of 47 and 49 characters (41 -
  // 23 and 41 - 24).
  Tab_To(report, 18);
  Put_Line(report, "Analysis of Individual Piles and Drilled Shafts");
  Tab_To(report, 17);
  Put_Line(report, "Subjected to Lateral Loading Using the p-y Method");
  Put_Blank_Lines(report, 1);
  Put_Line(report, kDoubleRule);
  Put_Blank_Lines(report, 1);
  Write_Heading(report, "Files Used for Analysis");

  const std::string& directory = state.working_directory;
  // The order input, report, plot, messages must match the label tables below and the index that
  // Shown_Path tests.
  const std::string* names[] = {&state.names.input, &state.names.report, &state.names.plot,
                                &state.names.messages};
  const bool narrow = state.model.options.b_NarrowReport;
  if (narrow) {
    constexpr const char* kLabels[] = {
        "Name of the input data file:      ", "Name of the output report file:   ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    Put_Line(report, "Path to file locations on this computer:");
    Write_Long_Text(report, directory);
    for (int i = 0; i < 4; ++i) {
      Put_Blank_Lines(report, 1);
      Put_Line(report, kLabels[i]);
      // The narrow layout gives the bare name, as the directory stands above it; the wide layout
      // gives the full path through Shown_Path.
      Write_Long_Text(report, *names[i]);
    }
  } else {
    constexpr const char* kLabels[] = {
        "Name of input data file:      ", "Name of output report file:   ",
        "Name of plot output file:     ", "Name of runtime message file: "};
    Put_Line(report, "Path to file locations:");
    Put_Line(report, directory);
    for (int i = 0; i < 4; ++i) {
      Put_Blank_Lines(report, 1);
      Put_Line(report, kLabels[i]);
      Put_Line(report, Shown_Path(state, i, *names[i]));
    }
  }

  OutputFile& messages = state.messages;
  Put_Line(messages, "File Path and Names Used for Analysis:");
  Put_Line(messages, std::string(narrow ? "Path to file locations on this computer:       "
                                        : "Path to file locations:       ") +
                         directory);
  constexpr const char* kWide[] = {
      "Name of input data file:      ", "Name of output report file:  ",
      "Name of plot output file:     ", "Name of runtime message file: "};
  constexpr const char* kNarrow[] = {
      "Name of the input data file:      ", "Name of the output report file:  ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  for (int i = 0; i < 4; ++i) {
    Put_Line(messages, std::string(narrow ? kNarrow[i] : kWide[i]) + *names[i]);
  }
}

void Write_Date_And_Title(RunState& state) {
  OutputFile& report = state.report;
  // The clock is read once, so the date and the time printed below belong to the same instant.
  const CalendarTime time = Calendar_Now(state.environment);
  Write_Heading(report, "Date and Time of Analysis");
  Put_Blanks(report, 15);
  // A month outside 1 to 12 is printed as January, which keeps the index into kMonths within 0 to
  // 11.
  const int month = time.month >= 1 && time.month <= 12 ? time.month : 1;
  Put_Text(report, std::string("Date:  ") + kMonths[month - 1] + " " + std::to_string(time.day) +
                       ", " + std::to_string(time.year));
  Tab_To(report, 51);
  Put_Text(report, "Time:  ");
  Put_Int(report, time.hour, 2);
  Put_Text(report, ":");
  Put_Text(report, Two_Digits(time.minute));
  Put_Text(report, ":");
  Put_Line(report, Two_Digits(time.second));
  Put_Blank_Lines(report, 1);

  Write_Heading(report, "Problem Title");
  for (const std::string& line : state.model.title) Put_Line(report, line);
  Put_Blank_Lines(report, 1);
}

void Write_Input_Echo(RunState& state) {
  Put_Line(state.messages, "Output of input data begun");
  Put_Blank_Lines(state.messages, 1);
  Write_Report_Header(state);
  Write_Date_And_Title(state);
  Echo_Program_Options(state);
  Echo_Pile_Structure(state);
  const bool full_analysis = state.model.options.i_Analysis_Type != 2;
  if (full_analysis) {
    Echo_Optional_Analysis_Controls(state);
    Echo_Slope_And_Batter(state);
    Echo_Soil_Layers(state);
    Echo_Multipliers(state);
    Echo_Soil_Movements(state);
    // False means Input Data Error 28: the echo ends here, without the later blocks, the
    // consistency checks or the closing mark in the message file.
    if (!Echo_Loading_Type(state)) return;
    Echo_Distributed_Loads(state);
    Echo_Pile_Head_Loading(state);
    Echo_Tip_Shear(state);
    Echo_PY_Output_Depths(state);
  }
  // An error that ended only its own block has already stopped the run; the
  // consistency checks are still made so that every fault of the input is
  // reported in one run, and the last error found sets the status.
  Check_Input_Consistency(state);
  RAVOK_RETURN_IF_FAILED(state);
  Put_Line(state.messages, "Output of input data completed");
  Put_Blank_Lines(state.messages, 1);
}

}  // namespace ravok
