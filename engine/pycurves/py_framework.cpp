#include "pycurves/py_framework.h"

#include "run/messages.h"

namespace ravok {

void Compute_Equivalent_Depths(RunState& state) {
  Stop_With_Unavailable(state, "equivalent depths of layered soil profiles");
}

void Print_PY_Curves_At_Depths(RunState& state) {
  Stop_With_Unavailable(state, "p-y curves at user-specified depths");
}

void Set_Up_PY_For_Load_Case(RunState& state) {
  Stop_With_Unavailable(state, "p-y curves of the soil layers");
}

void Update_Layer_Soil_Moduli(RunState& state, int) {
  Stop_With_Unavailable(state, "p-y curves of the soil layers");
}

}  // namespace ravok
