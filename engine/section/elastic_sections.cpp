// Elastic and elastic-plastic pile sections: their moment-curvature rows,
// nodal plastic moments, report lines and plot records.
#include "section/elastic_sections.h"

#include <cmath>
#include <numbers>
#include <string>

#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "text/plot_fields.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Multiplied by a diameter to the fourth power, this gives the second moment of area of a solid
// circle. A pipe takes the difference of two such terms.
constexpr double kPiOver64 = std::numbers::pi / 64.0;
// Moments this small are stored as exact zeros, so that the plot file never
// carries a three-digit negative exponent for what is a zero moment.
constexpr double kTinyMoment = 9.9999e-99;
// Shared by both section kinds. In the elastic-plastic curve the points beyond kYieldPoint form
// the plateau, so changing either count also moves the curvature at which that curve ends.
constexpr int kElasticPoints = 150;
constexpr int kYieldPoint = 100;  // elastic-plastic: the point at M = Mp

// Section and thrust numbers count from 1 while the tables count from 0. An argument of 0 would
// wrap to a huge unsigned index, so callers must pass at least 1.
std::size_t Index(int one_based) { return static_cast<std::size_t>(one_based - 1); }

double Zero_If_Tiny(double value) { return std::fabs(value) < kTinyMoment ? 0.0 : value; }

// Fraction of the way from the top to the bottom of the section at x.
double Fraction_Along(const PileSection& section, double x) {
  // A section of zero or negative length has no usable taper, and the 0.0 returned for it selects
  // the top properties while avoiding a division by zero. The result is not clamped: an x above
  // the top gives a negative fraction, one below the bottom a fraction over 1.
  const double length = section.bottom_depth - section.top_depth;
  if (length <= 0.0) return 0.0;
  return (x - section.top_depth) / length;
}

// Fraction 0 gives the top value and 1 the bottom value; values outside that range extrapolate.
// For example, 10 at the top and 20 at the bottom give 12.5 at fraction 0.25.
double Linear(double top, double bottom, double fraction) {
  return top + (bottom - top) * fraction;
}

// The run's thrust list becomes the thrust list of the tables.
void Take_Run_Thrusts(RunState& state) {
  // Must run before the curves are sized and filled, since both builders take their thrust count
  // from mei.nThrusts. Entries past the count keep their earlier contents, so the list is only
  // meaningful up to nThrusts.
  const ThrustList& list = state.model.loading.mc_thrusts;
  MEITable& mei = state.mei;
  mei.nThrusts = list.nThrusts;
  for (int t = 1; t <= list.nThrusts; ++t) mei.MEI_Thrust[Index(t)] = list.thrust[Index(t)];
}

const PileSection& Section_Record(const RunState& state, int section) {
  return state.model.sections.section[Index(section)];
}

// "Node", I5, "   Mom. Cap. =", E12.4, "   EI = ", E12.4 (internal units).
void Write_Node_Line(RunState& state, int node, double plastic_moment, double stiffness) {
  OutputFile& file = state.messages;
  Put_Text(file, "Node");
  Put_Int(file, node, 5);
  Put_Text(file, "   Mom. Cap. =");
  Put_Exp(file, plastic_moment, 12, 4);
  Put_Text(file, "   EI = ");
  Put_Exp(file, stiffness, 12, 4);
  End_Line(file);
}

}  // namespace

double fn_Plastic_Moment_At(const PileSection& section, double x) {
  return Linear(section.plastic_moment_top, section.plastic_moment_bottom,
                Fraction_Along(section, x));
}

double fn_Shear_Capacity_At(const PileSection& section, double x) {
  return Linear(section.shear_capacity, section.shear_capacity_bottom, Fraction_Along(section, x));
}

