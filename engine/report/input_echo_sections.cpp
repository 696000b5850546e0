// Echo of the pile: its length, the pile diameters at the section property
// points, and the structural properties of every section.
#include <string>

#include "records/unit_system.h"
#include "report/input_echo_detail.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Labels and scale factors of section values. SI dimensions are stored in
// meters; they are echoed in the millimeters of the input data file.
struct SectionUnits {
  // The three scales follow the powers of the length conversion from meters to millimeters: 1e3
  // for a dimension, 1e6 for an area and 1e12 for a moment of inertia. In US units all three are
  // 1.
  double dimension_scale;  // stored dimension -> echoed dimension
  double area_scale;
  double inertia_scale;
  // Unit of the section length, which is echoed as stored in feet or meters, unlike the
  // cross-section dimensions below it.
  const char* length;
  const char* dimension;
  const char* area;
  const char* inertia;
  // Stress, moment, stiffness and force have a label but no scale, because they are printed in the
  // unit in which they are stored.
  const char* stress;
  const char* moment;
  const char* stiffness;
  const char* force;
};

// Code 1 selects US units and any other code falls through to SI. Both returns fill SectionUnits
// by position, so a field added or moved in the struct needs the same change in both lists, or
// labels and scales would shift silently.
SectionUnits Units_For(int iunits) {
  if (iunits == 1) {
    return {1.0, 1.0, 1.0, "ft", "in", "sq. in.", "in^4", "psi", "in-lb", "lb-in^2", "lbs"};
  }
  // For example, a stored width of 0.5 m prints as 500 mm, and a stored inertia of 1e-4 m^4 prints
  // as 1e8 mm^4.
  return {1.0e3, 1.0e6, 1.0e12, "m", "mm", "sq. mm", "mm^4", "kPa", "kN-m", "kN-m^2", "kN"};
}

// Returns the words that complete "Section n is ...". The table is indexed directly by the section
// kind, so its entries must stay in the order of the kind codes: index 4 is the steel pipe, 11 the
// elastic pile and 18 the AISC weak axis pile.
const char* Kind_Wording(const PileSection& s) {
  static constexpr const char* kWording[] = {
      "a rectangular concrete pile",
      "a round drilled shaft, bored pile, or CIDH pile",
      "a drilled shaft with permanent casing",
      "",  // kind 3: by its core
      "a steel pipe pile",
      "a round prestressed concrete pile",
      "a circular prestressed concrete pile with void",
      "a square prestressed concrete pile",
      "a square prestressed concrete pile with void",
      "an octagonal prestressed concrete pile",
      "an octagonal prestressed concrete pile with void",
      "an elastic pile",
      "an elastic pile with a specified moment capacity",
      "a pile with user-defined nonlinear bending properties",
      "a micropile",
      "a H strong axis steel pile",
      "a H weak axis steel pile",
      "a AISC strong axis steel pile",
      "a AISC weak axis steel pile",
  };
  const int kind = s.SectionKind;
  // Must be settled before the table is used, since the table entry for this kind is an empty
  // string. A core that is neither an H nor an AISC section is described as a pipe.
  if (kind == kCasedShaftWithCore) {
    if (s.core_kind == kCoreHStrong || s.core_kind == kCoreHWeak) {
      return "a drilled shaft with casing and H section core/insert";
    }
    if (s.core_kind == kCoreAiscStrong || s.core_kind == kCoreAiscWeak) {
      return "a drilled shaft with casing and AISC section core/insert";
    }
    return "a drilled shaft with casing and pipe core";
  }
  // An AISC pipe has no strong or weak axis to name, so the type code overrides the wording of
  // both AISC kinds.
  if ((kind == kAiscStrong || kind == kAiscWeak) && s.aisc_type_code == kAiscPipeType) {
    return "a AISC pipe steel pile";
  }
  // Keeps the index inside the table. A kind outside the range still gives a complete sentence in
  // the report.
  if (kind < kRectangularConcrete || kind > kAiscWeak) return "of an unknown kind";
  return kWording[kind];
}

