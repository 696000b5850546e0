// Keys and warnings of the p-y node records (pycurves/py_node_record.h).
#include "pycurves/py_node_record.h"

#include <cmath>

#include "run/messages.h"

namespace ravok {

int PY_Direction_Class(double d) {
  // NaN must be caught first: it fails every comparison below and would otherwise come out as
  // class 2.
  if (std::isnan(d)) return 3;
  if (d < -1.0e-14) return -2;
  // Reached only from -1.0e-14 up, so d = -5.0e-15 gives -1 while d = -3.0e-14 has already
  // returned -2.
  if (d < -1.0e-20) return -1;
  if (d <= 1.0e-20) return 0;
  if (d <= 1.0e-14) return 1;
  return 2;
}

PYNodeKey PY_Node_Key(const RunState& state, const PYCall& call, int k, const PYStation& station) {
  const Options& options = state.model.options;
  // The stiffness stays 0 here; Update_PY_Node_Moduli fills it in for curves keyed by it.
  PYNodeKey key;
  key.depth = station.depth;
  key.layer = call.layer;
  key.below_rock = call.below_rock;
  key.cycles = options.NumberOfCycles;
  key.first = k == call.first;
  key.cyclic = options.b_CyclicLoading;
  // On flat ground no model looks at the direction of the deflection.
  if (state.model.loading.batter_slope.effective_slope != 0.0) {
    // Skipped on flat ground, where direction stays 0 and a deflection changing sign still matches
    // the cached key.
    key.direction =
        static_cast<std::int8_t>(PY_Direction_Class(PY_Direction_Value(state, call, station)));
  }
  return key;
}

void Raise_PY_Warning(RunState& state, int code) {
  // Counted before the capacity test, so a warning that finds no room in the record is still
  // recorded.
  Record_Warning(state, code);
  PYNodeWarnings& kept = state.py.node_warnings;
  if (kept.count >= kMaxPYNodeWarnings) {
    kept.overflow = true;
    return;
  }
  kept.code[static_cast<std::size_t>(kept.count)] = static_cast<std::int16_t>(code);
  ++kept.count;
}

bool End_PY_Node_Build(RunState& state, PYNodeWarnings& warnings) {
  warnings = state.py.node_warnings;
  // After an overflow the caller does not cache the record, so the next pass builds it again and
  // raises its full set of warnings.
  return !warnings.overflow;
}

void Replay_PY_Warnings(RunState& state, const PYNodeWarnings& warnings) {
  for (int i = 0; i < warnings.count; ++i) {
    // Bypasses Raise_PY_Warning, so a replay adds nothing to state.py.node_warnings.
    Record_Warning(state, warnings.code[static_cast<std::size_t>(i)]);
  }
}

}  // namespace ravok