// For the rectangular, circular and pipe shapes the dimensions are interpolated first and the
// inertia is then formed from them, so EI does not vary linearly with depth. A circle tapering
// from 10 to 20 has D = 15 at mid-length and D^4 = 50625, whereas averaging the end values would
// give 85000.
double fn_Elastic_Node_Stiffness(const PileSection& section, double x) {
  const double f = Fraction_Along(section, x);
  const double E = section.elastic_modulus;
  switch (section.ElasticShape) {
    case kShapeRectangular: {
      const double b = Linear(section.width_top, section.width_bottom, f);
      const double h = Linear(section.second_top, section.second_bottom, f);
      return E * b * h * h * h / 12.0;
    }
    case kShapeCircular: {
      const double D = Linear(section.width_top, section.width_bottom, f);
      return E * kPiOver64 * D * D * D * D;
    }
    // The outside diameter and the wall thickness taper independently; the inside diameter follows
    // from both at this depth.
    case kShapePipe: {
      const double D = Linear(section.width_top, section.width_bottom, f);
      const double t = Linear(section.second_top, section.second_bottom, f);
      const double d = D - 2.0 * t;
      return E * kPiOver64 * (D * D * D * D - d * d * d * d);
    }
    // Here the end inertias are given directly, so EI itself is interpolated between them, unlike
    // the shapes built from dimensions.
    case kShapeEmbeddedPole:
      return Linear(E * section.inertia_top, E * section.inertia_bottom, f);
    // Other shapes keep the top inertia over the whole length, whatever x is.
    default:
      return E * section.inertia_top;
  }
}

namespace {

// The section's entry of the results record, started afresh: the kind
// follows the letter of the Line 3 label ("Line 3a" ... "Line 3f").
SectionResults& Section_Curves_Record(RunState& state, int section, std::string_view line3) {
  const char letter = line3.size() > 6 ? line3[6] : 'a';
  const SectionCurveKind kind = letter == 'b'   ? SectionCurveKind::kUserDefined
                                : letter == 'e' ? SectionCurveKind::kElastic
                                : letter == 'f' ? SectionCurveKind::kElasticPlastic
                                                : SectionCurveKind::kSliced;
  std::vector<SectionResults>& sections = state.run_results.sections;
  // The returned reference points into the vector, so it holds only until another section is
  // appended. The caller adds thrusts to this entry but no further sections while using it.
  SectionResults& entry = sections.emplace_back();
  entry.section = section;
  entry.kind = kind;
  return entry;
}

}  // namespace

