#include "section/bar_layout.h"
#include "run/error_blocks.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Height of an equilateral triangle of unit side: the apex of a three-bar
// bundle lies this many bar diameters inside the line of the other two.
constexpr double kTriangleHeight = std::numbers::sqrt3 / 2.0;

// A bar diameter larger than this (in any length unit) is an unset or
// garbled value; the layout then treats the bars as points.
constexpr double kLargestBarDiameter = 100.0;

// The two wordings differ only in "the"; errors 39 to 41 use the first, 42 to 44 the second.
constexpr std::string_view kSolutionThe = "Solution: Correct the pile geometry data.";
constexpr std::string_view kSolutionPlain = "Solution: Correct pile geometry data.";

// Runtime Errors 39 to 44: the block to both files, then the run stops.
bool Stop_Layout(RunState& state, int number, std::string_view problem) {
  const std::string problem_line = "Problem:  " + std::string(problem);
  const std::string_view solution = number <= 41 ? kSolutionThe : kSolutionPlain;
  if (number == 44) {
    // The capitals are the system's own heading for this error, kept as it is.
    Write_Lines_To_Both(state,
                        {"", "**** RUNTIME ERROR NO. 44 ****", "", problem_line, solution, ""});
    Stop_With_Runtime_Error(state, number);
    return false;
  }
  Write_Error_Block(state, {.kind = ErrorKind::kRuntime, .number = number, .blank_lines_before = 1},
                    {problem_line, solution, ""});
  return false;
}

// Add_Bar does no bounds check, so this must pass before any bar is placed.
bool Check_Counts(RunState& state, long long bundles, int bars_per_bundle) {
  if (bundles < 1 || bundles > kMaxBars) {
    return Stop_Layout(state, 42, "Number of bar bundles is less than zero or greater than 300.");
  }
  if (bars_per_bundle < 1 || bars_per_bundle > 3) {
    return Stop_Layout(state, 43, "Number of bars per bundle is less than zero or greater than 3.");
  }
  // The limit applies to bars, not bundles: 100 bundles of 3 give 300 and pass, 101 give 303 and
  // stop. The long long parameter makes the product 64-bit.
  if (bundles * bars_per_bundle > kMaxBars) {
    return Stop_Layout(state, 42, "Number of bar bundles is less than zero or greater than 300.");
  }
  return true;
}

// The absolute value also catches large negative diameters, which pass the callers' "larger than
// the pile" test: -999 becomes 0.
double Layout_Diameter(double bar_diameter) {
  return std::abs(bar_diameter) > kLargestBarDiameter ? 0.0 : bar_diameter;
}

// Appends at index NumBars and then raises it, so the caller must have set NumBars to 0 for a new
// layout.
void Add_Bar(BarTable& bars, double x, double y) {
  const auto i = static_cast<std::size_t>(bars.NumBars++);
  bars.x[i] = x;
  bars.y[i] = y;
}

// A bundle centred at (x, y): the bars side by side along the unit vector
// (tx, ty); a third bar at the apex of the triangle, displaced by the unit
// vector (ax, ay).
void Add_Bundle(BarTable& bars, int bars_per_bundle, double d, double x, double y, double tx,
                double ty, double ax, double ay) {
  if (bars_per_bundle == 1) {
    Add_Bar(bars, x, y);
    return;
  }
  // (x, y) is the midpoint of this pair, not the centroid of three bars. With d = 1 at the origin
  // and t = (1, 0), the pair lies at (-0.5, 0) and (0.5, 0). An apex vector (0, -1) puts the third
  // at (0, -0.866), one diameter from both. That spacing holds only if the two unit vectors are
  // perpendicular.
  Add_Bar(bars, x - 0.5 * d * tx, y - 0.5 * d * ty);
  Add_Bar(bars, x + 0.5 * d * tx, y + 0.5 * d * ty);
  if (bars_per_bundle == 3) {
    Add_Bar(bars, x + kTriangleHeight * d * ax, y + kTriangleHeight * d * ay);
  }
}

}  // namespace

