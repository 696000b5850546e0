// The LRFD load combinations of a run: the totals of the unfactored load
// groups by load type, the factored pile-head loads of every combination,
// the thrust list of the moment-curvature tables, the unfactored
// distributed load of every load type at the nodes, and what the input
// lacks. Forces lb or kN, moments in-lb or kN-m, distributed loads lb/in or
// kN/m.
#pragma once

#include <array>
#include <vector>

#include "records/limits.h"
#include "records/loading.h"

namespace ravok {

// Sums over the groups of each load type k (at [k - 1]): horizontal force
// (lb or kN), moment (in-lb or kN-m), vertical force (lb or kN) and the
// number of groups.
struct LrfdTypeTotals {
  std::array<double, kLrfdLoadTypes> horizontal_force{};
  std::array<double, kLrfdLoadTypes> moment{};
  std::array<double, kLrfdLoadTypes> axial_force{};
  std::array<int, kLrfdLoadTypes> nGroups{};
};

// The factored pile-head loads of one combination.
struct LrfdFactoredLoad {
  double horizontal_force = 0.0;  // H_c = sum over k of f(c, k) H_k   (lb or kN)
  double moment = 0.0;            // M_c = sum over k of f(c, k) M_k   (in-lb or kN-m)
  double vertical_force = 0.0;    // P_c = sum over k of f(c, k) P_k   (lb or kN)
  double shear = 0.0;             // V_c =  cos(b) H_c + sin(b) P_c    (lb or kN)
  double axial_force = 0.0;       // A_c = -sin(b) H_c + cos(b) P_c    (lb or kN)
};

// The axial thrusts of the moment-curvature tables: the distinct values of
// A_c / phi_M,c (lb or kN) in ascending order, and for every combination
// (at [c - 1]) the 1-based index of its own value in that list.
struct LrfdThrusts {
  ThrustList list;
  std::array<int, kMaxLrfdCombinations> index{};
};

// w_k(i) for load type k at [k - 1][i], node i = 1..nNodes (lb/in or kN/m).
// Each row is sized to the node table when the loads are first formed and
// reused by every later combination.
using LrfdTypeDistributedLoads = std::array<std::vector<double>, kLrfdLoadTypes>;

// What the LRFD input lacks: its load groups (Input Data Error 98) or its
// load combinations (Input Data Error 94), a section left out. The error's
// block is written where the echo reaches the loading.
enum class LrfdInputFault { kNone, kNoGroups, kNoCombinations };

struct LrfdRunState {
  LrfdInputFault input_fault = LrfdInputFault::kNone;
  LrfdTypeTotals totals;
  std::array<LrfdFactoredLoad, kMaxLrfdCombinations> loads{};  // combination c at [c - 1]
  LrfdThrusts thrusts;                  // A_c / phi_M,c in lb or kN, ascending
  LrfdTypeDistributedLoads type_loads;  // w_k(i) on the node table of the combination
};

}  // namespace ravok
