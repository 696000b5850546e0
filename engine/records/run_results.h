// The results of a run kept in memory: every load case's values at the nodes
// and its summary, and the curves of the analyses that follow the load
// cases. The record is filled as each load case is reported; the report,
// the plot file, the JSON results and the host's summary lines are written
// from it, and the core run hands it to its caller.
//
// Values are in the run's internal units: US customary runs in, lb, in-lb,
// lb/in and lb/in^2; SI runs m, kN, kN-m, kN/m and kN/m^2 (kPa). Slopes and
// rotations are in radians. Deflection, moment, shear and soil reaction of
// magnitude below 1e-20 are round-off of a zero and are kept as zero, as
// the report and the plot file print them.
#pragma once

#include <string>
#include <vector>

#include "records/load_case_state.h"
#include "records/py_curve_results.h"
#include "records/section_results.h"

namespace ravok {

// Results at one node of a converged solution.
struct NodeResult {
  double depth = 0.0;             // x, distance from the pile head along the pile
  double deflection = 0.0;        // y
  double slope = 0.0;             // S = dy/dx, radians
  double moment = 0.0;            // M = EI y''
  double shear = 0.0;             // V = (EI y'')' + Q y'
  double soil_reaction = 0.0;     // p = -Es (y - soil movement), force per length
  double Es = 0.0;                // secant soil modulus p / y, force per length^2
  double EI = 0.0;                // bending stiffness, force length^2
  double distributed_load = 0.0;  // w, lateral load on the pile, force per length
  double stress = 0.0;            // |Q| / A + |M| c / I, force per length^2 (0 without A, I)
};

// Summary of one load case (or LRFD load combination).
struct LoadCaseSummary {
  bool analysed = false;   // the load case was analysed and reported
  bool completed = false;  // it converged and its results were written
  IterationOutcome outcome = IterationOutcome::kRunError;
  int iterations = 0;
  double last_change = 0.0;  // dYmax of the last solution: largest change of deflection
  // The pile-head loading as given.
  int i_Type_BC = 0;
  double value1 = 0.0;
  double value2 = 0.0;
  double axial_thrust = 0.0;
  // Responses of a completed load case.
  double head_shear = 0.0;  // acting at the pile head
  double head_moment = 0.0;
  double head_deflection = 0.0;
  double head_rotation = 0.0;
  double max_moment = 0.0;  // signed value of largest magnitude (the first node of a tie)
  double max_moment_depth = 0.0;
  double max_shear = 0.0;
  double max_shear_depth = 0.0;
  int zero_deflection_points = 0;  // sign changes of the deflection down the pile
};

// A point of the pile-head deflection versus pile length study.
struct LengthStudyPoint {
  double pile_length = 0.0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
};

struct LoadCaseResults {
  LoadCaseSummary summary;
  // Node 1 (the pile head) to the tip at [0 .. n - 1]; empty unless the load
  // case completed.
  std::vector<NodeResult> nodes;
  // The pile-head deflection versus pile length study: one point per
  // converged trial within the allowable deflection, in trial order, and
  // the linear solutions made by all its trials.
  std::vector<LengthStudyPoint> length_study;
  int length_study_solutions = 0;
};

// A point of the pile-head stiffness matrix: the step's pile-head loads and
// the stiffness components K22 = |V / y|, K32 = |M / y| (deflection steps),
// K23 = |V / theta|, K33 = |M / theta| (rotation steps).
struct StiffnessPoint {
  double V = 0.0, M = 0.0, K22 = 0.0, K23 = 0.0, K32 = 0.0, K33 = 0.0, ytop = 0.0, theta = 0.0;
};

// A step of the pile-head stiffness matrix: its pile-head condition and the
// pile-head response of its converged solution (all zero when the step was
// not computed).
struct StiffnessStep {
  bool computed = false;
  int i_Type_BC = 0;
  double value1 = 0.0, value2 = 0.0;  // as for a load case of that type
  double ytop = 0.0;                  // pile-head deflection y(1)
  double theta = 0.0;                 // pile-head rotation S(1), radians
  double V = 0.0;                     // pile-head shear
  double M = 0.0;                     // pile-head moment
};

// The pile-head stiffness matrix: 2n steps, 1..n pushing the head with its
// rotation held (K22, K32), n+1..2n turning it with its deflection held or
// free of moment (K23, K33); point k of the curve pairs steps k and n + k.
struct StiffnessMatrixResults {
  int method = 0;  // 0 loads of load case 1, 1 its head movements, 2 input maxima
  int points = 0;  // n
  int computed_steps = 0;
  int solutions = 0;                  // linear solutions made by all steps
  std::vector<StiffnessStep> steps;   // step j at [j - 1]
  std::vector<StiffnessPoint> curve;  // point k at [k - 1]
};

// A converged step of the push-over analysis: the imposed head deflection,
// the head shear and moment that hold it, the largest |M| and |V| in the
// pile and the depths along the pile where they are last reached.
struct PushoverStep {
  int step = 0;
  int i_Type_BC = 0;  // 4 pinned, 5 fixed
  double head_deflection = 0.0, head_moment = 0.0, max_moment = 0.0, max_shear = 0.0;
  double max_moment_depth = 0.0, max_shear_depth = 0.0;
  double head_shear = 0.0;
};

// The push-over curves: the pinned-head steps, then the fixed-head steps
// (head-condition option 2), in step order.
struct PushoverResults {
  int option = 0;        // 0 pinned head, 1 fixed head, 2 both
  int distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 user list
  int pinned_steps = 0;  // converged steps of each head condition
  int fixed_steps = 0;
  int solutions = 0;  // linear solutions made by all steps
  std::vector<PushoverStep> steps;
};

// A trial thrust of the buckling analysis.
struct BucklingPoint {
  double thrust = 0.0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
};

// The buckling analysis: the thrust-deflection points, the hyperbola
// Q = x / (b + a x), x = y - y(1), fitted to them (slope a [1/force],
// intercept b [length/force]) and the capacities that follow.
struct BucklingResults {
  double max_compression = 0.0;       // qmax of the series, force
  bool reduced_to_structure = false;  // qmax reduced to section 1's Pn
  int fit_points = 0;                 // m, points up to the first sign change of y
  double max_thrust = 0.0;            // Q_m, thrust of the last of them
  double a = 0.0;
  double b = 0.0;
  double r_squared = 0.0;
  bool has_asymptote = false;    // a positive and finite
  double fitted_capacity = 0.0;  // 1 / a; 0 without an asymptote or a fit
  double capacity = 0.0;         // the final buckling capacity, force
  bool limited_by_structure = false;
  bool limited_by_thrust = false;
  int solutions = 0;  // linear solutions made by all trials
  std::vector<BucklingPoint> points;
};

// A warning number raised in the run: how often, and its summary text
// (the lines of the report's summary after the heading, joined by blanks).
struct WarningResult {
  int number = 0;
  int count = 0;
  std::string heading;  // "Warning - Possible Input Data Error"
  std::string text;
};

// How the run ended, recorded by its last step.
struct RunOutcome {
  bool recorded = false;  // the run reached its end (always, once it started)
  int status = 0;         // the run status code the run returns
  int analysis_type = 0;  // i_Analysis_Type of the input (0 when not read)
  std::string engine_version;
  std::string input_file;  // as named by the caller
  // Depth of the ground surface below the pile head (top of the first soil
  // layer), when the soil profile was read and converted.
  bool ground_surface_known = false;
  double ground_surface_depth = 0.0;
  std::vector<WarningResult> warnings;  // in ascending order of the number
};

// The factored check of one pile section in one LRFD load combination
// (internal units). Moment and shear are the signed values of largest
// magnitude the combination develops in the section, at the nodes given.
struct LrfdSectionCheck {
  int combination = 0;
  int section = 0;
  bool b_Elastic = false;  // elastic section: no capacity, neither value checked
  bool b_Tapered = false;
  bool b_ShearChecked = false;  // the section has a shear capacity (never an elastic one)
  double phi_moment = 0.0;      // resistance factors of the combination
  double phi_shear = 0.0;
  double moment_capacity = 0.0;  // factored capacities of the section
  double shear_capacity = 0.0;
  double developed_moment = 0.0;
  double developed_shear = 0.0;
  double moment_fraction = 0.0;  // |developed / factored capacity|, 0 when not checked
  double shear_fraction = 0.0;
  double head_deflection = 0.0;  // of the combination
  double head_rotation = 0.0;
  int moment_node = 0;        // node of the developed moment, its distance
  double moment_depth = 0.0;  // from the pile head and the capacity there
  double moment_capacity_at_node = 0.0;
  int shear_node = 0;
  double shear_depth = 0.0;
  double shear_capacity_at_node = 0.0;
};

struct RunResults {
  int units = 0;       // 1 US customary, 2 SI
  int node_count = 0;  // nodes of every load case
  RunOutcome outcome;
  std::vector<SectionResults> sections;   // in the order computed (section number ascending)
  std::vector<PYCurveResults> py_curves;  // in the order printed
  std::vector<LoadCaseResults> cases;     // load case c at [c - 1]
  StiffnessMatrixResults stiffness_matrix;
  PushoverResults pushover;
  BucklingResults buckling;
  // LRFD runs: the check of every section in every completed combination
  // (combination outer, section inner) and the number of failed checks.
  std::vector<LrfdSectionCheck> lrfd_checks;
  int lrfd_failures = 0;
};

}  // namespace ravok
