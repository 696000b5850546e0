// The command-line host: runs analyses through the engine's core run and
// tells the user, in plain words, how each run ended.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "run/run_environment.h"
#include "run/run_state.h"
#include "run/run_status.h"

namespace ravok::host {

// Exit codes of the host beyond those of the run statuses
// (run/run_status.h).
inline constexpr int kExitUsage = 64;
inline constexpr int kExitNoInput = 66;      // an input data file or a manifest cannot be read
inline constexpr int kExitUnavailable = 69;  // ravok verify: Python or the manual not found

// Runs the host with its arguments (without the program name); returns the
// exit code. Writes to standard output and standard error.
int Main(const std::vector<std::string>& arguments);

// The environment of the host's runs: the current directory, and, when
// SOURCE_DATE_EPOCH holds a number of seconds since 1970, that instant (UTC)
// as a fixed clock, so that repeated runs write identical files.
RunEnvironment Host_Environment();

// The value after option `arguments[i]`, which `i` then points at; false
// when there is none or it is empty.
bool Take_Option_Value(const std::vector<std::string>& arguments, std::size_t& i,
                       std::string& target);

// "ravok batch": many analyses in one process (cli/batch.cpp).
int Batch_Command(const std::vector<std::string>& arguments);

// "ravok input": the input data file and its JSON form converted either
// way (cli/input_command.cpp).
int Input_Command(const std::vector<std::string>& arguments);

// "ravok verify": the verification manual, run through this program by the
// Python package installed beside it (cli/verify.cpp).
int Verify_Command(const std::vector<std::string>& arguments);

// True when `arguments` (the command's own, after its name) ask for its
// help text: "--help" or "-h" anywhere among them.
bool Help_Asked(const std::vector<std::string>& arguments);

// The help text of a command ("run", "batch", "rgo"), with the exit codes
// and where the user's guide is.
std::string Command_Help(const std::string& command);

// Reads one line of `file` into `line` (without its line break), keeping
// at most `limit` characters: a longer line sets `too_long` and is left
// unread beyond them. Returns false at the end of the file.
bool Read_Bounded_Line(std::FILE* file, std::string& line, std::size_t limit, bool& too_long);

// Where the user's guide may be (cli/guide_places.h.in): relative to the
// host's own folder once installed, in the source tree, below the
// configured prefix.
struct GuidePlaces {
  std::string from_executable;
  std::string in_sources;
  std::string installed;
};
GuidePlaces Build_Guide_Places();

// The path of the running program (empty when it cannot be found).
std::string Executable_Path();

// The guide's folder for the host at `executable`: the installed copy
// beside it, else the source tree's when it exists (a host run from its
// build tree), else the configured installation folder.
std::string Guide_Folder(const std::string& executable,
                         const GuidePlaces& places = Build_Guide_Places());

// The heading of the guide's errors page that explains a run status
// ("input-data-error-25", "runtime-error-9", "internal-error"); empty for a
// status that is no error.
std::string Guide_Anchor(int status);

// "User's guide: FOLDER/errors.md#ANCHOR" for an error status, else empty.
std::string Guide_Pointer(int status, const std::string& guide_folder);

// True for the statuses whose numbered block the engine itself writes to
// the standard error stream (raised before the report and the message file
// are open, or when an output lost text).
bool Engine_Wrote_To_Standard_Error(int status);

// Tells on `out` why a run stopped: for an error status, the numbered block
// as the message file (or the report) holds it, unless the engine wrote it
// to the standard error stream itself, then the guide's heading for it.
// Nothing for a run that ended normally or without a solution.
void Tell_Run_Error(std::ostream& out, int status, const RunFileNames& names,
                    const std::string& guide_folder);

}  // namespace ravok::host
