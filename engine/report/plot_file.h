// The plot output file: fixed-column numeric records that a reader parses by
// position, each built as one line from the fields of text/plot_fields.h.
#pragma once

#include <string>
#include <string_view>

#include "analysis/run_results.h"
#include "text/plot_fields.h"

namespace ravok {

struct RunState;

// Line 1: analysis type, IUNITS, stiffness-matrix switch.
void Write_Plot_Line1(RunState& state);
// Line 2: number of pile sections.
void Write_Plot_Line2(RunState& state);
// Line 6 with no p-y curves printed at user depths.
void Write_Plot_Line6_None(RunState& state);
// Line 16 without push-over analysis.
void Write_Plot_Line16_None(RunState& state);
// Line 18 without buckling points.
void Write_Plot_Line18_None(RunState& state);

// Records of the analyses that follow a load case or the load cases (values
// in internal units). Line 11: a load case (or LRFD load combination)
// without a pile-length study.
void Write_Plot_Line11(RunState& state, int load_case, bool lrfd);
// Pile-length study of a load case: Line 11a with the number of points, then
// one Line 12 per point; Line 11b when the study produced no point.
void Write_Plot_Line11a(RunState& state, int load_case, int points);
void Write_Plot_Line12(RunState& state, double pile_length, double head_deflection,
                       double max_moment, double max_shear);
void Write_Plot_Line11b(RunState& state, int load_case);

// Pile-head stiffness matrix: Line 14 with the number of points, then one
// Line 15 per point.
void Write_Plot_Line14(RunState& state, int points);
void Write_Plot_Line15(RunState& state, const StiffnessPoint& point);

// Push-over analysis: Line 16 with the step counts and the head-condition
// option (0 pinned, 1 fixed, 2 both), then one Line 17 per step.
void Write_Plot_Line16(RunState& state, int pinned_steps, int fixed_steps, int option);
void Write_Plot_Line17(RunState& state, const PushoverStep& step);

// Buckling analysis with at least one point: Line 17a, then one Line 18 per
// point.
void Write_Plot_Line17a(RunState& state, int points, double capacity, double a, double b);
void Write_Plot_Line18(RunState& state, double thrust, double head_deflection, double max_moment,
                       double max_shear);

}  // namespace ravok
