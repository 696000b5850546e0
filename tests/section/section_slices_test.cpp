// Slice tables of the working section against closed-form geometry.
//
// Areas are integrated exactly over each slice (circular segments and
// clipped polygons), so every component's slice areas sum to its gross area
// to rounding (1e-9 relative is ample). The second moment is summed with
// each slice's area lumped at its mid-depth, which drops each slice's own
// second moment, about A_i t^2/12 with t = depth/100: the relative error is
// t^2/(12 r_g^2), r_g^2 = I/A. For a rectangle that is exactly 1/n^2 = 1e-4
// (checked exactly); for a circle (r_g^2 = D^2/16) it is (4/3)/n^2 =
// 1.33e-4, and the tests allow twice that estimate. Where the width jumps
// inside a slice (the flange-to-web step of an H) the slice's area centroid
// can lie up to t/2 off its mid-depth, a first-order error of at most
// 2 y_j (b_wide - b_narrow) t^2 / I for steps at +-y_j, added to the bound.
#include "section/section_slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "run/run_state.h"
#include "section/bar_layout.h"
#include "section/section_geometry.h"
#include "section/section_setup.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

constexpr double kPi = std::numbers::pi;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

double Sum(const SliceArray& a) {
  double s = 0.0;
  for (int i = 1; i <= NSlices; ++i) s += a[Ix(i)];
  return s;
}

// Second moment about mid-depth with each slice lumped at its centroid.
double Lumped_I(const SliceTable& t, const SliceArray& a) {
  double s = 0.0;
  for (int i = 1; i <= NSlices; ++i) {
    const double lever = 0.5 * t.depth - t.yc[Ix(i)];
    s += a[Ix(i)] * lever * lever;
  }
  return s;
}

double Smallest(const SliceArray& a) {
  double s = a[1];
  for (int i = 1; i <= NSlices; ++i) s = std::min(s, a[Ix(i)]);
  return s;
}

// Circular segment by the textbook form: half-angle theta = acos(1 - 2h/D),
// area D^2/8 (2 theta - sin 2 theta).
double Segment(double d, double h) {
  const double theta = std::acos(1.0 - 2.0 * h / d);
  return d * d / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

class SliceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Open_Output(state_->messages, dir_.File("messages.txt"), false);
  }
  SectionWork& Work() { return state_->section_work; }
  // A section of `type` with depth (and width) D and no bars.
  SectionWork& Round(int type, double d) {
    SectionWork& w = Work();
    w = SectionWork{};
    w.analysis_type = type;
    w.dims.SectionDepth = w.dims.SectionWidth = d;
    w.materials.fc = 4.0;
    return w;
  }
  void Slice(double angle = 0.0) { Initialize_EI_Vars(*state_, angle); }
  std::string Report() {
    Close_Output(state_->report);
    return Read_File(dir_.File("report.txt"));
  }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

TEST(SliceGeometry, SegmentIsZeroAboveAndFullBelowTheCircle) {
  EXPECT_EQ(fn_Circular_Segment_Area(10.0, -0.5), 0.0);
  EXPECT_EQ(fn_Circular_Segment_Area(10.0, 10.5), 25.0 * kPi);
  EXPECT_NEAR(fn_Circular_Segment_Area(10.0, 5.0), 12.5 * kPi, 1e-12);
  EXPECT_NEAR(fn_Circular_Segment_Area(10.0, 2.0), Segment(10.0, 2.0), 1e-12);
  EXPECT_NEAR(fn_Circular_Segment_Area(10.0, 8.0), 25.0 * kPi - Segment(10.0, 2.0), 1e-12);
  // Triangle (0,0), (4,0), (0,4): below y = 2 is a trapezoid of area 6.
  const double x[] = {0.0, 4.0, 0.0};
  const double y[] = {0.0, 0.0, 4.0};
  EXPECT_NEAR(fn_Polygon_Area_Below(x, y, 2.0), 6.0, 1e-12);
  // Width 4 - y: below 3 is 12 - 4.5 = 7.5, below 1 is 4 - 0.5 = 3.5.
  EXPECT_NEAR(fn_Polygon_Area_Between(x, y, 3.0, 1.0), 7.5 - 3.5, 1e-12);
  EXPECT_EQ(fn_Polygon_Area_Below(x, y, -1.0), 0.0);
}

