#include "report/number_format.h"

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

// printf into a std::string; the engine's formats never exceed a few hundred
// characters, except fixed layouts of huge values, which are sized exactly.
std::string Print(const char* format, int precision, double value) {
  const int needed = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(needed), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

}  // namespace

std::string Format_Int(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld", value);
  const std::string text(buffer);
  if (width <= 0) return text;
  if (static_cast<int>(text.size()) > width) return Asterisks(width);
  return Pad_Left(text, width);
}

std::string Format_Fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value, width);
  const bool negative = std::signbit(value);
  std::string body = Print("%.*f", decimals, std::fabs(value));
  if (decimals == 0) body += '.';
  std::string text = negative ? "-" + body : body;
  if (width <= 0) return text;
  if (static_cast<int>(text.size()) <= width) return Pad_Left(text, width);
  // The leading zero of a value below 1 is optional and is the first thing
  // dropped when the field is tight.
  if (body.size() > 1 && body[0] == '0' && body[1] == '.') {
    text = (negative ? "-" : "") + body.substr(1);
    if (static_cast<int>(text.size()) <= width) return Pad_Left(text, width);
  }
  return Asterisks(width);
}

std::string Format_Exp(double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(value, width);
  if (decimals < 1) decimals = 1;
  const bool negative = std::signbit(value);
  std::string digits;
  int exponent = 0;
  if (value == 0.0) {
    digits.assign(static_cast<std::size_t>(decimals), '0');
  } else {
    // d.ddd...e+XX rounded to `decimals` significant digits; the value is
    // 0.dddd x 10^(XX + 1).
    const std::string sci = Print("%.*e", decimals - 1, std::fabs(value));
    const std::size_t e = sci.find('e');
    digits = sci.substr(0, 1) + (decimals > 1 ? sci.substr(2, e - 2) : "");
    exponent = std::atoi(sci.c_str() + e + 1) + 1;
  }
  char exponent_text[16];
  const int magnitude = std::abs(exponent);
  if (magnitude <= 99) {
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  magnitude);
  } else {
    std::snprintf(exponent_text, sizeof exponent_text, "%c%03d", exponent < 0 ? '-' : '+',
                  magnitude);
  }
  const std::string sign = negative ? "-" : "";
  std::string text = sign + "0." + digits + exponent_text;
  if (static_cast<int>(text.size()) <= width) return Pad_Left(text, width);
  text = sign + "." + digits + exponent_text;
  if (static_cast<int>(text.size()) <= width) return Pad_Left(text, width);
  return Asterisks(width);
}

std::string Format_Real15(double value) { return Format_Exp(value, 15, 7); }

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
  } else if (magnitude > std::pow(10.0, width - 3) - 1.0) {
    cell = Format_Exp(value, field, width - 8);
  } else if (magnitude > 1000.0) {
    cell = Format_Fixed(value, field, 0);
  } else if (magnitude > std::pow(10.0, 9 - width)) {
    cell = Format_Fixed(value, field, width - 6);
  } else if (magnitude >= std::pow(10.0, 7 - width)) {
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
