#include "run/load_case.h"

#include "run/messages.h"

namespace ravok {

void Analyze_Load_Case(RunState& state, int) {
  Stop_With_Unavailable(state, "the lateral response of the pile for a load case");
}

}  // namespace ravok
