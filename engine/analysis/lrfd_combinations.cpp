// The quantities of the LRFD load combinations; see lrfd_combinations.h.
#include "analysis/lrfd_combinations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/distributed_loads.h"

namespace ravok {

LrfdTypeTotals fn_Lrfd_Type_Totals(const LrfdData& data) {
  LrfdTypeTotals totals;
  for (int g = 0; g < data.nGroups; ++g) {
    const LrfdLoadGroup& group = data.groups[static_cast<std::size_t>(g)];
    if (group.i_LoadType < 1 || group.i_LoadType > kLrfdLoadTypes) continue;
    // Load types count from 1 and the arrays from 0, so a group of type 3 adds to slot 2.
    const auto k = static_cast<std::size_t>(group.i_LoadType - 1);
    totals.horizontal_force[k] += group.horizontal_force;
    totals.moment[k] += group.moment;
    totals.axial_force[k] += group.axial_force;
    ++totals.nGroups[k];
  }
  return totals;
}

LrfdFactoredLoad fn_Lrfd_Factored_Load(const LrfdCombination& combination,
                                       const LrfdTypeTotals& totals, double batter) {
  LrfdFactoredLoad load;
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLrfdLoadTypes); ++k) {
    const double f = combination.load_factor[k];
    load.horizontal_force += f * totals.horizontal_force[k];
    load.moment += f * totals.moment[k];
    load.vertical_force += f * totals.axial_force[k];
  }
  // A vertical pile takes these two values unrotated, so no rounding from the sine and cosine
  // reaches the thrusts that are later compared for equality.
  load.shear = load.horizontal_force;
  load.axial_force = load.vertical_force;
  if (std::abs(batter) > kLrfdBatterTolerance) {
    // [V; A] = [cos b, sin b; -sin b, cos b] [H; P].
    const double s = std::sin(batter);
    const double co = std::cos(batter);
    // Both lines read the unrotated sums, so their order does not matter. With b = 0.1, H = 10 and
    // P = 100, V = 9.95 + 9.98 = 19.93 and A = -1.00 + 99.50 = 98.50.
    load.shear = co * load.horizontal_force + s * load.vertical_force;
    load.axial_force = -s * load.horizontal_force + co * load.vertical_force;
  }
  return load;
}

PileHeadCondition fn_Lrfd_Head(const LrfdFactoredLoad& load) {
  PileHeadCondition head;
  head.i_Type_BC = 1;
  head.V = load.shear;
  head.M = load.moment;
  head.Q = load.axial_force;
  return head;
}

void Form_Lrfd_Thrusts(std::span<const LrfdFactoredLoad> loads,
                       std::span<const LrfdCombination> combinations, LrfdThrusts& thrusts) {
  thrusts = LrfdThrusts{};
  const std::size_t n =
      std::min({loads.size(), combinations.size(), static_cast<std::size_t>(kMaxThrusts),
                static_cast<std::size_t>(kMaxLrfdCombinations)});
  // t_c = A_c / phi_M,c (lb or kN).
  std::array<double, kMaxLrfdCombinations> own{};
  std::array<double, kMaxLrfdCombinations> sorted{};
  for (std::size_t c = 0; c < n; ++c) {
    // The factored force is raised to the nominal level of the capacity tables: 90 with a factor
    // of 0.75 gives 120.
    own[c] = loads[c].axial_force / combinations[c].phi_flexure;
    sorted[c] = own[c];
  }
  // Only the first n entries are sorted; the unused zeros behind them would otherwise enter the
  // list as thrusts.
  std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
  // The first of a run of values within the tolerance of it stays.
  int u = 0;
  for (std::size_t j = 0; j < n; ++j) {
    // In ascending order the last value kept is the only one that can match. From a magnitude of 8
    // upward neighbouring doubles lie further apart than the tolerance, so only equal values merge
    // there.
    if (u > 0 && std::abs(sorted[j] - thrusts.list.thrust[static_cast<std::size_t>(u - 1)]) <
                     kLrfdThrustTolerance) {
      continue;
    }
    thrusts.list.thrust[static_cast<std::size_t>(u)] = sorted[j];
    ++u;
  }
  thrusts.list.nThrusts = u;
  for (std::size_t c = 0; c < n; ++c) {
    for (int j = 0; j < u; ++j) {
      // The stored index counts from 1. Thrusts 120, 80, 120 give the list 80, 120 and the indices
      // 2, 1, 2.
      if (std::abs(own[c] - thrusts.list.thrust[static_cast<std::size_t>(j)]) <
          kLrfdThrustTolerance) {
        thrusts.index[c] = j + 1;
        break;
      }
    }
  }
}

