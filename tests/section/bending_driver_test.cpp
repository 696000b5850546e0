// The bending-analysis driver of sliced sections: axial capacities kept per
// section against hand computations from the section's own dimensions,
// the cracking load, and the report blocks the driver owes each section.
#include "section/bending_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "input/input_units.h"
#include "run/units.h"
#include "section/section_capacity.h"
#include "section/section_report.h"
#include "section/section_setup.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

constexpr double kPi = std::numbers::pi;
double Circle(double d) { return kPi * d * d / 4.0; }
double Ring(double d, double t) { return Circle(d) - Circle(d - 2.0 * t); }

// An example file read, converted to internal units, with the report, plot
// and message files open in a temporary folder; Run(s) calls the driver for
// section s and returns the report written so far.
class DriverFixture {
 public:
  explicit DriverFixture(const std::string& example) {
    const std::string text = Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + example);
    result_ = Read_Input(text);
    RunState& s = state();
    Open_Output(s.report, dir_.File("r.out"), false);
    Open_Output(s.plot, dir_.File("r.plt"), false);
    Open_Output(s.messages, dir_.File("r.msg"), false);
    Set_Unit_Labels(s);
    Convert_To_Internal_Units(s);
  }
  RunState& state() { return *result_.state; }
  int read_status() const { return result_.status(); }
  std::string Run(int section) {
    Compute_Bending_Properties(state(), section);
    Close_Output(state().report);
    Close_Output(state().plot);
    Close_Output(state().messages);
    return Read_File(dir_.File("r.out"));
  }
  const SectionCapacity& capacity(int section) {
    return state().section_capacity[static_cast<std::size_t>(section - 1)];
  }

 private:
  TempDir dir_;
  ReadResult result_;
};

// Pn = 0.85 f'c Ac + sum(A Fy) and Nt = -sum(A Fy) (ACI 318 nominal axial
// strength), with every area worked out here from the dimensions of the
// example file. Slice areas sum to the geometric areas to about 1e-12
// relative, so a relative tolerance of 1e-9 leaves only rounding.
TEST(BendingDriver, AxialCapacitiesMatchHandComputations) {
  struct Case {
    const char* file;
    int section;
    double Pn;
    double Nt;
  };
  // Rectangular pile 18 x 24 in, 10 bars of 1.0 sq in, f'c 4 ksi, fy 60 ksi
  // (section 2 unconfined; section 1 confined, same capacities).
  const double rect_As = 10.0 * 1.0;
  const double rect_Pn = 0.85 * 4.0 * (18.0 * 24.0 - rect_As) + 60.0 * rect_As;  // 2034.8
  // Round shaft 1.2 m, 24 bars of 804 mm^2, f'c 28 MPa, fy 420 MPa (kPa, kN).
  const double shaft_As = 24.0 * 804e-6;
  const double shaft_Pn = 0.85 * 28000.0 * (Circle(1.2) - shaft_As) + 420000.0 * shaft_As;
  // Cased shaft 48 in, casing 0.5 in (Fy 36 ksi), 16 bars of 1.27 sq in.
  const double cased_casing = Ring(48.0, 0.5);
  const double cased_As = 16.0 * 1.27;
  const double cased_steel = 36.0 * cased_casing + 60.0 * cased_As;
  const double cased_Pn = 0.85 * 4.0 * (Circle(48.0) - cased_casing - cased_As) + cased_steel;
  // Cased shaft 1.5 m with casing 16 mm (250 MPa), a concrete-filled pipe
  // core 610 x 12.7 mm (345 MPa) and 20 bars of 1006 mm^2 (420 MPa): the
  // concrete inside the core counts at 0.85 f'c like the rest.
  const double core_casing = Ring(1.5, 0.016);
  const double core_wall = Ring(0.61, 0.0127);
  const double core_As = 20.0 * 1006e-6;
  const double core_steel = 250000.0 * core_casing + 345000.0 * core_wall + 420000.0 * core_As;
  const double core_Pn =
      0.85 * 28000.0 * (Circle(1.5) - core_casing - core_wall - core_As) + core_steel;
  // Steel pipe 24 x 0.5 in, Fy 45 ksi: A Fy.
  const double pipe_Pn = 45.0 * Ring(24.0, 0.5);
  const Case cases[] = {
      {"section-rectangular-us.dat", 1, rect_Pn, -60.0 * rect_As},
      {"section-rectangular-us.dat", 2, rect_Pn, -60.0 * rect_As},
      {"section-drilledshaft-si.dat", 1, shaft_Pn, -420000.0 * shaft_As},
      {"section-casedshaft-us.dat", 1, cased_Pn, -cased_steel},
      {"section-casedcore-si.dat", 1, core_Pn, -core_steel},
      {"section-steelpipe-us.dat", 1, pipe_Pn, -pipe_Pn},
  };
  for (const Case& c : cases) {
    DriverFixture f(c.file);
    ASSERT_EQ(f.read_status(), 0) << c.file;
    const std::string report = f.Run(c.section);
    const SectionCapacity& cap = f.capacity(c.section);
    EXPECT_TRUE(cap.computed) << c.file;
    EXPECT_NEAR(cap.Pn, c.Pn, 1e-9 * c.Pn) << c.file << " section " << c.section;
    EXPECT_NEAR(cap.Nt, c.Nt, 1e-9 * c.Pn) << c.file << " section " << c.section;
    EXPECT_TRUE(Contains(report, "Axial Structural Capacities:")) << c.file;
  }
}

