// Concrete, longitudinal bars, confinement and prestressing strands of a
// pile section.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_ranges.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "input/section_reading.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/bar_layout.h"
#include "text/closest_text.h"

namespace ravok {

namespace {

// Reads the concrete, longitudinal bars, confinement and prestressing strands of one pile section
// from the input data into its PileSection. The four public readers each announce themselves in
// the messages, open a named scope of the model and read an option line whose exact text decides
// which further lines are read. Bars and strands end up in the same table, s.bars, either computed
// by a layout function or read one line at a time. A reader that fails reports the error itself
// and returns false, so callers only pass the false on. The bars must be read before the
// confinement, which looks at the bar layout chosen there.
void Message(SectionInput& in, std::string_view text) {
  Put_Line(in.state.messages, std::string(text) + std::to_string(in.number));
}

// The text of the last line read, for the unrecognised-line block.
std::string Last_Line(const RunState& state) {
  // `next` is the index of the line to be read next, so the last line read is one before it: with
  // next = 5 it is lines[4]. The test covers both ends, since next = 0 would make the unsigned
  // index wrap around.
  const InputText& input = state.input;
  if (input.next == 0 || input.next > input.lines.size()) return "";
  return Keyword_Form(input.lines[input.next - 1]);
}

// The blocks of option lines that are not recognised: an explanatory line,
// then the unrecognised-line block of error 99 or error 95.
void Stop_Option_99(RunState& state, std::string_view report_line, const std::string& raw,
                    bool to_messages_too) {
  // The report gets the line in every case, the messages only on request, and both before the stop
  // block so that the explanation stands above it. The block shows the keyword form of the raw
  // line, not the raw line itself.
  Put_Line(state.report, report_line);
  if (to_messages_too) Put_Line(state.messages, report_line);
  Stop_With_Unrecognized_Line(state, Keyword_Form(raw));
}

// Error 95 on a line of the bars, the confinement or the strands: the
// system's own line (`report_line`) first, then the numbered block with
// `problem`, the line and what the line before it may explain.
bool Stop_Option_95(SectionInput& in, std::string_view report_line,
                    const std::vector<std::string>& problem, std::string_view solution) {
  // Returns false in every case, so that a reader can report and fail in one statement, `return
  // Stop_Option_95(...)`.
  Write_Lines_To_Both(in.state, {report_line});
  Stop_With_Input_Problem(in.state, 95, problem, solution);
  return false;
}

// An option text line that is none of `texts`.
bool Stop_Option_Text_95(SectionInput& in, std::string_view report_line, std::string_view option,
                         const OptionLine& line, std::span<const std::string_view> texts) {
  std::vector<std::string> problem = {
      "The " + Section_Item(in, option) + " on line " +
          std::to_string(Last_Line_Read(in.state) + 1) + " reads \"" + line.text + "\".",
      "It must be one of these texts, matched exactly (letter case included):"};
  for (std::string_view text : texts) problem.push_back("  " + std::string(text));
  // An empty result means that no text is close enough to suggest, and the question is then left
  // out of the block.
  const std::string_view closest = fn_Closest_Text(line.text, texts);
  if (!closest.empty()) problem.push_back("Did you mean \"" + std::string(closest) + "\"?");
  return Stop_Option_95(in, report_line, problem, "Correct the line in the input data file.");
}

// Reads the count first, because it bounds the loop and keeps every index inside the fixed strain
// and stress arrays. Each point line is then read straight into its slot, checked, and compared
// with its expected number.
bool Read_Concrete_Curve(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Section_Count(in, "number of points of the concrete stress-strain curve", 2,
                          kMaxConcreteCurvePoints, Count("curve", s.nConcretePoints))) {
    return false;
  }
  ModelScope curve(in.state, "curve", ModelShape::kArray);
  for (int i = 1; i <= s.nConcretePoints; ++i) {
    ModelScope entry(in.state, i - 1);
    int line_number = 0;
    const auto k = static_cast<std::size_t>(i - 1);
    // The `||` matters here: the quantities to check are copied out of the arrays only after the
    // statement has been read, so the check sees the new values. Strain and stress may both be
    // negative.
    if (!Read_Statement(in.state, Section_Item(in, "concrete stress-strain point"),
                        {Numbering(line_number, i), Real("strain", s.concrete_strain[k]),
                         Real("stress", s.concrete_stress[k])}) ||
        !Check_Quantities(in.state, {{Section_Item(in, "strain of a concrete stress-strain point"),
                                      s.concrete_strain[k], Quantity::kSigned},
                                     {Section_Item(in, "stress of a concrete stress-strain point"),
                                      s.concrete_stress[k], Quantity::kSigned}})) {
      return false;
    }
    // The points are stored by their place in the input, not by the number on the line, so a
    // swapped or missing line would otherwise go unnoticed. If the second line carries the number
    // 3, the block says that 2 was expected and 3 was read.
    if (line_number != i) {
      const std::string line = Last_Line(in.state);
      Write_Lines_To_Both(
          in.state, {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain "
                     "curve",
                     "Expecting line no. " + std::to_string(i) + " but line no. " +
                         std::to_string(line_number) + " was read"});
      Stop_With_Unrecognized_Line(in.state, line);
      return false;
    }
  }
  return true;
}

// Gives every bar of the table the same diameter, area and designation.
void Fill_Bars(BarTable& bars, double diameter, double area, int designation) {
  // Runs over NumBars, so the layout must have set the count and the positions first. Entries
  // beyond the count are left as they are.
  for (int i = 0; i < bars.NumBars; ++i) {
    const auto k = static_cast<std::size_t>(i);
    bars.diameter[k] = diameter;
    bars.area[k] = area;
    bars.designation[k] = designation;
  }
}

// Shifts the whole cage along Y; X is not touched. The offset is added to the stored positions, so
// this must run exactly once, after all bars are placed: a second call would shift them again.
void Apply_Offset(BarTable& bars, double offset) {
  if (offset == 0.0) return;
  for (int i = 0; i < bars.NumBars; ++i) bars.y[static_cast<std::size_t>(i)] += offset;
}

// Legs of the confinement in one direction: no more than the bars of a
// section can hold (a count near the largest integer overflowed the sum of
// legs in the confinement area).
bool Read_Leg_Count(SectionInput& in, std::string_view name, std::string_view item, int& legs) {
  if (!Read_Section_Int(in, name, item, legs)) return false;
  // Zero legs are accepted; a negative count is reported like one that is too large.
  if (legs >= 0 && legs <= kMaxBars) return true;
  Stop_With_Count_Error(in.state, Section_Item(in, item), legs, 0, kMaxBars);
  return false;
}

// Bundles times bars per bundle must fit the bar table. Checked before the
// layout when both factors are in their own valid ranges; otherwise the
// layout's own checks report them.
bool Check_Bundled_Count(SectionInput& in, std::string_view item, long long positions,
                         int bars_per_bundle) {
  // Returning true here does not mean that the numbers are valid, only that this check has nothing
  // to say about them.
  if (positions < 1 || bars_per_bundle < 1 || bars_per_bundle > 3) return true;
  // `positions` is a long long so that the product cannot overflow: 2147483647 bundles of 3 give
  // 6442450941, which does not fit a 32-bit int but is compared correctly with kMaxBars.
  const long long total = positions * bars_per_bundle;
  if (total <= kMaxBars) return true;
  Stop_With_Count_Error(in.state, Section_Item(in, item), total, 1, kMaxBars);
  return false;
}

// In this and the two readers below, `&&` fixes the order in which the values are taken from the
// input and stops at the first that fails. Changing the order of the calls changes the input
// format.
bool Read_Bar_Material(SectionInput& in) {
  return Read_Section_Real(in, "yield_stress", "bar yield stress", in.section.bar_fy) &&
         Read_Section_Real(in, "elastic_modulus", "bar modulus of elasticity", in.section.bar_Es);
}

// The size shared by all bars of a computed layout. Manual layouts do not use it, since each of
// their bar lines has its own designation, diameter and area.
bool Read_Bar_Size(SectionInput& in) {
  PileSection& s = in.section;
  return Read_Section_Int(in, "designation", "bar designation", s.bar_designation) &&
         Read_Section_Dimension(in, "diameter", "bar diameter", s.bar_diameter) &&
         Read_Section_Scaled(in, "area", "bar area", kPerArea, s.bar_area) &&
         Read_Section_Dimension(in, "cover", "concrete cover", s.cover) &&
         Read_Section_Dimension(in, "offset", "offset of bar cage", s.offset);
}

// No range is checked here. The callers pass both values to Check_Bundled_Count before computing a
// layout.
bool Read_Bundles(SectionInput& in) {
  PileSection& s = in.section;
  return Read_Section_Int(in, "bundles", "number of bundles", s.bundles) &&
         Read_Section_Int(in, "bars_per_bundle", "bars per bundle", s.bars_per_bundle);
}

// Reads material, bundles and size, then computes the positions and gives every bar the same size.
// Nothing is placed until the total is known to fit the table.
bool Read_Circle_Bars(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Bar_Material(in) || !Read_Bundles(in) || !Read_Bar_Size(in)) {
    return false;
  }
  if (!Check_Bundled_Count(in, "number of bars (bundles times bars per bundle)", s.bundles,
                           s.bars_per_bundle)) {
    return false;
  }
  // A circle of bars in a rectangular section must fit its shorter side: a section 36 wide and 24
  // deep is laid out as a circle of diameter 24.
  const double diameter =
      s.SectionKind == kRectangularConcrete ? std::min(s.diameter, s.depth) : s.diameter;
  if (!Compute_Circular_Bar_Layout(in.state, diameter, s.bar_diameter, s.cover, s.bundles,
                                   s.bars_per_bundle, s.bars)) {
    return false;
  }
  // Filling comes after the layout because it relies on the NumBars set there. The offset comes
  // last, as it moves positions that must already exist.
  Fill_Bars(s.bars, s.bar_diameter, s.bar_area, s.bar_designation);
  Apply_Offset(s.bars, s.offset);
  return true;
}

