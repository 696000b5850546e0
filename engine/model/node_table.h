// The nodes along the pile and their structural and soil properties: the
// table on which every solution of the pile works. Nodes, layers and
// sections are numbered from 1 here, as in the finite-difference equations:
// node 1 is the pile head, node nNodes the tip; entry 0 of each table is
// unused.
#pragma once

#include <array>

#include "records/limits.h"
#include "records/node_table.h"

namespace ravok {

struct RunState;

// Section properties at a distance x along the pile.
struct SectionAtDepth {
  int section = 1;            // 1-based
  double width = 0.0;         // b, the width used by the p-y curves
  double second_width = 0.0;  // embedded pole: pole diameter
  double area = 0.0;
  double inertia = 0.0;
  double EI = 0.0;
};

// Pile length: the distance of the last section property point.
double Pile_Length(const RunState& state);

// Builds the node table for the start of a load case: restores the pile
// length of the input, then positions, section and layer assignment, elastic
// stiffnesses, initial soil moduli, zero deflections (Build_Nodes_For_Length),
// the distributed loads at the nodes for the load case being set up
// (state.load_case.load_case; none with LRFD, whose factored loads are
// formed later) and the soil movements the options ask for.
void Build_Node_Table(RunState& state);

// The same for a pile of the given length (a trial of the pile-length
// study): nodes, loads w(i) over the shorter pile's tributary lengths and
// soil movements by the load-case rule.
void Build_Node_Table(RunState& state, double length);

// The node table of a pile of the given length (the analyses that shorten
// the pile call it directly): h = length / N, nodes at (i - 1) h along the
// axis with the tip exactly at `length`, vertical depths for the batter,
// elastic EI_Node = EI_Initial, initial secant soil moduli (50000 at and
// below the ground surface, 0 above), zero deflections, and the section and
// layer assignment. Distributed loads and soil movements are left alone.
void Build_Nodes_For_Length(RunState& state, double length);

// Assigns nodes 1..nNodes to pile sections from XNode and fills the
// section-to-node table.
void Assign_Nodes_To_Sections(RunState& state);

// Fills the layer-to-node table and i_NodeLayer from the first `count`
// vertical depths ZNode(1..count).
void Assign_Nodes_To_Layers(RunState& state, int count);

// The same assignment for a list of depths (the depths of printed p-y curves,
// depths[1..count]); fills only the layer-to-node table.
void Assign_PY_Output_Depths_To_Layers(RunState& state, const double* depths, int count);

// Section properties at distance x along the pile.
SectionAtDepth Section_Properties_At(const RunState& state, double x);

}  // namespace ravok
