/*
 * Turns the computed curves of one sliced section into report text and plot records.
 * Compute_Moment_Curvature drives the order: concrete properties and the message legend come
 * before its thrust loop, one table per ThrustCurve inside it, and the capacity summary, factored
 * capacities and plot records after it. The per-thrust tables are laid out by numeric column
 * codes, chosen by section type and looked up once for headings and once for values. The factored
 * stiffnesses and the plot records are read from state.mei, so Store_Curve must have filled the
 * section's rows first. Values arrive in the unit system of the working section; the unit flag
 * here selects labels and converts nothing.
 */
#include "section/moment_curvature_report.h"

#include <array>
#include <string>

#include "records/index.h"
#include "records/section_work.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/elastic_sections.h"
#include "text/number_format.h"
#include "text/output_file.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Width in characters of every cell, headings and values alike. The dashed rule is kCell times the
// column count, so the two stay aligned if this changes.
constexpr int kCell = 10;

// Heading of one column, printed on three lines: two of title, then the unit for the run's unit
// system.
struct Column {
  const char* line1;
  const char* line2;
  const char* us;
  const char* si;
};

// Columns 1 to 14 of the per-thrust table ([code - 1]).
constexpr std::array<Column, 14> kColumns{{
    {"Bending", "Curvature", "rad/in.", "rad/m"},
    {"Bending", "Moment", "in-kip", "kN-m"},
    {"Bending", "Stiffness", "kip-in2", "kN-m2"},
    {"Depth to", "N Axis", "in", "m"},
    {"Max Comp", "Strain", "in/in", "m/m"},
    {"Max Tens", "Strain", "in/in", "m/m"},
    {"Max Conc", "Stress", "ksi", "kPa"},
    {"Max Steel", "Stress", "ksi", "kPa"},
    {"Run", "Msg", "", ""},
    {"Max Casing", "Stress", "ksi", "kPa"},
    {"Max Core", "Stress", "ksi", "kPa"},
    {"Max Total", "Stress", "ksi", "kPa"},
    {"Max Conf", "Stress", "ksi", "kPa"},
    {"Max Conc", "Stress", "ksi", "kPa"},
}};

// Column codes in print order. Only the first n entries count: the rest are 0, which is no column,
// since code - 1 indexes kColumns. The longest set, for cased shafts with a core, fills all 11
// places, so a longer one needs a larger array.
struct ColumnSet {
  int n = 0;
  std::array<int, 11> code{};
};

// Chooses the columns by section type. Each set ends with code 9, so the run message closes the
// row, and n must equal the number of codes listed beside it.
ColumnSet Columns_Of(int type, bool narrow) {
  // The narrow layout overrides the section type: 5 columns take 50 characters, where the widest
  // set takes 110.
  if (narrow) return {5, {1, 2, 3, 4, 9}};
  switch (type) {
    case kTypeSteelPipe:
    case kTypeSteelHStrong:
    case kTypeSteelHWeak:
      // Code 12 serves both steel shapes, because Record_Stresses puts the casing stress in
      // max_total for a pipe and the H-section stress otherwise.
      return {6, {1, 2, 3, 4, 12, 9}};
    case kTypeRectangularConfined:
    case kTypeShaftConfined:
      // Confined sections split the concrete stress in two: 13 is the confined concrete and 14 the
      // unconfined cover, in place of the single code 7. The heading of 14 reads the same as that
      // of 7.
      return {10, {1, 2, 3, 4, 5, 6, 13, 14, 8, 9}};
    case kTypeCasedShaft:
      return {10, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}};
    case kTypeCasedShaftWithCore:
    case kTypeCasedShaftHStrong:
    case kTypeCasedShaftHWeak:
      return {11, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}};
    default:
      return {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  }
}

// Gives the number behind a column code. Code 9 is text and must be handled by the caller; here it
// would fall to the default, which is meant for code 14. A new numeric column needs its own case
// as well as its heading.
double Column_Value(const CurvePoint& p, int code) {
  switch (code) {
    case 1:
      return p.phi;
    case 2:
      return p.M;
    case 3:
      return p.EI;
    case 4:
      return p.x;
    case 5:
      return p.eps_c;
    case 6:
      return p.eps_t;
    case 7:
      return p.max_concrete;
    case 8:
      return p.max_steel;
    case 10:
      return p.max_casing;
    case 11:
      return p.max_core;
    case 12:
      return p.max_total;
    case 13:
      return p.max_confined;
    default:
      return p.max_cover;
  }
}

bool Si(const RunState& state) { return state.section_work.b_SI; }

std::string_view Force_Unit(const RunState& state) { return Si(state) ? "kN" : "kips"; }

void Write_Hyphen_Line(OutputFile& f) { Put_Line(f, std::string(80, '-')); }

}  // namespace

