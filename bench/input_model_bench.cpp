// The input as data: an input data file converted to its JSON form and back
// (the browser's editor re-reads the input on every keystroke). Argument 0:
// a rectangular concrete pile (103 lines); 1: the model corpus of section
// kinds (some 450 lines).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "input_conversion.h"

namespace {

std::string Input_Text(int which) {
  const char* files[] = {"/examples/section-rectangular-us.dat",
                         "/tests/input/model-corpus/sections-bending-us.dat"};
  std::ifstream file(std::string(RAVOK_SOURCE_DIR) + files[which]);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int Lines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

void BM_InputToJson(benchmark::State& bench) {
  const std::string text = Input_Text(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    ravok::InputConversion json = ravok::Convert_Input_To_Model(text);
    benchmark::DoNotOptimize(json.output.data());
    if (json.status != 0) bench.SkipWithError("the input is refused");
  }
  bench.counters["lines"] = Lines(text);
}
BENCHMARK(BM_InputToJson)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_JsonToInput(benchmark::State& bench) {
  const std::string json =
      ravok::Convert_Input_To_Model(Input_Text(static_cast<int>(bench.range(0)))).output;
  for (auto _ : bench) {
    ravok::InputConversion text = ravok::Convert_Model_To_Input(json);
    benchmark::DoNotOptimize(text.output.data());
    if (text.status != 0) bench.SkipWithError("the model is refused");
  }
  bench.counters["lines"] = Lines(ravok::Convert_Model_To_Input(json).output);
}
BENCHMARK(BM_JsonToInput)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
