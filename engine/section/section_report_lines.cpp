/*
 * Prints the labelled values of the section report, with units chosen by the single SI flag given
 * at construction. The quantity methods pass their pair of unit names to Line, which hands the
 * chosen one to the shared number writer; counts bypass Line and are written as integers. Numbers
 * are not converted on the way, so callers must supply values already in the flagged unit system.
 */
#include "section/section_report_lines.h"

#include "text/report_writer.h"

namespace ravok {

void SectionLines::Line(std::string_view label, double value, std::string_view us,
                        std::string_view si) {
  Write_Labelled_Number(file_, label, value, si_ ? si : us);
}

void SectionLines::Depth(std::string_view label, double value) { Line(label, value, "ft", "m"); }
void SectionLines::Length(std::string_view label, double value) { Line(label, value, "in", "m"); }
void SectionLines::Area(std::string_view label, double value) {
  Line(label, value, "sq. in.", "sq. m");
}
void SectionLines::Stress(std::string_view label, double value) {
  Line(label, value, "ksi", "kPa");
}
void SectionLines::Force(std::string_view label, double value) { Line(label, value, "kips", "kN"); }
void SectionLines::Inertia(std::string_view label, double value) {
  Line(label, value, "in^4", "m^4");
}
void SectionLines::Modulus(std::string_view label, double value) {
  Line(label, value, "in^3", "m^3");
}
void SectionLines::Stiffness(std::string_view label, double value) {
  Line(label, value, "kip-in^2", "kN-m^2");
}
void SectionLines::Moment(std::string_view label, double value) {
  Line(label, value, "in-kip", "kN-m");
}
void SectionLines::Percent(std::string_view label, double value) {
  Line(label, value, "percent", "percent");
}
void SectionLines::Ratio(std::string_view label, double value) { Line(label, value, "", ""); }
void SectionLines::Count(std::string_view label, long long value) {
  Write_Labelled_Int(file_, label, value);
}

// The guard prevents a division by zero and also turns the zero spacing of a section without a
// counted bar pair into a ratio of 0.
double fn_Spacing_To_Aggregate(double spacing, double aggregate_size) {
  if (aggregate_size <= 0.0 || spacing <= 0.0) return 0.0;
  return spacing / aggregate_size;
}

}  // namespace ravok
