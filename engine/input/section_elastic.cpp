// Elastic and elastic-plastic sections (a shape with its dimensions, areas
// and moments of inertia at the top and bottom of the section), and sections
// whose nonlinear bending curves the user gives point by point.
#include <string>

#include "input/input_ranges.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "input/section_reading.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Reads pile sections whose stiffness is given rather than computed, through two entry points that
// fill in.section. Read_Elastic_Section takes a shape code, which decides the lines that follow,
// then derives the diameter and the taper flag from them. Read_User_Bending sizes the curve arrays
// and reads one curve per axial thrust, completing each point with the stiffness or curvature that
// was not given. The readers return false as soon as an error has been raised, and their callers
// pass that on without reading further.
bool Shape_Is_Tapered(int shape) {
  return shape == kShapeRectangular || shape == kShapeCircular || shape == kShapePipe ||
         shape == kShapeEmbeddedPole;
}

// A value at the top and at the bottom of the section: members name_top
// and name_bottom.
bool Read_Top_Bottom(SectionInput& in, std::string_view name, std::string_view item,
                     double si_divisor, double& top, double& bottom) {
  // The suffixes make both the member names and the wording: "area" is read as area_top and
  // area_bottom. The bottom value is not read when the top one fails.
  const std::string base(name);
  const std::string words(item);
  return Read_Section_Scaled(in, base + "_top", words + " at top", si_divisor, top) &&
         Read_Section_Scaled(in, base + "_bottom", words + " at bottom", si_divisor, bottom);
}

bool Read_Areas_And_Inertias(SectionInput& in) {
  PileSection& s = in.section;
  // Reads four values in a fixed order: area at top and bottom, then inertia at top and bottom.
  return Read_Top_Bottom(in, "area", "area", kPerArea, s.area_top, s.area_bottom) &&
         Read_Top_Bottom(in, "inertia", "moment of inertia", kPerInertia, s.inertia_top,
                         s.inertia_bottom);
}

// Shapes 4 and 5: H-pile dimensions, one area and one moment of inertia.
bool Read_Untapered_Area(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Section_Scaled(in, "area", "area", kPerArea, s.area_top) ||
      !Read_Section_Scaled(in, "inertia", "moment of inertia", kPerInertia, s.inertia_top)) {
    return false;
  }
  // These shapes do not change along the section, so the bottom takes the top values and users of
  // the section need no special case.
  s.area_bottom = s.area_top;
  s.inertia_bottom = s.inertia_top;
  return true;
}

bool Read_Shape_Lines(SectionInput& in) {
  PileSection& s = in.section;
  // The order of the reads in a case is the order of the lines in the text. The member second_top
  // holds the depth of a rectangle but the wall thickness of a pipe.
  switch (s.ElasticShape) {
    case kShapeRectangular:
      return Read_Top_Bottom(in, "width", "width", kPerDimension, s.width_top, s.width_bottom) &&
             Read_Top_Bottom(in, "depth", "depth", kPerDimension, s.second_top, s.second_bottom) &&
             Read_Areas_And_Inertias(in);
    case kShapeCircular:
      return Read_Top_Bottom(in, "diameter", "diameter", kPerDimension, s.width_top,
                             s.width_bottom) &&
             Read_Areas_And_Inertias(in);
    case kShapePipe:
      return Read_Top_Bottom(in, "diameter", "diameter", kPerDimension, s.width_top,
                             s.width_bottom) &&
             Read_Top_Bottom(in, "wall_thickness", "wall thickness", kPerDimension, s.second_top,
                             s.second_bottom) &&
             Read_Areas_And_Inertias(in);
    case kShapeHStrong:
    case kShapeHWeak:
      if (!Read_H_Dimensions(in, s.flange_width, s.section_depth, s.flange_thickness,
                             s.web_thickness) ||
          !Read_Untapered_Area(in)) {
        return false;
      }
      // The width depends on the bending axis. With a flange width of 10 and a section depth of
      // 12, the strong axis gives 10 and the weak axis 12.
      s.width_top = s.ElasticShape == kShapeHStrong ? s.flange_width : s.section_depth;
      s.width_bottom = s.width_top;
      return true;
    case kShapeEmbeddedPole:
      return Read_Top_Bottom(in, "diameter", "pole diameter", kPerDimension, s.width_top,
                             s.width_bottom) &&
             Read_Areas_And_Inertias(in) &&
             Read_Section_Dimension(in, "hole_diameter", "diameter of drilled hole",
                                    s.hole_diameter);
    // Takes every code without a case of its own, so it relies on the range check that
    // Read_Elastic_Section makes first.
    default: {  // AISC shapes
      AiscShape shape;
      if (!Read_Aisc_Shape(in, shape) || !Read_Untapered_Area(in)) return false;
      Store_Aisc_Shape(shape, s);
      // A pipe has the same width about either axis, so its diameter is used whichever AISC code
      // was given.
      if (shape.type_code == kAiscPipeType) {
        s.width_top = shape.diameter;
      } else {
        s.width_top = s.ElasticShape == kShapeAiscStrong ? shape.flange_width : shape.section_depth;
      }
      s.width_bottom = s.width_top;
      return true;
    }
  }
}

