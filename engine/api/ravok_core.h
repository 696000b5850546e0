// The engine's core run, for hosts and tests that name the four files
// directly and may fix the clock, the working directory and the version
// string. RGO reads NAMES.DAT and calls this.
#pragma once

#include "api/run_files.h"
#include "ravok.h"
#include "run/run_environment.h"
#include "run/run_state.h"
#include "run/run_status.h"

namespace ravok {

inline constexpr int kInterfaceVersion = 10005;

// Runs one complete analysis. `mode` 2 selects the decimal comma. Returns
// the run status code. Never throws; writes nothing outside the four files
// and, for errors raised before they are open, the standard error stream.
// When `results` is given, it receives the run's results record
// (analysis/run_results.h): one entry per load case of the input, those
// the run reached marked analysed; empty when the run stopped before its
// first load case.
int Run_Analysis(const RunFileNames& names, int mode, const RunEnvironment& environment,
                 RunResults* results = nullptr);

// The outputs of a run kept in memory: the bytes the report, plot file,
// message file and JSON results file would hold.
struct RunTexts {
  std::string report;
  std::string plot;
  std::string messages;
  std::string json;  // empty unless a JSON results document was asked for
};

// Run_Analysis with the input, the outputs or both held in memory
// (`media`). The names of what is in memory are only shown (kMemoryName
// for a blank one) and are printed as given, not below the working
// directory; the outputs in memory are moved to `texts` at the end, with
// the JSON results document when `names.json` is not empty. Everything
// else, the end-of-run checks included, is as for files, so that the texts
// hold the bytes the files would.
int Run_Analysis_With(const RunFileNames& names, const RunMedia& media, int mode,
                      const RunEnvironment& environment, RunTexts* texts,
                      RunResults* results = nullptr);

// The run after its input has been read (state.model filled by
// Read_Input_Data) and echoed, up to its first load case: the unit labels,
// the conversion to internal units, the bending properties of every
// section and, in a full analysis, the node table, the equivalent depths
// of the layers and the number of load cases (or LRFD combinations) to
// analyse; the run then prints the p-y curves at the depths the input
// lists. Returns as soon as the run has
// failed; a bending-only run has done all its work when this returns. Tests and benchmarks that
// replay a run up to its load cases call it too.
void Prepare_Load_Cases(RunState& state);

// The run environment of RGO_Run's options (NULL: the defaults): the
// working directory given or the current one, the version string, the
// fixed clock.
RunEnvironment Environment_From_Options(const RGO_Options* options);

// Reads NAMES.DAT in `directory`. Returns 0 with the four names, or the run
// status of Runtime Error 2 to 6 after writing its text to standard error.
int Read_Names_File(const std::string& directory, RunFileNames& names);

}  // namespace ravok
