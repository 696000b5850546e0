// The LRFD combination quantities checked against hand computations: the
// factored loads of two dead-, live- and wind-load groups under four
// combinations, the batter transformation at 10 degrees, the thrust list
// with a repeat and a tension, the per-node distributed loads of a uniform
// profile, and the factored moment capacity and the pass/fail of a check.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "analysis/lrfd_combinations.h"

namespace ravok::test {
namespace {

constexpr int kDead = 1;
constexpr int kLive = 2;
constexpr int kWind = 5;

void Add_Group(LrfdData& data, int type, double h, double m, double p) {
  LrfdLoadGroup& group = data.groups[static_cast<std::size_t>(data.nGroups)];
  group.i_LoadType = type;
  group.horizontal_force = h;
  group.moment = m;
  group.axial_force = p;
  ++data.nGroups;
}

LrfdCombination Combination(std::initializer_list<std::pair<int, double>> factors, double phi_m,
                            double phi_v = 0.9) {
  LrfdCombination c;
  for (const auto& [type, f] : factors) c.load_factor[static_cast<std::size_t>(type - 1)] = f;
  c.phi_flexure = phi_m;
  c.phi_shear = phi_v;
  return c;
}

// Two dead-load groups (600 + 400 lb, 500 in-lb, 30000 + 20000 lb), one
// live-load group (2000 lb, 20000 lb) and one wind-load group (3000 lb,
// 1000 in-lb).
LrfdData Groups() {
  LrfdData data;
  Add_Group(data, kDead, 600.0, 500.0, 30000.0);
  Add_Group(data, kLive, 2000.0, 0.0, 20000.0);
  Add_Group(data, kDead, 400.0, 0.0, 20000.0);
  Add_Group(data, kWind, 3000.0, 1000.0, 0.0);
  return data;
}

TEST(LrfdCombinationsTest, TotalsByTypeAndFactoredLoadsMatchHandSums) {
  const LrfdData data = Groups();
  const LrfdTypeTotals totals = fn_Lrfd_Type_Totals(data);
  EXPECT_DOUBLE_EQ(totals.horizontal_force[kDead - 1], 1000.0);
  EXPECT_DOUBLE_EQ(totals.moment[kDead - 1], 500.0);
  EXPECT_DOUBLE_EQ(totals.axial_force[kDead - 1], 50000.0);
  EXPECT_EQ(totals.nGroups[kDead - 1], 2);
  EXPECT_EQ(totals.nGroups[kLive - 1], 1);
  EXPECT_EQ(totals.nGroups[kWind - 1], 1);
  EXPECT_EQ(totals.nGroups[2], 0);
  EXPECT_DOUBLE_EQ(totals.horizontal_force[2], 0.0);

  struct Case {
    const char* name;
    LrfdCombination combination;
    double h, m, p;
  };
  const std::vector<Case> cases = {
      // 1.25(1000) + 1.75(2000) = 4750; 1.25(500) = 625; 1.25(50000) + 1.75(20000) = 97500.
      {"1.25 DL + 1.75 LL", Combination({{kDead, 1.25}, {kLive, 1.75}}, 0.75), 4750, 625, 97500},
      // 0.9(1000) + 1.4(3000) = 5100; 0.9(500) + 1.4(1000) = 1850; 0.9(50000) = 45000.
      {"0.9 DL + 1.4 W", Combination({{kDead, 0.9}, {kWind, 1.4}}, 0.9), 5100, 1850, 45000},
      // Wind alone: 1.4(3000) = 4200, 1.4(1000) = 1400, no vertical force.
      {"1.4 W", Combination({{kWind, 1.4}}, 0.9), 4200, 1400, 0},
      // A negative factor enters the sum: 1000 - 0.5(2000) = 0; 50000 - 0.5(20000) = 40000.
      {"DL - 0.5 LL", Combination({{kDead, 1.0}, {kLive, -0.5}}, 1.0), 0, 500, 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LrfdFactoredLoad load = fn_Lrfd_Factored_Load(c.combination, totals, 0.0);
    EXPECT_NEAR(load.horizontal_force, c.h, 1e-9);
    EXPECT_NEAR(load.moment, c.m, 1e-9);
    EXPECT_NEAR(load.vertical_force, c.p, 1e-9);
    // A vertical pile: shear and axial force are the horizontal and vertical forces.
    EXPECT_EQ(load.shear, load.horizontal_force);
    EXPECT_EQ(load.axial_force, load.vertical_force);
  }
}

TEST(LrfdCombinationsTest, BatterTurnsTheLoadsIntoShearAndAxialForce) {
  LrfdData data;
  Add_Group(data, kDead, 1000.0, 2500.0, 100000.0);
  const LrfdTypeTotals totals = fn_Lrfd_Type_Totals(data);
  const LrfdCombination c = Combination({{kDead, 1.0}}, 0.75);
  constexpr double kTenDegrees = 10.0 * 3.141592653589793 / 180.0;

  // V = 1000 cos 10 + 100000 sin 10 = 18349.63 lb;
  // A = -1000 sin 10 + 100000 cos 10 = 98307.13 lb; the moment is unchanged.
  const LrfdFactoredLoad battered = fn_Lrfd_Factored_Load(c, totals, kTenDegrees);
  EXPECT_NEAR(battered.shear, 18349.63, 0.01);
  EXPECT_NEAR(battered.axial_force, 98307.13, 0.01);
  EXPECT_DOUBLE_EQ(battered.moment, 2500.0);
  EXPECT_DOUBLE_EQ(battered.horizontal_force, 1000.0);
  EXPECT_DOUBLE_EQ(battered.vertical_force, 100000.0);

  // Battered the other way the vertical force pushes against the shear:
  // V = 1000 cos 10 - 100000 sin 10 = -16380.01 lb.
  EXPECT_NEAR(fn_Lrfd_Factored_Load(c, totals, -kTenDegrees).shear, -16380.01, 0.01);

  // A batter within the tolerance leaves the pile vertical, exactly.
  const LrfdFactoredLoad nearly = fn_Lrfd_Factored_Load(c, totals, 0.9e-6);
  EXPECT_EQ(nearly.shear, 1000.0);
  EXPECT_EQ(nearly.axial_force, 100000.0);
}

TEST(LrfdCombinationsTest, ThrustListIsSortedDistinctWithEveryCombinationsIndex) {
  // A_c / phi: 97500 / 0.75 = 130000; 45000 / 0.9 = 50000; tension
  // -7500 / 0.75 = -10000; 97500 / 0.75 again; 65000 / 0.5 = 130000 again.
  std::array<LrfdFactoredLoad, 5> loads{};
  std::array<LrfdCombination, 5> combinations{};
  const std::array<double, 5> axial = {97500.0, 45000.0, -7500.0, 97500.0, 65000.0};
  const std::array<double, 5> phi = {0.75, 0.9, 0.75, 0.75, 0.5};
  for (std::size_t c = 0; c < loads.size(); ++c) {
    loads[c].axial_force = axial[c];
    combinations[c].phi_flexure = phi[c];
  }
  LrfdThrusts thrusts;
  Form_Lrfd_Thrusts(loads, combinations, thrusts);
  ASSERT_EQ(thrusts.list.nThrusts, 3);
  EXPECT_DOUBLE_EQ(thrusts.list.thrust[0], -10000.0);
  EXPECT_DOUBLE_EQ(thrusts.list.thrust[1], 50000.0);
  EXPECT_DOUBLE_EQ(thrusts.list.thrust[2], 130000.0);
  const std::array<int, 5> expected_index = {3, 2, 1, 3, 3};
  for (std::size_t c = 0; c < loads.size(); ++c) {
    EXPECT_EQ(thrusts.index[c], expected_index[c]) << "combination " << c + 1;
  }

  // A single combination gives a list of one.
  Form_Lrfd_Thrusts(std::span(loads).first(1), std::span(combinations).first(1), thrusts);
  EXPECT_EQ(thrusts.list.nThrusts, 1);
  EXPECT_EQ(thrusts.index[0], 1);
  EXPECT_EQ(thrusts.index[1], 0);
}

// A 120 in pile of 40 increments (h = 3 in), nodes 1..41 at x = 3 (i - 1).
struct Pile {
  std::array<double, kNodeTableSize> x{};
  LrfdNodeSpacing Spacing() {
    for (int i = 1; i <= 41; ++i) x[static_cast<std::size_t>(i)] = 3.0 * (i - 1);
    return {.x = x, .nNodes = 41, .h = 3.0, .length = 120.0};
  }
};

TEST(LrfdCombinationsTest, DistributedLoadsByTypeAndTheirFactoredSum) {
  LrfdData data;
  // Dead load: 10 lb/in uniform over the whole pile, depths 0 and 120 in.
  Add_Group(data, kDead, 0.0, 0.0, 0.0);
  data.groups[0].distributed.nPoints = 2;
  data.groups[0].distributed.depth = {0.0, 120.0};
  data.groups[0].distributed.value = {10.0, 10.0};
  // Live load: 4 lb/in from 0 to 60 in, a second dead-load group of 2 lb/in
  // over the same length, and a wind group without points.
  Add_Group(data, kLive, 0.0, 0.0, 0.0);
  data.groups[1].distributed.nPoints = 2;
  data.groups[1].distributed.depth = {0.0, 60.0};
  data.groups[1].distributed.value = {4.0, 4.0};
  Add_Group(data, kDead, 0.0, 0.0, 0.0);
  data.groups[2].distributed = data.groups[1].distributed;
  data.groups[2].distributed.value = {2.0, 2.0};
  Add_Group(data, kWind, 5000.0, 0.0, 0.0);

  Pile pile;
  LrfdTypeDistributedLoads w;
  w[kWind - 1].assign(42, 99.0);  // cleared by the set-up
  Set_Lrfd_Type_Distributed_Loads(data, pile.Spacing(), w);

  // Head and tip average over h/2 as every other node over h: the uniform
  // 10 lb/in gives 10 at nodes 1 and 41. Node 21 (x = 60 in) sits at the end
  // of the 60 in profiles: half its interval is loaded, 2 and 1 lb/in.
  struct Case {
    int node;
    double dead, live;
  };
  const std::vector<Case> cases = {
      {1, 12.0, 4.0}, {20, 12.0, 4.0}, {21, 11.0, 2.0}, {22, 10.0, 0.0}, {41, 10.0, 0.0}};
  const LrfdCombination c = Combination({{kDead, 1.25}, {kLive, 1.75}, {kWind, 1.4}}, 0.75);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.node);
    const auto i = static_cast<std::size_t>(k.node);
    EXPECT_NEAR(w[kDead - 1][i], k.dead, 1e-12);
    EXPECT_NEAR(w[kLive - 1][i], k.live, 1e-12);
    EXPECT_EQ(w[kWind - 1][i], 0.0);
    // w(i) = 1.25 w_DL + 1.75 w_LL (+ 1.4 times no wind load).
    EXPECT_NEAR(fn_Lrfd_Factored_Distributed_Load(c, w, k.node), 1.25 * k.dead + 1.75 * k.live,
                1e-12);
  }
}

TEST(LrfdCombinationsTest, FactoredMomentCapacityInterpolatesInTheThrusts) {
  // Mn = 1.0e6, 1.4e6, 1.2e6 in-lb at thrusts 0, 100000, 200000 lb; phi = 0.75.
  const std::array<double, 3> thrusts = {0.0, 100000.0, 200000.0};
  const std::array<double, 3> mn = {1.0e6, 1.4e6, 1.2e6};
  struct Case {
    double thrust, expected;
  };
  const std::vector<Case> cases = {
      {-50000.0, 0.75e6},                     // below the first thrust: phi Mn(1)
      {0.0, 0.75e6},       {50000.0, 0.9e6},  // 0.75 (1.0e6 + 0.5 (0.4e6))
      {100000.0, 1.05e6},                     // at an inner thrust: 0.75 (1.4e6)
      {150000.0, 0.975e6},                    // 0.75 (1.4e6 - 0.5 (0.2e6))
      {250000.0, 0.9e6},                      // above the last thrust: phi Mn(3)
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_Lrfd_Factored_Moment_Capacity(thrusts, mn, c.thrust, 0.75), c.expected, 1e-6)
        << "thrust " << c.thrust;
  }
  // One thrust: its capacity at every thrust.
  EXPECT_DOUBLE_EQ(fn_Lrfd_Factored_Moment_Capacity(std::span(thrusts).first(1),
                                                    std::span(mn).first(1), 5.0e5, 0.9),
                   0.9e6);
}

TEST(LrfdCombinationsTest, CheckPassesBelowTheCapacityAndSkipsSectionsWithoutOne) {
  struct Case {
    const char* name;
    double developed, capacity;
    bool checked;
    double fraction;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"developed equals capacity", 1000.0, 1000.0, true, 1.0, true},
      {"just below", 999.9, 1000.0, true, 0.9999, false},
      {"negative developed moment", -1500.0, 1000.0, true, 1.5, true},
      {"no shear capacity given", 5000.0, 0.0, false, 0.0, false},
      {"negative capacity", 5000.0, -10.0, false, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LrfdCheck check = fn_Lrfd_Check(c.developed, c.capacity);
    EXPECT_EQ(check.b_Checked, c.checked);
    EXPECT_NEAR(check.fraction, c.fraction, 1e-12);
    EXPECT_EQ(check.b_Fails, c.fails);
  }
}

}  // namespace
}  // namespace ravok::test
