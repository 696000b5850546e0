// The SECTIONS block: the number of pile sections, then per section its
// number, its kind and the lines of that kind, top to bottom along the pile.
// Each section gives the pile model a top and a bottom property point.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "input/section_reading.h"
#include "records/unit_system.h"
#include "report/input_echo.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

// ---------------------------------------------------------------------------
// Value lines shared by the section sub-readers.

std::string Section_Item(const SectionInput& in, std::string_view item) {
  // `in.number` is the position the section loop has reached, not a number taken from the input,
  // so an error raised while the heading is being read still names the expected section.
  return std::string(item) + " of section " + std::to_string(in.number) + " (SECTIONS)";
}

// Every real value of a section is checked, in input units, against the
// range its name selects.
bool Read_Section_Real(SectionInput& in, std::string_view name, std::string_view item,
                       double& value) {
  // The range is selected by `item`, the wording used in error blocks, and not by `name`.
  // Rewording an item can therefore change which limits apply to its value.
  return Read_Statement(in.state, Section_Item(in, item), {Real(name, value)}) &&
         Check_Quantity(in.state, Section_Item(in, item), value, Section_Quantity(item));
}

bool Read_Section_Int(SectionInput& in, std::string_view name, std::string_view item, int& value) {
  // Whole numbers get no range check here, unlike the reals. A count with limits goes through
  // Read_Section_Count instead.
  return Read_Statement(in.state, Section_Item(in, item), {Int(name, value)});
}

bool Read_Section_Code(SectionInput& in, std::string_view name, std::string_view item,
                       const CodeNames& codes, int& value) {
  return Read_Statement(in.state, Section_Item(in, item), {Coded(name, value, codes)});
}

bool Read_Section_Scaled(SectionInput& in, std::string_view name, std::string_view item,
                         double si_divisor, double& value) {
  // The range check inside Read_Section_Real must see the value as typed, so the division comes
  // after it. In an SI run a wall thickness of 12.5 is checked as 12.5 and then stored as 0.0125;
  // an area of 12000 with kPerArea becomes 0.012.
  if (!Read_Section_Real(in, name, item, value)) return false;
  if (in.si) value /= si_divisor;
  return true;
}

bool Read_Section_Count(SectionInput& in, std::string_view item, int low, int high,
                        const ValueSlot& slot) {
  if (!Read_Statement(in.state, Section_Item(in, item), {slot})) return false;
  // The number is read back through the slot's own target, and the cast is unchecked, so callers
  // must pass a slot whose target is an int. Both limits are inclusive.
  const int value = *static_cast<const int*>(slot.target);
  if (value >= low && value <= high) return true;
  Stop_With_Count_Error(in.state, Section_Item(in, item), value, low, high);
  return false;
}

bool Read_Option_Line(SectionInput& in, std::string_view item, std::string_view name,
                      const ChoiceList& choices, OptionLine& line) {
  return Read_Choice_Line(in.state, Section_Item(in, item), name, choices, line.raw, line.text);
}

bool Read_Text_Item(SectionInput& in, std::string_view item, std::string_view name,
                    std::string& text) {
  std::string raw;
  // `text` is assigned only after a successful read; on failure the caller's string keeps its
  // earlier content.
  if (!Read_Whole_Line(in.state, raw, Section_Item(in, item), name, true)) return false;
  text = Trimmed_Line(raw);
  return true;
}

bool Read_H_Dimensions(SectionInput& in, double& flange_width, double& section_depth,
                       double& flange_thickness, double& web_thickness) {
  // The && chain fixes the order in which the four lines are read and stops at the first failure,
  // so the order of the calls is part of the input format.
  return Read_Section_Dimension(in, "flange_width", "flange width", flange_width) &&
         Read_Section_Dimension(in, "section_depth", "section depth", section_depth) &&
         Read_Section_Dimension(in, "flange_thickness", "flange thickness", flange_thickness) &&
         Read_Section_Dimension(in, "web_thickness", "web thickness", web_thickness);
}