// Each curve goes two ways in the same pass: as text records to the plot file and as numbers to
// the run results. The section's tables must already be filled, because point counts, capacities
// and rows are all read from them.
void Write_MEI_Plot_Records(RunState& state, int section, int thrust_count,
                            const MEIPlotLabels& labels) {
  const MEITable& mei = state.mei;
  const std::size_t s = Index(section);
  // The elastic-plastic builder stores the moment capacity in input units but its curve moments
  // already divided by this scale. Only the capacity is therefore divided here; scaling the rows
  // too would convert them twice.
  const double capacity_scale = Table_Unit_Scale(state.model.options);
  SectionResults& curves = Section_Curves_Record(state, section, labels.line3);
  std::string record;
  Plot_Int5(record, thrust_count);
  Plot_Label(record, labels.line3);
  Write_Plot_Record(state.plot, record);

  for (int t = 1; t <= thrust_count; ++t) {
    const std::size_t ti = Index(t);
    const int points = mei.NumMEIPoints[s][ti];
    record.clear();
    Plot_Int5(record, points);
    Plot_Gap10(record);
    Plot_Real15(record, mei.MEI_Thrust[ti]);
    Plot_Real15(record, mei.MEI_MomentCapacity[s][ti] / capacity_scale);
    std::string label(labels.line4);
    // With kSectionAndThrust, section 2 and thrust 1 append "2, Thrust 1"; with kNone the label is
    // written as given.
    if (labels.line4_numbers != Line4Numbers::kNone) label += std::to_string(section);
    if (labels.line4_numbers == Line4Numbers::kSectionAndThrust) {
      label += ", Thrust " + std::to_string(t);
    }
    Plot_Label(record, label);
    Write_Plot_Record(state.plot, record);
    ThrustCurveResults& curve = curves.thrusts.emplace_back();
    curve.thrust = mei.MEI_Thrust[ti];
    curve.nominal_moment_capacity = mei.MEI_MomentCapacity[s][ti] / capacity_scale;
    // A negative count would become an enormous size in the cast, so it reserves nothing; the
    // point loop below then does not run either.
    curve.points.reserve(static_cast<std::size_t>(points < 0 ? 0 : points));

    for (int k = 1; k <= points; ++k) {
      const std::size_t ki = Index(k);
      curve.points.push_back(
          {mei.MEI_Moment[s][ti][ki], mei.MEI_EI[s][ti][ki], mei.MEI_Curvature[s][ti][ki]});
      record.clear();
      Plot_Real15(record, mei.MEI_Moment[s][ti][ki]);
      Plot_Real15(record, mei.MEI_EI[s][ti][ki]);
      Plot_Real15(record, mei.MEI_Curvature[s][ti][ki]);
      // Assignment discards the previous point's text before the numbers are added. Point 3 of
      // thrust 1 in section 2 ends in "2, AxLd#=1, CurvPnt#=3" for an elastic section.
      label = labels.line5;
      label += std::to_string(section) + ", AxLd#=" + std::to_string(t) + ", ";
      label += labels.point_name;
      label += std::to_string(k);
      Plot_Label(record, label);
      Write_Plot_Record(state.plot, record);
    }
  }
}

// The axial thrust does not affect a linear section, so every thrust receives the same curve,
// built from the top inertia.
void Build_Elastic_Section(RunState& state, int section) {
  const PileSection& record = Section_Record(state, section);
  Take_Run_Thrusts(state);
  MEITable& mei = state.mei;
  Size_Section_Curves(mei, section, mei.nThrusts);
  const std::size_t s = Index(section);
  // Table units: kip-in^2 (US customary) or kN-m^2.
  const double EI =
      record.elastic_modulus * record.inertia_top / Table_Unit_Scale(state.model.options);

  for (int t = 1; t <= mei.nThrusts; ++t) {
    const std::size_t ti = Index(t);
    mei.NumMEIPoints[s][ti] = kElasticPoints;
    // A linear section has no yield moment; its capacity is stored as zero.
    mei.MEI_MomentCapacity[s][ti] = 0.0;
    for (int k = 1; k <= kElasticPoints; ++k) {
      const std::size_t ki = Index(k);
      // Curvatures run from 10 to 1500 in equal steps, independent of the stiffness.
      const double phi = 10.0 * k;
      mei.MEI_Curvature[s][ti][ki] = phi;
      mei.MEI_EI[s][ti][ki] = EI;
      mei.MEI_Moment[s][ti][ki] = Zero_If_Tiny(phi * EI);
    }
  }

  Put_Line(state.report,
           "Moment-curvature properties were derived from elastic section properties");

  const bool us = Is_Us_Customary(state.model.options);
  const MEIPlotLabels labels{
      "Line 3e : Number of axial thrusts for elastic section",
      us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
           "(in-kips) for linear EI pile at top of section"
         : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
           "(kN-m) for linear EI pile at top of section",
      Line4Numbers::kNone,
      us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
         : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
      "CurvPnt#="};
  Write_MEI_Plot_Records(state, section, mei.nThrusts, labels);
}

