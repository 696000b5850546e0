/*
 * Checks where bars and strands are placed in circular, rectangular and square pile sections,
 * which sizes the strand catalogue holds, and what is written when a geometry is impossible. Each
 * layout call takes the run state of a LayoutRun and fills a BarTable with centres measured from
 * the middle of the section. Successful layouts are compared bar by bar, so the numbering of the
 * bars is tested along with their positions. Failed ones are judged by the returned false, the
 * status in the run state and the text of both output files, which can be read back once Finish
 * has closed them.
 */
#include "section/bar_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "run/run_state.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// A run state whose report and message file are real files, so that the
// error blocks of the layouts can be read back.
class LayoutRun {
 public:
  // Both outputs are opened because a failing layout writes its error block to the report and to
  // the message file.
  LayoutRun() : state_(std::make_unique<RunState>()) {
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Open_Output(state_->messages, dir_.File("messages.txt"), false);
  }
  RunState& state() { return *state_; }
  // Closes the files and returns {report, messages}.
  std::pair<std::string, std::string> Finish() {
    // Closing comes first so that buffered text is in the files when they are read. Call this
    // last: a layout that fails afterwards has no open output for its block.
    Close_Output(state_->report);
    Close_Output(state_->messages);
    return {Read_File(dir_.File("report.txt")), Read_File(dir_.File("messages.txt"))};
  }

 private:
  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

// Expected centre of one bar, relative to the middle of the section and in the length unit passed
// to the layout.
struct Point {
  double x;
  double y;
};

// Compares in table order, so a layout with the right places but another numbering fails. The
// tolerance of 1e-9 absorbs the rounding of sines, cosines and square roots.
void Expect_Positions(const BarTable& bars, const std::vector<Point>& expected) {
  // A wrong count leaves this helper at once, before the loop could read entries the layout did
  // not fill. It does not leave the calling test, which goes on with its next layout.
  ASSERT_EQ(bars.NumBars, static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(bars.x[i], expected[i].x, 1e-9) << "bar " << i + 1;
    EXPECT_NEAR(bars.y[i], expected[i].y, 1e-9) << "bar " << i + 1;
  }
}

TEST(BarLayout, CircleSpacesBundlesEvenlyFromAngleZero) {
  LayoutRun run;
  BarTable bars;
  // 36 in shaft, #8 bars (1.0 in), 3 in cover: R = (36 - 1)/2 - 3 = 14.5 in.
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 36.0, 1.0, 3.0, 4, 1, bars));
  // Four bundles are 360 / 4 = 90 degrees apart, numbered counterclockwise from the positive x
  // axis.
  Expect_Positions(bars, {{14.5, 0.0}, {0.0, 14.5}, {-14.5, 0.0}, {0.0, -14.5}});

  // The table is used again without being reset, so the layout must replace the count and the
  // positions of the previous call.
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 36.0, 1.0, 3.0, 8, 1, bars));
  const double c = 14.5 * std::sqrt(0.5);  // 10.2530 in at 45 degrees
  Expect_Positions(
      bars,
      {{14.5, 0.0}, {c, c}, {0.0, 14.5}, {-c, c}, {-14.5, 0.0}, {-c, -c}, {0.0, -14.5}, {c, -c}});
  // A successful layout leaves the status of the run at zero.
  EXPECT_EQ(run.state().i_Error_Code, 0);
}

TEST(BarLayout, CircleBundlesOfTwoAndThree) {
  LayoutRun run;
  BarTable bars;
  // Two-bar bundles sit side by side along the circle, one diameter apart.
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 36.0, 1.0, 3.0, 4, 2, bars));
  // Each pair is offset by half a diameter along the tangent, and the bar lying behind in the
  // counterclockwise sense comes first. At angle 0 the tangent is +y, giving y = -0.5 and then
  // 0.5; at 90 degrees it is -x, giving x = 0.5 and then -0.5.
  Expect_Positions(bars, {{14.5, -0.5},
                          {14.5, 0.5},
                          {0.5, 14.5},
                          {-0.5, 14.5},
                          {-14.5, 0.5},
                          {-14.5, -0.5},
                          {-0.5, -14.5},
                          {0.5, -14.5}});
  // Three-bar bundles: the third bar at R - d sqrt(3)/2 towards the centre.
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 36.0, 1.0, 3.0, 2, 3, bars));
  // The three centres form an equilateral triangle of side 1.0, whose height is 0.8660, so the
  // third bar lies at 14.5 - 0.8660 = 13.6340 from the centre. In the opposite bundle, inward is
  // towards +x, hence the changed sign.
  Expect_Positions(bars, {{14.5, -0.5},
                          {14.5, 0.5},
                          {14.5 - 0.8660254037844386, 0.0},
                          {-14.5, 0.5},
                          {-14.5, -0.5},
                          {-14.5 + 0.8660254037844386, 0.0}});
}

