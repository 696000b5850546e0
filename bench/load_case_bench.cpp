// Cost of a whole load case and of a whole run, with the real soft-clay p-y
// curves, the reports and the plot records.
//
// BM_LoadCase: one load case of an elastic 24-in pile, 60 ft long, in soft
// clay, 10 kips of head shear and 100 kips of thrust, converging in 23
// iterations at 100 increments; the report and plot records go to /dev/null. Targets: 0.15 ms
// at 101 nodes, 0.7 ms at 501 nodes, growing linearly with the nodes.
// BM_ModelLoadCase: one load case of the pile P1 (bench/inputs) in each p-y
// model, the analysis with its summary.
// BM_WholeRun: a complete run of the same problem with three load cases
// (100 increments), its three output files written to a temporary folder,
// and with json:1 the JSON results file too. Target: under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "api/load_case.h"
#include "input/input_reader.h"
#include "load_case_setup.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "report/results_json.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"

namespace {

// Times load case 1 of a state from Set_Up_Load_Case and closes its files.
void Time_Load_Case(benchmark::State& bench, ravok::RunState& s) {
  const long long allocations_before = Bench_Allocation_Count();
  for (auto _ : bench) {
    s.converged_case_count = 0;
    ravok::Analyze_Load_Case(s, 1);
    if (s.converged_case_count != 1) {
      bench.SkipWithError("load case did not converge");
      break;
    }
  }
  // A load case whose p-y curves were never evaluated would keep the
  // starting soil modulus (50000 in the internal units) and converge at
  // once: refuse to time it.
  if (s.nodes.Es_Node[static_cast<std::size_t>(s.nodes.nNodes / 2)] == 50000.0)
    bench.SkipWithError("p-y curves not evaluated");
  bench.counters["iterations"] = s.load_case.iteration;
  // Time per linear solution, for comparison with the analyses after the
  // load cases (optional_analyses_bench.cpp).
  bench.counters["time_per_solve"] = benchmark::Counter(
      static_cast<double>(s.load_case.iteration) * static_cast<double>(bench.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Allocations of a whole load case (set-up, iteration, report); the same
  // figure for load cases that iterate a different number of times shows
  // that the iteration loop itself allocates nothing.
  bench.counters["allocs_per_case"] =
      static_cast<double>(Bench_Allocation_Count() - allocations_before) /
      static_cast<double>(bench.iterations());
  ravok::Close_Output(s.report);
  ravok::Close_Output(s.messages);
  ravok::Close_Output(s.plot);
}

void BM_LoadCase(benchmark::State& bench) {
  const auto state =
      Set_Up_Load_Case(bench, Problem(static_cast<int>(bench.range(0)), 1, bench.range(1) != 0,
                                      static_cast<int>(bench.range(2))));
  if (state != nullptr) Time_Load_Case(bench, *state);
}
// Second argument 1: "PrintSummaryOnly YES", the analysis with its summary
// and plot records but without the per-node results table.
// Third argument: the head shear in kips (30 kips iterates longer).
BENCHMARK(BM_LoadCase)
    ->Args({100, 0, 10})
    ->Args({500, 0, 10})
    ->Args({100, 1, 10})
    ->Args({500, 1, 10})
    ->Args({100, 0, 30})
    ->Unit(benchmark::kMicrosecond);

// One soil layer of each p-y model around the pile P1 (SI units): the
// layer line (type code, top, bottom) and the two property lines. The API
// sand row is P1 itself (phi 35 deg, gamma' 10 kN/m3, default k).
struct ModelLayer {
  const char* name;
  const char* lines;
};
constexpr ModelLayer kModelLayers[] = {
    {"SoftClay", "1 0.0 25.0\n8.0 40.0 0.010\n9.0 100.0 0.005\n"},
    {"SoftClyJ", "2 0.0 25.0\n8.0 40.0 0.010 0.5\n9.0 100.0 0.005 0.5\n"},
    {"StfClyBW", "3 0.0 25.0\n9.0 100.0 0.007 0.0\n10.0 150.0 0.005 0.0\n"},
    {"StfClyAW", "4 0.0 25.0\n9.0 100.0 0.005\n10.0 150.0 0.004\n"},
    {"StfClyAK", "5 0.0 25.0\n9.0 100.0 0.005 135000.0\n10.0 150.0 0.004 135000.0\n"},
    {"Sand", "6 0.0 25.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"},
    {"API Sand", "7 0.0 25.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"},
    {"KS Loess", "14 0.0 25.0\n16.0 1400.0\n16.5 3000.0\n"},
    {"Piedmont",
     "12 0.0 25.0\n18.0 3 15.0 5000.0 20000.0 10000.0\n"
     "18.5 3 25.0 8000.0 35000.0 16000.0\n"},
    {"Elast SG", "16 0.0 25.0\n18.0 30000.0\n18.5 90000.0\n"},
    {"User p-y",
     "17 0.0 25.0\n18.0 5\n0.0 0.0\n0.002 20.0\n0.005 40.0\n0.02 70.0\n"
     "0.10 90.0\n19.0 6\n0.0 0.0\n0.001 60.0\n0.003 150.0\n0.01 300.0\n"
     "0.04 450.0\n0.20 500.0\n"},
    {"Liq Sand", "8 0.0 25.0\n9.0\n9.5\n"},
    {"HyLiqSnd", "9 0.0 25.0\n9.0 8.0 0.0 0.0\n9.5 14.0 0.0 0.0\n"},
    {"WeakRock", "10 0.0 25.0\n22.0 2757.9 689476 50.0 0.0005\n22.8 3102.6 827371 60.0 0.0005\n"},
    {"Vuggy LS", "11 0.0 25.0\n23.6 13789.5\n23.6 13789.5\n"},
    {"MassRock",
     "13 0.0 25.0\n24.0 50000.0 10 0.25 50.0 5.0E6 0.0\n24.0 50000.0 10 0.25 50.0 5.0E6 0.0\n"},
    {"Cem Silt", "15 0.0 25.0\n18.0 20.0 30.0 0.005 40700.0\n18.5 30.0 32.0 0.004 40700.0\n"},
};

// The pile P1: a 0.61 m x 12.7 mm steel pipe (E 2.0E+08 kPa), 20 m long,
// free head at the ground surface, static loading, 300 kN of head shear, in
// one layer of the given model.
std::string Model_Problem(int increments, bool summary_only, const ModelLayer& layer,
                          bool accelerated = false) {
  return "RAVOKP10\nTITLE\nP1 pile in " + std::string(layer.name) +
         "\n\n\n\n\nOPTIONS\nUnits SI\nLoading STATIC\nComputeEIOnly NO\n"
         "NumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-07\n"
         "PrintSummaryOnly " +
         std::string(summary_only ? "YES\n" : "NO\n1\n") +
         (accelerated ? "UseAcceleratedIteration YES\n" : "") +
         "END OPTIONS\nSECTIONS\n1\n1\n11\n20\n2\n2.0E+08\n610\n610\n23831.21\n23831.21\n"
         "1.063255E+09\n1.063255E+09\nSOIL LAYERS\n1\n" +
         layer.lines + "LOADING\n1\n1 1 300.0 0.0 0.0 1\nEND\n";
}

// One load case of P1 in each model (first argument: the row of
// kModelLayers; second: increments; third: 1 for the summary only). Target:
// every model within 1.5 times the soft-clay row at the same increments;
// P1 (API sand) at 100 increments under 0.10 ms.
void BM_ModelLoadCase(benchmark::State& bench) {
  const ModelLayer& layer = kModelLayers[bench.range(0)];
  bench.SetLabel(layer.name);
  const auto state = Set_Up_Load_Case(
      bench, Model_Problem(static_cast<int>(bench.range(1)), bench.range(2) != 0, layer));
  if (state != nullptr) Time_Load_Case(bench, *state);
}
BENCHMARK(BM_ModelLoadCase)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kModelLayers) - 1, 1), {100, 400}, {1}})
    ->Args({6, 100, 0})
    ->Unit(benchmark::kMicrosecond);

