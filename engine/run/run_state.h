// The state of one run: created at the start of a call, passed by reference
// to every routine that needs it, discarded when the call returns. Nothing of
// one run is visible to another.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/accelerated_iteration_state.h"
#include "records/input_model.h"
#include "records/input_text.h"
#include "records/last_solutions.h"
#include "records/limits.h"
#include "records/load_case_state.h"
#include "records/lrfd_state.h"
#include "records/mei_table.h"
#include "records/node_table.h"
#include "records/py_state.h"
#include "records/run_results.h"
#include "records/section_capacity.h"
#include "records/section_work.h"
#include "records/soil_lookup_state.h"
#include "records/solver_state.h"
#include "records/unit_labels.h"
#include "run/run_environment.h"
#include "text/output_file.h"

namespace ravok {

struct RunFileNames {
  std::string input;
  std::string report;
  std::string plot;
  std::string messages;
  std::string json{};  // the JSON results file; empty for none (RGO never writes one)
};

// Where a run reads its input and writes its outputs: the files named, or
// texts in memory, whose names are then only shown (in the report header,
// the message file and error blocks), never opened.
struct RunMedia {
  bool input_in_memory = false;
  std::string_view input_text{};  // the input data file's text, held by the caller for the run
  bool outputs_in_memory = false;
};

// The name shown for a text in memory that the caller does not name.
inline constexpr const char* kMemoryName = "(memory)";

// How many times each warning number (1 to 10000) was raised, for the few
// numbers a run raises: kept in ascending order of the number, each count
// saturating at kWarningCounterLimit. The engine knows some fifty warning
// numbers, so kMaxWarningKinds distinct numbers are never exceeded by its
// own warnings; a further number is not counted.
class WarningCounts {
 public:
  struct Entry {
    int number = 0;
    int count = 0;
  };
  // The count of a number; 0 for one never raised.
  int operator[](std::size_t number) const;
  void Add(int number);
  void Clear() { size_ = 0; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + size_; }
  int size() const { return size_; }

 private:
  std::array<Entry, kMaxWarningKinds> entries_{};
  int size_ = 0;
};

// The per-load-case counters are cleared at the start of every load case;
// the run counters only at the start of the run, and they drive the warnings
// summary and the return value, so that no warning raised anywhere in the
// run goes unreported.
struct WarningTally {
  WarningCounts load_case_count;
  WarningCounts run_count;
  bool load_case_counted = false;  // some load-case count is not zero
  bool any_warning = false;
  int numbers_reported = 0;  // warning numbers with a non-zero run count
  int single_number = 0;     // that number, when there is exactly one
};

struct RunState {
  RunEnvironment environment;
  std::string version_string;
  std::string working_directory;
  bool decimal_comma = false;

  double start_seconds = 0.0;
  double bending_end_seconds = 0.0;
  bool bending_end_recorded = false;

  RunFileNames names;
  RunMedia media;
  OutputFile report;
  OutputFile plot;
  OutputFile messages;
  OutputFile json;  // open only when the caller names a JSON results file

  int i_Error_Code = 0;
  bool b_Premature_End_Written = false;  // the "ended prematurely" line is in the report
  WarningTally warnings;
  UnitLabels labels;

  InputText input;  // the input data file, line by line
  InputModel model;
  bool input_in_internal_units = false;

  // Analysis state: nodes, moment-curvature tables, solver, results at the
  // nodes, the pile-head condition and iteration of the current load case,
  // and the p-y models' shared state.
  NodeTable nodes;
  MEITable mei;
  SectionWork section_work;                                      // the section being sliced
  std::array<SectionCapacity, kMaxSections> section_capacity{};  // per section, 0-based
  SolverState solver;
  AcceleratedIterationState accelerated;  // "UseAcceleratedIteration YES" only
  NodeResults results;
  PileHeadCondition head;
  LoadCaseState load_case;
  LastSolutions last_solutions;  // the last solutions the iterations limit allows
  PYState py;
  PYNodeCache py_cache;         // per-node curve parameters of the current load case
  SoilLookupState soil_lookup;  // interface flags left by the soil lookups
  RunResults run_results;       // every load case's results, handed to the caller at the end
  LrfdRunState lrfd;            // LRFD runs: factored loads, thrusts, loads of the combination

  // Load cases (or LRFD combinations) to analyse, and how many converged.
  int load_case_count = 0;
  int converged_case_count = 0;
};

inline bool Run_Failed(const RunState& state) { return state.i_Error_Code > 0; }

}  // namespace ravok

// Returns from the calling routine when the run has failed. Every call that
// can fail is followed by this check, so that an error unwinds to the end of
// the run.
#define RAVOK_RETURN_IF_FAILED(state)       \
  do {                                      \
    if (::ravok::Run_Failed(state)) return; \
  } while (false)
