// Slicing of the working section (state.section_work, see section_work.h):
// slice boundaries, centroid depths and the area of every material
// component in each of the 100 slices.
#pragma once

#include "records/section_work.h"

namespace ravok {

struct RunState;

// Sets up the slice tables of the working section loaded by
// Load_Working_Section: the concrete parameters (Set_Concrete_Parameters),
// the rotation of outline and bars by `loading_angle_degrees` (the engine
// always bends sections at 0 degrees), the boundaries and centroid depths,
// and the slice areas of every component of the analysis type. Called at the
// start of a section's moment-curvature computation and again whenever the
// thrust changes. For prestressed sections it leaves
// b_PrestressStrainsPending set: the prestressing strains are computed from
// the finished slice tables by the caller.
void Initialize_EI_Vars(RunState& state, double loading_angle_degrees);

// Slice i (1..100) with B(i-1) >= y > B(i): 1 for y above the compression
// face and 100 for y at or below the far face. Never outside 1..100.
int fn_Slice_Index(const SliceTable& slices, double y);

// fn_Slice_Index, and when y lies outside the section by more than a
// millionth of a slice (a bar outside the outline) the diagnostic lines
// "Error in fn_FindSliceY - Yreal out of legal range", "Yreal =" and the
// boundaries "SliceY =" in the report.
int fn_FindSliceY(RunState& state, const SliceTable& slices, double y);

// Per-component slice areas (each adds to or subtracts from the concrete
// array as its component requires; see section_slices.cpp).
void Compute_Rebar_Slice_Areas(RunState& state, SectionWork& work);
void Compute_Casing_Slice_Areas(SectionWork& work);
void Compute_Core_Slice_Areas(SectionWork& work, int core);  // core 1..nCores
void Compute_HP_Slice_Areas(RunState& state, SectionWork& work);

}  // namespace ravok