// The same load cases with the accelerated iteration ("UseAcceleratedIteration
// YES"): fewer solutions, each a little dearer.
void BM_ModelLoadCaseAccelerated(benchmark::State& bench) {
  const ModelLayer& layer = kModelLayers[bench.range(0)];
  bench.SetLabel(layer.name);
  const auto state =
      Set_Up_Load_Case(bench, Model_Problem(static_cast<int>(bench.range(1)), true, layer, true));
  if (state != nullptr) Time_Load_Case(bench, *state);
}
BENCHMARK(BM_ModelLoadCaseAccelerated)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kModelLayers) - 1, 1), {100}})
    ->Unit(benchmark::kMicrosecond);

// Argument 1 also writes the JSON results file: the cost of the JSON is
// the difference of the two (target: under 20 % of the run).
void BM_WholeRun(benchmark::State& bench) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "ravok-bench-whole-run";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pile.dat") << Problem(100, 3);
  ravok::RunEnvironment environment;
  environment.working_directory = dir.string();
  const std::string json = bench.range(0) == 1 ? "pile.json" : "";
  int status = 0;
  for (auto _ : bench) {
    status =
        ravok::Run_Analysis({"pile.dat", "pile.out", "pile.plt", "pile.msg", json}, 1, environment);
  }
  if (status != 0) bench.SkipWithError("run did not end normally");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeRun)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// BM_ResultsJson: the JSON results document of the whole run above built
// from its results record, without the file (the text alone).
void BM_ResultsJson(benchmark::State& bench) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ravok-bench-json";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pile.dat") << Problem(100, 3);
  ravok::RunEnvironment environment;
  environment.working_directory = dir.string();
  ravok::RunResults results;
  ravok::Run_Analysis({"pile.dat", "pile.out", "pile.plt", "pile.msg"}, 1, environment, &results);
  std::size_t size = 0;
  for (auto _ : bench) {
    const std::string text = ravok::Results_Json_Text(results);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  bench.counters["bytes"] = static_cast<double>(size);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ResultsJson)->Unit(benchmark::kMicrosecond);

}  // namespace
