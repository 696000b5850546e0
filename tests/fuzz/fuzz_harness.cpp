#include "fuzz/fuzz_harness.h"

#include <memory>
#include <string_view>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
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

}  // namespace ravok::test
