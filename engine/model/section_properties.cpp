// Section properties at a distance along the pile: width, area, moment of
// inertia and bending stiffness, from the section property points (top and
// bottom of every section). Between two points the properties vary linearly;
// elastic and elastic-plastic sections of a known shape instead follow the
// geometry of the shape, so that a tapered rectangle or circle has the area
// and inertia of its interpolated dimensions rather than of linearly
// interpolated areas and inertias.
//
// Units are internal: lengths in inches or metres, E in psi or kPa, so EI is
// in lb-in^2 or kN-m^2.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/node_table.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// pi/4 and pi/64, the area and inertia factors of a circle on its diameter.
constexpr double kPiOver4 = std::numbers::pi / 4.0;
constexpr double kPiOver64 = std::numbers::pi / 64.0;

// Entered areas and inertias count as consistent with the dimensions when
// they agree to this relative tolerance (input typed to six or more figures).
constexpr double kAgreementTolerance = 1.0e-6;

// A straight line v(x) = intercept + slope * x over the length of a section,
// through the top and bottom values of a quantity.
struct Line {
  double slope = 0.0;
  double intercept = 0.0;
  double At(double x) const { return intercept + slope * x; }
  bool Flat() const { return slope == 0.0; }
};

Line Line_Through(double top_depth, double bottom_depth, double top_value, double bottom_value) {
  if (top_value == bottom_value || bottom_depth == top_depth) return {0.0, top_value};
  const double slope = (bottom_value - top_value) / (bottom_depth - top_depth);
  return {slope, bottom_value - slope * bottom_depth};
}

bool fn_Agree(double a, double b) {
  return std::fabs(a - b) <= kAgreementTolerance * std::max(std::fabs(a), std::fabs(b));
}

SectionAtDepth Point_Values(const SectionPropertyPoint& point, int section) {
  SectionAtDepth at;
  at.section = section;
  at.width = point.width;
  at.second_width = point.second_width;
  at.area = point.area;
  at.inertia = point.inertia;
  at.EI = point.elastic_modulus * point.inertia;
  return at;
}

double Pipe_Area(double diameter, double wall) {
  const double inside = diameter - 2.0 * wall;
  return kPiOver4 * (diameter * diameter - inside * inside);
}

double Pipe_Inertia(double diameter, double wall) {
  const double inside = diameter - 2.0 * wall;
  const double d2 = diameter * diameter;
  const double i2 = inside * inside;
  return kPiOver64 * (d2 * d2 - i2 * i2);
}

// The geometry of one elastic section between its top point and its bottom
// point, at distance x.
struct ElasticSpan {
  const PileSection& section;
  const SectionPropertyPoint& top;  // point k-1
  double top_depth = 0.0;
  double bottom_depth = 0.0;
  double x = 0.0;

  Line Of(double top_value, double bottom_value) const {
    return Line_Through(top_depth, bottom_depth, top_value, bottom_value);
  }
  Line Stiffness() const {
    const double e = section.elastic_modulus;
    return Of(e * section.inertia_top, e * section.inertia_bottom);
  }
  Line First() const { return Of(section.width_top, section.width_bottom); }
  Line Second() const { return Of(section.second_top, section.second_bottom); }
  // Entered area and inertia interpolated linearly along the section: the
  // fallback when the shape gives no usable equivalent dimension.
  void Linear_Area_And_Inertia(SectionAtDepth& at) const {
    at.area = Of(section.area_top, section.area_bottom).At(x);
    at.inertia = Of(section.inertia_top, section.inertia_bottom).At(x);
  }
};

// Rectangle of width w and depth d (bending about the axis parallel to w).
void Rectangle_At(const ElasticSpan& span, SectionAtDepth& at) {
  const PileSection& s = span.section;
  const Line w = span.First();
  const Line d = span.Second();
  if (span.Stiffness().Flat() && w.Flat() && d.Flat()) {
    at = Point_Values(span.top, at.section);
    return;
  }
  const double wx = w.At(span.x);
  at.width = wx;
  const auto consistent = [](double width, double depth, double area, double inertia) {
    return fn_Agree(area, width * depth) && fn_Agree(inertia, width * depth * depth * depth / 12.0);
  };
  if (consistent(s.width_top, s.second_top, s.area_top, s.inertia_top) &&
      consistent(s.width_bottom, s.second_bottom, s.area_bottom, s.inertia_bottom)) {
    const double dx = d.At(span.x);
    at.area = wx * dx;
    at.inertia = at.area * dx * dx / 12.0;
    return;
  }
  if (wx <= 0.0) {
    span.Linear_Area_And_Inertia(at);
    return;
  }
  // Depths equivalent to the entered areas (A / w) and inertias
  // ((12 I / w)^(1/3)) at the top and bottom, each varied linearly.
  const Line depth_for_area = span.Of(s.area_top / wx, s.area_bottom / wx);
  at.area = wx * depth_for_area.At(span.x);
  const Line depth_for_inertia =
      span.Of(std::cbrt(12.0 * s.inertia_top / wx), std::cbrt(12.0 * s.inertia_bottom / wx));
  const double di = depth_for_inertia.At(span.x);
  at.inertia = wx * di * di * di / 12.0;
}

