// Cost of a whole load case and of a whole run, with the real soft-clay p-y
// curves, the reports and the plot records.
//
// BM_LoadCase: one load case of an elastic 24-in pile, 60 ft long, in soft
// clay, 10 kips of head shear and 100 kips of thrust, converging in 23
// iterations at 100 increments; the report and plot records go to /dev/null. Targets: 0.15 ms
// at 101 nodes, 0.7 ms at 501 nodes, growing linearly with the nodes.
// BM_WholeRun: a complete run of the same problem with three load cases
// (100 increments), its three output files written to a temporary folder.
// Target: under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "input/input_reader.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "run/load_case.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"

namespace {

std::string Problem(int increments, int load_cases, bool summary_only = false,
                    int shear_kips = 10) {
  std::string text =
      "RAVOKP10\nTITLE\nElastic pile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "ComputeEIOnly NO\nNumberPileIncrements\n" +
      std::to_string(increments) +
      "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\n"
      "PrintSummaryOnly " +
      std::string(summary_only ? "YES\n" : "NO\n1\n") +
      "END OPTIONS\nSECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n24\n24\n452.389\n"
      "452.389\n16286\n16286\nSOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\n"
      "LOADING\n" +
      std::to_string(load_cases) + "\n";
  for (int k = 1; k <= load_cases; ++k) {
    text +=
        std::to_string(k) + " 1 " + std::to_string(1000 * shear_kips * k) + ".0 0.0 100000.0 1\n";
  }
  return text + "END\n";
}

void BM_LoadCase(benchmark::State& bench) {
  auto state = std::make_unique<ravok::RunState>();
  ravok::RunState& s = *state;
  ravok::Open_Output(s.report, "/dev/null", false);
  ravok::Open_Output(s.messages, "/dev/null", false);
  ravok::Open_Output(s.plot, "/dev/null", false);
  ravok::Load_Input_Text(s.input, Problem(static_cast<int>(bench.range(0)), 1, bench.range(1) != 0,
                                          static_cast<int>(bench.range(2))));
  s.input.next = 1;
  ravok::Read_Input_Data(s);
  ravok::Set_Unit_Labels(s);
  ravok::Convert_To_Internal_Units(s);
  ravok::Build_Node_Table(s);
  ravok::Compute_Bending_Properties(s, 1);
  ravok::Compute_Equivalent_Depths(s);
  s.load_case_count = 1;
  if (s.i_Error_Code != 0) {
    bench.SkipWithError("set-up failed");
    return;
  }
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
  // starting soil modulus and converge at once: refuse to time it.
  if (s.nodes.Es_Node[s.nodes.nNodes / 2] == 50000.0)
    bench.SkipWithError("p-y curves not evaluated");
  bench.counters["iterations"] = s.load_case.iteration;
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

void BM_WholeRun(benchmark::State& bench) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "ravok-bench-whole-run";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pile.dat") << Problem(100, 3);
  ravok::RunEnvironment environment;
  environment.working_directory = dir.string();
  int status = 0;
  for (auto _ : bench) {
    status = ravok::Run_Analysis({"pile.dat", "pile.out", "pile.plt", "pile.msg"}, 1, environment);
  }
  if (status != 0) bench.SkipWithError("run did not end normally");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