// Pcr = (Es As + Ec Ac) epsCrack for the unconfined rectangular pile, with
// Ec = 57000 sqrt(f'c) psi = 3605.0 ksi, ft = 7.5 sqrt(f'c) psi = 0.4743 ksi,
// eps0 = 1.7 f'c / Ec and epsCrack the strain at which the concrete
// parabola f'c (2x - x^2) mirrored into tension reaches -ft:
// x = 1 - sqrt(1 - ft/f'c). Worked out: epsCrack = -1.1537e-4,
// Pcr = -(290000 + 3605.0 x 422) x 1.1537e-4 = -208.97 kips.
TEST(BendingDriver, CrackingLoadIsTheTransformedSectionAtTheCrackingStrain) {
  DriverFixture f("section-rectangular-us.dat");
  ASSERT_EQ(f.read_status(), 0);
  const std::string report = f.Run(2);
  const double Ec = 57.0 * std::sqrt(4000.0);
  const double ft = 7.5 * std::sqrt(4000.0) / 1000.0;
  const double eps0 = 1.7 * 4.0 / Ec;
  const double epsCrack = -(1.0 - std::sqrt(1.0 - ft / 4.0)) * eps0;
  const double Pcr = (29000.0 * 10.0 + Ec * (432.0 - 10.0)) * epsCrack;
  EXPECT_NEAR(f.capacity(2).Pcr, Pcr, 1e-9 * std::fabs(Pcr));
  EXPECT_NEAR(Pcr, -208.97, 0.01);
  // Printed F12.3 with the force unit, at column 56.
  EXPECT_TRUE(Contains(report, "Tensile Load for Cracking of Concrete"));
  EXPECT_TRUE(Contains(report, "=     -208.97"));
}

// A steel pipe has no concrete: no cracking load, and the steel wording of
// the capacity line.
TEST(BendingDriver, SteelSectionsReportOnlyTheSteelCapacities) {
  DriverFixture f("section-steelpipe-us.dat");
  ASSERT_EQ(f.read_status(), 0);
  const std::string report = f.Run(1);
  EXPECT_EQ(f.capacity(1).Pcr, 0.0);
  EXPECT_TRUE(Contains(report, "Dimensions and Properties of Steel Pipe Pile:"));
  EXPECT_TRUE(Contains(report, "Nom. Axial Structural Capacity = Fy As"));
  EXPECT_EQ(report.find("Tensile Load for Cracking of Concrete"), std::string::npos);
  EXPECT_EQ(report.find("0.85 Fc Ac"), std::string::npos);
}

// The analysis type of every sliced kind, with the variants the examples do
// not show: chamfer or none, pipe or H core, AISC pipes about either axis.
TEST(BendingDriver, SectionKindsMapToTheirAnalysisTypes) {
  struct Case {
    int kind;
    bool confined;
    double chamfer;
    int core_kind;
    int aisc_type;
    int type;
  };
  const Case cases[] = {
      {kRectangularConcrete, false, 0.0, 0, 0, kTypeSquarePile},
      {kRectangularConcrete, true, 0.0, 0, 0, kTypeRectangularConfined},
      {kDrilledShaft, false, 0.0, 0, 0, kTypeRoundPile},
      {kDrilledShaft, true, 0.0, 0, 0, kTypeShaftConfined},
      {kCasedShaft, false, 0.0, 0, 0, kTypeCasedShaft},
      {kCasedShaftWithCore, false, 0.0, kCorePipe, 0, kTypeCasedShaftWithCore},
      {kCasedShaftWithCore, false, 0.0, kCoreHStrong, 0, kTypeCasedShaftHStrong},
      {kCasedShaftWithCore, false, 0.0, kCoreHWeak, 0, kTypeCasedShaftHWeak},
      {kCasedShaftWithCore, false, 0.0, kCoreAiscStrong, 0, kTypeCasedShaftHStrong},
      {kCasedShaftWithCore, false, 0.0, kCoreAiscWeak, 0, kTypeCasedShaftHWeak},
      {kSteelPipe, false, 0.0, 0, 0, kTypeSteelPipe},
      {kRoundPrestressed, false, 0.0, 0, 0, kTypeRoundPile},
      {kRoundPrestressedVoid, false, 0.0, 0, 0, kTypeShaftWithPipeInsert},
      {kSquarePrestressed, false, 0.0, 0, 0, kTypeSquarePile},
      {kSquarePrestressed, false, 1.0, 0, 0, kTypeNoncircular},
      {kSquarePrestressedVoid, false, 0.0, 0, 0, kTypeSquarePileWithCore},
      {kSquarePrestressedVoid, false, 1.0, 0, 0, kTypeComposite},
      {kOctagonalPrestressed, false, 0.0, 0, 0, kTypeNoncircular},
      {kOctagonalPrestressedVoid, false, 0.0, 0, 0, kTypeComposite},
      {kSteelHStrong, false, 0.0, 0, 0, kTypeSteelHStrong},
      {kSteelHWeak, false, 0.0, 0, 0, kTypeSteelHWeak},
      {kAiscStrong, false, 0.0, 0, 1, kTypeSteelHStrong},
      {kAiscStrong, false, 0.0, 0, kAiscPipeType, kTypeSteelPipe},
      {kAiscWeak, false, 0.0, 0, 1, kTypeSteelHWeak},
      {kAiscWeak, false, 0.0, 0, kAiscPipeType, kTypeSteelPipe},
      {kElastic, false, 0.0, 0, 0, kTypeNone},
      {kMicropile, false, 0.0, 0, 0, kTypeNone},
  };
  for (const Case& c : cases) {
    PileSection s;
    s.SectionKind = c.kind;
    s.b_Confined = c.confined;
    s.chamfer = c.chamfer;
    s.core_kind = c.core_kind;
    s.b_PipeCore = c.core_kind == kCorePipe;
    s.aisc_type_code = c.aisc_type;
    EXPECT_EQ(fn_Section_Analysis_Type(s), c.type)
        << "kind " << c.kind << " core " << c.core_kind << " aisc " << c.aisc_type;
  }
}