struct ShapeCase {
  const char* name;
  int type;
  double area;     // gross area of the component, closed form
  double inertia;  // its second moment about the centroid, closed form
  double depth;    // extent in the bending direction
  double step;     // sum over width steps at +-y_j of y_j (b_wide - b_narrow), one side
};

TEST_F(SliceTest, ComponentAreasAndSecondMomentsOfEveryShape) {
  // Octagon of flat-to-flat width 24 with the outline's corner factor
  // 0.2071: corner triangles of leg c = 0.2929 (24) = 7.0296;
  // A = 24^2 - 2 c^2, I = 24^4/12 - 4 (c^4/36 + c^2/2 (12 - c/3)^2).
  const double c8 = (0.5 - 0.2071) * 24.0;
  const auto corner_i = [](double c, double half) {
    return c * c * c * c / 36.0 + 0.5 * c * c * (half - c / 3.0) * (half - c / 3.0);
  };
  // HP 10x42-like H: bf 10.1, d 9.7, tf = tw = 0.415.
  const HSectionShape hp{10.1, 9.7, 0.415, 0.415, false};
  const double web = 9.7 - 2.0 * 0.415;
  const double h_area = 2.0 * 10.1 * 0.415 + web * 0.415;
  const double h_strong = 10.1 * std::pow(9.7, 3) / 12.0 - (10.1 - 0.415) * std::pow(web, 3) / 12.0;
  const double h_weak = 2.0 * 0.415 * std::pow(10.1, 3) / 12.0 + web * std::pow(0.415, 3) / 12.0;
  const ShapeCase cases[] = {
      {"circle", kTypeRoundPile, kPi * 36.0 * 36.0 / 4.0, kPi * std::pow(36.0, 4) / 64.0, 36.0,
       0.0},
      {"pipe ring", kTypeSteelPipe, kPi * (24.0 * 24.0 - 23.0 * 23.0) / 4.0,
       kPi * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0, 24.0, 0.0},
      {"octagon", kTypeNoncircular, 576.0 - 2.0 * c8 * c8,
       std::pow(24.0, 4) / 12.0 - 4.0 * corner_i(c8, 12.0), 24.0, 0.0},
      {"chamfered square", kTypeNoncircular, 14.0 * 14.0 - 2.0 * 1.0,
       std::pow(14.0, 4) / 12.0 - 4.0 * corner_i(1.0, 7.0), 14.0, 0.0},
      // Steps at the inner faces of the flanges (y = d/2 - tf, width bf to
      // tw), or, bent about the weak axis, at the faces of the web (y = tw/2,
      // width 2 tf + (d - 2 tf) to 2 tf).
      {"H strong", kTypeSteelHStrong, h_area, h_strong, 9.7, (4.85 - 0.415) * (10.1 - 0.415)},
      {"H weak", kTypeSteelHWeak, h_area, h_weak, 10.1, 0.2075 * web},
  };
  for (const ShapeCase& c : cases) {
    SectionWork& w = Round(c.type, c.type == kTypeSteelPipe ? 24.0 : c.depth);
    const SliceArray* component = &w.slices.concrete;
    if (c.type == kTypeSteelPipe) {
      w.dims.casing_wall = 0.5;
      component = &w.slices.casing;
    } else if (c.type == kTypeNoncircular) {
      if (c.depth == 24.0) {
        Make_Octagon_Outline(w.outline, 24.0);
      } else {
        Make_Chamfered_Square_Outline(w.outline, 14.0, 1.0);
      }
    } else if (c.type == kTypeSteelHStrong || c.type == kTypeSteelHWeak) {
      w.dims.h = hp;
      w.dims.h.b_WeakAxis = c.type == kTypeSteelHWeak;
      w.dims.SectionDepth = 9.7;
      component = &w.slices.HPSliceArea;
    }
    Slice();
    const SliceTable& t = w.slices;
    EXPECT_NEAR(t.depth, c.depth, 1e-12) << c.name;
    EXPECT_NEAR(t.yc[1], c.depth / 200.0, 1e-12) << c.name;
    EXPECT_NEAR(t.yc[100] - t.yc[99], c.depth / 100.0, 1e-12) << c.name;
    EXPECT_NEAR(Sum(*component), c.area, 1e-9 * c.area) << c.name;
    EXPECT_GE(Smallest(*component), -1e-12) << c.name;
    const double t2 = std::pow(c.depth / 100.0, 2);
    const double slicing = 2.0 * t2 / 12.0 / (c.inertia / c.area) + 2.0 * c.step * t2 / c.inertia;
    EXPECT_NEAR(Lumped_I(t, *component) / c.inertia, 1.0, slicing) << c.name;
  }
}

