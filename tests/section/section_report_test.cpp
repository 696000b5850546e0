// The section report pages of the bending-analysis driver: headings by
// section kind, steel-section properties, prestressed capacities, the
// confinement and strand blocks, and the smallest clear bar spacing, each
// against values worked out here from the section's dimensions.
#include "section/section_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "records/pile_section.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::string Example(const std::string& file) {
  return Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + file);
}

// The number printed after the "= " in column 56 of the first line that
// starts with `label` (NaN when the line is missing).
double Labelled_Value(const std::string& report, const std::string& label) {
  const std::size_t at = report.find("\n" + label);
  if (at == std::string::npos || report.compare(at + 56, 2, "= ") != 0) return std::nan("");
  return std::strtod(report.c_str() + at + 58, nullptr);
}

// A printed value agrees with `value` to half a unit of its last printed
// digit (the number cell chooses its decimals by magnitude).
void Expect_Printed(const std::string& report, const std::string& label, double value) {
  const std::size_t at = report.find("\n" + label);
  ASSERT_NE(at, std::string::npos) << label;
  const std::size_t end = report.find('\n', at + 1);
  const std::size_t point = report.find('.', at + 58);
  int decimals = 0;
  while (point + 1 + static_cast<std::size_t>(decimals) < end &&
         std::isdigit(
             static_cast<unsigned char>(report[point + 1 + static_cast<std::size_t>(decimals)]))) {
    ++decimals;
  }
  EXPECT_NEAR(Labelled_Value(report, label), value, 0.5 * std::pow(10.0, -decimals)) << label;
}

BarTable Bars(std::initializer_list<std::array<double, 3>> bars) {
  BarTable table;
  for (const auto& b : bars) {
    const auto k = static_cast<std::size_t>(table.NumBars++);
    table.x[k] = b[0];
    table.y[k] = b[1];
    table.diameter[k] = b[2];
  }
  return table;
}

TEST(SectionReport, MinimumClearSpacingOverAllBarPairs) {
  struct Case {
    const char* name;
    BarTable bars;
    double spacing;
    int first, second;
  };
  const Case cases[] = {
      // Clear spacings: 1-2 centres 5 (3-4-5 triangle) less 1 = 4; 2-3
      // centres 6 less (1 + 2)/2 = 4.5; 1-3 centres 10.44 less 1.5 = 8.94.
      {"three bars", Bars({{0.0, 0.0, 1.0}, {3.0, 4.0, 1.0}, {3.0, 10.0, 2.0}}), 4.0, 1, 2},
      // 1-2: 5 - (1 + 3)/2 = 3; 2-3: 6 - 2 = 4.
      {"sizes matter", Bars({{0.0, 0.0, 1.0}, {5.0, 0.0, 3.0}, {11.0, 0.0, 1.0}}), 3.0, 1, 2},
      // Two bars of a bundle in contact (clear 0) do not count: 1-3 is 8 - 1
      // = 7, 2-3 is sqrt(65) - 1 = 7.06.
      {"bundle", Bars({{0.0, 0.0, 1.0}, {1.0, 0.0, 1.0}, {0.0, 8.0, 1.0}}), 7.0, 1, 3},
      {"one bar", Bars({{0.0, 0.0, 1.0}}), 0.0, 0, 0},
  };
  for (const Case& c : cases) {
    const BarSpacing s = fn_Minimum_Bar_Spacing(c.bars);
    EXPECT_NEAR(s.spacing, c.spacing, 1e-6) << c.name;
    EXPECT_EQ(s.first, c.first) << c.name;
    EXPECT_EQ(s.second, c.second) << c.name;
  }
}

TEST(SectionReport, HeadingFollowsTheSectionKind) {
  const struct {
    const char* file;
    const char* heading;
  } cases[] = {
      {"section-aiscpipe-si.dat", "Dimensions and Properties of Steel AISC Pipe:"},
      {"section-aiscstrong-us.dat", "Dimensions and Properties of Steel AISC Strong Axis:"},
      {"section-casedcore-si.dat",
       "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:"},
      {"section-squareprestressed-us.dat", "Dimensions of Square Prestressed Pile Section:"},
      {"section-octagonalvoid-si.dat",
       "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:"},
      {"section-hweak-si.dat", "Dimensions and Properties of Steel H Weak Axis:"},
  };
  for (const auto& c : cases) {
    const RunOutput out = Run_Input(Example(c.file));
    EXPECT_EQ(out.status, 0) << c.file;
    EXPECT_TRUE(Contains(out.report, c.heading)) << c.file;
  }
}

// H-pile 14.7 x 13.8 in (flange width x depth), flanges and web 0.615 in,
// Fy 50 ksi, bent about the strong axis:
//   A = 2 bf tf + (d - 2 tf) tw           = 26.0607 sq in
//   I = bf d^3/12 - (bf - tw)(d - 2tf)^3/12 = 974.49 in^4
//   Z = bf tf (d - tf) + tw (d - 2tf)^2/4  = 143.21 in^3
// A shear capacity of 45000 lbs given with the section is listed in kips.
TEST(SectionReport, SteelHPropertiesMatchTheClosedForms) {
  std::string input = Example("section-hstrong-us.dat");
  const std::string given = "70.0\n0.0\n14.7";
  input.replace(input.find(given), given.size(), "70.0\n45000.0\n14.7");
  const RunOutput out = Run_Input(input);
  ASSERT_EQ(out.status, 0);
  Expect_Printed(out.report, "Shear Capacity of Section", 45.0);
  const double bf = 14.7, d = 13.8, t = 0.615, web = d - 2.0 * t;
  const double A = 2.0 * bf * t + web * t;
  const double I = bf * d * d * d / 12.0 - (bf - t) * web * web * web / 12.0;
  const double Z = bf * t * (d - t) + t * web * web / 4.0;
  Expect_Printed(out.report, "Cross-sectional Area", A);
  Expect_Printed(out.report, "Moment of Inertia", I);
  Expect_Printed(out.report, "Elastic Bending Stiffness", 29000.0 * I);
  Expect_Printed(out.report, "Plastic Modulus, Z", Z);
  Expect_Printed(out.report, "Plastic Moment Capacity = Fy Z", 50.0 * Z);
  Expect_Printed(out.report, "Nom. Axial Structural Capacity = Fy As", 50.0 * A);
}