// Every example section file runs through the whole engine to the normal
// end: sections, capacities, moment-curvature tables and load cases.
TEST(BendingDriver, EveryExampleSectionRunsToTheEnd) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(RAVOK_SOURCE_DIR) + "/examples")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("section-", 0) != 0) continue;
    ++files;
    const RunOutput out = Run_Input(Read_File(entry.path().string()));
    EXPECT_EQ(out.status, 0) << name << "\n" << out.messages;
    EXPECT_TRUE(Contains(out.messages, "The analysis ended normally.")) << name;
  }
  EXPECT_GT(files, 0);
}

// "ComputeEIOnly YES": the bending properties of every section and nothing
// else. Two sections of a rectangular pile (confined and unconfined) for
// three input thrusts in pounds; no soil and no load cases are needed.
TEST(BendingDriver, BendingPropertiesOnlyRun) {
  std::string input =
      Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/section-rectangular-us.dat");
  input.replace(input.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
  input.erase(input.find("SOIL LAYERS"));
  input += "AXIAL THRUST LOADS\n3\n1 -100000.0\n2 0.0\n3 500000.0\nEND\n";
  const RunOutput out = Run_Input(input);
  ASSERT_EQ(out.status, 0) << out.messages;

  // Report: the page heading, the thrust source and the section count once,
  // then each section with its dimensions and capacities.
  const std::string& r = out.report;
  const std::size_t heading =
      r.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  ASSERT_NE(heading, std::string::npos);
  EXPECT_LT(heading, r.find("Axial thrust force values were determined from input values"));
  EXPECT_TRUE(Contains(r, "Number of Pile Sections Analyzed = 2"));
  const std::size_t first = r.find("Pile Section No. 1:\n-------------------");
  const std::size_t second = r.find("Pile Section No. 2:\n-------------------");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(r.find("Axial Structural Capacities:", first), second);
  EXPECT_NE(r.find("Axial Structural Capacities:", second), std::string::npos);
  EXPECT_TRUE(Contains(r, "The analysis ended normally."));
  EXPECT_EQ(r.find("Pile-head Loading"), std::string::npos);

  EXPECT_TRUE(Contains(out.messages,
                       "Start computing nonlinear bending stiffness of EI only section 1\n"
                       "Completed computing nonlinear bending stiffness of EI only section 1\n"
                       "Start computing nonlinear bending stiffness of EI only section 2\n"
                       "Completed computing nonlinear bending stiffness of EI only section 2\n"));

  // Plot file: Line 1 (type 2, US units, no stiffness matrix), Line 2, then
  // per section a Line 3d and its curves; the file ends with the curves.
  EXPECT_EQ(out.plot.rfind("    2    1    0\n", 0), 0u);
  EXPECT_TRUE(
      Contains(out.plot, "    2" + std::string(99, ' ') + "Line 2 : Total number of sections"));
  std::size_t count = 0;
  for (std::size_t at = out.plot.find("Line 3d"); at != std::string::npos;
       at = out.plot.find("Line 3d", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(out.plot.find("Line 6"), std::string::npos);
  const std::size_t last = out.plot.rfind('\n', out.plot.size() - 2);
  EXPECT_NE(out.plot.find("Line 5acd", last), std::string::npos);
}

}  // namespace
}  // namespace ravok::test