// Like the circular reader, but with the bar counts along the width and the depth between the
// bundles and the bar size. Both counts are limited to 1..kMaxBars as they are read, before the
// number of positions is worked out from them.
bool Read_Rectangular_Bars(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Bar_Material(in) || !Read_Bundles(in) ||
      !Read_Section_Count(in, "number of bars along the width", 1, kMaxBars,
                          Int("bars_along_width", s.bars_along_width)) ||
      !Read_Section_Count(in, "number of bars along the depth", 1, kMaxBars,
                          Int("bars_along_depth", s.bars_along_depth)) ||
      !Read_Bar_Size(in)) {
    return false;
  }
  const int positions = fn_Rectangular_Layout_Positions(s.bars_along_width, s.bars_along_depth);
  // Two totals must fit: the one from the bundle count and the one from the positions around the
  // rectangle. They come from different input values, so one can pass while the other is too
  // large.
  if (!Check_Bundled_Count(in, "number of bars (bundles times bars per bundle)", s.bundles,
                           s.bars_per_bundle) ||
      !Check_Bundled_Count(in, "number of bars of the rectangular layout", positions,
                           s.bars_per_bundle)) {
    return false;
  }
  // A rectangular section is laid out on its width and depth, a round one
  // on its diameter both ways.
  const double depth = s.SectionKind == kRectangularConcrete ? s.depth : s.diameter;
  if (!Compute_Rectangular_Bar_Layout(in.state, s.diameter, depth, s.bar_diameter, s.cover,
                                      s.bundles, s.bars_per_bundle, s.bars_along_width,
                                      s.bars_along_depth, s.bars)) {
    return false;
  }
  Fill_Bars(s.bars, s.bar_diameter, s.bar_area, s.bar_designation);
  Apply_Offset(s.bars, s.offset);
  return true;
}

// Per bar: bar number (not used), designation, diameter, area, X, Y.
bool Read_Manual_Bars(SectionInput& in, bool with_offset) {
  PileSection& s = in.section;
  if (!Read_Bar_Material(in)) return false;
  // The offset line exists only in the layout with offset and stands between the material and the
  // number of bars. Reading it for the plain manual layout would take the count line as the
  // offset.
  if (with_offset && !Read_Section_Dimension(in, "offset", "offset of bar cage", s.offset)) {
    return false;
  }
  int count = 0;
  if (!Read_Section_Count(in, "number of bars", 0, kMaxBars, Count("list", count))) return false;
  BarTable& bars = s.bars;
  // Starts from an empty table, so a count of 0 is valid and leaves the section without bars.
  bars.NumBars = 0;
  ModelScope list(in.state, "list", ModelShape::kArray);
  for (int i = 0; i < count; ++i) {
    ModelScope entry(in.state, i);
    const auto k = static_cast<std::size_t>(i);
    double bar_number = 0.0;
    if (!Read_Statement(in.state, Section_Item(in, "bar line"),
                        {Numbering(bar_number, i + 1), Int("designation", bars.designation[k]),
                         Real("diameter", bars.diameter[k]), Real("area", bars.area[k]),
                         Real("x", bars.x[k]), Real("y", bars.y[k])}) ||
        !Check_Quantities(
            in.state, {{Section_Item(in, "bar diameter"), bars.diameter[k], Quantity::kPositive},
                       {Section_Item(in, "bar area"), bars.area[k], Quantity::kPositive},
                       {Section_Item(in, "bar X"), bars.x[k], Quantity::kSigned},
                       {Section_Item(in, "bar Y"), bars.y[k], Quantity::kSigned}})) {
      return false;
    }
    // The checks above see the values as the user typed them; only accepted SI values are divided
    // into the units of the table. Diameter, X and Y share the length factor, while the area has
    // its own.
    if (in.si) {
      bars.diameter[k] /= kPerDimension;
      bars.area[k] /= kPerArea;
      bars.x[k] /= kPerDimension;
      bars.y[k] /= kPerDimension;
    }
    // Counts a bar only once it is checked and converted. If the fourth line fails, NumBars is 3
    // and covers complete bars only.
    bars.NumBars = i + 1;
  }
  // Stands after the loop, since Apply_Offset moves every bar counted so far; inside the loop the
  // first bars would be shifted again with each new line.
  if (with_offset) Apply_Offset(bars, s.offset);
  return true;
}

// Reads one strand type and size for all strands, looks up their diameter and area, and places
// them by pattern. The lookup comes before the layout because the strand diameter is one of the
// layout's inputs.
bool Read_Auto_Strands(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Section_Code(in, "strand_type", "strand type", kStrandTypeNames, s.strand_type)) {
    return false;
  }
  // The type selects the strand table for both the lookup and the number of sizes quoted in the
  // error, so it must be in range before either is used.
  if (s.strand_type < 0 || s.strand_type >= kStrandTypes) {
    Stop_With_Code_Error(in.state, Section_Item(in, "strand type"), s.strand_type, "0 to 5");
    return false;
  }
  if (!Read_Section_Int(in, "size", "strand size code", s.strand_size)) return false;
  StrandProperties strand;
  if (!Find_Strand_Properties(s.strand_type, s.strand_size, in.si, strand)) {
    Stop_With_Code_Error(in.state, Section_Item(in, "strand size code"), s.strand_size,
                         "1 to " + std::to_string(fn_Strand_Sizes(s.strand_type)));
    return false;
  }
  int count = 0;
  if (!Read_Section_Count(in, "number of strands", 0, kMaxBars, Int("count", count)) ||
      !Read_Section_Real(in, "prestress_force", "initial prestressing force", s.prestress_force) ||
      !Read_Section_Real(in, "prestress_loss", "fraction of loss of prestress", s.prestress_loss) ||
      !Read_Section_Dimension(in, "cover", "cover over strands", s.strand_cover) ||
      !Read_Section_Code(in, "pattern", "strand pattern", kStrandPatternNames, s.strand_pattern)) {
    return false;
  }
  if (s.strand_pattern < kStrandRing || s.strand_pattern > kStrandOctagonal) {
    Stop_With_Code_Error(in.state, Section_Item(in, "strand pattern"), s.strand_pattern,
                         "0 (ring), 1 (square), 2 (octagonal)");
    return false;
  }
  // A ring is laid out like a circle of bars with `count` bundles of one bar each. The square and
  // octagonal patterns share the other function, which is told the pattern.
  const bool placed =
      s.strand_pattern == kStrandRing
          ? Compute_Circular_Bar_Layout(in.state, s.diameter, strand.diameter, s.strand_cover,
                                        count, 1, s.bars)
          : Compute_Square_Strand_Layout(in.state, s.diameter, strand.diameter, s.strand_cover,
                                         count, s.strand_pattern, s.bars);
  if (!placed) return false;
  // The strand size code goes into the designation column, where the rebar readers store the bar
  // designation.
  Fill_Bars(s.bars, strand.diameter, strand.area, s.strand_size);
  return true;
}

// Per strand: strand number (must be its place), size code, X, Y.
bool Read_Manual_Strands(SectionInput& in) {
  // One strand type holds for the whole list, but each line gives its own size, so the lookup is
  // repeated per strand. Unlike the automatic reader, no cover or pattern is read, because the
  // positions are given.
  PileSection& s = in.section;
  int count = 0;
  if (!Read_Section_Code(in, "strand_type", "strand type", kStrandTypeNames, s.strand_type)) {
    return false;
  }
  if (s.strand_type < 0 || s.strand_type >= kStrandTypes) {
    Stop_With_Code_Error(in.state, Section_Item(in, "strand type"), s.strand_type, "0 to 5");
    return false;
  }
  if (!Read_Section_Count(in, "number of strands", 0, kMaxBars, Count("list", count)) ||
      !Read_Section_Real(in, "prestress_force", "initial prestressing force", s.prestress_force) ||
      !Read_Section_Real(in, "prestress_loss", "fraction of loss of prestress", s.prestress_loss)) {
    return false;
  }
  BarTable& bars = s.bars;
  bars.NumBars = 0;
  ModelScope list(in.state, "list", ModelShape::kArray);
  for (int i = 1; i <= count; ++i) {
    ModelScope entry(in.state, i - 1);
    const auto k = static_cast<std::size_t>(i - 1);
    int strand_number = 0;
    int size = 0;
    if (!Read_Statement(in.state, Section_Item(in, "strand line"),
                        {Numbering(strand_number, i), Int("size", size), Real("x", bars.x[k]),
                         Real("y", bars.y[k])}) ||
        !Check_Quantities(in.state,
                          {{Section_Item(in, "strand X"), bars.x[k], Quantity::kSigned},
                           {Section_Item(in, "strand Y"), bars.y[k], Quantity::kSigned}})) {
      return false;
    }
    // Strand numbers are enforced, whereas the number on a manual bar line is read and ignored.
    // The check comes before the size lookup, so a misplaced line is reported as such first.
    if (strand_number != i) {
      return Stop_Option_95(
          in, "INPUT ERROR - Input lines out-of-order for strand no. " + std::to_string(i),
          {"The strand line of " + Section_Item(in, "strand " + std::to_string(i)) +
               " gives the strand number " + std::to_string(strand_number) + ".",
           "The strand lines are numbered 1, 2, ... in order."},
          "Number the strand lines in order.");
    }
    StrandProperties strand;
    if (!Find_Strand_Properties(s.strand_type, size, in.si, strand)) {
      Stop_With_Code_Error(in.state, Section_Item(in, "strand size code"), size,
                           "1 to " + std::to_string(fn_Strand_Sizes(s.strand_type)));
      return false;
    }
    // Only the positions are converted here; the diameter and area come from the lookup, which is
    // itself told whether the input is SI.
    if (in.si) {
      bars.x[k] /= kPerDimension;
      bars.y[k] /= kPerDimension;
    }
    bars.designation[k] = size;
    bars.diameter[k] = strand.diameter;
    bars.area[k] = strand.area;
    // As with manual bars, the count grows only when a strand is complete, so it never includes a
    // half-filled entry.
    bars.NumBars = i;
  }
  return true;
}

// The bar layouts and their readers, in the order the texts are tested.
struct LayoutRow {
  std::string_view text;
  BarLayout layout;
  bool (*read)(SectionInput&);
};

// These two wrappers fix `with_offset`, so that the manual reader fits the one-argument function
// pointer of LayoutRow.
bool Read_Manual_Layout(SectionInput& in) { return Read_Manual_Bars(in, false); }
bool Read_Manual_Layout_With_Offset(SectionInput& in) { return Read_Manual_Bars(in, true); }

constexpr LayoutRow kLayouts[] = {
    {kBarLayoutTexts[0], BarLayout::kCircle, Read_Circle_Bars},
    {kBarLayoutTexts[1], BarLayout::kRectangular, Read_Rectangular_Bars},
    {kBarLayoutTexts[2], BarLayout::kManual, Read_Manual_Layout},
    {kBarLayoutTexts[3], BarLayout::kManualWithOffset, Read_Manual_Layout_With_Offset},
};
// Guards the number of rows only, not their order. If the texts in kBarLayoutTexts are reordered,
// the rows above must follow, or a text would select the wrong reader.
static_assert(std::size(kLayouts) == std::size(kBarLayoutTexts), "one reader per layout text");

}  // namespace

// Reads the strength and aggregate size, then two options that may each add lines: a tensile
// strength to override the default, and a stress-strain curve to replace the internal one. The
// section flags record which choice was made.
bool Read_Section_Concrete(SectionInput& in) {
  PileSection& s = in.section;
  Message(in, "Reading concrete property data for Section ");
  ModelScope concrete(in.state, "concrete", ModelShape::kObject);
  if (!Read_Section_Real(in, "fc", "concrete compressive strength", s.fc) ||
      !Read_Section_Dimension(in, "aggregate_size", "maximum coarse aggregate size",
                              s.aggregate_size)) {
    return false;
  }
  OptionLine line;
  if (!Read_Option_Line(in, "concrete tensile strength option", "tensile", kTensileStrengthChoices,
                        line)) {
    return false;
  }
  if (line.text == "Override concrete tensile strength") {
    s.b_OverrideTensileStrength = true;
    if (!Read_Section_Real(in, "tensile_strength", "concrete tensile strength",
                           s.tensile_strength)) {
      return false;
    }
  } else if (line.text != "Use default concrete tensile strength") {
    Stop_Option_99(in.state,
                   "INPUT ERROR - Unrecognized command for concrete tensile strength option",
                   line.raw, false);
    return false;
  }
  if (!Read_Option_Line(in, "concrete stress-strain option", "stress_strain", kStressStrainChoices,
                        line)) {
    return false;
  }
  if (line.text == "Input stress-strain curve for concrete") {
    s.b_InputConcreteCurve = true;
    return Read_Concrete_Curve(in);
  }
  if (line.text != "Use internal stress-strain curve for concrete") {
    Stop_Option_99(in.state, "INPUT ERROR - Unrecognized input for concrete stress-strain option",
                   line.raw, true);
    return false;
  }
  return true;
}

// Reads the arrangement option, then the layout text, and hands over to the reader of that layout.
// "No rebar" ends the block at once, without a layout line.
bool Read_Section_Bars(SectionInput& in) {
  PileSection& s = in.section;
  Message(in, "Reading rebar property data for Section ");
  ModelScope scope(in.state, "bars", ModelShape::kObject);
  OptionLine line;
  if (!Read_Option_Line(in, "rebar continuation option", "arrangement", kBarArrangementChoices,
                        line)) {
    return false;
  }
  if (line.text == "No rebar") return true;
  // The flag does not end the block: the layout line and its bar lines are read in this case too.
  if (line.text == "Rebar Arrangement Same As Section Above") {
    s.b_BarsSameAsAbove = true;
  } else if (line.text != "Rebar Arrangement Not Same As Section Above") {
    return Stop_Option_Text_95(
        in,
        "INPUT ERROR - Unrecognized command for rebar continuation from section above "
        "option",
        "rebar continuation option", line, kBarArrangementTexts);
  }
  if (!Read_Option_Line(in, "rebar layout", "layout", kBarLayoutChoices, line)) return false;
  for (const LayoutRow& row : kLayouts) {
    if (line.text != row.text) continue;
    // Set before the reader runs. The confinement reader later uses it to decide whether the lines
    // with the numbers of legs are expected.
    s.bar_layout = row.layout;
    return row.read(in);
  }
  // Another layout text reads no bar lines: the section has none. Should the
  // next line fail, its block says why that line was read where it was.
  UnmatchedText& unmatched = in.state.input.unmatched;
  unmatched.line = Last_Line_Read(in.state);
  unmatched.what = Section_Item(in, "bar layouts");
  unmatched.unread = "no bar lines were read";
  unmatched.texts = kBarLayoutTexts;
  return true;
}

// An unconfined section has no further lines. A confined one gives its bars, for a rectangular
// layout also its legs, and last an option that may add the three strain hardening values.
bool Read_Section_Confinement(SectionInput& in) {
  PileSection& s = in.section;
  Message(in, "Reading confined property data for Section ");
  ModelScope scope(in.state, "confinement", ModelShape::kObject);
  OptionLine line;
  if (!Read_Option_Line(in, "confinement option", "confined", kConfinementChoices, line))
    return false;
  if (line.text == "Unconfined Section") return true;
  if (line.text != "Confined Section") {
    return Stop_Option_Text_95(in, "INPUT ERROR - Unrecognized command for confined option",
                               "confinement option", line, kConfinementTexts);
  }
  s.b_Confined = true;
  if (!Read_Section_Int(in, "type", "confinement type", s.confinement_type) ||
      !Read_Section_Int(in, "designation", "confinement bar designation",
                        s.confinement_designation) ||
      !Read_Section_Int(in, "bars", "number of confinement bars", s.nConfinementBars)) {
    return false;
  }
  // The leg lines are present only when the bars have a rectangular layout, so the number of lines
  // read here depends on what Read_Section_Bars stored.
  if (s.bar_layout == BarLayout::kRectangular &&
      (!Read_Leg_Count(in, "legs_x", "number of confinement legs along X", s.legs_x) ||
       !Read_Leg_Count(in, "legs_y", "number of confinement legs along Y", s.legs_y))) {
    return false;
  }
  if (!Read_Section_Real(in, "yield_stress", "confinement bar yield stress", s.confinement_fy) ||
      !Read_Section_Dimension(in, "diameter", "confinement bar diameter", s.confinement_diameter) ||
      !Read_Section_Scaled(in, "area", "confinement bar area", kPerArea, s.confinement_area) ||
      !Read_Section_Dimension(in, "spacing", "confinement bar spacing", s.confinement_spacing) ||
      !Read_Option_Line(in, "strain hardening option", "strain_hardening", kStrainHardeningChoices,
                        line)) {
    return false;
  }
  // Only this exact text turns hardening on. Any other text means no hardening and ends the block
  // without an error.
  if (line.text != "Strain Hardening for Longitudinal Reinforcement") return true;
  s.b_StrainHardening = true;
  if (!Read_Section_Real(in, "fsu_over_fy", "ratio fsu/fy", s.fsu_over_fy) ||
      !Read_Section_Real(in, "hardening_strain", "strain at onset of strain hardening",
                         s.strain_hardening_onset) ||
      !Read_Section_Real(in, "ultimate_strain", "ultimate strain", s.ultimate_strain)) {
    return false;
  }
  // The hardening curve spans eps_sh..eps_su; its shape factor divides by
  // (eps_su - eps_sh)^2.
  if (s.ultimate_strain > s.strain_hardening_onset) return true;
  Stop_With_Range_Error(in.state, Section_Item(in, "ultimate strain"), s.ultimate_strain,
                        "greater than the strain at onset of strain hardening");
  return false;
}

// Chooses between computed and listed strand positions. Both readers fill s.bars, the table the
// rebar readers use as well.
bool Read_Section_Strands(SectionInput& in) {
  PileSection& s = in.section;
  Message(in, "Reading prestressing strand data for Section ");
  ModelScope scope(in.state, "strands", ModelShape::kObject);
  OptionLine line;
  if (!Read_Option_Line(in, "strand positioning option", "positioning", kStrandPositioningChoices,
                        line)) {
    return false;
  }
  if (line.text == "Autoposition strands") {
    s.b_AutoStrands = true;
    return Read_Auto_Strands(in);
  }
  if (line.text == "Manually-positioned strands") return Read_Manual_Strands(in);
  // No strand has been read yet when the option line is wrong.
  return Stop_Option_Text_95(in, "INPUT ERROR - Unrecognized input for strand no. 0",
                             "strand positioning option", line, kStrandPositioningTexts);
}

}  // namespace ravok
