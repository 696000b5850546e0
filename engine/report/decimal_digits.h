// Fast decimal digits of a double for the fixed and exponent layouts.
//
// The general conversion (std::to_chars) expands the binary value in full
// and costs several hundred instructions per number; a results table prints
// thousands of them per load case. For the ordinary range of report values
// the digits follow from one exact integer ratio: the double is an integer
// times a power of two, so the value scaled by a power of ten is a quotient
// of two integers of at most 128 bits, and its quotient and remainder give
// the rounded digits without error. The routines decline exact ties (which
// the general conversion rounds to even) and values outside that range, and
// the caller then takes the general conversion. Either way the digits are
// those of the exact binary value rounded to nearest.
#pragma once

namespace ravok {

// round(magnitude x 10^decimals) for magnitude >= 0 and 0 <= decimals <= 17.
// False asks for the exact conversion.
bool Fast_Fixed_Integer(double magnitude, int decimals, unsigned long long& rounded);

// The `count` significant digits (1 to 17) of `magnitude` (> 0) rounded to
// nearest, as an integer in [10^(count-1), 10^count), and the decimal
// exponent e of the first digit (magnitude ~ d.ddd x 10^e). False asks for
// the exact conversion.
bool Fast_Significant_Integer(double magnitude, int count, unsigned long long& digits,
                              int& exponent);

// Number of decimal digits of `value` (1 for 0).
int Decimal_Digit_Count(unsigned long long value);

// The last `n` (1 to 20) decimal digits of `value`, leading zeros kept,
// written to out[0 .. n).
void Write_Decimal_Digits(unsigned long long value, int n, char* out);

// The text "%.*f" gives for `magnitude` (>= 0) with `decimals` decimals
// ("12.50", "0.003", "7" for 0 decimals), written to `out` (at least 40
// characters). Returns its length, or -1 to ask for the exact conversion.
int Fast_Fixed_Digits(double magnitude, int decimals, char* out);

// The `count` significant digits (1 to 17) of `magnitude` (> 0) rounded to
// nearest, written to `out`, and the decimal exponent e of the first digit
// (magnitude ~ d.ddd x 10^e). Returns false to ask for the exact conversion.
bool Fast_Significant_Digits(double magnitude, int count, char* out, int& exponent);

}  // namespace ravok
