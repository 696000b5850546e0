/*
 * Computes areas cut by horizontal levels and builds the vertex lists of the section outlines. A
 * strip of a polygon is the difference of two clipped areas, and each clip works in a local
 * buffer, so no state survives a call. The outline makers list their vertices counter-clockwise
 * about the origin and fill the rotated copy at angle zero, so xr and yr are usable at once. Later
 * rotations start again from x and y, so angles do not accumulate.
 */
#include "section/section_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ravok {

// Example: diameter 2 and h = 0.5 give b = 0.5, t = pi/3 and an area of 0.5 (2.0944 - 0.8660) =
// 0.614.
double fn_Circular_Segment_Area(double diameter, double h) {
  if (diameter <= 0.0 || h <= 0.0) return 0.0;
  if (h >= diameter) return std::numbers::pi * diameter * diameter / 4.0;
  // b = cos t, the distance of the chord from the centre in radii.
  double b = 1.0 - h / (0.5 * diameter);
  // With h strictly between 0 and the diameter, b can pass 1 only by rounding; it is snapped back
  // here.
  if (std::abs(b) > 1.0 && std::abs(b) - 1.0 < 1e-12) b = b > 0.0 ? 1.0 : -1.0;
  double t = 0.5 * std::numbers::pi;
  // Near the centre b is almost 0 and cannot be a divisor, so t keeps its preset pi/2, the half
  // circle.
  if (std::abs(b) >= 1e-12) {
    t = std::atan(std::sqrt(std::abs(1.0 - b * b)) / b);
    // The arctangent is negative for a chord below the centre. At h = 0.75 D, b = -0.5 gives
    // -pi/3, and adding pi restores t = 2 pi/3.
    if (b < 0.0) t += std::numbers::pi;
  }
  return diameter * diameter / 8.0 * (2.0 * t - std::sin(2.0 * t));
}

double fn_Polygon_Area(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 3) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    sum += x[i] * y[j] - x[j] * y[i];
  }
  return 0.5 * sum;
}

namespace {

// Clipped polygon: at most two points per input edge.
constexpr std::size_t kClipCapacity = 2 * kMaxOutlineVertices;

struct ClipBuffer {
  std::array<double, kClipCapacity> x{};
  std::array<double, kClipCapacity> y{};
  std::size_t n = 0;
};

// Appends a point unless it repeats the last one (squared distance < 1e-8).
void Push(ClipBuffer& out, double x, double y) {
  if (out.n > 0) {
    const double dx = x - out.x[out.n - 1];
    const double dy = y - out.y[out.n - 1];
    if (dx * dx + dy * dy < 1e-8) return;
  }
  if (out.n >= kClipCapacity) return;
  out.x[out.n] = x;
  out.y[out.n] = y;
  ++out.n;
}

}  // namespace

double fn_Polygon_Area_Below(std::span<const double> x, std::span<const double> y, double level) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 3) return 0.0;
  ClipBuffer out;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const bool start_inside = y[i] <= level;
    const bool end_inside = y[j] <= level;
    // One end is at or below the level and the other above it, so the ordinates differ and the
    // division below cannot be by zero.
    if (start_inside != end_inside) {
      // The edge crosses the level: x interpolated linearly at y = level.
      const double f = (level - y[i]) / (y[j] - y[i]);
      Push(out, x[i] + f * (x[j] - x[i]), level);
    }
    // Only the end point is added, because the start point was handled as the end of the preceding
    // edge.
    if (end_inside) Push(out, x[j], y[j]);
  }
  // Push compares neighbours only, so a last point that coincides with the first is removed here.
  if (out.n > 1) {
    const double dx = out.x[out.n - 1] - out.x[0];
    const double dy = out.y[out.n - 1] - out.y[0];
    if (dx * dx + dy * dy < 1e-8) --out.n;
  }
  if (out.n < 3) return 0.0;
  // The absolute value makes the result independent of the direction in which the vertices run.
  return std::abs(fn_Polygon_Area(std::span<const double>(out.x.data(), out.n),
                                  std::span<const double>(out.y.data(), out.n)));
}

double fn_Polygon_Area_Between(std::span<const double> x, std::span<const double> y, double top,
                               double bottom) {
  return fn_Polygon_Area_Below(x, y, top) - fn_Polygon_Area_Below(x, y, bottom);
}

void Rotate_Outline(Outline& outline, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (std::size_t i = 0; i < static_cast<std::size_t>(outline.n); ++i) {
    outline.xr[i] = outline.x[i] * c - outline.y[i] * s;
    outline.yr[i] = outline.x[i] * s + outline.y[i] * c;
  }
}

namespace {

void Set_Vertices(Outline& outline, std::span<const double> xy) {
  outline.n = static_cast<int>(xy.size() / 2);
  for (std::size_t i = 0; i < xy.size() / 2; ++i) {
    outline.x[i] = xy[2 * i];
    outline.y[i] = xy[2 * i + 1];
  }
  Rotate_Outline(outline, 0.0);
}

}  // namespace

void Make_Rectangle_Outline(Outline& outline, double w, double h) {
  const double a = 0.5 * w;
  const double b = 0.5 * h;
  const double xy[] = {-a, -b, a, -b, a, b, -a, b};
  Set_Vertices(outline, xy);
}

void Make_Octagon_Outline(Outline& outline, double w) {
  // 0.2071 w is half the side of a regular octagon of flat-to-flat width w,
  // (sqrt 2 - 1) w / 2, to four figures.
  const double s = 0.2071 * w;
  const double a = 0.5 * w;
  const double xy[] = {s, -a, a, -s, a, s, s, a, -s, a, -a, s, -a, -s, -s, -a};
  Set_Vertices(outline, xy);
}

void Make_Chamfered_Square_Outline(Outline& outline, double w, double c) {
  const double a = 0.5 * w;
  // Without a chamfer the eight-point list would hold each corner twice, so the plain rectangle is
  // used.
  if (c <= 0.0) {
    Make_Rectangle_Outline(outline, w, w);
    return;
  }
  const double xy[] = {a - c,  -a, a,  -a + c, a,  a - c,  a - c,  a,
                       -a + c, a,  -a, a - c,  -a, -a + c, -a + c, -a};
  Set_Vertices(outline, xy);
}

void Make_H_Outline(Outline& outline, const HSectionShape& h) {
  const double b = 0.5 * h.flange_width;
  const double d = 0.5 * h.depth;
  const double tf = h.flange_thickness;
  const double tw = 0.5 * h.web_thickness;
  if (!h.b_WeakAxis) {
    const double xy[] = {-b, -d, b,  -d, b,  -d + tf, tw,  -d + tf, tw,  d - tf,  b,  d - tf,
                         b,  d,  -b, d,  -b, d - tf,  -tw, d - tf,  -tw, -d + tf, -b, -d + tf};
    Set_Vertices(outline, xy);
    return;
  }
  const double xy[] = {-d, -b, -d + tf, -b, -d + tf, -tw, d - tf,  -tw, d - tf,  -b, d,  -b,
                       d,  b,  d - tf,  b,  d - tf,  tw,  -d + tf, tw,  -d + tf, b,  -d, b};
  Set_Vertices(outline, xy);
}

}  // namespace ravok