// With one bundle the circle radius is not used. A pair straddles the centre along x, each bar at
// 1.41 / 2 = 0.705, whereas on the circle the bundle at angle 0 is spread along y.
TEST(BarLayout, LoneBundleSitsAtTheCentre) {
  LayoutRun run;
  BarTable bars;
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 24.0, 1.41, 3.0, 1, 1, bars));
  Expect_Positions(bars, {{0.0, 0.0}});
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 24.0, 1.41, 3.0, 1, 2, bars));
  Expect_Positions(bars, {{-0.705, 0.0}, {0.705, 0.0}});
}

TEST(BarLayout, BarDiameterAbove100IsIgnoredForTheCircleRadius) {
  LayoutRun run;
  BarTable bars;
  // A 1000 mm shaft entered without conversion and a 150 "mm" bar: the bar
  // is treated as a point, R = 1000/2 - 75 = 425, not (1000 - 150)/2 - 75.
  ASSERT_TRUE(Compute_Circular_Bar_Layout(run.state(), 1000.0, 150.0, 75.0, 2, 1, bars));
  // The two bundles are opposite each other on the x axis, so x shows the radius directly.
  // Subtracting the bar diameter would have given 350.
  Expect_Positions(bars, {{425.0, 0.0}, {-425.0, 0.0}});
}

TEST(BarLayout, RectangleTracesThePerimeter) {
  LayoutRun run;
  BarTable bars;
  // 12 in wide, 18 in deep, 1 in bars, 2 in cover: a = 3.5, e = 6.5.
  // 3 bars along the width, 4 rows: full first and last rows, end bars in
  // the two rows between (rows at -6.5, -13/6, 13/6, 6.5).
  EXPECT_EQ(fn_Rectangular_Layout_Positions(3, 4), 10);
  // The 10 bundles passed here equal the positions on the perimeter: two full rows of 3 and two
  // end bars in each of the 2 rows between. The half widths are a = (12 - 1)/2 - 2 = 3.5 and e =
  // (18 - 1)/2 - 2 = 6.5.
  ASSERT_TRUE(Compute_Rectangular_Bar_Layout(run.state(), 12.0, 18.0, 1.0, 2.0, 10, 1, 3, 4, bars));
  // Four rows over a height of 13 are 13/3 apart, so the second lies at -6.5 + 13/3 = -13/6.
  const double r = 13.0 / 6.0;
  // Bars are numbered row by row from the lowest y, and from left to right within a row, not in a
  // loop around the perimeter.
  Expect_Positions(bars, {{-3.5, -6.5},
                          {0.0, -6.5},
                          {3.5, -6.5},
                          {-3.5, -r},
                          {3.5, -r},
                          {-3.5, r},
                          {3.5, r},
                          {-3.5, 6.5},
                          {0.0, 6.5},
                          {3.5, 6.5}});

  // Two along the width: every row is full; one row sits at y = 0.
  EXPECT_EQ(fn_Rectangular_Layout_Positions(2, 3), 6);
  ASSERT_TRUE(Compute_Rectangular_Bar_Layout(run.state(), 12.0, 18.0, 1.0, 2.0, 6, 1, 2, 3, bars));
  Expect_Positions(bars,
                   {{-3.5, -6.5}, {3.5, -6.5}, {-3.5, 0.0}, {3.5, 0.0}, {-3.5, 6.5}, {3.5, 6.5}});

  // A single position sits at the centre; bundles of two straddle it.
  ASSERT_TRUE(Compute_Rectangular_Bar_Layout(run.state(), 12.0, 18.0, 1.0, 2.0, 1, 2, 1, 1, bars));
  // A single position ignores a and e. The pair is spread along x by half a bar diameter, 0.5 to
  // each side.
  Expect_Positions(bars, {{-0.5, 0.0}, {0.5, 0.0}});
}

