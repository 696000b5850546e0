// The nodes along the pile and their structural and soil properties.
#pragma once

namespace ravok {

struct RunState;

// Divides the pile into its increments and fills the node table.
void Build_Node_Table(RunState& state);

}  // namespace ravok
