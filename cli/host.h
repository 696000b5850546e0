// The command-line host: runs analyses through the engine's core run and
// tells the user, in plain words, how each run ended.
#pragma once

#include <string>
#include <vector>

#include "run/run_environment.h"

namespace ravok::host {

// Exit codes of the host.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoSolution = 1;
inline constexpr int kExitInputError = 2;
inline constexpr int kExitRuntimeError = 3;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitNoInput = 66;      // the input data file cannot be read
inline constexpr int kExitUnavailable = 69;  // ravok verify: Python or the manual not found

// Runs the host with its arguments (without the program name); returns the
// exit code. Writes to standard output and standard error.
int Main(const std::vector<std::string>& arguments);

// One sentence on what a run status code means.
std::string Describe_Status(int status);

// The exit code for a run status code.
int Exit_Code_For_Status(int status);

// Why the input data file cannot be read (a plain-words reason), or an
// empty text when it can.
std::string Input_Data_Problem(const std::string& path);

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

// "ravok verify": the verification manual, run through this program by the
// Python package installed beside it (cli/verify.cpp).
int Verify_Command(const std::vector<std::string>& arguments);

}  // namespace ravok::host
