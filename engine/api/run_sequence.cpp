// The run sequence: one call, one complete run. Every step is followed by a
// test of the run status; an error sends the run straight to the end-of-run
// step, which always writes the final status lines, closes the files and
// returns the status code.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "analysis/lrfd_run.h"
#include "analysis/optional_analyses.h"
#include "api/json_output.h"
#include "api/load_case.h"
#include "api/output_checks.h"
#include "api/run_files.h"
#include "input/input_file.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "input/model_conversion.h"
#include "input_conversion.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "report/buckling_report.h"
#include "report/input_echo.h"
#include "report/plot_file.h"
#include "report/pushover_report.h"
#include "report/results.h"
#include "report/stiffness_matrix_report.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/thin_layers.h"
#include "run/units.h"
#include "section/bending_driver.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr const char* kFileDescriptions[] = {"the input data file", "the output report file",
                                             "the plot output file", "the runtime message file",
                                             "the JSON results file"};

// Also drops a carriage return, so lines ending in CR LF give clean names. Leading blanks stay,
// and a text of blanks only becomes empty.
std::string Trim_Trailing_Blanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.pop_back();
  }
  return text;
}

// Must run before Run_Steps: the start time, the decimal sign and the working directory set here
// are used by all later steps. An empty version string or directory in the environment is replaced
// by the built-in one or the current directory.
void Begin_Run(RunState& state, int mode, const RunEnvironment& environment) {
  state.environment = environment;
  state.start_seconds = Wall_Seconds(environment);
  state.decimal_comma = mode == 2;
  state.version_string =
      environment.version_string.empty() ? Build_Version_String() : environment.version_string;
  state.working_directory =
      environment.working_directory.empty() ? Current_Directory() : environment.working_directory;
}