std::string Curve_Name(const SectionInput& in, int thrust) {
  return Section_Item(in, "bending curve " + std::to_string(thrust));
}

// The value of a point that follows from the two given, EI = M / phi or
// phi = M / EI, bounded like a value read: a finite positive stiffness and a
// curvature of 0 (the origin) or 1e-15 to 1e15.
bool Check_Derived(SectionInput& in, std::string_view item, const double& value,
                   Quantity quantity) {
  return Check_Quantity(in.state, Section_Item(in, item), value, quantity);
}

// The curvatures of a curve never decrease from point to point: the
// stiffness of a node is looked up by its curvature, segment by segment.
bool Check_Curvatures_Ascend(SectionInput& in, int t) {
  const UserBendingCurves& user = in.section.user;
  const auto& curvature = user.curvature[static_cast<std::size_t>(t - 1)];
  // Starts at the second point, so a curve of one point passes. Equal curvatures pass too. For 0,
  // 0.001, 0.0008 the error names point 3 as smaller than point 2.
  for (int i = 1; i < user.nPoints[static_cast<std::size_t>(t - 1)]; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (curvature[k] >= curvature[k - 1]) continue;
    Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                          "the curvature at point " + std::to_string(i + 1) +
                              " is smaller than at point " + std::to_string(i) +
                              " (the curvature M / EI may not decrease along the curve).");
    return false;
  }
  return true;
}

// One user curve: moment and bending stiffness (or curvature) per point.
// Every point needs a positive bending stiffness; with curvatures, a point
// at the origin (0, 0) takes the stiffness of the point after it.
bool Read_User_Curve(SectionInput& in, int t) {
  UserBendingCurves& user = in.section.user;
  const bool with_curvature = in.section.b_UserMomentCurvature;
  // Curves are numbered from 1 in messages and stored from 0. The arrays must have been sized for
  // t by Size_User_Bending_Curves before this call.
  const auto ti = static_cast<std::size_t>(t - 1);
  const std::string thrust_item = "axial thrust of bending curve " + std::to_string(t);
  if (!Read_Section_Real(in, "thrust", thrust_item, user.thrust[ti]) ||
      !Read_Section_Count(in, "number of points of bending curve " + std::to_string(t), 1,
                          kMaxCurvePoints, Count("points", user.nPoints[ti]))) {
    return false;
  }
  // Opened after the thrust and the number of points, which belong to the curve itself and not to
  // its list of points.
  ModelScope points_scope(in.state, "points", ModelShape::kArray);
  const int points = user.nPoints[ti];
  auto& moment = user.moment[ti];
  auto& stiffness = user.stiffness[ti];
  auto& curvature = user.curvature[ti];
  for (int i = 0; i < points; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ModelScope entry(in.state, i);
    const std::string point = " at point " + std::to_string(i + 1);
    if (!Read_Section_Real(in, "moment", "bending moment" + point, moment[k])) return false;
    if (with_curvature) {
      if (!Read_Section_Real(in, "curvature", "curvature" + point, curvature[k])) return false;
      const bool origin = moment[k] == 0.0 && curvature[k] == 0.0;
      // Only the exact pair (0, 0) may have zero curvature, so the division below always has a
      // positive divisor.
      if (!origin && curvature[k] <= 0.0) {
        Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                              "the curvature" + point + " is not greater than zero.");
        return false;
      }
      // An origin point gets 0.0 as a placeholder, since 0 / 0 gives no stiffness.
      stiffness[k] = origin ? 0.0 : moment[k] / curvature[k];
      if (!Check_Derived(in, "bending stiffness (moment / curvature)" + point, stiffness[k],
                         Quantity::kStiffness)) {
        return false;
      }
      // Fills the placeholder of the point before. With (0, 0) and (100, 0.001), the stiffness 100
      // / 0.001 = 100000 is stored for both. It reaches back one point only, so of two origin
      // points in a row the first keeps 0 and is refused below.
      if (i > 0 && moment[k - 1] == 0.0 && curvature[k - 1] == 0.0) {
        stiffness[k - 1] = stiffness[k];
      }
    } else {
      if (!Read_Section_Real(in, "stiffness", "bending stiffness" + point, stiffness[k])) {
        return false;
      }
      // Must come before the division: a moment of 100 with a stiffness of 50000 gives a curvature
      // of 0.002.
      if (stiffness[k] <= 0.0) {
        Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                              "the bending stiffness" + point + " is not greater than zero.");
        return false;
      }
      curvature[k] = moment[k] / stiffness[k];
      if (!Check_Derived(in, "curvature (moment / bending stiffness)" + point, curvature[k],
                         Quantity::kNotNegative)) {
        return false;
      }
    }
    // A point whose stiffness is still unknown is an origin point waiting
    // for the next one; any other point must have a positive stiffness.
    const bool waiting = with_curvature && moment[k] == 0.0 && curvature[k] == 0.0;
    if (!waiting && stiffness[k] <= 0.0) {
      Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                            "the bending stiffness" + point + " is not greater than zero.");
      return false;
    }
  }
  // Finds placeholders that were never filled, such as an origin point at the end of the curve.
  // This can be known only after the last point has been read.
  for (int i = 0; i < points; ++i) {
    if (stiffness[static_cast<std::size_t>(i)] > 0.0) continue;
    Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                          "no point with a positive stiffness follows the origin point " +
                              std::to_string(i + 1) + ".");
    return false;
  }
  // Reached when stiffnesses are given; with curvatures, a single point at zero moment has already
  // failed in the loop above.
  if (points == 1 && moment[0] == 0.0) {
    Stop_With_Curve_Error(in.state, Curve_Name(in, t),
                          "its only point is at zero moment, which defines no curve.");
    return false;
  }
  // Needed for given stiffnesses too, where rising moments do not ensure rising curvatures: 100 /
  // 50000 = 0.002 followed by 110 / 110000 = 0.001 is refused.
  return Check_Curvatures_Ascend(in, t);
}

}  // namespace