// Square prestressed pile 18 in with 1 in chamfers, 12 PCI 270 strands of
// 0.153 sq in, f'c 6 ksi, 370 kips initial prestress with 20 % loss. The
// concrete stress after losses is f_pc = Pe / Ac (the concrete takes the
// effective force), and the capacities of the prestressed section:
//   Ag = 18^2 - 2 (1^2) = 322, As = 1.836, Ac = 320.164 sq in,
//   Pn = (0.85 f'c - 0.60 f_pc) Ag = 1463.58 kips, Nt = -As fpu = -495.72.
TEST(SectionReport, PrestressedCapacitiesAndStrandBlock) {
  const RunOutput out = Run_Input(Example("section-squareprestressed-us.dat"));
  ASSERT_EQ(out.status, 0);
  const double As = 12.0 * 0.153;
  const double Ag = 18.0 * 18.0 - 2.0;
  const double fpc = 0.8 * 370.0 / (Ag - As);
  const double Pn = (0.85 * 6.0 - 0.60 * fpc) * Ag;
  EXPECT_NEAR(Labelled_Value(out.report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"), Pn,
              0.0005);
  EXPECT_NEAR(Labelled_Value(out.report, "Nominal Axial Tensile Capacity"), -As * 270.0, 0.0005);
  Expect_Printed(out.report, "Gross Area of Pile", Ag);
  // The printed cracking load uses ft = 7.5 sqrt(f'c psi) also here (the
  // strands' law uses 4 sqrt(f'c)): Ec = 57 sqrt(6000) = 4415.2 ksi,
  // ft = 0.5809 ksi, epsCrack = -(1 - sqrt(1 - ft/f'c)) 1.7 f'c/Ec
  // = -1.1469e-4, Pcr = (28500 As + Ec Ac) epsCrack = -168.12 kips.
  const double Ec = 57.0 * std::sqrt(6000.0);
  const double epsCrack =
      -(1.0 - std::sqrt(1.0 - 0.0075 * std::sqrt(6000.0) / 6.0)) * 1.7 * 6.0 / Ec;
  EXPECT_NEAR(Labelled_Value(out.report, "Tensile Load for Cracking of Concrete"),
              (28500.0 * As + Ec * (Ag - As)) * epsCrack, 0.0005);
  EXPECT_TRUE(
      Contains(out.report, "Strand Type                                            =    PCI 270"));
  EXPECT_TRUE(Contains(out.report, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"));
  EXPECT_TRUE(Contains(out.report, "Prestressing Strand Geometry:"));
  EXPECT_EQ(Labelled_Value(out.report, "Number of Reinforcing Strands"), 12.0);
  // The strands are not ordinary bars: no bar table, no spacing line.
  EXPECT_EQ(out.report.find("Minimum spacing between any two bars"), std::string::npos);
}

// Drilled shaft 1.2 m with 75 mm cover and one 16 mm spiral of 201 mm^2 at
// 100 mm: core diameter to the spiral centre ds = 1.2 - 2 (0.075) + 0.016
// = 1.066 m and rho_s = 4 Asp / (ds s) = 0.0075422 (Mander 1988).
TEST(SectionReport, ConfinedShaftReportsItsConfinement) {
  const RunOutput out = Run_Input(Example("section-drilledshaft-si.dat"));
  ASSERT_EQ(out.status, 0);
  EXPECT_TRUE(Contains(out.report, "Type: Spiral"));
  Expect_Printed(out.report, "rho_s", 4.0 * 201e-6 / (1.066 * 0.1));
  for (const char* label : {"ke", "f'l", "f'cc", "Epsilon cc", "Epsilon cu", "r"}) {
    EXPECT_FALSE(std::isnan(Labelled_Value(out.report, label))) << label;
  }
}

// The smallest clear spacing of an SI section is printed in millimetres:
// 20 bars of 35.8 mm in 10 bundles of 2 on a circle; bars of a bundle touch,
// so the spacing is that between neighbouring bundles. The printed value is
// compared with the spacing of the bar table the report lists, in metres.
TEST(SectionReport, BarSpacingOfSiSectionsInMillimetres) {
  const RunOutput out = Run_Input(Example("section-casedcore-si.dat"));
  ASSERT_EQ(out.status, 0);
  const double metres = Labelled_Value(out.report, "Edge-to-Edge Bar Spacing");
  const std::size_t at =
      out.report.find("Minimum spacing between any two bars not equal to zero = ");
  ASSERT_NE(at, std::string::npos);
  const double mm = std::strtod(out.report.c_str() + at + 57, nullptr);
  EXPECT_NEAR(mm, 1000.0 * metres, 0.005);
  EXPECT_GT(mm, 100.0);
  EXPECT_TRUE(
      Contains(out.report, "NOTE: The positions of the above rebars were computed by Ravok"));
  EXPECT_TRUE(Contains(out.report, "Note that the core is assumed to be filled with concrete."));
}

}  // namespace
}  // namespace ravok::test
