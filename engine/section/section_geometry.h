// Plane geometry of the slice method: areas of circles and polygons cut by
// horizontal lines, the outlines of the sliced sections, and rotation of
// coordinates to the direction of loading. Ordinates y are positive toward
// the compression face; "below a level" means y <= level.
#pragma once

#include <span>

#include "records/section_work.h"

namespace ravok {

// Area of a circle of diameter D above a chord at distance h below the top
// of the circle: D^2/8 (2t - sin 2t) with t the half-angle of the chord,
// cos t = 1 - 2h/D. 0 for h <= 0 and pi D^2/4 for h >= D.
double fn_Circular_Segment_Area(double diameter, double h);

// Area of a closed polygon (half the shoelace sum, positive for
// counter-clockwise vertices).
double fn_Polygon_Area(std::span<const double> x, std::span<const double> y);

// Area of the part of a closed polygon at or below `level`: the polygon
// clipped by the half-plane y <= level (Sutherland and Hodgman, 1974), its
// consecutive points closer than 1e-4 (squared distance 1e-8) merged.
double fn_Polygon_Area_Below(std::span<const double> x, std::span<const double> y, double level);

// Area of a closed polygon between two levels (top >= bottom).
double fn_Polygon_Area_Between(std::span<const double> x, std::span<const double> y, double top,
                               double bottom);

// Rotates the outline's vertices by `angle` radians into xr, yr:
// x' = x cos a - y sin a, y' = x sin a + y cos a.
void Rotate_Outline(Outline& outline, double angle);

// Outlines about the section centre (w the width along x, h the depth along
// y, c the corner chamfer).
void Make_Rectangle_Outline(Outline& outline, double w, double h);
void Make_Octagon_Outline(Outline& outline, double w);  // flat-to-flat width w
void Make_Chamfered_Square_Outline(Outline& outline, double w, double c);
// Two flanges and a web: strong axis with the flanges across y (depth along
// y), weak axis with the web along x (flange width along y).
void Make_H_Outline(Outline& outline, const HSectionShape& h);

}  // namespace ravok
