// The pile-head condition of the solution being made, the iteration state of
// the current load case, and how an iteration ended.
#pragma once

#include <array>

namespace ravok {

// The pile-head condition of the solution being made (internal units).
struct PileHeadCondition {
  int i_Type_BC = 1;  // 1 V,M  2 V,S  3 V,Kr  4 Yt,M  5 Yt,S
  double V = 0.0;     // shear
  double M = 0.0;     // moment
  double S = 0.0;     // slope, radians
  double Kr = 0.0;    // rotational stiffness, moment per radian
  double Yt = 0.0;    // deflection
  double Q = 0.0;     // axial thrust, compression positive (lb; kN)
};

// The cycle a plain iteration settled into when it ran out of iterations:
// its changes of deflection no longer shrink and the nodes listed (ranges
// of node numbers) move back and forth from one solution to the next.
struct IterationCycle {
  static constexpr int kMaxRanges = 8;
  bool found = false;
  int ranges = 0;
  bool more = false;  // further nodes beyond the ranges held
  std::array<int, kMaxRanges> first{};
  std::array<int, kMaxRanges> last{};
};

// Iteration state of the current load case.
struct LoadCaseState {
  int load_case = 0;  // 1-based number of the load case being analysed
  int iteration = 0;  // latest iteration number
  bool converged = false;
  double min_dYmax = 0.0;
  int thrust_index = 1;  // column of the moment-curvature tables (1-based)
  // A type-4 load case that failed to converge leaves its Runtime Error 10
  // standing for the next load case to clear.
  bool type4_without_convergence = false;
  IterationCycle cycle;  // set when the iterations limit is reached
};

// How an iteration ended.
enum class IterationOutcome {
  kConverged,        // |dYmax| <= tolerance after at least six solutions
  kDeflectionLimit,  // |y(top)| >= MaxDeflectionLimit, converged or not
  kNoConvergence,    // IterationsLimit solutions without convergence
  kNotANumber,       // y(top), dYmax or a nodal deflection is not a number
  kUnstable,         // a pivot of the equations is not positive: the thrust
                     // exceeds the critical load of the pile in its soil
  kRunError,         // the run status was set inside a solution or p-y update
};

}  // namespace ravok
