// The working section of the nonlinear bending analysis: the one pile
// section whose moment-curvature relation is being computed, reduced to 100
// horizontal slices across the direction of bending.
//
// One SectionWork lives in the run state (state.section_work). It is filled
// in three steps:
//   1. Load_Working_Section (section_setup.h) maps the input section kind to
//      an analysis type and copies the working dimensions, bars and material
//      values of the section, in section-analysis units;
//   2. Initialize_EI_Vars (section_slices.h) sets the concrete parameters,
//      the slice boundaries and centroid depths and the slice areas of every
//      component;
//   3. for confined types, Compute_Confined_Concrete_Parameters
//      (section_materials.h) sets the confined-concrete parameters.
// The force and moment sums then read only the slice tables below and turn
// slice strains into slice stresses with the laws of section_materials.h;
// they never look at the shape again.
//
// Units of the section analysis: lengths in inches and areas in square
// inches, stresses and moduli in ksi, forces in kips (US customary runs);
// metres, square metres, kPa and kN in SI runs. Strains and stresses are
// positive in compression.
//
// Indexing: slices are numbered 1..100 from the compression face down, as
// the equations number them; entry 0 of every per-slice array is unused,
// except the boundary array B, whose entry 0 is the compression face.
#pragma once

#include <array>

#include "records/limits.h"
#include "records/pile_section.h"

