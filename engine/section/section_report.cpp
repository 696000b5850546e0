// The dimensions-and-properties page of a sliced pile section.
#include "section/section_report.h"

#include <numbers>
#include <string_view>

#include "records/unit_system.h"
#include "run/run_state.h"
#include "section/section_capacity.h"
#include "section/section_report_lines.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr double kPi = std::numbers::pi;

// Chooses the title by section kind; `type` matters only for the kinds that reach the default
// branch.
std::string_view Heading(const PileSection& s, int type) {
  switch (s.SectionKind) {
    case kRectangularConcrete:
      return "Dimensions and Properties of Rectangular Concrete Pile:";
    case kDrilledShaft:
      return "Dimensions and Properties of Drilled Shaft (Bored Pile):";
    case kCasedShaft:
      return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:";
    case kCasedShaftWithCore:
      // The title of a cased shaft with a core depends on the core shape as well; core kinds
      // without a case of their own are titled as a pipe core.
      switch (s.core_kind) {
        case kCoreHStrong:
          return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H "
                 "Strong Axis Core/Insert:";
        case kCoreHWeak:
          return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak "
                 "Axis Core/Insert:";
        case kCoreAiscStrong:
          return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC "
                 "Strong Axis Core/Insert:";
        case kCoreAiscWeak:
          return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC "
                 "Weak Axis Core/Insert:";
        default:
          return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe "
                 "Core:";
      }
    case kSteelPipe:
      return "Dimensions and Properties of Steel Pipe Pile:";
    case kRoundPrestressed:
      return "Dimensions and Properties of Circular Prestressed Pile:";
    case kRoundPrestressedVoid:
      return "Dimensions and Properties of Hollow Core Circular Prestressed Pile:";
    case kSquarePrestressed:
      return "Dimensions of Square Prestressed Pile Section:";
    case kSquarePrestressedVoid:
      return "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
    case kOctagonalPrestressed:
      return "Dimensions and Properties of Octagonal Prestressed Pile:";
    case kOctagonalPrestressedVoid:
      return "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:";
    case kSteelHStrong:
      return "Dimensions and Properties of Steel H Strong Axis:";
    case kSteelHWeak:
      return "Dimensions and Properties of Steel H Weak Axis:";
    default:  // AISC sections
      // The analysis type is tested before the axis, because an AISC section analysed as a pipe
      // would otherwise get a strong or weak axis title.
      if (type == kTypeSteelPipe) return "Dimensions and Properties of Steel AISC Pipe:";
      return s.SectionKind == kAiscStrong ? "Dimensions and Properties of Steel AISC Strong Axis:"
                                          : "Dimensions and Properties of Steel AISC Weak Axis:";
  }
}

// Second moment of area and plastic modulus of a steel pipe or H-section
// about the axis of bending (closed forms of the thin-walled shapes; fillets
// of rolled shapes are not included).
struct SteelShape {
  double I = 0.0;
  double Z = 0.0;
};
// Uses the working dimensions, not the slices. Any analysis type other than the steel pipe is
// taken as an H-section, so call it for steel sections only.
SteelShape Steel_Shape(const SectionWork& w) {
  if (w.analysis_type == kTypeSteelPipe) {
    const double D = w.dims.SectionDepth;
    const double d = D - 2.0 * w.dims.casing_wall;
    // For a 12 in pipe with a 0.5 in wall, d = 11, I = pi/64 x (20736 - 14641) = 299.2 in4 and Z =
    // (1728 - 1331)/6 = 66.2 in3.
    return {kPi / 64.0 * (D * D * D * D - d * d * d * d), (D * D * D - d * d * d) / 6.0};
  }
  const HSectionShape& h = w.dims.h;
  // Clear height of the web between the flanges, so that the web and flange terms below do not
  // overlap.
  const double web = h.depth - 2.0 * h.flange_thickness;
  if (h.b_WeakAxis) {
    const double bf = h.flange_width;
    const double tw = h.web_thickness;
    // About the weak axis each flange is a rectangle of depth bf and the web one of depth tw, all
    // centred on the axis, so no shift terms are needed.
    return {2.0 * h.flange_thickness * bf * bf * bf / 12.0 + web * tw * tw * tw / 12.0,
            h.flange_thickness * bf * bf / 2.0 + web * tw * tw / 4.0};
  }
  const double d = h.depth;
  return {
      (h.flange_width * d * d * d - (h.flange_width - h.web_thickness) * web * web * web) / 12.0,
      h.flange_width * h.flange_thickness * (d - h.flange_thickness) +
          h.web_thickness * web * web / 4.0};
}

