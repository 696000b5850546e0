// Axial equilibrium of the working section (section_work.h) at a given
// curvature: the slice strains of a trial neutral-axis depth, the force of
// every material component as the sum of stress times slice area, the
// Newton search for the depth at which the forces balance the axial thrust,
// and the moment of the slice forces about mid-depth.
//
// Units are those of the section analysis: inches, ksi, kips and in-kips in
// US customary runs; metres, kPa, kN and kN-m in SI runs. Strains, stresses
// and forces are positive in compression; the neutral-axis depth x is
// measured down from the compression face and may lie outside the section
// while the search runs.
#pragma once

#include "records/section_work.h"

namespace ravok {

struct RunState;

// The material components a section's force and moment sums include,
// chosen once per section from its analysis type.
struct ForceComponents {
  bool concrete = false;       // unconfined law on the concrete slice areas
  bool confined = false;       // types 12, 13: core law on the core, cover law on the cover
  bool bars = false;           // bars or strands
  bool casing = false;         // casing, or the wall of a steel pipe pile
  bool core_steel = false;     // steel of circular cores
  bool core_concrete = false;  // concrete inside filled cores
  bool h_section = false;      // H-section steel
  // Components left out of the moment although their forces count.
  bool bars_in_moment = false;
  bool core_steel_in_moment = false;
};

ForceComponents fn_Force_Components(int analysis_type);

// Working arrays of the slice sums, filled in place by every evaluation:
// the slice strains and the stresses of each component, with the lever arms
// of the slices about mid-depth (set once per section by Prepare_Slice_Sums).
struct SliceSums {
  ForceComponents parts;
  SliceArray lever{};  // depth/2 - yc(i)
  SliceArray strain{};
  SliceArray concrete_stress{};  // unconfined law; the cover of the confined types
  SliceArray confined_stress{};  // confined core of types 12, 13
  SliceArray bar_stress{};
  SliceArray casing_stress{};
  SliceArray core_stress{};
  SliceArray core_concrete_stress{};
  SliceArray h_stress{};
};

// Selects the components of the loaded section and computes the lever arms
// from its slice table. Called after Initialize_EI_Vars.
void Prepare_Slice_Sums(const SectionWork& work, SliceSums& sums);

// F(x): the total axial force of all components for neutral-axis depth x
// and curvature phi, with slice strains (x - yc(i)) phi. Leaves the slice
// stresses of this evaluation in `sums` and the cracking and yield flags in
// work.flags.
double Compute_Axial_Thrust_Force(SectionWork& work, SliceSums& sums, double x, double phi);

// The moment of the stresses left by the last force evaluation about the
// mid-depth of the section: the sum of stress times slice area times lever
// arm over the components of the section's moment.
double Compute_Section_Moment(const SectionWork& work, const SliceSums& sums);

// Newton search for the neutral-axis depth x at which F(x) equals the
// thrust P at curvature phi, with F'(x) from a central difference of step
// 1e-7 in (2.54e-9 m). `x` holds the starting depth on entry (replaced by
// half the depth when it lies outside -D..D) and the depth found on return.
// The search stops when a Newton step is no longer than 1e-6 in (2.54e-8 m)
// and its residual is not worse than the best one met; a worse residual
// restarts it from the best iterate. A step taken on a flat force function
// (F' = 0, a fixed step of 1e-8) is never taken as converged. After 1000
// iterations: Runtime Error 16. The stresses left in `sums` are those of
// F(x + h) of the last iterate.
void Find_Neutral_Axis(RunState& state, SliceSums& sums, double phi, double P, double& x);

}  // namespace ravok
