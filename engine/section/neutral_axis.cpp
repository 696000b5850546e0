// Slice sums of the working section and the Newton search for its neutral
// axis. The sums read only the precomputed slice areas and the stress laws
// (section_materials.h): no geometry is evaluated and nothing is allocated,
// because a moment-curvature table costs three sums per Newton iteration for
// every curvature point of every thrust.
#include "section/neutral_axis.h"
#include "run/error_blocks.h"

#include <cmath>

#include "records/index.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/section_materials.h"

namespace ravok {

namespace {

// Sum over the slices of stress times slice area.
double Slice_Force(const SliceArray& stress, const SliceArray& area) {
  double sum = 0.0;
  for (int i = 1; i <= NSlices; ++i) sum += stress[Ix(i)] * area[Ix(i)];
  return sum;
}

// Sum over the slices of stress times slice area times lever arm.
double Slice_Moment(const SliceArray& stress, const SliceArray& area, const SliceArray& lever) {
  double sum = 0.0;
  for (int i = 1; i <= NSlices; ++i) sum += stress[Ix(i)] * area[Ix(i)] * lever[Ix(i)];
  return sum;
}

// Concrete of the section. Confined types: the core law on the confined
// areas, then the cover law on the unconfined areas (its cracking result is
// the one that stands).
double Compute_Concrete_Force(SectionWork& work, SliceSums& sums) {
  const SectionMaterials& m = work.materials;
  if (!sums.parts.confined) {
    Unconfined_Concrete_Stresses(m, work.flags, sums.strain, sums.concrete_stress);
    return Slice_Force(sums.concrete_stress, work.slices.concrete);
  }
  Confined_Concrete_Stresses(m, work.flags, sums.strain, sums.confined_stress);
  Unconfined_Concrete_Stresses(m, work.flags, sums.strain, sums.concrete_stress);
  return Slice_Force(sums.confined_stress, work.slices.confined) +
         Slice_Force(sums.concrete_stress, work.slices.unconfined);
}

double Compute_Rebar_Force(SectionWork& work, SliceSums& sums) {
  Bar_Stresses(work, work.flags, sums.strain, sums.bar_stress);
  return Slice_Force(sums.bar_stress, work.slices.bar);
}

// Structural steel of modulus E and yield stress Fy over slices
// first..last: the stresses into `stress`, the force of `area`.
double Steel_Force(SectionWork& work, const SliceArray& strain, double E, double Fy, int first,
                   int last, const SliceArray& area, SliceArray& stress) {
  Structural_Steel_Stresses(E, Fy, first, last, work.flags, strain, stress);
  return Slice_Force(stress, area);
}

double Compute_Casing_Force(SectionWork& work, SliceSums& sums) {
  const SectionMaterials& m = work.materials;
  return Steel_Force(work, sums.strain, m.casing_E, m.casing_Fy, 1, NSlices, work.slices.casing,
                     sums.casing_stress);
}

double Compute_Core_Force(SectionWork& work, SliceSums& sums) {
  const SectionMaterials& m = work.materials;
  const SliceTable& t = work.slices;
  return Steel_Force(work, sums.strain, m.core_E, m.core_Fy, t.core_top_slice, t.core_bottom_slice,
                     t.core_steel, sums.core_stress);
}

double Compute_Concrete_Force_Inside_Core(SectionWork& work, SliceSums& sums) {
  Core_Concrete_Stresses(work.materials, work.flags, sums.strain, sums.core_concrete_stress);
  return Slice_Force(sums.core_concrete_stress, work.slices.core_concrete);
}

double Compute_HPile_Force(SectionWork& work, SliceSums& sums) {
  const SectionMaterials& m = work.materials;
  const SliceTable& t = work.slices;
  return Steel_Force(work, sums.strain, m.hp_E, m.hp_Fy, t.hp_top_slice, t.hp_bottom_slice,
                     t.HPSliceArea, sums.h_stress);
}

void Stop_Neutral_Axis_Not_Found(RunState& state) {
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime,
                     .number = 16,
                     .files = BlockFiles::kReport,
                     .blank_lines_before = 1},
                    {"Location of neutral axis was not found within 1,000 iterations.",
                     "Convergence for location of neutral axis is not possible.", ""});
}

}  // namespace