TEST_F(SliceTest, RectangleSlicesAreEqualAndRotateToTriangularEnds) {
  SectionWork& w = Round(kTypeSquarePile, 18.0);
  w.dims.SectionWidth = 12.0;
  Make_Rectangle_Outline(w.outline, 12.0, 18.0);
  Slice();
  for (int i = 1; i <= NSlices; ++i) EXPECT_NEAR(w.slices.concrete[Ix(i)], 12.0 * 0.18, 1e-12);
  // Lumping drops b t^3/12 per slice: I (1 - 1/n^2) exactly.
  EXPECT_NEAR(Lumped_I(w.slices, w.slices.concrete), 5832.0 * (1.0 - 1e-4), 1e-9);

  // At 45 degrees the extent is (12 + 18)/sqrt 2 and the top slice is the
  // right-angled corner: a triangle of height t and base 2t, area t^2.
  Slice(45.0);
  const double extent = 30.0 / std::sqrt(2.0);
  EXPECT_NEAR(w.slices.depth, extent, 1e-12);
  EXPECT_NEAR(Sum(w.slices.concrete), 216.0, 1e-9);
  EXPECT_NEAR(w.slices.concrete[1], std::pow(extent / 100.0, 2), 1e-12);
  EXPECT_NEAR(w.slices.concrete[100], std::pow(extent / 100.0, 2), 1e-12);
}

TEST_F(SliceTest, CasingAndCoreOfACasedShaft) {
  // 48-in shaft, 1-in casing, 12-in pipe core with 0.5-in wall, 12 bars
  // of 1 sq in on a circle.
  for (const bool filled : {true, false}) {
    SectionWork& w = Round(kTypeCasedShaftWithCore, 48.0);
    w.dims.casing_wall = 1.0;
    w.dims.nCores = 1;
    w.dims.core[0] = CoreCircle{0.0, 0.0, 12.0, 0.5, filled, 0, 0};
    ASSERT_TRUE(Compute_Circular_Bar_Layout(*state_, 46.0, 1.128, 3.0, 12, 1, w.bars));
    for (int b = 0; b < 12; ++b) {
      w.bars.area[Ix(b)] = 1.0;
      w.bars.diameter[Ix(b)] = 1.128;
    }
    Slice();
    const SliceTable& t = w.slices;
    const double casing = kPi * (48.0 * 48.0 - 46.0 * 46.0) / 4.0;
    const double core_outer = kPi * 144.0 / 4.0;
    const double core_inner = kPi * 121.0 / 4.0;
    EXPECT_NEAR(Sum(t.casing), casing, 1e-9);
    EXPECT_NEAR(Sum(t.core_steel), core_outer - core_inner, 1e-9);
    EXPECT_NEAR(Sum(t.core_concrete), filled ? core_inner : 0.0, 1e-9);
    EXPECT_NEAR(Sum(t.bar), 12.0, 1e-9);
    EXPECT_NEAR(Sum(t.concrete), kPi * 48.0 * 48.0 / 4.0 - casing - core_outer - 12.0, 1e-9);
    // The casing of the top slices is the outer segment alone while the
    // inner circle has not begun (it starts 1 in down): 0.48 in and 0.96 in.
    EXPECT_NEAR(t.casing[1], Segment(48.0, 0.48), 1e-12);
    EXPECT_NEAR(t.casing[2], Segment(48.0, 0.96) - Segment(48.0, 0.48), 1e-12);
    EXPECT_NEAR(t.casing[3], Segment(48.0, 1.44) - Segment(48.0, 0.96) - Segment(46.0, 0.44),
                1e-12);
    for (const SliceArray* a : {&t.casing, &t.core_steel, &t.concrete, &t.bar}) {
      EXPECT_GE(Smallest(*a), -1e-12);
    }
    // The core's steel spans y = 6 to -6: B(37) = 6.24 >= 6 > B(38) = 5.76
    // and B(62) = -5.76 >= -6 > B(63) = -6.24.
    EXPECT_EQ(t.core_top_slice, 38);
    EXPECT_EQ(t.core_bottom_slice, 63);
  }
}

