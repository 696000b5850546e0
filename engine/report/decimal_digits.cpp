#include "report/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace ravok {
namespace {

using Wide = long double;

// 10^0 .. 10^27: every one is exact in a 64-bit significand (5^27 < 2^64),
// and the first 23 are exact even where the extended type is a double.
constexpr int kMaxPower = 27;
constexpr std::array<Wide, kMaxPower + 1> Powers() {
  std::array<Wide, kMaxPower + 1> p{};
  p[0] = 1.0L;
  for (int k = 1; k <= kMaxPower; ++k)
    p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k - 1)] * 10.0L;
  return p;
}
constexpr std::array<Wide, kMaxPower + 1> kPowers = Powers();

// Largest power usable as an exact operand: 10^k needs k + log2(5^k) bits.
constexpr int kExactPower = std::numeric_limits<Wide>::digits >= 64 ? 27 : 22;

// A scaled value is rounded here only below 2^(p - 1), p the significand
// bits, so that its integer part and fraction are exact, and below 2^63 for
// the integer type.
constexpr Wide kScaledLimit = std::numeric_limits<Wide>::digits >= 64 ? 9.0e18L : 4.5e15L;

// One rounding of the extended product or quotient is at most half an ulp:
// |computed - exact| <= eps/2 * |exact|. The acceptance margin is four times
// that bound.
constexpr Wide kRelativeError = 2.0L * std::numeric_limits<Wide>::epsilon();

// Rounds a scaled value to the nearest integer when the result cannot
// depend on the error of the scaling; false otherwise (a near-tie).
bool Round_Scaled(Wide scaled, unsigned long long& rounded) {
  if (!(scaled < kScaledLimit)) return false;
  const auto whole = static_cast<unsigned long long>(scaled);
  const Wide fraction = scaled - static_cast<Wide>(whole);
  if (std::fabs(fraction - 0.5L) <= scaled * kRelativeError) return false;
  rounded = fraction > 0.5L ? whole + 1 : whole;
  return true;
}

// Decimal digits of `value`, at least `min_digits` of them (leading zeros),
// written to `out`; returns the count. Two digits per division.
int Write_Digits(unsigned long long value, int min_digits, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char buffer[24];
  char* p = buffer + sizeof buffer;
  while (value >= 100) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (value >= 10) {
    const auto pair = static_cast<std::size_t>(value) * 2;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  } else {
    *--p = static_cast<char>('0' + value);
  }
  while (buffer + sizeof buffer - p < min_digits) *--p = '0';
  const auto n = static_cast<int>(buffer + sizeof buffer - p);
  std::memcpy(out, p, static_cast<std::size_t>(n));
  return n;
}

// floor(log10(magnitude)) or one less, from the binary exponent: 2^(e2-1)
// <= magnitude < 2^e2 and log10(2) = 0.30103 give the decade within one.
int Decade_Estimate(double magnitude) {
  int e2 = 0;
  std::frexp(magnitude, &e2);
  return static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
}

// magnitude x 10^power in extended precision, with one rounding.
Wide Scaled(double magnitude, int power) {
  const Wide m = static_cast<Wide>(magnitude);
  return power >= 0 ? m * kPowers[static_cast<std::size_t>(power)]
                    : m / kPowers[static_cast<std::size_t>(-power)];
}

}  // namespace

int Fast_Fixed_Digits(double magnitude, int decimals, char* out) {
  if (decimals < 0 || decimals > 17 || decimals > kExactPower) return -1;
  if (!(magnitude >= 0.0) || magnitude > 1.0e18) return -1;
  unsigned long long rounded = 0;
  if (!Round_Scaled(Scaled(magnitude, decimals), rounded)) return -1;
  // Digits of round(magnitude x 10^decimals), at least one before the point.
  char digits[24];
  const int n = Write_Digits(rounded, decimals + 1, digits);
  int length = 0;
  for (int k = 0; k < n - decimals; ++k) out[length++] = digits[k];
  if (decimals > 0) {
    out[length++] = '.';
    for (int k = n - decimals; k < n; ++k) out[length++] = digits[k];
  }
  return length;
}

bool Fast_Significant_Digits(double magnitude, int count, char* out, int& exponent) {
  if (count < 1 || count > 17) return false;
  if (!(magnitude > 1.0e-280) || magnitude > 1.0e280) return false;
  const Wide low = kPowers[static_cast<std::size_t>(count - 1)];
  const Wide high = kPowers[static_cast<std::size_t>(count)];
  // First guess of the exponent from the logarithm, corrected when the
  // scaled value falls outside [10^(count-1), 10^count).
  int e = Decade_Estimate(magnitude);
  Wide scaled = 0.0L;
  for (int attempt = 0;; ++attempt) {
    const int power = count - 1 - e;
    if (power > kExactPower || -power > kExactPower || attempt == 3) return false;
    scaled = Scaled(magnitude, power);
    if (scaled < low) {
      --e;
    } else if (scaled >= high) {
      ++e;
    } else {
      break;
    }
  }
  unsigned long long rounded = 0;
  if (!Round_Scaled(scaled, rounded)) return false;
  if (static_cast<Wide>(rounded) >= high) {
    // Rounding carried into a new digit: 9.99..96 becomes 1.00..0 x 10^(e+1).
    rounded /= 10;
    ++e;
  }
  Write_Digits(rounded, count, out);
  exponent = e;
  return true;
}

}  // namespace ravok
