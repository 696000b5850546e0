// Sand p-y curves ("Sand", Reese, Cox and Koop 1974, and "API Sand", API RP
// 2A) against the hand calculations of sand_hand.h: printed curves static
// and cyclic, shallow, deep and across the transition depth, each curve
// shape, sloping ground, secant moduli and layered profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/sand_hand.h"
#include "pycurves/sand_soil.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

using namespace ravok::test::sand;

//   1.5 ft: z/b = 0.75, A = 2.295, B = 1.685 (midway in the tables).
TEST(ReeseSandTest, StaticCurvesShallowDeepAndEachShape) {
  struct Case {
    const char* name;
    double depth_ft;
    double k;
    double pst, psd;  // anchors, 0: not anchored
    const char* ps_label;
    const char* shape;
  };
  const Case cases[] = {
      {"1.5 ft", 1.5, 60.0, 84.70527, 806.9018, "Ps = Pst (shallow controls)", "normal shape"},
      {"10 ft", 10.0, 60.0, 1827.14199, 5379.34533, "Ps = Pst (shallow controls)", "normal shape"},
      {"30 ft", 30.0, 60.0, 14392.76851, 16138.03599, "Ps = Pst (shallow controls)",
       "normal shape"},
      {"40 ft", 40.0, 60.0, 25131.25305, 21517.38133, "Ps = Psd (deep controls)", "normal shape"},
      {"40 ft tri-linear", 40.0, 50.0, 25131.25305, 21517.38133, "Ps = Psd (deep controls)",
       "tri-linear shape"},
      {"40 ft bi-linear", 40.0, 20.0, 25131.25305, 21517.38133, "Ps = Psd (deep controls)",
       "bi-linear shape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string values = "60 35 " + std::to_string(c.k);
    PYRun run(Sand_Input({6, 0.0, 70.0, values, values}, {c.depth_ft}));
    const std::string block = Print_Single_Curve(run);
    ASSERT_FALSE(block.empty());
    const double z = c.depth_ft * 12.0;
    const ReeseHand h = Reese_Flat(35.0, kGamma, c.k, 24.0, z, false);
    EXPECT_NEAR(h.pst, c.pst, 1.0e-4);
    EXPECT_NEAR(h.psd, c.psd, 1.0e-4);

    EXPECT_EQ(
        block.rfind("p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
                    0),
        0u);
    EXPECT_NEAR(Labelled(block, "Pst"), h.pst, kLabelled);
    EXPECT_NEAR(Labelled(block, "Psd"), h.psd, kLabelled);
    EXPECT_NEAR(Labelled(block, c.ps_label), h.ps, kLabelled);
    EXPECT_NEAR(Labelled(block, "A (static)"), h.A, 5.0e-5);
    EXPECT_NEAR(Labelled(block, "B (static)"), h.B, 5.0e-5);
    EXPECT_NEAR(Labelled(block, "Pu = A Ps"), h.Pu, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pm = B ps"), h.Pm, kLabelled);
    EXPECT_NEAR(Labelled(block, "n = Pm/(m Ym)"), h.n, kLabelled);
    EXPECT_NEAR(Labelled(block, "Yk = [c/(kx)]^(n/(n-1))"), h.Yk, 5.0e-5);
    EXPECT_NEAR(Labelled(block, "Maximum Es value"), h.kz, kLabelled);
    EXPECT_NEAR(Labelled(block, "K passive"), std::pow(std::tan(Rad(62.5)), 2), kLabelled);
    EXPECT_TRUE(Contains(
        block, std::string("This curve has ") + (c.shape[0] == 'n' ? "the " : "a ") + c.shape));
    EXPECT_TRUE(Contains(block, "This p-y curve is computed using the equivalent depth.\n"));
    EXPECT_FALSE(Contains(block, "internal default values of k"));

    // The sampled deflections of each shape, and p on the published curve.
    std::array<double, 17> y{};
    if (h.Yk < h.Ym) {
      y = {0.0, h.Yk};
      for (int j = 1; j <= 10; ++j)
        y[static_cast<std::size_t>(j + 1)] = h.Yk + j * (h.Ym - h.Yk) / 11;
      y[12] = h.Ym;
      y[13] = 13.0 * 24.0 / 480.0;
      y[14] = h.Yu;
      y[15] = 1.2 * h.Yu;
      y[16] = 1.4 * h.Yu;
    } else if (h.Yk < h.Yu) {
      // y* where k z y meets the chord from (Y_k, P_k) to (Y_u, P_u).
      const double slope = (h.Pu - h.Pk) / (h.Yu - h.Yk);
      const double y_star = (h.Pu - slope * h.Yu) / (h.kz - slope);
      y[1] = y_star;
      for (int j = 1; j <= 12; ++j)
        y[static_cast<std::size_t>(j + 1)] = y_star + j * (h.Yu - y_star) / 13;
      y[14] = h.Yu;
      y[15] = 1.2 * h.Yu;
      y[16] = 1.4 * h.Yu;
    } else {
      const double y_p = h.Pu / h.kz;
      for (int j = 1; j <= 14; ++j) y[static_cast<std::size_t>(j)] = j * y_p / 14;
      y[15] = 1.2 * y_p;
      y[16] = 1.4 * y_p;
    }
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
      EXPECT_NEAR(rows[i].first, y[i], kPrinted) << i;
      EXPECT_NEAR(rows[i].second, Reese_p(h, y[i]), kPrinted * std::max(1.0, rows[i].second)) << i;
      // Both columns are rounded to 5 decimals.
      EXPECT_LE(rows[i].second, h.kz * (rows[i].first + kPrinted) + kPrinted)
          << "above the initial line, " << i;
    }
    const std::vector<std::string> line7 =
        Plot_Records(run.Finish().plot,
                     "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
    ASSERT_EQ(line7.size(), 1u);
    EXPECT_EQ(line7[0].substr(15, 5), "   17");
    EXPECT_EQ(Plot_Records(run.Finish().plot, "Line 8(1): y(in), p(lb/in), for sand").size(), 17u);
  }
}

// Cyclic loading takes the cyclic A and B: at 10 ft (z/b = 5) A = 0.88 and
// B = 0.55, so P_m = 0.55 ps and n = 0.55 / 0.33 (1/60) / (3/80 - 1/60) ...
// = 2.08333 (separately computed); at 1.5 ft (z/b = 0.75) A = (0.93 + 1.07) / 2
// = 1.0 and B = (0.72 + 0.83) / 2 = 0.775.
TEST(ReeseSandTest, CyclicCoefficients) {
  PYRun run(Sand_Input(kSand, {1.5, 10.0}, "Loading CYCLIC\n100\n"));
  Print_PY_Curves_At_Depths(run.state());
  ASSERT_EQ(run.status(), 0);
  const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
  ASSERT_EQ(blocks.size(), 2u);
  const double A[] = {1.0, 0.88};
  const double B[] = {0.775, 0.55};
  const double depth[] = {18.0, 120.0};
  for (std::size_t b = 0; b < 2; ++b) {
    const std::string& block = blocks[b];
    EXPECT_TRUE(Contains(block,
                         "p-y Curve in Sand for Cyclic Loading Conditions Computed Using "
                         "Reese Criteria\n"));
    EXPECT_NEAR(Labelled(block, "A (cyclic)"), A[b], 5.0e-5);
    EXPECT_NEAR(Labelled(block, "B (cyclic)"), B[b], 5.0e-5);
    const ReeseHand h = Reese_Flat(35.0, kGamma, 60.0, 24.0, depth[b], true);
    EXPECT_NEAR(Labelled(block, "Pu = A Ps"), A[b] * h.ps, kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_NEAR(rows[12].second, B[b] * h.ps, kLabelled) << "P_m at Y_m";
    EXPECT_NEAR(rows[16].second, A[b] * h.ps, kLabelled) << "P_u on the plateau";
  }
  EXPECT_NEAR(Labelled(blocks[1], "n = Pm/(m Ym)"), 2.08333, kLabelled);
}

// At the ground surface both resistances vanish: the Reese curve has Y_k = 0
// and n = 0, the API curve p = 0, at every printed point.
TEST(SandTest, GroundSurfaceHasNoResistance) {
  for (int type : {6, 7}) {
    SCOPED_TRACE(type);
    PYRun run(Sand_Input({type, 0.0, 70.0, "60 35 60", "60 35 60"}, {0.0}));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    if (type == 6) {
      EXPECT_EQ(Labelled(blocks[0], "n = Pm/(m Ym)"), 0.0);
      EXPECT_EQ(Labelled(blocks[0], "Yk = [c/(kx)]^(n/(n-1))"), 0.0);
    }
    const auto rows = Curve_Rows(blocks[0]);
    ASSERT_EQ(rows.size(), 17u);
    for (const auto& row : rows) EXPECT_EQ(row.second, 0.0);
  }
}

TEST(ApiSandTest, StaticAndCyclicCurves) {
  struct Case {
    const char* name;
    bool cyclic;
    double depth_ft;
    double A;
  };
  const Case cases[] = {{"static 1 ft", false, 1.0, 2.6},
                        {"static 40 ft", false, 40.0, 0.9},
                        {"cyclic 1 ft", true, 1.0, 0.9},
                        {"static 30 ft", false, 30.0, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Sand_Input({7, 0.0, 70.0, "60 35 60", "60 35 60"}, {c.depth_ft},
                         c.cyclic ? "Loading CYCLIC\n100\n" : ""));
    const std::string block = Print_Single_Curve(run);
    ASSERT_FALSE(block.empty());
    const double z = c.depth_ft * 12.0;
    const ApiHand h = Api_Flat(35.0, kGamma, 24.0, z, c.cyclic);
    EXPECT_NEAR(h.C1, 2.97045, 5.0e-6);
    EXPECT_NEAR(h.C2, 3.41918, 5.0e-6);
    EXPECT_NEAR(h.C3, 53.79345, 5.0e-6);
    EXPECT_NEAR(h.A, c.A, 1.0e-12);
    EXPECT_EQ(
        block.rfind(c.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                             : "p-y Curve Computed Using API Sand Criteria for Static Loading",
                    0),
        0u);
    EXPECT_NEAR(Labelled(block, "C1"), h.C1, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "C2"), h.C2, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "C3"), h.C3, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "A   "), h.A, 5.0e-6);
    EXPECT_NEAR(Labelled(block, "Pus"), h.pus, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pud"), h.pud, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pu "), h.pu, kLabelled);
    EXPECT_NEAR(Labelled(block, "Average effective unit weight"), 60.0, kLabelled);
    const auto rows = Curve_Rows(block);
    ASSERT_EQ(rows.size(), 17u);
    const double dy = h.A * h.pu * (kPi / 8.0) / (60.0 * z);
    for (std::size_t i = 0; i < 17; ++i) {
      EXPECT_NEAR(rows[i].first, static_cast<double>(i) * dy, kPrinted) << i;
      EXPECT_NEAR(rows[i].second, h.A * h.pu * std::tanh(static_cast<double>(i) * kPi / 8.0),
                  kPrinted * std::max(1.0, rows[i].second))
          << i;
    }
    EXPECT_EQ(Plot_Records(run.Finish().plot,
                           "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1")
                  .size(),
              1u);
  }
}