bool Compute_Circular_Bar_Layout(RunState& state, double pile_diameter, double bar_diameter,
                                 double cover, int bundles, int bars_per_bundle, BarTable& bars) {
  // Tested before the sign of the pile diameter, so a 1-unit bar in a pile of diameter 0 reports
  // error 39, not 40.
  if (bar_diameter > pile_diameter) {
    return Stop_Layout(state, 39, "Input value for rebar diameter is greater than pile diameter.");
  }
  if (pile_diameter <= 0.0) return Stop_Layout(state, 40, "Input pile diameter is less than zero.");
  if (cover <= 0.0) return Stop_Layout(state, 41, "Clear cover over rebar is less than zero.");
  if (!Check_Counts(state, bundles, bars_per_bundle)) return false;
  const double d = Layout_Diameter(bar_diameter);
  // Radius to the bundle centres: half the section, less the cover, less half a bar. A pile of 24
  // with bars of 1 and cover 3 gives 0.5 * 23 - 3 = 8.5.
  const double radius = 0.5 * (pile_diameter - d) - cover;
  if (radius <= 0.0) {
    return Stop_Layout(state, 44,
                       "Computed diameter of rebar circle is less than or equal to zero.");
  }

  // Reset only after the last check, so a rejected input leaves the previous layout in place.
  bars.NumBars = 0;
  if (bundles == 1) {
    // A lone bundle sits at the centre: its bars side by side along X, a
    // third one below them.
    Add_Bundle(bars, bars_per_bundle, d, 0.0, 0.0, 1.0, 0.0, 0.0, -1.0);
    return true;
  }
  // With 8 bundles the step is pi/4, so j = 2 lands on the +Y axis. The loop stops before a full
  // turn, which would repeat the first bundle.
  const double step = 2.0 * std::numbers::pi / bundles;
  for (int j = 0; j < bundles; ++j) {
    const double c = std::cos(j * step);
    const double s = std::sin(j * step);
    // Bars of a bundle sit side by side along the circle (tangent -s, c);
    // the third bar of a three-bar bundle lies towards the centre.
    Add_Bundle(bars, bars_per_bundle, d, radius * c, radius * s, -s, c, -c, -s);
  }
  return true;
}

// Two full rows plus the ends of the rows between: 4 by 3 gives 2 * 4 + 1 * 2 = 10. A single
// column has one position per row, so 1 by 5 gives 5. This count must agree with the placing loops
// of Compute_Rectangular_Bar_Layout, whose range check relies on it.
int fn_Rectangular_Layout_Positions(int along_width, int along_depth) {
  if (along_width < 1 || along_depth < 1) return 0;
  if (along_depth == 1) return along_width;
  const int between = along_width <= 2 ? along_width : 2;
  return 2 * along_width + (along_depth - 2) * between;
}

bool Compute_Rectangular_Bar_Layout(RunState& state, double width, double depth,
                                    double bar_diameter, double cover, int bundles,
                                    int bars_per_bundle, int along_width, int along_depth,
                                    BarTable& bars) {
  if (bar_diameter > width) {
    return Stop_Layout(state, 39, "Input value for rebar diameter is greater than pile width.");
  }
  if (bar_diameter > depth) {
    return Stop_Layout(state, 39, "Input value for rebar diameter is greater than pile depth.");
  }
  if (width <= 0.0) return Stop_Layout(state, 40, "Input pile width is less than zero.");
  if (depth <= 0.0) return Stop_Layout(state, 40, "Input pile depth is less than zero.");
  if (cover <= 0.0) return Stop_Layout(state, 41, "Clear cover over rebar is less than zero.");
  if (!Check_Counts(state, bundles, bars_per_bundle)) return false;
  const int positions = fn_Rectangular_Layout_Positions(along_width, along_depth);
  // The grid, not the bundle count, decides what is placed, so its positions need the same limits.
  // A grid side below 1 counts as 0 positions and stops here.
  if (!Check_Counts(state, positions, bars_per_bundle)) return false;
  const double d = Layout_Diameter(bar_diameter);
  const double a = 0.5 * (width - d) - cover;
  const double e = 0.5 * (depth - d) - cover;
  if (a <= 0.0) {
    return Stop_Layout(state, 44, "Computed width of rebar layout is less than or equal to zero.");
  }
  if (e <= 0.0) {
    return Stop_Layout(state, 44, "Computed depth of rebar layout is less than or equal to zero.");
  }

  bars.NumBars = 0;
  for (int j = 1; j <= along_depth; ++j) {
    // A single row goes on the centre line, which also avoids dividing by zero. With e = 8 and
    // three rows, y is -8, 0 and 8.
    const double y = along_depth == 1 ? 0.0 : -e + (j - 1) * 2.0 * e / (along_depth - 1);
    // The apex of a three-bar bundle points towards the centre line.
    const double toward_centre = y > 0.0 ? -1.0 : 1.0;
    // With one or two columns the end bars are the whole row, so the full-row loop serves; for one
    // column it places a single bundle at x = 0 instead of two at the sides.
    const bool full_row = j == 1 || j == along_depth || along_width <= 2;
    if (full_row) {
      for (int k = 1; k <= along_width; ++k) {
        const double x = along_width == 1 ? 0.0 : -a + (k - 1) * 2.0 * a / (along_width - 1);
        Add_Bundle(bars, bars_per_bundle, d, x, y, 1.0, 0.0, 0.0, toward_centre);
      }
    } else {
      Add_Bundle(bars, bars_per_bundle, d, -a, y, 1.0, 0.0, 0.0, toward_centre);
      Add_Bundle(bars, bars_per_bundle, d, a, y, 1.0, 0.0, 0.0, toward_centre);
    }
  }
  return true;
}