bool Read_Aisc_Shape(SectionInput& in, AiscShape& shape) {
  // The scope lasts until the function returns, so the dimensions below belong to the "aisc"
  // object, while the area, inertia and modulus that callers read afterwards lie outside it.
  ModelScope aisc(in.state, "aisc", ModelShape::kObject);
  if (!Read_Section_Int(in, "type_code", "AISC type code", shape.type_code) ||
      !Read_Section_Int(in, "index", "AISC section index", shape.index) ||
      !Read_Text_Item(in, "AISC section type", "type", shape.type) ||
      !Read_Text_Item(in, "AISC section name", "name", shape.name)) {
    return false;
  }
  // Only one set of dimensions is filled. A pipe leaves the four H dimensions at 0.0, and any
  // other type code leaves the diameter and wall thickness at 0.0.
  if (shape.type_code == kAiscPipeType) {
    return Read_Section_Dimension(in, "diameter", "outside diameter", shape.diameter) &&
           Read_Section_Dimension(in, "wall_thickness", "wall thickness", shape.wall_thickness);
  }
  return Read_H_Dimensions(in, shape.flange_width, shape.section_depth, shape.flange_thickness,
                           shape.web_thickness);
}

// Zeros are copied too: an H shape sets the section's diameter and wall thickness to 0.0, which is
// why Set_Property_Points takes its width from the flange width or section depth. Area, inertia
// and modulus are not part of the shape and are stored by the caller.
void Store_Aisc_Shape(const AiscShape& shape, PileSection& s) {
  s.aisc_type_code = shape.type_code;
  s.aisc_index = shape.index;
  s.aisc_type = shape.type;
  s.aisc_name = shape.name;
  s.diameter = shape.diameter;
  s.wall_thickness = shape.wall_thickness;
  s.flange_width = shape.flange_width;
  s.section_depth = shape.section_depth;
  s.flange_thickness = shape.flange_thickness;
  s.web_thickness = shape.web_thickness;
}