const char* Shape_Name(int shape) {
  static constexpr const char* kShapes[] = {
      "Rectangular",       "Circular",      "Circular Pipe",    "Steel H Strong Axis",
      "Steel H Weak Axis", "Embedded Pole", "AISC Strong Axis", "AISC Weak Axis"};
  // Shape codes start at 1 while the array starts at 0, hence the subtraction: code 1 reads entry
  // 0, "Rectangular". The range test has to come first, because a code of 0 would otherwise index
  // entry -1.
  if (shape < kShapeRectangular || shape > kShapeAiscWeak) return "Unknown";
  return kShapes[shape - 1];
}

// Writes labelled values of one section, applying the scale and unit that fit each quantity. It
// holds references to the report and the section, so an object must not outlive the run state it
// was made from; Echo_Section creates one per call.
class SectionEcho {
 public:
  // The unit set is picked once here, so the methods below need no unit tests of their own.
  // User_Curves is the exception and is handed the unit code, as its headings use other spellings.
  SectionEcho(RunState& state, const PileSection& section)
      : report_(state.report), s_(section), u_(Units_For(state.model.options.IUNITS)) {}

  // Callers pass the stored value. Scaling happens here and in the two methods that follow, so a
  // value converted beforehand would be scaled twice.
  void Dimension(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value * u_.dimension_scale, u_.dimension);
  }
  void Area(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value * u_.area_scale, u_.area);
  }
  void Inertia(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value * u_.inertia_scale, u_.inertia);
  }
  void Stress(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value, u_.stress);
  }
  void Moment(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value, u_.moment);
  }
  void Stiffness(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value, u_.stiffness);
  }
  void Force(std::string_view label, double value) {
    Write_Labelled_Number(report_, label, value, u_.force);
  }
  void Length() { Write_Labelled_Number(report_, "   Length of section", s_.length, u_.length); }
  // The labels come from the caller because the same two names are echoed either for the pile
  // itself or for the core inside a casing.
  void Aisc_Names(std::string_view type_label, std::string_view name_label) {
    Write_Labelled_Text(report_, type_label, s_.aisc_type);
    Write_Labelled_Text(report_, name_label, s_.aisc_name);
  }

  // Area and inertia are parameters, while the plate dimensions come from the section.
  // Elastic_Shape passes the top values, so one set of lines describes the whole section.
  void H_Lines(double area, double inertia) {
    Dimension("   Flange Width", s_.flange_width);
    Dimension("   Section Depth", s_.section_depth);
    Dimension("   Flange Thickness", s_.flange_thickness);
    Dimension("   Web Thickness", s_.web_thickness);
    Area("   Section Area", area);
    Inertia("   Moment of Inertia", inertia);
    Stress("   Elastic Modulus", s_.elastic_modulus);
  }

  // Shared by the rectangular, circular and pipe shapes, whose area and inertia may differ between
  // the top and the bottom of the section.
  void Tapered_Areas() {
    Area("   Top Area", s_.area_top);
    Area("   Bottom Area", s_.area_bottom);
    Inertia("   Moment of Inertia at Top", s_.inertia_top);
    Inertia("   Moment of Inertia at Bottom", s_.inertia_bottom);
    Stress("   Elastic Modulus", s_.elastic_modulus);
  }

  // Kinds 11 and 12: the shape's dimensions, areas and moments of inertia.
  void Elastic_Shape() {
    // The meaning of the stored fields depends on the shape: second_top and second_bottom are
    // section depths for a rectangle but wall thicknesses for a pipe. A new shape must choose its
    // labels to match what its fields hold.
    switch (s_.ElasticShape) {
      case kShapeRectangular:
        Dimension("   Width of top of section", s_.width_top);
        Dimension("   Width of bottom of section", s_.width_bottom);
        Dimension("   Top Section Depth", s_.second_top);
        Dimension("   Bottom Section Depth", s_.second_bottom);
        Tapered_Areas();
        break;
      case kShapeCircular:
      case kShapePipe:
        Dimension("   Width of top of section", s_.width_top);
        Dimension("   Width of bottom of section", s_.width_bottom);
        // A solid circular shape has no wall, so only the pipe adds these two lines to the common
        // ones.
        if (s_.ElasticShape == kShapePipe) {
          Dimension("   Wall Thickness at Top", s_.second_top);
          Dimension("   Wall Thickness at Bottom", s_.second_bottom);
        }
        Tapered_Areas();
        break;
      case kShapeEmbeddedPole:
        // The hole and the pole have separate diameters here; the width fields hold those of the
        // pole, and the areas and inertias are labelled as the pole's too.
        Dimension("   Diameter of drilled hole", s_.hole_diameter);
        Dimension("   Pole diameter at top of section", s_.width_top);
        Dimension("   Pole diameter at bottom of section", s_.width_bottom);
        Area("   Pole area at top of section", s_.area_top);
        Area("   Pole area at bottom of section", s_.area_bottom);
        Inertia("   Moment of inertia at top of section", s_.inertia_top);
        Inertia("   Moment of inertia at bottom of section", s_.inertia_bottom);
        Stress("   Elastic modulus of pole", s_.elastic_modulus);
        Bending_Stiffness("   Computed EI at top of section",
                          "   Computed EI at bottom of section");
        break;
      case kShapeAiscStrong:
      case kShapeAiscWeak:
        Aisc_Names("   AISC Section Type          ", "   AISC Section Name          ");
        H_Lines(s_.area_top, s_.inertia_top);
        break;
      // Also catches any shape code not listed above, which is then echoed with the H-pile lines.
      default:  // H-piles
        H_Lines(s_.area_top, s_.inertia_top);
        break;
    }
  }

  // E (psi or kPa) times I (in^4 or m^4, as stored) gives EI in lb-in^2 or
  // kN-m^2.
  void Bending_Stiffness(std::string_view top_label, std::string_view bottom_label) {
    // For example, 2.9e7 psi x 100 in^4 = 2.9e9 lb-in^2, and 2.0e8 kPa x 1e-4 m^4 = 2.0e4 kN-m^2.
    // The product must use the stored inertia: with the echoed mm^4 value the SI result would be
    // 1e12 times too large.
    Stiffness(top_label, s_.elastic_modulus * s_.inertia_top);
    Stiffness(bottom_label, s_.elastic_modulus * s_.inertia_bottom);
  }

  // Shapes that may taper read a plastic moment at the top and the bottom.
  void Elastic_Plastic_Extras() {
    // The remaining shapes, the H and AISC sections, do not taper here, so the top moment stands
    // for the whole section.
    const int shape = s_.ElasticShape;
    if (shape == kShapeRectangular || shape == kShapeCircular || shape == kShapePipe ||
        shape == kShapeEmbeddedPole) {
      Moment("   Plastic moment capacity at top of section", s_.plastic_moment_top);
      Moment("   Plastic moment capacity at bottom of section", s_.plastic_moment_bottom);
    } else {
      Moment("   Plastic moment capacity of section", s_.plastic_moment_top);
    }
    Bending_Stiffness("   Elastic bending stiffness at top of section",
                      "   Elastic bending stiffness at bottom of section");
  }

  // Prints one table per axial thrust force, with moment, stiffness and curvature side by side.
  // The curvature flag changes only the wording: it tells the reader which of the last two columns
  // was given and which was computed, while the three arrays are read in the same way.
  void User_Curves(int iunits) {
    const UserBendingCurves& user = s_.user;
    const bool curvature = s_.b_UserMomentCurvature;
    Write_Labelled_Int(report_, "   Number of axial thrust force values", user.nThrusts);
    // Thrusts are numbered from 1 in the report and from 0 in the arrays. The second condition
    // keeps the loop inside the arrays; the count line above still shows the number held in the
    // data.
    for (int t = 1; t <= user.nThrusts && t <= kMaxThrusts; ++t) {
      const auto ti = static_cast<std::size_t>(t - 1);
      Put_Blank_Lines(report_, 1);
      Force("   Axial Thrust Force No. (" + std::to_string(t) + ")", user.thrust[ti]);
      Write_Labelled_Int(report_,
                         (curvature ? "   Number of Moment-vs.-Curvature Points on Curve "
                                    : "   Number of Moment-vs.-EI Points on Curve ") +
                             std::to_string(t),
                         user.nPoints[ti]);
      Put_Blank_Lines(report_, 1);
      Put_Line(report_, curvature ? "   Point         Bending Moment            Computed EI     "
                                    "       Bending Curvature "
                                  : "   Point         Bending Moment         Bending Stiffness  "
                                    "      Computed Curvature ");
      // The unit row is placed by end columns, so units of different lengths stay right-aligned
      // over the same number cells in both systems.
      const bool us = iunits == 1;
      Right_Aligned(us ? "in-lbs" : "kN-meters", kMomentEnd);
      Right_Aligned(us ? "lb-in2" : "kN-m2", kStiffnessEnd);
      Right_Aligned(us ? "radians/inch" : "radians/meter", kCurvatureEnd);
      End_Line(report_);
      // The point count belongs to each thrust, so curves may differ in length; the array size is
      // the upper limit.
      for (int i = 0; i < user.nPoints[ti] && i < kMaxCurvePoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Put_Int(report_, i + 1, 8);
        // Each gap is the distance between two column ends less one cell. After the 8 columns of
        // the point number, 31 - 8 - 14 = 9 blanks put the moment in columns 18 to 31. The next
        // two gaps are 12 blanks each, for cells at 44 to 57 and 70 to 83.
        Put_Blanks(report_, kMomentEnd - 8 - kCell);
        Write_Number(report_, user.moment[ti][k], kCell);
        Put_Blanks(report_, kStiffnessEnd - kMomentEnd - kCell);
        Write_Number(report_, user.stiffness[ti][k], kCell);
        Put_Blanks(report_, kCurvatureEnd - kStiffnessEnd - kCell);
        Write_Number(report_, user.curvature[ti][k], kCell);
        End_Line(report_);
      }
    }
  }

 private:
  // Last columns of the three value columns of a user-defined curve, under
  // the ends of their headings, and the width of their number cells.
  static constexpr int kMomentEnd = 31;
  static constexpr int kStiffnessEnd = 57;
  static constexpr int kCurvatureEnd = 83;
  // Widening the cell narrows each gap by the same amount. The moment gap is the smallest at 9, so
  // a cell wider than 23 would make it negative.
  static constexpr int kCell = 14;

  void Right_Aligned(std::string_view text, int last_column) {
    // The text starts where its last character falls on last_column: "in-lbs" has 6 characters, so
    // for column 31 it starts at 31 - 6 + 1 = 26.
    Tab_To(report_, last_column - static_cast<int>(text.size()) + 1);
    Put_Text(report_, text);
  }

  OutputFile& report_;
  const PileSection& s_;
  SectionUnits u_;
};