TEST_F(SliceTest, VoidsLeaveNoConcreteAndNoSteel) {
  struct Case {
    const char* name;
    int type;
    double gross;
  };
  const Case cases[] = {
      {"square with void", kTypeSquarePileWithCore, 14.0 * 14.0},
      {"chamfered square with void", kTypeComposite, 14.0 * 14.0 - 2.0},
      {"round with void", kTypeShaftWithPipeInsert, kPi * 49.0},
  };
  for (const Case& c : cases) {
    SectionWork& w = Round(c.type, 14.0);
    if (c.type == kTypeShaftWithPipeInsert) {
      // round outline: no polygon
    } else {
      Make_Chamfered_Square_Outline(w.outline, 14.0, c.type == kTypeComposite ? 1.0 : 0.0);
    }
    w.dims.nCores = 1;
    w.dims.core[0] = CoreCircle{0.0, 0.0, 6.0, 0.0, false, 0, 0};
    Slice();
    EXPECT_NEAR(Sum(w.slices.concrete), c.gross - 9.0 * kPi, 1e-9) << c.name;
    EXPECT_EQ(Sum(w.slices.core_steel), 0.0) << c.name;
    EXPECT_EQ(Sum(w.slices.core_concrete), 0.0) << c.name;
    EXPECT_EQ(w.slices.core_top_slice, 0) << c.name;
  }
}

TEST_F(SliceTest, ConfinedCoverAndCore) {
  // Round: D = 36, cover 3 (core 30); rectangle 16 x 24, cover 2 (core 12 x 20).
  // Each with four 1-sq-in bars inside the core.
  struct Case {
    int type;
    double gross;
    double core;
  };
  const Case cases[] = {{kTypeShaftConfined, kPi * 36.0 * 36.0 / 4.0, kPi * 30.0 * 30.0 / 4.0},
                        {kTypeRectangularConfined, 16.0 * 24.0, 12.0 * 20.0}};
  for (const Case& c : cases) {
    const bool round = c.type == kTypeShaftConfined;
    SectionWork& w = Round(c.type, round ? 36.0 : 24.0);
    w.dims.CoverThickness = round ? 3.0 : 2.0;
    if (!round) {
      w.dims.SectionWidth = 16.0;
      Make_Rectangle_Outline(w.outline, 16.0, 24.0);
    }
    w.bars.NumBars = 4;
    const double ys[] = {-9.0, -3.0, 3.0, 9.0};
    for (int b = 0; b < 4; ++b) {
      w.bars.y[Ix(b)] = ys[b];
      w.bars.diameter[Ix(b)] = 1.128;
      w.bars.area[Ix(b)] = 1.0;
    }
    Slice();
    const SliceTable& t = w.slices;
    EXPECT_NEAR(Sum(t.confined), c.core - 4.0, 1e-9) << c.type;
    EXPECT_NEAR(Sum(t.unconfined), c.gross - c.core, 1e-9) << c.type;
    for (int i = 1; i <= NSlices; ++i) {
      EXPECT_NEAR(t.concrete[Ix(i)], t.confined[Ix(i)] + t.unconfined[Ix(i)], 1e-12);
    }
    EXPECT_GE(Smallest(t.confined), -1e-12);
  }
}

