// Throughput of the number layouts: every value of the report and the plot
// file passes through them, so a slow formatter slows every run.
#include <benchmark/benchmark.h>

#include <vector>

#include "report/plot_file.h"
#include "text/number_format.h"
#include "text/output_file.h"
#include "text/report_writer.h"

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

namespace {

// A results-table row (ten cells of width 11, as in the wide report) and a
// Line 10 plot record (six real15 fields and the label), written to
// /dev/null: the per-node output cost of a load case.
std::vector<double> Row_Values() {
  std::vector<double> values;
  double v = 0.0123456;
  for (int k = 0; k < 1000; ++k) {
    values.push_back(k % 7 == 0 ? -v : v);
    v *= 1.0371;
    if (v > 1e9) v = 1e-6;
  }
  return values;
}

void BM_TableRow(benchmark::State& state) {
  ravok::OutputFile file;
  ravok::Open_Output(file, "/dev/null", false);
  const std::vector<double> values = Row_Values();
  std::size_t k = 0;
  for (auto _ : state) {
    for (int c = 0; c < 10; ++c) {
      ravok::Write_Number(file, values[k], 11);
      ravok::Put_Blanks(file, 1);
      k = (k + 1) % values.size();
    }
    ravok::End_Line(file);
  }
  ravok::Close_Output(file);
}
BENCHMARK(BM_TableRow);

void BM_PlotLine10(benchmark::State& state) {
  ravok::OutputFile file;
  ravok::Open_Output(file, "/dev/null", false);
  const std::vector<double> values = Row_Values();
  std::size_t k = 0;
  for (auto _ : state) {
    for (int c = 0; c < 6; ++c) {
      ravok::Plot_Real15(file, values[k]);
      k = (k + 1) % values.size();
    }
    ravok::Plot_Label(file, "Line 10(");
    ravok::Put_Int(file, 7, 3);
    ravok::Put_Line(file, ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
  }
  ravok::Close_Output(file);
}
BENCHMARK(BM_PlotLine10);

}  // namespace
