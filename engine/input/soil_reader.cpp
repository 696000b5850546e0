#include "input/input_reader.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

// Placeholder until this section's reader is written.
void Read_Soil_Layers(RunState& state) { Stop_With_Unrecognized_Line(state, "Read_Soil_Layers"); }

}  // namespace ravok