// Lists the diameter at each section property point and then checks the values. A diameter of zero
// raises echo error 27, but only after the whole table has been written.
void Echo_Diameter_Table(RunState& state) {
  OutputFile& report = state.report;
  const SectionTable& table = state.model.sections;
  const bool si = !Is_Us_Customary(state.model.options);
  const int points = table.nPropertyPoints;
  Put_Line(report, "Pile diameters used for p-y curve computations are defined using " +
                       std::to_string(points) + " points.");
  Put_Blank_Lines(report, 1);
  Put_Line(report,
           "p-y curves are computed using pile diameter values interpolated with depth over ");
  Put_Line(report,
           "the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Put_Blank_Lines(report, 1);
  Put_Line(report, "            Depth Below           Pile    ");
  Put_Line(report, "Point        Pile Head          Diameter  ");
  // The unit row keeps " No." in the SI layout as well, with each unit
  // inside the dash run of its column.
  Put_Line(report, si ? " No.           meters         millimeters "
                      : " No.            feet             inches   ");
  Put_Line(report, "-----      -------------     -------------");
  bool zero_diameter = false;
  // Points are numbered from 1 and stored from 0. The loop stops at the table size even if the
  // count in the sentence above is larger.
  for (int k = 1; k <= points && k <= kMaxSectionPoints; ++k) {
    const SectionPropertyPoint& point = table.point[static_cast<std::size_t>(k - 1)];
    Write_Int_Cell(report, k, 5);
    Put_Blanks(report, 8);
    Put_Fixed(report, point.distance, 10, 3);
    Put_Blanks(report, 5);
    // Widths are stored in meters or inches. SI values are turned into millimeters, so 0.6096
    // prints as 609.60, while inches are printed unscaled with four decimals.
    if (si) {
      Put_Fixed(report, point.width * 1000.0, 13, 2);
    } else {
      Put_Fixed(report, point.width, 13, 4);
    }
    End_Line(report);
    // Only noted here and not acted on, so the remaining rows are still printed and the user can
    // see which points have to be corrected.
    if (point.width == 0.0) zero_diameter = true;
  }
  if (zero_diameter) {
    Stop_With_Echo_Error(state, 27,
                         {"Problem:  Zero values for one of the following values were entered for ",
                          "          one or more values of pile diameter.",
                          "Solution: NONE of these values may be zero. Correct the pile property ",
                          "          data in your input data."});
  }
}

}  // namespace