namespace {

// The number is appended directly, so `text` has to end with a blank.
void Message(SectionInput& in, std::string_view text) {
  Put_Line(in.state.messages, std::string(text) + std::to_string(in.number));
}

// Length and shear capacity, the first lines of most kinds. A section must
// have a positive length: the pile's depths accumulate from it.
bool Read_Length(SectionInput& in) {
  return Read_Section_Real(in, "length", "length", in.section.length);
}

bool Read_Length_And_Shear(SectionInput& in) {
  return Read_Length(in) &&
         Read_Section_Real(in, "shear_capacity", "shear capacity", in.section.shear_capacity);
}

// Casing of kinds 2 and 3: diameter, wall thickness, yield stress, modulus.
bool Read_Casing(SectionInput& in) {
  // The casing uses the section's general diameter, thickness and steel fields; the core of a
  // cased shaft has separate core_ fields, so both can be held at once.
  PileSection& s = in.section;
  return Read_Section_Dimension(in, "diameter", "casing outside diameter", s.diameter) &&
         Read_Section_Dimension(in, "wall_thickness", "casing wall thickness", s.wall_thickness) &&
         Read_Section_Real(in, "yield_stress", "casing yield stress", s.yield_stress) &&
         Read_Section_Real(in, "elastic_modulus", "casing modulus of elasticity",
                           s.elastic_modulus);
}

bool Read_Core(SectionInput& in) {
  PileSection& s = in.section;
  Message(in, "Reading core property data for Section ");
  // This scope stays open to the end of the function, so the steel properties and the fill option
  // belong to the "core" object along with the dimensions.
  ModelScope core(in.state, "core", ModelShape::kObject);
  OptionLine line;
  if (!Read_Option_Line(in, "core type", "type", kCoreTypeChoices, line)) return false;
  s.core_kind = kCorePipe;  // an unlisted text is taken as a pipe core
  if (line.text == "Steel H Strong Axis Section Core") s.core_kind = kCoreHStrong;
  if (line.text == "Steel H Weak Axis Section Core") s.core_kind = kCoreHWeak;
  if (line.text == "Steel AISC Strong Axis Section Core") s.core_kind = kCoreAiscStrong;
  if (line.text == "Steel AISC Weak Axis Section Core") s.core_kind = kCoreAiscWeak;

  if (s.core_kind == kCorePipe) {
    // This flag decides below whether a fill line is expected. A plain pipe core always sets it,
    // while an AISC core sets it only when its type code is that of a pipe.
    s.b_PipeCore = true;
    if (!Read_Section_Dimension(in, "diameter", "core outside diameter", s.core_diameter) ||
        !Read_Section_Dimension(in, "wall_thickness", "core wall thickness",
                                s.core_wall_thickness)) {
      return false;
    }
  } else if (s.core_kind == kCoreHStrong || s.core_kind == kCoreHWeak) {
    if (!Read_H_Dimensions(in, s.core_flange_width, s.core_section_depth, s.core_flange_thickness,
                           s.core_web_thickness)) {
      return false;
    }
  } else {
    AiscShape shape;
    if (!Read_Aisc_Shape(in, shape) ||
        !Read_Section_Scaled(in, "area", "core area", kPerArea, s.core_area) ||
        !Read_Section_Scaled(in, "inertia", "core moment of inertia", kPerInertia,
                             s.core_inertia) ||
        !Read_Section_Scaled(in, "section_modulus", "core section modulus", kPerSectionModulus,
                             s.core_section_modulus)) {
      return false;
    }
    // The shape is copied field by field because Store_Aisc_Shape would write the core's size into
    // `diameter` and `wall_thickness`, which already hold the casing read by Read_Casing.
    s.aisc_type_code = shape.type_code;
    s.aisc_index = shape.index;
    s.aisc_type = shape.type;
    s.aisc_name = shape.name;
    s.b_PipeCore = shape.type_code == kAiscPipeType;
    s.core_diameter = shape.diameter;
    s.core_wall_thickness = shape.wall_thickness;
    s.core_flange_width = shape.flange_width;
    s.core_section_depth = shape.section_depth;
    s.core_flange_thickness = shape.flange_thickness;
    s.core_web_thickness = shape.web_thickness;
  }
  if (!Read_Section_Real(in, "yield_stress", "core yield stress", s.core_yield_stress) ||
      !Read_Section_Real(in, "elastic_modulus", "core modulus of elasticity",
                         s.core_elastic_modulus)) {
    return false;
  }
  // Only a pipe has an inside to fill, so H cores have no fill line in the input and
  // b_FillCoreWithConcrete keeps the value it had on entry.
  if (s.b_PipeCore) {
    OptionLine fill;
    if (!Read_Option_Line(in, "core fill", "filled", kCoreFillChoices, fill)) return false;
    // The comparison is exact after trimming; any other accepted text means the core is not
    // filled.
    s.b_FillCoreWithConcrete = fill.text == "Core filled with concrete";
  }
  return true;
}

bool Read_Steel(SectionInput& in) {
  return Read_Section_Real(in, "yield_stress", "yield stress", in.section.yield_stress) &&
         Read_Section_Real(in, "elastic_modulus", "modulus of elasticity",
                           in.section.elastic_modulus);
}

bool Read_Concrete_Kind(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Length_And_Shear(in)) return false;
  switch (s.SectionKind) {
    case kRectangularConcrete:
      // The width goes into `diameter`, the field Set_Property_Points uses as the pile width for
      // this kind. The depth has its own field and does not reach the property points.
      if (!Read_Section_Dimension(in, "depth", "depth of section", s.depth) ||
          !Read_Section_Dimension(in, "width", "width of section", s.diameter)) {
        return false;
      }
      break;
    case kDrilledShaft:
      if (!Read_Section_Dimension(in, "diameter", "diameter", s.diameter)) return false;
      break;
    default:  // cased shafts, with or without a core
      if (!Read_Casing(in)) return false;
      // The core lines stand between the casing lines and the concrete lines, so this call cannot
      // move below the switch.
      if (s.SectionKind == kCasedShaftWithCore && !Read_Core(in)) return false;
      break;
  }
  if (!Read_Section_Concrete(in) || !Read_Section_Bars(in)) return false;
  // Confinement lines exist only for the two kinds without a casing; reading them for a cased
  // shaft would consume lines that belong to whatever follows.
  if (s.SectionKind == kRectangularConcrete || s.SectionKind == kDrilledShaft) {
    return Read_Section_Confinement(in);
  }
  return true;
}

