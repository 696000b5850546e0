// The finite-difference nodes along the pile: equal increments from the head
// to the tip, each node with its distance along the axis, its vertical depth,
// its pile section, its elastic bending stiffness and its initial soil
// modulus. The layer assignment is in node_layers.cpp, the loads at the
// nodes in distributed_loads.cpp.
#include <algorithm>
#include <cmath>

#include "model/distributed_loads.h"
#include "model/node_table.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Secant soil modulus of every node at or below the ground surface before
// the first solution of a load case (lb/in^2 or kN/m^2: the same number in
// both systems, a stiff start that the first p-y pass replaces).
constexpr double kInitialSoilModulus = 50000.0;

int Section_Count(const RunState& state) {
  return std::clamp(state.model.sections.nPropertyPoints, 0, kMaxSectionPoints) / 2;
}

}  // namespace

double Pile_Length(const RunState& state) {
  const int points = std::clamp(state.model.sections.nPropertyPoints, 0, kMaxSectionPoints);
  if (points == 0) return 0.0;
  return state.model.sections.point[static_cast<std::size_t>(points - 1)].distance;
}

void Assign_Nodes_To_Sections(RunState& state) {
  NodeTable& nodes = state.nodes;
  const SectionTable& table = state.model.sections;
  const int sections = Section_Count(state);
  const int count = nodes.nNodes;
  nodes.i_TopNodeInSection.fill(0);
  nodes.i_BottomNodeInSection.fill(0);
  if (sections <= 1) {
    nodes.i_NodeSection.fill(1);
    nodes.i_TopNodeInSection[1] = 1;
    nodes.i_BottomNodeInSection[1] = count;
    return;
  }
  const auto distance = [&table](int k) {
    return table.point[static_cast<std::size_t>(k - 1)].distance;
  };
  const auto section_of = [&nodes](int j) -> int& {
    return nodes.i_NodeSection[static_cast<std::size_t>(j)];
  };

  // Section s holds the nodes with D(2s-1) < x <= D(2s): a node on the
  // boundary of two sections belongs to the upper one.
  section_of(1) = 1;
  for (int j = 2; j <= count; ++j) {
    const double x = nodes.XNode[static_cast<std::size_t>(j)];
    int found = 0;
    for (int s = 1; s <= sections && found == 0; ++s) {
      if (distance(2 * s - 1) < x && x <= distance(2 * s)) found = s;
    }
    if (found == 0) {
      // Below the last section the pile ends in it; elsewhere (a gap
      // between sections) the node continues the section above it.
      found = x > distance(2 * sections) ? sections : section_of(j - 1);
    }
    section_of(j) = found;
  }

  for (int s = 1; s <= sections; ++s) {
    int top = 0;
    int bottom = 0;
    for (int j = 1; j <= count; ++j) {
      if (section_of(j) != s) continue;
      if (top == 0) top = j;
      if (j == count || section_of(j + 1) != s) {
        bottom = j;
        break;
      }
    }
    nodes.i_TopNodeInSection[static_cast<std::size_t>(s)] = top;
    nodes.i_BottomNodeInSection[static_cast<std::size_t>(s)] = bottom;
  }
}

void Build_Nodes_For_Length(RunState& state, double length) {
  NodeTable& nodes = state.nodes;
  // The reader accepts 40 to 500 increments; the clamp only keeps a
  // hand-made model inside the tables.
  const int increments =
      std::clamp(state.model.options.NumberPileIncrements, 1, kMaxPileIncrements);
  const double cos_batter = std::cos(state.model.loading.batter_slope.batter);
  const double ground = state.model.soil.GroundSurfaceDepth;

  nodes.pile_length = length;
  nodes.h = length / increments;
  nodes.nNodes = increments + 1;
  for (int i = 1; i <= nodes.nNodes; ++i) {
    nodes.XNode[static_cast<std::size_t>(i)] = (i - 1) * nodes.h;
  }
  // N h may miss L by a rounding error; the tip is placed exactly.
  nodes.XNode[static_cast<std::size_t>(nodes.nNodes)] = length;

  for (int i = 1; i <= nodes.nNodes; ++i) {
    const auto n = static_cast<std::size_t>(i);
    nodes.ZNode[n] = nodes.XNode[n] * cos_batter;
    const double ei = Section_Properties_At(state, nodes.XNode[n]).EI;
    nodes.EI_Node[n] = ei;
    nodes.EI_Initial[n] = ei;
    nodes.Es_Node[n] = ground > nodes.ZNode[n] ? 0.0 : kInitialSoilModulus;
  }
  nodes.deflection.fill(0.0);

  Assign_Nodes_To_Sections(state);
  Assign_Nodes_To_Layers(state, nodes.nNodes);
}

void Build_Node_Table(RunState& state) { Build_Node_Table(state, Pile_Length(state)); }

void Build_Node_Table(RunState& state, double length) {
  Build_Nodes_For_Length(state, length);
  RAVOK_RETURN_IF_FAILED(state);
  Set_Load_Case_Distributed_Loads(state);
  Apply_Load_Case_Soil_Movement(state);
}

}  // namespace ravok
