// Working data of the moment-curvature computation of one sliced section:
// the thrust list of the section, the computed points of one thrust's
// curve, and the per-thrust results kept for the section summary. Shared by
// the computation (moment_curvature.cpp), its thrust list
// (moment_curvature_thrusts.cpp) and its report (moment_curvature_report.cpp).
#pragma once

#include <array>

#include "records/limits.h"
#include "records/loading.h"

namespace ravok {

struct RunState;

// Which thrusts the tables are built for: the pile-head loads of a pile
// response analysis, the LRFD loads, or the input thrusts of a computation
// of bending properties only.
enum class CurveRunKind { kConventional, kLrfd, kBendingOnly };

CurveRunKind fn_Curve_Run_Kind(const RunState& state);

// One computed point of a curve, in section-analysis units (curvature per
// inch or metre, moments in in-kips or kN-m, stresses in ksi or kPa).
struct CurvePoint {
  double phi = 0.0;
  double M = 0.0;
  double EI = 0.0;
  double x = 0.0;      // neutral-axis depth below the compression face
  double eps_c = 0.0;  // compression face
  double eps_t = 0.0;  // far face
  double max_concrete = 0.0;
  double max_steel = 0.0;  // bars or strands, largest magnitude with its sign
  double max_casing = 0.0;
  double max_core = 0.0;
  double max_total = 0.0;  // steel pipe or H-section
  double max_confined = 0.0;
  double max_cover = 0.0;
  std::array<char, 3> message{' ', ' ', ' '};  // "C", "T", "Y" or "Z"
};

struct ThrustCurve {
  int thrust = 0;  // thrust number
  double P = 0.0;
  int nPoints = 0;
  double Mn = 0.0;
  double strain_at_Mn = 0.0;
  std::array<CurvePoint, kMaxCurvePoints> point{};  // point k at [k - 1]
};

// Nominal capacities of every thrust of the section, for its summary.
struct CapacitySummary {
  int nThrusts = 0;
  std::array<double, kMaxThrusts> P{};
  std::array<double, kMaxThrusts> Mn{};
  std::array<double, kMaxThrusts> strain{};
};

// The thrusts of section `section` for the run kind, checked against the
// section's axial capacities (state.section_capacity): Runtime Errors 24
// and 25 (conventional), 26 and 27 (LRFD) for a thrust beyond Pn or Nt;
// for bending properties only, ratios turned into forces and thrusts
// outside (Nt, Pn) dropped. Writes the count line of the report (with the
// list of input thrusts for bending properties only).
void Build_Section_Thrusts(RunState& state, int section, CurveRunKind kind, ThrustList& list);

}  // namespace ravok