// Needs the working section loaded, since its number selects the input record. The strengths and
// strains come from the working materials, but the aggregate size comes from that input record.
void Write_Concrete_Properties(RunState& state) {
  const SectionMaterials& m = state.section_work.materials;
  const PileSection& record = state.model.sections.section[Ix(state.section_work.section - 1)];
  const bool si = Si(state);
  const std::string_view stress = si ? "kPa" : "ksi";
  OutputFile& f = state.report;
  Write_Lines(f, {"", "Concrete Properties:", ""});
  Write_Labelled_Number(f, "Compressive Strength of Concrete", m.fc, stress);
  Write_Labelled_Number(f, "Modulus of Elasticity of Concrete", m.Ec, stress);
  Write_Labelled_Number(f,
                        fn_Is_Prestressed(m.reinforcement_code)
                            ? "Modulus of Rupture of Prestressed Concrete"
                            : "Modulus of Rupture of Concrete",
                        m.ft, stress);
  Write_Labelled_Number(f, "Compression Strain at Peak Stress", m.eps0, "");
  Write_Labelled_Number(f, "Tensile Strain at Fracture of Concrete", m.epsCrack, "");
  Write_Labelled_Number(f, "Maximum Coarse Aggregate Size", record.aggregate_size,
                        si ? "m" : "in.");
}

// Skipped in summary-only runs, which also omit the tables whose message column this legend
// explains.
void Write_Run_Message_Notes(RunState& state, bool steel_section) {
  if (state.model.options.b_PrintSummaryOnly) return;
  OutputFile& f = state.report;
  if (steel_section) {
    Write_Lines(f,
                {"", "Definition of Run Messages:", "", "Y = part of pipe section has yielded."});
    return;
  }
  Write_Lines(f, {"", "Definitions of Run Messages and Notes:", "",
                  "  C = concrete in section has cracked in tension.",
                  "  Y = stress in reinforcing steel has reached yield stress.",
                  "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                  "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                  "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                  "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                  "      section depth.", "",
                  "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                  "Position of neutral axis is measured from edge of compression side of pile.",
                  "Compressive stresses and strains are positive in sign.",
                  "Tensile stresses and strains are negative in sign."});
}

void Write_Curve_Table(RunState& state, int analysis_type, const ThrustCurve& curve) {
  const Options& options = state.model.options;
  if (options.b_PrintSummaryOnly) return;
  OutputFile& f = state.report;
  const bool si = Si(state);
  Put_Blank_Lines(f, 1);
  Put_Text(f, "Axial Thrust Force = ");
  Put_Fixed(f, curve.P, 10, 3);
  Put_Text(f, " ");
  Put_Text(f, Force_Unit(state));
  End_Line(f);
  Put_Blank_Lines(f, 1);
  const ColumnSet columns = Columns_Of(analysis_type, options.b_NarrowReport);
  for (int line = 1; line <= 3; ++line) {
    for (int c = 0; c < columns.n; ++c) {
      const Column& col = kColumns[Ix(columns.code[Ix(c)] - 1)];
      const char* text = line == 1 ? col.line1 : line == 2 ? col.line2 : si ? col.si : col.us;
      Write_Text_Cell(f, text, kCell);
    }
    End_Line(f);
  }
  Put_Line(f, std::string(static_cast<std::size_t>(kCell * columns.n), '-'));
  for (int k = 1; k <= curve.nPoints; ++k) {
    const CurvePoint& p = curve.point[Ix(k - 1)];
    for (int c = 0; c < columns.n; ++c) {
      const int code = columns.code[Ix(c)];
      if (code == 9) {
        // The characters have fixed places: C first, T second, Y or Z third, where Z replaces Y if
        // both apply. The array has no terminating null, so its length is passed along.
        Write_Text_Cell(f, std::string_view(p.message.data(), p.message.size()), kCell);
      } else {
        Write_Number(f, Column_Value(p, code), kCell);
      }
    }
    End_Line(f);
  }
}