// ---------------------------------------------------------------------------
// The analysis: secant moduli at the node at 10 ft (node 21, h = 6 in).
// Es = p(y') p_m / (y_m y') with y' = |y| / y_m; y' = 0 gives k z_t.
TEST(SandTest, SecantModulusAtANode) {
  const ReeseHand r = Reese_Flat(35.0, kGamma, 60.0, 24.0, 120.0, false);
  const ApiHand a = Api_Flat(35.0, kGamma, 24.0, 120.0, false);
  const double kz = 60.0 * 120.0;
  auto api_p = [&](double y) { return a.A * a.pu * std::tanh(kz * y / (a.A * a.pu)); };
  // y_m = 2, p_m = 0.5 at every depth.
  const std::string multipliers = "GROUP EFFECT FACTORS\n2\n1 0 0.5 2\n2 100 0.5 2\n";
  struct Case {
    const char* name;
    int type;
    std::string options, before;
    double y, Es;
  };
  const Case cases[] = {
      {"Reese zero deflection", 6, "", "", 0.0, kz},
      {"Reese parabola", 6, "", "", 0.2, Reese_p(r, 0.2) / 0.2},
      {"Reese parabola, negative", 6, "", "", -0.2, Reese_p(r, 0.2) / 0.2},
      {"Reese segment", 6, "", "", 0.6, (r.Pm + r.m * 0.2) / 0.6},
      {"Reese plateau", 6, "", "", 2.0, r.Pu / 2.0},
      {"Reese multipliers", 6, "UsePYModifiers YES\n", multipliers, 0.4,
       Reese_p(r, 0.2) * 0.5 / 0.4},
      {"API zero deflection", 7, "", "", 0.0, kz},
      {"API", 7, "", "", 0.05, api_p(0.05) / 0.05},
      {"API multipliers", 7, "UsePYModifiers YES\n", multipliers, 0.1, api_p(0.05) * 0.5 / 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYRun run(Pile_Input(c.options, {{c.type, 0.0, 70.0, "60 35 60", "60 35 60"}}, c.before, ""));
    ASSERT_DOUBLE_EQ(run.state().nodes.ZNode[21], 120.0);
    Set_Up_PY_For_Load_Case(run.state());
    run.Deflect_All(c.y);
    Compute_Soil_Moduli(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    EXPECT_NEAR(run.state().nodes.Es_Node[21], c.Es, 1.0e-10 * c.Es);
  }
}

// ---------------------------------------------------------------------------
// Sloping ground of 10 degrees, no batter. Deflecting downhill (positive,
// the sign of the slope) the wedge is the published slope modification:
//   D1 = t / (1 + t), t = tan(theta) tan(beta), D2 = 1 - D1,
//   pst = gamma' z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha)) (4 D1^3 - 3 D1^2 + 1)
//         + tan(beta) / tan(beta - phi) (b D2 + z tan(beta) tan(alpha) D2^2)
//         + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) (4 D1^3 - 3 D1^2 + 1) - Ka_s b],
// with the Rankine active coefficient of a sloping backfill
//   Ka_s = cos(theta) (cos(theta) - r) / (cos(theta) + r), r = sqrt(cos^2 theta - cos^2 phi).
// Uphill, f = 1 - t: D = (1 + t) / f and 1 + E = 1 + 3t / ((1 + t) f) in place
// of D2 and 4 D1^3 - 3 D1^2 + 1. The API wedge on sloping ground is the same.
TEST(SandTest, SlopingGroundWedgePerDirection) {
  const double phi = Rad(35.0);
  const double a = phi / 2.0;
  const double be = kPi / 4.0 + phi / 2.0;
  const double theta = Rad(10.0);
  const double t = std::tan(theta) * std::tan(be);
  const double r = std::sqrt(std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2));
  const double Ka_s = std::cos(theta) * (std::cos(theta) - r) / (std::cos(theta) + r);
  const double z = 60.0;
  const double b = 24.0;
  const double passive = std::tan(be) / std::tan(be - phi);
  const double at_rest =
      0.4 * z * std::tan(phi) * std::sin(be) / (std::tan(be - phi) * std::cos(a)) +
      0.4 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a));
  const double D1 = t / (1.0 + t);
  const double D2 = 1.0 - D1;
  const double downhill =
      kGamma * z *
      (at_rest * (4 * D1 * D1 * D1 - 3 * D1 * D1 + 1) +
       passive * (b * D2 + z * std::tan(be) * std::tan(a) * D2 * D2) - Ka_s * b);
  const double f = 1.0 - t;
  const double D = (1.0 + t) / f;
  const double uphill = kGamma * z *
                        (at_rest * (1.0 + 3.0 * t / ((1.0 + t) * f)) +
                         passive * (b * D + z * std::tan(be) * std::tan(a) * D * D) - Ka_s * b);
  const double psd = Reese_Flow(35.0, kGamma, b, z);
  ASSERT_LT(uphill, psd) << "the wedge governs in both directions at 5 ft";

  for (int type : {6, 7}) {
    SCOPED_TRACE(type);
    PYRun run(Sand_Input({type, 0.0, 70.0, "60 35 60", "60 35 60"}, {5.0}, "",
                         "PILE BATTER AND SLOPE\n10\n0\n"));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 2u);
    const char* wedge = type == 6 ? "Pst" : "Pus";
    EXPECT_TRUE(Contains(blocks[0], "=     Positive"));
    EXPECT_NEAR(Labelled(blocks[0], wedge), downhill, kLabelled);
    EXPECT_TRUE(Contains(blocks[1], "=     Negative"));
    EXPECT_NEAR(Labelled(blocks[1], wedge), uphill, kLabelled);
    EXPECT_NEAR(Labelled(blocks[0], type == 6 ? "Psd" : "Pud"), psd, kLabelled);
    if (type == 7) {
      const double Kp = std::pow(std::tan(be), 2);
      EXPECT_NEAR(Labelled(blocks[0], "C2"), Kp - Ka_s, 5.0e-6);
    }
    const std::string plot = run.Finish().plot;
    const std::string name = type == 6 ? "Reese sand" : "API sand";
    EXPECT_EQ(Plot_Records(plot, "Line 7:  (+) " + name +
                                     " p-y curve depth (in), no. p-y points "
                                     "on curve no. 1")
                  .size(),
              1u);
    EXPECT_EQ(Plot_Records(plot, "Line 7:  (-) " + name +
                                     " p-y curve depth (in), no. p-y points "
                                     "on curve no. 2")
                  .size(),
              1u);
  }
}

