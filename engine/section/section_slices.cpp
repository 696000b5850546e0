// Slice tables of the working section. Every component area is integrated
// exactly over each slice: circles by differences of circular segments,
// polygons by differences of the clipped area below each boundary. Bars are
// circles of the bar's area centred on the bar, so that each bar keeps its
// area and its centroid. The concrete array starts as the gross concrete of
// the outline; steel, voids and cores are subtracted from it as they are
// placed, so that it always holds net concrete.
#include "section/section_slices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "records/index.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "text/number_format.h"
#include "text/output_file.h"

namespace ravok {

namespace {

std::span<const double> Rotated_X(const Outline& outline) {
  return {outline.xr.data(), static_cast<std::size_t>(outline.n)};
}
std::span<const double> Rotated_Y(const Outline& outline) {
  return {outline.yr.data(), static_cast<std::size_t>(outline.n)};
}

// Boundaries B(0..100) from the top ordinate and the extent, and the
// centroid depths yc(i) = (i - 1/2) extent/100 below the compression face.
void Set_Boundaries(SliceTable& slices, double top, double extent) {
  slices.depth = extent;
  slices.SliceThickness = std::abs(extent) / NSlicesReal;
  for (int k = 0; k <= NSlices; ++k) slices.B[Ix(k)] = top - k * slices.SliceThickness;
  for (int i = 1; i <= NSlices; ++i) slices.yc[Ix(i)] = (i - 0.5) * extent / NSlicesReal;
}

// Polygonal types: the extent of the rotated outline. Round and H types:
// centred on the origin with the extent E of the section in the bending
// direction (the flange width for an H pile bent about its weak axis).
void Set_Slice_Boundaries(SectionWork& work) {
  if (fn_Is_Polygonal_Type(work.analysis_type)) {
    const auto y = Rotated_Y(work.outline);
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    Set_Boundaries(work.slices, *high, *high - *low);
    return;
  }
  const double extent =
      work.analysis_type == kTypeSteelHWeak ? work.dims.h.flange_width : work.dims.SectionDepth;
  Set_Boundaries(work.slices, 0.5 * extent, extent);
}

// Adds `sign` times the area of a circle of diameter D, centred at ordinate
// cy, to each slice it spans: the area between boundaries B(i-1) and B(i)
// is the difference of the segments above them. The last slice spanned
// takes the remainder of the full circle, so the areas always sum to
// pi D^2/4. Returns the first and last slice spanned.
void Add_Circle(const SliceTable& slices, double cy, double diameter, double sign, SliceArray& area,
                int& first, int& last) {
  const double top = cy + 0.5 * diameter;
  first = fn_Slice_Index(slices, top);
  last = fn_Slice_Index(slices, cy - 0.5 * diameter);
  const double full = std::numbers::pi * diameter * diameter / 4.0;
  double above = 0.0;
  for (int i = first; i <= last; ++i) {
    const double cumulative =
        i == last ? full : fn_Circular_Segment_Area(diameter, top - slices.B[Ix(i)]);
    area[Ix(i)] += sign * (cumulative - above);
    above = cumulative;
  }
}

void Add_Circle(const SliceTable& slices, double cy, double diameter, double sign,
                SliceArray& area) {
  int first = 0;
  int last = 0;
  Add_Circle(slices, cy, diameter, sign, area, first, last);
}

// Adds the area of a polygon between every pair of boundaries.
void Add_Polygon(const SliceTable& slices, const Outline& outline, SliceArray& area) {
  double below_top = fn_Polygon_Area_Below(Rotated_X(outline), Rotated_Y(outline), slices.B[0]);
  for (int i = 1; i <= NSlices; ++i) {
    const double below =
        fn_Polygon_Area_Below(Rotated_X(outline), Rotated_Y(outline), slices.B[Ix(i)]);
    area[Ix(i)] += below_top - below;
    below_top = below;
  }
}

// Confined types: cover and core concrete. The core is the gross outline
// inset by the cover on every side.
void Compute_Confined_Concrete_Slices(SectionWork& work) {
  SliceTable& slices = work.slices;
  const SectionDimensions& d = work.dims;
  SliceArray gross{};
  if (work.analysis_type == kTypeRectangularConfined) {
    Add_Polygon(slices, work.outline, gross);
    Outline core;
    Make_Rectangle_Outline(core, d.SectionWidth - 2.0 * d.CoverThickness,
                           d.SectionDepth - 2.0 * d.CoverThickness);
    Rotate_Outline(core, 0.0);
    Add_Polygon(slices, core, slices.confined);
  } else {
    Add_Circle(slices, 0.0, d.SectionDepth, 1.0, gross);
    Add_Circle(slices, 0.0, d.SectionDepth - 2.0 * d.CoverThickness, 1.0, slices.confined);
  }
  for (int i = 1; i <= NSlices; ++i) {
    slices.unconfined[Ix(i)] = gross[Ix(i)] - slices.confined[Ix(i)];
    slices.concrete[Ix(i)] = gross[Ix(i)];
  }
}

// The bar area of each slice leaves the confined core first (the bars lie
// inside the core), any remainder the cover.
void Subtract_Bars_From_Confined(SliceTable& slices) {
  for (int i = 1; i <= NSlices; ++i) {
    const std::size_t k = Ix(i);
    const double from_core = std::min(slices.bar[k], slices.confined[k]);
    slices.confined[k] -= from_core;
    slices.unconfined[k] -= slices.bar[k] - from_core;
  }
}

void Rotate_Bars(SectionWork& work, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int b = 0; b < work.bars.NumBars; ++b) {
    const std::size_t k = Ix(b);
    work.bar_xr[k] = work.bars.x[k] * c - work.bars.y[k] * s;
    work.bar_yr[k] = work.bars.x[k] * s + work.bars.y[k] * c;
  }
}

void Clear_Slice_Areas(SliceTable& slices) {
  for (SliceArray* a :
       {&slices.concrete, &slices.bar, &slices.casing, &slices.core_steel, &slices.core_concrete,
        &slices.unconfined, &slices.confined, &slices.HPSliceArea}) {
    a->fill(0.0);
  }
  slices.core_top_slice = 0;
  slices.core_bottom_slice = 0;
  slices.hp_top_slice = 0;
  slices.hp_bottom_slice = 0;
}

}  // namespace

