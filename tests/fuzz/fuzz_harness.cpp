#include "fuzz/fuzz_harness.h"

#include <memory>
#include <string>
#include <string_view>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "input/model_conversion.h"
#include "input_conversion.h"
#include "report/input_echo.h"
#include "run/run_state.h"
#include "run/units.h"

namespace ravok::test {

int Read_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size) {
  auto state = std::make_unique<RunState>();
  Open_Output(state->report, "/dev/null", false);
  Open_Output(state->messages, "/dev/null", false);
  Open_Output(state->plot, "/dev/null", false);
  Load_Input_Text(state->input, std::string_view(reinterpret_cast<const char*>(data), size));
  state->input.next = 1;
  Read_Input_Data(*state);
  if (state->i_Error_Code == 0) {
    Set_Unit_Labels(*state);
    Write_Input_Echo(*state);
  }
  if (state->i_Error_Code == 0) Convert_To_Internal_Units(*state);
  Close_Output(state->report);
  Close_Output(state->messages);
  Close_Output(state->plot);
  return state->i_Error_Code;
}

std::string Convert_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string model;
  if (Is_Json_Model(input.substr(0, input.find('\n')))) {
    model = std::string(input);
  } else {
    const InputConversion recorded = Convert_Input_To_Model(input);
    if (recorded.status != 0) return "";
    model = recorded.output;
  }
  const InputConversion written = Convert_Model_To_Input(model);
  if (written.status != 0) return "";
  const std::string& text = written.output;
  // The reader's checks ran on the model: the text written from it reads
  // as it is (the echo may still refuse it, as it would the same text).
  auto state = std::make_unique<RunState>();
  Open_Memory_Output(state->report, "report", false);
  Open_Memory_Output(state->messages, "messages", false);
  Load_Input_Text(state->input, text);
  state->input.next = 1;
  Read_Input_Data(*state);
  if (state->i_Error_Code != 0) {
    Close_Output(state->report);
    return "the written text does not read:\n" + state->report.text;
  }
  const InputConversion again = Convert_Input_To_Model(text);
  if (again.status != 0) return "the written text records no model: " + again.report;
  const InputConversion rewritten = Convert_Model_To_Input(again.output);
  if (rewritten.status != 0 || rewritten.output != text) {
    return "the model recorded from the written text writes another text";
  }
  return "";
}

}  // namespace ravok::test
