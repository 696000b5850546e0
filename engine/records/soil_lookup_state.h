// What the soil lookups leave for their callers: whether the latest depth
// lay on a layer boundary or at the pile tip, and the lookup that raised an
// internal error.
#pragma once

namespace ravok {

// State the lookups leave for their callers (RunState::soil_lookup).
struct SoilLookupState {
  // Set by every call of fn_c and fn_HB_qu_at_Depth_X: the depth lies within
  // 1.0e-6 of an inner profile point, i.e. on the boundary between two
  // layers, where the returned strength follows the interface rule.
  bool b_AtInterface = false;
  // Set by the same calls: the depth equals the vertical depth of the pile
  // tip, ZNode(nNodes), exactly.
  bool b_AtTip = false;
  // Name of the lookup that raised the internal error 999 (the layer pair of
  // an interface could not be found), or nullptr.
  const char* internal_error_routine = nullptr;
};

}  // namespace ravok
