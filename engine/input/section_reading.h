// Shared pieces of the SECTIONS reader: the section being read, one-value
// lines with their SI scaling, option text lines, and the sub-readers for
// concrete, bars, confinement, strands, elastic sections and user-defined
// bending curves. Every reader returns false after an input error has been
// raised (the run is then stopped).
#pragma once

#include <string>
#include <string_view>

#include "input/input_text.h"
#include "records/pile_section.h"

namespace ravok {

struct RunState;

struct SectionInput {
  RunState& state;
  PileSection& section;
  int number;  // 1-based section number
  bool si;     // SI run: millimetre dimensions are converted to metres
};

// SI scale divisors: millimetres to metres for dimensions and their powers.
inline constexpr double kPerDimension = 1.0e3;
inline constexpr double kPerArea = 1.0e6;
inline constexpr double kPerSectionModulus = 1.0e9;
inline constexpr double kPerInertia = 1.0e12;

// "length of section 2 (SECTIONS)": how a value is named in error blocks.
std::string Section_Item(const SectionInput& in, std::string_view item);

// A line holding one value (further values on it are ignored): `name` is
// its member in the JSON form, `item` its name in error blocks.
bool Read_Section_Real(SectionInput& in, std::string_view name, std::string_view item,
                       double& value);
bool Read_Section_Int(SectionInput& in, std::string_view name, std::string_view item, int& value);
// A code held in the JSON form by its name.
bool Read_Section_Code(SectionInput& in, std::string_view name, std::string_view item,
                       const CodeNames& codes, int& value);

// A dimension, area, section modulus or moment of inertia: in SI runs the
// value read is divided by `si_divisor`.
bool Read_Section_Scaled(SectionInput& in, std::string_view name, std::string_view item,
                         double si_divisor, double& value);
inline bool Read_Section_Dimension(SectionInput& in, std::string_view name, std::string_view item,
                                   double& value) {
  return Read_Section_Scaled(in, name, item, kPerDimension, value);
}

// A count that must lie in low..high (Input Data Error 90 otherwise): a
// whole number of its own (Int) or the size of the list that follows
// (Count).
bool Read_Section_Count(SectionInput& in, std::string_view item, int low, int high,
                        const ValueSlot& slot);

// An option text line: `raw` is the line as read (for error echoes), `text`
// the line without leading and trailing blanks, compared exactly.
struct OptionLine {
  std::string raw;
  std::string text;
};
bool Read_Option_Line(SectionInput& in, std::string_view item, std::string_view name,
                      const ChoiceList& choices, OptionLine& line);
// A free text line (an AISC section's type or name), without leading and
// trailing blanks.
bool Read_Text_Item(SectionInput& in, std::string_view item, std::string_view name,
                    std::string& text);

// AISC type code, index, type text and name text, then the outside diameter
// and wall thickness (type 12, a pipe) or the four H dimensions.
struct AiscShape {
  int type_code = 0;
  int index = 0;
  std::string type;
  std::string name;
  double diameter = 0.0;
  double wall_thickness = 0.0;
  double flange_width = 0.0;
  double section_depth = 0.0;
  double flange_thickness = 0.0;
  double web_thickness = 0.0;
};
bool Read_Aisc_Shape(SectionInput& in, AiscShape& shape);
// Copies the catalogue data of an AISC shape into the section.
void Store_Aisc_Shape(const AiscShape& shape, PileSection& s);

// Flange width, section depth, flange thickness and web thickness.
bool Read_H_Dimensions(SectionInput& in, double& flange_width, double& section_depth,
                       double& flange_thickness, double& web_thickness);

// Sub-readers of concrete, bars, confinement and strands.
bool Read_Section_Concrete(SectionInput& in);
bool Read_Section_Bars(SectionInput& in);
bool Read_Section_Confinement(SectionInput& in);
bool Read_Section_Strands(SectionInput& in);

// Kind 11 and 12 lines after the length (and shear capacities), and the
// kind 13 lines after the length.
bool Read_Elastic_Section(SectionInput& in, bool with_plastic_moments);
bool Read_User_Bending(SectionInput& in);

}  // namespace ravok
