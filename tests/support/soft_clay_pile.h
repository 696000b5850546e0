// Input data of an elastic pile in soft clay, for tests that run whole load
// cases, and readers of the plot file's records.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace ravok::test {

// A 24-in (609.6 mm) elastic pile of E = 3.6e6 psi, 60 ft (18.288 m) long,
// in one soft-clay layer 70 ft deep with c rising from 400 to 1100 psf and
// gamma' from 50 to 55 pcf; load case lines as given.
struct Problem {
  bool si = false;
  std::string options_extra;  // more option lines
  int iterations_limit = 100;
  double max_deflection = 100.0;  // in or m
  std::string tolerance = "1.0E-05";
  std::vector<std::string> load_cases = {"1 20000.0 0.0 100000.0 1"};
};

// Conversion factors to SI, exact by definition of the units.
constexpr double kFoot = 0.3048;                           // m
constexpr double kInch = 0.0254;                           // m
constexpr double kPound = 4.4482216152605e-3;              // kN
constexpr double kPsf = kPound / (kFoot * kFoot);          // kPa
constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);  // kN/m3
constexpr double kPsi = kPound / (kInch * kInch);          // kPa

inline std::string Number(double value) {
  std::ostringstream text;
  text.precision(12);
  text << value;
  return text.str();
}

inline std::string Input_Of(const Problem& p) {
  std::string text = "RAVOKP10\nTITLE\nElastic pile in soft clay\n\n\n\n\nOPTIONS\n";
  text += p.si ? "Units SI\n" : "Units USCS\n";
  text += "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n" +
          std::to_string(p.iterations_limit) + "\nMaxDeflectionLimit\n" + Number(p.max_deflection) +
          "\nConvergenceTolerance\n" + p.tolerance + "\n" + "PrintSummaryOnly NO\n10\n" +
          p.options_extra + "END OPTIONS\n";
  const double f = p.si ? kFoot : 1.0;
  const double d = p.si ? kInch * 1000.0 : 1.0;  // section dimensions: in or mm
  text += "SECTIONS\n1\n1\n11\n" + Number(60.0 * f) + "\n2\n" +
          Number(3.6e6 * (p.si ? kPsi : 1.0)) + "\n" + Number(24.0 * d) + "\n" + Number(24.0 * d) +
          "\n" + Number(452.389 * d * d) + "\n" + Number(452.389 * d * d) + "\n" +
          Number(16286.0 * d * d * d * d) + "\n" + Number(16286.0 * d * d * d * d) + "\n";
  const double c = p.si ? kPsf : 1.0;
  const double g = p.si ? kPcf : 1.0;
  text += "SOIL LAYERS\n1\n1 0.0 " + Number(70.0 * f) + "\n" + Number(50.0 * g) + " " +
          Number(400.0 * c) + " 0.020\n" + Number(55.0 * g) + " " + Number(1100.0 * c) + " 0.010\n";
  text += "LOADING\n" + std::to_string(p.load_cases.size()) + "\n";
  for (std::size_t k = 0; k < p.load_cases.size(); ++k) {
    text += std::to_string(k + 1) + " " + p.load_cases[k] + "\n";
  }
  text += "END\n";
  return text;
}

inline std::vector<std::string> Lines_With(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

// The index-th real15 field of a plot record (0.1234567E+03; an exponent of
// three digits is written without the letter: 0.1234567-120).
inline double Field(const std::string& record, int index) {
  const std::string field = record.substr(static_cast<std::size_t>(15 * index), 15);
  const std::size_t first = field.find_first_not_of(' ');
  const std::size_t sign = field.find_first_of("+-", first == std::string::npos ? 0 : first + 1);
  if (sign == std::string::npos || field.find('E') != std::string::npos) {
    return std::strtod(field.c_str(), nullptr);
  }
  // Mantissa, then the letter, then the signed exponent.
  const std::string text = field.substr(0, sign) + 'E' + field.substr(sign);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace ravok::test