// The section number counts from 1 and must lie within the section table, as it is used as an
// index without a test; the loop in Echo_Pile_Structure keeps to that range. The lines follow a
// fixed order: kind, shape for elastic piles, length, dimensions of the kind, shear capacity.
void Echo_Section(RunState& state, int number) {
  OutputFile& report = state.report;
  const PileSection& s = state.model.sections.section[static_cast<std::size_t>(number - 1)];
  // Each section owns two consecutive property points, its top and its bottom. Section 1 has its
  // top at index 0 and section 3 at index 2 x 3 - 2 = 4.
  const SectionPropertyPoint& top =
      state.model.sections.point[static_cast<std::size_t>(2 * number - 2)];
  SectionEcho echo(state, s);
  const int kind = s.SectionKind;
  // A micropile is named by a labelled line instead of the "Section n is" sentence, so its entry
  // in the wording table is not used here.
  if (kind == kMicropile) {
    Write_Labelled_Text(report, "   Section type", "Micropile");
  } else {
    Put_Line(report, "   Section " + std::to_string(number) + " is " + Kind_Wording(s));
  }
  if (kind == kElastic || kind == kElasticPlastic) {
    Write_Labelled_Text(report, "   Cross-sectional Shape", Shape_Name(s.ElasticShape));
  }
  echo.Length();
  // Depends on the type code alone, so it is consulted only inside the AISC cases below.
  const bool aisc_pipe = s.aisc_type_code == kAiscPipeType;
  switch (kind) {
    case kRectangularConcrete:
      // Not in the kind's minimal list, but a rectangular pile echoed
      // without its dimensions leaves the reader guessing its shape.
      echo.Dimension("   Width of section", s.diameter);
      echo.Dimension("   Depth of section", s.depth);
      break;
    case kDrilledShaft:
      echo.Dimension("   Shaft Diameter", s.diameter);
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
      echo.Dimension("   Casing outside diameter", s.diameter);
      // Only an AISC core has a type and name to list; H section and pipe cores are identified by
      // the wording of the opening sentence.
      if (kind == kCasedShaftWithCore &&
          (s.core_kind == kCoreAiscStrong || s.core_kind == kCoreAiscWeak)) {
        echo.Aisc_Names("   Core/Insert AISC Section Type      ",
                        "   Core/Insert AISC Section Name      ");
      }
      break;
    case kSteelPipe:
      echo.Dimension("   Pile diameter", s.diameter);
      break;
    case kRoundPrestressed:
    case kRoundPrestressedVoid:
      echo.Dimension("   Pile Diameter", s.diameter);
      if (kind == kRoundPrestressedVoid) echo.Dimension("   Void Diameter", s.void_diameter);
      break;
    case kSquarePrestressed:
    case kSquarePrestressedVoid:
    case kOctagonalPrestressed:
    case kOctagonalPrestressedVoid:
      echo.Dimension("   Pile Width", s.diameter);
      if (kind == kSquarePrestressedVoid || kind == kOctagonalPrestressedVoid) {
        echo.Dimension("   Void Diameter", s.void_diameter);
      }
      // The octagonal kinds share the width and void lines but have no corner chamfer.
      if (kind == kSquarePrestressed || kind == kSquarePrestressedVoid) {
        echo.Dimension("   Corner Chamfer", s.chamfer);
      }
      break;
    case kElastic:
    case kElasticPlastic:
      echo.Elastic_Shape();
      // The extras come after the shape lines because they add to them: plastic moments and
      // stiffness are echoed only for the elastic pile with a moment capacity.
      if (kind == kElasticPlastic) echo.Elastic_Plastic_Extras();
      break;
    case kUserDefined:
      echo.Dimension("   Section diameter", s.diameter);
      echo.User_Curves(state.model.options.IUNITS);
      break;
    case kMicropile:
      echo.Dimension("   Section Width", s.diameter);
      break;
    case kSteelHStrong:
    case kSteelHWeak:
      // H and AISC piles take their width from the property point at the top of the section and
      // not from the section's diameter field used by the other kinds.
      echo.Dimension("   Pile width", top.width);
      break;
    case kAiscStrong:
    case kAiscWeak:
      // A pipe is echoed by its diameter alone, without the AISC type and name lines, and the
      // label of the width changes to match.
      if (!aisc_pipe) {
        echo.Aisc_Names("   AISC Section Type          ", "   AISC Section Name          ");
      }
      echo.Dimension(aisc_pipe ? "   Pile diameter" : "   Pile width", top.width);
      break;
    // An unknown kind adds no dimensions, but its length above and its shear capacity below are
    // still printed.
    default:
      break;
  }
  // An elastic pile with a moment capacity has a shear capacity at each end, a plain elastic pile
  // has none to echo, and the other kinds have a single value.
  if (kind == kElasticPlastic) {
    echo.Force("   Shear Capacity at top of section", s.shear_capacity);
    echo.Force("   Shear Capacity at bottom of section", s.shear_capacity_bottom);
  } else if (kind != kElastic) {
    echo.Force("   Shear capacity of section", s.shear_capacity);
  }
}

