#include "input/input_reader.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

// Placeholder until this section's reader is written.
void Read_Sections(RunState& state) { Stop_With_Unrecognized_Line(state, "Read_Sections"); }

}  // namespace ravok
