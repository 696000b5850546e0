/*
 * Answers a buckling request with an unavailable-analysis stop.
 */
#include "analysis/optional_analyses.h"

#include "run/messages.h"

namespace ravok {

// Runs no trials and adds no points itself.
void Compute_Buckling(RunState& state) { Stop_With_Unavailable(state, "the buckling analysis"); }

}  // namespace ravok
