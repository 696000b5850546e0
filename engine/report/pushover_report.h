// The report page of the push-over analysis and its plot records.
#pragma once

namespace ravok {

struct RunState;

// From the results record (state.run_results.pushover): the page heading,
// the methods, the control values, plot Line 16, then the table of the
// steps, each row followed by its Line 17 record. The wide report prints
// all eight columns, the narrow one the first six.
void Report_Pushover(RunState& state);

}  // namespace ravok
