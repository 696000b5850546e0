// Labelled value lines of the section report pages, each with the unit of
// its quantity in section-analysis units: "label", "= " at column 56, the
// number cell of width 12 and the unit.
#pragma once

#include <string_view>

#include "text/output_file.h"

namespace ravok {

class SectionLines {
 public:
  SectionLines(OutputFile& file, bool si) : file_(file), si_(si) {}
  void Depth(std::string_view label, double value);   // ft or m
  void Length(std::string_view label, double value);  // in or m
  void Area(std::string_view label, double value);    // sq. in. or sq. m
  void Stress(std::string_view label, double value);  // ksi or kPa
  void Force(std::string_view label, double value);   // kips or kN
  void Inertia(std::string_view label, double value);
  void Modulus(std::string_view label, double value);  // section modulus in^3 or m^3
  void Stiffness(std::string_view label, double value);
  void Moment(std::string_view label, double value);
  void Percent(std::string_view label, double value);
  void Ratio(std::string_view label, double value);  // no unit
  void Count(std::string_view label, long long value);

 private:
  void Line(std::string_view label, double value, std::string_view us, std::string_view si);
  OutputFile& file_;
  bool si_;
};

// Ratio of the clear bar spacing to the maximum aggregate size; 0 when the
// aggregate size is not positive or no bar pair was found.
double fn_Spacing_To_Aggregate(double spacing, double aggregate_size);

}  // namespace ravok