TEST_F(SliceTest, BarsKeepTheirAreaWithinOrAcrossSlices) {
  SectionWork& w = Round(kTypeRoundPile, 36.0);  // slices 0.36 thick
  w.bars.NumBars = 3;
  // Bar 1: 0.2 in, centred in slice 30; bar 2: a #9 bar centred on the
  // mid-depth boundary; bar 3: a 0.5-in strand of 0.153 sq in (equivalent
  // diameter 0.4414 in) whose top lies 0.47 in above boundary B(41).
  const double b30 = 18.0 - 29.5 * 0.36;
  const double b41 = 18.0 - 41.0 * 0.36;
  const double y[] = {b30, 0.0, b41 + 0.22};
  const double d[] = {0.2, 1.128, 0.5};
  const double a[] = {0.03, 1.0, 0.153};
  for (int b = 0; b < 3; ++b) {
    w.bars.y[Ix(b)] = y[b];
    w.bars.diameter[Ix(b)] = d[b];
    w.bars.area[Ix(b)] = a[b];
  }
  Slice();
  const SliceTable& t = w.slices;
  EXPECT_NEAR(t.bar[30], 0.03, 1e-15);
  EXPECT_NEAR(Sum(t.bar), 1.183, 1e-12);
  EXPECT_GE(Smallest(t.bar), 0.0);
  // The #9 bar splits symmetrically about mid-depth, over slices 49..52.
  EXPECT_NEAR(t.bar[50], t.bar[51], 1e-12);
  EXPECT_NEAR(t.bar[49], t.bar[52], 1e-12);
  EXPECT_NEAR(t.bar[49] + t.bar[50], 0.5, 1e-12);
  EXPECT_NEAR(Sum(t.concrete), kPi * 324.0 - 1.183, 1e-9);
}

TEST_F(SliceTest, FindSliceKeepsPointsOnTheirOwnSide) {
  SectionWork& w = Round(kTypeRoundPile, 36.0);
  Slice();
  const SliceTable& t = w.slices;
  EXPECT_EQ(fn_Slice_Index(t, t.B[0]), 1);
  EXPECT_EQ(fn_Slice_Index(t, t.B[37]), 38);  // a boundary belongs to the slice below it
  EXPECT_EQ(fn_Slice_Index(t, 0.5 * (t.B[36] + t.B[37])), 37);
  EXPECT_EQ(fn_Slice_Index(t, t.B[100]), 100);
  EXPECT_EQ(fn_Slice_Index(t, 19.0), 1);  // above the compression face: the top slice
  EXPECT_EQ(fn_Slice_Index(t, -19.0), 100);
  EXPECT_EQ(Report().find("fn_FindSliceY"), std::string::npos);

  // A bar outside the outline is put in the nearest slice and reported.
  SetUp();
  SectionWork& out = Round(kTypeRoundPile, 36.0);
  out.bars.NumBars = 1;
  out.bars.y[0] = 18.5;
  out.bars.diameter[0] = 0.5;
  out.bars.area[0] = 0.2;
  Slice();
  EXPECT_NEAR(out.slices.bar[1], 0.2, 1e-15);
  const std::string report = Report();
  EXPECT_TRUE(Contains(report, "Error in fn_FindSliceY - Yreal out of legal range"));
  EXPECT_TRUE(Contains(report, "Yreal ="));
  EXPECT_TRUE(Contains(report, "SliceY ="));
}

TEST_F(SliceTest, PrestressStrainsAreLeftToTheirOwnComputation) {
  SectionWork& w = Round(kTypeRoundPile, 14.0);
  w.materials.reinforcement_code = kStrandPci270;
  Slice();
  EXPECT_TRUE(w.b_PrestressStrainsPending);
  EXPECT_EQ(w.materials.StrandPrestrain, 0.0);
  EXPECT_EQ(w.materials.ConcretePrestrain, 0.0);
  // Prestressed concrete uses the rupture strength 4 sqrt(f'c psi).
  EXPECT_NEAR(w.materials.ft, -0.004 * std::sqrt(4000.0), 1e-12);
  SectionWork& rc = Round(kTypeRoundPile, 14.0);
  Slice();
  EXPECT_FALSE(rc.b_PrestressStrainsPending);
}

}  // namespace
}  // namespace ravok::test
