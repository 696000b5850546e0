/*
 * Turns a command line into one engine run or one help text. Main picks a handler by the first
 * word and passes it the whole argument list; the handler's return value is the process exit code,
 * while the engine's own status is printed as text. The run command settles all file names and
 * refuses clashes before the engine starts, since the engine may then overwrite those files. One
 * usage table feeds both the full help and each command's own help. The option, help and
 * environment helpers at the end lie outside the unnamed namespace, so that other commands, such
 * as batch, share them.
 */
#include "host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "ravok.h"
#include "ravok_core.h"

namespace ravok::host {

namespace {

namespace fs = std::filesystem;

// The usage of each command, in the order the full help lists them.
struct CommandUsage {
  const char* command;
  const char* text;
};

// Full_Usage joins these texts in order and Command_Help finds one by its command word. A new
// command needs an entry here as well as in kCommands; without one its --help falls back to the
// full usage.
constexpr CommandUsage kCommandUsage[] = {
    {"run",
     "  ravok run [--decimal-comma] INPUT [--report FILE] [--plot FILE] [--messages FILE]\n"
     "            [--json [FILE]]\n"
     "      Analyse the pile described by the input data file INPUT (keyword text,\n"
     "      or its JSON form, docs/input-model.md). The output report, plot output\n"
     "      file and runtime message file are written beside INPUT as STEM.out,\n"
     "      STEM.plt and STEM.msg unless named otherwise.\n"
     "      --decimal-comma writes the report and the message file with decimal\n"
     "      commas (the plot file always uses points).\n"
     "      --json also writes every result of the run as one JSON document, to\n"
     "      FILE or to STEM.json beside INPUT (STEM.results.json for an INPUT named\n"
     "      .json; --json=FILE names it too). The\n"
     "      argument after --json is its FILE unless it starts with '-' or it is\n"
     "      the last argument and no INPUT has been named before it.\n"
     "      An error that stops the analysis is told on the standard error stream.\n"},
    {"batch",
     "  ravok batch [-j N] [--decimal-comma] [--summary FILE] [--outputs all|summary|none]\n"
     "              (INPUT... | --manifest FILE)\n"
     "      Analyse many input data files at once, N at a time (default: one per\n"
     "      core), each writing its three files as run does. A manifest names one\n"
     "      input per line (relative to the manifest's folder; # starts a comment).\n"
     "      Writes a summary CSV (default batch-summary.csv) and exits 0 only when\n"
     "      every analysis ended normally. Nothing is written when the summary or\n"
     "      an output would replace an input, the manifest or another output.\n"
     "      --outputs summary writes the summary alone, none writes no file.\n"},
    {"input",
     "  ravok input to-json INPUT [-o OUT]\n"
     "  ravok input to-text INPUT.json [-o OUT]\n"
     "      Convert an input data file to its JSON form, or a JSON form to the\n"
     "      input data file's keyword text (to standard output unless -o names a\n"
     "      file, which may not be the input). An input the reader refuses gives\n"
     "      its numbered input error on the standard error stream, naming the\n"
     "      JSON path; nothing is written.\n"},
    {"verify",
     "  ravok verify [--out DIR]\n"
     "      Run the verification manual through this program and write its report,\n"
     "      DIR/index.html (default DIR: ./ravok-verification); exit code 0 only when\n"
     "      every problem passes (ravok verify --help: its options and exit codes).\n"},
    {"rgo",
     "  ravok rgo [MODE]\n"
     "      Run as the interactive host does: the four file names are read from\n"
     "      NAMES.DAT in the current directory; MODE 2 selects decimal commas.\n"},
};

constexpr const char* kGeneralUsage =
    "  ravok --help      Show this text (ravok COMMAND --help: that command's).\n"
    "  ravok --version   Show the engine version.\n";

constexpr const char* kExitCodes =
    "\n"
    "Exit codes: 0 normal end (warnings included), 1 load cases without solution,\n"
    "2 input error, 3 runtime or internal error, 64 usage error, 66 an input data\n"
    "file or the manifest cannot be read.\n"
    "The last line printed is \"status N\", N being the run status code.\n";

// The folder is looked up at each call, so the path shown follows the place of the running
// executable.
std::string Guide_Lines() {
  return "\nUser's guide (input data file, results, every numbered error):\n  " +
         (std::filesystem::path(Guide_Folder(Executable_Path())) / "README.md").string() + "\n";
}

std::string Full_Usage() {
  std::string text = "Usage:\n";
  for (const CommandUsage& usage : kCommandUsage) text += usage.text;
  return text + kGeneralUsage + kExitCodes + Guide_Lines();
}

// Returns the exit code as well as printing, so a handler can refuse its arguments with a single
// return statement.
int Usage_Error(const std::string& message) {
  std::cerr << "ravok: " << message << "\n\n" << Full_Usage();
  return kExitUsage;
}

// One line per load case the run analysed: whether it converged and, when
// it did, the pile-head deflection and the maximum moment with its depth.
void Print_Load_Case_Lines(const RunResults& results) {
  // Units code 1 means US customary; any other value is labelled as SI.
  const bool us = results.units == 1;
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    const LoadCaseSummary& summary = results.cases[c].summary;
    // Skipped cases keep their place in the numbering: with the second of three not analysed, the
    // lines printed are for load cases 1 and 3.
    if (!summary.analysed) continue;
    const int number = static_cast<int>(c + 1);
    char text[200];
    if (!summary.completed) {
      std::snprintf(text, sizeof text, "  load case %d: no converged solution", number);
    } else {
      // Depths are kept in inches in US customary runs and printed in feet.
      std::snprintf(text, sizeof text,
                    "  load case %d: pile-head deflection %.6g %s, maximum moment %.6g %s at %.4g "
                    "%s below the pile head",
                    number, summary.head_deflection, us ? "in" : "m", summary.max_moment,
                    us ? "in-lb" : "kN-m",
                    us ? summary.max_moment_depth / 12.0 : summary.max_moment_depth,
                    us ? "ft" : "m");
    }
    std::cout << text << "\n";
  }
}

// The end of what the host prints for a run: the error that stopped it,
// if any, on the standard error stream, then "status N" as the last line
// of the standard output.
void End_Output(int status, const RunFileNames& names) {
  // Standard output is buffered and the error stream is not. Without this flush, an error text
  // could appear ahead of the lines printed before it when both go to the same terminal.
  std::cout.flush();
  Tell_Run_Error(std::cerr, status, names, Guide_Folder(Executable_Path()));
  std::cout << "status " << status << std::endl;
}

// Works in a fixed order: parse, check that the input can be read, fill in the names not given,
// refuse clashing files, analyse, report. Each refusal returns before Run_Analysis, so a rejected
// command line leaves existing outputs untouched.
int Run_Command(const std::vector<std::string>& arguments) {
  bool decimal_comma = false;
  bool json_requested = false;
  std::string input, report, plot, messages, json;
  // Argument 0 is the command word itself, so parsing starts at 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Captures i by reference: taking a value also moves the loop past it, so the value is not
    // parsed again as an option or an input.
    auto value = [&](std::string& target) { return Take_Option_Value(arguments, i, target); };
    if (argument == "--decimal-comma") {
      decimal_comma = true;
    } else if (argument == "--report") {
      if (!value(report)) return Usage_Error("--report needs a file name");
    } else if (argument == "--plot") {
      if (!value(plot)) return Usage_Error("--plot needs a file name");
    } else if (argument == "--messages") {
      if (!value(messages)) return Usage_Error("--messages needs a file name");
    } else if (argument == "--json") {
      json_requested = true;
      // Decides whether the next word is the JSON file or the input. In "run --json a.dat" the
      // word is last and no input is known, so a.dat stays the input; in "run --json r.json a.dat"
      // another word follows, so r.json is the JSON file. In "run a.dat --json r.json" the input
      // is already known, so being last does not matter.
      const bool next_is_name = i + 1 < arguments.size() && !arguments[i + 1].empty() &&
                                arguments[i + 1][0] != '-' &&
                                (!input.empty() || i + 2 < arguments.size());
      if (next_is_name) json = arguments[++i];
    } else if (argument.starts_with("--json=")) {
      json_requested = true;
      json = argument.substr(7);
      // Refused here because an empty name would otherwise look like a bare --json and silently
      // get the default name.
      if (json.empty()) return Usage_Error("--json= needs a file name");
    } else if (!argument.empty() && argument[0] == '-') {
      return Usage_Error("unknown option " + argument);
    } else if (input.empty()) {
      // An empty argument also lands here and leaves input empty, so on its own it is refused
      // below as a missing input.
      input = argument;
    } else {
      return Usage_Error("only one input data file can be analysed per run");
    }
  }
  if (input.empty()) return Usage_Error("name the input data file to analyse");

