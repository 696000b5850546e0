/*
 * Derives the concrete parameters from f'c and evaluates the stress of each component slice by
 * slice from the strains. The parameter routines must run before the concrete scans, which read
 * eps0, ft, epsCrack and, for confined concrete, fcc, eps_cc, eps_cu and r. The three concrete
 * routines differ in their compression law and share one scan with a common tension branch. Steel
 * routines gather yielding in a local flag and only ever set flags.SteelYielded, so clearing it
 * between evaluations is left to the caller.
 */
#include "section/section_materials.h"
#include "records/index.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ravok {

namespace {

// Tension branch shared by every concrete law: the parabola mirrored into
// tension, -f'c (2|x| - x^2), x = eps/eps0, while it stays above ft and the
// section is not cracked; 0 afterwards. `cracked` carries the state of the
// scan from slice to slice.
double Tension_Stress(const SectionMaterials& m, const SectionFlags& flags, double eps,
                      bool& cracked) {
  // eps0 is 0 when f'c is not positive; returning here also avoids dividing by it.
  if (cracked || m.eps0 <= 0.0) return 0.0;
  const double x = std::abs(eps) / m.eps0;
  const double s = -m.fc * (2.0 * x - x * x);
  // Both values are negative, so s < ft means more tension than the concrete can take. With
  // AxialTensionCracked set, the first slice that is not in compression already counts as cracked.
  if (s < m.ft || flags.AxialTensionCracked) {
    cracked = true;
    return 0.0;
  }
  return s;
}

// The extreme-fibre test made before every concrete scan.
bool Cracked_At_Start(const SectionMaterials& m, const SectionFlags& flags) {
  // If the farthest fibre is already past the cracking strain, the scan starts cracked and no
  // slice carries tension, not even those strained less than epsCrack.
  return flags.far_fibre_strain < m.epsCrack;
}

// One scan of a concrete law over the slices from the compression face:
// compression by `law`, tension by the shared tension branch. Returns
// whether the concrete was found cracked.
template <typename CompressionLaw>
bool Scan_Concrete(const SectionMaterials& m, const SectionFlags& flags, const SliceArray& strain,
                   SliceArray& stress, CompressionLaw law) {
  bool cracked = Cracked_At_Start(m, flags);
  for (int i = 1; i <= NSlices; ++i) {
    const double eps = strain[Ix(i)];
    // Slices must be visited in order because `cracked` carries over; compressed slices still
    // follow their law after cracking.
    stress[Ix(i)] = eps <= 0.0 ? Tension_Stress(m, flags, eps, cracked) : law(eps);
  }
  return cracked;
}

// `limited` is set but never cleared, so one flag can serve a whole scan. With E = 29000 and fy =
// 60, a strain of -0.003 gives -87, which is cut to -60.
double Elastic_Plastic(double E, double fy, double eps, bool& limited) {
  const double s = E * eps;
  if (std::abs(s) <= fy) return s;
  limited = true;
  return std::copysign(fy, eps);
}

}  // namespace

void Set_Concrete_Parameters(SectionMaterials& m) {
  m.Ec = m.ft = m.eps0 = m.epsCrack = 0.0;
  if (m.fc <= 0.0) return;
  // Dividing by m.ksi brings f'c to ksi; 4 ksi gives a root of 63.25, Ec = 3605 ksi and, for
  // ordinary bars, ft = -0.474 ksi.
  const double root_psi = std::sqrt(1000.0 * m.fc / m.ksi);  // sqrt(f'c in psi)
  m.Ec = 57.0 * root_psi * m.ksi;
  const double rupture = m.reinforcement_code == kOrdinaryBars ? 0.0075 : 0.004;
  m.ft = -rupture * root_psi * m.ksi;
  m.eps0 = 1.7 * m.fc / m.Ec;
  // Root of 2x - x^2 = -ft/f'c on the rising side of the parabola; for 4 ksi, x = 0.0612 and eps0
  // = 0.00189.
  m.epsCrack = -(1.0 - std::sqrt(1.0 + m.ft / m.fc)) * m.eps0;
}