// Prints dimensions and strengths first, then the properties. A pipe pile's wall is held in the
// casing fields of the materials and dimensions, an H-section's steel in the hp fields, so `pipe`
// decides which set is read throughout.
void Steel_Section_Lines(SectionLines& out, const RunState& state, const PileSection& s) {
  const SectionWork& w = state.section_work;
  const SectionMaterials& m = w.materials;
  const bool pipe = w.analysis_type == kTypeSteelPipe;
  const double E = pipe ? m.casing_E : m.hp_E;
  const double Fy = pipe ? m.casing_Fy : m.hp_Fy;
  if (pipe) {
    out.Length("Outside Diameter", w.dims.SectionDepth);
    out.Length("Wall Thickness", w.dims.casing_wall);
  } else {
    out.Length("Flange Width", w.dims.h.flange_width);
    out.Length("Section Depth", w.dims.h.depth);
    out.Length("Flange Thickness", w.dims.h.flange_thickness);
    out.Length("Web Thickness", w.dims.h.web_thickness);
  }
  out.Stress("Yield Stress of Pile", Fy);
  out.Stress("Elastic Modulus", E);
  SteelShape shape = Steel_Shape(w);
  // Rolled AISC shapes carry the catalogue values the user gave.
  const bool aisc = s.SectionKind == kAiscStrong || s.SectionKind == kAiscWeak;
  // Each catalogue value replaces the computed one only when positive, so giving one and leaving
  // the other at 0 is fine. This has to stay ahead of the stiffness and plastic moment lines,
  // which use the result.
  if (aisc && s.aisc_inertia > 0.0) shape.I = s.aisc_inertia;
  if (aisc && s.aisc_plastic_modulus > 0.0) shape.Z = s.aisc_plastic_modulus;
  const SectionAreas a = fn_Section_Areas(w.slices);
  // The area comes from the slices even for AISC shapes, the same areas that the axial capacities
  // use. Adding both terms lets one line serve pipes and H-sections.
  out.Area("Cross-sectional Area", a.casing + a.h_steel);
  out.Inertia("Moment of Inertia", shape.I);
  out.Stiffness("Elastic Bending Stiffness", E * shape.I);
  out.Modulus("Plastic Modulus, Z", shape.Z);
  // First yield plays no part here: the figure is Fy times the plastic modulus, for example 50 ksi
  // x 66.2 in3 = 3310 kip-in.
  out.Moment("Plastic Moment Capacity = Fy Z", Fy * shape.Z);
}

// Only the plain cored type has a circular core, whose size is read from the user's section; the
// other cored types read the H dimensions of the working section. Yield stress and modulus come
// from the core fields in both cases.
void Core_Lines(SectionLines& out, const SectionWork& w, const PileSection& s) {
  if (w.analysis_type == kTypeCasedShaftWithCore) {
    out.Length("Outside Diameter of Core", s.core_diameter);
    out.Length("Core Wall Thickness", s.core_wall_thickness);
  } else {
    out.Length("Flange Width of Core", w.dims.h.flange_width);
    out.Length("Section Depth of Core", w.dims.h.depth);
    out.Length("Flange Thickness of Core", w.dims.h.flange_thickness);
    out.Length("Web Thickness of Core", w.dims.h.web_thickness);
  }
  out.Stress("Yield Stress of Core", w.materials.core_Fy);
  out.Stress("Modulus of Elasticity of Core", w.materials.core_E);
}

// Concrete sections with ordinary bars (kinds 0 to 3).
void Reinforced_Section_Lines(SectionLines& out, const RunState& state, const PileSection& s) {
  const SectionWork& w = state.section_work;
  const SectionMaterials& m = w.materials;
  const int kind = s.SectionKind;
  if (kind == kRectangularConcrete) {
    out.Length("Width of Section", w.dims.SectionWidth);
    out.Length("Depth of Section", w.dims.SectionDepth);
  } else {
    out.Length(kind == kDrilledShaft ? "Section Diameter" : "Outside Diameter of Casing",
               w.dims.SectionDepth);
  }
  if (kind == kCasedShaft || kind == kCasedShaftWithCore) {
    out.Length("Casing Wall Thickness", w.dims.casing_wall);
    out.Stress("Yield Stress of Casing", m.casing_Fy);
    out.Stress("Modulus of Elasticity of Casing", m.casing_E);
  }
  // Follows the casing lines, so the page describes a cored shaft from the outside inwards before
  // it reaches the bars.
  if (kind == kCasedShaftWithCore) Core_Lines(out, w, s);
  out.Length("Clear Concrete Cover (pile edge to bar surface)", w.dims.CoverThickness);
  out.Count("Number of Reinforcing Bars", w.bars.NumBars);
  // The first bar stands for all of them; the test keeps an unreinforced section from reading an
  // entry that does not describe a bar.
  out.Area("Area of Single Reinforcing Bar", w.bars.NumBars > 0 ? w.bars.area[0] : 0.0);
  const BarSpacing spacing = fn_Minimum_Bar_Spacing(w.bars);
  out.Length("Edge-to-Edge Bar Spacing", spacing.spacing);
  out.Length("Maximum Concrete Aggregate Size", s.aggregate_size);
  // Uses the spacing found above, so the ratio always agrees with the printed distance.
  out.Ratio("Ratio of Bar Spacing to Aggregate Size",
            fn_Spacing_To_Aggregate(spacing.spacing, s.aggregate_size));
  out.Length("Offset of Center of Rebar Cage from Center of Pile", s.offset);
  out.Stress("Yield Stress of Reinforcing Bars", m.fy);
  out.Stress("Modulus of Elasticity of Reinforcing Bars", m.Es);
}

