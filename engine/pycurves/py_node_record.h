// Node records of the p-y models: what a model derives at a node from the
// node's depth and the load case (soil values and their checks, friction-
// angle trigonometry, ultimate resistances, transition depths, the constants
// of the curve) does not change while the load case iterates; only the
// deflection does. A model supplies two steps,
//   build     (state, call, k, station, record) -> false when the run failed
//   evaluate  (state, k, station, record)       -> false when the run failed
// the first deriving the node record, the second setting the node's secant
// modulus at the latest deflection from the record, and
// Update_PY_Node_Moduli runs them over the nodes of a layer: it builds a
// node's record in the first pass of the load case, keeps it in the per-node
// cache (PYNodeCache) and evaluates later passes from it while everything it
// was built for is unchanged (PYNodeKey):
//   - the load case (the cache stamp, renewed by Set_Up_PY_For_Load_Case);
//   - the node's depth, its layer and whether it is the layer's first node;
//   - the depth rule of the layering correction, the count of rock-like
//     layers above the layer (0: equivalent depth, else true depth);
//   - static or cyclic loading and the number of cycles;
//   - on sloping ground, the class of the direction value (the passive wedge
//     is smaller pushing downhill than uphill), PY_Direction_Class;
//   - for a curve that depends on the pile's initial bending stiffness at
//     the node (massive rock), that stiffness, which the moment-curvature
//     tables may change from one load case's start to its iterations.
// Any change rebuilds the record. Warnings a build raises through
// Raise_PY_Warning are kept with the record and raised again at each reuse,
// so that the warning counts are those of a build in every pass.
#pragma once

#include <array>
#include <cstdint>

#include "pycurves/py_framework.h"
#include "pycurves/py_model.h"
#include "records/limits.h"
#include "run/run_state.h"

namespace ravok {

// What a node record was built for; a record is reused only for an equal key.
struct PYNodeKey {
  double depth = 0.0;  // vertical depth of the node below the pile head
  int layer = 0;
  int below_rock = 0;  // rock-like layers above (the depth rule)
  int cycles = 0;      // number of cycles of loading
  std::int8_t direction = 0;
  bool first = false;  // the first node of its layer
  bool cyclic = false;
  double stiffness = 0.0;  // EI_Initial at the node, for curves keyed by it
  friend bool operator==(const PYNodeKey&, const PYNodeKey&) = default;
};

// The class of a direction value d on sloping ground, one per range within
// which every model takes the same direction (the sloping-ground factors
// separate d at 0 and 1e-20, the sand wedges at 1e-14): -2 below -1e-14, -1
// below -1e-20, 0 within 1e-20 of zero, 1 up to 1e-14, 2 above, 3 for a
// value that is not a number.
int PY_Direction_Class(double d);

// The key of node k of a call for the station `station`.
PYNodeKey PY_Node_Key(const RunState& state, const PYCall& call, int k, const PYStation& station);

// Records warning `code` (as Record_Warning does) and keeps it with the node
// record being built.
void Raise_PY_Warning(RunState& state, int code);

// A node record as the cache holds it: the key, the warnings its build
// raised, and the model's record.
template <class Record>
struct PYNodeEntry {
  PYNodeKey key;
  PYNodeWarnings warnings;
  Record record;
};

// Starts the build of a node record (no warnings kept yet).
inline void Begin_PY_Node_Build(RunState& state) { state.py.node_warnings = PYNodeWarnings{}; }

// The warnings kept since Begin_PY_Node_Build; false when there were more
// than a record holds (the record is then not cached).
bool End_PY_Node_Build(RunState& state, PYNodeWarnings& warnings);

// Raises the warnings kept with a reused record.
void Replay_PY_Warnings(RunState& state, const PYNodeWarnings& warnings);

// Whether a model's node records depend on the pile's initial bending
// stiffness at the node (PYNodeKey::stiffness).
enum class PYStiffnessKey { kNo, kYes };

// New secant moduli for the nodes of call `call` (not in printing mode)
// from the model's build and evaluate steps, building each node's record
// only when the cache holds none for the node's key. A cached record is
// evaluated where it lies.
template <class Record, class Build, class Evaluate>
void Update_PY_Node_Moduli(RunState& state, const PYCall& call, const Build& build,
                           const Evaluate& evaluate,
                           PYStiffnessKey stiffness = PYStiffnessKey::kNo) {
  for (int k = call.first; k <= call.last; ++k) {
    const PYStation station = PY_Station(state, call, k);
    PYNodeKey key = PY_Node_Key(state, call, k, station);
    if (stiffness == PYStiffnessKey::kYes) {
      key.stiffness = state.nodes.EI_Initial[static_cast<std::size_t>(k)];
    }
    const auto* cached = Cached_Entry_At_Node<PYNodeEntry<Record>>(state.py_cache, k);
    if (cached != nullptr && cached->key == key) {
      Replay_PY_Warnings(state, cached->warnings);
      if (!evaluate(state, k, station, cached->record)) return;
      continue;
    }
    PYNodeEntry<Record> entry{};
    Begin_PY_Node_Build(state);
    if (!build(state, call, k, station, entry.record)) return;
    entry.key = key;
    if (End_PY_Node_Build(state, entry.warnings)) Cache_At_Node(state.py_cache, k, entry);
    if (!evaluate(state, k, station, entry.record)) return;
  }
}

}  // namespace ravok