TEST(BarLayout, StrandCatalogueMatchesThePublishedTables) {
  // The type and size select an entry; the other fields are what it must hold, with fpu in psi,
  // diameter in inches and area in square inches.
  struct Case {
    int type;
    int size;
    double fpu;
    double diameter;
    double area;
  };
  const Case cases[] = {
      {0, 1, 250000, 0.34, 0.058},  {0, 7, 250000, 0.6, 0.216},   {1, 2, 270000, 0.375, 0.085},
      {1, 8, 270000, 0.7, 0.294},   {2, 2, 300000, 0.438, 0.115}, {2, 5, 300000, 0.6, 0.217},
      {3, 6, 145000, 1.375, 1.485}, {4, 1, 160000, 0.75, 0.442},  {5, 1, 157000, 0.625, 0.28},
      {5, 3, 160000, 1.0, 0.85},    {5, 6, 150000, 1.375, 1.58},
  };
  for (const Case& c : cases) {
    StrandProperties strand;
    ASSERT_TRUE(Find_Strand_Properties(c.type, c.size, false, strand)) << c.type << "/" << c.size;
    // Without the SI conversion the catalogue values come back unchanged, so exact equality is the
    // right comparison.
    EXPECT_EQ(strand.fpu, c.fpu) << c.type << "/" << c.size;
    EXPECT_EQ(strand.diameter, c.diameter) << c.type << "/" << c.size;
    EXPECT_EQ(strand.area, c.area) << c.type << "/" << c.size;
  }
  // Number of sizes for types 0 to 5. Sizes are numbered from 1, so both 0 and the count plus one
  // must be refused; for type 0, with 7 sizes, that means 0 and 8.
  const int sizes[] = {7, 8, 5, 6, 6, 6};
  for (int type = 0; type < 6; ++type) {
    EXPECT_EQ(fn_Strand_Sizes(type), sizes[type]);
    StrandProperties strand;
    EXPECT_FALSE(Find_Strand_Properties(type, 0, false, strand));
    EXPECT_FALSE(Find_Strand_Properties(type, sizes[type] + 1, false, strand));
  }
  StrandProperties strand;
  EXPECT_FALSE(Find_Strand_Properties(6, 1, false, strand));
  EXPECT_FALSE(Find_Strand_Properties(-1, 1, false, strand));

  // SI runs: 1/2 in 270 ksi strand, 12.7 mm and 98.71 mm2, in metres.
  ASSERT_TRUE(Find_Strand_Properties(1, 4, true, strand));
  // The SI flag converts the lengths alone: 0.5 in x 0.0254 = 0.0127 m, and 0.153 in2 becomes
  // 9.871e-5 m2. The strength stays in psi, so callers must not take it for an SI value.
  EXPECT_DOUBLE_EQ(strand.diameter, 0.0127);
  EXPECT_DOUBLE_EQ(strand.area, 0.153 * 0.00064516);
  EXPECT_EQ(strand.fpu, 270000.0);
}

TEST(BarLayout, SquareAndOctagonalStrandPatterns) {
  LayoutRun run;
  BarTable bars;
  // 14 in pile, 1/2 in strands, 2 in cover: a = (14 - 0.5)/2 - 2 = 4.75.
  const double a = 4.75;
  ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, 8, kStrandSquare, bars));
  // The ring starts at the lower left corner and runs counterclockwise. Eight strands fill the
  // four corners and the middle of each side.
  Expect_Positions(bars, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}});
  ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, 6, kStrandSquare, bars));
  // After the corners two strands remain. The square pattern puts them on the bottom and top
  // sides, the octagonal one below on the right and left sides.
  Expect_Positions(bars, {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}});
  ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, 6, kStrandOctagonal, bars));
  Expect_Positions(bars, {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}});
  // An odd count puts the last strand at the centre.
  ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, 5, kStrandSquare, bars));
  Expect_Positions(bars, {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {0, 0}});
  ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, 1, kStrandSquare, bars));
  Expect_Positions(bars, {{0, 0}});
}