namespace {

struct CatalogueEntry {
  double fpu;       // psi
  double diameter;  // in
  double area;      // sq in
};

// In each table the row position is the size code, counted from 1. Inserting or reordering rows
// changes which strand an existing code selects.
constexpr CatalogueEntry kPci250[] = {
    {250000, 0.34, 0.058},   {250000, 0.25, 0.036}, {250000, 0.3125, 0.058}, {250000, 0.375, 0.08},
    {250000, 0.4375, 0.108}, {250000, 0.5, 0.144},  {250000, 0.6, 0.216}};
// Codes 4 and 5 share the diameter 0.5 and differ only in area, so a diameter alone does not
// identify an entry.
constexpr CatalogueEntry kPci270[] = {
    {270000, 0.34, 0.058}, {270000, 0.375, 0.085},  {270000, 0.4375, 0.115}, {270000, 0.5, 0.153},
    {270000, 0.5, 0.167},  {270000, 0.5625, 0.192}, {270000, 0.6, 0.217},    {270000, 0.7, 0.294}};
constexpr CatalogueEntry kPci300[] = {{300000, 0.375, 0.085},
                                      {300000, 0.438, 0.115},
                                      {300000, 0.5, 0.153},
                                      {300000, 0.5, 0.167},
                                      {300000, 0.6, 0.217}};
constexpr CatalogueEntry kSmooth145[] = {{145000, 0.75, 0.442}, {145000, 0.875, 0.601},
                                         {145000, 1.0, 0.785},  {145000, 1.125, 0.994},
                                         {145000, 1.25, 1.227}, {145000, 1.375, 1.485}};
constexpr CatalogueEntry kSmooth160[] = {{160000, 0.75, 0.442}, {160000, 0.875, 0.601},
                                         {160000, 1.0, 0.785},  {160000, 1.125, 0.994},
                                         {160000, 1.25, 1.227}, {160000, 1.375, 1.485}};
// Some diameters appear once per strength: codes 2 and 3 differ only in fpu.
constexpr CatalogueEntry kDeformed[] = {{157000, 0.625, 0.28}, {150000, 1.0, 0.85},
                                        {160000, 1.0, 0.85},   {150000, 1.25, 1.25},
                                        {160000, 1.25, 1.25},  {150000, 1.375, 1.58}};

// The spans refer to constant tables that live for the whole run, so they stay valid after the
// return. An unknown type gives an empty span, hence a size count of 0.
std::span<const CatalogueEntry> Catalogue(int strand_type) {
  switch (strand_type) {
    case 0:
      return kPci250;
    case 1:
      return kPci270;
    case 2:
      return kPci300;
    case 3:
      return kSmooth145;
    case 4:
      return kSmooth160;
    case 5:
      return kDeformed;
    default:
      return {};
  }
}

}  // namespace

