// Results of the load cases: the report block and plot records of each load
// case, the per-case values kept for the summaries, and the summary tables
// written after the last load case.
#pragma once

#include <array>

#include "model/limits.h"

namespace ravok {

struct RunState;

// Values of one load case kept for the summaries (internal units).
struct LoadCaseResult {
  bool completed = false;
  int i_Type_BC = 0;
  double value1 = 0.0;  // the two pile-head loads as given
  double value2 = 0.0;
  double axial_thrust = 0.0;
  double head_shear = 0.0;  // acting at the pile head
  double head_moment = 0.0;
  double head_deflection = 0.0;
  double head_rotation = 0.0;
  double max_moment = 0.0;  // signed value of largest magnitude
  double max_moment_depth = 0.0;
  double max_shear = 0.0;
  double max_shear_depth = 0.0;
  int iterations = 0;
  int zero_deflection_points = 0;
};

struct ResultsStore {
  std::array<LoadCaseResult, kMaxLoadCases> cases{};  // load case c at [c - 1]
  bool b_Line9_Written = false;  // the plot file's Line 9 precedes the first load case
};

// Writes the report block of load case c, its plot records Line 9 (before
// the first load case reported in the run), Line 9a and, when it completed,
// Line 10 for every node; keeps its values. A completed block holds the
// pile-head conditions, the results table and its notes (both left out of a
// summary-only report), the output verification and the output summary.
void Report_Load_Case(RunState& state, int load_case, int iterations, bool completed);

// For a load case that ends without a report block (a displacement-and-moment
// load case that did not converge): Line 9 when it is the first load case of
// the run and Line 9a with completion code 0, so that the host still finds
// one Line 9a per load case.
void Report_Load_Case_Without_Results(RunState& state, int load_case);

// The summary tables written after the last load case, with Line 13 for
// every completed load case.
void Write_Summary_Tables(RunState& state);

}  // namespace ravok
