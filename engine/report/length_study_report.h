// Report page and plot records of the pile-head deflection versus pile
// length study, and the lines of pile-head values that it shares with the
// buckling page.
#pragma once

#include <string_view>

namespace ravok {

struct RunState;

// What a pile-head value line prints: the number's format and its unit.
enum class HeadValue {
  kForce,                // F15.0, force label
  kMoment,               // F15.0, moment unit (length label - force label)
  kSlope,                // F15.5, radians, no unit
  kRotationalRestraint,  // E15.7, moment unit and "/Radian"
  kDeflection,           // F15.5, length label
};

// "<label><value> <unit>" on the report, the line ended.
void Write_Head_Value(RunState& state, std::string_view label, double value, HeadValue kind);

// The page of load case c from the points in the results record: heading,
// boundary condition, then the table of points or the no-success text;
// Line 11a and one Line 12 per point, or Line 11b. Lengths are printed in
// feet in US customary runs (inches / 12) and written in internal units to
// the plot file.
void Report_Length_Study(RunState& state, int c);

}  // namespace ravok
