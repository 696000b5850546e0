// Stress-strain laws of the slice method and the material parameters they
// need. Strains and stresses are positive in compression; stresses are in
// the run's stress unit (ksi, or kPa in SI runs). The laws written in ksi
// (concrete parameters, strands) are evaluated in ksi and scaled by
// materials.ksi (1, or 6894.757291 kPa per ksi).
//
// The slice routines take the 100 slice strains and write the 100 slice
// stresses of one component; the caller multiplies them by the component's
// slice areas (section_work.h). Before the concrete routines the caller
// sets flags.far_fibre_strain = (x - D) phi + ConcretePrestrain, the strain
// of the fibre farthest from the compression face, for the cracking test.
#pragma once

#include "records/section_work.h"

namespace ravok {

// Stress of crushed concrete beyond its limiting strain: a token value in
// the run's stress unit (not rescaled in SI runs).
inline constexpr double kCrushedConcreteStress = 0.001;
// Strain at which the unconfined law ends.
inline constexpr double kConcreteLimitStrain = 0.0038;

// Ec = 57000 sqrt(f'c psi) psi (ACI 318), ft = 7.5 sqrt(f'c psi) psi for
// ordinary bars and 4 sqrt(f'c psi) psi for prestressed sections (stored
// negative), eps0 = 1.7 f'c/Ec, and epsCrack, the tensile strain at which the
// mirrored parabola reaches ft: -(1 - sqrt(1 + ft/f'c)) eps0. All zero when
// f'c is not positive.
void Set_Concrete_Parameters(SectionMaterials& m);

// Confined-concrete parameters of types 12 and 13 (Mander, Priestley and
// Park 1988): effectiveness ke, transverse steel ratio rho_s, effective
// lateral pressure f'l = 0.5 ke rho_s f_yh, confined strength
// f'cc = f'c (2.254 sqrt(1 + 7.94 f'l/f'c) - 2 f'l/f'c - 1.254), strain at
// f'cc eps_cc = 0.002 (1 + 5 (f'cc/f'c - 1)), ultimate strain
// eps_cu = 0.004 + 1.4 rho_s f_yh eps_su / f'cc (Priestley, Seible and Calvi
// 1996) and r = Ec / (Ec - f'cc/eps_cc). Spacing or core size not positive
// gives no confinement (f'l = 0).
void Compute_Confined_Concrete_Parameters(SectionWork& work);

// Unconfined concrete (also the cover of the confined types). Compression:
// the parabola f'c (2x - x^2), x = eps/eps0, to eps0; a straight line to
// 0.85 f'c at 0.0038; the token stress beyond. Tension (eps <= 0): the
// mirrored parabola until it reaches ft, 0 once cracked; scanned from slice
// 1, so every tension slice after the first cracked one carries 0.
// Assigns flags.ConcreteCracked.
void Unconfined_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                                  const SliceArray& strain, SliceArray& stress);

// Concrete inside a steel core: the parabola over 0 < eps <= 0.0038 (not
// below 0 once it has passed 2 eps0), the token stress beyond; tension as
// the unconfined law. Sets (never clears) flags.ConcreteCracked.
void Core_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                            const SliceArray& strain, SliceArray& stress);

// Confined core concrete of types 12 and 13 (Mander 1988, after Popovics
// 1973): f'cc r x / (r - 1 + x^r), x = eps/eps_cc, to eps_cu; the token
// stress beyond; tension as the unconfined law. Assigns
// flags.ConcreteCracked.
void Confined_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                                const SliceArray& strain, SliceArray& stress);

// Bar or strand slices by reinforcement code: ordinary bars elastic-
// perfectly plastic (strain-hardening law for confined types with the
// option); strands and prestressing bars by their grade's law at the slice
// strain plus StrandPrestrain. Sets flags.SteelYielded when a stress passes
// the law's linear limit and the section has bars.
void Bar_Stresses(const SectionWork& work, SectionFlags& flags, const SliceArray& strain,
                  SliceArray& stress);

// Structural steel of casing, core or H-section over slices first..last:
// E eps limited to +-Fy; a limited value sets flags.SteelYielded.
void Structural_Steel_Stresses(double E, double Fy, int first, int last, SectionFlags& flags,
                               const SliceArray& strain, SliceArray& stress);

// Stress of one strand or prestressing bar of reinforcement code 4 to 9 at
// total strain eps, in ksi; `yielded` is set beyond the linear limit.
double fn_Strand_Stress_Ksi(int code, int size_code, double eps, bool& yielded);

// Ordinary bar with strain hardening (Park and Paulay 1975): elastic to fy/Es, a
// yield plateau to eps_sh, the hardening curve to fsu at eps_su, fsu beyond.
double fn_Strain_Hardening_Stress(const SectionMaterials& m, double eps, bool& yielded);

}  // namespace ravok
