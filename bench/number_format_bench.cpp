// Throughput of the number layouts: every value of the report and the plot
// file passes through them, so a slow formatter slows every run.
#include <benchmark/benchmark.h>

#include "report/number_format.h"

namespace {

void BM_Real15(benchmark::State& state) {
  double value = 1.234567e-3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ravok::Format_Real15(value));
    value *= -1.0001;
  }
}
BENCHMARK(BM_Real15);

void BM_NumberCell(benchmark::State& state) {
  double value = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ravok::Format_Number_Cell(value, 12));
    value *= 1.37;
    if (value > 1e12) value = 1e-9;
  }
}
BENCHMARK(BM_NumberCell);

}  // namespace
