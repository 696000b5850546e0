// Fast decimal digits of a double for the fixed and exponent layouts.
//
// The exact conversion (std::to_chars) expands the binary value in full and
// costs several hundred instructions per number; a results table prints
// thousands of them per load case. For the ordinary range of report values
// the digits follow from one multiplication or division by an exact power of
// ten in extended precision and one rounding to an integer. The rounding is
// accepted only when the fraction lies farther from one half than the
// error of that one operation can reach; otherwise, and outside the range,
// the routines decline and the caller takes the exact conversion. Either way
// the digits are those of the exact binary value rounded to nearest, so the
// two paths print the same text.
#pragma once

namespace ravok {

// The text "%.*f" gives for `magnitude` (>= 0) with `decimals` decimals
// ("12.50", "0.003", "7" for 0 decimals), written to `out` (at least 40
// characters). Returns its length, or -1 to ask for the exact conversion.
int Fast_Fixed_Digits(double magnitude, int decimals, char* out);

// The `count` significant digits (1 to 17) of `magnitude` (> 0) rounded to
// nearest, written to `out`, and the decimal exponent e of the first digit
// (magnitude ~ d.ddd x 10^e). Returns false to ask for the exact conversion.
bool Fast_Significant_Digits(double magnitude, int count, char* out, int& exponent);

}  // namespace ravok
