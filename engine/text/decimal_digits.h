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
#include <cmath>
#include <cstddef>
#include <iterator>

#include "text/library_compat.h"

namespace ravok {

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

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four digits of v (< 10^4) as two pairs.
inline void Write_Group4(unsigned v, char* out) {
  const char* kPairs = kDigitPairs;
  const unsigned high = v / 100;
  const unsigned low = v - high * 100;
  out[0] = kPairs[2 * high];
  out[1] = kPairs[2 * high + 1];
  out[2] = kPairs[2 * low];
  out[3] = kPairs[2 * low + 1];
}

// round(magnitude x 10^power) computed exactly in integers (the slow path
// of Scaled_Rounded; decimal_digits.cpp).
bool Scaled_Rounded_Exactly(double magnitude, int power, unsigned long long& rounded,
                            bool& rounded_up);

// round(magnitude x 10^power) from one double product, when that settles
// it: 10^k is exact in a double for 0 <= k <= 22, and 10^-k is within a
// relative 2^-53 of the power, so the computed product lies within a
// relative 2^-52 of the exact value (one or two roundings), less than the
// bound b = scaled x 2^-51. The nearest integer of the exact value is then
// that of the product unless the product lies within b of a half-integer
// (the exact value may be a tie, or on either side of one): that is left to
// the integer ratio. Within b of an integer (a round value: 2.5 to one
// decimal, 1000 with none) the nearest integer is that integer whichever
// side of it the exact value lies, while b < 1/4; rounded_up then tells the
// side of the product, which for these values gives the same digits and
// exponent as the side of the exact value (a value a hair below 10^e comes
// out as 1.000 x 10^e either way). A product beyond 2^49 keeps the old
// rule: it is left to the integer ratio near an integer too.
inline bool Scaled_Rounded_By_Double(double magnitude, int power, unsigned long long& rounded,
                                     bool& rounded_up) {
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr double kInverse[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
  if (power > 22 || power < -22) return false;
  const double scaled = power >= 0 ? magnitude * kExact[power] : magnitude * kInverse[-power];
  if (!(scaled < 0x1p52)) return false;  // no fraction bits left (or not finite)
  const auto whole = static_cast<unsigned long long>(scaled);   // the floor: scaled >= 0
  const double fraction = scaled - static_cast<double>(whole);  // exact below 2^52
  const double bound = scaled * 0x1p-51;
  if (std::fabs(fraction - 0.5) <= bound) return false;
  if (bound >= 0.25 && (fraction <= bound || fraction >= 1.0 - bound)) return false;
  rounded_up = fraction > 0.5;
  rounded = whole + (rounded_up ? 1 : 0);
  return true;
}

// round(magnitude x 10^power): the double product settles nearly every
// report value; the integer ratio takes the rest.
inline bool Scaled_Rounded(double magnitude, int power, unsigned long long& rounded,
                           bool& rounded_up) {
  return Scaled_Rounded_By_Double(magnitude, power, rounded, rounded_up) ||
         Scaled_Rounded_Exactly(magnitude, power, rounded, rounded_up);
}

// floor(log10(magnitude)), exact but for values within rounding of a power
// of ten (the caller corrects those): the binary exponent gives it or one
// less (log10(2) ~ 78913 / 2^18), and one comparison with the power of ten
// above decides.
inline int Decade_Estimate(double magnitude) {
  static constexpr double kDecades[] = {
      1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18,
      1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
      1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,
      1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
      1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30};
  const int biased =
      static_cast<int>(compat::bit_cast<unsigned long long>(magnitude) >> 52) & 0x7ff;
  const int low = ((biased - 1023) * 78913) >> 18;
  const int next = low + 1 + 30;  // index of 10^(low + 1)
  if (next < 0 || next >= static_cast<int>(std::size(kDecades))) return low;
  return magnitude >= kDecades[next] ? low + 1 : low;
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

// The last `n` (1 to 9) decimal digits of `value` (< 2^32), leading zeros
// kept, written to out[0 .. n): pairs from the last digit back, in 32-bit
// arithmetic.
inline void Write_Short_Digits(unsigned value, int n, char* out) {
  char* p = out + n;
  for (; n >= 2; n -= 2) {
    const unsigned rest = value / 100;
    const unsigned pair = value - rest * 100;
    p -= 2;
    p[0] = decimal_digits_detail::kDigitPairs[2 * pair];
    p[1] = decimal_digits_detail::kDigitPairs[2 * pair + 1];
    value = rest;
  }
  if (n == 1) p[-1] = static_cast<char>('0' + value % 10);
}

// round(magnitude x 10^decimals) for magnitude >= 0 and 0 <= decimals <= 17.
// False asks for the exact conversion. Inline, with the double product of
// the common case, since every fixed field of a report passes through it.
inline bool Fast_Fixed_Integer(double magnitude, int decimals, unsigned long long& rounded) {
  if (decimals < 0 || decimals > 17) return false;
  if (magnitude < 1.0e-19) {
    // Far below half a unit of the 17th decimal: rounds to zero.
    rounded = 0;
    return true;
  }
  bool up = false;
  return decimal_digits_detail::Scaled_Rounded(magnitude, decimals, rounded, up);
}

// The `count` significant digits (1 to 17) of `magnitude` (> 0) rounded to
// nearest, as an integer in [10^(count-1), 10^count), and the decimal
// exponent e of the first digit (magnitude ~ d.ddd x 10^e). False asks for
// the exact conversion. Inline, as Fast_Fixed_Integer.
inline bool Fast_Significant_Integer(double magnitude, int count, unsigned long long& digits,
                                     int& exponent) {
  if (count < 1 || count > 17 || !(magnitude > 0.0)) return false;
  const auto low = decimal_digits_detail::kPowersOfTen[static_cast<std::size_t>(count - 1)];
  const auto high = decimal_digits_detail::kPowersOfTen[static_cast<std::size_t>(count)];
  // The exponent e puts round(magnitude x 10^(count-1-e)) in [low, high];
  // the first guess from the binary exponent is off by at most one.
  int e = decimal_digits_detail::Decade_Estimate(magnitude);
  unsigned long long rounded = 0;
  for (int attempt = 0;; ++attempt) {
    bool up = false;
    if (attempt == 3 ||
        !decimal_digits_detail::Scaled_Rounded(magnitude, count - 1 - e, rounded, up))
      return false;
    // The exponent is right when the unrounded value is at least 10^(count-1).
    if (rounded - (up ? 1 : 0) < low) {
      --e;
    } else if (rounded > high) {
      ++e;
    } else {
      break;
    }
  }
  if (rounded == high) {
    // Rounding carried into a new digit: 9.99..96 becomes 1.00..0 x 10^(e+1).
    rounded = low;
    ++e;
  }
  digits = rounded;
  exponent = e;
  return true;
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
