// Pile sections as read from the SECTIONS block of the input data file: the
// kind of each section, its dimensions and materials, its reinforcement
// (bars or prestressing strands), confinement, cores, elastic shapes and
// user-defined bending curves, and the two section property points (top and
// bottom) that each section gives to the pile model.
//
// Units: section lengths and depths are in feet or metres as read, and in
// inches or metres after Convert_Sections_To_Internal_Units. Dimensions are
// in inches (US customary) or metres (SI: the reader divides millimetres by
// 1000 as it reads; areas, moments of inertia and section moduli likewise).
// Stresses, moduli, forces and moments stay in the units of the input.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/curve_rows.h"
#include "records/limits.h"
#include "records/rows_on_demand.h"

namespace ravok {

// Input section kinds (`SectionKind`); -13 in the input is stored as
// kUserDefined with b_UserMomentCurvature set.
enum SectionKindCode : int {
  kRectangularConcrete = 0,
  kDrilledShaft = 1,
  kCasedShaft = 2,
  kCasedShaftWithCore = 3,
  kSteelPipe = 4,
  kRoundPrestressed = 5,
  kRoundPrestressedVoid = 6,
  kSquarePrestressed = 7,
  kSquarePrestressedVoid = 8,
  kOctagonalPrestressed = 9,
  kOctagonalPrestressedVoid = 10,
  kElastic = 11,
  kElasticPlastic = 12,
  kUserDefined = 13,
  kMicropile = 14,
  kSteelHStrong = 15,
  kSteelHWeak = 16,
  kAiscStrong = 17,
  kAiscWeak = 18,
};

// `ElasticShape` of elastic and elastic-plastic sections.
enum ElasticShapeCode : int {
  kShapeRectangular = 1,
  kShapeCircular = 2,
  kShapePipe = 3,
  kShapeHStrong = 4,
  kShapeHWeak = 5,
  kShapeEmbeddedPole = 6,
  kShapeAiscStrong = 7,
  kShapeAiscWeak = 8,
};

// AISC type code of a circular hollow section (a pipe).
inline constexpr int kAiscPipeType = 12;

// Core of a cased shaft (kind 3).
enum CoreKindCode : int {
  kCorePipe = 0,
  kCoreHStrong = 1,
  kCoreHWeak = 2,
  kCoreAiscStrong = 3,
  kCoreAiscWeak = 4,
};

enum class BarLayout {
  kNone,              // "No rebar", or a layout text that names no layout
  kCircle,            // bars on a circle
  kRectangular,       // bars around a rectangle
  kManual,            // positions given bar by bar
  kManualWithOffset,  // positions given bar by bar, cage shifted by the offset
};

// Strand type codes and auto-positioning patterns of prestressed sections.
inline constexpr int kStrandTypes = 6;  // 0 "PCI 250" .. 5 "Deformed bars (150-160 ksi)"
enum StrandPatternCode : int { kStrandRing = 0, kStrandSquare = 1, kStrandOctagonal = 2 };

// Confinement type code: an odd code is a spiral, an even code a hoop. The
// report labels and the confinement model both ask this function, so the
// code has one meaning throughout.
inline bool fn_Is_Spiral_Confinement(int confinement_type) { return confinement_type % 2 != 0; }

// Bars or strands of a section, one entry per bar (bars of a bundle are
// separate entries). X and Y are relative to the section centre; Y is the
// bending direction before rotation.
struct BarTable {
  int NumBars = 0;
  std::array<int, kMaxBars> designation{};  // bar designation, or strand size code
  std::array<double, kMaxBars> diameter{};
  std::array<double, kMaxBars> area{};
  std::array<double, kMaxBars> x{};
  std::array<double, kMaxBars> y{};
};

// Moment-curvature data given by the user (kind 13): per axial thrust a
// curve of moment, bending stiffness and curvature. The curves hold one row
// per thrust, sized by Size_User_Bending_Curves once the number of thrusts
// has been read.
struct UserBendingCurves {
  int nThrusts = 0;
  std::array<double, kMaxThrusts> thrust{};
  std::array<int, kMaxThrusts> nPoints{};
  std::vector<CurveRow> moment;
  std::vector<CurveRow> stiffness;
  std::vector<CurveRow> curvature;
};

// Gives the three curves `thrusts` rows of zeros (0..kMaxThrusts).
inline void Size_User_Bending_Curves(UserBendingCurves& user, int thrusts) {
  Size_Curve_Rows(user.moment, thrusts);
  Size_Curve_Rows(user.stiffness, thrusts);
  Size_Curve_Rows(user.curvature, thrusts);
}

struct PileSection {
  int SectionKind = 0;
  int ElasticShape = 0;
  bool b_UserMomentStiffness = false;  // kind 13: moment and EI pairs
  bool b_UserMomentCurvature = false;  // kind -13: moment and curvature pairs
  bool b_Tapered = false;              // shapes 1, 2, 3, 6 with I(top) != I(bottom)

