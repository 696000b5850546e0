// Inputs and helpers of the input-echo tests: a small pile problem whose
// parts a test replaces, and a run of the echo alone on a read model.
#pragma once

#include <memory>
#include <string>

#include "report/input_echo.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {

// One elastic section, 24 in wide and 60 ft long.
inline const std::string kElasticSection60Ft =
    "SECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n24\n24\n452.389\n452.389\n16286\n16286\n";

// One soft clay layer from `top` to `bottom` (ft or m).
inline std::string Soft_Clay(const std::string& top, const std::string& bottom) {
  return "SOIL LAYERS\n1\n1 " + top + " " + bottom + "\n50.0 400.0 0.020\n55.0 1100.0 0.010\n";
}

inline const std::string kOneLoadCase = "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n";

// The pile problem with extra option lines and the sections between the
// soil layers and the loading (`middle`) and after the loading (`tail`).
inline std::string Pile(const std::string& options, const std::string& middle = "",
                        const std::string& tail = "",
                        const std::string& soil = Soft_Clay("0.0", "70.0")) {
  return With_Options(options, kElasticSection60Ft + soil + middle + kOneLoadCase + tail);
}

// A labelled report line: the label, "= " in column 56 and the value text.
inline std::string Echo_Line(const std::string& label, const std::string& value) {
  return label + std::string(label.size() < 55 ? 55 - label.size() : 1, ' ') + "= " + value;
}

// The echo alone on the model read from `input`, with the fixed test clock.
// `edit` may change the model between reading and echoing.
struct EchoResult {
  std::unique_ptr<RunState> state;
  std::string report;
  std::string messages;
  int status() const { return state->i_Error_Code; }
};

template <typename Edit>
EchoResult Echo_Only(const std::string& input, Edit edit, bool decimal_comma = false) {
  ReadResult read = Read_Input(input);
  EchoResult result;
  result.state = std::move(read.state);
  RunState& state = *result.state;
  EXPECT_EQ(state.i_Error_Code, 0) << read.report;
  TempDir dir;
  state.environment = Fixed_Environment(dir.path());
  state.version_string = state.environment.version_string;
  state.working_directory = dir.path();
  state.decimal_comma = decimal_comma;
  Open_Output(state.report, dir.File("report.txt"), decimal_comma);
  Open_Output(state.messages, dir.File("messages.txt"), decimal_comma);
  Set_Unit_Labels(state);
  edit(state);
  Write_Input_Echo(state);
  Close_Output(state.report);
  Close_Output(state.messages);
  result.report = Read_File(dir.File("report.txt"));
  result.messages = Read_File(dir.File("messages.txt"));
  return result;
}

inline EchoResult Echo_Only(const std::string& input) {
  return Echo_Only(input, [](RunState&) {});
}

}  // namespace ravok::test