int fn_Strand_Sizes(int strand_type) { return static_cast<int>(Catalogue(strand_type).size()); }

bool Find_Strand_Properties(int strand_type, int size_code, bool si, StrandProperties& strand) {
  const std::span<const CatalogueEntry> sizes = Catalogue(strand_type);
  // An empty span rejects every code here, and `strand` is left untouched on failure.
  if (size_code < 1 || size_code > static_cast<int>(sizes.size())) return false;
  const CatalogueEntry& entry = sizes[static_cast<std::size_t>(size_code - 1)];
  strand.fpu = entry.fpu;
  strand.diameter = si ? entry.diameter * kMetresPerInch : entry.diameter;
  // Area takes the length factor twice: 0.153 sq in becomes about 9.87e-5 square metres. fpu is
  // not converted.
  strand.area = si ? entry.area * kMetresPerInch * kMetresPerInch : entry.area;
  return true;
}

bool Compute_Square_Strand_Layout(RunState& state, double width, double strand_diameter,
                                  double cover, int strands, int pattern, BarTable& bars) {
  if (strand_diameter > width) {
    return Stop_Layout(state, 39, "Input value for rebar diameter is greater than pile width.");
  }
  if (width <= 0.0) return Stop_Layout(state, 40, "Input pile width is less than zero.");
  if (cover <= 0.0) return Stop_Layout(state, 41, "Clear cover over rebar is less than zero.");
  // Unlike Check_Counts, this accepts zero strands, which leads to an empty table.
  if (strands < 0 || strands > kMaxBars) {
    return Stop_Layout(state, 42, "Number of bar bundles is less than zero or greater than 300.");
  }
  const double a = 0.5 * (width - Layout_Diameter(strand_diameter)) - cover;
  // A lone strand sits at the centre and never uses `a`, so lack of room matters only from two
  // strands up.
  if (strands >= 2 && a <= 0.0) {
    return Stop_Layout(state, 44, "Computed width of rebar layout is less than or equal to zero.");
  }

  bars.NumBars = 0;
  // An odd strand is held back for the centre, leaving an even count for the ring: 9 gives 8 + 1,
  // and 1 gives an empty ring.
  const int ring = strands % 2 == 0 ? strands : strands - 1;
  if (ring == 2) {
    // Too few for the corners: one strand at the middle of the bottom side
    // and one at the middle of the top side.
    Add_Bar(bars, 0.0, -a);
    Add_Bar(bars, 0.0, a);
  } else if (ring >= 4) {
    // For ring = 8, q = 2: three strands on the bottom and top, one on each side between corners,
    // 3 + 1 + 3 + 1 = 8.
    const int q = ring / 4;
    int along_x = q + 1;  // bottom and top sides, corners included
    double step_x = 2.0 * a / q;
    int along_y = q - 1;  // right and left sides, corners excluded
    double step_y = 2.0 * a / q;
    // Two strands are left over after sharing by four, so one pair of opposite sides takes one
    // more each. For ring = 10 the square pattern gives 4 + 1 + 4 + 1, the other 3 + 2 + 3 + 2.
    // The step of the longer pair shrinks to 2a / 3 so that its strands still span corner to
    // corner.
    if (ring % 4 == 2) {
      if (pattern == kStrandSquare) {
        along_x = q + 2;
        step_x = 2.0 * a / (q + 1);
      } else {
        along_y = q;
        step_y = 2.0 * a / (q + 1);
      }
    }
    // The four loops go once round the ring. The bottom and top loops own the corners, so the side
    // loops start at k = 1 and stop one step short of the next corner, which keeps corner strands
    // from being entered twice.
    for (int k = 0; k < along_x; ++k) Add_Bar(bars, -a + k * step_x, -a);
    for (int k = 1; k <= along_y; ++k) Add_Bar(bars, a, -a + k * step_y);
    for (int k = 0; k < along_x; ++k) Add_Bar(bars, a - k * step_x, a);
    for (int k = 1; k <= along_y; ++k) Add_Bar(bars, -a, a - k * step_y);
  }
  if (strands % 2 != 0) Add_Bar(bars, 0.0, 0.0);
  return true;
}

}  // namespace ravok