// Runtime Error 17 for the first blank name, in the order input, report,
// plot, message file.
bool Check_Names_Not_Blank(RunState& state) {
  constexpr const char* kTexts[] = {
      "Input data filename information corrupted. No analysis was performed.",
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  const std::string* names[] = {&state.names.input, &state.names.report, &state.names.plot,
                                &state.names.messages};
  for (int i = 0; i < 4; ++i) {
    if (names[i]->find_first_not_of(" \t") == std::string::npos) {
      Write_Block_To_Standard_Error(17, {kTexts[i]});
      state.i_Error_Code = 217;
      return false;
    }
  }
  return true;
}

// Runtime Error 8: an output file that would replace the input data file or
// another output file. Checked before anything is opened, so that the input
// is never truncated.
bool Check_Names_Distinct(RunState& state) {
  // Outputs in memory replace no file; an input in memory is no file to
  // replace.
  if (state.media.outputs_in_memory) return true;
  const std::string paths[] = {Resolve_Path(state.working_directory, state.names.input),
                               Resolve_Path(state.working_directory, state.names.report),
                               Resolve_Path(state.working_directory, state.names.plot),
                               Resolve_Path(state.working_directory, state.names.messages),
                               Resolve_Path(state.working_directory, state.names.json)};
  // The JSON results file takes part only when one is named, the three
  // output files only when they are written.
  const int files = state.names.json.empty() ? 4 : 5;
  const int first = state.media.input_in_memory ? 1 : 0;
  const auto takes_part = [&state, first](int file) {
    return file >= first &&
           ((file != 1 && file != 2 && file != 3) || state.environment.write_output_files);
  };
  FileIdentity identities[5];
  for (int file = 0; file < files; ++file) {
    if (takes_part(file)) identities[file] = File_Identity_Of(paths[file]);
  }
  for (int later = 1; later < files; ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      if (!takes_part(later) || !takes_part(earlier)) continue;
      if (!Same_File(identities[later], identities[earlier])) continue;
      std::string problem = "Problem:  The name of ";
      problem += kFileDescriptions[later];
      problem += " is the same as the name of ";
      problem += kFileDescriptions[earlier];
      problem += ".";
      Write_Block_To_Standard_Error(
          8, {problem, "          File name: " + paths[later],
              files == 4 ? "Solution: Give each of the four files of the run its own name. "
                           "No analysis was performed."
                         : "Solution: Give each of the files of the run its own name. "
                           "No analysis was performed."});
      state.i_Error_Code = 208;
      return false;
    }
  }
  return true;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using InputFile = std::unique_ptr<std::FILE, CloseFile>;

// Opens the output files (the JSON results file only when one is named),
// then the input data file, whose lines the reader reads as it needs them;
// or, for a run in memory, starts the texts that take their place.
bool Open_Files(RunState& state, InputFile& input_file) {
  const std::string& directory = state.working_directory;
  OutputFile* outputs[] = {&state.report, &state.plot, &state.messages, &state.json};
  const std::string* names[] = {&state.names.report, &state.names.plot, &state.names.messages,
                                &state.names.json};
  const bool comma[] = {state.decimal_comma, false, state.decimal_comma, false};
  const int files = state.names.json.empty() ? 3 : 4;
  for (int i = 0; i < files; ++i) {
    // Files not written stay closed: what is written to them is dropped.
    if (i < 3 && !state.environment.write_output_files) continue;
    if (state.media.outputs_in_memory) {
      Open_Memory_Output(*outputs[i], *names[i], comma[i]);
      continue;
    }
    const std::string path = Resolve_Path(directory, *names[i]);
    if (!Open_Output(*outputs[i], path, comma[i])) {
      std::string problem = "Problem:  ";
      problem += kFileDescriptions[i + 1];
      problem += " cannot be created.";
      Write_Block_To_Standard_Error(
          7, {problem, "          File name: " + path,
              "Solution: Check that the folder exists and that the file may be "
              "written. No analysis was performed."});
      state.i_Error_Code = 207;
      return false;
    }
  }

  if (state.media.input_in_memory) {
    Attach_Input_Text(state.input, state.media.input_text);
    return true;
  }
  const std::string input_path = Resolve_Path(directory, state.names.input);
  // Only a regular file is opened (Input_File_Problem says why not).
  std::FILE* input =
      Input_File_Problem(input_path).empty() ? std::fopen(input_path.c_str(), "rb") : nullptr;
  if (input == nullptr) {
    Write_Error_Block(
        state, {.kind = ErrorKind::kRuntime, .number = 1, .blank_lines_before = 2},
        {"Problem:  The input data file cannot be opened.", "          File name: " + input_path,
         "Solution: Check that the file exists and that it may be read.", ""});
    return false;
  }
  input_file.reset(input);
  Attach_Input_File(state.input, input);
  return true;
}

// A JSON input: its whole text, converted to the canonical keyword text,
// which the reader then reads as any input data file (the report names the
// JSON file). An error of the JSON form is written where the reader's would
// be, and stops the run the same way.
void Load_Json_Input(RunState& state) {
  InputText& input = state.input;
  std::size_t lines = 0;
  while (Have_Line(input, lines)) ++lines;
  if (input.too_large) return Stop_With_Input_Too_Large(state);
  InputConversion conversion = Convert_Model_To_Input(Input_Lines_Text(input), state.decimal_comma);
  if (conversion.status != 0) {
    Put_Bytes(state.report, conversion.report);
    Put_Bytes(state.messages, conversion.messages);
    state.i_Error_Code = conversion.status;
    state.b_Premature_End_Written = true;
    return;
  }
  Load_Input_Text(input, conversion.output);
  input.line_paths = std::move(conversion.line_paths);
}

// Section numbers start at 1. The loop stops at the first section that fails, and since nothing is
// returned the caller must test the run status itself.
void Compute_All_Sections(RunState& state, const char* start_text, const char* end_text) {
  const int sections = state.model.nSections;
  for (int n = 1; n <= sections; ++n) {
    Put_Line(state.messages, start_text + std::to_string(n));
    Put_Line(state.report, "Pile Section No. " + std::to_string(n) + ":");
    Put_Line(state.report, std::string(19, '-'));
    Compute_Bending_Properties(state, n);
    // Tested before the end text is written, so the message file reports a section as completed
    // only when it was.
    RAVOK_RETURN_IF_FAILED(state);
    Put_Line(state.messages, end_text + std::to_string(n));
  }
}

void Write_Bending_Heading(RunState& state, const char* thrust_source) {
  Write_Heading(state.report,
                "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  Put_Line(state.report, thrust_source);
  Put_Line(state.report,
           "Number of Pile Sections Analyzed = " + std::to_string(state.model.nSections));
}

void Record_Bending_End(RunState& state) {
  // Read by End_Run for the moment-curvature runtime; the flag tells it that this time was really
  // taken.
  state.bending_end_seconds = Wall_Seconds(state.environment);
  state.bending_end_recorded = true;
}

}  // namespace

void Prepare_Load_Cases(RunState& state) {
  Set_Unit_Labels(state);
  Convert_To_Internal_Units(state);
  RAVOK_RETURN_IF_FAILED(state);

  const Options& options = state.model.options;
  if (options.i_Analysis_Type == 2) {
    Write_Plot_Line2(state);
    if (state.model.nSections > 0) {
      Write_Bending_Heading(state, "Axial thrust force values were determined from input values");
    }
    Compute_All_Sections(state, "Start computing nonlinear bending stiffness of EI only section ",
                         "Completed computing nonlinear bending stiffness of EI only section ");
    RAVOK_RETURN_IF_FAILED(state);
    Record_Bending_End(state);
    return;
  }

  Write_Plot_Line2(state);
  Build_Node_Table(state);
  RAVOK_RETURN_IF_FAILED(state);
  Check_Layers_Without_Nodes(state);
  if (options.i_Analysis_Type == 3) {
    // Interaction diagrams name the input thrusts as their source; asked for
    // without an axial-thrust section, a run without LRFD takes the thrusts
    // of its load cases instead (input/loading_thrusts.cpp) and says so.
    const bool input_thrusts = options.b_ComputeInteraction &&
                               (options.b_UseLRFD || state.model.loading.thrust_input.b_Read);
    Write_Bending_Heading(
        state, input_thrusts ? "Axial thrust force values were determined from input values"
               : options.b_UseLRFD
                   ? "Axial thrust force values were determined from LRFD load combinations"
                   : "Axial thrust force values were determined from pile-head loading conditions");
    Compute_All_Sections(state, "Starting computation of nonlinear bending stiffness for section ",
                         "Completed computation of nonlinear bending stiffness for section ");
    RAVOK_RETURN_IF_FAILED(state);
    Record_Bending_End(state);
  }

  Compute_Equivalent_Depths(state);
  RAVOK_RETURN_IF_FAILED(state);
  // An LRFD run analyses its load combinations in place of load cases.
  state.load_case_count =
      options.b_UseLRFD ? state.model.loading.lrfd.nCombinations : state.model.nLoadCases;
}

namespace {

// The run from the file checks to the last optional analysis; returns as
// soon as the run has failed.
void Run_Steps(RunState& state) {
  if (!Check_Names_Not_Blank(state) || !Check_Names_Distinct(state)) return;
  InputFile input_file;
  if (!Open_Files(state, input_file)) return;

  if (!Have_Line(state.input, 0)) {
    if (state.input.too_large) return Stop_With_Input_Too_Large(state);
    Stop_With_Error(state, "INP00025", 125);
    return;
  }
  if (Is_Json_Model(state.input.lines.front())) {
    Load_Json_Input(state);
    RAVOK_RETURN_IF_FAILED(state);
  }
  state.input.next = 1;  // the reader starts after the format tag
  if (First_Item(state.input) != kFormatTag) {
    // A file without the tag is not an input data file of this engine.
    Stop_With_Unrecognized_Line(state, Keyword_Form(state.input.lines.front()));
    return;
  }
  Read_Input_Data(state);
  Detach_Input(state.input);  // nothing after "END" is read
  input_file.reset();
  RAVOK_RETURN_IF_FAILED(state);

  Put_Line(state.messages, "Reading of input data completed");
  Set_Unit_Labels(state);
  Rewind_Output(state.report);
  Write_Plot_Line1(state);
  // The LRFD loading is checked and its factored loads are formed before
  // the echo, which prints them (and the block of a fault at its place).
  Check_Lrfd_Input(state);
  if (state.model.options.b_UseLRFD && state.model.options.i_Analysis_Type != 2 &&
      state.lrfd.input_fault == LrfdInputFault::kNone) {
    Form_Lrfd_Loads(state);
  }
  Write_Input_Echo(state);
  RAVOK_RETURN_IF_FAILED(state);
  Prepare_Load_Cases(state);
  RAVOK_RETURN_IF_FAILED(state);
  const Options& options = state.model.options;
  if (options.i_Analysis_Type == 2) return;
  if (options.b_PrintPYCurves) {
    Print_PY_Curves_At_Depths(state);
    RAVOK_RETURN_IF_FAILED(state);
  } else {
    Write_Plot_Line6_None(state);
  }

  for (int load_case = 1; load_case <= state.load_case_count; ++load_case) {
    Analyze_Load_Case(state, load_case);
    if (Run_Failed(state) && !state.load_case.type4_without_convergence) return;
  }
  RAVOK_RETURN_IF_FAILED(state);

  Write_Summary_Tables(state);
  RAVOK_RETURN_IF_FAILED(state);
  Put_Line(state.messages, "Completed Analysis of All Pile Loading Cases");

  if (options.ib_ComputeKmatrix_1T0F) {
    Put_Line(state.messages, "Computing pile-head stiffness matrix components");
    Compute_Stiffness_Matrix(state);
    RAVOK_RETURN_IF_FAILED(state);
    Report_Stiffness_Matrix(state);
    RAVOK_RETURN_IF_FAILED(state);
  }
  if (options.b_ComputePushover) {
    Compute_Pushover(state);
    RAVOK_RETURN_IF_FAILED(state);
    Report_Pushover(state);
    RAVOK_RETURN_IF_FAILED(state);
  } else {
    Write_Plot_Line16_None(state);
  }
  if (options.b_ComputeBuckling) {
    Limit_Buckling_Compression(state);
    if (state.run_results.buckling.reduced_to_structure) Write_Buckling_Capacity_Warning(state);
    Compute_Buckling(state);
    RAVOK_RETURN_IF_FAILED(state);
    Report_Buckling(state);
    RAVOK_RETURN_IF_FAILED(state);
  } else {
    Write_Plot_Line18_None(state);
  }
}

// "= <seconds> seconds": F15.3 stripped of its blanks.
std::string Seconds_Text(const RunState& state, double seconds) {
  std::string text = Format_Fixed(seconds, 15, 3);
  // The fixed-width number is padded on the left; erasing up to the first non-blank removes the
  // padding. For 12.3456 the 15-wide field holds 9 blanks and "12.346", and "12.346 seconds" is
  // returned.
  text.erase(0, text.find_first_not_of(' '));
  if (state.decimal_comma) Use_Decimal_Comma(text);
  return text + " seconds";
}

int End_Run(RunState& state) {
  Check_Outputs_Before_End(state);
  const int code = state.i_Error_Code;
  if (code >= 101 && code <= 199) {
    Write_Lines_To_Both(
        state, {"The analysis ended due to input error No. " + std::to_string(code - 100) + "."});
  } else if (code >= 201 && code <= 299) {
    Write_Lines_To_Both(
        state, {"The analysis ended due to runtime error No. " + std::to_string(code - 200) + "."});
  }
  if (state.warnings.any_warning) {
    Write_Lines(state.messages, {"",
                                 "The analysis ended with one or more warning messages. See the "
                                 "output report file for more details.",
                                 ""});
    Summarize_Warnings(state);
  }
  if (code == 0) {
    Write_Lines_To_Both(state, {state.converged_case_count == state.load_case_count
                                    ? "The analysis ended normally."
                                    : "The analysis ended with one or more load cases with no "
                                      "solution."});
  }
  const double now = Wall_Seconds(state.environment);
  const double bending_end =
      state.bending_end_recorded ? state.bending_end_seconds : state.start_seconds;
  Put_Line(state.messages, "Runtime in moment-curvature computations = " +
                               Seconds_Text(state, bending_end - state.start_seconds));
  Put_Line(state.messages, "Total runtime for analysis               = " +
                               Seconds_Text(state, now - state.start_seconds));

  const bool report_closed = Close_Output(state.report);
  const bool messages_closed = Close_Output(state.messages);
  Check_Outputs_Closed(state, report_closed, messages_closed);
  Record_Run_Outcome(state, Run_Return_Value(state));
  return Write_Json_Results(state);
}

// The name of a text in memory as given, or kMemoryName for none.
std::string Memory_Name(const std::string& name, bool in_memory) {
  return in_memory && name.find_first_not_of(" \t") == std::string::npos ? kMemoryName : name;
}

}  // namespace

int Run_Analysis_With(const RunFileNames& names, const RunMedia& media, int mode,
                      const RunEnvironment& environment, RunTexts* texts, RunResults* results) {
  auto owned = std::make_unique<RunState>();
  RunState& state = *owned;
  Begin_Run(state, mode, environment);
  state.media = media;
  const bool out = media.outputs_in_memory;
  state.names = {Memory_Name(Trim_Trailing_Blanks(names.input), media.input_in_memory),
                 Memory_Name(Trim_Trailing_Blanks(names.report), out),
                 Memory_Name(Trim_Trailing_Blanks(names.plot), out),
                 Memory_Name(Trim_Trailing_Blanks(names.messages), out),
                 Trim_Trailing_Blanks(names.json)};
  Run_Steps(state);
  const int status = End_Run(state);
  if (texts != nullptr) {
    *texts = {std::move(state.report.text), std::move(state.plot.text),
              std::move(state.messages.text), std::move(state.json.text)};
  }
  if (results != nullptr) *results = std::move(state.run_results);
  return status;
}

int Run_Analysis(const RunFileNames& names, int mode, const RunEnvironment& environment,
                 RunResults* results) {
  return Run_Analysis_With(names, RunMedia{}, mode, environment, nullptr, results);
}

int Read_Names_File(const std::string& directory, RunFileNames& names) {
  const std::string path = Resolve_Path(directory, "NAMES.DAT");
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    Write_Block_To_Standard_Error(2, {"Contents of file NAMES.DAT is corrupted."});
    return 202;
  }
  constexpr const char* kCorrupted[] = {"The name of the input data file is corrupted.",
                                        "The name of the output report file is corrupted.",
                                        "The name of the plot output file is corrupted.",
                                        "Name of runtime message file is corrupted"};
  std::string* targets[] = {&names.input, &names.report, &names.plot, &names.messages};
  int status = 0;
  for (int i = 0; i < 4 && status == 0; ++i) {
    std::string line;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
      any = true;
      if (c == '\n') break;
      line += static_cast<char>(c);
    }
    if (!any) {
      Write_Block_To_Standard_Error(i + 3, {kCorrupted[i]});
      status = 200 + i + 3;
      break;
    }
    *targets[i] = Trim_Trailing_Blanks(line.substr(0, kMaxLineLength));
  }
  std::fclose(file);
  return status;
}

}  // namespace ravok
