// The axial structural capacities of the pile sections, kept for the whole
// run.
#pragma once

namespace ravok {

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

}  // namespace ravok
