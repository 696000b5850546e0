// Numbered input errors for input that the reader cannot accept: counts
// beyond the capacities of the model, codes outside their tables, values
// outside their valid range. Each block names what was being read, the value,
// what was expected and the input line, then stops the run.
//
// Numbers (stable; listed in docs/input-errors.md):
//   32  the input data file ends before "END"
//   33  a value that cannot be read as the number or text expected
//   34  the OPTIONS section leaves a required option unset or invalid
//   36  a soil layer that does not begin where the layer above it ends
//   90  a count outside its allowed range (capacity of the model)
//   91  a code outside its table (section kind, shape, soil type, ...)
//   92  a value outside its valid range (lengths, depths, dimensions)
//   93  an input curve that cannot be used (too few points, not increasing)
//   57  a section kind that this engine cannot analyse (micropile)
// The JSON form of the input (input/model_cursor.h):
//   37  the JSON input does not parse (line and column named)
//   38  a member of the JSON input of the wrong JSON type, or a number that
//       is not a whole number where one is needed
//   39  a member the input needs is missing from the JSON input
//   40  a member of the JSON input that the reader does not read (an
//       unknown name, or one that the options, kind or model do not use)
//   41  a text of the JSON input that is none of the names allowed
//   42  a text that cannot be one line of the keyword text (a line break,
//       more than 256 characters), or a text line of the keyword text that
//       is not UTF-8 (JSON holds UTF-8 text)
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "run/input_line_context.h"

namespace ravok {

struct RunState;

inline constexpr int kInputErrorOptions = 34;
inline constexpr int kInputErrorLayersApart = 36;
inline constexpr int kInputErrorCount = 90;
inline constexpr int kInputErrorCode = 91;
inline constexpr int kInputErrorRange = 92;
inline constexpr int kInputErrorCurve = 93;
inline constexpr int kInputErrorUnsupportedKind = 57;
inline constexpr int kInputErrorJsonSyntax = 37;
inline constexpr int kInputErrorJsonType = 38;
inline constexpr int kInputErrorJsonMissing = 39;
inline constexpr int kInputErrorJsonUnknown = 40;
inline constexpr int kInputErrorJsonName = 41;
inline constexpr int kInputErrorJsonText = 42;

// Two layer depths read as one boundary when they differ by at most this
// fraction of the depth (at least of one foot or meter): a rounding of the
// two numbers, as when a host writes a depth summed from thicknesses beside
// one typed in. 1e-6 of a 100 ft profile is 0.0012 in.
inline constexpr double kLayerJoinTolerance = 1.0e-6;

// Error 90: `what` = "number of soil layers (SOIL LAYERS)"; the count read
// and the allowed range low..high.
void Stop_With_Count_Error(RunState& state, std::string_view what, long long value, long long low,
                           long long high);

// Error 91: a code outside its table; `allowed` says which codes are valid.
void Stop_With_Code_Error(RunState& state, std::string_view what, long long value,
                          std::string_view allowed);

// Error 92: a value outside its valid range; `expected` says what is valid.
// `value` is the stored value itself: when the statement read last put it
// there from a line after its first, the block names that line.
void Stop_With_Range_Error(RunState& state, std::string_view what, const double& value,
                           std::string_view expected);

// Error 93: an input curve or table that cannot be used; `problem` says why.
void Stop_With_Curve_Error(RunState& state, std::string_view what, std::string_view problem);

// Error 57: a section kind that cannot be analysed.
void Stop_With_Unsupported_Kind(RunState& state, std::string_view what, long long kind);

// The LRFD loading's errors, to the report only: block N with its lines
// between two blank lines (Errors 94 to 98); Error 98, `count` load groups
// outside 1 to 100; Error 94, `count` load combinations outside 1 to 100.
void Stop_With_Lrfd_Error(RunState& state, int number,
                          std::initializer_list<std::string_view> lines);
void Stop_With_Lrfd_Group_Count_Error(RunState& state, int count);
void Stop_With_Lrfd_Combination_Count_Error(RunState& state, int count);

// Writes a generic input error block: heading, the problem lines (first
// prefixed "Problem:  ", the rest indented ten blanks), where the input line
// last read stands (Input_Line_Context), the solution line; then stops the
// run with Input Data Error N. `value`, when given, is the address of the
// stored value the error is about.
void Stop_With_Input_Problem(RunState& state, int error_number,
                             std::initializer_list<std::string_view> problem,
                             std::string_view solution, const void* value = nullptr);
void Stop_With_Input_Problem(RunState& state, int error_number,
                             const std::vector<std::string>& problem, std::string_view solution,
                             const void* value = nullptr);
// The same for an error on the line of index `line`, not the last one read.
void Stop_With_Input_Problem_At(RunState& state, int error_number,
                                const std::vector<std::string>& problem, std::string_view solution,
                                std::size_t line, const void* value);

}  // namespace ravok
