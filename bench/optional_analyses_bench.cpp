// Cost of the analyses after the load cases, per analysis and per linear
// solution, for the elastic 24-in pile in soft clay at 100 increments (101
// nodes) after its load case of 10 kips head shear and 100 kips thrust.
//
// BM_StiffnessMatrix: 2 x 20 steps, method 0 (the loads of the load case),
// logarithmic levels. BM_Pushover: 20 steps of a pinned head, 0.05 to 4 in
// on a logarithmic scale, 100 kips thrust. Counters: solutions per
// analysis, time per solution (compare with BM_LoadCase's time per
// solution, Args 100/0/10: each analysis must cost no more than its solves,
// within 20 %), and allocations per analysis: the steps take a fixed three
// (the load case's state set aside) whatever their number; the rest come
// from the report rows and plot records written after them, four each.
// BM_LengthStudy: the 20 trials of the pile-length study of the load case
// (shorter piles, 101 nodes each), with the same counters and the points.
// BM_Buckling: 11 and 21 trials of rising thrust to 1000 kips.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "analysis/length_study.h"
#include "analysis/optional_analyses.h"
#include "api/load_case.h"
#include "load_case_setup.h"
#include "report/buckling_report.h"
#include "report/length_study_report.h"
#include "report/pushover_report.h"
#include "report/stiffness_matrix_report.h"
#include "run/run_state.h"

namespace {

// Runs the load case once, then times `analysis` on the state it left.
template <class Analysis>
void Time_Analysis(benchmark::State& bench, const std::string& options, const std::string& control,
                   Analysis analysis, const int& solutions, int shear_kips = 10) {
  const auto state = Set_Up_Load_Case(bench, Problem(100, 1, true, shear_kips, options, control));
  if (state == nullptr) return;
  ravok::RunState& s = *state;
  ravok::Analyze_Load_Case(s, 1);
  if (s.converged_case_count != 1) {
    bench.SkipWithError("load case did not converge");
    return;
  }
  long long total_solutions = 0;
  const long long allocations_before = Bench_Allocation_Count();
  for (auto _ : bench) {
    analysis(s);
    if (s.i_Error_Code != 0) {
      bench.SkipWithError("analysis failed");
      break;
    }
    total_solutions += solutions;
  }
  bench.counters["solutions"] = solutions;
  bench.counters["time_per_solve"] =
      benchmark::Counter(static_cast<double>(total_solutions),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  bench.counters["allocs_per_analysis"] =
      static_cast<double>(Bench_Allocation_Count() - allocations_before) /
      static_cast<double>(bench.iterations());
  ravok::Close_Output(s.report);
  ravok::Close_Output(s.messages);
  ravok::Close_Output(s.plot);
}

void BM_StiffnessMatrix(benchmark::State& bench) {
  // Only the solution count is read after each analysis; the record lives
  // in the run state that Time_Analysis owns.
  int solutions = 0;
  Time_Analysis(
      bench, "ComputeKmatrix YES\n",
      "FOUNDATION STIFFNESS\n0\n" + std::to_string(bench.range(0)) + "\n0\n",
      [&solutions](ravok::RunState& s) {
        ravok::Compute_Stiffness_Matrix(s);
        ravok::Report_Stiffness_Matrix(s);
        solutions = s.run_results.stiffness_matrix.solutions;
      },
      solutions);
}
// Argument: points per series (20: 2 x 20 steps; 5 shows that the
// allocations do not grow with the steps).
BENCHMARK(BM_StiffnessMatrix)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_Pushover(benchmark::State& bench) {
  int solutions = 0;
  Time_Analysis(
      bench, "ComputePushover YES\n",
      "PILE PUSHOVER ANALYSIS DATA\n0\n0\n" + std::to_string(bench.range(0)) +
          "\n0.05\n4.0\n100000.0\n",
      [&solutions](ravok::RunState& s) {
        ravok::Compute_Pushover(s);
        ravok::Report_Pushover(s);
        solutions = s.run_results.pushover.solutions;
      },
      solutions);
}
// Argument: push-over steps.
BENCHMARK(BM_Pushover)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

// The pile-length study of the load case at 1 kip head shear (100 kips
// thrust), at which all 20 trials, down to 3 ft of pile, converge.
void BM_LengthStudy(benchmark::State& bench) {
  int solutions = 0;
  int points = 0;
  Time_Analysis(
      bench, "", "",
      [&](ravok::RunState& s) {
        ravok::Compute_Length_Study(s, 1);
        ravok::Report_Length_Study(s, 1);
        solutions = s.run_results.cases[0].length_study_solutions;
        points = static_cast<int>(s.run_results.cases[0].length_study.size());
      },
      solutions, 1);
  bench.counters["points"] = points;
}
BENCHMARK(BM_LengthStudy)->Unit(benchmark::kMillisecond);

// The buckling series: free head under 10 kips shear, 11 thrusts up to
// 1000 kips (all solved).
void BM_Buckling(benchmark::State& bench) {
  int solutions = 0;
  Time_Analysis(
      bench, "ComputePileBuckling YES\n",
      "PILE BUCKLING ANALYSIS DATA\n0\n" + std::to_string(bench.range(0)) +
          "\n10000.0\n0.0\n0.0\n0.0\n1000000.0\n",
      [&solutions](ravok::RunState& s) {
        ravok::Limit_Buckling_Compression(s);
        ravok::Compute_Buckling(s);
        ravok::Report_Buckling(s);
        solutions = s.run_results.buckling.solutions;
      },
      solutions);
}
// Argument: trials.
BENCHMARK(BM_Buckling)->Arg(11)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace
