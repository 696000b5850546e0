/*
 * Feeds SECTIONS text to the input reader and compares the stored sections, or the status and
 * error block, with values worked out by hand. Text builders join the lines of a section in the
 * order the reader takes them, Read_Sections_Text sets them in a complete input, and the
 * ReadResult gives back the run state, the report and the messages. Sections and property points
 * are looked up by their numbers from 1, section n having points 2n - 1 at its top and 2n at its
 * bottom. Dimensions are checked as the reader leaves them; the depth test alone goes on to
 * Convert_To_Internal_Units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/input_units.h"
#include "records/pile_section.h"
#include "run/run_state.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Takes the section number as written in the input, from 1 up; 0 would turn into a huge index in
// the unsigned cast. The reference points into `result`, which must therefore outlive it.
const PileSection& Section(const ReadResult& result, int n) {
  return result.state->model.sections.section[static_cast<std::size_t>(n - 1)];
}

// Points are numbered through all sections, two for each, and not from 1 again in every section:
// the top of section 3 is point 5 and its bottom point 6. The reference lives as long as `result`.
const SectionPropertyPoint& Point(const ReadResult& result, int k) {
  return result.state->model.sections.point[static_cast<std::size_t>(k - 1)];
}

// `sections` starts with the line giving the number of sections. The same text can be read in
// either unit system, since `si` changes only the input around it and with that the meaning of the
// numbers: 24.0 is inches or millimetres.
ReadResult Read_Sections_Text(const std::string& sections, bool si = false) {
  return Read_Input(Input_With("SECTIONS\n" + sections, si));
}

// Concrete lines with the internal curve and default tensile strength.
const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

// A 36 in drilled shaft with `bars` and `confinement` lines.
std::string Shaft(int number, const std::string& bars, const std::string& confinement) {
  // Gives the lines of one section only, so callers put the count line in front. The order is
  // number, kind (1, a drilled shaft), length, 0.0 and diameter, then concrete, bars and
  // confinement; the reader goes by position, so a block moved or dropped makes the next line be
  // read as something else.
  return std::to_string(number) + "\n1\n40.0\n0.0\n36.0\n" + kConcrete + bars + confinement;
}

// After the two option texts come the yield stress and a second steel value, then 10 bundles of 1
// bar, designation 9, diameter 1.128, area 1.0, cover 3.0 and offset 0.0. The number of bars is
// bundles times bars per bundle.
const std::string kTenBarsInCircle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000.0\n29000000.0\n10\n1\n9\n1.128\n1.0\n3.0\n0.0\n";

// Drilled shafts and rectangular sections read a confinement option after their bars. The cased
// shafts below have no such line and go straight on to the next section.
const std::string kUnconfined = "Unconfined Section\n";

// With SI input, section and bar dimensions come in millimetres and are stored in metres, so they
// are divided by 1000, and bar areas by 1000 squared. Length and concrete strength are kept as
// read.
TEST(SectionReader, RectangularSectionInSiIsStoredInMetres) {
  const std::string text =
      "1\n1\n0\n12.0\n0.0\n600.0\n400.0\n"
      "28000.0\n20.0\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
      "420000.0\n200000000.0\n6\n1\n25\n25.0\n500.0\n50.0\n0.0\n" +
      kUnconfined;
  const ReadResult result = Read_Sections_Text(text, true);
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& s = Section(result, 1);
  EXPECT_EQ(s.SectionKind, kRectangularConcrete);
  // The first of the two dimensions is the depth along Y and the second the width along X, which
  // is kept in `diameter`. Swapping them would turn the section on its side.
  EXPECT_DOUBLE_EQ(s.depth, 0.6);
  EXPECT_DOUBLE_EQ(s.diameter, 0.4);
  EXPECT_DOUBLE_EQ(s.length, 12.0);  // metres, as read
  EXPECT_DOUBLE_EQ(s.aggregate_size, 0.02);
  EXPECT_DOUBLE_EQ(s.fc, 28000.0);  // kPa, as read
  EXPECT_DOUBLE_EQ(Point(result, 1).width, 0.4);
  EXPECT_DOUBLE_EQ(Point(result, 2).width, 0.4);
  // The circle of a rectangular section is laid on its smaller side:
  // R = (0.4 - 0.025)/2 - 0.05 = 0.1375 m.
  ASSERT_EQ(s.bars.NumBars, 6);
  // The first bar of a circle lies on the X axis, so its x is the full radius.
  EXPECT_NEAR(s.bars.x[0], 0.1375, 1e-12);
  EXPECT_DOUBLE_EQ(s.bars.diameter[5], 0.025);
  // 500 mm2 divided by 1.0e6 gives 0.0005 m2.
  EXPECT_DOUBLE_EQ(s.bars.area[5], 0.0005);
  EXPECT_EQ(s.bars.designation[5], 25);
}

// Three sections in one input, so their points are 1 and 2 for the pipe, 3 and 4 for the H-pile
// bent about its strong axis, and 5 and 6 for the same shape about its weak axis. The input gives
// only dimensions, and the reader works out area and inertia.
TEST(SectionReader, SteelPipeAndHPileProperties) {
  const std::string text =
      "3\n"
      "1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "2\n15\n10.0\n0.0\n14.7\n13.8\n0.615\n0.615\n50000.0\n29000000.0\n"
      "3\n16\n10.0\n0.0\n14.7\n13.8\n0.615\n0.615\n50000.0\n29000000.0\n";
  const ReadResult result = Read_Sections_Text(text);
  ASSERT_EQ(result.status(), 0) << result.report;
  // Pipe 24 x 0.5 in: (576 - 529) pi/4 = 36.91 in2, (24^4 - 23^4) pi/64.
  EXPECT_NEAR(Point(result, 1).area, 36.9137137, 1e-6);
  // The inner diameter is 24 - 2 x 0.5 = 23 in, which is where the 23 in the formula comes from.
  EXPECT_NEAR(Point(result, 2).inertia, 2549.353351, 1e-5);
  EXPECT_DOUBLE_EQ(Point(result, 1).width, 24.0);
  EXPECT_DOUBLE_EQ(Point(result, 2).elastic_modulus, 29000000.0);
  // HP14x89 dimensions: A = 2 bf tf + tw (d - 2 tf) = 25.81155 in2.
  EXPECT_NEAR(Point(result, 3).area, 25.81155, 1e-9);
  // Outer rectangle less the two side gaps: (14.7 x 13.8^3 - 14.085 x 12.57^3) / 12, where 14.085
  // = bf - tw and 12.57 = d - 2 tf.
  EXPECT_NEAR(Point(result, 4).inertia, 888.1779802, 1e-6);  // strong axis
  EXPECT_DOUBLE_EQ(Point(result, 3).width, 14.7);            // flange width
  // The flanges carry nearly all of it: 2 x 0.615 x 14.7^3 / 12 = 325.594, and the web adds 12.57
  // x 0.615^3 / 12 = 0.244.
  EXPECT_NEAR(Point(result, 5).inertia, 325.8372648, 1e-6);  // weak axis
  // The width is the dimension across the bending direction, so turning the pile swaps the flange
  // width for the depth.
  EXPECT_DOUBLE_EQ(Point(result, 6).width, 13.8);            // section depth
}

// The input gives a length for each section but no depths; a section starts where the one above it
// ends.
TEST(SectionReader, DepthsAccumulateAndConvertToInches) {
  const std::string text =
      "2\n1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "2\n4\n20.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
  // Not const, because the unit conversion further down changes the state in place.
  ReadResult us = Read_Sections_Text(text);
  ASSERT_EQ(us.status(), 0) << us.report;
  EXPECT_EQ(us.state->model.nSections, 2);
  EXPECT_EQ(us.state->model.sections.nPropertyPoints, 4);
  // Points 2 and 3 are the bottom of section 1 and the top of section 2. They share the depth of
  // 10 ft but stay two points, so properties may jump there.
  const double feet[] = {0.0, 10.0, 10.0, 30.0};
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(Point(us, k).distance, feet[k - 1]);
  EXPECT_DOUBLE_EQ(Section(us, 2).top_depth, 10.0);
  EXPECT_DOUBLE_EQ(Section(us, 2).bottom_depth, 30.0);

  // The reader leaves lengths and depths in feet, while section dimensions are in inches. The
  // conversion multiplies only the former by 12: 30 ft becomes 360 in, and the width of 24 in
  // stays.
  Convert_To_Internal_Units(*us.state);
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(Point(us, k).distance, 12.0 * feet[k - 1]);
  EXPECT_DOUBLE_EQ(Section(us, 2).length, 240.0);
  EXPECT_DOUBLE_EQ(Section(us, 2).bottom_depth, 360.0);
  EXPECT_DOUBLE_EQ(Point(us, 1).width, 24.0);  // dimensions are already inches
  Convert_To_Internal_Units(*us.state);        // runs once per run
  // A second multiplication would have given 4320.
  EXPECT_DOUBLE_EQ(Point(us, 4).distance, 360.0);

  // The same text read as SI: depths are already in metres and the conversion leaves them alone,
  // while the 24.0 of the pipe counts as millimetres and has become 0.024 m.
  ReadResult si = Read_Sections_Text(text, true);
  ASSERT_EQ(si.status(), 0) << si.report;
  Convert_To_Internal_Units(*si.state);
  EXPECT_DOUBLE_EQ(Point(si, 4).distance, 30.0);
  EXPECT_DOUBLE_EQ(Point(si, 1).width, 0.024);
}

TEST(SectionReader, ProgressLinesNameEachSubReader) {
  const ReadResult result = Read_Sections_Text("1\n" + Shaft(1, kTenBarsInCircle, kUnconfined));
  ASSERT_EQ(result.status(), 0) << result.report;
  // The four lines are searched for as one string, so their order matters and no other message may
  // come between them.
  EXPECT_NE(result.messages.find("Reading section properties for Section 1\n"
                                 "Reading concrete property data for Section 1\n"
                                 "Reading rebar property data for Section 1\n"
                                 "Reading confined property data for Section 1\n"),
            std::string::npos)
      << result.messages;
}

TEST(SectionReader, BarOptionsAndOffsets) {
  // Circle with a 2 in offset; manual layout (offset ignored); manual layout
  // with offset; a lower-case layout text that reads no bar lines.
  const std::string circle_offset =
      "Rebar Arrangement Same As Section Above\nRebar in circle\n"
      "60000.0\n29000000.0\n4\n1\n9\n1.0\n1.0\n3.0\n2.0\n";
  // Bar lines hold number, designation, diameter, area, X and Y. The values may be separated by
  // blanks or by commas, so one line of each form is used.
  const std::string manual =
      "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n"
      "60000.0\n29000000.0\n2\n1 9 1.128 1.0 5.0 6.0\n2, 9, 1.128, 1.0, -5.0, -6.0\n";
  // This text differs from the one above by the order of its last two words, and it makes the
  // reader take one more value, the offset 1.5, ahead of the number of bars.
  const std::string manual_offset =
      "Rebar Arrangement Not Same As Section Above\nRebar in layout manual\n"
      "60000.0\n29000000.0\n1.5\n1\n1 9 1.128 1.0 5.0 6.0\n";
  // Layout texts are matched with their letter case, so this one selects no layout and no bar
  // values are read. None may follow it here, or the first would be taken for the confinement
  // option.
  const std::string lower_case = "Rebar Arrangement Not Same As Section Above\nrebar in circle\n";
  const ReadResult result = Read_Sections_Text(
      "4\n" + Shaft(1, circle_offset, kUnconfined) + Shaft(2, manual, kUnconfined) +
      Shaft(3, manual_offset, kUnconfined) + Shaft(4, lower_case, kUnconfined));
  ASSERT_EQ(result.status(), 0) << result.report;

  const PileSection& s1 = Section(result, 1);
  // The continuation text only sets this flag here: the section still reads its own layout and bar
  // lines, and having no section above it is no error.
  EXPECT_TRUE(s1.b_BarsSameAsAbove);
  EXPECT_EQ(s1.bar_layout, BarLayout::kCircle);
  ASSERT_EQ(s1.bars.NumBars, 4);
  // R = (36 - 1)/2 - 3 = 14.5; every Y shifted by the 2 in offset.
  EXPECT_NEAR(s1.bars.x[0], 14.5, 1e-12);
  EXPECT_NEAR(s1.bars.y[0], 2.0, 1e-12);
  // Four bars stand a quarter turn apart, so the second is at the top of the circle: 14.5 + 2 =
  // 16.5.
  EXPECT_NEAR(s1.bars.y[1], 16.5, 1e-12);

  const PileSection& s2 = Section(result, 2);
  EXPECT_EQ(s2.bar_layout, BarLayout::kManual);
  ASSERT_EQ(s2.bars.NumBars, 2);
  EXPECT_DOUBLE_EQ(s2.bars.y[0], 6.0);
  EXPECT_DOUBLE_EQ(s2.bars.x[1], -5.0);
  EXPECT_DOUBLE_EQ(s2.bars.diameter[1], 1.128);

  const PileSection& s3 = Section(result, 3);
  ASSERT_EQ(s3.bars.NumBars, 1);
  // 6.0 from the bar line plus the offset of 1.5.
  EXPECT_DOUBLE_EQ(s3.bars.y[0], 7.5);

  const PileSection& s4 = Section(result, 4);
  EXPECT_EQ(s4.bar_layout, BarLayout::kNone);
  EXPECT_EQ(s4.bars.NumBars, 0);
}

TEST(SectionReader, OptionTextsIgnoreSurroundingBlanksAndLongValueLinesAreReadWhole) {
  // A bar line whose Y value starts beyond column 256 is still read in full.
  const std::string far_value = "1 9 1.128 1.0 5.0" + std::string(260, ' ') + "6.0\n";
  // Blanks are put around the arrangement text, the layout text and, below, the confinement text.
  // The values before the gap in `far_value` take 17 columns, so with 260 blanks the 6.0 begins in
  // column 278.
  const std::string manual =
      "   Rebar Arrangement Not Same As Section Above   \n"
      "  Rebar in manual layout\n60000.0\n29000000.0\n1\n" +
      far_value;
  const ReadResult result =
      Read_Sections_Text("1\n" + Shaft(1, manual, "  Unconfined Section  \n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  ASSERT_EQ(Section(result, 1).bars.NumBars, 1);
  EXPECT_DOUBLE_EQ(Section(result, 1).bars.y[0], 6.0);
}

// Bars along the perimeter of a rectangle, with ties that have legs in both directions. After the
// number of bundles and bars per bundle come the bars along X (3) and along Y (4); counting
// corners once, 2 x 3 + 2 x 4 - 4 = 10 must agree with the number of bars given.
TEST(SectionReader, RectangularLayoutAndConfinement) {
  const std::string text =
      "1\n1\n0\n30.0\n0.0\n24.0\n18.0\n" + kConcrete +
      "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
      "60000.0\n29000000.0\n10\n1\n3\n4\n8\n1.0\n0.79\n2.0\n0.0\n"
      "Confined Section\n2\n4\n12\n3\n4\n60000.0\n0.5\n0.2\n4.0\n"
      "No strain hardening\n";
  const ReadResult result = Read_Sections_Text(text);
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& s = Section(result, 1);
  // 18 in wide (X), 24 in deep (Y): a = 6.5, e = 9.5; 3 x 4 perimeter.
  ASSERT_EQ(s.bars.NumBars, 10);
  // Half the width less half a bar and the cover: 18/2 - 0.5 - 2 = 6.5, and for the depth 24/2 -
  // 0.5 - 2 = 9.5. Bars are laid from the lower left corner, and the last one is in the top row.
  EXPECT_NEAR(s.bars.x[0], -6.5, 1e-12);
  EXPECT_NEAR(s.bars.y[0], -9.5, 1e-12);
  EXPECT_NEAR(s.bars.y[9], 9.5, 1e-12);
  EXPECT_TRUE(s.b_Confined);
  EXPECT_EQ(s.confinement_type, 2);
  // Type 2 stands for ties here, while type 1 counts as a spiral in the next test.
  EXPECT_FALSE(fn_Is_Spiral_Confinement(s.confinement_type));
  EXPECT_EQ(s.nConfinementBars, 12);
  EXPECT_EQ(s.legs_x, 3);  // legs are read for a rectangular bar layout
  EXPECT_EQ(s.legs_y, 4);
  EXPECT_DOUBLE_EQ(s.confinement_spacing, 4.0);
  EXPECT_FALSE(s.b_StrainHardening);  // any other text: no strain hardening
}

// Covers the choices that bring extra lines with them: the override reads a tensile strength, the
// input curve reads a count and its points, and strain hardening reads three values.
TEST(SectionReader, ConcreteCurveAndStrainHardening) {
  const std::string concrete =
      "5000.0\n1.0\nOverride concrete tensile strength\n450.0\n"
      "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.002 5000.0\n3, 0.004, 4000.0\n";
  // No leg counts stand between the 1 and the yield stress, since the bars are in a circle. Giving
  // them would shift every later value by two lines. The last of the three hardening values is the
  // ultimate strain, which must be greater than the 0.008 before it.
  const std::string confined =
      "Confined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n3.0\n"
      "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.12\n";
  const ReadResult result =
      Read_Sections_Text("1\n1\n1\n40.0\n0.0\n36.0\n" + concrete + kTenBarsInCircle + confined);
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& s = Section(result, 1);
  EXPECT_TRUE(s.b_OverrideTensileStrength);
  EXPECT_DOUBLE_EQ(s.tensile_strength, 450.0);
  ASSERT_EQ(s.nConcretePoints, 3);
  // The third curve line is stored at index 2; it is also the one written with commas.
  EXPECT_DOUBLE_EQ(s.concrete_strain[2], 0.004);
  EXPECT_DOUBLE_EQ(s.concrete_stress[1], 5000.0);
  EXPECT_TRUE(fn_Is_Spiral_Confinement(s.confinement_type));
  EXPECT_EQ(s.legs_x, 0);  // no leg lines for a circular layout
  EXPECT_TRUE(s.b_StrainHardening);
  EXPECT_DOUBLE_EQ(s.ultimate_strain, 0.12);
}

// Kind 3 is a cased shaft with a core and kind 2 one without. Both read the casing first and the
// concrete and bars last, and kind 3 has its core lines in between.
TEST(SectionReader, CasedShaftCores) {
  const std::string casing = "40.0\n0.0\n48.0\n0.5\n36000.0\n29000000.0\n";
  // A core text the reader does not know is not an error: it is taken as a pipe core. Only a pipe
  // core goes on to read whether it is filled with concrete.
  const std::string pipe_core =
      "Some unlisted core text\n16.0\n0.5\n36000.0\n29000000.0\n"
      "Core filled with concrete\n";
  // The steel shape is described by numbers and names from the input, and its properties are
  // stored as given and not worked out from the dimensions.
  const std::string aisc_core =
      "Steel AISC Weak Axis Section Core\n1\n77\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n"
      "26.5\n362.0\n75.6\n50000.0\n29000000.0\n";
  const ReadResult result = Read_Sections_Text(
      "3\n1\n3\n" + casing + pipe_core + kConcrete + "No rebar\n" + "2\n3\n" + casing + aisc_core +
      kConcrete + "No rebar\n" + "3\n2\n" + casing + kConcrete + "No rebar\n");
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& s1 = Section(result, 1);
  EXPECT_EQ(s1.core_kind, kCorePipe);
  EXPECT_TRUE(s1.b_PipeCore);
  EXPECT_TRUE(s1.b_FillCoreWithConcrete);
  EXPECT_DOUBLE_EQ(s1.core_diameter, 16.0);
  EXPECT_DOUBLE_EQ(s1.wall_thickness, 0.5);
  const PileSection& s2 = Section(result, 2);
  EXPECT_EQ(s2.core_kind, kCoreAiscWeak);
  EXPECT_FALSE(s2.b_PipeCore);
  EXPECT_EQ(s2.aisc_name, "W14X90");
  EXPECT_DOUBLE_EQ(s2.core_web_thickness, 0.44);
  EXPECT_DOUBLE_EQ(s2.core_section_modulus, 75.6);
  EXPECT_DOUBLE_EQ(s2.core_elastic_modulus, 29000000.0);
  // Point 3 is the top of section 2; its width is that of the casing, not of the core inside it.
  EXPECT_DOUBLE_EQ(Point(result, 3).width, 48.0);
  EXPECT_EQ(Section(result, 3).SectionKind, kCasedShaft);
}

TEST(SectionReader, PrestressedStrands) {
  // 14 in square pile, 1/2 in PCI 270 strands (size 4), 8 strands in the
  // square pattern: a = (14 - 0.5)/2 - 2 = 4.75.
  const std::string auto_strands = "Autoposition strands\n1\n4\n8\n200000.0\n0.2\n2.0\n1\n";
  // After the option text come the strand type, the number of strands and two more values, then a
  // line for each strand with its number, size code, X and Y. The size stands in each line, so
  // strands of different size can be mixed, as 6 and 7 are here.
  const std::string manual =
      "Manually-positioned strands\n0\n2\n150000.0\n0.15\n1 6 -100.0 -100.0\n2 7 100.0 100.0\n";
  // Kind 7 reads a chamfer after the side length, 1.0 here. Kind 9 has no such line, so its
  // concrete lines follow the 350.0 directly.
  const std::string text = "2\n1\n7\n30.0\n0.0\n14.0\n1.0\n" + kConcrete + auto_strands +
                           "2\n9\n30.0\n0.0\n350.0\n" + kConcrete + manual;
  const ReadResult us = Read_Sections_Text(text);
  ASSERT_EQ(us.status(), 0) << us.report;
  const PileSection& s = Section(us, 1);
  EXPECT_TRUE(s.b_AutoStrands);
  EXPECT_DOUBLE_EQ(s.chamfer, 1.0);
  ASSERT_EQ(s.bars.NumBars, 8);
  // The strands start in a corner at -4.75 and go round the square; the fourth, checked next, is
  // in the middle of the right side.
  EXPECT_NEAR(s.bars.x[0], -4.75, 1e-12);
  EXPECT_NEAR(s.bars.y[3], 0.0, 1e-12);
  EXPECT_NEAR(s.bars.x[3], 4.75, 1e-12);
  // Diameter and area are not in the input but come from the catalogue by strand type and size
  // code. A code means nothing without its type: 0.5 in is size 4 for type 1, but size 6 for type
  // 0.
  EXPECT_DOUBLE_EQ(s.bars.diameter[7], 0.5);
  EXPECT_DOUBLE_EQ(s.bars.area[7], 0.153);
  EXPECT_EQ(s.bars.designation[7], 4);

  // In USCS the same positions are taken as inches and stored unchanged, so 100.0 stays 100.0.
  const PileSection& us_manual = Section(us, 2);
  ASSERT_EQ(us_manual.bars.NumBars, 2);
  EXPECT_DOUBLE_EQ(us_manual.bars.diameter[1], 0.6);  // PCI 250 size 7
  EXPECT_DOUBLE_EQ(us_manual.bars.y[1], 100.0);

  // The manual section in SI: millimetres to metres, catalogue in metres.
  const ReadResult si =
      Read_Sections_Text("1\n1\n9\n30.0\n0.0\n350.0\n" + kConcrete + manual, true);
  ASSERT_EQ(si.status(), 0) << si.report;
  const PileSection& m = Section(si, 1);
  ASSERT_EQ(m.bars.NumBars, 2);
  // Positions come from the input in millimetres and are divided by 1000. The catalogue is in
  // inches, so the diameters below are multiplied by 0.0254 and the areas by its square.
  EXPECT_DOUBLE_EQ(m.bars.x[0], -0.1);
  EXPECT_DOUBLE_EQ(m.bars.diameter[0], 0.5 * 0.0254);  // PCI 250 size 6
  EXPECT_DOUBLE_EQ(m.bars.area[1], 0.216 * 0.0254 * 0.0254);
  EXPECT_DOUBLE_EQ(m.diameter, 0.35);
}

TEST(SectionReader, ElasticShapesFillTheirPropertyPoints) {
  // The tapered pole gives its values in pairs, top and then bottom: shear capacities 5000 and
  // 4000, and after shape 6 and the modulus the plastic moments, diameters, areas and inertias.
  // The diameter of the drilled hole comes last.
  const std::string pole =  // kind 12, embedded pole, tapered
      "1\n12\n20.0\n5000.0\n4000.0\n6\n1600000.0\n2.0E6\n1.5E6\n"
      "12.0\n10.0\n113.1\n78.5\n1017.9\n490.9\n30.0\n";
  // Kind 11 has no shear or moment capacities, and without taper there is a single set of
  // properties, which the reader copies to both ends.
  const std::string h_pile =  // kind 11, strong-axis H
      "2\n11\n20.0\n4\n29000000.0\n14.7\n13.8\n0.615\n0.615\n26.1\n904.0\n";
  // The AISC type is given as a code (5) and as a text (PIPE); both are stored.
  const std::string aisc_pipe =  // kind 17, AISC pipe
      "3\n17\n10.0\n0.0\n12\n5\nPIPE\nPipe12STD\n12.75\n0.375\n14.6\n279.0\n57.4\n"
      "35000.0\n29000000.0\n";
  const ReadResult result = Read_Sections_Text("3\n" + pole + h_pile + aisc_pipe);
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& p = Section(result, 1);
  EXPECT_EQ(p.ElasticShape, kShapeEmbeddedPole);
  EXPECT_TRUE(p.b_Tapered);
  EXPECT_DOUBLE_EQ(p.shear_capacity_bottom, 4000.0);
  EXPECT_DOUBLE_EQ(p.plastic_moment_bottom, 1.5e6);
  // For an embedded pole `width` holds the hole and `second_width` the pole itself. The hole has
  // one diameter, while the pole narrows from 12 to 10.
  EXPECT_DOUBLE_EQ(Point(result, 1).width, 30.0);  // the drilled hole
  EXPECT_DOUBLE_EQ(Point(result, 1).second_width, 12.0);
  EXPECT_DOUBLE_EQ(Point(result, 2).second_width, 10.0);
  EXPECT_DOUBLE_EQ(Point(result, 2).inertia, 490.9);
  EXPECT_DOUBLE_EQ(Point(result, 2).elastic_modulus, 1600000.0);

  const PileSection& h = Section(result, 2);
  EXPECT_FALSE(h.b_Tapered);
  EXPECT_DOUBLE_EQ(Point(result, 4).area, 26.1);  // bottom equals top
  EXPECT_DOUBLE_EQ(Point(result, 4).inertia, 904.0);
  EXPECT_DOUBLE_EQ(Point(result, 3).width, 14.7);

  const PileSection& a = Section(result, 3);
  EXPECT_EQ(a.aisc_type_code, kAiscPipeType);
  EXPECT_EQ(a.aisc_type, "PIPE");
  // For a pipe the first dimension, its outside diameter, becomes the width.
  EXPECT_DOUBLE_EQ(Point(result, 5).width, 12.75);
  EXPECT_DOUBLE_EQ(Point(result, 6).area, 14.6);
  EXPECT_DOUBLE_EQ(a.aisc_plastic_modulus, 57.4);
}

TEST(SectionReader, UserDefinedBendingCurves) {
  // Kind 13: moment and stiffness, curvature = M / EI. Kind -13: moment and
  // curvature, EI = M / phi; the origin point takes the next point's EI.
  const std::string stiffness = "1\n13\n30.0\n0.0\n36.0\n1\n0.0\n2\n1.0E6\n2.0E10\n4.0E6\n1.0E10\n";
  const std::string curvature =
      "2\n-13\n30.0\n0.0\n36.0\n2\n0.0\n2\n0.0\n0.0\n2.0E6\n1.0E-4\n"
      "-1.0E5\n1\n3.0E6\n2.0E-4\n";
  const ReadResult result = Read_Sections_Text("2\n" + stiffness + curvature);
  ASSERT_EQ(result.status(), 0) << result.report;
  const PileSection& s = Section(result, 1);
  EXPECT_TRUE(s.b_UserMomentStiffness);
  // 1.0E6 / 2.0E10 = 5.0e-5 for the first point, and 4.0E6 / 1.0E10 = 4.0e-4 for the second.
  EXPECT_DOUBLE_EQ(s.user.curvature[0][0], 5.0e-5);
  EXPECT_DOUBLE_EQ(s.user.curvature[0][1], 4.0e-4);
  // The minus sign of kind -13 is not kept in SectionKind, which is the same as for 13; only the
  // flag tells which pair of values was read.
  const PileSection& c = Section(result, 2);
  EXPECT_EQ(c.SectionKind, kUserDefined);
  EXPECT_TRUE(c.b_UserMomentCurvature);
  ASSERT_EQ(c.user.nThrusts, 2);
  // 2.0E6 / 1.0E-4 = 2.0e10. The first point is 0 / 0 and has no quotient of its own, so it takes
  // this value as well.
  EXPECT_DOUBLE_EQ(c.user.stiffness[0][1], 2.0e10);
  EXPECT_DOUBLE_EQ(c.user.stiffness[0][0], 2.0e10);
  EXPECT_DOUBLE_EQ(c.user.thrust[1], -1.0e5);
  // The second curve has a single point: 3.0E6 / 2.0E-4 = 1.5e10.
  EXPECT_DOUBLE_EQ(c.user.stiffness[1][0], 1.5e10);
  EXPECT_DOUBLE_EQ(Point(result, 3).width, 36.0);
}

// The largest user-defined section the tables hold: 100 thrusts of 150
// points, every point kept. Curve t has M = 1000 k at EI = 1e9 t, so the
// last point of the last curve has phi = 1.5e5 / 1e11 = 1.5e-6.
TEST(SectionReader, UserBendingCurvesAtTheirCapacities) {
  std::string text = "1\n13\n30.0\n0.0\n36.0\n" + std::to_string(kMaxThrusts) + "\n";
  for (int t = 1; t <= kMaxThrusts; ++t) {
    // The thrust of curve t is 1000 t, so each curve can be told from its neighbours; the last is
    // 1.0e5.
    text += std::to_string(1000 * t) + ".0\n" + std::to_string(kMaxCurvePoints) + "\n";
    for (int k = 1; k <= kMaxCurvePoints; ++k) {
      // Whole numbers with the exponent added as text give the moment 1000 k and the stiffness 1e9
      // t exactly, without the fixed six decimals std::to_string writes for a double.
      text += std::to_string(k) + ".0E3\n" + std::to_string(t) + ".0E9\n";
    }
  }
  const ReadResult result = Read_Sections_Text("1\n" + text);
  ASSERT_EQ(result.status(), 0) << result.report;
  const UserBendingCurves& user = Section(result, 1).user;
  ASSERT_EQ(user.nThrusts, kMaxThrusts);
  // One table for each thrust read, so none is left over from the capacity or lost.
  ASSERT_EQ(user.curvature.size(), static_cast<std::size_t>(kMaxThrusts));
  EXPECT_EQ(user.nPoints[kMaxThrusts - 1], kMaxCurvePoints);
  EXPECT_DOUBLE_EQ(user.thrust[kMaxThrusts - 1], 1.0e5);
  EXPECT_DOUBLE_EQ(user.moment[kMaxThrusts - 1][kMaxCurvePoints - 1], 1.5e5);
  EXPECT_DOUBLE_EQ(user.curvature[kMaxThrusts - 1][kMaxCurvePoints - 1], 1.5e-6);
  // First point of the first curve: 1000 / 1e9. Together with the last point it shows that neither
  // index has slipped.
  EXPECT_DOUBLE_EQ(user.curvature[0][0], 1.0e-6);
}

// Section numbers must run 1, 2, 3 in the order of the input. The count of 2 is valid, so the
// error comes from the number line of the first section.
TEST(SectionReader, SectionOutOfOrderWritesItsBlock) {
  const ReadResult result = Read_Sections_Text("2\n2\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n2.9E7\n");
  EXPECT_EQ(result.status(), 199);
  const std::string tail =
      "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n";
  EXPECT_NE(result.report.find("SECTION DATA OUT-OF-ORDER\n\n"
                               "Expecting section number 1, but section number 2 was found\n" +
                               tail),
            std::string::npos)
      << result.report;
  // The messages get only the numbered block. The explanation with the expected and the found
  // number goes to the report alone.
  EXPECT_NE(result.messages.find(tail), std::string::npos);
  EXPECT_EQ(result.messages.find("SECTION DATA OUT-OF-ORDER"), std::string::npos);
}

// The option lines of concrete, bars, confinement and strands: the text
// written before the block, where it goes, and the status. Error 95 names
// the line, what it reads and the texts it may read, in both files.
TEST(SectionReader, UnrecognizedOptionLines) {
  struct Case {
    std::string name;
    std::string sections;
    int status;
    std::string report_text;  // in the report
    // Checked both ways: when false, the test fails if the text does turn up in the messages. The
    // tensile strength case is the one that reaches only the report.
    bool in_messages;         // the same text in the message file
  };
  const std::string shaft_head = "1\n1\n1\n40.0\n0.0\n36.0\n4000.0\n0.75\n";
  const std::string internal_curve = "Use internal stress-strain curve for concrete\n";
  const std::string block99 =
      "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
      "out-of-order\n\n";
  const std::string block95 = "\n\n**** Input Data Error No. 95 ****\n\nProblem:  The ";
  const std::string texts =
      "It must be one of these texts, matched exactly (letter case included):\n";
  // The two statuses stand for two forms of block. Error 99 repeats the offending line, while
  // error 95 names the option, the section and the line and lists the accepted texts, with a
  // suggestion when one is close. In both forms an older INPUT ERROR line comes first, which
  // counts strands from 0 before any strand has been read.
  const std::vector<Case> cases = {
      {"tensile strength", shaft_head + "Use default tensile strength\n", 199,
       "INPUT ERROR - Unrecognized command for concrete tensile strength option\n" + block99 +
           "Use default tensile strength\n",
       false},
      {"stress-strain", shaft_head + "Use default concrete tensile strength\nInternal curve\n", 199,
       "INPUT ERROR - Unrecognized input for concrete stress-strain option\n" + block99 +
           "Internal curve\n",
       true},
      {"curve sequence",
       shaft_head +
           "Use default concrete tensile strength\nInput stress-strain curve for concrete\n"
           "3\n1 0.0 0.0\n3 0.002 4000.0\n",
       199,
       "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n"
       "Expecting line no. 2 but line no. 3 was read\n" +
           block99 + "3 0.002 4000.0\n",
       true},
      {"bar continuation",
       shaft_head + "Use default concrete tensile strength\n" + internal_curve + "Rebar\n", 195,
       "INPUT ERROR - Unrecognized command for rebar continuation from section above option" +
           block95 + "rebar continuation option of section 1 (SECTIONS) on line 31 reads " +
           "\"Rebar\".\n          " + texts + "            No rebar\n",
       true},
      {"confinement", "1\n" + Shaft(1, kTenBarsInCircle, "Confined\n"), 195,
       "INPUT ERROR - Unrecognized command for confined option" + block95 +
           "confinement option of section 1 (SECTIONS) on line 42 reads \"Confined\".\n"
           "          " +
           texts + "            Unconfined Section\n            Confined Section\n" +
           "          Line 42: Confined\nSolution: Correct the line in the input data file.\n",
       true},
      {"strand option", "1\n1\n5\n30.0\n0.0\n24.0\n" + kConcrete + "Automatic strands\n", 195,
       "INPUT ERROR - Unrecognized input for strand no. 0" + block95 +
           "strand positioning option of section 1 (SECTIONS) on line 31 reads \"Automatic "
           "strands\".\n          " +
           texts +
           "            Autoposition strands\n            Manually-positioned strands\n"
           "          Did you mean \"Autoposition strands\"?\n",
       true},
      {"strand order",
       "1\n1\n5\n30.0\n0.0\n24.0\n" + kConcrete +
           "Manually-positioned strands\n1\n3\n1.0E5\n0.2\n1 4 0.0 8.0\n3 4 0.0 -8.0\n",
       195,
       "INPUT ERROR - Input lines out-of-order for strand no. 2" + block95 +
           "strand line of strand 2 of section 1 (SECTIONS) gives the strand number 3.\n",
       true},
  };
  for (const Case& c : cases) {
    const ReadResult result = Read_Sections_Text(c.sections);
    EXPECT_EQ(result.status(), c.status) << c.name;
    EXPECT_TRUE(Contains(result.report, c.report_text)) << c.name;
    EXPECT_EQ(result.messages.find(c.report_text) != std::string::npos, c.in_messages) << c.name;
    // The closing line of the report carries the error number itself, without the 100 added in the
    // status.
    const std::string code = c.status == 199 ? "INP00099" : "INP00095";
    EXPECT_NE(result.report.find("ended prematurely due to input error number " + code),
              std::string::npos)
        << c.name;
  }
}

// Counts beyond the capacities, codes outside their tables, invalid lengths
// and unusable curves: the numbered input error and the value named.
TEST(SectionReader, RejectedValues) {
  struct Case {
    std::string name;
    std::string sections;
    int status;
    std::string problem;
  };
  const std::string pipe_body = "10.0\n0.0\n24.0\n0.5\n36000.0\n2.9E7\n";
  // Called on the spot with 101 bundles of 3 bars. Neither number is beyond 300 by itself, but
  // their product, 303, is, so the check must be on the product.
  const std::string circle_bars = [](int bundles, int per_bundle) {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n2.9E7\n" +
           std::to_string(bundles) + "\n" + std::to_string(per_bundle) +
           "\n9\n1.0\n0.79\n3.0\n0.0\n";
  }(101, 3);
  const std::string square_pile = "1\n1\n7\n30.0\n0.0\n14.0\n0.0\n" + kConcrete;
  // Ends just before the number of thrusts; after it come, for each curve, the thrust, the number
  // of points and the pairs of values.
  const std::string user_head = "1\n1\n13\n30.0\n0.0\n36.0\n";
  // Several texts stop right after the bad value, such as "101\n" for the thrusts, so a count or
  // code has to be refused when it is read and before the lines it announces. The curve cases are
  // worked out from the pairs: 1.0E15 / 1.0E-15 is a stiffness of 1e30, 1.0E6 / 1.0E-12 a
  // curvature of 1e18, and in the falling curve 1.0E6 / 1.0E10 = 1e-4 is followed by 2.0E6 /
  // 1.0E11 = 2e-5.
  const std::vector<Case> cases = {
      {"21 sections", "21\n", 117,
       "The number of points to define the pile properties is 2 to 40, not the input value of "
       "42"},
      {"negative count", "-1\n", 117, "is 2 to 40, not the input value of -2"},
      // Twice the count, the number of property points, beyond 32 bits.
      {"largest count", "2147483647\n", 117, "is 2 to 40, not the input value of 4294967294\n"},
      {"smallest count", "-2147483647\n", 117, "is 2 to 40, not the input value of -4294967294\n"},
      {"303 bars", "1\n" + Shaft(1, circle_bars, kUnconfined), 190,
       "bundles times bars per bundle) of section 1 (SECTIONS) is 303."},
      {"301 manual bars",
       "1\n" + Shaft(1,
                     "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n"
                     "60000.0\n2.9E7\n301\n",
                     kUnconfined),
       190, "The number of bars of section 1 (SECTIONS) is 301."},
      {"301 strands", square_pile + "Autoposition strands\n1\n4\n301\n", 190,
       "The number of strands of section 1 (SECTIONS) is 301."},
      {"101 curve points",
       "1\n1\n1\n40.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
       "Input stress-strain curve for concrete\n101\n",
       190, "stress-strain curve of section 1 (SECTIONS) is 101."},
      {"101 thrusts", user_head + "101\n", 190,
       "The number of axial thrust values of section 1 (SECTIONS) is 101."},
      {"151 points", user_head + "1\n0.0\n151\n", 190,
       "The number of points of bending curve 1 of section 1 (SECTIONS) is 151."},
      {"kind 19", "1\n1\n19\n", 191,
       "The section kind of section 1 (SECTIONS) is 19, which is not"},
      {"kind -12", "1\n1\n-12\n", 191,
       "The section kind of section 1 (SECTIONS) is -12, which is not"},
      {"micropile", "1\n1\n14\n10.0\n0.0\n", 157,
       "The section kind of section 1 (SECTIONS) 14 cannot be analysed"},
      {"shape 9", "1\n1\n11\n10.0\n9\n", 191, "The elastic shape of section 1 (SECTIONS) is 9,"},
      {"strand type 6", square_pile + "Autoposition strands\n6\n", 191,
       "The strand type of section 1 (SECTIONS) is 6,"},
      {"strand size 9", square_pile + "Autoposition strands\n1\n9\n", 191,
       "The strand size code of section 1 (SECTIONS) is 9,"},
      {"strand pattern 3", square_pile + "Autoposition strands\n1\n4\n8\n1.0E5\n0.2\n2.0\n3\n", 191,
       "The strand pattern of section 1 (SECTIONS) is 3,"},
      {"manual strand size 0",
       square_pile + "Manually-positioned strands\n2\n1\n1.0E5\n0.2\n1 0 0.0 0.0\n", 191,
       "The strand size code of section 1 (SECTIONS) is 0,"},
      {"zero length", "1\n1\n4\n0.0\n", 192, "The length of section 1 (SECTIONS) ="},
      {"ultimate strain at the onset of hardening",
       "1\n1\n1\n40.0\n0.0\n36.0\n" + kConcrete + kTenBarsInCircle +
           "Confined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n3.0\n"
           "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.008\n",
       192, "The ultimate strain of section 1 (SECTIONS) ="},
      {"legs beyond the bars",
       "1\n1\n0\n30.0\n0.0\n24.0\n18.0\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
           "60000.0\n29000000.0\n10\n1\n3\n4\n8\n1.0\n0.79\n2.0\n0.0\n"
           "Confined Section\n2\n4\n12\n3\n2147483647\n60000.0\n0.5\n0.2\n4.0\n"
           "No strain hardening\n",
       190, "The number of confinement legs along Y of section 1 (SECTIONS) is 2147483647."},
      {"zero stiffness", user_head + "1\n0.0\n2\n1.0E6\n2.0E10\n2.0E6\n0.0\n", 193,
       "The bending curve 1 of section 1 (SECTIONS) cannot be used:"},
      {"zero curvature", "1\n1\n-13\n30.0\n0.0\n36.0\n1\n0.0\n2\n1.0E6\n1.0E-4\n2.0E6\n0.0\n", 193,
       "the curvature at point 2 is not greater than zero."},
      {"origin last", "1\n1\n-13\n30.0\n0.0\n36.0\n1\n0.0\n2\n1.0E6\n1.0E-4\n0.0\n0.0\n", 193,
       "no point with a positive stiffness follows the origin point 2."},
      // Values that once gave an infinite stiffness or curvature, or a curve
      // whose lookup by curvature divided by a zero segment.
      {"curvature of 1e-308",
       "1\n1\n-13\n30.0\n0.0\n36.0\n1\n0.0\n2\n1.0E6\n1.0E-308\n2.0E6\n1.0E-3\n", 192,
       "The curvature at point 1 of section 1 (SECTIONS) ="},
      {"stiffness M / phi beyond 1e20",
       "1\n1\n-13\n30.0\n0.0\n36.0\n1\n0.0\n2\n1.0E15\n1.0E-15\n2.0E15\n1.0E-3\n", 192,
       "The bending stiffness (moment / curvature) at point 1 of section 1 (SECTIONS) ="},
      {"curvature M / EI beyond 1e15", user_head + "1\n0.0\n2\n1.0E6\n1.0E-12\n2.0E6\n1.0E10\n",
       192, "The curvature (moment / bending stiffness) at point 1 of section 1 (SECTIONS) ="},
      {"negative moment", user_head + "1\n0.0\n2\n-1.0E6\n1.0E10\n2.0E6\n1.0E10\n", 192,
       "The curvature (moment / bending stiffness) at point 1 of section 1 (SECTIONS) ="},
      {"curvature falling", user_head + "1\n0.0\n3\n0.0\n1.0E10\n1.0E6\n1.0E10\n2.0E6\n1.0E11\n",
       193, "the curvature at point 3 is smaller than at point 2"},
      {"moment back to zero", user_head + "1\n0.0\n3\n0.0\n1.0E10\n1.0E6\n1.0E10\n0.0\n1.0E10\n",
       193, "the curvature at point 3 is smaller than at point 2"},
  };
  for (const Case& c : cases) {
    const ReadResult result = Read_Sections_Text(c.sections);
    EXPECT_EQ(result.status(), c.status) << c.name << "\n" << result.report;
    EXPECT_NE(result.report.find(c.problem), std::string::npos) << c.name << "\n" << result.report;
    // The problem must be in both files, unlike the section order error, whose explanation is
    // missing from the messages.
    EXPECT_NE(result.messages.find(c.problem), std::string::npos) << c.name;
  }
}

// The concrete laws need f'c above 56.25 psi, where the modulus of rupture
// 7.5 sqrt(f'c) reaches f'c and the cracking strain stops being a number
// (a strength in ksi or MPa, or a line cut short, "28000.0" read as
// "280"): the reader takes 100 psi (689.5 kPa) and up.
TEST(SectionReader, ConcreteStrengthFromOneHundredPsi) {
  struct Case {
    // Kept as text and put into the input unchanged, so "280" is read just as a line cut short
    // would be.
    const char* fc;
    bool si;
    int status;
  };
  // Each unit system has its limit and the value one tenth below it, so a limit that moved, or
  // that excluded its own value, would show.
  const Case cases[] = {
      {"100.0", false, 0}, {"99.9", false, 192}, {"4.0", false, 192},
      {"689.5", true, 0},  {"689.4", true, 192}, {"280", true, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fc) + (c.si ? " kPa" : " psi"));
    // Both unit systems use the same numbers. A diameter of 600 in is odd but accepted, so the
    // strength is the only value that decides the outcome.
    const std::string shaft = "1\n1\n1\n12.0\n0.0\n600.0\n" + std::string(c.fc) +
                              "\n20.0\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n"
                              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                              "420000.0\n200000000.0\n6\n1\n25\n25.0\n500.0\n50.0\n0.0\n" +
                              kUnconfined;
    const ReadResult result = Read_Sections_Text(shaft, c.si);
    EXPECT_EQ(result.status(), c.status) << result.report;
    // An accepted strength leaves no error block to look for.
    if (c.status == 0) continue;
    EXPECT_TRUE(
        Contains(result.report, "The concrete compressive strength of section 1 (SECTIONS) ="));
    EXPECT_TRUE(Contains(result.report, c.si ? "It must be between 689.5 and 1.0E+15 kPa"
                                             : "It must be between 100 and 1.0E+15 psi"));
  }
}

TEST(SectionReader, LayoutErrorStopsReadingWithoutOffset) {
  // The cover is 0.0 and the offset 2.0. A cover of exactly zero is enough to raise the error, and
  // the offset does not matter.
  const std::string no_cover =
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
      "60000.0\n29000000.0\n8\n1\n9\n1.0\n0.79\n0.0\n2.0\n";
  const ReadResult result = Read_Sections_Text("1\n" + Shaft(1, no_cover, kUnconfined));
  EXPECT_EQ(result.status(), 241);
  EXPECT_NE(result.report.find("Problem:  Clear cover over rebar is less than zero."),
            std::string::npos);
  // The layout is refused before any bar is stored, and reading ends there: the confinement line
  // is in the input, but its progress message does not appear.
  EXPECT_EQ(Section(result, 1).bars.NumBars, 0);
  EXPECT_EQ(result.messages.find("Reading confined property data"), std::string::npos);
}

// The reader refuses negative counts and counts above 20 by the range of 2 to 40 property points,
// but it lets 0 through with empty tables. Code working on the sections after reading must be
// ready for none.
TEST(SectionReader, ZeroSectionsIsLeftToTheEcho) {
  const ReadResult result = Read_Sections_Text("0\n");
  EXPECT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.nSections, 0);
  EXPECT_EQ(result.state->model.sections.nPropertyPoints, 0);
}

// The example files of the repository: each one reads without error and
// holds the section kind its name promises.
TEST(SectionReader, ExampleFilesRead) {
  struct Case {
    const char* file;
    // The kind after reading. The curvature example therefore expects kUserDefined like the
    // stiffness one, and the pipe example expects kAiscWeak, because a pipe is entered under one
    // of the two AISC kinds.
    int kind;
  };
  const Case cases[] = {
      {"section-rectangular-us.dat", kRectangularConcrete},
      {"section-drilledshaft-si.dat", kDrilledShaft},
      {"section-casedshaft-us.dat", kCasedShaft},
      {"section-casedcore-si.dat", kCasedShaftWithCore},
      {"section-steelpipe-us.dat", kSteelPipe},
      {"section-roundprestressed-si.dat", kRoundPrestressed},
      {"section-roundvoid-us.dat", kRoundPrestressedVoid},
      {"section-squareprestressed-us.dat", kSquarePrestressed},
      {"section-squarevoid-si.dat", kSquarePrestressedVoid},
      {"section-octagonal-us.dat", kOctagonalPrestressed},
      {"section-octagonalvoid-si.dat", kOctagonalPrestressedVoid},
      {"section-elastic-us.dat", kElastic},
      {"section-elasticplastic-si.dat", kElasticPlastic},
      {"section-userdefined-us.dat", kUserDefined},
      {"section-usercurvature-si.dat", kUserDefined},
      {"section-hstrong-us.dat", kSteelHStrong},
      {"section-hweak-si.dat", kSteelHWeak},
      {"section-aiscstrong-us.dat", kAiscStrong},
      {"section-aiscpipe-si.dat", kAiscWeak},
  };
  for (const Case& c : cases) {
    const std::string text = Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + c.file);
    // A file not found would otherwise look like a reading error. ASSERT ends the whole test, so
    // the files after it are not tried.
    ASSERT_FALSE(text.empty()) << c.file;
    const ReadResult result = Read_Input(text);
    EXPECT_EQ(result.status(), 0) << c.file << "\n" << result.report;
    EXPECT_EQ(Section(result, 1).SectionKind, c.kind) << c.file;
    // Point 2 is the bottom of the first section, the later of its two points to be filled.
    EXPECT_GT(Point(result, 2).width, 0.0) << c.file;
  }
}

}  // namespace
}  // namespace ravok::test

namespace ravok::test {
namespace {

// A bar layout text that is none of the four reads no bar lines, as the
// reader's rule has it; the line then read in place of the bar lines fails,
// and its block says why: the layout line, what it reads, the layouts and
// the closest of them. In both files, whichever error the next line raises.
TEST(SectionReader, AMisspeltBarLayoutIsNamedByTheErrorOfTheLineAfterIt) {
  // "Circle" with a capital C is the only fault. The bar values below it are right, but since no
  // layout was recognised they are left for whatever is read next, beginning with 60000.0.
  const std::string bars =
      "Rebar Arrangement Not Same As Section Above\nRebar in Circle\n"
      "60000.0\n29000000.0\n10\n1\n9\n1.128\n1.0\n3.0\n0.0\n";
  // A cased shaft from its kind line on, without the section number, so the cases can put one in
  // front. It has no confinement line, and so what follows the bars depends on whether another
  // section comes.
  const std::string cased = "2\n40.0\n0.0\n48.0\n0.5\n36000.0\n29000000.0\n" + kConcrete + bars;
  // Builds the explanation common to the three blocks. Only the number of the layout line and the
  // indent change: the blocks of errors 95 and 133 set it in by ten blanks, and the block of error
  // 99 starts it at the margin.
  auto note = [](int layout_line, const std::string& indent) {
    const std::string next = std::to_string(layout_line + 1);
    return indent + "Line " + std::to_string(layout_line) +
           ", \"Rebar in Circle\", is not one of the bar layouts of section 1\n" + indent +
           "(SECTIONS), so no bar lines were read and line " + next + " was read as the line\n" +
           indent + "after them.\n" + indent +
           "The accepted texts, matched exactly (letter case included), are:\n" + indent +
           "  Rebar in circle\n" + indent + "  Rebar in Rectangular Layout\n" + indent +
           "  Rebar in manual layout\n" + indent + "  Rebar in layout manual\n" + indent +
           "Did you mean \"Rebar in circle\"?\n";
  };
  const std::string indent(10, ' ');
  struct Case {
    const char* name;
    std::string sections;
    int status;
    std::string block;
  };
  const Case cases[] = {
      {"drilled shaft: the bar yield stress read as the confinement option",
       "1\n" + Shaft(1, bars, kUnconfined), 195,
       "INPUT ERROR - Unrecognized command for confined option\n\n"
       "**** Input Data Error No. 95 ****\n\n"
       "Problem:  The confinement option of section 1 (SECTIONS) on line 33 reads \"60000.0\".\n" +
           indent + "It must be one of these texts, matched exactly (letter case included):\n" +
           indent + "  Unconfined Section\n" + indent + "  Confined Section\n" + note(32, indent) +
           indent + "Line 33: 60000.0\nSolution: Correct the text on line 32.\n\n"},
      {"cased shaft, the last section: the yield stress read as a keyword", "1\n1\n" + cased, 199,
       "***** Input Error No. 99 *****\n\n"
       "The following line is unrecognized or is out-of-order\n\n60000.0\n\n" +
           note(35, "") + "Correct the text on line 35.\n\n\n"},
      {"cased shaft before another section: the yield stress read as its number",
       "2\n1\n" + cased + "2\n" + cased, 133,
       "Problem:  The value \"60000.0\" on line 36 of the input data file is not a whole "
       "number.\n" +
           indent + "It was read for: section number of section 2 (SECTIONS).\n" +
           note(35, indent) + indent +
           "Line 36: 60000.0\nSolution: Correct the text on line 35.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Sections_Text(c.sections);
    EXPECT_EQ(result.status(), c.status);
    // The block is compared in one piece, so the explanation must stand inside it, between the
    // error text and the solution.
    EXPECT_TRUE(Contains(result.report, c.block));
    EXPECT_TRUE(Contains(result.messages, c.block));
  }
}

}  // namespace
}  // namespace ravok::test