  // Gives an exit code different from a usage error, so scripts can tell an unreadable input from
  // a wrong command line.
  if (const std::string problem = Input_File_Problem(input); !problem.empty()) {
    std::cerr << "ravok: cannot read " << input << ": " << problem << "\n";
    return kExitNoInput;
  }
  const RunFileNames beside = Output_Files_Of(input);
  if (report.empty()) report = beside.report;
  if (plot.empty()) plot = beside.plot;
  if (messages.empty()) messages = beside.messages;
  if (json_requested && json.empty()) json = Results_File_Of(input);

  // The order must match the labels in what[], and the JSON file must stay last: with files set to
  // 3, the loops leave it out.
  const std::string* outputs[] = {&report, &plot, &messages, &json};
  const char* what[] = {"output report", "plot output file", "runtime message file",
                        "JSON results file"};
  const int files = json_requested ? 4 : 3;
  // Clashes are judged by file identity instead of by comparing the names as typed.
  const FileIdentity input_identity = File_Identity_Of(input);
  FileIdentity identities[4];
  for (int i = 0; i < files; ++i) identities[i] = File_Identity_Of(*outputs[i]);
  for (int i = 0; i < files; ++i) {
    if (Same_File(identities[i], input_identity)) {
      return Usage_Error(std::string("the ") + what[i] + " would replace the input data file " +
                         input);
    }
    // Comparing only with earlier outputs meets each pair once: four files make six pairs, besides
    // the four checks against the input.
    for (int j = 0; j < i; ++j) {
      if (Same_File(identities[i], identities[j])) {
        return Usage_Error(std::string("the ") + what[i] + " and the " + what[j] +
                           " would be the same file " + *outputs[i]);
      }
    }
  }

