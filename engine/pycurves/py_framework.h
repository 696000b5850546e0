// The p-y curve framework: dispatch of every soil layer to its p-y model by
// the layer's type name, the per-load-case set-up, the pass over the layers
// that turns nodal deflections into secant soil moduli, the p-y curves
// printed at user-specified depths, and equivalent depths of layered
// profiles. The models themselves, and what they share, are declared in
// pycurves/py_model.h.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "records/limits.h"
#include "records/py_state.h"

namespace ravok {

struct RunState;

// Makes room for nodes 0..nodes (at most kNodeTableSize entries). The
// entries only grow, so that the load cases and trial piles of a run after
// the first allocate nothing; new entries carry stamp 0, which is never
// current.
void Size_PY_Node_Cache(PYNodeCache& cache, int nodes);

// The cached record of node `node`, when one was stored in this load case:
// the record itself, in the cache, valid until the next Cache_At_Node of
// that node or the next load case.
template <class Record>
const Record* Cached_Entry_At_Node(const PYNodeCache& cache, int node) {
  static_assert(std::is_trivially_copyable_v<Record> &&
                sizeof(Record) <= sizeof(double) * PYNodeCache::kSlots &&
                alignof(Record) <= alignof(double));
  const auto n = static_cast<std::size_t>(node);
  if (n >= cache.node_stamp.size() || cache.node_stamp[n] != cache.stamp) return nullptr;
  return std::launder(reinterpret_cast<const Record*>(cache.values[n].data()));
}

// Stores a copy of `record` as the cached record of node `node`.
template <class Record>
void Cache_At_Node(PYNodeCache& cache, int node, const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record> &&
                sizeof(Record) <= sizeof(double) * PYNodeCache::kSlots &&
                alignof(Record) <= alignof(double));
  const auto n = static_cast<std::size_t>(node);
  if (n >= cache.node_stamp.size()) return;
  ::new (static_cast<void*>(cache.values[n].data())) Record(record);
  cache.node_stamp[n] = cache.stamp;
}

// Equivalent depths of the soil layers for the layering correction: without
// the correction, the true depth of each layer top below the ground surface.
void Compute_Equivalent_Depths(RunState& state);

// Computes, reports and plots the p-y curves at the depths the user listed
// (plot records Line 6, 7 and 8). Input Data Error 23 for a depth above the
// ground surface. Leaves the layer assignment of the nodes as it found it.
void Print_PY_Curves_At_Depths(RunState& state);

// Set-up of the p-y models for a load case, after its node table, loads and
// soil movements are in place and before its first solution: clears the
// pass count, checks that every layer
// holding nodes has a model in this build (Runtime Error 98 otherwise) and
// runs the initial pass of the models that have one.
void Set_Up_PY_For_Load_Case(RunState& state);

// The initial pass of the strong-rock models ("Vuggy LS", "MassRock"): each
// such layer holding nodes runs its model once, with the nodal deflections as
// they stand (all zero at the set-up of a load case), so that the first
// solution starts from the rock's own initial moduli (p_m K / y_m at zero
// deflection) rather than the generic starting modulus. Called by
// Set_Up_PY_For_Load_Case, and by any analysis that rebuilds the node table
// for a new pile (the pile-length study) after clearing the deflections.
void Run_Strong_Rock_Initial_Pass(RunState& state);

// One pass over the soil layers: new secant moduli Es(n) for every node of
// every layer holding nodes, from the latest deflections, in layer order,
// with the below-rock bookkeeping (rock-layer count cleared first, then
// advanced and the layer markers set as each layer is passed). The first
// pass after the set-up also replaces every modulus that is not a number by
// 0.
void Compute_Soil_Moduli(RunState& state);

// New secant moduli for the nodes of layer `layer` (1-based) from the latest
// deflections, by the layer's p-y model; the model reads the rock-layer
// count state.py.pass_counter as it stands (the caller keeps the marker and
// the count, as Compute_Soil_Moduli does). A layer holding no node, or a
// type name without a registered model ("Frz Soil"), is left alone; a
// registered model that this build lacks raises Runtime Error 98.
void Update_Layer_Soil_Moduli(RunState& state, int layer);

}  // namespace ravok
