// Plot records of the analyses that follow the load cases: exact columns of
// every record, written by hand from the field layouts (int5, real15, label
// from column 105; Line 15's label from column 123).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "report/plot_file.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// The record a writer appends, without its line end.
std::string Record_Of(bool si, const std::function<void(RunState&)>& write) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = si ? 2 : 1;
  Open_Output(state->plot, dir.File("plot.txt"), true);  // the comma must not reach the plot
  write(*state);
  // Closing comes before reading so that buffered output has reached the file.
  Close_Output(state->plot);
  std::string text = Read_File(dir.File("plot.txt"));
  // Drops a single line end, so a writer that appended a second record would leave an inner one
  // and fail the comparison. The test for empty text is needed because back() on an empty string
  // is undefined.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Fills the gap between the last field and column 105, so the count is 104 less the field widths:
// 99 after one int5, 89 after three, 44 after four real15 fields.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// real15 of 123.4567, -0.001234567 and 0.
constexpr const char* kA = "  0.1234567E+03";
// The minus sign takes one of the two leading blanks, which keeps the field at 15 characters.
constexpr const char* kB = " -0.1234567E-02";
constexpr const char* kZero = "  0.0000000E+00";

TEST(PlotRecords, OptionalAnalysisRecords) {
  struct Case {
    const char* name;
    bool si;
    std::function<void(RunState&)> write;
    std::string expected;
  };
  // The constants are character pointers, which + cannot join; the string copies make the sums
  // below possible.
  const std::string a = kA, b = kB, z = kZero;
  const Case cases[] = {
      {"Line 11", false, [](RunState& s) { Write_Plot_Line11(s, 3, false); },
       "    0" + Blanks(99) + "Line 11: Num. points on Ytop vs. Length curve for load case 3"},
      {"Line 11 LRFD", false, [](RunState& s) { Write_Plot_Line11(s, 12, true); },
       "    0" + Blanks(99) +
           "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 12"},
      {"Line 11a", false, [](RunState& s) { Write_Plot_Line11a(s, 2, 14); },
       "   14" + Blanks(99) +
           "Line 11a: Num. points on Ytop vs. pile length curve for load case 2"},
      {"Line 11b", false, [](RunState& s) { Write_Plot_Line11b(s, 7); },
       "    0" + Blanks(99) +
           "Line 11b: Num. points on Ytop vs. pile length curve for load case 7"},
      {"Line 12 SI", true, [](RunState& s) { Write_Plot_Line12(s, 123.4567, -0.001234567, 0, 0); },
       a + b + z + z + Blanks(44) +
           "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"},
      {"Line 14", false, [](RunState& s) { Write_Plot_Line14(s, 9); },
       "    9" + Blanks(99) + "Line 14: Number of stiffness matrix K-values computed"},
      {"Line 15", false,
       [](RunState& s) {
         // Eight real15 fields take 120 columns and run past column 105, so this label follows
         // after two blanks instead.
         Write_Plot_Line15(s, {123.4567, -0.001234567, 0, 0, 0, 0, 0, 123.4567});
       },
       a + b + z + z + z + z + z + a + "  Line 15: V, M, K22, K23, K32, K33, ytop, theta"},
      {"Line 16", false, [](RunState& s) { Write_Plot_Line16(s, 20, 18, 2); },
       "   20   18    2" + Blanks(89) +
           "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps "
           "computed, pushover BC type"},
      {"Line 17 US", false,
       [](RunState& s) {
         // Two int5 and six real15 fields make 100 columns, leaving four blanks before the label.
         Write_Plot_Line17(s, {4, 5, 123.4567, -0.001234567, 0, 0, 0, 0});
       },
       "    4    5" + a + b + z + z + z + z + Blanks(4) +
           "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
           "X Mmax(ft), X MaxV(ft"},
      {"Line 17a SI", true,
       [](RunState& s) { Write_Plot_Line17a(s, 6, 123.4567, 0, -0.001234567); },
       "    6" + a + z + b + Blanks(54) +
           "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"},
      {"Line 18 US", false, [](RunState& s) { Write_Plot_Line18(s, 123.4567, 0, 0, -0.001234567); },
       a + z + z + b + Blanks(44) +
           "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"},
  };
  for (const Case& c : cases) {
    // A mismatch does not stop the loop, so the remaining records are still compared; the name
    // tells which one failed.
    EXPECT_EQ(Record_Of(c.si, c.write), c.expected) << c.name;
  }
}

// Line 15's label starts in column 123, the other labels in column 105.
TEST(PlotRecords, LabelColumns) {
  const std::string line15 = Record_Of(false, [](RunState& s) { Write_Plot_Line15(s, {}); });
  // find counts from 0, so 122 means column 123.
  EXPECT_EQ(line15.find("Line 15"), 122u);
  // Uses SI, whereas the table above checks this record in US units.
  const std::string line17 = Record_Of(true, [](RunState& s) { Write_Plot_Line17(s, {}); });
  EXPECT_EQ(line17.find("Line 17"), 104u);
}

}  // namespace
}  // namespace ravok::test
