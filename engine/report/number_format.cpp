#include "report/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ravok {
namespace {

std::string Asterisks(int width) {
  return std::string(static_cast<std::size_t>(width > 0 ? width : 1), '*');
}

std::string Pad_Left(const std::string& text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return text;
  return std::string(w - text.size(), ' ') + text;
}

// Text of an infinity or a NaN in a field of `width` (0: as needed), as the
// Fortran run-time library writes them for F and E descriptors.
std::string Non_Finite(double value, int width) {
  std::string text;
  if (std::isnan(value)) {
    text = "NaN";
  } else {
    const bool negative = std::signbit(value);
    if (width == 0 || width >= (negative ? 9 : 8)) {
      text = negative ? "-Infinity" : "Infinity";
    } else {
      text = negative ? "-Inf" : "Inf";
    }
  }
  if (width == 0) return text;
  if (static_cast<int>(text.size()) > width) return Asterisks(width);
  return Pad_Left(text, width);
}

// The shortest exact decimal text of |value| rounded to `precision` digits
// after the point, in fixed ("%.*f") or scientific ("%.*e") form. The
// conversion is exact and rounds ties of the binary value to even, as the C
// library does, without the cost of a formatted print.
std::string Print(std::chars_format format, int precision, double value) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec == std::errc()) return std::string(buffer, result.ptr);
  // Only a fixed layout of a value near the top of the double range is
  // longer than the buffer.
  const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
  const int needed = std::snprintf(nullptr, 0, pattern, precision, value);
  std::string text(static_cast<std::size_t>(needed), '\0');
  std::snprintf(text.data(), text.size() + 1, pattern, precision, value);
  return text;
}

}  // namespace

std::string Format_Int(long long value, int width) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string text(buffer, result.ptr);
  if (width <= 0) return text;
  if (static_cast<int>(text.size()) > width) return Asterisks(width);
  return Pad_Left(text, width);
}

std::string Format_Fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value, width);
  const bool negative = std::signbit(value);
  // Sign and digits in a local buffer; values too long for it (beyond about
  // 1e300 with many decimals) take the general path.
  char field[128];
  int n = 0;
  if (negative) field[n++] = '-';
  const auto result = std::to_chars(field + n, field + sizeof field - 1, std::fabs(value),
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) {
    std::string body = Print(std::chars_format::fixed, decimals, std::fabs(value));
    if (decimals == 0) body += '.';
    const std::string text = negative ? "-" + body : body;
    if (width <= 0 || static_cast<int>(text.size()) <= width) return Pad_Left(text, width);
    return Asterisks(width);
  }
  n = static_cast<int>(result.ptr - field);
  if (decimals == 0) field[n++] = '.';
  if (width <= 0) return std::string(field, static_cast<std::size_t>(n));
  const int body = negative ? 1 : 0;
  if (n > width && n - body > 1 && field[body] == '0' && field[body + 1] == '.') {
    // The leading zero of a value below 1 is optional and is the first thing
    // dropped when the field is tight.
    for (int k = body; k + 1 < n; ++k) field[k] = field[k + 1];
    --n;
  }
  if (n > width) return Asterisks(width);
  std::string text(static_cast<std::size_t>(width - n), ' ');
  text.append(field, static_cast<std::size_t>(n));
  return text;
}