bool Read_Elastic_Section(SectionInput& in, bool with_plastic_moments) {
  PileSection& s = in.section;
  Put_Line(in.state.messages,
           (with_plastic_moments ? "Reading elastic-plastic section properties for Section "
                                 : "Reading elastic section properties for Section ") +
               std::to_string(in.number));
  ModelScope scope(in.state, "elastic", ModelShape::kObject);
  // The shape is read first because it decides whether a bottom plastic moment is read and which
  // dimension lines follow.
  if (!Read_Section_Code(in, "shape", "elastic shape", kElasticShapeNames, s.ElasticShape)) {
    return false;
  }
  if (s.ElasticShape < kShapeRectangular || s.ElasticShape > kShapeAiscWeak) {
    Stop_With_Code_Error(in.state, Section_Item(in, "elastic shape"), s.ElasticShape, "1 to 8");
    return false;
  }
  if (!Read_Section_Real(in, "elastic_modulus", "modulus of elasticity", s.elastic_modulus)) {
    return false;
  }
  if (with_plastic_moments) {
    if (!Read_Section_Real(in, "plastic_moment_top", "plastic moment capacity at top",
                           s.plastic_moment_top)) {
      return false;
    }
    // The top value stands for the whole section unless the shape can taper, in which case the
    // read below replaces it.
    s.plastic_moment_bottom = s.plastic_moment_top;
    if (Shape_Is_Tapered(s.ElasticShape) &&
        !Read_Section_Real(in, "plastic_moment_bottom", "plastic moment capacity at bottom",
                           s.plastic_moment_bottom)) {
      return false;
    }
  }
  if (!Read_Shape_Lines(in)) return false;
  // Must follow Read_Shape_Lines, which sets these values. An embedded pole takes the diameter of
  // its drilled hole, not that of the pole.
  s.diameter = s.ElasticShape == kShapeEmbeddedPole ? s.hole_diameter : s.width_top;
  // Only the moments of inertia decide: a circular section with different diameters but equal
  // inertias at both ends does not count as tapered.
  s.b_Tapered = Shape_Is_Tapered(s.ElasticShape) && s.inertia_top != s.inertia_bottom;
  return true;
}

bool Read_User_Bending(SectionInput& in) {
  UserBendingCurves& user = in.section.user;
  if (!Read_Section_Count(in, "number of axial thrust values", 1, kMaxThrusts,
                          Count("user_curves", user.nThrusts))) {
    return false;
  }
  // Has to come between the count and the loop, because Read_User_Curve writes into the arrays by
  // index.
  Size_User_Bending_Curves(user, user.nThrusts);
  ModelScope curves(in.state, "user_curves", ModelShape::kArray);
  for (int t = 1; t <= user.nThrusts; ++t) {
    ModelScope entry(in.state, t - 1);
    if (!Read_User_Curve(in, t)) return false;
  }
  return true;
}

}  // namespace ravok
