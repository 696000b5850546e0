#include "report/results.h"

#include "run/messages.h"

namespace ravok {

void Write_Summary_Tables(RunState& state) {
  Stop_With_Unavailable(state, "the summary tables of the load cases");
}

}  // namespace ravok
