// The problems the benchmarks time and the set-up of a run state for its
// first load case, shared by the benchmark programs.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"

// An elastic 24-in pile, 60 ft long, in soft clay (c 400 to 1100 psf), with
// `load_cases` load cases of k x `shear_kips` head shear and 100 kips of
// thrust; `extra_options` and `after_loading` add option lines and the
// control data of the analyses after the load cases.
inline std::string Problem(int increments, int load_cases, bool summary_only = false,
                           int shear_kips = 10, const std::string& extra_options = "",
                           const std::string& after_loading = "") {
  std::string text =
      "RAVOKP10\nTITLE\nElastic pile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "ComputeEIOnly NO\nNumberPileIncrements\n" +
      std::to_string(increments) +
      "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\n"
      "PrintSummaryOnly " +
      std::string(summary_only ? "YES\n" : "NO\n1\n") + extra_options +
      "END OPTIONS\nSECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n24\n24\n452.389\n"
      "452.389\n16286\n16286\nSOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\n"
      "LOADING\n" +
      std::to_string(load_cases) + "\n";
  for (int k = 1; k <= load_cases; ++k) {
    text +=
        std::to_string(k) + " 1 " + std::to_string(1000 * shear_kips * k) + ".0 0.0 100000.0 1\n";
  }
  return text + after_loading + "END\n";
}

// The input of `text` read, converted and set up for its first load case,
// with the three output files going to /dev/null; nullptr (and the
// benchmark skipped) when the set-up failed.
inline std::unique_ptr<ravok::RunState> Set_Up_Load_Case(benchmark::State& bench,
                                                         const std::string& text) {
  auto state = std::make_unique<ravok::RunState>();
  ravok::RunState& s = *state;
  ravok::Open_Output(s.report, "/dev/null", false);
  ravok::Open_Output(s.messages, "/dev/null", false);
  ravok::Open_Output(s.plot, "/dev/null", false);
  ravok::Load_Input_Text(s.input, text);
  s.input.next = 1;
  ravok::Read_Input_Data(s);
  ravok::Prepare_Load_Cases(s);
  s.load_case_count = 1;  // the benchmarks repeat load case 1
  if (s.i_Error_Code != 0) {
    bench.SkipWithError("set-up failed");
    return nullptr;
  }
  return state;
}