// Solid circle of diameter D.
void Circle_At(const ElasticSpan& span, SectionAtDepth& at) {
  const PileSection& s = span.section;
  const Line diameter = span.First();
  if (span.Stiffness().Flat() && diameter.Flat()) {
    at = Point_Values(span.top, at.section);
    at.width = s.width_top;
    return;
  }
  const double dx = diameter.At(span.x);
  at.width = dx;
  const auto consistent = [](double d, double area, double inertia) {
    return fn_Agree(area, kPiOver4 * d * d) && fn_Agree(inertia, kPiOver64 * d * d * d * d);
  };
  if (consistent(s.width_top, s.area_top, s.inertia_top) &&
      consistent(s.width_bottom, s.area_bottom, s.inertia_bottom)) {
    at.area = kPiOver4 * dx * dx;
    at.inertia = kPiOver64 * dx * dx * dx * dx;
    return;
  }
  // Diameters equivalent to the entered areas, sqrt(4 A / pi), and inertias,
  // (64 I / pi)^(1/4), each varied linearly.
  const Line for_area =
      span.Of(std::sqrt(s.area_top / kPiOver4), std::sqrt(s.area_bottom / kPiOver4));
  const double da = for_area.At(span.x);
  at.area = kPiOver4 * da * da;
  const Line for_inertia = span.Of(std::pow(s.inertia_top / kPiOver64, 0.25),
                                   std::pow(s.inertia_bottom / kPiOver64, 0.25));
  const double di = for_inertia.At(span.x);
  at.inertia = kPiOver64 * di * di * di * di;
}

// Circular pipe of outside diameter D and wall thickness t.
void Pipe_At(const ElasticSpan& span, SectionAtDepth& at) {
  const PileSection& s = span.section;
  const Line diameter = span.First();
  const Line wall = span.Second();
  if (span.Stiffness().Flat() && diameter.Flat() && wall.Flat()) {
    at = Point_Values(span.top, at.section);
    at.width = s.width_top;
    return;
  }
  const double dx = diameter.At(span.x);
  at.width = dx;
  const auto consistent = [](double d, double t, double area, double inertia) {
    return fn_Agree(area, Pipe_Area(d, t)) && fn_Agree(inertia, Pipe_Inertia(d, t));
  };
  if (consistent(s.width_top, s.second_top, s.area_top, s.inertia_top) &&
      consistent(s.width_bottom, s.second_bottom, s.area_bottom, s.inertia_bottom)) {
    const double tx = wall.At(span.x);
    at.area = Pipe_Area(dx, tx);
    at.inertia = Pipe_Inertia(dx, tx);
    return;
  }
  // Keep the wall-to-diameter ratio r of each end and find the outside
  // diameters whose pipes of that ratio have the entered area and inertia:
  // A = pi/4 D^2 (1 - c^2), I = pi/64 D^4 (1 - c^4) with c = 1 - 2r.
  const double r_top = s.width_top > 0.0 ? s.second_top / s.width_top : 0.0;
  const double r_bottom = s.width_bottom > 0.0 ? s.second_bottom / s.width_bottom : 0.0;
  const bool ratios_usable = r_top > 0.0 && r_top < 1.0 && r_bottom > 0.0 && r_bottom < 1.0;
  if (!ratios_usable) {
    // A solid end (r = 0) or a wall at least the diameter has no equivalent
    // pipe diameter: the entered values are interpolated instead.
    span.Linear_Area_And_Inertia(at);
    return;
  }
  const double c_top = 1.0 - 2.0 * r_top;
  const double c_bottom = 1.0 - 2.0 * r_bottom;
  const double c2_top = c_top * c_top;
  const double c2_bottom = c_bottom * c_bottom;
  const Line for_area = span.Of(std::sqrt(s.area_top / kPiOver4 / (1.0 - c2_top)),
                                std::sqrt(s.area_bottom / kPiOver4 / (1.0 - c2_bottom)));
  const Line for_inertia =
      span.Of(std::pow(s.inertia_top / kPiOver64 / (1.0 - c2_top * c2_top), 0.25),
              std::pow(s.inertia_bottom / kPiOver64 / (1.0 - c2_bottom * c2_bottom), 0.25));
  // Pipes whose wall is the top ratio times the equivalent diameter.
  const double da = for_area.At(span.x);
  const double di = for_inertia.At(span.x);
  at.area = Pipe_Area(da, r_top * da);
  at.inertia = Pipe_Inertia(di, r_top * di);
}

