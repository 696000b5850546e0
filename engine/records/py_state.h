// The state the p-y models share during a load case: the pass over the
// layers, the layer markers below rock, the printed curves' depths, the
// warnings of the node curve being derived, and the per-node cache of curve
// parameters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records/limits.h"

namespace ravok {

// Warnings raised while a p-y model derives its curve at one node, kept with
// the node's cached curve (pycurves/py_node_record.h).
struct PYNodeWarnings {
  static_assert(kMaxWarningNumber <= INT16_MAX, "warning numbers are kept in 16 bits");
  std::array<std::int16_t, kMaxPYNodeWarnings> code{};
  std::int8_t count = 0;
  bool overflow = false;  // more than kMaxPYNodeWarnings were raised
};

// State the p-y models share during a load case.
struct PYState {
  // Rock-like layers ("WeakRock", "Vuggy LS", "MassRock", "Piedmont",
  // "Elast SG") already passed in the current pass over the layers. A model
  // that uses the layering correction takes the equivalent depth only while
  // it is 0.
  int pass_counter = 0;
  // Per 1-based layer: -1 once the layer has been found below a rock-like
  // layer (or is weak rock), else 0; kept from pass to pass.
  std::array<int, kMaxProfilePoints + 1> layer_marker{};
  // Passes over the layers since the load case was set up (1 in the first).
  int pass_number = 0;
  // Depths of the printed p-y curves while they are computed (1-based):
  // vertical depth below the pile head and distance along the pile axis.
  std::array<double, kMaxPrintedPYDepths + 1> printed_depth{};
  std::array<double, kMaxPrintedPYDepths + 1> printed_length{};
  // Warnings of the node curve being derived.
  PYNodeWarnings node_warnings;
};

// Values a p-y model derives once per load case at each node (the soil
// properties and curve parameters at the node's depth, which does not move
// while the load case iterates), so that the passes of the iteration only
// evaluate the curve at the new deflection. A node's entry is valid while
// its stamp equals the current one; Set_Up_PY_For_Load_Case starts a new
// stamp, so nothing has to be cleared between load cases. The entries
// (nodes 0..nNodes) are sized to the node table by the set-up of the first
// load case; a node without an entry is simply never cached.
struct PYNodeCache {
  static constexpr int kSlots = 24;
  unsigned stamp = 1;
  std::vector<unsigned> node_stamp;
  std::vector<std::array<double, kSlots>> values;
};

}  // namespace ravok
