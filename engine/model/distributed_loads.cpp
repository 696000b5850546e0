// Distributed lateral loads and soil movements at the nodes (internal units:
// depths in inches or metres, intensities in lb/in or kN/m, movements in
// inches or metres).
#include "model/distributed_loads.h"

#include <algorithm>
#include <cmath>

#include "records/node_table.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Two soil-movement points closer than this (internal length unit) form a
// step; a node on the step takes the mean of the two movements.
constexpr double kStepLength = 1.0e-5;

// The count is clamped to the array size because callers use it as an index bound on depth and
// value; a negative count reads as an empty profile.
template <int Capacity>
int Point_Count(const DepthProfile<Capacity>& profile) {
  return std::clamp(profile.nPoints, 0, Capacity);
}

// Slot 0 is the common profile, so a negative index falls back to it, and an index above
// kMaxLoadCases takes the last slot.
int Profile_Slot(int profile_index) { return std::clamp(profile_index, 0, kMaxLoadCases); }

// The load case being set up, 0 before the first one.
int Current_Load_Case(const RunState& state) {
  return std::clamp(state.load_case.load_case, 0, kMaxLoadCases);
}

// Sums one trapezoid per segment, cut to the part inside [a, b]; the depths must ascend. With
// points (0, 10) and (10, 30), a = 2 and b = 6, the slope is 2, the end intensities are 14 and 22,
// and the integral is 0.5 * 36 * 4 = 72.
template <int Capacity>
double Profile_Integral(const DepthProfile<Capacity>& profile, double a, double b) {
  const int n = Point_Count(profile);
  if (n < 2) return 0.0;
  const auto depth = [&profile](int k) { return profile.depth[static_cast<std::size_t>(k)]; };
  const auto value = [&profile](int k) { return profile.value[static_cast<std::size_t>(k)]; };
  // Clipping to the first and last point makes the load zero beyond them instead of extrapolated;
  // an interval wholly outside, or reversed, then fails the next test and gives 0.
  const double lo = std::max(a, depth(0));
  const double hi = std::min(b, depth(n - 1));
  if (hi <= lo) return 0.0;

  double integral = 0.0;
  for (int k = 1; k < n; ++k) {
    const double d0 = depth(k - 1);
    const double d1 = depth(k);
    // Skipping the repeated depth also keeps the slope below from dividing by zero.
    if (d1 <= d0) continue;  // a step
    const double from = std::max(lo, d0);
    const double to = std::min(hi, d1);
    if (to <= from) continue;
    const double slope = (value(k) - value(k - 1)) / (d1 - d0);
    const double w_from = value(k - 1) + (from - d0) * slope;
    const double w_to = value(k - 1) + (to - d0) * slope;
    integral += 0.5 * (w_from + w_to) * (to - from);
  }
  return integral;
}

// The divisor is the node's full tributary length even where the profile covers only part of it,
// so intensity times tributary length gives back the force. For h = 10 and a uniform load of 6
// from head to tip, the head node integrates 0 to 5, gets 30 and divides by 5, which returns 6.
template <int Capacity>
double Mean_Distributed_Load(const DepthProfile<Capacity>& profile, double x, double h,
                             double length) {
  const int n = Point_Count(profile);
  if (n == 0 || h <= 0.0) return 0.0;
  const double lo = std::max(0.0, x - 0.5 * h);
  const double hi = std::min(length, x + 0.5 * h);
  if (profile.depth[0] >= hi || lo > profile.depth[static_cast<std::size_t>(n - 1)]) return 0.0;
  // Exact comparison works for table nodes because Build_Nodes_For_Length puts node 1 at 0 and
  // sets the tip to the pile length itself, not to a rounded sum of increments.
  const bool end_node = x == 0.0 || x == length;
  return Profile_Integral(profile, lo, hi) / (end_node ? 0.5 * h : h);
}

}  // namespace

double fn_Profile_Integral(const DistributedLoadProfile& profile, double a, double b) {
  return Profile_Integral(profile, a, b);
}

double fn_Profile_Integral(const LrfdLoadProfile& profile, double a, double b) {
  return Profile_Integral(profile, a, b);
}

double fn_Mean_Distributed_Load(const DistributedLoadProfile& profile, double x, double h,
                                double length) {
  return Mean_Distributed_Load(profile, x, h, length);
}

double fn_Mean_Distributed_Load(const LrfdLoadProfile& profile, double x, double h, double length) {
  return Mean_Distributed_Load(profile, x, h, length);
}

