// The JSON results document: every result of a run in one document for
// programs to read, written from the run's results record alone (the values
// the report and the plot file are written from). Its layout is described
// by docs/results.schema.json, whose version is kResultsSchemaVersion.
//
// Values are in the run's internal units, named in the document's "units"
// object; the moment-curvature curves keep the units of the section tables.
// A value that is not a finite number is never written: a record that
// holds one gives a document with the run's outcome and no results (the
// run reports Runtime Error 97 for it, api/json_output.h).
#pragma once

#include <string>

#include "analysis/run_results.h"

namespace ravok {

// Raised whenever the layout changes in a way a reader must know about.
inline constexpr int kResultsSchemaVersion = 1;

// True when every number the document would carry is finite.
bool fn_Results_Finite(const RunResults& results);

// The document, compact, ending with a newline. Text that is not UTF-8 (a
// file name in another encoding) has its bad bytes replaced.
std::string Results_Json_Text(const RunResults& results);

}  // namespace ravok
