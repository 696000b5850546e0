/*
 * Runs one input text through the engine at three depths: reading with echo and unit conversion,
 * the round trip between keyword text and JSON, and a complete analysis with files. Each call
 * builds its own RunState, so nothing carries over between inputs except the files in the scratch
 * folder, which the next whole run replaces. The whole run first reads the input once to learn its
 * size, and falls back to the plain reading when the analysis would exceed the bounds. The results
 * come back as a status, a problem text or an outcome record, and the caller decides what counts
 * as a failure.
 */
#include "fuzz/fuzz_harness.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "input/model_conversion.h"
#include "input_conversion.h"
#include "ravok_core.h"
#include "report/input_echo.h"
#include "run/run_state.h"
#include "run/units.h"

namespace ravok::test {

namespace {

// The text of a number field that holds no finite number, as the number
// layouts write it.
constexpr std::string_view kNonFiniteTexts[] = {"NaN", "Infinity", "Not-a-Number"};

std::string File_Text(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty text, so an output that was never written counts
  // as showing no such value.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Shows_Non_Finite(const std::string& text) {
  for (std::string_view word : kNonFiniteTexts) {
    // A case-sensitive search for a part of the text: "NaN" is also found inside a longer word,
    // while "nan" is not found.
    if (text.find(word) != std::string::npos) return true;
  }
  return false;
}

// Reads the input as the run would and tells whether its analysis stays
// within the fuzzing bounds.
bool Within_Bounds(std::string_view text) {
  auto state = std::make_unique<RunState>();
  // Reading writes to the report and the messages, so both are opened first, with their text
  // discarded.
  Open_Output(state->report, "/dev/null", false);
  Open_Output(state->messages, "/dev/null", false);
  Load_Input_Text(state->input, text);
  state->input.next = 1;
  Read_Input_Data(*state);
  Close_Output(state->report);
  Close_Output(state->messages);
  const Options& options = state->model.options;
  // Both limits are inclusive: 100 increments pass, 101 do not. The error code is not consulted,
  // so a refused input is judged by the option values the model holds when reading stops.
  return options.NumberPileIncrements <= kFuzzMaxIncrements &&
         options.IterationsLimit <= kFuzzMaxIterations;
}

}  // namespace

int Read_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size) {
  auto state = std::make_unique<RunState>();
  Open_Output(state->report, "/dev/null", false);
  Open_Output(state->messages, "/dev/null", false);
  Open_Output(state->plot, "/dev/null", false);
  Load_Input_Text(state->input, std::string_view(reinterpret_cast<const char*>(data), size));
  state->input.next = 1;
  Read_Input_Data(*state);
  // The echo is written only for an accepted input, with the unit labels set before it.
  if (state->i_Error_Code == 0) {
    Set_Unit_Labels(*state);
    Write_Input_Echo(*state);
  }
  // Tested a second time because the echo can itself refuse the input. The conversion comes after
  // the echo, which therefore shows the values in the units of the input.
  if (state->i_Error_Code == 0) Convert_To_Internal_Units(*state);
  Close_Output(state->report);
  Close_Output(state->messages);
  Close_Output(state->plot);
  return state->i_Error_Code;
}

std::string Convert_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string model;
  // Only the first line decides the form. Without a line end, find returns npos and substr passes
  // the whole input.
  if (Is_Json_Model(input.substr(0, input.find('\n')))) {
    model = std::string(input);
  } else {
    const InputConversion recorded = Convert_Input_To_Model(input);
    // A refused input is no breach of the round trip, so it counts as holding; the same goes for a
    // model that is refused below.
    if (recorded.status != 0) return "";
    model = recorded.output;
  }
  const InputConversion written = Convert_Model_To_Input(model);
  if (written.status != 0) return "";
  const std::string& text = written.output;
  // The reader's checks ran on the model: the text written from it reads
  // as it is (the echo may still refuse it, as it would the same text).
  auto state = std::make_unique<RunState>();
  // Kept in memory, not discarded, so that the reader's own report can be quoted if the written
  // text fails.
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
  // The comparison is between the first written text and the second, not with the fuzzer's input:
  // input, model, text T, model, text T2, and T2 must equal T.
  if (rewritten.status != 0 || rewritten.output != text) {
    return "the model recorded from the written text writes another text";
  }
  return "";
}

WholeRunOutcome Run_Whole_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size,
                                            const std::string& folder) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WholeRunOutcome outcome;
  if (!Within_Bounds(text)) {
    outcome.status = Read_Input_For_Fuzzing(data, size);
    return outcome;
  }
  namespace fs = std::filesystem;
  // The error_code form keeps a failure from throwing; a folder that exists already is no error.
  std::error_code error;
  fs::create_directories(folder, error);
  {
    // The enclosing block closes the stream, and so flushes it, before the analysis opens the
    // file. Truncation drops the tail of a longer earlier input.
    std::ofstream input(fs::path(folder) / "in.dat", std::ios::binary | std::ios::trunc);
    input.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  RunEnvironment environment;
  environment.working_directory = folder;
  environment.fixed_clock = true;
  outcome.status = Run_Analysis({"in.dat", "in.out", "in.plt", "in.msg"}, 1, environment);
  outcome.analysed = true;
  outcome.report = File_Text(fs::path(folder) / "in.out");
  // Runtime Error 97 names such a value; an input that holds one of the
  // words shows it in its echo (a title, a line quoted in an error block).
  if (outcome.status == 297 || Shows_Non_Finite(std::string(text))) return outcome;
  outcome.non_finite_shown = Shows_Non_Finite(outcome.report) ||
                             Shows_Non_Finite(File_Text(fs::path(folder) / "in.plt")) ||
                             Shows_Non_Finite(File_Text(fs::path(folder) / "in.msg"));
  return outcome;
}

bool Is_Input_Status(int status) {
  // The bounds themselves are excluded: 297 passes, while 100, 200, 300 and 999 do not, nor does
  // any status from 1 to 99.
  return status <= 0 || (status > 100 && status < 200) || (status > 200 && status < 300);
}

}  // namespace ravok::test