// ---------------------------------------------------------------------------
// Layered profiles. A sand below another layer takes its wedge depth from
// the layer's equivalent depth (here set by hand to 5 ft for a top at 10 ft:
// at 20 ft z = 5 + 10 = 15 ft) and its flow-around depth from the true depth
// (20 ft); below a rock-like layer the true depth is used for both.
TEST(SandTest, DepthsBelowAnotherLayer) {
  const LayerInput clay{1, 0.0, 10.0, "60 600 0.01", "60 600 0.01"};
  const LayerInput rock{10, 0.0, 10.0, "60 300 1000 50 0.0005", "60 300 1000 50 0.0005"};
  const LayerInput sand{6, 10.0, 70.0, "60 35 60", "60 35 60"};
  const double Ka = std::pow(std::tan(kPi / 4.0 - Rad(17.5)), 2);
  struct Case {
    LayerInput above;
    double wedge_depth;  // inches
    std::string note;
  };
  const Case cases[] = {
      {clay, 180.0, "This p-y curve is computed using the equivalent depth.\n"},
      {rock, 240.0,
       "This layer is below one or more layers of rock. In this case, the layering \n"
       "correction is not used and the true depth below the ground surface is used \n"
       "when computing the p-y curve. \n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wedge_depth);
    PYRun run(Pile_Input("PrintPYCurves YES\n", {c.above, sand}, "", Printed_Depths({20.0})));
    run.state().model.soil.EquivalentDepth[1] = 60.0;
    const std::string block = Print_Single_Curve(run);
    ASSERT_FALSE(block.empty());
    EXPECT_NEAR(Labelled(block, "Equiv. depth of p-y curve below ground surface"),
                c.wedge_depth / 12.0, kLabelled);
    EXPECT_NEAR(Labelled(block, "Pst"), Reese_Wedge(35.0, kGamma, 24.0, c.wedge_depth, Ka),
                kLabelled);
    EXPECT_NEAR(Labelled(block, "Psd"), Reese_Flow(35.0, kGamma, 24.0, 240.0), kLabelled);
    EXPECT_NEAR(Labelled(block, "A (static)"), 0.88, 5.0e-5) << "z/b beyond 6";
    EXPECT_NEAR(Labelled(block, "Maximum Es value"), 60.0 * 240.0, kLabelled) << "k z_t";
    EXPECT_TRUE(Contains(block, c.note));
  }
}

}  // namespace
}  // namespace ravok::test
