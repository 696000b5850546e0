// Positions of longitudinal bars and prestressing strands in a pile section,
// and the catalogue of prestressing strands and bars.
//
// The layout routines check the geometry first; inconsistent geometry (a bar
// larger than the pile, a non-positive dimension or cover, bundle counts out
// of range, no room for the cage) raises Runtime Error 39 to 44, written to
// the report and the runtime message file, and the routine returns false
// with the bar table unchanged. On success they set `NumBars` and the X and
// Y of every bar; the caller gives the bars their diameter and area. Lengths
// are in the run's length unit (inches, or metres in SI runs).
#pragma once

#include "records/pile_section.h"

namespace ravok {

struct RunState;

// Bars evenly spaced on a circle inside a round section of diameter
// `pile_diameter`, first bundle at angle 0 on the +X axis. Bars of a bundle
// are separate entries; a single bundle sits at the centre.
bool Compute_Circular_Bar_Layout(RunState& state, double pile_diameter, double bar_diameter,
                                 double cover, int bundles, int bars_per_bundle, BarTable& bars);

// Bars around the perimeter of a rectangle of `width` (X) by `depth` (Y):
// full first and last rows of `along_width` positions, two end bars in the
// rows between, `along_depth` rows in all.
bool Compute_Rectangular_Bar_Layout(RunState& state, double width, double depth,
                                    double bar_diameter, double cover, int bundles,
                                    int bars_per_bundle, int along_width, int along_depth,
                                    BarTable& bars);

// Number of bar positions of the rectangular layout (before bundling).
int fn_Rectangular_Layout_Positions(int along_width, int along_depth);

// A strand or bar of the catalogue: ultimate stress (psi in both unit
// systems), diameter and area (inches and square inches, or metres and
// square metres when `si` is true).
struct StrandProperties {
  double fpu = 0.0;
  double diameter = 0.0;
  double area = 0.0;
};

// Number of size codes of strand type 0..5 (0 for another type).
int fn_Strand_Sizes(int strand_type);

// Looks up strand type 0..5 and size code 1..fn_Strand_Sizes(type). Returns
// false for a type or size not in the catalogue.
bool Find_Strand_Properties(int strand_type, int size_code, bool si, StrandProperties& strand);

// Strands on a square ring of half-side a = (width - strand diameter)/2 -
// cover, counted from the corner (-a, -a) along the bottom side, up the
// right side, back along the top side and down the left side; for an odd
// count the last strand sits at the centre. Pattern kStrandSquare or
// kStrandOctagonal (they differ in how 4q + 2 strands share the sides).
bool Compute_Square_Strand_Layout(RunState& state, double width, double strand_diameter,
                                  double cover, int strands, int pattern, BarTable& bars);

}  // namespace ravok