// Written in summary-only runs too. Mn is taken from the summary, in in-kips or kN-m, and not from
// MEI_MomentCapacity, which holds in-lb in US customary runs.
void Write_Capacity_Summary(RunState& state, int section, const CapacitySummary& summary) {
  OutputFile& f = state.report;
  const bool si = Si(state);
  Put_Blank_Lines(f, 1);
  Write_Hyphen_Line(f);
  Put_Line(f, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section " +
                  Format_Int(section, 0));
  Write_Hyphen_Line(f);
  Write_Lines(f, {"", "Moment values interpolated at maximum compressive strain = 0.003",
                  "or maximum developed moment if pile fails at smaller strains.", ""});
  Put_Line(f, "Load          Axial Thrust         Nominal Mom. Cap.     Max. Comp.");
  Put_Line(f, si ? " No.                    kN                   kN-m          Strain"
                 : " No.                  kips                in-kips          Strain");
  Put_Line(f, std::string(69, '-'));
  for (int t = 1; t <= summary.nThrusts; ++t) {
    // The field widths 4 + 22 + 22 + 21 add up to the 69 hyphens of the rule above.
    Put_Int(f, t, 4);
    Put_Fixed(f, summary.P[Ix(t - 1)], 22, 3);
    Put_Fixed(f, summary.Mn[Ix(t - 1)], 22, 3);
    Put_Fixed(f, summary.strain[Ix(t - 1)], 21, 8);
    End_Line(f);
  }
  Write_Lines(f,
              {"", "Note that the values of moment capacity in the table above are not ",
               "factored by a strength reduction factor (phi-factor).", "",
               "In ACI 318, the value of the strength reduction factor depends on whether ",
               "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
               "The above values should be multiplied by the appropriate strength reduction ",
               "factor to compute ultimate moment capacity according to ACI 318, Section ",
               "9.3.2.2 or the value required by the design standard being followed."});
}

// Bending stiffness at moment `target` on a stored curve, interpolated linearly in M on the first
// segment whose upper end reaches it. With M = 100, 200 and EI = 50, 40, a target of 130 gives 50
// + 30 * (-10) / 100 = 47. An empty curve gives 0; a single point, or a target above every later
// moment, gives the last EI.
double fn_Factored_Stiffness(const MEITable& mei, int section, int thrust, double target) {
  const std::size_t s = Ix(section - 1);
  const std::size_t t = Ix(thrust - 1);
  const int n = mei.NumMEIPoints[s][t];
  if (n < 1) return 0.0;
  const CurveRow& M = mei.MEI_Moment[s][t];
  const CurveRow& EI = mei.MEI_EI[s][t];
  for (int i = 1; i < n; ++i) {
    const std::size_t a = Ix(i - 1);
    const std::size_t b = Ix(i);
    if (M[b] < target) continue;
    // Avoids a division by zero. It can apply only to the first segment: on later ones M[a] is
    // already known to be below the target, so M[b] is larger.
    if (M[b] == M[a]) return EI[a];
    return EI[a] + (target - M[a]) * (EI[b] - EI[a]) / (M[b] - M[a]);
  }
  return EI[Ix(n - 1)];
}

// Writes one table per resistance factor, with a row for each thrust. The factor multiplies both
// thrust and moment, but the stiffness is read from the curve of the unfactored thrust t: with Mn
// = 1000 and a factor of 0.65, it is the EI at M = 650 on that curve.
void Write_Factored_Capacities(RunState& state, int section, const CapacitySummary& summary) {
  OutputFile& f = state.report;
  const bool si = Si(state);
  Write_Lines(f, {"", "The following table presents factored moment capacities and corresponding ",
                  "bending stiffnesses computed for common resistance factor values used for ",
                  "reinforced concrete sections."});
  constexpr std::array<double, 3> kFactors{0.65, 0.70, 0.75};
  for (const double factor : kFactors) {
    Write_Lines(f,
                {"", "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
                 "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
                 si ? " No.    for Moment       kN-m           kN            kN-m        kN-m^2   "
                    : " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ",
                 std::string(76, '-')});
    for (int t = 1; t <= summary.nThrusts; ++t) {
      const double Mn = summary.Mn[Ix(t - 1)];
      Put_Int(f, t, 4);
      Put_Blanks(f, 6);
      Put_Fixed(f, factor, 5, 2);
      Put_Fixed(f, Mn, 14, 3);
      Put_Fixed(f, factor * summary.P[Ix(t - 1)], 14, 3);
      Put_Fixed(f, factor * Mn, 14, 3);
      Put_Exp(f, fn_Factored_Stiffness(state.mei, section, t, factor * Mn), 14, 4);
      End_Line(f);
    }
  }
}

void Write_Curve_Plot_Records(RunState& state, int section, int thrust_count, CurveRunKind kind) {
  const bool si = Si(state);
  const char* line3 = kind == CurveRunKind::kLrfd
                          ? "Line 3c : Number of axial thrusts for LRFD analyses"
                      : kind == CurveRunKind::kBendingOnly
                          ? "Line 3d : Number of axial thrusts for EI-only computations"
                          : "Line 3a : Number of axial thrusts for conventional analysis";
  const MEIPlotLabels labels{
      line3,
      si ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
           "Section "
         : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
           "(in-kips), Section ",
      Line4Numbers::kSectionAndThrust,
      si ? "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
         : "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
      "CurvPnt#="};
  Write_MEI_Plot_Records(state, section, thrust_count, labels);
}

}  // namespace ravok