bool Read_Prestressed_Kind(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Length_And_Shear(in)) return false;
  const int kind = s.SectionKind;
  const bool round = kind == kRoundPrestressed || kind == kRoundPrestressedVoid;
  // The one string serves as JSON member name and as error wording, and it also selects the range.
  // Square and octagonal piles read "width", but the value still lands in `diameter`, so later
  // code finds the size in one place.
  const std::string_view size = round ? "diameter" : "width";
  if (!Read_Section_Dimension(in, size, size, s.diameter)) return false;
  const bool with_void = kind == kRoundPrestressedVoid || kind == kSquarePrestressedVoid ||
                         kind == kOctagonalPrestressedVoid;
  if (with_void && !Read_Section_Dimension(in, "void_diameter", "void diameter", s.void_diameter)) {
    return false;
  }
  const bool square = kind == kSquarePrestressed || kind == kSquarePrestressedVoid;
  // Octagonal piles have no chamfer line, so they go straight from the size, or the void diameter,
  // to the concrete.
  if (square && !Read_Section_Dimension(in, "chamfer", "corner chamfer", s.chamfer)) return false;
  return Read_Section_Concrete(in) && Read_Section_Strands(in);
}

bool Read_Steel_Kind(SectionInput& in) {
  PileSection& s = in.section;
  if (!Read_Length_And_Shear(in)) return false;
  switch (s.SectionKind) {
    case kSteelPipe:
      return Read_Section_Dimension(in, "diameter", "outside diameter", s.diameter) &&
             Read_Section_Dimension(in, "wall_thickness", "wall thickness", s.wall_thickness) &&
             Read_Steel(in);
    case kSteelHStrong:
    case kSteelHWeak:
      return Read_H_Dimensions(in, s.flange_width, s.section_depth, s.flange_thickness,
                               s.web_thickness) &&
             Read_Steel(in);
    default: {  // AISC shapes
      AiscShape shape;
      // The input order is catalogue data, area, inertia, plastic modulus, then steel. The shape
      // is held in a local and copied to the section only once all of these have been read.
      if (!Read_Aisc_Shape(in, shape) ||
          !Read_Section_Scaled(in, "area", "area", kPerArea, s.aisc_area) ||
          !Read_Section_Scaled(in, "inertia", "moment of inertia", kPerInertia, s.aisc_inertia) ||
          !Read_Section_Scaled(in, "plastic_modulus", "plastic section modulus", kPerSectionModulus,
                               s.aisc_plastic_modulus) ||
          !Read_Steel(in)) {
        return false;
      }
      Store_Aisc_Shape(shape, s);
      return true;
    }
  }
}

bool Read_Elastic_Kind(SectionInput& in) {
  PileSection& s = in.section;
  // An elastic section has no shear capacity line and no plastic moments. The elastic-plastic kind
  // reads two capacities, and the top one goes into the same `shear_capacity` field that the other
  // kinds use.
  if (s.SectionKind == kElastic) return Read_Length(in) && Read_Elastic_Section(in, false);
  return Read_Length(in) &&
         Read_Section_Real(in, "shear_capacity_top", "shear capacity at top", s.shear_capacity) &&
         Read_Section_Real(in, "shear_capacity_bottom", "shear capacity at bottom",
                           s.shear_capacity_bottom) &&
         Read_Elastic_Section(in, true);
}