// Works in ksi and scales only the stresses back at the end; ke, rho and the strains are ratios,
// so lengths need only share one unit. Ec is recomputed locally, so m.Ec is not needed here.
void Compute_Confined_Concrete_Parameters(SectionWork& work) {
  SectionMaterials& m = work.materials;
  const SectionDimensions& d = work.dims;
  const double fc = m.fc / m.ksi;  // ksi
  const double fyh = m.confinement_fy / m.ksi;
  const double dh = m.confinement_diameter;
  const double s = m.confinement_spacing;
  const double nt = m.nConfinementBars;
  const double asp = m.confinement_area;
  double ast = 0.0;
  for (int b = 0; b < work.bars.NumBars; ++b) ast += work.bars.area[Ix(b)];
  const double clear = s - nt * dh;  // s'
  double ke = 0.0;
  double rho = 0.0;
  if (work.analysis_type == kTypeShaftConfined) {
    // The confined core is measured half a tie diameter outside the cover depth on each side.
    const double ds = d.SectionDepth - 2.0 * d.CoverThickness + dh;
    if (ds > 0.0 && s > 0.0) {
      const double rho_cc = ast / (std::numbers::pi * ds * ds / 4.0);
      const double k = 1.0 - clear / (2.0 * ds);
      // Spirals take k once and other ties take it squared. For ds = 40, s = 6 and one 0.5 tie, k
      // = 1 - 5.5/80 = 0.931, squared 0.867.
      ke = (fn_Is_Spiral_Confinement(m.confinement_type) ? k : k * k) / (1.0 - rho_cc);
      rho = 4.0 * asp * nt / (ds * s);
    }
  } else {
    const double bc = d.SectionWidth - 2.0 * d.CoverThickness + dh;
    const double dc = d.SectionDepth - 2.0 * d.CoverThickness + dh;
    const double nx = m.legs_x;
    const double ny = m.legs_y;
    if (bc > 0.0 && dc > 0.0 && s > 0.0 && nx > 0.0 && ny > 0.0) {
      // The first factor is the loss between tie legs in plan, 0.833 for 4 x 4 legs; the next two
      // are the loss between tie levels in each direction.
      ke = (1.0 - 2.0 * (ny + nx) / (6.0 * ny * nx)) * (1.0 - clear / (2.0 * bc)) *
           (1.0 - clear / (2.0 * dc)) / (1.0 - ast / (bc * dc));
      rho = ny * nt * asp / (bc * s) + nx * nt * asp / (dc * s);
    }
  }
  const double fl = 0.5 * fyh * rho * ke;
  // With no lateral pressure the bracket is 2.254 - 1.254 = 1, so f'cc falls back to f'c.
  const double fcc =
      fc > 0.0 ? fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 2.0 * fl / fc - 1.254) : 0.0;
  const double eps_su = m.b_StrainHardening ? m.eps_su : 0.09;
  const double ec = 57.0 * std::sqrt(1000.0 * fc);
  m.ke = ke;
  m.rho_s = rho;
  m.fl = fl * m.ksi;
  m.fcc = fcc * m.ksi;
  m.eps_cu = fcc > 0.0 ? 0.004 + 1.4 * rho * fyh * eps_su / fcc : 0.004;
  m.eps_cc = fc > 0.0 ? 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0)) : 0.002;
  m.r = fcc > 0.0 ? ec / (ec - fcc / m.eps_cc) : 0.0;
}

void Unconfined_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                                  const SliceArray& strain, SliceArray& stress) {
  // Assigns the flag, so a core scan, which can only raise it, has to come later or its result is
  // lost.
  flags.ConcreteCracked = Scan_Concrete(m, flags, strain, stress, [&m](double eps) {
    if (eps <= m.eps0) {
      const double x = eps / m.eps0;
      return m.fc * (2.0 * x - x * x);
    }
    if (eps <= kConcreteLimitStrain) {
      // Reached only for eps0 < eps <= 0.0038, so the divisor is positive. For f'c = 4 ksi and eps
      // = 0.003 the stress is about 3.65 ksi.
      return m.fc - 0.15 * m.fc * (eps - m.eps0) / (kConcreteLimitStrain - m.eps0);
    }
    return kCrushedConcreteStress;
  });
}

void Core_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                            const SliceArray& strain, SliceArray& stress) {
  const bool cracked = Scan_Concrete(m, flags, strain, stress, [&m](double eps) {
    if (eps > kConcreteLimitStrain) return kCrushedConcreteStress;
    // Beyond 2 eps0 the parabola would turn into tension under a
    // compressive strain: the crushed concrete carries nothing there.
    const double x = m.eps0 > 0.0 ? eps / m.eps0 : 0.0;
    return std::max(0.0, m.fc * (2.0 * x - x * x));
  });
  if (cracked) flags.ConcreteCracked = true;
}

void Confined_Concrete_Stresses(const SectionMaterials& m, SectionFlags& flags,
                                const SliceArray& strain, SliceArray& stress) {
  flags.ConcreteCracked = Scan_Concrete(m, flags, strain, stress, [&m](double eps) {
    if (eps > m.eps_cu) return kCrushedConcreteStress;
    const double x = m.eps_cc > 0.0 ? eps / m.eps_cc : 0.0;
    // At x = 1 the fraction is r/r, so the curve peaks at f'cc when eps = eps_cc.
    return m.fcc * m.r * x / (m.r - 1.0 + std::pow(x, m.r));
  });
}