void Set_Lrfd_Type_Distributed_Loads(const LrfdData& data, const LrfdNodeSpacing& nodes,
                                     LrfdTypeDistributedLoads& w) {
  // One extra row lets the node number index directly; row 0 stays zero.
  const auto rows = static_cast<std::size_t>(std::max(nodes.nNodes + 1, 1));
  // Refilling with zeros keeps a repeated call, one per combination, from adding to the previous
  // sums.
  for (auto& by_node : w) by_node.assign(rows, 0.0);
  for (int g = 0; g < data.nGroups; ++g) {
    const LrfdLoadGroup& group = data.groups[static_cast<std::size_t>(g)];
    if (group.i_LoadType < 1 || group.i_LoadType > kLrfdLoadTypes) continue;
    if (group.distributed.nPoints < 1) continue;
    auto& by_node = w[static_cast<std::size_t>(group.i_LoadType - 1)];
    for (int i = 1; i <= nodes.nNodes && static_cast<std::size_t>(i) < nodes.x.size(); ++i) {
      by_node[static_cast<std::size_t>(i)] += fn_Mean_Distributed_Load(
          group.distributed, nodes.x[static_cast<std::size_t>(i)], nodes.h, nodes.length);
    }
  }
}

double fn_Lrfd_Factored_Distributed_Load(const LrfdCombination& combination,
                                         const LrfdTypeDistributedLoads& w, int node) {
  double sum = 0.0;
  const auto i = static_cast<std::size_t>(node);
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLrfdLoadTypes); ++k) {
    // A node outside the table adds nothing; a negative one becomes a huge unsigned index and is
    // caught by the same test.
    if (i < w[k].size()) sum += combination.load_factor[k] * w[k][i];
  }
  return sum;
}

double fn_Lrfd_Factored_Moment_Capacity(std::span<const double> thrusts,
                                        std::span<const double> capacities, double thrust,
                                        double phi) {
  const std::size_t u = std::min(thrusts.size(), capacities.size());
  if (u == 0) return 0.0;
  // The capacity is held constant beyond either end. A list of one thrust also returns here or on
  // the next line, so the interpolation has two points.
  if (thrust <= thrusts[0]) return phi * capacities[0];
  if (thrust >= thrusts[u - 1]) return phi * capacities[u - 1];
  // The search stops at u - 2 at the latest, which keeps k + 1 inside the list.
  std::size_t k = 0;
  while (k + 2 < u && thrust >= thrusts[k + 1]) ++k;
  // phi [Mn(k) + (t - T(k)) (Mn(k+1) - Mn(k)) / (T(k+1) - T(k))]  (in-lb or kN-m)
  const double slope = (capacities[k + 1] - capacities[k]) / (thrusts[k + 1] - thrusts[k]);
  // Thrusts 100 and 200 with capacities 1000 and 1200 give, at 150 and phi 0.75, 0.75 (1000 + 50 x
  // 2) = 825.
  return phi * (capacities[k] + (thrust - thrusts[k]) * slope);
}

LrfdCheck fn_Lrfd_Check(double developed, double factored_capacity) {
  LrfdCheck check;
  // Written as a negation so that a capacity that is not a number also counts as none.
  if (!(factored_capacity > 0.0)) return check;
  check.b_Checked = true;
  check.fraction = std::abs(developed / factored_capacity);
  // A fraction of exactly 1 fails, and so does one that is not a number.
  check.b_Fails = !(check.fraction < 1.0);
  return check;
}

}  // namespace ravok
