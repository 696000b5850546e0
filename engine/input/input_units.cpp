/*
 * Runs the section, soil and loading conversions in turn; the flag set last keeps a later call
 * from scaling twice.
 */
#include "input/input_units.h"

#include "run/run_state.h"

namespace ravok {

void Convert_To_Internal_Units(RunState& state) {
  if (state.input_in_internal_units) return;
  Convert_Sections_To_Internal_Units(state);
  Convert_Soil_To_Internal_Units(state);
  Convert_Loading_To_Internal_Units(state);
  state.input_in_internal_units = true;
}

}  // namespace ravok