bool Read_User_Defined_Kind(SectionInput& in) {
  // The diameter has no part in reading the bending curves; it becomes the width of both property
  // points.
  return Read_Length_And_Shear(in) &&
         Read_Section_Dimension(in, "diameter", "diameter", in.section.diameter) &&
         Read_User_Bending(in);
}

// Width, area, moment of inertia and modulus at the top and bottom points.
void Set_Property_Points(SectionTable& table, int number, const PileSection& s) {
  // `number` is 1-based and must be at least 1. Section 1 owns points 0 and 1, and section 3 owns
  // points 4 and 5, so neighbouring sections have separate points at the depth where they meet.
  SectionPropertyPoint& top = table.point[static_cast<std::size_t>(2 * number - 2)];
  SectionPropertyPoint& bottom = table.point[static_cast<std::size_t>(2 * number - 1)];
  top = SectionPropertyPoint{};
  bottom = SectionPropertyPoint{};
  top.distance = s.top_depth;
  bottom.distance = s.bottom_depth;
  double width = s.diameter;
  // These zeros stand for the concrete, prestressed and user-defined kinds, which reach the
  // default case: their points carry only depth and width.
  double area = 0.0;
  double inertia = 0.0;
  double modulus = 0.0;
  switch (s.SectionKind) {
    case kSteelPipe: {
      const double d = s.diameter;
      // With a diameter of 10 and a wall of 1 the inside diameter is 8, giving an area of (100 -
      // 64) pi / 4 = 28.27 and an inertia of (10000 - 4096) pi / 64 = 289.8.
      const double inside = d - 2.0 * s.wall_thickness;
      area = (d * d - inside * inside) * std::numbers::pi / 4.0;
      inertia = (d * d * d * d - inside * inside * inside * inside) * std::numbers::pi / 64.0;
      modulus = s.elastic_modulus;
      break;
    }
    case kSteelHStrong:
    case kSteelHWeak: {
      const double bf = s.flange_width;
      const double d = s.section_depth;
      const double tf = s.flange_thickness;
      const double tw = s.web_thickness;
      // For bf = 10, d = 10, tf = 1 and tw = 0.5 the clear web is 8 and the area 20 + 4 = 24.
      // Strong-axis inertia is the full rectangle less the two side gaps, 833.3 - 405.3 = 428;
      // weak-axis inertia is two flanges plus web, 166.67 + 0.08 = 166.75. The width switches with
      // the axis: flange width for strong, section depth for weak.
      const double web = d - 2.0 * tf;
      area = 2.0 * bf * tf + tw * web;
      if (s.SectionKind == kSteelHStrong) {
        inertia = bf * d * d * d / 12.0 - (bf - tw) * web * web * web / 12.0;
        width = bf;
      } else {
        inertia = 2.0 * tf * bf * bf * bf / 12.0 + tw * tw * tw * web / 12.0;
        width = d;
      }
      modulus = s.elastic_modulus;
      break;
    }
    case kAiscStrong:
    case kAiscWeak:
      // A pipe keeps `diameter` as its width, because its flange width and section depth were
      // stored as zero.
      if (s.aisc_type_code != kAiscPipeType) {
        width = s.SectionKind == kAiscStrong ? s.flange_width : s.section_depth;
      }
      area = s.aisc_area;
      inertia = s.aisc_inertia;
      modulus = s.elastic_modulus;
      break;
    case kElastic:
    case kElasticPlastic:
      top.width = s.width_top;
      bottom.width = s.width_bottom;
      top.area = s.area_top;
      bottom.area = s.area_bottom;
      top.inertia = s.inertia_top;
      bottom.inertia = s.inertia_bottom;
      top.elastic_modulus = s.elastic_modulus;
      bottom.elastic_modulus = s.elastic_modulus;
      // For an embedded pole the hole gives the main width and the pole's own width moves to
      // `second_width`, which stays at its default for every other shape.
      if (s.ElasticShape == kShapeEmbeddedPole) {
        top.second_width = s.width_top;
        bottom.second_width = s.width_bottom;
        top.width = s.hole_diameter;
        bottom.width = s.hole_diameter;
      }
      // This kind may differ between top and bottom, so it must return before the shared
      // assignments below, which would give both points the same values.
      return;
    default:
      break;
  }
  top.width = bottom.width = width;
  top.area = bottom.area = area;
  top.inertia = bottom.inertia = inertia;
  top.elastic_modulus = bottom.elastic_modulus = modulus;
}

