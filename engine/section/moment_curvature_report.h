// Report pages and plot records of a sliced section's moment-curvature
// tables, and the stiffness lookup at a factored moment.
#pragma once

#include "records/mei_table.h"
#include "section/moment_curvature_curve.h"

namespace ravok {

struct RunState;

// "Concrete Properties:" of the working section (strength, modulus, modulus
// of rupture, strain at peak stress, cracking strain, aggregate size).
void Write_Concrete_Properties(RunState& state);

// The definitions of the run messages and sign conventions, once per
// section before its tables; not with "PrintSummaryOnly YES".
void Write_Run_Message_Notes(RunState& state, bool steel_section);

// The thrust heading and the table of one thrust's computed points; the
// columns follow the analysis type (only curvature, moment, stiffness,
// neutral axis and run messages in a narrow report). Nothing with
// "PrintSummaryOnly YES".
void Write_Curve_Table(RunState& state, int analysis_type, const ThrustCurve& curve);

// The nominal moment capacity of every thrust of the section.
void Write_Capacity_Summary(RunState& state, int section, const CapacitySummary& summary);

// Factored capacities for the resistance factors 0.65, 0.70 and 0.75 with
// the bending stiffness at each factored moment.
void Write_Factored_Capacities(RunState& state, int section, const CapacitySummary& summary);

// Bending stiffness of the curve of section `section`, thrust `thrust` at
// moment `target` (table units): linear in the moment between the first
// point i whose successor reaches the target and that successor; the
// stiffness of point i where the two moments are equal; the last point's
// stiffness when the target lies beyond the curve.
double fn_Factored_Stiffness(const MEITable& mei, int section, int thrust, double target);

// Plot records of the section's curves: the Line 3 count of the run kind,
// then Line 4 and the Line 5 records of every thrust.
void Write_Curve_Plot_Records(RunState& state, int section, int thrust_count, CurveRunKind kind);

}  // namespace ravok
