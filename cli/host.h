// The command-line host: runs analyses through the engine's core run and
// tells the user, in plain words, how each run ended.
#pragma once

#include <string>
#include <vector>

namespace ravok::host {

// Exit codes of the host.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoSolution = 1;
inline constexpr int kExitInputError = 2;
inline constexpr int kExitRuntimeError = 3;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitNoInput = 66;  // the input data file cannot be read

// Runs the host with its arguments (without the program name); returns the
// exit code. Writes to standard output and standard error.
int Main(const std::vector<std::string>& arguments);

// One sentence on what a run status code means.
std::string Describe_Status(int status);

// The exit code for a run status code.
int Exit_Code_For_Status(int status);

}  // namespace ravok::host