double fn_Strain_Hardening_Stress(const SectionMaterials& m, double eps, bool& yielded) {
  const double e = std::abs(eps);
  const double ey = m.Es > 0.0 ? m.fy / m.Es : 0.0;
  if (e <= ey) return m.Es * eps;
  yielded = true;
  if (e <= m.eps_sh) return std::copysign(m.fy, eps);
  // Reached only when eps_su > eps_sh, so r_s > 0.
  if (e <= m.eps_su) {
    const double rs = m.eps_su - m.eps_sh;
    const double t = 30.0 * rs + 1.0;
    // mh is chosen so that the curve, which starts at fy for u = 0, ends exactly at fsu_over_fy x
    // fy for u = rs.
    const double mh = (m.fsu_over_fy * t * t - 60.0 * rs - 1.0) / (15.0 * rs * rs);
    const double u = e - m.eps_sh;
    return std::copysign(
        m.fy * ((mh * u + 2.0) / (60.0 * u + 2.0) + u * (60.0 - mh) / (2.0 * t * t)), eps);
  }
  return std::copysign(m.fy * m.fsu_over_fy, eps);
}

// The limits sit where line and curve nearly meet: for the 270 grade at 0.0086, 28500 eps gives
// 245.1 and the curve 245.0. An unlisted code returns 0 and leaves `yielded` alone.
double fn_Strand_Stress_Ksi(int code, int size_code, double eps, bool& yielded) {
  const double e = std::abs(eps);
  switch (code) {
    case kStrandPci250:
      if (e <= 0.0076) return 28500.0 * eps;
      yielded = true;
      return std::copysign(std::min(250.0, 250.0 - 0.04 / (e - 0.0064)), eps);
    case kStrandPci270:
      if (e <= 0.0086) return 28500.0 * eps;
      yielded = true;
      return std::copysign(std::min(270.0, 270.0 - 0.04 / (e - 0.007)), eps);
    case kStrandPci300:
      if (e <= 0.0088846) return 28500.0 * eps;
      yielded = true;
      return std::copysign(std::min(300.0, 300.0 - 0.0835 / (e - 0.0071)), eps);
    case kSmooth145:
      return Elastic_Plastic(29000.0, 145.0, eps, yielded);
    case kSmooth160:
      return Elastic_Plastic(29000.0, 160.0, eps, yielded);
    case kDeformedBars: {
      const double fp = size_code == 1 ? 157.0 : (size_code == 3 || size_code == 5) ? 160.0 : 150.0;
      return Elastic_Plastic(29000.0, fp, eps, yielded);
    }
    default:
      return 0.0;
  }
}

void Bar_Stresses(const SectionWork& work, SectionFlags& flags, const SliceArray& strain,
                  SliceArray& stress) {
  const SectionMaterials& m = work.materials;
  const int code = m.reinforcement_code;
  const bool hardening = m.b_StrainHardening && fn_Is_Confined_Type(work.analysis_type);
  bool yielded = false;
  for (int i = 1; i <= NSlices; ++i) {
    const double eps = strain[Ix(i)];
    double s = 0.0;
    if (code == kOrdinaryBars || code == kRichardBars) {
      s = hardening ? fn_Strain_Hardening_Stress(m, eps, yielded)
                    : Elastic_Plastic(m.Es, m.fy, eps, yielded);
    } else if (code > kRichardBars) {
      // The grade laws need total strain in ksi terms, so the prestrain is added first and the
      // result scaled to the run's unit.
      s = m.ksi * fn_Strand_Stress_Ksi(code, m.strand_size, eps + m.StrandPrestrain, yielded);
    }
    stress[Ix(i)] = s;
  }
  if (yielded && work.bars.NumBars > 0) flags.SteelYielded = true;
}

void Structural_Steel_Stresses(double E, double Fy, int first, int last, SectionFlags& flags,
                               const SliceArray& strain, SliceArray& stress) {
  bool yielded = false;
  // Clears slices outside first..last, so stale stresses from an earlier call cannot remain; an
  // empty range leaves all zeros.
  stress.fill(0.0);
  for (int i = std::max(first, 1); i <= std::min(last, NSlices); ++i) {
    stress[Ix(i)] = Elastic_Plastic(E, Fy, strain[Ix(i)], yielded);
  }
  if (yielded) flags.SteelYielded = true;
}

}  // namespace ravok
