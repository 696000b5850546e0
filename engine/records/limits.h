// Design capacities of the analysis model. Every fixed-size table in the run
// state is sized from these constants; input that would go beyond one of them
// is rejected with a numbered input error before anything is stored.
#pragma once

namespace ravok {

// Pile discretisation: 40 to 500 increments give at most 501 nodes; node
// tables keep four spare entries for the phantom nodes above the head and
// below the tip used by the finite-difference operators.
inline constexpr int kMinPileIncrements = 40;
inline constexpr int kMaxPileIncrements = 500;
inline constexpr int kMaxNodes = kMaxPileIncrements + 1;
inline constexpr int kNodeTableSize = 505;

// Pile sections along the pile; each gives a top and a bottom property point.
inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionPoints = 2 * kMaxSections;

// Soil layers; each gives a top and a bottom profile point.
inline constexpr int kMaxLayers = 40;
inline constexpr int kMaxProfilePoints = 2 * kMaxLayers;

// Load cases of the input and LRFD load combinations.
inline constexpr int kMaxLoadCases = 100;
inline constexpr int kMaxLrfdCombinations = 100;

// Loading input: points of one distributed-load profile of the load cases,
// points of an LRFD load group's distributed load, unfactored LRFD load
// groups and the LRFD load types.
inline constexpr int kMaxDistributedLoadPoints = 50;
inline constexpr int kMaxLrfdGroupPoints = 100;
inline constexpr int kMaxLrfdLoadGroups = 100;
inline constexpr int kLrfdLoadTypes = 13;

// Soil-movement profiles hold 2 to 100 depth points each.
inline constexpr int kMinSoilMovementPoints = 2;
inline constexpr int kMaxSoilMovementPoints = 100;

// Rows of the p- and y-multiplier table (group action with depth).
inline constexpr int kMaxMultiplierPoints = 80;

// Points of the pile-tip shear resistance curve.
inline constexpr int kMaxTipShearPoints = 50;

// Depths at which p-y curves are printed.
inline constexpr int kMaxPrintedPYDepths = 100;

// Stiffness-matrix points, push-over steps and buckling trials per series.
inline constexpr int kMaxControlPoints = 101;

// Moment-curvature tables: thrusts per table set and points per curve.
inline constexpr int kMaxThrusts = 100;
inline constexpr int kMaxCurvePoints = 150;

// Slices across a section and reinforcing bars or strands per section.
inline constexpr int kSlicesPerSection = 100;
inline constexpr int kMaxBars = 300;

// Points on an input stress-strain curve of concrete.
inline constexpr int kMaxConcreteCurvePoints = 100;

// Warning numbers that can be tallied (1 to 10000) and the saturation of
// each counter.
inline constexpr int kMaxWarningNumber = 10000;
inline constexpr int kWarningCounterLimit = 10000;
// Distinct warning numbers counted in one run.
inline constexpr int kMaxWarningKinds = 64;
// Warnings one p-y model raises while deriving its curve at one node (the
// sand models raise at most two), kept with the node's cached curve.
inline constexpr int kMaxPYNodeWarnings = 4;

// Iteration limits accepted in the options section.
inline constexpr int kMinIterations = 30;
inline constexpr int kMaxIterations = 1000;

// Convergence tolerance accepted in the options section: in inches (US
// customary) and in metres (SI).
inline constexpr double kMinToleranceInches = 1.0e-10;
inline constexpr double kMaxToleranceInches = 0.1;
inline constexpr double kMinToleranceMetres = 2.5e-12;
inline constexpr double kMaxToleranceMetres = 0.00254;

// Number of cycles of cyclic loading accepted by the echo's check.
inline constexpr int kMinCycles = 2;
inline constexpr int kMaxCycles = 5000;

// Lines of the input data file and names of files are read up to this many
// characters.
inline constexpr int kMaxLineLength = 256;

// Title lines of the report.
inline constexpr int kTitleLines = 5;

static_assert(kNodeTableSize >= kMaxNodes + 4, "node tables need two phantom nodes at each end");
static_assert(kMaxSectionPoints == 40, "property points are two per section");
static_assert(kMaxProfilePoints == 80, "profile points are two per layer");

}  // namespace ravok