// The report alone gets the expected and found numbers; the error block and the note go through
// Write_Lines_To_Both. Stopping comes last, after all the text is written.
void Stop_Section_Out_Of_Order(RunState& state, int expected, int found) {
  Write_Lines(state.report, {"SECTION DATA OUT-OF-ORDER", "",
                             "Expecting section number " + std::to_string(expected) +
                                 ", but section number " + std::to_string(found) + " was found"});
  // The heading's five stars and "Input Error" are the system's own text for this error.
  Write_Lines_To_Both(state, {"", "", "***** Input Error No. 99 *****", "",
                              "The input line was unrecognized or is out-of-order"});
  // The number read where the bar lines of a misspelt layout would have
  // stood: the note on that layout.
  const std::vector<std::string> note = Unmatched_Text_Lines(state);
  if (!note.empty()) Write_Lines_To_Both(state, {""});
  for (const std::string& text : note) Write_Lines_To_Both(state, {text});
  Stop_With_Input_Error(state, 99);
}

// Section number and kind; false after an error.
bool Read_Section_Heading(SectionInput& in) {
  RunState& state = in.state;
  int found = 0;
  if (!Read_Statement(state, Section_Item(in, "section number"), {Numbering(found, in.number)})) {
    return false;
  }
  // Sections must be numbered 1, 2, 3 without gaps or repeats: after section 1, both another 1 and
  // a 3 end the run here.
  if (found != in.number) {
    Stop_Section_Out_Of_Order(state, in.number, found);
    return false;
  }
  int kind = 0;
  if (!Read_Section_Code(in, "kind", "section kind", kSectionKindNames, kind)) return false;
  // The only negative code let through is the user-defined one, -13; every other code must lie in
  // 0 to 18.
  if (kind != -kUserDefined && (kind < 0 || kind > kAiscWeak)) {
    Stop_With_Code_Error(state, Section_Item(in, "section kind"), kind, "0 to 18 and -13");
    return false;
  }
  // This kind lies inside the accepted range, so it needs its own test; past this point the kind
  // switches never meet it.
  if (kind == kMicropile) {
    Stop_With_Unsupported_Kind(state, Section_Item(in, "section kind"), kind);
    return false;
  }
  // The sign only tells the two forms of user-defined curve apart and is dropped here. Code -13
  // gives kind 13 with moment-curvature data, 13 gives kind 13 with moment-stiffness data, and
  // other kinds leave both flags false.
  in.section.SectionKind = kind == -kUserDefined ? kUserDefined : kind;
  in.section.b_UserMomentCurvature = kind == -kUserDefined;
  in.section.b_UserMomentStiffness = kind == kUserDefined;
  return true;
}

