#include "section/bending_driver.h"

#include "run/messages.h"

namespace ravok {

void Compute_Bending_Properties(RunState& state, int) {
  Stop_With_Unavailable(state, "nonlinear bending properties of pile sections");
}

}  // namespace ravok
