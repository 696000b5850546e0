// Stress-strain laws of the slice method against the published laws worked
// by hand: the concrete parabola with its ACI 318 modulus and rupture
// strength, the confined concrete of Mander, Priestley and Park (1988), the
// strain-hardening bar of Park and Paulay (1975), the PCI strand equations
// and elastic-perfectly plastic steel.
#include "section/section_materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ravok {
namespace {

SliceArray Uniform(double eps) {
  SliceArray a{};
  a.fill(eps);
  return a;
}

// f'c = 4 ksi with ordinary bars, US units:
//   Ec = 57000 sqrt(4000) psi = 3604.9965 ksi, ft = -7.5 sqrt(4000) psi = -0.47434 ksi,
//   eps0 = 1.7 (4)/3604.9965 = 0.00188627, epsCrack = -(1 - sqrt(1 - 0.47434/4)) eps0
//   = -1.15370e-4.
SectionMaterials Concrete4Ksi() {
  SectionMaterials m;
  m.reinforcement_code = kOrdinaryBars;
  m.fc = 4.0;
  Set_Concrete_Parameters(m);
  return m;
}

TEST(ConcreteLaws, ParametersFollowAciModulusAndRupture) {
  const SectionMaterials m = Concrete4Ksi();
  EXPECT_NEAR(m.Ec, 3604.9965, 1e-4);
  EXPECT_NEAR(m.ft, -0.474342, 1e-6);
  EXPECT_NEAR(m.eps0, 0.00188627, 1e-8);
  EXPECT_NEAR(m.epsCrack, -1.15370e-4, 1e-9);

  // Prestressed sections use 4 sqrt(f'c) psi; SI runs give the same law in kPa.
  SectionMaterials p;
  p.reinforcement_code = kStrandPci270;
  p.fc = 4.0;
  Set_Concrete_Parameters(p);
  EXPECT_NEAR(p.ft, -0.004 * std::sqrt(4000.0), 1e-9);
  SectionMaterials si;
  si.reinforcement_code = kOrdinaryBars;
  si.ksi = 6894.757291;
  si.fc = 4.0 * si.ksi;  // 27579 kPa
  Set_Concrete_Parameters(si);
  EXPECT_NEAR(si.Ec, 3604.9965 * 6894.757291, 1.0);  // 24.855e6 kPa
  EXPECT_NEAR(si.eps0, m.eps0, 1e-12);
}

TEST(ConcreteLaws, UnconfinedParabolaLineTokenAndTension) {
  const SectionMaterials m = Concrete4Ksi();
  struct Case {
    double eps;
    double stress;  // ksi, by hand
  };
  const Case cases[] = {
      // x = 0.001/0.00188627 = 0.530138: 4 (2x - x^2) = 3.11695
      {0.001, 3.11695},
      // straight line: 4 - 0.6 (0.003 - 0.00188627)/(0.0038 - 0.00188627) = 3.65082
      {0.003, 3.65082},
      {0.0038, 3.4},                        // 0.85 f'c at the end of the line
      {0.0038001, kCrushedConcreteStress},  // token stress, not the line
      // tension before cracking, x = 5e-5/0.00188627: -4 (2x - x^2) = -0.209248
      {-5e-5, -0.209248},
      {0.0, 0.0},
  };
  for (const Case& c : cases) {
    SectionFlags flags;
    flags.far_fibre_strain = 0.0;
    SliceArray stress{};
    Unconfined_Concrete_Stresses(m, flags, Uniform(c.eps), stress);
    EXPECT_NEAR(stress[1], c.stress, 5e-6) << c.eps;
    EXPECT_FALSE(flags.ConcreteCracked) << c.eps;
  }
}

TEST(ConcreteLaws, CrackingStopsTensionForTheRestOfTheScan) {
  const SectionMaterials m = Concrete4Ksi();
  SliceArray strain{};
  for (int i = 1; i <= NSlices; ++i) strain[static_cast<std::size_t>(i)] = 0.001 - 2e-5 * i;
  // Slice 56 (-1.2e-4) is the first beyond epsCrack; 51..55 are in tension short of it.
  SectionFlags flags;
  SliceArray stress{};
  Unconfined_Concrete_Stresses(m, flags, strain, stress);
  EXPECT_TRUE(flags.ConcreteCracked);
  EXPECT_LT(stress[52], 0.0);  // -4e-5: uncracked tension
  for (int i = 56; i <= NSlices; ++i) EXPECT_EQ(stress[static_cast<std::size_t>(i)], 0.0) << i;

  // The extreme-fibre test: cracked from the start, every tension slice 0.
  SectionFlags far;
  far.far_fibre_strain = -2e-4;
  Unconfined_Concrete_Stresses(m, far, Uniform(-1e-5), stress);
  EXPECT_TRUE(far.ConcreteCracked);
  EXPECT_EQ(stress[1], 0.0);

  // Axial tension beyond the cracking load: every tension slice 0.
  SectionFlags axial;
  axial.AxialTensionCracked = true;
  Unconfined_Concrete_Stresses(m, axial, Uniform(-1e-6), stress);
  EXPECT_EQ(stress[100], 0.0);
  EXPECT_TRUE(axial.ConcreteCracked);

  // A later uncracked scan clears the flag.
  SectionFlags again;
  again.ConcreteCracked = true;
  Unconfined_Concrete_Stresses(m, again, Uniform(0.001), stress);
  EXPECT_FALSE(again.ConcreteCracked);
}

TEST(ConcreteLaws, CoreConcreteParabolaNeverTurnsIntoTension) {
  // f'c = 3 ksi: eps0 = 5.1/(57 sqrt(3000)) = 0.00163356. At 0.0038 the
  // parabola is 3 (2 (2.32621) - 2.32621^2) = -2.2765 ksi: tension under
  // compressive strain; the law carries 0 there.
  SectionMaterials m;
  m.fc = 3.0;
  Set_Concrete_Parameters(m);
  SectionFlags flags;
  flags.ConcreteCracked = true;  // set by an earlier law: never cleared here
  SliceArray stress{};
  Core_Concrete_Stresses(m, flags, Uniform(0.0038), stress);
  EXPECT_EQ(stress[1], 0.0);
  EXPECT_TRUE(flags.ConcreteCracked);
  // x = 0.003/0.00163356 = 1.83648: 3 (2x - x^2) = 0.90090 ksi (falling branch).
  Core_Concrete_Stresses(m, flags, Uniform(0.003), stress);
  EXPECT_NEAR(stress[1], 0.90090, 5e-6);
  Core_Concrete_Stresses(m, flags, Uniform(0.004), stress);
  EXPECT_EQ(stress[1], kCrushedConcreteStress);
}

// A round shaft confined by a #5 spiral (Mander et al. 1988, by hand):
// D = 36 in, cover 3 in, d_h = 0.625 in, A_sp = 0.31 sq in at s = 3 in,
// f_yh = 60 ksi, A_st = 12 sq in, f'c = 5 ksi.
//   d_s = 36 - 6 + 0.625 = 30.625, rho_cc = 12/(pi 30.625^2/4) = 0.0162907,
//   s' = 2.375, k = 1 - 2.375/61.25 = 0.961224, ke = k/(1 - rho_cc) = 0.977143,
//   rho_s = 4 (0.31)/(30.625 (3)) = 0.0134966, f'l = 0.5 (60) rho_s ke = 0.395643,
//   f'cc = 5 (2.254 sqrt(1 + 7.94 (0.0791286)) - 2 (0.0791286) - 1.254) = 7.31970,
//   eps_cu = 0.004 + 1.4 (0.0134966)(60)(0.09)/7.31970 = 0.0179397,
//   eps_cc = 0.002 (1 + 5 (7.31970/5 - 1)) = 0.00663940,
//   Ec = 57 sqrt(5000) = 4030.509, r = Ec/(Ec - f'cc/eps_cc) = 1.376519.
SectionWork Spiral_Shaft() {
  SectionWork w;
  w.analysis_type = kTypeShaftConfined;
  w.dims.SectionDepth = 36.0;
  w.dims.CoverThickness = 3.0;
  w.bars.NumBars = 12;
  for (int b = 0; b < 12; ++b) w.bars.area[static_cast<std::size_t>(b)] = 1.0;
  SectionMaterials& m = w.materials;
  m.fc = 5.0;
  m.confinement_type = 1;  // odd: spiral
  m.nConfinementBars = 1;
  m.confinement_diameter = 0.625;
  m.confinement_area = 0.31;
  m.confinement_spacing = 3.0;
  m.confinement_fy = 60.0;
  Set_Concrete_Parameters(m);
  return w;
}

TEST(ConcreteLaws, ManderConfinedParametersAndCurve) {
  SectionWork w = Spiral_Shaft();
  Compute_Confined_Concrete_Parameters(w);
  const SectionMaterials& m = w.materials;
  EXPECT_NEAR(m.ke, 0.977143, 1e-6);
  EXPECT_NEAR(m.rho_s, 0.0134966, 1e-7);
  EXPECT_NEAR(m.fl, 0.395643, 1e-6);
  EXPECT_NEAR(m.fcc, 7.31970, 1e-5);
  EXPECT_NEAR(m.eps_cu, 0.0179397, 1e-7);  // eps_su = 0.09 without strain hardening
  EXPECT_NEAR(m.eps_cc, 0.00663940, 1e-8);
  EXPECT_NEAR(m.r, 1.376519, 1e-6);

  // The curve peaks at f'cc at eps_cc; at 0.004, x = 0.602464:
  // 7.31970 (1.376519) x / (0.376519 + x^1.376519) = 6.94269 ksi.
  SectionFlags flags;
  SliceArray stress{};
  Confined_Concrete_Stresses(m, flags, Uniform(m.eps_cc), stress);
  EXPECT_NEAR(stress[1], 7.31970, 1e-5);
  Confined_Concrete_Stresses(m, flags, Uniform(0.004), stress);
  EXPECT_NEAR(stress[1], 6.94269, 1e-5);
  Confined_Concrete_Stresses(m, flags, Uniform(m.eps_cu * 1.0001), stress);
  EXPECT_EQ(stress[1], kCrushedConcreteStress);

  // A hoop squares k: ke = 0.961224^2/(1 - 0.0162907) = 0.923952/0.983709 = 0.939254.
  SectionWork hoop = Spiral_Shaft();
  hoop.materials.confinement_type = 2;
  Compute_Confined_Concrete_Parameters(hoop);
  EXPECT_NEAR(hoop.materials.ke, 0.939254, 1e-6);

  // With strain hardening the input ultimate strain replaces 0.09:
  // eps_cu = 0.004 + 1.4 (0.0134966)(60)(0.12)/7.31970 = 0.0225863.
  SectionWork hardening = Spiral_Shaft();
  hardening.materials.b_StrainHardening = true;
  hardening.materials.eps_su = 0.12;
  Compute_Confined_Concrete_Parameters(hardening);
  EXPECT_NEAR(hardening.materials.eps_cu, 0.0225863, 1e-7);
}

TEST(SteelLaws, StrainHardeningCurve) {
  // fy = 60 ksi, Es = 29000 ksi, eps_sh = 0.008, eps_su = 0.12, fsu/fy = 1.5:
  // r = 0.112, 30r + 1 = 4.36, m = (1.5 (4.36^2) - 6.72 - 1)/(15 (0.112^2)) = 110.51446;
  // at 0.05 (u = 0.042): 60 ((m u + 2)/(60 u + 2) + u (60 - m)/(2 (4.36^2))) = 84.81471.
  SectionMaterials m;
  m.fy = 60.0;
  m.Es = 29000.0;
  m.eps_sh = 0.008;
  m.eps_su = 0.12;
  m.fsu_over_fy = 1.5;
  struct Case {
    double eps;
    double stress;
    bool yielded;
  };
  const Case cases[] = {{0.001, 29.0, false}, {-0.002, -58.0, false}, {0.005, 60.0, true},
                        {0.008, 60.0, true},  {0.05, 84.81471, true}, {-0.05, -84.81471, true},
                        {0.12, 90.0, true},   {0.2, 90.0, true}};
  for (const Case& c : cases) {
    bool yielded = false;
    EXPECT_NEAR(fn_Strain_Hardening_Stress(m, c.eps, yielded), c.stress, 1e-5) << c.eps;
    EXPECT_EQ(yielded, c.yielded) << c.eps;
  }
}

TEST(SteelLaws, StrandAndPrestressingBarGrades) {
  struct Case {
    int code;
    int size;
    double eps;
    double ksi;
  };
  const Case cases[] = {
      {kStrandPci250, 0, 0.0070, 28500.0 * 0.0070},  // linear to 0.0076
      {kStrandPci250, 0, 0.008, 225.0},              // 250 - 0.04/0.0016
      {kStrandPci250, 0, 0.1, 249.57265},            // 250 - 0.04/0.0936
      {kStrandPci250, 0, -0.1, -249.57265},
      {kStrandPci270, 0, 0.005, 142.5},
      {kStrandPci270, 0, 0.01, 256.66667},  // 270 - 0.04/0.003
      {kStrandPci270, 0, -0.01, -256.66667},
      {kStrandPci300, 0, 0.01, 271.20690},  // 300 - 0.0835/0.0029
      {kSmooth145, 0, 0.004, 116.0},
      {kSmooth145, 0, -0.006, -145.0},
      {kSmooth160, 0, 0.0055, 159.5},
      {kSmooth160, 0, 0.0056, 160.0},
      {kDeformedBars, 1, 0.006, 157.0},
      {kDeformedBars, 2, 0.006, 150.0},
      {kDeformedBars, 3, 0.006, 160.0},
      {kDeformedBars, 5, -0.006, -160.0},
  };
  for (const Case& c : cases) {
    bool yielded = false;
    EXPECT_NEAR(fn_Strand_Stress_Ksi(c.code, c.size, c.eps, yielded), c.ksi, 1e-5)
        << c.code << " " << c.eps;
  }
  // PCI 250 keeps rising in magnitude beyond 0.0076 and stays below 250.
  double previous = 0.0;
  for (double eps = 0.0077; eps < 1.0; eps *= 1.5) {
    bool yielded = false;
    const double s = fn_Strand_Stress_Ksi(kStrandPci250, 0, -eps, yielded);
    EXPECT_TRUE(yielded);
    EXPECT_LT(s, previous);
    EXPECT_GT(s, -250.0);
    previous = s;
  }
}

TEST(SteelLaws, BarSlicesByReinforcementCode) {
  // Strands see the slice strain plus the prestrain: 0.001 - 0.006 = -0.005,
  // 28500 (-0.005) = -142.5 ksi, times 6894.757291 in an SI run.
  SectionWork w;
  w.analysis_type = kTypeSquarePile;
  w.bars.NumBars = 4;
  w.materials.reinforcement_code = kStrandPci270;
  w.materials.StrandPrestrain = -0.006;
  w.materials.ksi = 6894.757291;
  SectionFlags flags;
  SliceArray stress{};
  Bar_Stresses(w, flags, Uniform(0.001), stress);
  EXPECT_NEAR(stress[7], -142.5 * 6894.757291, 1e-6);
  EXPECT_FALSE(flags.SteelYielded);

  // Ordinary bars: elastic-perfectly plastic; yielding flagged only when
  // the section has bars.
  w.materials = SectionMaterials{};
  w.materials.Es = 29000.0;
  w.materials.fy = 60.0;
  Bar_Stresses(w, flags, Uniform(-0.003), stress);
  EXPECT_EQ(stress[1], -60.0);
  EXPECT_TRUE(flags.SteelYielded);
  w.bars.NumBars = 0;
  SectionFlags none;
  Bar_Stresses(w, none, Uniform(0.01), stress);
  EXPECT_FALSE(none.SteelYielded);

  // Confined types with the option follow the hardening curve.
  w.bars.NumBars = 4;
  w.analysis_type = kTypeShaftConfined;
  w.materials.b_StrainHardening = true;
  w.materials.eps_sh = 0.008;
  w.materials.eps_su = 0.12;
  w.materials.fsu_over_fy = 1.5;
  Bar_Stresses(w, flags, Uniform(0.12), stress);
  EXPECT_NEAR(stress[1], 90.0, 1e-9);
}

TEST(SteelLaws, StructuralSteelOnlyOverItsSlices) {
  SliceArray strain{};
  for (int i = 1; i <= NSlices; ++i) strain[static_cast<std::size_t>(i)] = 0.004 - 8e-5 * i;
  SectionFlags flags;
  SliceArray stress{};
  stress.fill(7.0);
  // E = 29000, Fy = 50: yield at 0.0017241; slice 10 at 0.0032 is limited.
  Structural_Steel_Stresses(29000.0, 50.0, 10, 40, flags, strain, stress);
  EXPECT_EQ(stress[9], 0.0);
  EXPECT_EQ(stress[10], 50.0);
  EXPECT_NEAR(stress[40], 29000.0 * (0.004 - 8e-5 * 40), 1e-9);
  EXPECT_EQ(stress[41], 0.0);
  EXPECT_TRUE(flags.SteelYielded);
}

}  // namespace
}  // namespace ravok