std::string Format_Exp(double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value, width);
  if (decimals < 1) decimals = 1;
  if (decimals > 40) decimals = 40;
  // The field is assembled in a local buffer: sign, "0.", the digits and the
  // exponent, so that a short field costs no allocation.
  char field[64];
  int n = 0;
  if (std::signbit(value)) field[n++] = '-';
  const int optional_zero = n;  // position of the leading zero
  field[n++] = '0';
  field[n++] = '.';
  int exponent = 0;
  if (value == 0.0) {
    for (int k = 0; k < decimals; ++k) field[n++] = '0';
  } else {
    // d.ddd...e+XX rounded to `decimals` significant digits; the value is
    // 0.dddd x 10^(XX + 1).
    char sci[64];
    const auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                      std::chars_format::scientific, decimals - 1);
    const char* end = result.ptr;
    const char* e = sci;
    while (e < end && *e != 'e') ++e;
    field[n++] = sci[0];
    for (const char* d = sci + 2; d < e; ++d) field[n++] = *d;
    int power = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
    exponent = power + 1;
  }
  // E+dd, or a three-digit exponent with its sign and no letter E.
  const int magnitude = std::abs(exponent);
  if (magnitude <= 99) field[n++] = 'E';
  field[n++] = exponent < 0 ? '-' : '+';
  if (magnitude > 99) field[n++] = static_cast<char>('0' + magnitude / 100);
  field[n++] = static_cast<char>('0' + magnitude / 10 % 10);
  field[n++] = static_cast<char>('0' + magnitude % 10);

  if (n > width) {
    // The leading zero is optional and is dropped first when the field is
    // tight.
    for (int k = optional_zero; k + 1 < n; ++k) field[k] = field[k + 1];
    --n;
    if (n > width) return Asterisks(width);
  }
  std::string text(static_cast<std::size_t>(width - n), ' ');
  text.append(field, static_cast<std::size_t>(n));
  return text;
}

std::string Format_Real15(double value) { return Format_Exp(value, 15, 7); }

namespace {

// 10^k for k = -13 .. 17, the thresholds of the number cell (widths 10 to
// 20); each literal is the double nearest to the power, as pow() gives it.
double Power_Of_Ten(int k) {
  static constexpr double kPowers[] = {1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6,
                                       1e-5,  1e-4,  1e-3,  1e-2,  1e-1, 1e0,  1e1,  1e2,
                                       1e3,   1e4,   1e5,   1e6,   1e7,  1e8,  1e9,  1e10,
                                       1e11,  1e12,  1e13,  1e14,  1e15, 1e16, 1e17};
  if (k < -13 || k > 17) return std::pow(10.0, k);
  return kPowers[k + 13];
}

}  // namespace

std::string Format_Number_Cell(double value, int width) {
  if (std::isnan(value)) {
    const std::string text = "  Not-a-Number";
    if (width < static_cast<int>(text.size())) {
      return text.substr(0, static_cast<std::size_t>(width));
    }
    return Pad_Left(text, width);
  }
  const int field = width - 1;
  const double magnitude = std::fabs(value);
  std::string cell;
  // Values below 1e-12 are printed as zero (an unsigned zero).
  if (magnitude < 1.0e-12) {
    cell = Format_Fixed(0.0, field, width - 8);
  } else if (magnitude > Power_Of_Ten(width - 3) - 1.0) {
    cell = Format_Exp(value, field, width - 8);
  } else if (magnitude > 1000.0) {
    cell = Format_Fixed(value, field, 0);
  } else if (magnitude > Power_Of_Ten(9 - width)) {
    cell = Format_Fixed(value, field, width - 6);
  } else if (magnitude >= Power_Of_Ten(7 - width)) {
    cell = Format_Fixed(value, field, width - 5);
  } else {
    cell = Format_Exp(value, field, width - 8);
  }
  return " " + cell;
}

std::string Format_Pair_Cell(double value) {
  if (std::isnan(value)) return "Not-a-Number";
  const double magnitude = std::fabs(value);
  if (value == 0.0) return " " + Format_Fixed(0.0, 11, 5);
  if (magnitude > 99999999.99) return Format_Exp(value, 12, 5);
  if (magnitude > 99999.99999) return " " + Format_Fixed(value, 11, 0);
  if (magnitude > 0.001) return " " + Format_Fixed(value, 11, 5);
  if (magnitude >= 1.0e-5) return " " + Format_Fixed(value, 11, 8);
  return Format_Exp(value, 12, 5);
}

void Use_Decimal_Comma(std::string& text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
}

}  // namespace ravok
