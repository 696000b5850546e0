// Axial structural capacities of a sliced pile section: the nominal axial
// compression capacity Pn, the axial tension capacity Nt and the tensile
// load at which the concrete cracks, Pcr, all in section-analysis units
// (kips in US customary runs, kN in SI runs; compression positive).
//
// The component areas are the sums of the slice areas of the working
// section (section_work.h), so the capacities describe exactly the section
// that the moment-curvature analysis bends; the slices of every component
// add up to its geometric area.
#pragma once

#include "records/section_work.h"
#include "section/moment_curvature.h"

namespace ravok {

struct RunState;

// Areas of the components of the working section (square inches or square
// metres), summed over its 100 slices.
struct SectionAreas {
  double concrete = 0.0;       // net concrete outside the cores (cover + core for confined types)
  double core_concrete = 0.0;  // concrete inside filled steel cores
  double bars = 0.0;           // longitudinal bars or strands
  double casing = 0.0;         // casing, or the wall of a steel pipe pile
  double core_steel = 0.0;     // walls of circular steel cores
  double h_steel = 0.0;        // H-section of an H pile or of a cased shaft's core
  double Gross() const { return concrete + core_concrete + bars + casing + core_steel + h_steel; }
  double Steel() const { return bars + casing + core_steel + h_steel; }
};
SectionAreas fn_Section_Areas(const SliceTable& slices);

// Concrete parameters of the cracking load: ACI 318 Ec = 57000 sqrt(f'c)
// and modulus of rupture ft = 7.5 sqrt(f'c) (psi), eps0 = 1.7 f'c / Ec and
// the cracking strain of the concrete law. The coefficient 7.5 is used for
// every section, prestressed ones included, so the reported cracking loads
// of all sections compare alike.
struct CrackingConcrete {
  double Ec = 0.0, ft = 0.0, eps0 = 0.0, epsCrack = 0.0;
};
CrackingConcrete fn_Cracking_Concrete(const SectionMaterials& materials);

// Capacities of a section that is not prestressed, from its slice areas:
//   Pn  = 0.85 f'c (concrete + filled core concrete) + sum of steel area x
//         yield stress (bars fy, casing, core and H-section their own Fy);
//   Nt  = -(the same steel sum);
//   Pcr = (sum of steel area x modulus + Ec x concrete area) epsCrack, the
//         transformed-section load that brings the whole section to the
//         cracking strain (0 for steel sections).
// For reinforced-concrete sections this is 0.85 f'c (Ag - As) + fy As and
// -fy As; for steel pipes and H-piles A Fy and -A Fy.
SectionCapacity fn_Section_Capacity(const SectionWork& work);

// Tensile cracking load of any concrete section (prestressed included):
// the transformed-section load of fn_Section_Capacity.
double fn_Cracking_Load(const SectionWork& work);

// "Axial Structural Capacities:" block of the section report: Pn with the
// label of concrete or steel sections, Nt and, for concrete sections, the
// cracking load `cracking_load`.
void Report_Axial_Capacities(RunState& state, const SectionCapacity& capacity,
                             double cracking_load);

}  // namespace ravok
