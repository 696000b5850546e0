// The nodes along the pile and their structural and soil properties: the
// table on which every solution of the pile works. Nodes, layers and
// sections are numbered from 1 here, as in the finite-difference equations:
// node 1 is the pile head, node nNodes the tip; entry 0 of each table is
// unused. Lengths in in or m, forces in lb or kN.
#pragma once

#include <array>
#include <cstddef>

#include "records/limits.h"

namespace ravok {

// Offset of node 0 in the deflection table, which also holds the phantom
// deflections y(-1) and y(0) above the head and y(m+1), y(m+2) below the tip.
inline constexpr int kDeflectionOffset = 2;

struct NodeTable {
  int nNodes = 0;            // number of increments + 1
  double h = 0.0;            // increment length (in; m)
  double pile_length = 0.0;  // L (in; m)

  std::array<double, kNodeTableSize> XNode{};  // distance from the head along the pile
  std::array<double, kNodeTableSize> ZNode{};  // vertical depth below the head
  std::array<int, kNodeTableSize> i_NodeSection{};
  std::array<int, kNodeTableSize> i_NodeLayer{};    // 0 above the first layer holding a node
  std::array<double, kNodeTableSize> EI_Node{};     // F L^2 used by the equations
  std::array<double, kNodeTableSize> EI_Initial{};  // elastic or first M-EI stiffness
  std::array<double, kNodeTableSize> Es_Node{};     // secant soil modulus, F / L^2
  std::array<bool, kNodeTableSize> b_BeyondCurve{};
  std::array<double, kNodeTableSize> plastic_moment{};    // elastic-plastic sections
  std::array<double, kNodeTableSize> distributed_load{};  // w(i), F / L
  // Copy of w(i) kept unchanged for the results table while the p-y models
  // add the soil-movement load term to distributed_load.
  std::array<double, kNodeTableSize> distributed_load_report{};
  std::array<double, kNodeTableSize> soil_movement{};  // lateral soil movement at the node, L
  bool b_SoilMovementActive = false;
  bool b_AnyBeyondCurve = false;

  // Deflections of the latest solution, y(-1) .. y(nNodes + 2); use Y().
  std::array<double, kNodeTableSize + kDeflectionOffset + 2> deflection{};

  // Layer-to-node and section-to-node tables (1-based layers and sections;
  // 0 when the layer or section holds no node).
  std::array<int, kMaxProfilePoints + 1> i_TopNodeInLayer{};
  std::array<int, kMaxProfilePoints + 1> i_BottomNodeInLayer{};
  std::array<int, kMaxSections + 1> i_TopNodeInSection{};
  std::array<int, kMaxSections + 1> i_BottomNodeInSection{};
};

// Deflection of node i, for i from -1 (two increments above the head) to
// nNodes + 2.
inline double& Y(NodeTable& nodes, int i) {
  return nodes.deflection[static_cast<std::size_t>(i + kDeflectionOffset)];
}

inline double Y(const NodeTable& nodes, int i) {
  return nodes.deflection[static_cast<std::size_t>(i + kDeflectionOffset)];
}

}  // namespace ravok
