// The moment-curvature curves of the pile sections as the plot file carries
// them, kept in the run's results record: per section and axial thrust the
// nominal moment capacity and the points of the curve. Units as in the
// moment-curvature tables (records/mei_table.h): US customary runs in-kips,
// kip-in^2, kips and rad/in; SI runs kN-m, kN-m^2, kN and rad/m.
#pragma once

#include <vector>

namespace ravok {

struct MomentCurvaturePoint {
  double moment = 0.0;
  double EI = 0.0;  // M / phi
  double curvature = 0.0;
};

struct ThrustCurveResults {
  double thrust = 0.0;                   // axial thrust, compression positive
  double nominal_moment_capacity = 0.0;  // Mn of this thrust
  std::vector<MomentCurvaturePoint> points;
};

// How the curves of a section were obtained; the letter of its plot records.
enum class SectionCurveKind {
  kSliced,          // 'a', 'c', 'd': slice method
  kUserDefined,     // 'b': moment-curvature data given with the section
  kElastic,         // 'e'
  kElasticPlastic,  // 'f'
};

struct SectionResults {
  int section = 0;  // 1-based
  SectionCurveKind kind = SectionCurveKind::kSliced;
  // Axial capacities of a sliced section (force units of the thrusts):
  // nominal compression Pn, tension Nt, cracking load Pcr.
  bool capacities_computed = false;
  double Pn = 0.0, Nt = 0.0, Pcr = 0.0;
  std::vector<ThrustCurveResults> thrusts;  // thrust t at [t - 1]
};

}  // namespace ravok
