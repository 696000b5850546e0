// What a run status code means to those who read it: the exit code the host
// gives for it, the word the JSON results file uses for how the run ended,
// and one sentence for a person. The host, the JSON results, the Python
// package (through its compiled module) and the results page all take the
// meaning from here.
//
// Status codes: 0 normal end; 99 an interface version the engine does not
// support; 100 + N Input Data Error N; 200 + N Runtime Error N; 999 an
// internal error of a soil-property lookup; -N one warning number N; -300
// two or more warning numbers; -500 one or more load cases without a
// converged solution.
#pragma once

#include <string>

namespace ravok {

// Exit codes of the host for the run statuses (the host's own usage and
// unreadable-input codes are its own).
inline constexpr int kExitOk = 0;            // normal end, warnings included
inline constexpr int kExitNoSolution = 1;    // load cases without solution (-500)
inline constexpr int kExitInputError = 2;    // Input Data Error (101 to 199)
inline constexpr int kExitRuntimeError = 3;  // runtime, internal or interface error

struct StatusMeaning {
  int exit_code;
  // "normal", "warnings", "no_solution", "interface_version",
  // "input_error", "runtime_error" or "internal_error".
  const char* ended;
};

StatusMeaning Status_Meaning(int status);

// The exit code for a run status code.
inline int Exit_Code_For_Status(int status) { return Status_Meaning(status).exit_code; }

// One sentence on what a run status code means.
std::string Describe_Status(int status);

}  // namespace ravok
