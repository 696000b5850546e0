// Cost of the nonlinear bending analysis of a reinforced-concrete shaft,
// and proof that its slice sums allocate nothing.
//
// The section: a round shaft 36 in in diameter with 20 bars of 1.0 sq in on
// a circle (3 in cover), f'c 4000 psi, fy 60 ksi, 50 ft long in soft clay.
//
// BM_SectionTables: the driver for the shaft at 10 axial thrusts (0 to 900
// kips): slicing, capacities, the moment-curvature tables of every thrust
// and their report pages and plot records (written to /dev/null).
// BM_SliceForceSum: one force summation over the 100 slices at a trial
// neutral-axis depth (the innermost operation of the neutral-axis search,
// three per Newton iteration); "allocs_per_sum" must be 0.
// BM_NeutralAxis: one neutral-axis search at a cracked curvature;
// "allocs_per_search" must be 0.
// BM_NonlinearRun: a complete run with three load cases whose nodal
// stiffness follows the tables, its three output files written to a
// temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "ravok_core.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"
#include "section/neutral_axis.h"
#include "section/section_setup.h"
#include "section/section_slices.h"

namespace {

// The shaft with one load case per thrust (head shear 40 kips), thrusts
// in pounds.
std::string Shaft_Problem(int load_cases, double thrust_step) {
  std::string text =
      "RAVOKP10\nTITLE\nRC shaft in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
      "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\nPrintSummaryOnly NO\n1\n"
      "END OPTIONS\nSECTIONS\n1\n1\n1\n50.0\n0.0\n36.0\n4000.0\n0.75\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
      "20\n1\n9\n1.128\n1.0\n3.0\n0.0\nUnconfined Section\n"
      "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\nLOADING\n" +
      std::to_string(load_cases) + "\n";
  for (int k = 1; k <= load_cases; ++k) {
    text += std::to_string(k) + " 1 40000.0 0.0 " + std::to_string(thrust_step * (k - 1)) + " 1\n";
  }
  return text + "END\n";
}

// A run state with the shaft read and converted, output to /dev/null.
std::unique_ptr<ravok::RunState> Shaft_State(int load_cases) {
  auto state = std::make_unique<ravok::RunState>();
  ravok::RunState& s = *state;
  ravok::Open_Output(s.report, "/dev/null", false);
  ravok::Open_Output(s.messages, "/dev/null", false);
  ravok::Open_Output(s.plot, "/dev/null", false);
  ravok::Load_Input_Text(s.input, Shaft_Problem(load_cases, 100000.0));
  s.input.next = 1;
  ravok::Read_Input_Data(s);
  ravok::Set_Unit_Labels(s);
  ravok::Convert_To_Internal_Units(s);
  return state;
}

void Close(ravok::RunState& s) {
  ravok::Close_Output(s.report);
  ravok::Close_Output(s.messages);
  ravok::Close_Output(s.plot);
}

void BM_SectionTables(benchmark::State& bench) {
  auto state = Shaft_State(10);
  ravok::RunState& s = *state;
  if (s.i_Error_Code != 0 || s.model.loading.mc_thrusts.nThrusts != 10) {
    bench.SkipWithError("set-up failed");
    return;
  }
  const long long before = Bench_Allocation_Count();
  for (auto _ : bench) {
    ravok::Compute_Bending_Properties(s, 1);
    if (s.i_Error_Code != 0) {
      bench.SkipWithError("bending analysis failed");
      break;
    }
  }
  // The report and plot records are built as text: these allocations are
  // the writers', not the slice sums' (see BM_SliceForceSum).
  bench.counters["allocs_per_section"] = static_cast<double>(Bench_Allocation_Count() - before) /
                                         static_cast<double>(bench.iterations());
  bench.counters["points"] = s.mei.NumMEIPoints[0][0];
  Close(s);
}
BENCHMARK(BM_SectionTables)->Unit(benchmark::kMillisecond);

// The shaft loaded and sliced, with the slice sums prepared.
struct SlicedShaft {
  std::unique_ptr<ravok::RunState> state = Shaft_State(1);
  ravok::SliceSums sums;
  SlicedShaft() {
    ravok::Load_Working_Section(*state, 1);
    ravok::Initialize_EI_Vars(*state, 0.0);
    ravok::Prepare_Slice_Sums(state->section_work, sums);
  }
};

void BM_SliceForceSum(benchmark::State& bench) {
  SlicedShaft shaft;
  ravok::SectionWork& work = shaft.state->section_work;
  const double phi = 2.0e-4;  // rad/in: cracked, bars yielding
  double x = 12.0;
  double force = 0.0;
  const long long before = Bench_Allocation_Count();
  for (auto _ : bench) {
    force = ravok::Compute_Axial_Thrust_Force(work, shaft.sums, x, phi);
    benchmark::DoNotOptimize(force);
    x = x < 13.0 ? x + 1e-3 : 12.0;
  }
  bench.counters["allocs_per_sum"] = static_cast<double>(Bench_Allocation_Count() - before) /
                                     static_cast<double>(bench.iterations());
  Close(*shaft.state);
}
BENCHMARK(BM_SliceForceSum)->Unit(benchmark::kMicrosecond);

void BM_NeutralAxis(benchmark::State& bench) {
  SlicedShaft shaft;
  ravok::RunState& s = *shaft.state;
  const double phi = 2.0e-4;
  const long long before = Bench_Allocation_Count();
  for (auto _ : bench) {
    double x = 18.0;  // mid-depth: the start of every thrust's first point
    ravok::Find_Neutral_Axis(s, shaft.sums, phi, 200.0, x);
    benchmark::DoNotOptimize(x);
  }
  bench.counters["allocs_per_search"] = static_cast<double>(Bench_Allocation_Count() - before) /
                                        static_cast<double>(bench.iterations());
  if (s.i_Error_Code != 0) bench.SkipWithError("neutral axis not found");
  Close(s);
}
BENCHMARK(BM_NeutralAxis)->Unit(benchmark::kMicrosecond);

void BM_NonlinearRun(benchmark::State& bench) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "ravok-bench-nonlinear-run";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "shaft.dat") << Shaft_Problem(3, 100000.0);
  ravok::RunEnvironment environment;
  environment.working_directory = dir.string();
  int status = 0;
  for (auto _ : bench) {
    status =
        ravok::Run_Analysis({"shaft.dat", "shaft.out", "shaft.plt", "shaft.msg"}, 1, environment);
  }
  if (status != 0) bench.SkipWithError("run did not end normally");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NonlinearRun)->Unit(benchmark::kMillisecond);

}  // namespace
