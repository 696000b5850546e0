// Moment-curvature tables of a sliced pile section. For every thrust P the
// curvature is stepped upward from a small value; at each curvature the
// neutral axis is placed where the slice forces balance P (neutral_axis.h),
// and the moment of the slice forces about mid-depth gives a point (phi, M,
// EI = M / phi) of the curve. The curve stops at the limiting strain of the
// section's materials, and the nominal moment capacity Mn of the thrust is
// the moment at a compressive strain of 0.003 (ACI 318 strain-compatibility
// capacity) or, for steel sections, the moment at the last point.
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/index.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/moment_curvature_curve.h"
#include "section/moment_curvature_report.h"
#include "section/neutral_axis.h"
#include "section/section_materials.h"
#include "section/section_setup.h"
#include "section/section_slices.h"
#include "text/number_format.h"

namespace ravok {

namespace {

constexpr double kCapacityStrain = 0.003;  // ACI 318 limiting concrete strain

// Constants of the section for the whole curve computation.
struct CurveSection {
  int type = kTypeNone;
  bool steel = false;
  bool confined = false;
  bool prestressed = false;
  double D = 0.0;          // working depth of the slices
  double increment = 0.0;  // concrete sections: curvature increment d
  // Steel sections: area, modulus, yield stress and distance of the
  // extreme fibre from the axis of bending.
  double A = 0.0, E = 0.0, Fy = 0.0, c = 0.0;
  bool has_bars = false;
  double deepest_bar = 0.0;  // depth of the lowest bar centre below the compression face
  double bar_area = 0.0;
};

// Curvature increment of a concrete section: 1.25e-6 rad/in divided by the
// depth in multiples of 24 in (rounded half up, at least 1).
double Concrete_Increment(const SectionWork& work) {
  const double depth_in =
      work.b_SI ? work.dims.SectionDepth / kMetresPerInch : work.dims.SectionDepth;
  const double n = std::max(1.0, std::floor(depth_in / 24.0 + 0.5));
  return (work.b_SI ? 1.25e-6 / kMetresPerInch : 1.25e-6) / n;
}

CurveSection Describe_Section(const SectionWork& work) {
  CurveSection s;
  s.type = work.analysis_type;
  s.steel = fn_Is_Steel_Type(s.type);
  s.confined = fn_Is_Confined_Type(s.type);
  s.prestressed = fn_Is_Prestressed(work.materials.reinforcement_code);
  s.D = work.slices.depth;
  s.increment = Concrete_Increment(work);
  const SectionMaterials& m = work.materials;
  if (s.type == kTypeSteelPipe) {
    const double D = work.dims.SectionDepth;
    const double inside = D - 2.0 * work.dims.casing_wall;
    s.A = (D * D - inside * inside) * std::numbers::pi / 4.0;
    s.E = m.casing_E;
    s.Fy = m.casing_Fy;
    s.c = 0.5 * D;
  } else if (s.steel) {
    const HSectionShape& h = work.dims.h;
    s.A = 2.0 * h.flange_width * h.flange_thickness +
          (h.depth - 2.0 * h.flange_thickness) * h.web_thickness;
    s.E = m.hp_E;
    s.Fy = m.hp_Fy;
    // The extreme fibre: half the depth about the strong axis, half the
    // flange width about the weak axis.
    s.c = 0.5 * (h.b_WeakAxis ? h.flange_width : h.depth);
  }
  s.has_bars = work.bars.NumBars > 0 && s.type >= kTypeSquarePile && s.type <= kTypeCasedShaftWithH;
  double lowest = work.slices.B[0];
  for (int b = 0; b < work.bars.NumBars; ++b) {
    lowest = std::min(lowest, work.bar_yr[Ix(b)]);
    s.bar_area += work.bars.area[Ix(b)];
  }
  s.deepest_bar = work.slices.B[0] - lowest;
  return s;
}

// Slice tables, confined-concrete parameters and prestrains of the section
// for a new thrust.
void Initialize_Section(RunState& state, bool first) {
  Initialize_EI_Vars(state, 0.0);
  RAVOK_RETURN_IF_FAILED(state);
  if (first && fn_Is_Confined_Type(state.section_work.analysis_type)) {
    Compute_Confined_Concrete_Parameters(state.section_work);
  }
  if (state.section_work.b_PrestressStrainsPending) Calc_Bending_Strains_Due_To_Prestressing(state);
}

double fn_Largest(const SliceArray& stress, const SliceArray& area) {
  double largest = 0.0;
  bool any = false;
  for (int i = 1; i <= NSlices; ++i) {
    if (area[Ix(i)] <= 0.0) continue;
    if (!any || stress[Ix(i)] > largest) largest = stress[Ix(i)];
    any = true;
  }
  return largest;
}

double fn_Largest_Magnitude(const SliceArray& stress, const SliceArray& area) {
  double largest = 0.0;
  for (int i = 1; i <= NSlices; ++i) {
    if (area[Ix(i)] > 0.0 && std::abs(stress[Ix(i)]) > std::abs(largest)) largest = stress[Ix(i)];
  }
  return largest;
}

void Record_Stresses(const SectionWork& work, const SliceSums& sums, CurvePoint& p) {
  const SliceTable& t = work.slices;
  p.max_concrete = fn_Largest(sums.concrete_stress, t.concrete);
  p.max_cover = fn_Largest(sums.concrete_stress, t.unconfined);
  p.max_confined = fn_Largest(sums.confined_stress, t.confined);
  p.max_steel = fn_Largest_Magnitude(sums.bar_stress, t.bar);
  p.max_casing = fn_Largest_Magnitude(sums.casing_stress, t.casing);
  p.max_core = fn_Largest_Magnitude(sums.core_stress, t.core_steel);
  p.max_total = work.analysis_type == kTypeSteelPipe
                    ? p.max_casing
                    : fn_Largest_Magnitude(sums.h_stress, t.HPSliceArea);
}

// The strain below which a steel section's curve ends: five times the yield
// strain less the axial strain P / (A E).
double Steel_Limit_Strain(const CurveSection& s, double P) {
  return 5.0 * s.Fy / s.E - P / (s.A * s.E);
}

bool Curve_Ends(const CurveSection& s, const SectionMaterials& m, const CurvePoint& p, double P,
                int k) {
  if (s.steel) {
    if (std::max(std::abs(p.eps_c), std::abs(p.eps_t)) >= Steel_Limit_Strain(s, P)) return true;
  } else if (s.confined) {
    if (p.eps_c >= m.eps_cu || p.eps_c >= 2.0 * m.eps_cc) return true;
  } else if (p.eps_c >= kConcreteLimitStrain) {
    return true;
  }
  if (s.prestressed && p.message[2] == 'Z') return true;
  return p.M <= 0.0 || k >= kMaxCurvePoints;
}

// Nominal moment capacity: steel sections the last moment; concrete
// sections the moment at eps_c = 0.003, interpolated linearly between the
// points on either side, or the last moment before the curve stopped when
// it never reached 0.003 (warning 355 for a compressive thrust).
void Nominal_Moment_Capacity(RunState& state, const CurveSection& s, ThrustCurve& curve) {
  const int n = curve.nPoints;
  const auto at = [&curve](int k) -> const CurvePoint& { return curve.point[Ix(k - 1)]; };
  if (s.steel) {
    curve.Mn = at(n).M;
    curve.strain_at_Mn = at(n).eps_c;
    return;
  }
  int j = 1;
  if (n >= 2 && at(2).eps_c < kCapacityStrain) {
    while (j + 1 < n && at(j + 1).eps_c < kCapacityStrain) ++j;
  }
  j = std::min(j, kMaxCurvePoints - 1);
  if (j + 1 <= n && at(j + 1).eps_c > kCapacityStrain && at(j + 1).M > 0.0) {
    const CurvePoint& a = at(j);
    const CurvePoint& b = at(j + 1);
    curve.Mn = a.M + (b.M - a.M) * (kCapacityStrain - a.eps_c) / (b.eps_c - a.eps_c);
    curve.strain_at_Mn = kCapacityStrain;
    return;
  }
  // With a single point (a curve that stopped at once) j + 1 was never
  // computed: the capacity is that point's moment.
  if (n == 1) j = 1;
  curve.Mn = at(j).M;
  curve.strain_at_Mn = at(j).eps_c;
  if (curve.P > 0.0) Record_Warning(state, -355);
}

// One thrust's curve: points k = 1, 2, ... at curvatures d, 2d, ... with
// the increment doubled at point 40, quadrupled at 80 and multiplied by 6 at
// 120 (confined sections also double it at points 15 and 30).
void Compute_Curve(RunState& state, const CurveSection& s, SliceSums& sums, ThrustCurve& curve) {
  SectionWork& work = state.section_work;
  const SectionMaterials& m = work.materials;
  const double P = curve.P;
  const double d = s.steel ? (1.7 * s.Fy / s.E - P / (s.A * s.E)) / (s.c * 80.0) : s.increment;
  double x = 0.5 * s.D;
  double L = d;
  double phi = 0.0;
  work.flags.SteelYielded = false;
  for (int k = 1; k <= kMaxCurvePoints; ++k) {
    if (k > 1) {
      if (s.confined && (k == 15 || k == 30)) L *= 2.0;
      if (k == 40) L *= 2.0;
      if (k == 80) L *= 4.0;
      if (k == 120) L *= 6.0;
    }
    phi = k == 1 ? d : phi + L;
    Find_Neutral_Axis(state, sums, phi, P, x);
    RAVOK_RETURN_IF_FAILED(state);
    CurvePoint& p = curve.point[Ix(k - 1)];
    p = CurvePoint{};
    p.phi = phi;
    p.x = x;
    p.M = Compute_Section_Moment(work, sums);
    if (!s.steel && k >= 2) p.M = std::max(p.M, curve.point[Ix(k - 2)].M);
    p.EI = p.M / phi;
    p.eps_c = (s.steel ? 0.0 : m.ConcretePrestrain) + phi * x;
    p.eps_t = phi * (x - s.D);
    Record_Stresses(work, sums, p);
    if (work.flags.ConcreteCracked) p.message[0] = 'C';
    if (s.has_bars && (x - s.deepest_bar) * phi < -0.005 && p.eps_c >= kCapacityStrain) {
      p.message[1] = 'T';
    }
    if (work.flags.SteelYielded) p.message[2] = 'Y';
    if (s.prestressed && x < 0.1 * s.D) p.message[2] = 'Z';
    curve.nPoints = k;
    if (Curve_Ends(s, m, p, P, k)) break;
  }
  Nominal_Moment_Capacity(state, s, curve);
}

// Axial tension beyond the cracking load: the concrete carries no tension
// for the whole curve and the strands take the thrust. Prestressed sections
// compare with the cracking load that includes the prestrain.
void Set_Axial_Tension_State(RunState& state, const CurveSection& s, double P) {
  SectionWork& work = state.section_work;
  work.flags.AxialTensionCracked = false;
  if (s.steel || P >= 0.0) return;
  const SectionCapacity& cap = state.section_capacity[Ix(work.section - 1)];
  const double cracking = s.prestressed ? cap.prestress_Pcr : cap.Pcr;
  work.flags.ConcreteCracked = false;
  if (P < cracking) {
    work.flags.AxialTensionCracked = true;
    work.flags.ConcreteCracked = true;
    if (s.bar_area > 0.0) work.materials.StrandPrestrain = P / (s.bar_area * work.materials.Es);
  }
}

// The curve's rows of the moment-curvature tables (moments in in-kips or
// kN-m; the capacity in in-lb in US customary runs).
void Store_Curve(RunState& state, int section, const ThrustCurve& curve) {
  MEITable& mei = state.mei;
  const std::size_t si = Ix(section - 1);
  const std::size_t ti = Ix(curve.thrust - 1);
  mei.MEI_Thrust[ti] = curve.P;
  mei.NumMEIPoints[si][ti] = curve.nPoints;
  mei.MEI_MomentCapacity[si][ti] = curve.Mn * (state.section_work.b_SI ? 1.0 : kPoundsPerKip);
  for (int k = 1; k <= curve.nPoints; ++k) {
    const CurvePoint& p = curve.point[Ix(k - 1)];
    mei.MEI_Moment[si][ti][Ix(k - 1)] = p.M;
    mei.MEI_EI[si][ti][Ix(k - 1)] = p.EI;
    mei.MEI_Curvature[si][ti][Ix(k - 1)] = p.phi;
  }
}

void Warn_All_Points_Used(RunState& state, const CurveSection& s, const ThrustCurve& curve) {
  if (s.steel || s.confined || curve.P < 0.0 || curve.nPoints < kMaxCurvePoints) return;
  Write_Lines(state.report,
              {"",
               "Warning: " + Format_Int(kMaxCurvePoints, 0) +
                   " values were calculated for moment-curvature for axial thrust " +
                   Format_Int(curve.thrust, 0) + ".",
               "This usually indicates that the pile is too weak or is under-reinforced,",
               "where all reinforcing steel has yielded.",
               "The input data should be examined and the amount of steel reinforcement ",
               "should be increased if necessary."});
  Record_Warning(state, -305);
}

}  // namespace

void Compute_Moment_Curvature(RunState& state, int section) {
  if (state.section_work.section != section) Load_Working_Section(state, section);
  Initialize_Section(state, true);
  RAVOK_RETURN_IF_FAILED(state);

  const CurveRunKind kind = fn_Curve_Run_Kind(state);
  ThrustList thrusts;
  Build_Section_Thrusts(state, section, kind, thrusts);
  RAVOK_RETURN_IF_FAILED(state);
  Size_Section_Curves(state.mei, section, thrusts.nThrusts);

  SliceSums sums;
  Prepare_Slice_Sums(state.section_work, sums);
  const CurveSection s = Describe_Section(state.section_work);
  if (!s.steel) Write_Concrete_Properties(state);
  Write_Run_Message_Notes(state, s.steel);

  CapacitySummary summary;
  ThrustCurve curve;
  for (int t = 1; t <= thrusts.nThrusts; ++t) {
    curve.thrust = t;
    curve.P = thrusts.thrust[Ix(t - 1)];
    curve.nPoints = 0;
    if (t > 1 && curve.P != thrusts.thrust[Ix(t - 2)]) {
      Initialize_Section(state, false);
      RAVOK_RETURN_IF_FAILED(state);
    }
    Set_Axial_Tension_State(state, s, curve.P);
    Compute_Curve(state, s, sums, curve);
    RAVOK_RETURN_IF_FAILED(state);
    Write_Curve_Table(state, s.type, curve);
    Warn_All_Points_Used(state, s, curve);
    Store_Curve(state, section, curve);
    summary.P[Ix(t - 1)] = curve.P;
    summary.Mn[Ix(t - 1)] = curve.Mn;
    summary.strain[Ix(t - 1)] = curve.strain_at_Mn;
    summary.nThrusts = t;
  }
  state.mei.nThrusts = thrusts.nThrusts;
  Write_Capacity_Summary(state, section, summary);
  Write_Factored_Capacities(state, section, summary);
  Write_Curve_Plot_Records(state, section, thrusts.nThrusts, kind);
}

}  // namespace ravok