int fn_Slice_Index(const SliceTable& slices, double y) {
  if (y > slices.B[0]) return 1;
  for (int i = 1; i < NSlices; ++i) {
    if (y > slices.B[Ix(i)]) return i;
  }
  return NSlices;
}

int fn_FindSliceY(RunState& state, const SliceTable& slices, double y) {
  const double tolerance = 1e-6 * slices.SliceThickness;
  if (y > slices.B[0] + tolerance || y < slices.B[Ix(NSlices)] - tolerance) {
    Put_Line(state.report, "Error in fn_FindSliceY - Yreal out of legal range");
    Put_Line(state.report, "Yreal =" + Format_Real15(y));
    for (int k = 0; k <= NSlices; ++k) {
      Put_Line(state.report, "SliceY =" + Format_Real15(slices.B[Ix(k)]));
    }
  }
  return fn_Slice_Index(slices, y);
}

void Compute_Rebar_Slice_Areas(RunState& state, SectionWork& work) {
  SliceTable& slices = work.slices;
  slices.bar.fill(0.0);
  const int count = work.bars.NumBars;
  if (count < 0) return;
  if (count > kMaxBars) {
    Put_Line(state.report, "Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                               std::to_string(count) + " (more than " + std::to_string(kMaxBars) +
                               " bars)");
    Stop_With_Input_Error(state, 90);
    return;
  }
  for (int b = 0; b < count; ++b) {
    const std::size_t k = Ix(b);
    const double y = work.bar_yr[k];
    const double d = work.bars.diameter[k];
    const double area = work.bars.area[k];
    const int top = fn_FindSliceY(state, slices, y + 0.5 * d);
    const int bottom = fn_FindSliceY(state, slices, y - 0.5 * d);
    if (top == bottom) {
      slices.bar[Ix(top)] += area;
      continue;
    }
    // A circle of the bar's area (equivalent diameter de = sqrt(4A/pi))
    // centred on the bar; the bottom slice takes the remainder.
    const double de = std::sqrt(4.0 * area / std::numbers::pi);
    double above = 0.0;
    for (int i = top; i <= bottom; ++i) {
      const double cumulative =
          i == bottom ? area : fn_Circular_Segment_Area(de, y + 0.5 * de - slices.B[Ix(i)]);
      slices.bar[Ix(i)] += cumulative - above;
      above = cumulative;
    }
  }
  for (int i = 1; i <= NSlices; ++i) slices.concrete[Ix(i)] -= slices.bar[Ix(i)];
  if (fn_Is_Confined_Type(work.analysis_type)) Subtract_Bars_From_Confined(slices);
}

void Compute_Casing_Slice_Areas(SectionWork& work) {
  SliceTable& slices = work.slices;
  slices.casing.fill(0.0);
  const double t = work.dims.casing_wall;
  if (t <= 0.0) return;
  const double outside = work.dims.SectionDepth;
  Add_Circle(slices, 0.0, outside, 1.0, slices.casing);
  Add_Circle(slices, 0.0, outside - 2.0 * t, -1.0, slices.casing);
  if (fn_Is_Steel_Type(work.analysis_type)) return;  // a pipe pile has no concrete
  for (int i = 1; i <= NSlices; ++i) slices.concrete[Ix(i)] -= slices.casing[Ix(i)];
}

void Compute_Core_Slice_Areas(SectionWork& work, int core) {
  SliceTable& slices = work.slices;
  CoreCircle& c = work.dims.core[Ix(core - 1)];
  const double inside = c.diameter - 2.0 * c.wall;
  Add_Circle(slices, c.y, c.diameter, -1.0, slices.concrete, c.top_slice, c.bottom_slice);
  if (c.wall > 0.0) {
    Add_Circle(slices, c.y, c.diameter, 1.0, slices.core_steel);
    Add_Circle(slices, c.y, inside, -1.0, slices.core_steel);
  }
  if (c.b_Filled) Add_Circle(slices, c.y, inside, 1.0, slices.core_concrete);
  if (c.wall <= 0.0) {
    // A void: no steel; its slices are spanned by no core.
    c.top_slice = 0;
    c.bottom_slice = 0;
    return;
  }
  slices.core_top_slice =
      slices.core_top_slice == 0 ? c.top_slice : std::min(slices.core_top_slice, c.top_slice);
  slices.core_bottom_slice = std::max(slices.core_bottom_slice, c.bottom_slice);
}

void Compute_HP_Slice_Areas(RunState& state, SectionWork& work) {
  SliceTable& slices = work.slices;
  slices.HPSliceArea.fill(0.0);
  Outline h;
  Make_H_Outline(h, work.dims.h);
  Rotate_Outline(h, 0.0);
  const auto y = Rotated_Y(h);
  const auto [low, high] = std::minmax_element(y.begin(), y.end());
  slices.hp_top_slice = fn_FindSliceY(state, slices, *high);
  slices.hp_bottom_slice = fn_FindSliceY(state, slices, *low);
  for (int i = slices.hp_top_slice; i <= slices.hp_bottom_slice; ++i) {
    slices.HPSliceArea[Ix(i)] =
        fn_Polygon_Area_Between(Rotated_X(h), y, slices.B[Ix(i - 1)], slices.B[Ix(i)]);
  }
  const int type = work.analysis_type;
  if (type == kTypeShaftWithHInsert || type == kTypeCasedShaftWithH ||
      type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak) {
    for (int i = 1; i <= NSlices; ++i) slices.concrete[Ix(i)] -= slices.HPSliceArea[Ix(i)];
  }
}

void Initialize_EI_Vars(RunState& state, double loading_angle_degrees) {
  SectionWork& work = state.section_work;
  const int type = work.analysis_type;
  if (!fn_Is_Steel_Type(type)) Set_Concrete_Parameters(work.materials);
  const double angle = loading_angle_degrees * std::numbers::pi / 180.0;
  Rotate_Outline(work.outline, angle);
  Rotate_Bars(work, angle);
  Set_Slice_Boundaries(work);
  SliceTable& slices = work.slices;
  Clear_Slice_Areas(slices);

  // Gross concrete first; steel, cores and voids are subtracted from it.
  if (fn_Is_Confined_Type(type)) {
    Compute_Confined_Concrete_Slices(work);
  } else if (fn_Is_Polygonal_Type(type)) {
    Add_Polygon(slices, work.outline, slices.concrete);
  } else if (!fn_Is_Steel_Type(type)) {
    Add_Circle(slices, 0.0, work.dims.SectionDepth, 1.0, slices.concrete);
  }
  const bool casing = type == kTypeCasedShaft || type == kTypeCasedShaftWithCore ||
                      type == kTypeCasedShaftWithH || type == kTypeSteelPipe ||
                      type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak;
  const bool h_section = type == kTypeShaftWithHInsert || type == kTypeCasedShaftWithH ||
                         type == kTypeCasedShaftHStrong || type == kTypeCasedShaftHWeak ||
                         type == kTypeSteelHStrong || type == kTypeSteelHWeak;
  if (casing) Compute_Casing_Slice_Areas(work);
  if (type != kTypeShaftWithHInsert && !fn_Is_Steel_Type(type)) {
    Compute_Rebar_Slice_Areas(state, work);
    RAVOK_RETURN_IF_FAILED(state);
  }
  for (int c = 1; c <= work.dims.nCores; ++c) Compute_Core_Slice_Areas(work, c);
  if (h_section) Compute_HP_Slice_Areas(state, work);
  work.b_PrestressStrainsPending = fn_Is_Prestressed(work.materials.reinforcement_code);
}

}  // namespace ravok
