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

#include <bit>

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

namespace decimal_digits_detail {

inline constexpr unsigned long long kPowersOfTen[] = {1ULL,
                                                      10ULL,
                                                      100ULL,
                                                      1000ULL,
                                                      10000ULL,
                                                      100000ULL,
                                                      1000000ULL,
                                                      10000000ULL,
                                                      100000000ULL,
                                                      1000000000ULL,
                                                      10000000000ULL,
                                                      100000000000ULL,
                                                      1000000000000ULL,
                                                      10000000000000ULL,
                                                      100000000000000ULL,
                                                      1000000000000000ULL,
                                                      10000000000000000ULL,
                                                      100000000000000000ULL,
                                                      1000000000000000000ULL,
                                                      10000000000000000000ULL};

// Four digits of v (< 10^4) as two pairs.
inline void Write_Group4(unsigned v, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const unsigned high = v / 100;
  const unsigned low = v - high * 100;
  out[0] = kPairs[2 * high];
  out[1] = kPairs[2 * high + 1];
  out[2] = kPairs[2 * low];
  out[3] = kPairs[2 * low + 1];
}

}  // namespace decimal_digits_detail

// Number of decimal digits of `value` (1 for 0): from the bit length,
// 1233 / 4096 ~ log10(2), less one when the value lies below the power of
// ten it suggests.
inline int Decimal_Digit_Count(unsigned long long value) {
  const int t = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;
  const int digits = t + 1 - (value < decimal_digits_detail::kPowersOfTen[t] ? 1 : 0);
  return digits < 1 ? 1 : digits;
}

// The last `n` (0 to 20) decimal digits of `value`, leading zeros kept,
// written to out[0 .. n): from the last digit back, four digits per
// division by 10^4 and those four as two pairs.
inline void Write_Decimal_Digits(unsigned long long value, int n, char* out) {
  char* p = out + n;
  for (; n >= 4; n -= 4) {
    const unsigned long long rest = value / 10000;
    p -= 4;
    decimal_digits_detail::Write_Group4(static_cast<unsigned>(value - rest * 10000), p);
    value = rest;
  }
  if (n == 0) return;
  char group[4];
  decimal_digits_detail::Write_Group4(static_cast<unsigned>(value % 10000), group);
  for (int k = 1; k <= n; ++k) p[-k] = group[4 - k];
}

// The text "%.*f" gives for `magnitude` (>= 0) with `decimals` decimals
// ("12.50", "0.003", "7" for 0 decimals), written to `out` (at least 40
// characters). Returns its length, or -1 to ask for the exact conversion.
int Fast_Fixed_Digits(double magnitude, int decimals, char* out);

// The `count` significant digits (1 to 17) of `magnitude` (> 0) rounded to
// nearest, written to `out`, and the decimal exponent e of the first digit
// (magnitude ~ d.ddd x 10^e). Returns false to ask for the exact conversion.
bool Fast_Significant_Digits(double magnitude, int count, char* out, int& exponent);

}  // namespace ravok
