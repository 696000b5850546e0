#include "text/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "text/library_compat.h"

namespace ravok {
namespace {

using u64 = unsigned long long;
// The compiler's 128-bit integer (a GNU extension, on every target we build for).
__extension__ typedef unsigned __int128 u128;

constexpr int kMaxPower = 38;  // 10^38 is the largest power of ten in 128 bits
constexpr std::array<u128, kMaxPower + 1> Powers() {
  std::array<u128, kMaxPower + 1> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
  return p;
}
constexpr std::array<u128, kMaxPower + 1> kPowers = Powers();

int Bit_Length(u128 v) {
  const auto high = static_cast<u64>(v >> 64);
  if (high != 0) return 64 + static_cast<int>(std::bit_width(high));
  return static_cast<int>(std::bit_width(static_cast<u64>(v)));
}

// round(magnitude x 10^power) from one double product, when that settles
// it: 10^k is exact in a double for 0 <= k <= 22, and 10^-k is within a
// relative 2^-53 of the power, so the computed product lies within a
// relative 2^-52 of the exact value (one or two roundings). A product
// farther than twice that from every integer and half-integer has the floor
// and the rounding of the exact value; anything closer is left to the
// integer ratio.
inline bool Scaled_Rounded_By_Double(double magnitude, int power, u64& rounded, bool& rounded_up) {
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr double kInverse[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
  if (power > 22 || power < -22) return false;
  const double scaled = power >= 0 ? magnitude * kExact[power] : magnitude * kInverse[-power];
  if (!(scaled < 0x1p52)) return false;         // no fraction bits left (or not finite)
  const auto whole = static_cast<u64>(scaled);  // the floor: scaled >= 0
  const double fraction = scaled - static_cast<double>(whole);  // exact below 2^52
  const double bound = scaled * 0x1p-51;
  if (fraction <= bound || fraction >= 1.0 - bound || std::fabs(fraction - 0.5) <= bound) {
    return false;
  }
  rounded_up = fraction > 0.5;
  rounded = whole + (rounded_up ? 1 : 0);
  return true;
}

// round(magnitude x 10^power) computed exactly in integers: the double is
// mant x 2^e2 with a 53-bit integer mant, so the scaled value is a ratio of
// integers of at most 127 bits whose quotient and remainder decide the
// rounding without error. False for an exact tie (left to the general
// conversion, which rounds it to even), for a result of 63 bits or more and
// for operands beyond 127 bits.
[[gnu::noinline]] bool Scaled_Rounded_Exactly(double magnitude, int power, u64& rounded,
                                              bool& rounded_up) {
  const auto bits = compat::bit_cast<u64>(magnitude);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  if (biased == 0 || biased == 0x7ff) return false;  // zero, subnormal or not finite
  const u64 mant = (bits & ((u64{1} << 52) - 1)) | (u64{1} << 52);
  const int e2 = biased - 1075;  // magnitude = mant x 2^e2
  if (power > kMaxPower || -power > kMaxPower) return false;

  u128 numerator = mant;
  u128 denominator = 1;
  if (power >= 0) {
    // 10^22 < 2^74: mant x 10^power stays within 127 bits.
    if (power > 22) return false;
    numerator *= kPowers[static_cast<std::size_t>(power)];
  } else {
    denominator = kPowers[static_cast<std::size_t>(-power)];
  }
  if (e2 >= 0) {
    if (Bit_Length(numerator) + e2 > 127) return false;
    numerator <<= e2;
  } else if (power >= 0) {
    // The denominator is the power of two alone: the quotient and the
    // remainder are a shift and a mask.
    const int shift = -e2;
    if (shift > 127) return false;
    const u128 quotient = numerator >> shift;
    if (quotient >> 63 != 0) return false;
    const u128 remainder = numerator & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    if (remainder == half) return false;
    rounded_up = remainder > half;
    rounded = static_cast<u64>(quotient) + (rounded_up ? 1 : 0);
    return true;
  } else {
    if (Bit_Length(denominator) - e2 > 127) return false;
    denominator <<= -e2;
  }
  if (denominator == 1) {
    if (numerator >> 63 != 0) return false;
    rounded = static_cast<u64>(numerator);
    rounded_up = false;
    return true;
  }
  u128 quotient = 0;
  u128 remainder = 0;
  if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
    // Both fit in 64 bits: one machine division instead of the 128-bit one.
    const auto n64 = static_cast<u64>(numerator);
    const auto d64 = static_cast<u64>(denominator);
    quotient = n64 / d64;
    remainder = n64 % d64;
  } else {
    quotient = numerator / denominator;
    remainder = numerator - quotient * denominator;
  }
  if (quotient >> 63 != 0) return false;
  const u128 twice = remainder << 1;
  if (twice == denominator) return false;
  rounded_up = twice > denominator;
  rounded = static_cast<u64>(quotient) + (rounded_up ? 1 : 0);
  return true;
}

// round(magnitude x 10^power): the double product settles nearly every
// report value; the integer ratio takes the rest.
inline bool Scaled_Rounded(double magnitude, int power, u64& rounded, bool& rounded_up) {
  return Scaled_Rounded_By_Double(magnitude, power, rounded, rounded_up) ||
         Scaled_Rounded_Exactly(magnitude, power, rounded, rounded_up);
}

// floor(log10(magnitude)), exact but for values within rounding of a power
// of ten (the caller corrects those): the binary exponent gives it or one
// less (log10(2) ~ 78913 / 2^18), and one comparison with the power of ten
// above decides.
int Decade_Estimate(double magnitude) {
  static constexpr double kDecades[] = {
      1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18,
      1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
      1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,
      1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
      1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30};
  const int biased = static_cast<int>(compat::bit_cast<u64>(magnitude) >> 52) & 0x7ff;
  const int low = ((biased - 1023) * 78913) >> 18;
  const int next = low + 1 + 30;  // index of 10^(low + 1)
  if (next < 0 || next >= static_cast<int>(std::size(kDecades))) return low;
  return magnitude >= kDecades[next] ? low + 1 : low;
}

}  // namespace

bool Fast_Fixed_Integer(double magnitude, int decimals, u64& rounded) {
  if (decimals < 0 || decimals > 17) return false;
  if (magnitude < 1.0e-19) {
    // Far below half a unit of the 17th decimal: rounds to zero.
    rounded = 0;
    return true;
  }
  bool up = false;
  return Scaled_Rounded(magnitude, decimals, rounded, up);
}

bool Fast_Significant_Integer(double magnitude, int count, u64& digits, int& exponent) {
  if (count < 1 || count > 17 || !(magnitude > 0.0)) return false;
  const auto low = static_cast<u64>(kPowers[static_cast<std::size_t>(count - 1)]);
  const auto high = static_cast<u64>(kPowers[static_cast<std::size_t>(count)]);
  // The exponent e puts round(magnitude x 10^(count-1-e)) in [low, high];
  // the first guess from the binary exponent is off by at most one.
  int e = Decade_Estimate(magnitude);
  u64 rounded = 0;
  for (int attempt = 0;; ++attempt) {
    bool up = false;
    if (attempt == 3 || !Scaled_Rounded(magnitude, count - 1 - e, rounded, up)) return false;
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

int Fast_Fixed_Digits(double magnitude, int decimals, char* out) {
  u64 rounded = 0;
  if (!Fast_Fixed_Integer(magnitude, decimals, rounded)) return -1;
  // Digits of round(magnitude x 10^decimals), at least one before the point,
  // written one place to the right; the whole part then moves back one
  // place to make room for the point.
  int n = Decimal_Digit_Count(rounded);
  if (n < decimals + 1) n = decimals + 1;
  if (decimals == 0) {
    Write_Decimal_Digits(rounded, n, out);
    return n;
  }
  const int whole = n - decimals;
  Write_Decimal_Digits(rounded, n, out + 1);
  for (int k = 0; k < whole; ++k) out[k] = out[k + 1];
  out[whole] = '.';
  return n + 1;
}

bool Fast_Significant_Digits(double magnitude, int count, char* out, int& exponent) {
  u64 digits = 0;
  if (!Fast_Significant_Integer(magnitude, count, digits, exponent)) return false;
  Write_Decimal_Digits(digits, count, out);
  return true;
}

}  // namespace ravok