// Writes the pile as a whole first and then section by section. The diameter table precedes the
// section data, so an error over a zero diameter is raised before the sections are echoed.
void Echo_Pile_Structure(RunState& state) {
  OutputFile& report = state.report;
  const InputModel& model = state.model;
  const SectionTable& table = model.sections;
  const int points = table.nPropertyPoints;
  Write_Heading(report, "Pile Structural Properties and Geometry");
  Write_Labelled_Int(report, "Number of pile sections defined ", model.nSections);
  // The pile length is the depth of the last property point. With no points, or a count beyond the
  // table, it is given as 0 instead of indexing outside the array.
  const double length = points > 0 && points <= kMaxSectionPoints
                            ? table.point[static_cast<std::size_t>(points - 1)].distance
                            : 0.0;
  Write_Labelled_Fixed(report, "Total length of pile ", length, 12, 3, state.labels.depth);
  Write_Labelled_Fixed(report, "Depth of ground surface below top of pile",
                       model.soil.GroundSurfaceDepth, 12, 4, state.labels.depth);
  Put_Blank_Lines(report, 1);
  Echo_Diameter_Table(state);
  Put_Blank_Lines(report, 2);
  Put_Line(report, "Input Structural Properties for Pile Sections:");
  // The 46 dashes match the length of the heading above and must change with its text.
  Put_Line(report, std::string(46, '-'));
  // Sections count from 1, as Echo_Section expects. The upper limit keeps the loop within the
  // table even when the number of sections printed above is larger.
  for (int n = 1; n <= model.nSections && n <= kMaxSections; ++n) {
    Put_Blank_Lines(report, 1);
    Put_Line(report, "Pile Section No. " + std::to_string(n) + ":");
    Put_Blank_Lines(report, 1);
    Echo_Section(state, n);
  }
}

}  // namespace ravok
