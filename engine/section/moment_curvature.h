// The nonlinear bending analysis of a sliced pile section: axial
// equilibrium of the slice forces (the neutral axis), the prestressing
// strains, and the moment-curvature tables with their nominal moment
// capacities.
//
// The bending-analysis driver loads the working section (section_setup.h),
// computes and reports its axial capacities (SectionCapacity below), then
// calls Compute_Moment_Curvature, which builds the run's thrust list for the
// analysis kind, checks it against the capacities, fills the section's rows
// of the moment-curvature tables (state.mei), and writes the per-thrust
// report tables and plot records.
#pragma once

#include "records/section_capacity.h"

namespace ravok {

struct RunState;

// Prestressing strains of a prestressed working section (strands and
// concrete) and the cracking and compression capacities that follow from
// them; clears the section's pending-prestress flag.
void Calc_Bending_Strains_Due_To_Prestressing(RunState& state);

// The moment-curvature tables of sliced section `section` (1-based) for
// every thrust of the run; Runtime Errors 24 to 27 for thrusts beyond the
// section's capacities.
void Compute_Moment_Curvature(RunState& state, int section);

}  // namespace ravok
