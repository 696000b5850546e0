#include "model/node_table.h"

#include "run/messages.h"

namespace ravok {

void Build_Node_Table(RunState& state) {
  Stop_With_Unavailable(state, "the node table of the pile");
}

}  // namespace ravok
