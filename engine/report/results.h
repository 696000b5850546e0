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
};

// Writes the report block of load case c, its plot records Line 9 (c = 1),
// Line 9a and, when it completed, Line 10 for every node; keeps its values.
void Report_Load_Case(RunState& state, int load_case, int iterations, bool completed);

// The summary tables written after the last load case, with Line 13 for
// every completed load case.
void Write_Summary_Tables(RunState& state);

}  // namespace ravok
