// Prestressing strains and capacities of a prestressed pile, worked out by
// hand from the section's dimensions, and their use in the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_units.h"
#include "run/units.h"
#include "section/moment_curvature.h"
#include "section/section_setup.h"
#include "section/section_slices.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

struct Prestressed {
  Prestressed()
      : result(Read_Input(Read_File(std::string(RAVOK_SOURCE_DIR) +
                                    "/examples/section-squareprestressed-us.dat"))) {
    EXPECT_EQ(result.status(), 0) << result.report;
    Convert_To_Internal_Units(state());
    Open_Output(state().report, dir.File("report.txt"), false);
    Open_Output(state().plot, dir.File("plot.txt"), false);
    Load_Working_Section(state(), 1);
  }
  RunState& state() { return *result.state; }
  std::string Report() {
    Close_Output(state().report);
    Close_Output(state().plot);
    return Read_File(dir.File("report.txt"));
  }
  TempDir dir;
  ReadResult result;
};

// The example: 18 in square pile with 1 in chamfers, f'c = 6 ksi, 12 PCI 270
// strands of 0.153 sq in (fpu 270 ksi, E 28500 ksi), Pi = 370 kips, 20 %
// loss.
constexpr double kAs = 12 * 0.153;
constexpr double kAg = 18.0 * 18.0 - 2.0 * 1.0 * 1.0;
constexpr double kAc = kAg - kAs;
constexpr double kPe = 0.8 * 370.0;

TEST(Prestress, StrainsAndCapacitiesMatchHandValues) {
  Prestressed p;
  RunState& state = p.state();
  Initialize_EI_Vars(state, 0.0);
  ASSERT_TRUE(state.section_work.b_PrestressStrainsPending);
  Calc_Bending_Strains_Due_To_Prestressing(state);
  ASSERT_EQ(state.i_Error_Code, 0);
  EXPECT_FALSE(state.section_work.b_PrestressStrainsPending);

  const double Ec = 57.0 * std::sqrt(6000.0);         // 4415.2 ksi
  const double ft = -4.0 * std::sqrt(6000.0) / 1000;  // -0.310 ksi
  const double eps0 = 1.7 * 6.0 / Ec;
  const double eps_crack = -(1.0 - std::sqrt(1.0 + ft / 6.0)) * eps0;
  const double strand = -kPe / (kAs * 28500.0);  // -0.005657
  const double concrete = kPe / (kAc * Ec);
  const double fpc = kPe / kAc;
  const SectionMaterials& m = state.section_work.materials;
  // Slice areas are exact; 1e-9 relative covers their summation.
  EXPECT_NEAR(m.StrandPrestrain, strand, 1e-9 * std::abs(strand));
  EXPECT_NEAR(m.ConcretePrestrain, concrete, 1e-9 * concrete);
  const SectionCapacity& cap = state.section_capacity[0];
  EXPECT_NEAR(cap.prestress_Pn, (0.85 * 6.0 - 0.6 * fpc) * kAg, 1e-6);
  EXPECT_NEAR(cap.prestress_Nt, -kAs * 270.0, 1e-6);
  EXPECT_NEAR(cap.prestress_N, (0.33 * 6.0 - 0.27 * fpc) * kAg, 1e-6);
  EXPECT_NEAR(cap.prestress_Pcr, kAc * Ec * eps_crack + (eps_crack + strand) * kAs * 28500.0, 1e-6);
  EXPECT_NEAR(cap.prestress_Mn, 0.37 * 18.0 * kAs * 270.0, 1e-6);

  // A second pass (a new thrust) recomputes without a second report block.
  Initialize_EI_Vars(state, 0.0);
  Calc_Bending_Strains_Due_To_Prestressing(state);
  const std::string report = p.Report();
  const std::size_t first = report.find("Computation of Loss of Prestress:");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(report.find("Computation of Loss of Prestress:", first + 1), std::string::npos);
  EXPECT_TRUE(Contains(report, "Nom. Moment Capacity, Mn = 0.37 D As fpu"));
  EXPECT_TRUE(Contains(report, "Axial Capacity in Tension, Nt = As fpu"));
  EXPECT_TRUE(Contains(report, "and should be considered only as an approximate check."));
}

TEST(Prestress, SectionWithoutStrandsStopsWithRuntimeError15) {
  Prestressed p;
  RunState& state = p.state();
  state.section_work.bars.NumBars = 0;
  Initialize_EI_Vars(state, 0.0);
  Calc_Bending_Strains_Due_To_Prestressing(state);
  EXPECT_EQ(state.i_Error_Code, 215);
  const std::string report = p.Report();
  EXPECT_TRUE(Contains(report, "**** Runtime Error No. 15 ****"));
  EXPECT_TRUE(Contains(report, "The computed area of steel in the section is less than 0.0."));
  EXPECT_TRUE(Contains(report, "The computed value is 0.00000"));
}

TEST(Prestress, TensionIsComparedWithThePrestressedCrackingLoad) {
  // The prestressed cracking load is about -395 kips (the prestress plus
  // the concrete's tensile strength), while the 7.5 sqrt(f'c) load without
  // prestress, set here as -50 kips, would call -100 kips cracked. The
  // first point of -100 kips must be uncracked, that of -450 kips cracked.
  Prestressed p;
  RunState& state = p.state();
  SectionCapacity& cap = state.section_capacity[0];
  cap.Pn = 1500.0;
  cap.Nt = -kAs * 270.0;
  cap.Pcr = -50.0;
  state.model.options.i_Analysis_Type = 2;
  ThrustList& list = state.model.loading.mc_thrusts;
  list.nThrusts = 2;
  list.thrust[0] = -450.0;
  list.thrust[1] = -100.0;
  Compute_Moment_Curvature(state, 1);
  ASSERT_EQ(state.i_Error_Code, 0);
  const std::string report = p.Report();
  // First rows of the two tables: the run-message cell is column 9.
  std::size_t at = 0;
  for (const bool cracked : {true, false}) {
    at = report.find("Axial Thrust Force =", at + 1);
    ASSERT_NE(at, std::string::npos);
    const std::size_t dashes = report.find("----------\n", at);
    const std::size_t row = report.find('\n', dashes) + 1;
    const std::string cell = report.substr(row + 80, 10);
    EXPECT_EQ(cell.find('C') != std::string::npos, cracked) << "[" << cell << "]";
  }
}

}  // namespace
}  // namespace ravok::test