  const RunEnvironment environment = Host_Environment();
  RunResults results;
  // The json name is still empty here unless --json was given.
  const RunFileNames names{input, report, plot, messages, json};
  // Mode 2 selects decimal commas and 1 decimal points, the same codes that rgo passes on as MODE.
  const int status = Run_Analysis(names, decimal_comma ? 2 : 1, environment, &results);
  std::cout << "Input data file:      " << input << "\n"
            << "Output report file:   " << report << "\n"
            << "Plot output file:     " << plot << "\n"
            << "Runtime message file: " << messages << "\n";
  if (json_requested) std::cout << "JSON results file:    " << json << "\n";
  std::cout << Describe_Status(status) << "\n";
  Print_Load_Case_Lines(results);
  End_Output(status, names);
  return Exit_Code_For_Status(status);
}

// Takes no file names from the command line. The mode defaults to 1, and a given number is passed
// to RGO without a range check here.
int Rgo_Command(const std::vector<std::string>& arguments) {
  int mode = 1;
  if (arguments.size() > 2) return Usage_Error("rgo takes at most one MODE");
  if (arguments.size() == 2) {
    char* end = nullptr;
    const long value = std::strtol(arguments[1].c_str(), &end, 10);
    // The first test catches text with no number at all, the empty string included; the second
    // catches trailing characters, as in "2x".
    if (end == arguments[1].c_str() || *end != '\0') {
      return Usage_Error("MODE must be a whole number (2 selects decimal commas)");
    }
    mode = static_cast<int>(value);
  }
  const int status = RGO(RAVOK_INTERFACE_VERSION, mode);
  std::cout << Describe_Status(status) << "\n";
  // The files of the run, where the error's block is to be found.
  RunFileNames names;
  // The names are read back only when the status has a guide entry and the engine has not already
  // told the error itself. Otherwise End_Output receives empty names.
  if (!Guide_Anchor(status).empty() && !Engine_Wrote_To_Standard_Error(status)) {
    Read_Names_File(Current_Directory(), names);
  }
  End_Output(status, names);
  return Exit_Code_For_Status(status);
}