namespace ravok {

inline constexpr int NSlices = kSlicesPerSection;
inline constexpr double NSlicesReal = 100.0;

// Slice analysis types. Types below kTypeSteelPipe (1 to 8) are the
// reinforced-concrete types; 12 and 13 are the confined types.
enum SectionAnalysisType : int {
  kTypeNone = 0,  // not sliced (elastic, elastic-plastic, user-defined)
  kTypeSquarePile = 1,
  kTypeSquarePileWithCore = 2,
  kTypeRoundPile = 3,
  kTypeShaftWithHInsert = 4,
  kTypeShaftWithPipeInsert = 5,
  kTypeCasedShaft = 6,
  kTypeCasedShaftWithCore = 7,
  kTypeCasedShaftWithH = 8,
  kTypeSteelPipe = 9,
  kTypeNoncircular = 10,
  kTypeComposite = 11,
  kTypeRectangularConfined = 12,
  kTypeShaftConfined = 13,
  kTypeCasedShaftHStrong = 14,
  kTypeCasedShaftHWeak = 15,
  kTypeSteelHStrong = 16,
  kTypeSteelHWeak = 17,
};

inline bool fn_Is_Confined_Type(int type) {
  return type == kTypeRectangularConfined || type == kTypeShaftConfined;
}
inline bool fn_Is_Polygonal_Type(int type) {
  return type == kTypeSquarePile || type == kTypeSquarePileWithCore || type == kTypeNoncircular ||
         type == kTypeComposite || type == kTypeRectangularConfined;
}
inline bool fn_Is_Steel_Type(int type) {
  return type == kTypeSteelPipe || type == kTypeSteelHStrong || type == kTypeSteelHWeak;
}

// Reinforcement code of a section: which law the bar (or strand) slices use.
enum ReinforcementCode : int {
  kNoBars = 1,        // steel pipe or H-section
  kOrdinaryBars = 2,  // elastic-perfectly plastic (or strain hardening, confined types)
  kRichardBars = 3,   // reserved: no input selects it
  kStrandPci250 = 4,  // strand types 0..5 of the input map to codes 4..9
  kStrandPci270 = 5,
  kStrandPci300 = 6,
  kSmooth145 = 7,
  kSmooth160 = 8,
  kDeformedBars = 9,
};
inline bool fn_Is_Prestressed(int reinforcement_code) { return reinforcement_code >= 3; }

inline constexpr int kMaxOutlineVertices = 300;

// A closed polygon relative to the section centre (y: the bending direction,
// positive toward the compression face), and its copy rotated to the
// direction of loading.
struct Outline {
  int n = 0;
  std::array<double, kMaxOutlineVertices> x{};
  std::array<double, kMaxOutlineVertices> y{};
  std::array<double, kMaxOutlineVertices> xr{};
  std::array<double, kMaxOutlineVertices> yr{};
};

// A circular core or void: centre (y is its ordinate in the bending
// direction; every core of the input kinds is centred on the section),
// outside diameter, wall thickness (0 for a void), whether the inside counts
// as concrete, and the slices its steel spans (0 for a void).
inline constexpr int kMaxCores = 4;
struct CoreCircle {
  double x = 0.0;
  double y = 0.0;
  double diameter = 0.0;
  double wall = 0.0;
  bool b_Filled = false;
  int top_slice = 0;
  int bottom_slice = 0;
};

// The H-section of an H pile or of the core of a cased shaft.
struct HSectionShape {
  double flange_width = 0.0;
  double depth = 0.0;
  double flange_thickness = 0.0;
  double web_thickness = 0.0;
  bool b_WeakAxis = false;
};

// Working dimensions of the section (lengths in inches or metres).
struct SectionDimensions {
  double SectionDepth = 0.0;  // diameter, casing outside diameter, depth, or H depth
  double SectionWidth = 0.0;  // rectangle width; H flange width; else the depth
  double CoverThickness = 0.0;
  double chamfer = 0.0;
  double casing_wall = 0.0;
  HSectionShape h;  // H pile (types 16, 17) or H core (types 4, 8, 14, 15)
  int nCores = 0;   // circular cores and voids (types 2, 5, 7, 11)
  std::array<CoreCircle, kMaxCores> core{};
  bool b_Octagonal = false;  // types 10, 11: octagon rather than chamfered square
};

using SliceArray = std::array<double, NSlices + 1>;  // entry 0 unused

// The slice tables: boundaries, centroid depths and per-slice areas of each
// component. `depth` is the working depth (the extent of the section in the
// bending direction): centroid depths, lever arms about mid-depth (depth/2 -
// yc) and the far-face strain (x - depth) phi all use it.
struct SliceTable {
  std::array<double, NSlices + 1> B{};  // B[0] compression face .. B[100], decreasing
  double SliceThickness = 0.0;
  double depth = 0.0;
  SliceArray yc{};             // centroid depth below the compression face
  SliceArray concrete{};       // net concrete (for confined types: cover + core, net of bars)
  SliceArray bar{};            // bars or strands
  SliceArray casing{};         // casing steel
  SliceArray core_steel{};     // steel of circular cores (all cores together)
  SliceArray core_concrete{};  // concrete inside filled cores
  SliceArray unconfined{};     // confined types: cover concrete
  SliceArray confined{};       // confined types: core concrete
  SliceArray HPSliceArea{};    // H-section steel
  int core_top_slice = 0;      // slices spanned by the cores together (0 when none)
  int core_bottom_slice = 0;
  int hp_top_slice = 0;  // slices spanned by the H-section (0 when none)
  int hp_bottom_slice = 0;
};

// Material parameters of the section, in the run's stress unit (ksi or kPa).
struct SectionMaterials {
  int reinforcement_code = kOrdinaryBars;
  int strand_size = 0;    // size code that selects fp of deformed prestressing bars
  double ksi = 1.0;       // stress unit per ksi: 1 (US) or 6894.757291 (SI)
  double fc = 0.0;        // concrete compressive strength f'c
  double Ec = 0.0;        // initial modulus of concrete (0 for steel sections)
  double ft = 0.0;        // tensile strength, negative
  double eps0 = 0.0;      // strain at peak stress
  double epsCrack = 0.0;  // cracking strain, negative
  double Es = 0.0;        // longitudinal bars or strands
  double fy = 0.0;        // bar yield stress; fpu for prestressed sections
  double casing_E = 0.0, casing_Fy = 0.0;
  double core_E = 0.0, core_Fy = 0.0;
  double hp_E = 0.0, hp_Fy = 0.0;
  bool b_StrainHardening = false;
  double eps_sh = 0.0, eps_su = 0.0, fsu_over_fy = 0.0;
  // Confinement input (types 12, 13): transverse bars and legs.
  int confinement_type = 0;  // odd: spiral, even: hoop
  int nConfinementBars = 0;
  int legs_x = 0, legs_y = 0;
  double confinement_fy = 0.0, confinement_diameter = 0.0, confinement_area = 0.0;
  double confinement_spacing = 0.0;
  // Confined-concrete parameters (Mander 1988), set for types 12 and 13.
  double fl = 0.0, ke = 0.0, rho_s = 0.0, fcc = 0.0, eps_cc = 0.0, eps_cu = 0.0, r = 0.0;
  // Prestrains of prestressed sections (zero for all others).
  double StrandPrestrain = 0.0;
  double ConcretePrestrain = 0.0;
};

// Flags left by the stress laws, read after every curvature point.
struct SectionFlags {
  bool ConcreteCracked = false;
  bool SteelYielded = false;
  bool AxialTensionCracked = false;
  double far_fibre_strain = 0.0;  // strain of the extreme-fibre cracking test
};

struct SectionWork {
  int section = 0;  // 1-based number of the section loaded
  int analysis_type = kTypeNone;
  bool b_SI = false;
  SectionDimensions dims;
  Outline outline;                        // polygonal types and H-sections
  BarTable bars;                          // as placed; y is the bending direction
  std::array<double, kMaxBars> bar_xr{};  // rotated bar centres
  std::array<double, kMaxBars> bar_yr{};
  SliceTable slices;
  SectionMaterials materials;
  SectionFlags flags;
  // Set by Initialize_EI_Vars for prestressed sections: the prestressing
  // strains (Calc_Bending_Strains_Due_To_Prestressing) still have to be
  // computed from the slice tables; that routine clears the flag. The
  // prestrains stay zero until it has run.
  bool b_PrestressStrainsPending = false;
};

}  // namespace ravok
