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

}  // namespace

namespace decimal_digits_detail {

// round(magnitude x 10^power) computed exactly in integers: the double is
// mant x 2^e2 with a 53-bit integer mant, so the scaled value is a ratio of
// integers of at most 127 bits whose quotient and remainder decide the
// rounding without error. False for an exact tie (left to the general
// conversion, which rounds it to even), for a result of 63 bits or more and
// for operands beyond 127 bits.
bool Scaled_Rounded_Exactly(double magnitude, int power, u64& rounded, bool& rounded_up) {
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

}  // namespace decimal_digits_detail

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
