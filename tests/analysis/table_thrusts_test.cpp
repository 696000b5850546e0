// Pile responses of nonlinear sections whose input names no thrust for the
// moment-curvature tables: interaction diagrams asked for without an
// axial-thrust section, and the analyses after the load cases run without
// any load case. Each must find a curve for every node (the tables were
// once empty and read out of bounds) and give the results of the input
// that names the thrust it stands for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::string Example(const std::string& name) {
  return Read_File(RAVOK_SOURCE_DIR "/examples/" + name);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Every node result of every load case, to the last bit.
void Expect_Same_Load_Cases(const RunResults& a, const RunResults& b) {
  ASSERT_EQ(a.cases.size(), b.cases.size());
  for (std::size_t k = 0; k < a.cases.size(); ++k) {
    const auto& x = a.cases[k].nodes;
    const auto& y = b.cases[k].nodes;
    ASSERT_EQ(x.size(), y.size()) << k;
    ASSERT_FALSE(x.empty()) << k;
    EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(NodeResult)), 0) << k;
  }
}

// The option only changes where the thrusts of the tables come from: named
// none, they are the load cases' (2000 kN on the confined drilled shaft, 450
// kN on the elastic-plastic pile), and the load cases give the results of
// the run without the option. With an axial-thrust section the
// elastic-plastic pile, whose curve does not depend on the thrust, gets the
// curves of that list.
TEST(TableThrusts, InteractionDiagramsWithoutThrustSectionUseTheLoadCases) {
  struct Case {
    const char* example;
    const char* code;
    const char* thrusts;  // an axial-thrust section, or none
    const char* heading;
  };
  const char* const from_loads =
      "Axial thrust force values were determined from pile-head loading conditions";
  const char* const from_input = "Axial thrust force values were determined from input values";
  const Case cases[] = {
      {"section-drilledshaft-si.dat", "AASHTO", "", from_loads},
      {"section-drilledshaft-si.dat", "ACI318", "", from_loads},
      {"section-drilledshaft-si.dat", "Eurocode2", "", from_loads},
      {"section-elasticplastic-si.dat", "ACI318", "", from_loads},
      {"section-elasticplastic-si.dat", "ACI318", "AXIAL THRUST LOADS\n2\n1 0.0\n2 900.0\n",
       from_input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.code + (*c.thrusts ? " with thrusts" : ""));
    const std::string plain = Example(c.example);
    std::string asked = Replaced(plain, "ComputeInteraction NO\n",
                                 "ComputeInteraction YES\n" + std::string(c.code) + "\n");
    asked = Replaced(asked, "SOIL LAYERS\n", std::string(c.thrusts) + "SOIL LAYERS\n");
    const RunOutputWithResults without = Run_Input_With_Results(plain);
    const RunOutputWithResults with = Run_Input_With_Results(asked);
    ASSERT_EQ(without.status, 0) << without.messages;
    ASSERT_EQ(with.status, 0) << with.messages;
    EXPECT_TRUE(Contains(with.report, c.heading));
    Expect_Same_Load_Cases(with.results, without.results);
  }
}

// The stiffness matrix (from given head movements), push-over and buckling
// of the steel pipe without any load case compute with the curves of a zero
// thrust: their results are those of the same run with one load case of
// zero thrust, whose tables hold that thrust alone. With the LOADING
// section left out or holding no load case.
TEST(TableThrusts, AnalysesWithoutLoadCasesUseTheCurvesOfZeroThrust) {
  std::string base = Example("all-analyses-steelpipe-us.dat");
  base = Replaced(base, "FOUNDATION STIFFNESS\n0\n10\n0\n",
                  "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n0.004\n");
  const std::string loading = "LOADING\n1\n1 1 30000.0 0.0 200000.0 2\n";
  const std::string zero_thrust = Replaced(base, loading, "LOADING\n1\n1 1 30000.0 0.0 0.0 1\n");
  const RunOutputWithResults reference = Run_Input_With_Results(zero_thrust);
  ASSERT_EQ(reference.status, 0) << reference.messages;
  const RunResults& r = reference.results;
  ASSERT_FALSE(r.stiffness_matrix.curve.empty());
  ASSERT_FALSE(r.pushover.steps.empty());
  ASSERT_FALSE(r.buckling.points.empty());

  for (const char* without : {"", "LOADING\n0\n"}) {
    SCOPED_TRACE(*without ? "no load case" : "no LOADING section");
    const RunOutputWithResults run = Run_Input_With_Results(Replaced(base, loading, without));
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(Contains(run.report,
                         "Number of Axial Thrust Force Values Determined from "
                         "Pile-head Loadings = 1"));
    const RunResults& a = run.results;
    EXPECT_TRUE(a.cases.empty());
    ASSERT_EQ(a.stiffness_matrix.curve.size(), r.stiffness_matrix.curve.size());
    EXPECT_EQ(std::memcmp(a.stiffness_matrix.curve.data(), r.stiffness_matrix.curve.data(),
                          r.stiffness_matrix.curve.size() * sizeof(StiffnessPoint)),
              0);
    ASSERT_EQ(a.pushover.steps.size(), r.pushover.steps.size());
    for (std::size_t k = 0; k < r.pushover.steps.size(); ++k) {
      EXPECT_EQ(a.pushover.steps[k].head_shear, r.pushover.steps[k].head_shear) << k;
      EXPECT_EQ(a.pushover.steps[k].max_moment, r.pushover.steps[k].max_moment) << k;
    }
    ASSERT_EQ(a.buckling.points.size(), r.buckling.points.size());
    for (std::size_t k = 0; k < r.buckling.points.size(); ++k) {
      EXPECT_EQ(a.buckling.points[k].head_deflection, r.buckling.points[k].head_deflection) << k;
    }
    EXPECT_EQ(a.buckling.capacity, r.buckling.capacity);
  }
}

}  // namespace
}  // namespace ravok::test
