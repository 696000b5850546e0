// Unit system of a run: the labels printed after dimensioned values.
#pragma once

#include <string>

#include "records/unit_labels.h"

namespace ravok {

struct RunState;

// Unit labels for `IUNITS` (1 US customary, anything else SI).
UnitLabels Unit_Labels_For(int iunits);

// Sets the run's labels from its `IUNITS`.
void Set_Unit_Labels(RunState& state);

}  // namespace ravok