// Reads h and pile_length from the node table, so the nodes must be built for the current length
// first, as Build_Node_Table does.
double fn_Distributed_Load_At(const RunState& state, double x, int profile_index) {
  const auto slot = static_cast<std::size_t>(Profile_Slot(profile_index));
  return fn_Mean_Distributed_Load(state.model.loading.distributed[slot], x, state.nodes.h,
                                  state.nodes.pile_length);
}

int Distributed_Load_Profile_Index(const RunState& state) {
  if (state.model.options.DistributedLoading != ProfileUse::kOnePerCase) return 0;
  return Current_Load_Case(state);
}

void Set_Nodal_Distributed_Loads(RunState& state, int profile_index) {
  NodeTable& nodes = state.nodes;
  for (int i = 1; i <= nodes.nNodes; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const double w = fn_Distributed_Load_At(state, nodes.XNode[n], profile_index);
    nodes.distributed_load[n] = w;
    nodes.distributed_load_report[n] = w;
  }
}

void Set_Load_Case_Distributed_Loads(RunState& state) {
  // The whole arrays are cleared, beyond nNodes too, so nothing from an earlier load case or a
  // longer pile remains.
  if (state.model.options.b_UseLRFD) {
    state.nodes.distributed_load.fill(0.0);
    state.nodes.distributed_load_report.fill(0.0);
    return;
  }
  Set_Nodal_Distributed_Loads(state, Distributed_Load_Profile_Index(state));
}

void Apply_Soil_Movement(RunState& state, int count, int profile_index) {
  NodeTable& nodes = state.nodes;
  // Zeroing first is what gives nodes outside the profile, and all nodes of a profile with too few
  // points, no movement.
  nodes.soil_movement.fill(0.0);
  const SoilMovementProfile& profile =
      state.model.loading.soil_movement[static_cast<std::size_t>(Profile_Slot(profile_index))];
  const int n = Point_Count(profile);
  nodes.b_SoilMovementActive = n >= kMinSoilMovementPoints;
  if (!nodes.b_SoilMovementActive) return;
  // Points 1..n of the profile.
  const auto depth = [&profile](int k) { return profile.depth[static_cast<std::size_t>(k - 1)]; };
  const auto movement = [&profile](int k) {
    return profile.value[static_cast<std::size_t>(k - 1)];
  };

  // Entry 0 is unused, so the highest valid node number is one less than the table size.
  count = std::clamp(count, 0, kNodeTableSize - 1);
  // k is kept from node to node, which requires XNode to ascend. Segment k runs from point k - 1
  // to point k.
  int k = 2;  // the nodes go down the pile, so the segment search never moves back
  for (int i = 1; i <= count; ++i) {
    const double x = nodes.XNode[static_cast<std::size_t>(i)];
    if (x < depth(1) || x > depth(n)) continue;  // outside the profile: no movement
    while (k < n && x > depth(k)) ++k;
    double ys = 0.0;
    const double span = depth(k) - depth(k - 1);
    if (std::fabs(span) < kStepLength) {
      ys = 0.5 * (movement(k - 1) + movement(k));
    } else {
      // Between (0, 1) and (100, 0), a node at x = 25 gets 1 + 25 * (0 - 1) / 100 = 0.75.
      ys = movement(k - 1) + (x - depth(k - 1)) * (movement(k) - movement(k - 1)) / span;
    }
    nodes.soil_movement[static_cast<std::size_t>(i)] = ys;
  }
}

void Apply_Load_Case_Soil_Movement(RunState& state) {
  const LoadingData& loading = state.model.loading;
  int profile_index = -1;
  switch (state.model.options.SoilMovement) {
    case ProfileUse::kOneForAll:
      profile_index = 0;
      break;
    case ProfileUse::kOnePerCase:
      profile_index = Current_Load_Case(state);
      break;
    case ProfileUse::kNone:
      break;
  }
  // The sign test must come first: -1 stands for no profile and would otherwise index the array.
  const bool applies = profile_index >= 0 &&
                       loading.soil_movement[static_cast<std::size_t>(profile_index)].nPoints > 1;
  if (!applies) {
    // Both the movements and the flag are reset here, since Apply_Soil_Movement is not called and
    // the previous load case's values would persist.
    state.nodes.soil_movement.fill(0.0);
    state.nodes.b_SoilMovementActive = false;
    return;
  }
  Apply_Soil_Movement(state, state.nodes.nNodes, profile_index);
}

}  // namespace ravok