// The curve tables use the top-of-section stiffness and plastic moment for every thrust, while the
// nodal plastic moments further down follow the taper at each node's depth.
void Build_Elastic_Plastic_Section(RunState& state, int section) {
  const PileSection& record = Section_Record(state, section);
  Take_Run_Thrusts(state);
  MEITable& mei = state.mei;
  Size_Section_Curves(mei, section, mei.nThrusts);
  const std::size_t s = Index(section);
  const double scale = Table_Unit_Scale(state.model.options);

  // Input units (lb-in^2 and in-lb, or kN-m^2 and kN-m). The curve rises
  // linearly to Mp at the yield curvature phi_y = Mp / EI (point 100, in
  // steps of phi_y / 100), then carries M = (1 + 2e-8 m) Mp at
  // phi_y + 20 m phi_y / 100, m = 1..50: a plateau to 11 phi_y whose slight
  // rise keeps the moments strictly increasing for the curve lookups.
  const double EI = record.elastic_modulus * record.inertia_top;
  const double Mp = record.plastic_moment_top;
  // With Mp = 1,000,000 and EI = 1e10, phi_y is 1e-4 and dphi 1e-6. Point 101 then lies at 1.2e-4
  // with M = 1,000,000.02, and point 150 at 1.1e-3 with M = 1,000,001.
  const double dphi = Mp / EI / 100.0;
  const double phi_yield = kYieldPoint * dphi;

  for (int t = 1; t <= mei.nThrusts; ++t) {
    const std::size_t ti = Index(t);
    mei.NumMEIPoints[s][ti] = kElasticPoints;
    mei.MEI_MomentCapacity[s][ti] = Mp;
    for (int k = 1; k <= kElasticPoints; ++k) {
      const std::size_t ki = Index(k);
      double phi = 0.0;
      double M = 0.0;
      // Up to yield the stiffness is the elastic EI; on the plateau it becomes the secant M / phi,
      // which falls as curvature grows.
      double stiffness = EI;
      if (k <= kYieldPoint) {
        phi = k * dphi;
        M = Zero_If_Tiny(phi * EI);
      } else {
        const int m = k - kYieldPoint;
        phi = phi_yield + 20.0 * m * dphi;
        M = (1.0 + 2.0e-8 * m) * Mp;
        if (phi != 0.0) stiffness = M / phi;  // a zero capacity leaves no plastic range
      }
      mei.MEI_Curvature[s][ti][ki] = phi;
      // Moment and stiffness are divided by the same scale and the curvature is left alone, so M =
      // EI * phi still holds in table units.
      mei.MEI_Moment[s][ti][ki] = M / scale;
      mei.MEI_EI[s][ti][ki] = stiffness / scale;
    }
  }

  // Nodal plastic moments and elastic stiffnesses (nodes exist only when a
  // pile response is computed).
  Put_Line(state.messages,
           "Start of computing elastic-plastic stiffness and moment capacity of Section " +
               std::to_string(section));
  NodeTable& nodes = state.nodes;
  // Node arrays are indexed directly by the 1-based node number, without Index(). Nodes of other
  // sections are skipped and keep their values.
  for (int i = 1; i <= nodes.nNodes; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    if (nodes.i_NodeSection[n] != section) continue;
    const double x = nodes.XNode[n];
    nodes.plastic_moment[n] = fn_Plastic_Moment_At(record, x);
    // The nodal stiffness is only written to the message file; the plastic moment is the value
    // kept in the node table.
    Write_Node_Line(state, i, nodes.plastic_moment[n], fn_Elastic_Node_Stiffness(record, x));
  }
  Put_Line(state.messages,
           "Completed computing elastic-plastic stiffness of Section " + std::to_string(section));

  Put_Line(state.report,
           "Moment-curvature properties were derived from elastic-plastic section properties");

  const bool us = Is_Us_Customary(state.model.options);
  const MEIPlotLabels labels{
      "Line 3f : Number of axial thrusts for elastic-plastic section",
      us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
           "at top of section"
         : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
           "top of section",
      Line4Numbers::kNone,
      us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
         : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
      "Pnt#="};
  Write_MEI_Plot_Records(state, section, mei.nThrusts, labels);
}

}  // namespace ravok
