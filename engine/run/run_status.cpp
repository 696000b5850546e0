/*
 * Translates a run status number into an exit code with a keyword, and into a sentence for a
 * person. Both functions are chains of tests in which the first match wins, so single values such
 * as -500 have to stand before the ranges that contain them. Neither keeps any state, and both
 * accept every int, with a fallback at the end.
 */
#include "run/run_status.h"

namespace ravok {

namespace {

bool Is_Input_Error(int status) { return status >= 101 && status <= 199; }
bool Is_Runtime_Error(int status) { return status >= 201 && status <= 299; }

}  // namespace

StatusMeaning Status_Meaning(int status) {
  if (status == 0) return {kExitOk, "normal"};
  if (status == -500) return {kExitNoSolution, "no_solution"};
  // Any other negative status means warnings only, so the exit code stays that of a normal end.
  if (status < 0) return {kExitOk, "warnings"};
  if (status == 99) return {kExitRuntimeError, "interface_version"};
  if (Is_Input_Error(status)) return {kExitInputError, "input_error"};
  if (Is_Runtime_Error(status)) return {kExitRuntimeError, "runtime_error"};
  return {kExitRuntimeError, "internal_error"};
}

std::string Describe_Status(int status) {
  if (status == 0) return "The analysis ended normally.";
  if (status == 99) return "The engine was called with an interface version it does not support.";
  if (status == -300) {
    return "The analysis ended normally with two or more kinds of warnings; see the summary of "
           "warning messages in the report.";
  }
  if (status == -500) {
    return "The analysis ended, but one or more load cases have no converged solution; see the "
           "report.";
  }
  // Has to follow the tests for -300 and -500, which would otherwise read as warnings 300 and 500.
  // Status -329 gives "warning 329".
  if (status < 0) {
    return "The analysis ended normally with warning " + std::to_string(-status) +
           "; see the summary of warning messages in the report.";
  }
  // Status 125 is reported as Input Data Error 25.
  if (Is_Input_Error(status)) {
    return "The analysis stopped on Input Data Error " + std::to_string(status - 100) +
           "; the report and the runtime message file explain it.";
  }
  // Errors found before the report and the message file are open (the file
  // names of NAMES.DAT, outputs that cannot be created) and a failed write
  // are written to the standard error stream.
  if ((status >= 202 && status <= 208) || status == 217) {
    return "The analysis stopped on Runtime Error " + std::to_string(status - 200) +
           " before any output file was written; the message above explains it.";
  }
  // Lies inside the runtime range, so it must precede the general sentence below.
  if (status == 296) {
    return "The analysis stopped on Runtime Error 96: an output file is incomplete; the message "
           "above explains it.";
  }
  if (Is_Runtime_Error(status)) {
    return "The analysis stopped on Runtime Error " + std::to_string(status - 200) +
           "; the report and the runtime message file explain it.";
  }
  if (status == 999) {
    return "The analysis stopped on an internal error of a soil-property lookup; the report "
           "explains it.";
  }
  // Reached by values such as 100, 200 or 300, which Status_Meaning classes as "internal_error".
  return "The analysis ended with the unknown status " + std::to_string(status) + ".";
}

}  // namespace ravok
