// Every sliced section kind of the example files, read by the input reader,
// loaded as the working section and sliced: its analysis type, units, and
// the areas of all its slices against the gross area of its outline worked
// out from the section's own dimensions.
#include "section/section_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "section/section_slices.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

constexpr double kPi = std::numbers::pi;

double Circle(double d) { return kPi * d * d / 4.0; }

// Gross area of the outline less voids (which belong to no component).
double Gross_Area(const PileSection& s) {
  const double w = s.diameter;
  const double corner = (0.5 - 0.2071) * w;  // octagon corner triangles
  switch (s.SectionKind) {
    case kRectangularConcrete:
      return s.depth * s.diameter;
    case kSteelPipe:
      return Circle(w) - Circle(w - 2.0 * s.wall_thickness);
    case kRoundPrestressedVoid:
      return Circle(w) - Circle(s.void_diameter);
    case kSquarePrestressed:
      return w * w - 2.0 * s.chamfer * s.chamfer;
    case kSquarePrestressedVoid:
      return w * w - 2.0 * s.chamfer * s.chamfer - Circle(s.void_diameter);
    case kOctagonalPrestressed:
      return w * w - 2.0 * corner * corner;
    case kOctagonalPrestressedVoid:
      return w * w - 2.0 * corner * corner - Circle(s.void_diameter);
    case kSteelHStrong:
    case kSteelHWeak:
    case kAiscStrong:
    case kAiscWeak:
      if (s.aisc_type_code == kAiscPipeType) return Circle(w) - Circle(w - 2.0 * s.wall_thickness);
      return 2.0 * s.flange_width * s.flange_thickness +
             (s.section_depth - 2.0 * s.flange_thickness) * s.web_thickness;
    default:  // round and cased shafts
      return Circle(w);
  }
}

TEST(SectionSetup, ExampleSectionsSliceToTheirGrossArea) {
  struct Case {
    const char* file;
    int type;
  };
  const Case cases[] = {
      {"section-rectangular-us.dat", kTypeRectangularConfined},
      {"section-drilledshaft-si.dat", kTypeShaftConfined},
      {"section-casedshaft-us.dat", kTypeCasedShaft},
      {"section-casedcore-si.dat", kTypeCasedShaftWithCore},
      {"section-steelpipe-us.dat", kTypeSteelPipe},
      {"section-roundprestressed-si.dat", kTypeRoundPile},
      {"section-roundvoid-us.dat", kTypeShaftWithPipeInsert},
      {"section-squareprestressed-us.dat", kTypeNoncircular},
      {"section-squarevoid-si.dat", kTypeComposite},
      {"section-octagonal-us.dat", kTypeNoncircular},
      {"section-octagonalvoid-si.dat", kTypeComposite},
      {"section-hstrong-us.dat", kTypeSteelHStrong},
      {"section-hweak-si.dat", kTypeSteelHWeak},
      {"section-aiscstrong-us.dat", kTypeSteelHStrong},
      {"section-aiscpipe-si.dat", kTypeSteelPipe},
  };
  for (const Case& c : cases) {
    const std::string text = Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + c.file);
    ReadResult result = Read_Input(text);
    ASSERT_EQ(result.status(), 0) << c.file << "\n" << result.report;
    RunState& state = *result.state;
    const PileSection& s = state.model.sections.section[0];
    Load_Working_Section(state, 1);
    Initialize_EI_Vars(state, 0.0);
    ASSERT_EQ(state.i_Error_Code, 0) << c.file;
    const SectionWork& w = state.section_work;
    EXPECT_EQ(w.analysis_type, c.type) << c.file;

    double total = 0.0;
    double bars = 0.0;
    for (int i = 1; i <= NSlices; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const SliceTable& t = w.slices;
      total += t.concrete[k] + t.bar[k] + t.casing[k] + t.core_steel[k] + t.core_concrete[k] +
               t.HPSliceArea[k];
      bars += t.bar[k];
    }
    const double gross = Gross_Area(s);
    EXPECT_NEAR(total, gross, 1e-9 * gross) << c.file;
    double placed = 0.0;
    for (int b = 0; b < w.bars.NumBars; ++b) placed += w.bars.area[static_cast<std::size_t>(b)];
    EXPECT_NEAR(bars, placed, 1e-9 * gross) << c.file;
    if (!fn_Is_Steel_Type(c.type)) {
      EXPECT_GT(placed, 0.0) << c.file;
    }

    // Stresses in ksi (psi / 1000) in US runs and in kPa in SI runs.
    const bool si = state.model.options.IUNITS == 2;
    EXPECT_DOUBLE_EQ(w.materials.ksi, si ? 6894.757291 : 1.0) << c.file;
    if (!fn_Is_Steel_Type(c.type)) {
      EXPECT_DOUBLE_EQ(w.materials.fc, si ? s.fc : s.fc / 1000.0) << c.file;
    }
  }
}

TEST(SectionSetup, StrandGradeGivesFpuAndModulusInTheRunUnits) {
  // Square pile, PCI 270 size 4 (0.5 in, 0.153 sq in): fpu 270 ksi, E 28500
  // ksi; in an SI run 270 (6894.757291) = 1,861,584 kPa.
  for (const bool si : {false, true}) {
    const std::string file =
        si ? "section-roundprestressed-si.dat" : "section-squareprestressed-us.dat";
    ReadResult result = Read_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + file));
    ASSERT_EQ(result.status(), 0);
    Load_Working_Section(*result.state, 1);
    const SectionMaterials& m = result.state->section_work.materials;
    const double unit = si ? 6894.757291 : 1.0;
    EXPECT_EQ(m.reinforcement_code, kStrandPci270);
    EXPECT_NEAR(m.fy, 270.0 * unit, 1e-9 * unit);
    EXPECT_NEAR(m.Es, 28500.0 * unit, 1e-9 * unit);
  }
}

}  // namespace
}  // namespace ravok::test