// Covers only the outline of the section; the concrete strength and steel areas are added
// afterwards by Report_Section_Dimensions. Void and chamfer lines appear only for the kinds that
// have them.
void Prestressed_Section_Lines(SectionLines& out, const SectionWork& w, const PileSection& s) {
  const int kind = s.SectionKind;
  const bool round = kind == kRoundPrestressed || kind == kRoundPrestressedVoid;
  out.Length(round ? "Pile Diameter" : "Pile Width", w.dims.SectionDepth);
  if (kind == kRoundPrestressedVoid || kind == kSquarePrestressedVoid ||
      kind == kOctagonalPrestressedVoid) {
    out.Length("Void Diameter", s.void_diameter);
  }
  if (kind == kSquarePrestressed || kind == kSquarePrestressedVoid) {
    out.Length("Corner Chamfer", s.chamfer);
  }
}

// Prints the areas as the slices hold them, not from nominal dimensions, so they match those
// behind the capacities.
void Area_Lines(SectionLines& out, const SectionWork& w, const PileSection& s) {
  const SectionAreas a = fn_Section_Areas(w.slices);
  // Gross area here is the sum of concrete and all steel components; space that belongs to no
  // component is not in it.
  const double gross = a.Gross();
  const int kind = s.SectionKind;
  const bool shaft = kind == kDrilledShaft || kind == kCasedShaft || kind == kCasedShaftWithCore;
  out.Area(shaft ? "Gross Area of Shaft" : "Gross Area of Pile", gross);
  out.Area(fn_Is_Prestressed(w.materials.reinforcement_code) ? "Total Area of Prestressing Steel"
                                                             : "Total Area of Reinforcing Steel",
           a.bars);
  // Parts with no area get no line, so a plain shaft shows neither casing nor core.
  if (a.casing > 0.0) out.Area("Area of Casing", a.casing);
  if (a.core_steel + a.h_steel > 0.0) out.Area("Area of Core", a.core_steel + a.h_steel);
  // Steel includes casing and core as well as bars: 20 in2 in a gross 1000 in2 prints 2 percent.
  // An empty section prints 0 instead of dividing by zero.
  out.Percent("Area Ratio of All Steel to Gross Area",
              gross > 0.0 ? 100.0 * a.Steel() / gross : 0.0);
}

}  // namespace

// Writes the page from the working section, which must already hold its dimensions, materials and
// slice areas. `out` and the direct Put_ calls go to the same report, so the order of the
// statements is the order on the page.
void Report_Section_Dimensions(RunState& state) {
  const SectionWork& w = state.section_work;
  // Section numbers start at 1; a value of 0 would wrap to a huge index in the cast.
  const PileSection& s = state.model.sections.section[static_cast<std::size_t>(w.section - 1)];
  OutputFile& report = state.report;
  SectionLines out(report, w.b_SI);
  Put_Blank_Lines(report, 1);
  Put_Line(report, Heading(s, w.analysis_type));
  Put_Blank_Lines(report, 1);
  // US lengths are held in inches and shown in feet, so 600 prints as 50; SI lengths pass
  // unchanged.
  out.Depth("Length of Section", w.b_SI ? s.length : s.length / kInchesPerFoot);
  // The shear capacity the user gave for the section (pounds or kN).
  if (s.shear_capacity > 0.0) {
    // US input is in pounds while the page uses kips: 50000 becomes 50. A capacity of 0 means none
    // was given and prints nothing.
    out.Force("Shear Capacity of Section",
              w.b_SI ? s.shear_capacity : s.shear_capacity / kPoundsPerKip);
  }
  if (fn_Is_Steel_Type(w.analysis_type)) {
    Steel_Section_Lines(out, state, s);
    // Steel piles stop here, since the lines below are about concrete and Steel_Section_Lines has
    // already printed the area.
    return;
  }
  // The reinforcement code decides between the two layouts, not the section kind.
  if (fn_Is_Prestressed(w.materials.reinforcement_code)) {
    Prestressed_Section_Lines(out, w, s);
  } else {
    Reinforced_Section_Lines(out, state, s);
  }
  out.Stress("Compressive Strength of Concrete", w.materials.fc);
  Area_Lines(out, w, s);
  // Only the circular core gets this note; H cores have no inside to fill.
  if (w.analysis_type == kTypeCasedShaftWithCore) {
    Put_Blank_Lines(report, 1);
    Put_Line(report, s.b_FillCoreWithConcrete
                         ? "Note that the core is assumed to be filled with concrete."
                         : "Note that the core is assumed to be void of concrete.");
  }
}

}  // namespace ravok