bool Read_One_Section(SectionInput& in) {
  if (!Read_Section_Heading(in)) return false;
  // The default case relies on the heading check: the kind is already known to be in range and
  // supported, so only steel kinds are left. A new kind needs its own case, or its lines would be
  // read as an AISC shape.
  switch (in.section.SectionKind) {
    case kRectangularConcrete:
    case kDrilledShaft:
    case kCasedShaft:
    case kCasedShaftWithCore:
      return Read_Concrete_Kind(in);
    case kRoundPrestressed:
    case kRoundPrestressedVoid:
    case kSquarePrestressed:
    case kSquarePrestressedVoid:
    case kOctagonalPrestressed:
    case kOctagonalPrestressedVoid:
      return Read_Prestressed_Kind(in);
    case kElastic:
    case kElasticPlastic:
      return Read_Elastic_Kind(in);
    case kUserDefined:
      return Read_User_Defined_Kind(in);
    default:  // steel pipes, H-piles and AISC shapes
      return Read_Steel_Kind(in);
  }
}

}  // namespace

void Read_Sections(RunState& state) {
  InputModel& model = state.model;
  SectionTable& table = model.sections;
  int count = 0;
  if (!Read_Statement(state, "number of pile sections (SECTIONS)", {Count("sections", count)})) {
    return;
  }
  // The table holds kMaxSections: a larger count (or a negative one) is the
  // error of the pile's property points, two per section, raised before any
  // section is read. A count of zero is left to the input echo, which
  // reports it the same way.
  if (count < 0 || count > kMaxSections) {
    // Twice any 32-bit count fits in 64 bits (2 x 2147483647 does not fit
    // in 32).
    Stop_With_Property_Point_Count(state, 2LL * count);
    return;
  }
  // The counts are set before any section is read, so after an error partway they still give the
  // requested number, not the number completed.
  model.nSections = count;
  table.nPropertyPoints = 2 * count;
  // With a count of zero no section fills the first point, and this line still gives it a defined
  // depth.
  table.point[0].distance = 0.0;

  // The unit system comes from the options, which must therefore be in the model before this block
  // is read.
  const bool si = Is_SI(model.options);
  double running_depth = 0.0;
  ModelScope sections(state, "sections", ModelShape::kArray);
  for (int n = 1; n <= count; ++n) {
    ModelScope entry(state, n - 1);
    Put_Line(state.messages, "Reading section properties for Section " + std::to_string(n));
    PileSection& section = table.section[static_cast<std::size_t>(n - 1)];
    // Sub-readers set only the fields of their own kind, so the entry is reset first; otherwise
    // values from earlier use of the table would remain in the others.
    section = PileSection{};
    SectionInput in{state, section, n, si};
    if (!Read_One_Section(in)) return;
    RAVOK_RETURN_IF_FAILED(state);
    // Lengths of 10 and 5 give depths 0 to 10 and 10 to 15. The property points copy these depths,
    // so Set_Property_Points has to come after them.
    running_depth += section.length;
    section.top_depth = running_depth - section.length;
    section.bottom_depth = running_depth;
    Set_Property_Points(table, n, section);
  }
}

void Convert_Sections_To_Internal_Units(RunState& state) {
  // Lengths and depths go from feet to inches, so 50 becomes 600. Nothing records that this was
  // done: it must run once, after Read_Sections, since a second call would multiply by 12 again.
  if (!Is_Us_Customary(state.model.options)) return;
  SectionTable& table = state.model.sections;
  // Clamping keeps both loops inside the table whatever count the model holds, and the number of
  // property points is then set again to match.
  const int count = std::clamp(state.model.nSections, 0, kMaxSections);
  for (int n = 0; n < count; ++n) {
    PileSection& section = table.section[static_cast<std::size_t>(n)];
    section.length *= kInchesPerFoot;
    section.top_depth *= kInchesPerFoot;
    section.bottom_depth *= kInchesPerFoot;
  }
  table.nPropertyPoints = 2 * count;
  // The points hold their own copies of the depths, so they are converted separately; leaving this
  // out would put points in feet beside sections in inches.
  for (int k = 0; k < 2 * count; ++k) {
    table.point[static_cast<std::size_t>(k)].distance *= kInchesPerFoot;
  }
}

}  // namespace ravok
