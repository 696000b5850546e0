// Floating-point conversions between double and decimal text, for C++
// libraries that lack them (text/library_compat.h picks them only there).
// Each gives the characters and results that std::to_chars and
// std::from_chars give:
//
//  - With a format and a precision: the C library's "%.*f", "%.*e" and
//    "%.*g", which the standard defines these conversions by. The C
//    libraries the engine is built with expand the binary value exactly and
//    round ties to even.
//  - Shortest (no format): the fewest significant digits P (1 to 17) whose
//    decimal reads back to the same double. The P-digit decimals nearest
//    the value lie on both sides of it; the correctly rounded one ("%.*e"
//    with P - 1 decimals) is tried first, then its neighbour on the other
//    side, which is the only other candidate and matters where the gap
//    below the value is half the gap above it (a power of two). Written in
//    fixed or scientific notation, whichever is shorter (fixed on a tie); a
//    fixed integer is written exactly ("%.0f"), which is the closest of the
//    texts of its length.
//  - Reading: fast_float's parser, correctly rounded. A value beyond the
//    largest double, or a nonzero value below half the smallest, is
//    reported as std::errc::result_out_of_range with the value left as it
//    was.
//
// Hexadecimal formats are not bridged.
#pragma once

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace ravok::charconv_bridge {
namespace detail {

// The decimal digits of a shortest conversion: value = 0.d1d2...dP x
// 10^(exponent + 1), that is d1.d2...dP x 10^exponent.
struct Decimal {
  char digits[17] = {};
  int count = 0;
  int exponent = 0;
};

// Copies the `n` characters of `text` to [first, last) when they fit.
inline std::to_chars_result Copied(char* first, char* last, const char* text, std::size_t n) {
  if (static_cast<std::size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, text, n);
  return {first + n, std::errc()};
}

inline std::to_chars_result Non_Finite(char* first, char* last, double value) {
  const char* text =
      std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (value < 0.0 ? "-inf" : "inf");
  return Copied(first, last, text, std::strlen(text));
}

// The C library's conversion of `value` in `format` with `precision` into
// `buffer` of `size` characters; returns the length of the whole text
// (which may exceed the buffer), negative for a format it does not take.
inline int Printed(char* buffer, std::size_t size, double value, std::chars_format format,
                   int precision) {
  switch (format) {
    case std::chars_format::fixed:
      return std::snprintf(buffer, size, "%.*f", precision, value);
    case std::chars_format::scientific:
      return std::snprintf(buffer, size, "%.*e", precision, value);
    case std::chars_format::general:
      return std::snprintf(buffer, size, "%.*g", precision, value);
    default:
      return -1;
  }
}

// `Printed` into [first, last): through a local buffer, since the C
// library also writes a terminating zero that the range need not hold.
inline std::to_chars_result Printed_Into(char* first, char* last, double value,
                                         std::chars_format format, int precision) {
  char local[512];
  const int n = Printed(local, sizeof local, value, format, precision);
  if (n < 0) return {last, std::errc::value_too_large};
  const auto length = static_cast<std::size_t>(n);
  if (length < sizeof local) return Copied(first, last, local, length);
  std::string wide(length + 1, '\0');
  Printed(wide.data(), wide.size(), value, format, precision);
  return Copied(first, last, wide.data(), length);
}

// The digits and exponent of a "%.*e" text of a positive value.
inline Decimal Scientific_Digits(const char* text) {
  Decimal decimal;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') decimal.digits[decimal.count++] = *p;
  }
  decimal.exponent = std::atoi(p + 1);
  return decimal;
}

// The P-digit decimal one unit in the last digit above (`up`) or below.
inline Decimal Neighbour(Decimal decimal, bool up) {
  int k = decimal.count - 1;
  if (up) {
    for (; k >= 0 && decimal.digits[k] == '9'; --k) decimal.digits[k] = '0';
    if (k >= 0) {
      ++decimal.digits[k];
    } else {  // 9.99 -> 10.0 = 1.00 x 10^(e + 1)
      decimal.digits[0] = '1';
      ++decimal.exponent;
    }
  } else {
    // The first digit of a positive value is not 0, so the borrow stops
    // there at the latest.
    for (; k > 0 && decimal.digits[k] == '0'; --k) decimal.digits[k] = '9';
    --decimal.digits[k];
    if (decimal.digits[0] == '0') {  // 1.00 -> 0.999 = 9.99 x 10^(e - 1)
      for (int j = 0; j < decimal.count; ++j) decimal.digits[j] = '9';
      --decimal.exponent;
    }
  }
  return decimal;
}

// The double that a decimal reads as.
inline double Read_Back(const Decimal& decimal) {
  char text[32];
  std::memcpy(text, decimal.digits, static_cast<std::size_t>(decimal.count));
  const int n =
      decimal.count + std::snprintf(text + decimal.count, sizeof text - sizeof decimal.digits,
                                    "e%d", decimal.exponent - decimal.count + 1);
  double value = 0.0;
  fast_float::from_chars(text, text + n, value);
  return value;
}

// The fewest significant digits of `magnitude` (> 0, finite) that read back
// to it.
inline Decimal Shortest_Digits(double magnitude) {
  Decimal decimal;
  for (int count = 1; count <= 17; ++count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    decimal = Scientific_Digits(text);
    const double nearest = Read_Back(decimal);
    if (nearest == magnitude) break;
    const Decimal other = Neighbour(decimal, nearest < magnitude);
    if (Read_Back(other) == magnitude) return other;
  }
  return decimal;
}

// The decimal written in scientific notation: d[.ddd]e+XX, at least two
// exponent digits.
inline std::size_t Scientific_Text(const Decimal& decimal, char* out) {
  std::size_t n = 0;
  out[n++] = decimal.digits[0];
  if (decimal.count > 1) {
    out[n++] = '.';
    for (int k = 1; k < decimal.count; ++k) out[n++] = decimal.digits[k];
  }
  return n + static_cast<std::size_t>(std::snprintf(out + n, 8, "e%+03d", decimal.exponent));
}

// The decimal written in fixed notation with its fraction (exponent below
// count - 1); the integers are written by the C library.
inline std::size_t Fixed_Fraction_Text(const Decimal& decimal, char* out) {
  std::size_t n = 0;
  if (decimal.exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int k = 0; k < -decimal.exponent - 1; ++k) out[n++] = '0';
    for (int k = 0; k < decimal.count; ++k) out[n++] = decimal.digits[k];
    return n;
  }
  for (int k = 0; k < decimal.count; ++k) {
    out[n++] = decimal.digits[k];
    if (k == decimal.exponent) out[n++] = '.';
  }
  return n;
}