// Every count from 4 to 60 in both patterns: n strands, all distinct, all on
// the ring (or the centre for the odd one), each side evenly divided.
TEST(BarLayout, StrandRingHoldsEveryCountOnItsSides) {
  // One run state serves all the counts, because each of these layouts is expected to succeed and
  // nothing is read back from its files.
  LayoutRun run;
  const double a = 4.75;
  for (int pattern : {kStrandSquare, kStrandOctagonal}) {
    for (int n = 4; n <= 60; ++n) {
      BarTable bars;
      ASSERT_TRUE(Compute_Square_Strand_Layout(run.state(), 14.0, 0.5, 2.0, n, pattern, bars));
      ASSERT_EQ(bars.NumBars, n) << "pattern " << pattern << " n " << n;
      // Coordinates are rounded to a millionth of the length unit before they are stored, so two
      // strands at the same spot merge into one entry despite rounding noise. The set then holds
      // fewer than n entries.
      std::set<std::pair<long, long>> seen;
      std::vector<double> bottom;
      std::vector<double> right;
      for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = bars.x[k];
        const double y = bars.y[k];
        seen.insert({std::lround(x * 1e6), std::lround(y * 1e6)});
        const bool centre = std::abs(x) < 1e-12 && std::abs(y) < 1e-12;
        if (centre) {
          // The centre may be taken just by the last strand of an odd count. For n = 5 that is
          // index 4, after the four corners.
          EXPECT_TRUE(n % 2 == 1 && i == n - 1) << "pattern " << pattern << " n " << n;
          // The centre strand lies on no side, so it must skip the ring test and the spacing lists
          // below.
          continue;
        }
        // A strand on a side has one coordinate of magnitude a; a corner strand has two.
        const bool on_ring = std::abs(std::abs(x) - a) < 1e-9 || std::abs(std::abs(y) - a) < 1e-9;
        EXPECT_TRUE(on_ring) << "pattern " << pattern << " n " << n << " strand " << i + 1;
        // The lower right corner enters both lists, so the gaps next to the corners are checked
        // too. Entries keep the order of placement, which the spacing check needs to compare
        // neighbours.
        if (std::abs(y + a) < 1e-9) bottom.push_back(x);
        if (std::abs(x - a) < 1e-9) right.push_back(y);
      }
      EXPECT_EQ(static_cast<int>(seen.size()), n) << "pattern " << pattern << " n " << n;
      for (const std::vector<double>* side : {&bottom, &right}) {
        // The first gap is the reference and later gaps must equal it. Starting at 2 ensures that
        // entries 0 and 1 exist; a side with just its two corners has nothing to compare.
        for (std::size_t k = 2; k < side->size(); ++k) {
          EXPECT_NEAR((*side)[k] - (*side)[k - 1], (*side)[1] - (*side)[0], 1e-9)
              << "pattern " << pattern << " n " << n;
        }
      }
    }
  }
}