using Command = int (*)(const std::vector<std::string>& arguments);

struct CommandEntry {
  const char* name;
  Command run;
};

// Has no verify entry, because Main sends that command on before it searches this table.
constexpr CommandEntry kCommands[] = {
    {"run", Run_Command}, {"batch", Batch_Command}, {"input", Input_Command}, {"rgo", Rgo_Command}};

}  // namespace

// Help and version requests are answered first, then verify, then the table. An unmatched word
// ends as a usage error.
int Main(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Usage_Error("name a command");
  const std::string& command = arguments[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << Full_Usage();
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "ravok " << Build_Version_String() << " (release " << Build_Release() << ")\n";
    return kExitOk;
  }
  // The manual has exit codes of its own and tells them in its own help.
  if (command == "verify") return Verify_Command(arguments);
  for (const CommandEntry& entry : kCommands) {
    if (command != entry.name) continue;
    // Tested before the handler runs, so --help anywhere after the command starts no analysis,
    // even where it stands as an option's value: "run a.dat --report --help" prints the help.
    if (Help_Asked(arguments)) {
      std::cout << Command_Help(command);
      return kExitOk;
    }
    return entry.run(arguments);
  }
  return Usage_Error("unknown command " + command);
}

bool Help_Asked(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") return true;
  }
  return false;
}

std::string Command_Help(const std::string& command) {
  for (const CommandUsage& usage : kCommandUsage) {
    if (command == usage.command) {
      return std::string("Usage:\n") + usage.text + kExitCodes + Guide_Lines();
    }
  }
  return Full_Usage();
}

// On success i is left on the value, and the caller's own ++i steps past it. With no argument
// left, i and target stay unchanged; an empty value also returns false, but only after both have
// changed. A value starting with a dash is accepted as it stands, unlike the word after --json.
bool Take_Option_Value(const std::vector<std::string>& arguments, std::size_t& i,
                       std::string& target) {
  if (i + 1 >= arguments.size()) return false;
  target = arguments[++i];
  return !target.empty();
}

// Shared by single runs and batches. SOURCE_DATE_EPOCH, in seconds since 1970, replaces the clock
// so that repeated runs can carry the same date and time.
RunEnvironment Host_Environment() {
  RunEnvironment environment;
  environment.working_directory = Current_Directory();
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    std::tm utc{};
    const auto time = static_cast<std::time_t>(seconds);
    // The whole text must be a number, not negative and within what gmtime_r can convert. Anything
    // else is ignored without a message, and the clock is not fixed. Using UTC keeps the result
    // independent of the machine's time zone.
    if (*end == '\0' && seconds >= 0 && gmtime_r(&time, &utc) != nullptr) {
      // The tm year counts from 1900 and its month from 0, so an epoch of 0 gives 70 + 1900 = 1970
      // and 0 + 1 = 1, that is 1 January 1970, 00:00:00.
      const CalendarTime fixed{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                               utc.tm_hour,        utc.tm_min,     utc.tm_sec};
      environment.fixed_clock = Valid_Calendar_Time(fixed);
      // The time is stored only when the calendar check accepted it, so fixed_clock and fixed_time
      // stay in step.
      if (environment.fixed_clock) environment.fixed_time = fixed;
    }
  }
  return environment;
}

}  // namespace ravok::host