// Characters of each notation without the sign.
inline int Scientific_Length(const Decimal& decimal) {
  const int e = decimal.exponent < 0 ? -decimal.exponent : decimal.exponent;
  const int exponent_digits = e >= 100 ? 3 : 2;
  return decimal.count + (decimal.count > 1 ? 1 : 0) + 2 + exponent_digits;
}

inline int Fixed_Length(const Decimal& decimal) {
  if (decimal.exponent >= decimal.count - 1) return decimal.exponent + 1;
  if (decimal.exponent >= 0) return decimal.count + 1;
  return decimal.count + 1 - decimal.exponent;
}

}  // namespace detail

// std::to_chars(first, last, value, format, precision).
inline std::to_chars_result to_chars(char* first, char* last, double value,
                                     std::chars_format format, int precision) {
  if (!std::isfinite(value)) return detail::Non_Finite(first, last, value);
  return detail::Printed_Into(first, last, value, format, precision);
}

// std::to_chars(first, last, value): the shortest text that reads back.
inline std::to_chars_result to_chars(char* first, char* last, double value) {
  if (!std::isfinite(value)) return detail::Non_Finite(first, last, value);
  char text[400];
  std::size_t n = 0;
  if (std::signbit(value)) text[n++] = '-';
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) {
    text[n++] = '0';
    return detail::Copied(first, last, text, n);
  }
  const detail::Decimal decimal = detail::Shortest_Digits(magnitude);
  if (detail::Scientific_Length(decimal) < detail::Fixed_Length(decimal)) {
    n += detail::Scientific_Text(decimal, text + n);
  } else if (decimal.exponent >= decimal.count - 1) {
    n += static_cast<std::size_t>(std::snprintf(text + n, sizeof text - n, "%.0f", magnitude));
  } else {
    n += detail::Fixed_Fraction_Text(decimal, text + n);
  }
  return detail::Copied(first, last, text, n);
}

// std::from_chars(first, last, value, format) for the decimal formats.
inline std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                         std::chars_format format = std::chars_format::general) {
  // The two libraries number their formats differently.
  const auto has = [format](std::chars_format part) {
    return (static_cast<int>(format) & static_cast<int>(part)) != 0;
  };
  const int fixed = has(std::chars_format::fixed) ? fast_float::chars_format::fixed : 0;
  const int scientific =
      has(std::chars_format::scientific) ? fast_float::chars_format::scientific : 0;
  const auto parse_format = static_cast<fast_float::chars_format>(fixed | scientific);
  double parsed = 0.0;
  const auto result = fast_float::from_chars(first, last, parsed, parse_format);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  const char* p = first;
  if (p < result.ptr && *p == '-') ++p;
  const bool names_infinity = p < result.ptr && (*p == 'i' || *p == 'I');
  bool nonzero_digit = false;
  for (; p < result.ptr && *p != 'e' && *p != 'E'; ++p) {
    nonzero_digit = nonzero_digit || (*p >= '1' && *p <= '9');
  }
  const bool too_large = std::isinf(parsed) && !names_infinity;
  const bool too_small = parsed == 0.0 && nonzero_digit;
  if (too_large || too_small) return {result.ptr, std::errc::result_out_of_range};
  value = parsed;
  return {result.ptr, std::errc()};
}

}  // namespace ravok::charconv_bridge