ForceComponents fn_Force_Components(int type) {
  ForceComponents c;
  const bool steel = fn_Is_Steel_Type(type);
  c.concrete = !steel && type != kTypeNone;
  c.confined = fn_Is_Confined_Type(type);
  c.bars = c.concrete;
  c.casing = type == kTypeCasedShaft || type == kTypeCasedShaftWithCore ||
             type == kTypeCasedShaftWithH || type == kTypeCasedShaftHStrong ||
             type == kTypeCasedShaftHWeak || type == kTypeSteelPipe;
  c.core_steel = type == kTypeSquarePileWithCore || type == kTypeShaftWithPipeInsert ||
                 type == kTypeCasedShaftWithCore;
  c.core_concrete = type == kTypeShaftWithPipeInsert || type == kTypeCasedShaftWithCore;
  c.h_section = type == kTypeShaftWithHInsert || type == kTypeCasedShaftWithH ||
                type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak ||
                type == kTypeSteelHStrong || type == kTypeSteelHWeak;
  c.bars_in_moment = c.bars && type != kTypeCasedShaftWithH;
  c.core_steel_in_moment = c.core_steel && type != kTypeComposite;
  return c;
}

void Prepare_Slice_Sums(const SectionWork& work, SliceSums& sums) {
  sums.parts = fn_Force_Components(work.analysis_type);
  const double half = 0.5 * work.slices.depth;
  sums.lever[0] = 0.0;
  for (int i = 1; i <= NSlices; ++i) sums.lever[Ix(i)] = half - work.slices.yc[Ix(i)];
}

double Compute_Axial_Thrust_Force(SectionWork& work, SliceSums& sums, double x, double phi) {
  const SliceTable& t = work.slices;
  for (int i = 1; i <= NSlices; ++i) sums.strain[Ix(i)] = (x - t.yc[Ix(i)]) * phi;
  work.flags.far_fibre_strain = (x - t.depth) * phi + work.materials.ConcretePrestrain;
  const ForceComponents& c = sums.parts;
  double force = 0.0;
  if (c.concrete) force += Compute_Concrete_Force(work, sums);
  if (c.casing) force += Compute_Casing_Force(work, sums);
  if (c.bars) force += Compute_Rebar_Force(work, sums);
  if (c.core_steel) force += Compute_Core_Force(work, sums);
  if (c.core_concrete) force += Compute_Concrete_Force_Inside_Core(work, sums);
  if (c.h_section) force += Compute_HPile_Force(work, sums);
  return force;
}

double Compute_Section_Moment(const SectionWork& work, const SliceSums& sums) {
  const SliceTable& t = work.slices;
  const ForceComponents& c = sums.parts;
  double moment = 0.0;
  if (c.concrete && c.confined) {
    moment += Slice_Moment(sums.confined_stress, t.confined, sums.lever) +
              Slice_Moment(sums.concrete_stress, t.unconfined, sums.lever);
  } else if (c.concrete) {
    moment += Slice_Moment(sums.concrete_stress, t.concrete, sums.lever);
  }
  if (c.casing) moment += Slice_Moment(sums.casing_stress, t.casing, sums.lever);
  if (c.bars_in_moment) moment += Slice_Moment(sums.bar_stress, t.bar, sums.lever);
  if (c.core_steel_in_moment) moment += Slice_Moment(sums.core_stress, t.core_steel, sums.lever);
  if (c.core_concrete) {
    moment += Slice_Moment(sums.core_concrete_stress, t.core_concrete, sums.lever);
  }
  if (c.h_section) moment += Slice_Moment(sums.h_stress, t.HPSliceArea, sums.lever);
  return moment;
}

void Find_Neutral_Axis(RunState& state, SliceSums& sums, double phi, double P, double& x) {
  SectionWork& work = state.section_work;
  // Difference step and step tolerance: 1e-7 in and 1e-6 in, or the same
  // lengths in metres.
  const double h = work.b_SI ? 2.54e-9 : 1e-7;
  const double tolerance = work.b_SI ? 2.54e-8 : 1e-6;
  const double D = work.slices.depth;
  Compute_Axial_Thrust_Force(work, sums, 0.5 * D, phi);
  if (std::abs(x) > D) x = 0.5 * D;

  double best_x = x;
  double best_residual = 0.0;
  for (int i = 1;; ++i) {
    const double residual = Compute_Axial_Thrust_Force(work, sums, x, phi) - P;
    const double below = Compute_Axial_Thrust_Force(work, sums, x - h, phi);
    const double above = Compute_Axial_Thrust_Force(work, sums, x + h, phi);
    const double slope = (above - below) / (2.0 * h);
    if (i == 1 || std::abs(best_residual) > std::abs(residual)) {
      best_x = x;
      best_residual = residual;
    }
    // On a flat force function the fixed step says nothing about
    // convergence: the search goes on.
    const bool flat = slope == 0.0;
    const double step = flat ? 1e-8 : -residual / slope;
    const double x_new = x + step;
    if (i > 999) {
      Stop_Neutral_Axis_Not_Found(state);
      return;
    }
    if (!flat && std::abs(step) <= tolerance) {
      if (std::abs(residual) > std::abs(best_residual)) {
        x = best_x;
        continue;
      }
      x = x_new;
      return;
    }
    x = x_new;
  }
}

}  // namespace ravok
