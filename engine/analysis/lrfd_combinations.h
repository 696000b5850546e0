// The quantities of the LRFD load combinations, formed from the unfactored
// load groups and the factors of every combination: the totals by load
// type, the factored pile-head loads (turned into transverse shear and axial
// force on a battered pile), the axial thrusts of the moment-curvature
// tables, the unfactored distributed load of every load type at every node
// and its factored sum, and the factored moment capacity and check fraction
// of a pile section. These routines only compute; they read no input and
// write no report, and none but the first forming of the distributed loads
// allocates.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "analysis/load_case_iteration.h"
#include "records/limits.h"
#include "records/loading.h"
#include "records/lrfd_state.h"

namespace ravok {

// H_k = sum of H_g, M_k = sum of M_g, P_k = sum of P_g over the groups g of
// type k. A group of a type outside 1..13 adds to no total (the reader
// rejects such groups).
LrfdTypeTotals fn_Lrfd_Type_Totals(const LrfdData& data);

// Batter angles of at most this magnitude (radians) leave the pile vertical:
// V_c = H_c and A_c = P_c exactly.
inline constexpr double kLrfdBatterTolerance = 1.0e-6;

// The factored loads of `combination` from the type totals, on a pile of
// batter `batter` (radians). Every one of the 13 factors enters the sums,
// a negative one included.
LrfdFactoredLoad fn_Lrfd_Factored_Load(const LrfdCombination& combination,
                                       const LrfdTypeTotals& totals, double batter);

// The pile-head condition a combination is analysed with: shear and moment
// (type 1), V = V_c (lb or kN), M = M_c (in-lb or kN-m), axial thrust
// Q = A_c (lb or kN, compression positive).
PileHeadCondition fn_Lrfd_Head(const LrfdFactoredLoad& load);

// Two thrusts closer than this (lb or kN) are one value of the thrust list.
inline constexpr double kLrfdThrustTolerance = 1.0e-15;

// Forms the thrust list of the first loads.size() combinations (at most
// kMaxLrfdCombinations, the reader's limit; phi_flexure > 0 for each, the
// reader stores 0.75 otherwise).
void Form_Lrfd_Thrusts(std::span<const LrfdFactoredLoad> loads,
                       std::span<const LrfdCombination> combinations, LrfdThrusts& thrusts);

// The node table the distributed loads are formed on: the distance of node i
// from the pile head at x[i] (in or m, i = 1..nNodes), the increment h and the
// pile length L (in or m).
struct LrfdNodeSpacing {
  std::span<const double> x;
  int nNodes = 0;
  double h = 0.0;
  double length = 0.0;
};

// w_k(i) = sum over the groups g of type k of the mean intensity of the
// group's load profile over the tributary length of node i, the integral
// over [max(0, x_i - h/2), min(L, x_i + h/2)] divided by h (h/2 at the head
// and tip). The group depths are in the node table's length unit.
void Set_Lrfd_Type_Distributed_Loads(const LrfdData& data, const LrfdNodeSpacing& nodes,
                                     LrfdTypeDistributedLoads& w);

// w(i) = sum over k of f(c, k) w_k(i) (lb/in or kN/m), the distributed load
// of combination c at node i in the pile equations.
double fn_Lrfd_Factored_Distributed_Load(const LrfdCombination& combination,
                                         const LrfdTypeDistributedLoads& w, int node);

// Factored moment capacity phi Mn(t) of a section whose nominal moment
// capacities Mn(k) (in-lb or kN-m) belong to the ascending thrusts T(k) (lb
// or kN, the same unit as the combination's thrust), at the combination's
// thrust t = A_c / phi: phi Mn(1) for t <= T(1), phi Mn(u) for t >= T(u),
// else phi [Mn(k) + (t - T(k)) (Mn(k+1) - Mn(k)) / (T(k+1) - T(k))] between
// the neighbouring thrusts k and k + 1. `thrusts` and `capacities` have the
// same length u >= 1.
double fn_Lrfd_Factored_Moment_Capacity(std::span<const double> thrusts,
                                        std::span<const double> capacities, double thrust,
                                        double phi);

// One moment or shear check of a combination in a pile section.
struct LrfdCheck {
  bool b_Checked = false;  // false: no capacity (elastic section, or no shear capacity given)
  double fraction = 0.0;   // |developed / factored capacity|, 0 when not checked
  bool b_Fails = false;    // fraction >= 1
};

// The check of a developed moment or shear against its factored capacity
// (same unit). A capacity <= 0 means the section has none: not checked,
// fraction 0, never a failure.
LrfdCheck fn_Lrfd_Check(double developed, double factored_capacity);

}  // namespace ravok