// Pole set in a drilled hole: the soil sees the hole, the pile bends as the
// pole.
void Embedded_Pole_At(const ElasticSpan& span, SectionAtDepth& at) {
  const PileSection& s = span.section;
  at.width = s.hole_diameter;
  at.second_width = s.width_top;
  if (span.Stiffness().Flat() && span.First().Flat()) {
    at.area = span.top.area;
    at.inertia = span.top.inertia;
    return;
  }
  span.Linear_Area_And_Inertia(at);
}

void Elastic_Shape_At(const ElasticSpan& span, SectionAtDepth& at) {
  const PileSection& s = span.section;
  switch (s.ElasticShape) {
    case kShapeRectangular:
      Rectangle_At(span, at);
      break;
    case kShapeCircular:
      Circle_At(span, at);
      break;
    case kShapePipe:
      Pipe_At(span, at);
      break;
    case kShapeHStrong:
    case kShapeHWeak:
    case kShapeAiscStrong:
    case kShapeAiscWeak:
      // Rolled shapes are prismatic: the width (flange width about the
      // strong axis, section depth about the weak axis, outside diameter of
      // a pipe shape) and the top area and inertia hold along the section.
      at.width = s.width_top;
      at.second_width = 0.0;
      at.area = s.area_top;
      at.inertia = s.inertia_top;
      break;
    case kShapeEmbeddedPole:
      Embedded_Pole_At(span, at);
      break;
    default:
      return;  // no shape: keep the linear interpolation
  }
  at.EI = s.elastic_modulus * at.inertia;
}

}  // namespace

SectionAtDepth Section_Properties_At(const RunState& state, double x) {
  const SectionTable& table = state.model.sections;
  const int points = std::clamp(table.nPropertyPoints, 0, kMaxSectionPoints);
  if (points < 2) return SectionAtDepth{};
  // Point k (1-based) of the table.
  const auto point = [&table](int k) -> const SectionPropertyPoint& {
    return table.point[static_cast<std::size_t>(k - 1)];
  };

  // The first point at or below x. A distance on the boundary of two
  // sections finds the bottom point of the upper one first.
  int k = 2;
  while (k <= points && x > point(k).distance) ++k;
  if (k > points || x == point(points).distance) return Point_Values(point(points), points / 2);
  if (x == point(k).distance) return Point_Values(point(k), k / 2);

  const SectionPropertyPoint& upper = point(k - 1);
  const SectionPropertyPoint& lower = point(k);
  const int section = k / 2;
  const double span_length = lower.distance - upper.distance;
  const double f = span_length > 0.0 ? (x - upper.distance) / span_length : 1.0;
  const auto lerp = [f](double a, double b) { return a + f * (b - a); };

  // Linear variation between the points; the stiffness is interpolated as
  // the product E I, not as E and I separately.
  SectionAtDepth at;
  at.section = section;
  at.width = lerp(upper.width, lower.width);
  at.second_width = lerp(upper.second_width, lower.second_width);
  at.area = lerp(upper.area, lower.area);
  at.inertia = lerp(upper.inertia, lower.inertia);
  at.EI = lerp(upper.elastic_modulus * upper.inertia, lower.elastic_modulus * lower.inertia);

  const PileSection& s = table.section[static_cast<std::size_t>(section - 1)];
  if (s.SectionKind == kElastic || s.SectionKind == kElasticPlastic) {
    const ElasticSpan span{s, upper, upper.distance, lower.distance, x};
    Elastic_Shape_At(span, at);
  }
  return at;
}

}  // namespace ravok
