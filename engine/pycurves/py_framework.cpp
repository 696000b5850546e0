#include "pycurves/py_framework.h"

#include "run/messages.h"

namespace ravok {

void Compute_Equivalent_Depths(RunState& state) {
  Stop_With_Unavailable(state, "equivalent depths of layered soil profiles");
}

void Print_PY_Curves_At_Depths(RunState& state) {
  Stop_With_Unavailable(state, "p-y curves at user-specified depths");
}

}  // namespace ravok