  double length = 0.0;
  double top_depth = 0.0;              // distance of the top from the pile head
  double bottom_depth = 0.0;           // distance of the bottom from the pile head
  double shear_capacity = 0.0;         // 0 = none given
  double shear_capacity_bottom = 0.0;  // elastic-plastic sections

  // Dimensions.
  double diameter = 0.0;  // diameter or width; the p-y width unless stated otherwise
  double depth = 0.0;     // rectangular section: depth in the bending direction
  double void_diameter = 0.0;
  double chamfer = 0.0;
  double wall_thickness = 0.0;  // casing or pipe wall
  double flange_width = 0.0;    // H and AISC shapes
  double section_depth = 0.0;
  double flange_thickness = 0.0;
  double web_thickness = 0.0;
  double width_top = 0.0;  // elastic sections: width, diameter or pole diameter
  double width_bottom = 0.0;
  double second_top = 0.0;  // elastic sections: rectangle depth or pipe wall
  double second_bottom = 0.0;
  double area_top = 0.0;
  double area_bottom = 0.0;
  double inertia_top = 0.0;
  double inertia_bottom = 0.0;
  double hole_diameter = 0.0;  // embedded pole: the drilled hole
  double aisc_area = 0.0;
  double aisc_inertia = 0.0;
  double aisc_plastic_modulus = 0.0;  // Z

  // Steel of the pipe, H-section or casing; elastic-section modulus.
  double yield_stress = 0.0;
  double elastic_modulus = 0.0;
  double plastic_moment_top = 0.0;
  double plastic_moment_bottom = 0.0;

  // AISC shape of the section or of its core.
  int aisc_type_code = 0;
  int aisc_index = 0;  // the host's index, stored only
  std::string aisc_type;
  std::string aisc_name;

  // Core of a cased shaft.
  int core_kind = 0;
  bool b_PipeCore = false;
  bool b_FillCoreWithConcrete = false;
  double core_diameter = 0.0;
  double core_wall_thickness = 0.0;
  double core_flange_width = 0.0;
  double core_section_depth = 0.0;
  double core_flange_thickness = 0.0;
  double core_web_thickness = 0.0;
  double core_area = 0.0;
  double core_inertia = 0.0;
  double core_section_modulus = 0.0;
  double core_yield_stress = 0.0;
  double core_elastic_modulus = 0.0;

  // Concrete.
  double fc = 0.0;
  double aggregate_size = 0.0;
  bool b_OverrideTensileStrength = false;
  double tensile_strength = 0.0;
  bool b_InputConcreteCurve = false;
  int nConcretePoints = 0;
  std::array<double, kMaxConcreteCurvePoints> concrete_strain{};
  std::array<double, kMaxConcreteCurvePoints> concrete_stress{};

  // Longitudinal bars (or strands, which share the table).
  BarLayout bar_layout = BarLayout::kNone;
  bool b_BarsSameAsAbove = false;  // stored only
  double bar_fy = 0.0;
  double bar_Es = 0.0;
  int bundles = 0;
  int bars_per_bundle = 0;
  int bars_along_width = 0;
  int bars_along_depth = 0;
  int bar_designation = 0;  // stored only
  double bar_diameter = 0.0;
  double bar_area = 0.0;
  double cover = 0.0;
  double offset = 0.0;  // offset of the cage centre along Y
  BarTable bars;

  // Confinement (kinds 0 and 1).
  bool b_Confined = false;
  int confinement_type = 0;
  int confinement_designation = 0;  // stored only
  int nConfinementBars = 0;
  int legs_x = 0;  // rectangular layouts only
  int legs_y = 0;
  double confinement_fy = 0.0;
  double confinement_diameter = 0.0;
  double confinement_area = 0.0;
  double confinement_spacing = 0.0;
  bool b_StrainHardening = false;
  double fsu_over_fy = 0.0;
  double strain_hardening_onset = 0.0;
  double ultimate_strain = 0.0;

  // Prestressing (kinds 5 to 10); the strands are in `bars`.
  int strand_type = 0;
  bool b_AutoStrands = false;
  int strand_size = 0;
  double prestress_force = 0.0;
  double prestress_loss = 0.0;  // fraction
  double strand_cover = 0.0;
  int strand_pattern = 0;

  // User-defined bending properties (kind 13).
  UserBendingCurves user;
};

// One section property point: point 2s-1 is the top and 2s the bottom of
// section s (stored 0-based here: index 2s-2 and 2s-1).
struct SectionPropertyPoint {
  double distance = 0.0;  // from the pile head along the pile
  double width = 0.0;
  double second_width = 0.0;  // embedded pole: pole diameter
  double area = 0.0;
  double inertia = 0.0;
  double elastic_modulus = 0.0;
};

struct SectionTable {
  RowsOnDemand<PileSection, kMaxSections> section;  // section s at index s-1
  int nPropertyPoints = 0;                          // twice the number of sections
  std::array<SectionPropertyPoint, kMaxSectionPoints> point;
};

}  // namespace ravok
