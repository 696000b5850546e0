// Report pages of a sliced pile section, written by the bending-analysis
// driver before the moment-curvature tables: the section's dimensions and
// properties, the confinement parameters, the prestressing strands, and the
// positions of the bars with their smallest clear spacing.
//
// Values are printed in section-analysis units: inches, square inches, ksi
// and kips in US customary runs; metres, square metres, kPa and kN in SI
// runs (the smallest bar spacing in millimetres). Every labelled value
// stands at column 56 after "= ".
#pragma once

namespace ravok {

struct RunState;
struct BarTable;

// Heading of the section's kind ("Dimensions and Properties of ...:") and
// its labelled dimension, material and area lines; for steel sections also
// area, moment of inertia, E I, plastic modulus Z and Fy Z.
void Report_Section_Dimensions(RunState& state);

// Confined types: the transverse steel and the confined-concrete parameters
// rho_s, ke, f'l, f'cc, eps_cc, eps_cu and r.
void Report_Confinement(RunState& state);

// Prestressed sections: strand grade, fpu, the law of the grade, count,
// area and cover, and the table of strand positions.
void Report_Strand_Details(RunState& state);

// Sections with bars: the table of bar positions, how they were placed, the
// smallest clear spacing and its ratio to the aggregate size.
void Report_Bar_Positions(RunState& state);

// Smallest clear spacing between two bars, centre distance less half of
// each diameter, over all pairs; spacings of 1e-4 or less (bars of a bundle
// in contact, or coincident entries) are not counted. `first` and `second`
// are the 1-based bar numbers of the pair; all three are 0 when no pair
// counts.
struct BarSpacing {
  double spacing = 0.0;
  int first = 0;
  int second = 0;
};
BarSpacing fn_Minimum_Bar_Spacing(const BarTable& bars);

}  // namespace ravok
