/*
 * Copies one pile section record into the working section that the slice analysis integrates.
 * Load_Working_Section settles the analysis type and unit system first, because the setters for
 * dimensions and materials branch on them. Each setter begins by resetting its target, so no
 * dimension or material value survives from the section loaded before. Rotation and slice areas
 * are left to Initialize_EI_Vars, which needs this data in place.
 */
#include "section/section_setup.h"

#include "records/unit_system.h"
#include "run/run_state.h"
#include "section/bar_layout.h"
#include "section/section_geometry.h"

namespace ravok {

namespace {

// kPa per ksi.
constexpr double kKpaPerKsi = 6894.757291;

bool Is_Aisc_Pipe(const PileSection& s) { return s.aisc_type_code == kAiscPipeType; }

// The range tests depend on the order of the section kinds: the H and AISC kinds must stay
// contiguous, and so must the prestressed ones.
int Reinforcement_Code(const PileSection& s) {
  const int kind = s.SectionKind;
  if (kind == kSteelPipe || (kind >= kSteelHStrong && kind <= kAiscWeak)) return kNoBars;
  if (kind >= kRoundPrestressed && kind <= kOctagonalPrestressedVoid) {
    // The strand codes must run in the same order as the strand types; type 2 becomes
    // kStrandPci250 + 2.
    return kStrandPci250 + s.strand_type;  // strand types 0..5
  }
  return kOrdinaryBars;
}

// Appends at nCores, so the caller must have reset the dimensions. A core with no wall and no fill
// is a void: slicing subtracts it from the concrete and adds nothing back.
void Add_Core(SectionDimensions& d, double diameter, double wall, bool filled) {
  CoreCircle& c = d.core[static_cast<std::size_t>(d.nCores++)];
  c = CoreCircle{};
  c.diameter = diameter;
  c.wall = wall;
  c.b_Filled = filled;
}

void Set_Dimensions(const PileSection& s, int type, SectionDimensions& d, Outline& outline) {
  d = SectionDimensions{};
  outline.n = 0;
  switch (s.SectionKind) {
    case kRectangularConcrete:
      d.SectionDepth = s.depth;
      d.SectionWidth = s.diameter;
      d.CoverThickness = s.cover;
      Make_Rectangle_Outline(outline, d.SectionWidth, d.SectionDepth);
      return;
    case kSquarePrestressed:
    case kSquarePrestressedVoid:
    case kOctagonalPrestressed:
    case kOctagonalPrestressedVoid:
      d.SectionDepth = d.SectionWidth = s.diameter;
      d.CoverThickness = s.strand_cover;
      d.chamfer = s.chamfer;
      // Holds only while both octagonal kinds are numbered after the square ones.
      d.b_Octagonal = s.SectionKind >= kOctagonalPrestressed;
      if (d.b_Octagonal) {
        Make_Octagon_Outline(outline, s.diameter);
      } else {
        Make_Chamfered_Square_Outline(outline, s.diameter, s.chamfer);
      }
      if (type == kTypeSquarePileWithCore || type == kTypeComposite) {
        Add_Core(d, s.void_diameter, 0.0, false);
      }
      return;
    case kSteelHStrong:
    case kSteelHWeak:
    case kAiscStrong:
    case kAiscWeak:
      // An AISC shape can be a pipe. It is then described by diameter and wall alone and keeps an
      // empty outline, since its slices come from circles.
      if (type == kTypeSteelPipe) {
        d.SectionDepth = d.SectionWidth = s.diameter;
        d.casing_wall = s.wall_thickness;
        return;
      }
      d.h = {s.flange_width, s.section_depth, s.flange_thickness, s.web_thickness,
             type == kTypeSteelHWeak};
      // The depth stays the section depth even for weak-axis bending; Set_Slice_Boundaries takes
      // the flange width itself in that case.
      d.SectionDepth = s.section_depth;
      d.SectionWidth = s.flange_width;
      Make_H_Outline(outline, d.h);
      return;
    default:  // round sections, casings, cores and steel pipes
      d.SectionDepth = d.SectionWidth = s.diameter;
      // Codes from kStrandPci250 upwards mean strands, so round prestressed piles take the strand
      // cover and other round sections the bar cover.
      d.CoverThickness = Reinforcement_Code(s) >= kStrandPci250 ? s.strand_cover : s.cover;
      if (s.SectionKind == kCasedShaft || s.SectionKind == kCasedShaftWithCore ||
          s.SectionKind == kSteelPipe) {
        d.casing_wall = s.wall_thickness;
      }
      if (type == kTypeShaftWithPipeInsert) Add_Core(d, s.void_diameter, 0.0, false);
      if (type == kTypeCasedShaftWithCore) {
        Add_Core(d, s.core_diameter, s.core_wall_thickness, s.b_FillCoreWithConcrete);
      }
      // Here `h` describes the H section inside the casing, while SectionDepth remains the shaft
      // diameter.
      if (type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak) {
        d.h = {s.core_flange_width, s.core_section_depth, s.core_flange_thickness,
               s.core_web_thickness, type == kTypeCasedShaftHWeak};
      }
      return;
  }
}

void Set_Materials(const PileSection& s, bool si, int type, SectionMaterials& m) {
  m = SectionMaterials{};
  m.reinforcement_code = Reinforcement_Code(s);
  // Stresses of the input (psi or kPa) in the section-analysis unit.
  const double per_input = si ? 1.0 : 0.001;
  // Value of one ksi in the working stress unit, used to scale constants given in ksi.
  m.ksi = si ? kKpaPerKsi : 1.0;
  // In US runs 4000 psi becomes 4 ksi; in SI runs the kPa value passes unchanged.
  m.fc = s.fc * per_input;
  m.Es = s.bar_Es * per_input;
  m.fy = s.bar_fy * per_input;
  m.casing_E = s.elastic_modulus * per_input;
  m.casing_Fy = s.yield_stress * per_input;
  m.core_E = s.core_elastic_modulus * per_input;
  m.core_Fy = s.core_yield_stress * per_input;
  const bool h_core = type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak;
  // An H section inside a casing uses the core steel; otherwise the H section is the pile itself
  // and uses the section's own steel.
  m.hp_E = h_core ? m.core_E : m.casing_E;
  m.hp_Fy = h_core ? m.core_Fy : m.casing_Fy;
  m.b_StrainHardening = s.b_StrainHardening;
  m.eps_sh = s.strain_hardening_onset;
  m.eps_su = s.ultimate_strain;
  m.fsu_over_fy = s.fsu_over_fy;
  m.confinement_type = s.confinement_type;
  m.nConfinementBars = s.nConfinementBars;
  m.legs_x = s.legs_x;
  m.legs_y = s.legs_y;
  m.confinement_fy = s.confinement_fy * per_input;
  m.confinement_diameter = s.confinement_diameter;
  m.confinement_area = s.confinement_area;
  m.confinement_spacing = s.confinement_spacing;
  // Must follow the bar assignments above, because it overwrites fy and Es. If the catalogue has
  // no match, fy keeps the bar value.
  if (fn_Is_Prestressed(m.reinforcement_code)) {
    // fpu of the catalogue is in psi: ksi in US runs, kPa in SI runs.
    m.strand_size = s.b_AutoStrands ? s.strand_size : s.bars.designation[0];
    StrandProperties strand;
    if (Find_Strand_Properties(s.strand_type, m.strand_size, si, strand)) {
      // 270000 psi gives 270 ksi in US runs and 270 * 6894.757291, about 1861584 kPa, in SI runs.
      m.fy = strand.fpu * 0.001 * m.ksi;
    }
    m.Es = (m.reinforcement_code <= kStrandPci300 ? 28500.0 : 29000.0) * m.ksi;
  }
}

}  // namespace

int fn_Section_Analysis_Type(const PileSection& s) {
  switch (s.SectionKind) {
    case kRectangularConcrete:
      return s.b_Confined ? kTypeRectangularConfined : kTypeSquarePile;
    case kDrilledShaft:
      return s.b_Confined ? kTypeShaftConfined : kTypeRoundPile;
    case kCasedShaft:
      return kTypeCasedShaft;
    case kCasedShaftWithCore:
      // A pipe core takes precedence over core_kind; below, every core kind except the two
      // weak-axis ones counts as strong-axis.
      if (s.b_PipeCore) return kTypeCasedShaftWithCore;
      return s.core_kind == kCoreHWeak || s.core_kind == kCoreAiscWeak ? kTypeCasedShaftHWeak
                                                                       : kTypeCasedShaftHStrong;
    case kSteelPipe:
      return kTypeSteelPipe;
    case kRoundPrestressed:
      return kTypeRoundPile;
    case kRoundPrestressedVoid:
      return kTypeShaftWithPipeInsert;
    case kSquarePrestressed:
      // A chamfer turns the square into a general polygon, so it needs the noncircular type, or
      // the composite type when there is a void.
      return s.chamfer > 0.0 ? kTypeNoncircular : kTypeSquarePile;
    case kSquarePrestressedVoid:
      return s.chamfer > 0.0 ? kTypeComposite : kTypeSquarePileWithCore;
    case kOctagonalPrestressed:
      return kTypeNoncircular;
    case kOctagonalPrestressedVoid:
      return kTypeComposite;
    case kSteelHStrong:
      return kTypeSteelHStrong;
    case kSteelHWeak:
      return kTypeSteelHWeak;
    case kAiscStrong:
      return Is_Aisc_Pipe(s) ? kTypeSteelPipe : kTypeSteelHStrong;
    case kAiscWeak:
      return Is_Aisc_Pipe(s) ? kTypeSteelPipe : kTypeSteelHWeak;
    default:
      return kTypeNone;
  }
}

void Load_Working_Section(RunState& state, int section) {
  const PileSection& s = state.model.sections.section[static_cast<std::size_t>(section - 1)];
  SectionWork& work = state.section_work;
  work.section = section;
  work.analysis_type = fn_Section_Analysis_Type(s);
  work.b_SI = Is_SI(state.model.options);
  Set_Dimensions(s, work.analysis_type, work.dims, work.outline);
  work.bars = s.bars;
  // Steel types carry no bars. Setting the count to zero after the copy is enough, since the loops
  // over bars stop at NumBars.
  if (fn_Is_Steel_Type(work.analysis_type)) work.bars.NumBars = 0;
  Set_Materials(s, work.b_SI, work.analysis_type, work.materials);
  work.flags = SectionFlags{};
  // Initialize_EI_Vars sets this again from the reinforcement code once the slices are built.
  work.b_PrestressStrainsPending = false;
}

}  // namespace ravok
