// Runs input texts with all output discarded or kept in a scratch folder,
// and the conversions of the input's JSON form. Shared by the fuzz targets
// and the test that replays the inputs the fuzzers once found faults with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ravok::test {

// The input reader, the report header and the unit conversion alone.
// Returns the run status after reading (0 when the input was accepted).
int Read_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size);

// The input as data: a JSON model (data starting with "{") or a keyword
// text converted to the other form and back. Whenever a model converts to
// text, that text must read without error and must record the model it was
// written from, and the text written from that model must be the same text.
// Returns an empty text when this holds, else what failed.
std::string Convert_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size);

// Inputs whose analysis would take long are only read: at most this many
// pile increments and iterations per load case keep one run within a few
// milliseconds, so that the fuzzer tries many inputs.
inline constexpr int kFuzzMaxIncrements = 100;
inline constexpr int kFuzzMaxIterations = 100;

struct WholeRunOutcome {
  int status = 0;
  bool analysed = false;  // false: only read (beyond the bounds above)
  // An output file shows a value that is not a finite number ("NaN",
  // "Infinity", "Not-a-Number") while the status is not that of Runtime
  // Error 97, which names such a value (not tested when the input itself
  // holds one of these words, which its echo repeats).
  bool non_finite_shown = false;
  std::string report;  // the output report file of the run
};

// The whole run (reader, echo, bending properties, load cases, optional
// analyses, output files) on one input text, in `folder` (created when
// missing; its files in.dat, in.out, in.plt, in.msg are replaced).
WholeRunOutcome Run_Whole_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size,
                                            const std::string& folder);

// True when `status` is one that the engine may return for an input: 0, a
// warning count (negative), an input error (101 to 199) or a runtime error
// (201 to 299); never the internal error 999.
bool Is_Input_Status(int status);

}  // namespace ravok::test
