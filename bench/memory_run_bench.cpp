// A whole run held in memory, for the pile P1 of bench/inputs (a 0.61 m x
// 12.7 mm steel pipe, 20 m long, in API sand with phi 35 deg, k 21000
// kN/m3, gamma' 10 kN/m3; 300 kN of head shear, 400 increments: 27.44 mm of
// head deflection): the engine's own time in the process, against which
// the Python package's run of the same text is measured
// (bench/python_overhead.py).
//
// BM_RunTextP1/0: RGO_Run_Text, the C entry point, texts copied into its
// result. BM_RunTextP1/1: the run the Python module makes
// (Run_Analysis_With from the text into texts, with the results record).
#include <benchmark/benchmark.h>

#include <string>

#include "ravok.h"
#include "ravok_core.h"

namespace {

std::string P1_Text() {
  std::string text;
  std::FILE* file = std::fopen(RAVOK_SOURCE_DIR "/bench/inputs/p1-api-sand-400.dat", "rb");
  if (file == nullptr) return text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    text.append(block, got);
  std::fclose(file);
  return text;
}

void BM_RunTextP1(benchmark::State& bench) {
  const std::string text = P1_Text();
  const bool c_entry = bench.range(0) == 0;
  int status = -1;
  double deflection = 0.0;
  for (auto _ : bench) {
    if (c_entry) {
      RGO_Result* result = nullptr;
      status = RGO_Run_Text(text.data(), text.size(), nullptr, &result);
      benchmark::DoNotOptimize(result->report);
      RGO_Free_Result(result);
    } else {
      ravok::RunMedia media;
      media.input_in_memory = true;
      media.input_text = text;
      media.outputs_in_memory = true;
      ravok::RunTexts texts;
      ravok::RunResults results;
      status = ravok::Run_Analysis_With({}, media, 1, ravok::RunEnvironment{}, &texts, &results);
      deflection = results.cases.empty() ? 0.0 : results.cases[0].summary.head_deflection;
      benchmark::DoNotOptimize(texts.report.data());
    }
  }
  if (status != 0) bench.SkipWithError("P1 did not end normally");
  if (!c_entry && (deflection < 0.0274 || deflection > 0.0275)) {
    bench.SkipWithError("P1's head deflection is not 27.44 mm");
  }
}
BENCHMARK(BM_RunTextP1)->ArgName("module_run")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