// Each geometry error: its exact block in both files, status 200 + N, and
// the bar table left as it was.
TEST(BarLayout, GeometryErrorsWriteTheirBlocks) {
  using Call = std::function<bool(RunState&, BarTable&)>;
  struct Case {
    std::string name;
    Call call;
    int number;
    std::string heading;
    std::string problem;
    std::string solution;
  };
  // The two solution lines differ by one article. Both spellings are kept because the blocks are
  // compared character by character.
  const std::string the = "Solution: Correct the pile geometry data.";
  const std::string plain = "Solution: Correct pile geometry data.";
  auto circle = [](double D, double d, double cover, int n, int k) -> Call {
    // The arguments are captured by value because the returned callable is run long after this
    // helper has ended; captured references would dangle.
    return [=](RunState& s, BarTable& b) {
      return Compute_Circular_Bar_Layout(s, D, d, cover, n, k, b);
    };
  };
  // The layout is fixed at 2 along the width and 2 rows, which has four positions and so fits the
  // n = 4 of the cases below.
  auto rectangle = [](double w, double h, double d, double cover, int n, int k) -> Call {
    return [=](RunState& s, BarTable& b) {
      return Compute_Rectangular_Bar_Layout(s, w, h, d, cover, n, k, 2, 2, b);
    };
  };
  // Several rows sit exactly on a limit: for the circle of 10 in, (10 - 1)/2 - 4.5 = 0, and a zero
  // radius is already refused. The rows with a zero pile dimension also use a zero bar diameter,
  // so that the bar is not larger than the pile and error 39 does not come up instead of 40.
  const std::vector<Case> cases = {
      {"bar larger than pile", circle(1.0, 1.5, 0.1, 4, 1), 39, "**** Runtime Error No. 39 ****",
       "Problem:  Input value for rebar diameter is greater than pile diameter.", the},
      {"zero diameter", circle(0.0, 0.0, 1.0, 4, 1), 40, "**** Runtime Error No. 40 ****",
       "Problem:  Input pile diameter is less than zero.", the},
      {"zero cover", circle(36.0, 1.0, 0.0, 4, 1), 41, "**** Runtime Error No. 41 ****",
       "Problem:  Clear cover over rebar is less than zero.", the},
      {"no bundles", circle(36.0, 1.0, 3.0, 0, 1), 42, "**** Runtime Error No. 42 ****",
       "Problem:  Number of bar bundles is less than zero or greater than 300.", plain},
      {"301 bundles", circle(36.0, 1.0, 3.0, 301, 1), 42, "**** Runtime Error No. 42 ****",
       "Problem:  Number of bar bundles is less than zero or greater than 300.", plain},
      {"four per bundle", circle(36.0, 1.0, 3.0, 8, 4), 43, "**** Runtime Error No. 43 ****",
       "Problem:  Number of bars per bundle is less than zero or greater than 3.", plain},
      {"no room for the circle", circle(10.0, 1.0, 4.5, 8, 1), 44, "**** RUNTIME ERROR NO. 44 ****",
       "Problem:  Computed diameter of rebar circle is less than or equal to zero.", plain},
      {"bar wider than pile", rectangle(1.0, 20.0, 1.5, 0.1, 4, 1), 39,
       "**** Runtime Error No. 39 ****",
       "Problem:  Input value for rebar diameter is greater than pile width.", the},
      {"bar deeper than pile", rectangle(20.0, 1.0, 1.5, 0.1, 4, 1), 39,
       "**** Runtime Error No. 39 ****",
       "Problem:  Input value for rebar diameter is greater than pile depth.", the},
      {"zero width", rectangle(0.0, 20.0, 0.0, 1.0, 4, 1), 40, "**** Runtime Error No. 40 ****",
       "Problem:  Input pile width is less than zero.", the},
      {"zero depth", rectangle(20.0, 0.0, 0.0, 1.0, 4, 1), 40, "**** Runtime Error No. 40 ****",
       "Problem:  Input pile depth is less than zero.", the},
      {"no room across the width", rectangle(9.0, 20.0, 1.0, 4.0, 4, 1), 44,
       "**** RUNTIME ERROR NO. 44 ****",
       "Problem:  Computed width of rebar layout is less than or equal to zero.", plain},
      {"no room along the depth", rectangle(20.0, 9.0, 1.0, 4.0, 4, 1), 44,
       "**** RUNTIME ERROR NO. 44 ****",
       "Problem:  Computed depth of rebar layout is less than or equal to zero.", plain},
      {"no room for the strand ring",
       [](RunState& s, BarTable& b) {
         // Half the ring width would be (4 - 0.5)/2 - 2 = -0.25, so even the four corner strands
         // have no place.
         return Compute_Square_Strand_Layout(s, 4.0, 0.5, 2.0, 4, kStrandSquare, b);
       },
       44, "**** RUNTIME ERROR NO. 44 ****",
       "Problem:  Computed width of rebar layout is less than or equal to zero.", plain},
  };
  for (const Case& c : cases) {
    // Each case needs its own files: Finish closes them, and the message file must hold the block
    // of this case and nothing else.
    LayoutRun run;
    BarTable bars;
    // A marker that must survive the call, which shows that a failed layout does not touch the
    // count.
    bars.NumBars = 7;
    EXPECT_FALSE(c.call(run.state(), bars)) << c.name;
    EXPECT_EQ(run.state().i_Error_Code, 200 + c.number) << c.name;
    EXPECT_EQ(bars.NumBars, 7) << c.name;
    const auto [report, messages] = run.Finish();
    const std::string block = "\n" + c.heading + "\n\n" + c.problem + "\n" + c.solution + "\n\n";
    EXPECT_EQ(messages, block) << c.name;
    // Searching backwards from position 0 can match just at the start, so this requires the report
    // to begin with the block. Unlike the message file, the report goes on with the line about the
    // premature end.
    EXPECT_EQ(report.rfind(block, 0), 0u) << c.name << "\n" << report;
    // The three zeros complete a code of five digits because the numbers here, 39 to 44, have two
    // digits. A case with one or three digits would need other padding.
    EXPECT_NE(report.find("Ravok ended prematurely due to runtime error number RUN000" +
                          std::to_string(c.number)),
              std::string::npos)
        << c.name;
  }
}

}  // namespace
}  // namespace ravok::test
