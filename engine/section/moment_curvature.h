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

namespace ravok {

struct RunState;

// Axial structural capacities of one pile section, in section-analysis
// units (kips in US customary runs, kN in SI): the nominal axial
// compression capacity Pn (positive), the axial tension capacity Nt
// (negative) and the tensile cracking load Pcr (negative). Set by the
// driver before the moment-curvature computation; kept for the whole run,
// since the buckling and LRFD checks read them later.
struct SectionCapacity {
  bool computed = false;
  double Pn = 0.0;
  double Nt = 0.0;
  double Pcr = 0.0;
  // Prestressed sections, set by Calc_Bending_Strains_Due_To_Prestressing
  // each time it runs: the capacities of the prestressed section (Pn with
  // the concrete stress after losses, Nt = -As fpu, the cracking load with
  // the strand prestrain, the unfactored axial capacity N and the estimated
  // nominal moment capacity Mn, in-kips or kN-m), and whether its
  // loss-of-prestress block has been reported for this section.
  bool b_PrestressReported = false;
  double prestress_Pn = 0.0;
  double prestress_Nt = 0.0;
  double prestress_Pcr = 0.0;
  double prestress_N = 0.0;
  double prestress_Mn = 0.0;
};

// Prestressing strains of a prestressed working section (strands and
// concrete) and the cracking and compression capacities that follow from
// them; clears the section's pending-prestress flag.
void Calc_Bending_Strains_Due_To_Prestressing(RunState& state);

// The moment-curvature tables of sliced section `section` (1-based) for
// every thrust of the run; Runtime Errors 24 to 27 for thrusts beyond the
// section's capacities.
void Compute_Moment_Curvature(RunState& state, int section);

}  // namespace ravok
