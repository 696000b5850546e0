// Prestressing strains of a prestressed pile section and the capacities
// that follow from them (PCI Design Handbook equations). After losses the
// effective prestressing force Pe = (1 - loss) Pi is held in equilibrium by
// compression in the concrete and tension in the strands:
//   strand prestrain   = -Pe / (As Es)
//   concrete prestrain =  Pe / (Ac Ec)
// with Ac the net concrete area and As the steel area of the slice tables.
#include <string>

#include "records/index.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/moment_curvature.h"
#include "text/number_format.h"
#include "text/output_file.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Coefficient c of the estimate Mn = c D As fpu by pile shape, and its
// report label.
struct MomentEstimate {
  double c = 0.0;
  const char* label = "";
};

MomentEstimate Moment_Estimate(int kind) {
  switch (kind) {
    case kRoundPrestressedVoid:
      return {0.34, "Mn = 0.34 D As fpu"};
    case kSquarePrestressed:
      return {0.37, "Mn = 0.37 D As fpu"};
    case kSquarePrestressedVoid:
      return {0.38, "Mn = 0.38 D As fpu"};
    case kOctagonalPrestressed:
      return {0.32, "Mn = 0.32 D As fpu"};
    case kOctagonalPrestressedVoid:
      return {0.34, "Mn = 0.34 D As fpu"};
    default:  // round
      return {0.32, "Mn = 0.32 D As fpu "};
  }
}

// "label" then "= " at column 56, the value in Fw.d and the unit.
void Put_Value_Line(OutputFile& file, std::string_view label, double value, int decimals,
                    std::string_view unit) {
  Put_Label(file, label);
  Put_Fixed(file, value, 12, decimals);
  if (!unit.empty()) {
    Put_Text(file, " ");
    Put_Text(file, unit);
  }
  End_Line(file);
}

void Stop_No_Area(RunState& state, int error, std::string_view what, double value) {
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime,
                     .number = error,
                     .files = BlockFiles::kReport,
                     .blank_lines_before = 1},
                    {"An error occurred in the computation of stresses due to prestressing.", what},
                    [&](OutputFile& report) {
                      Put_Text(report, "The computed value is ");
                      Put_Real_Text(report, Fixed_Text(value, 0, 5));
                      End_Line(report);
                    });
}

struct PrestressValues {
  double Pi = 0.0, loss = 0.0, Pe = 0.0, Ac = 0.0, As = 0.0, fpc = 0.0;
};

void Report_Prestress(RunState& state, const PrestressValues& v, const SectionCapacity& cap,
                      const char* moment_label) {
  const SectionMaterials& m = state.section_work.materials;
  const bool si = state.section_work.b_SI;
  const std::string force = si ? "kN" : "kips";
  const std::string area = si ? "m^2" : "sq. in.";
  const std::string stress = si ? "kPa" : "ksi";
  OutputFile& f = state.report;
  Write_Lines(f, {"", "Computation of Loss of Prestress:", ""});
  Put_Value_Line(f, "Initial Prestressing Force", v.Pi, 3, force);
  Put_Value_Line(f, "Fraction of Loss of Prestress", v.loss, 3, "");
  Put_Value_Line(f, "Effective Prestressing Force After Losses", v.Pe, 3, force);
  Put_Value_Line(f, "Area of Concrete, Ac      ", v.Ac, 3, area);
  Put_Value_Line(f, "Area of Steel, As         ", v.As, 3, area);
  Put_Value_Line(f, "Stress in Concrete After Losses, f_pc", v.fpc, 3, stress);
  Put_Value_Line(f, "Stress in Steel After Losses", m.StrandPrestrain * m.Es, 3, stress);
  Put_Value_Line(f, "Compressive Strain in Concrete After Losses", m.ConcretePrestrain, 7, "");
  Put_Value_Line(f, "Tensile Strain in Steel After Losses", m.StrandPrestrain, 7, "");
  Put_Value_Line(f, "Axial Tension Load for Cracking of Concrete", cap.prestress_Pcr, 3, force);
  Write_Lines(f, {"", "Estimated Structural Capacities Computed Using PCI Equations:", ""});
  Put_Value_Line(f, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", cap.prestress_Pn, 3, force);
  Put_Value_Line(f, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", cap.prestress_N, 3,
                 force);
  Put_Value_Line(f, "Axial Capacity in Tension, Nt = As fpu", cap.prestress_Nt, 3, force);
  Put_Value_Line(f, std::string("Nom. Moment Capacity, ") + moment_label, cap.prestress_Mn, 3,
                 si ? "kN-m" : "in-kips");
  Write_Lines(f, {"", "Note:  The estimate of nominal moment capacity is based on equations that",
                  "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value",
                  "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is",
                  "zero. When input values for these factors are different, the estimated value",
                  "of nominal moment capacity will differ from the capacity computed by Ravok",
                  "and should be considered only as an approximate check.", ""});
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing(RunState& state) {
  SectionWork& work = state.section_work;
  work.b_PrestressStrainsPending = false;
  const SliceTable& t = work.slices;
  PrestressValues v;
  for (int i = 1; i <= NSlices; ++i) {
    const std::size_t k = Ix(i);
    v.Ac += t.concrete[k];
    v.As += t.bar[k] + t.casing[k] + t.core_steel[k] + t.HPSliceArea[k];
  }
  if (v.Ac <= 0.0) {
    Stop_No_Area(state, 14, "The computed area of concrete in the section is less than 0.0.", v.Ac);
    return;
  }
  if (v.As <= 0.0) {
    Stop_No_Area(state, 15, "The computed area of steel in the section is less than 0.0.", v.As);
    return;
  }
  const PileSection& record = state.model.sections.section[Ix(work.section - 1)];
  SectionMaterials& m = work.materials;
  // The input force is in pounds (US customary) or kN; the moduli in ksi or
  // kPa. Forces of the section analysis are in kips or kN.
  const double k = work.b_SI ? 1.0 : kPoundsPerKip;
  v.Pi = record.prestress_force / k;
  v.loss = record.prestress_loss;
  v.Pe = (1.0 - v.loss) * v.Pi;
  m.StrandPrestrain = -v.Pe / (v.As * m.Es);
  m.ConcretePrestrain = m.Ec > 0.0 ? v.Pe / (v.Ac * m.Ec) : 0.0;
  v.fpc = m.ConcretePrestrain * m.Ec;

  SectionCapacity& cap = state.section_capacity[Ix(work.section - 1)];
  const double gross = v.Ac + v.As;
  cap.prestress_Pn = (0.85 * m.fc - 0.6 * v.fpc) * gross;
  cap.prestress_Nt = -v.As * m.fy;
  cap.prestress_N = (0.33 * m.fc - 0.27 * v.fpc) * gross;
  cap.prestress_Pcr = v.Ac * m.Ec * m.epsCrack + (m.epsCrack + m.StrandPrestrain) * v.As * m.Es;
  const MomentEstimate estimate = Moment_Estimate(record.SectionKind);
  cap.prestress_Mn = estimate.c * work.dims.SectionDepth * v.As * m.fy;

  if (cap.b_PrestressReported) return;
  cap.b_PrestressReported = true;
  Report_Prestress(state, v, cap, estimate.label);
}

}  // namespace ravok
