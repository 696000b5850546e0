// Confinement, prestressing-strand and bar-position blocks of the section
// report, and the smallest clear spacing between bars.
#include <cmath>
#include <string>
#include <string_view>

#include "run/run_state.h"
#include "section/section_report.h"
#include "section/section_report_lines.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Clear spacings at or below this (inches or metres) are bars of a bundle
// in contact, or the same position entered twice: not a spacing.
constexpr double kContactSpacing = 1e-4;

// The working section must have been loaded first. Its number is 1-based, so section 3 reads
// element 2, and a number of 0 would become a huge index after the cast.
const PileSection& Section_Record(const RunState& state) {
  return state.model.sections.section[static_cast<std::size_t>(state.section_work.section - 1)];
}

// Table of bar or strand positions: number, diameter, area, X and Y, in
// inches and square inches or metres and square metres.
void Write_Position_Table(RunState& state, std::string_view title, std::string_view noun) {
  OutputFile& f = state.report;
  const BarTable& bars = state.section_work.bars;
  const bool si = state.section_work.b_SI;
  Put_Blank_Lines(f, 1);
  Put_Line(f, title);
  Put_Blank_Lines(f, 1);
  // The noun must be exactly six characters ("Strand", "  Bar ") to fill the number column; the
  // heading text that follows on the same line is spaced for that.
  Put_Text(f, noun);
  Put_Line(f, "       Diameter        Area             X              Y");
  Put_Line(f, si ? "Number        m              sq. m            m              m"
                 : "Number     inches        sq. inches        inches         inches");
  Put_Line(f, "------   ------------   ------------   ------------   ------------");
  for (int b = 0; b < bars.NumBars; ++b) {
    const auto k = static_cast<std::size_t>(b);
    // Cell widths follow the rule line: 6 for the number, then 15 for each value, that is 3 blanks
    // and 12 dashes. Change them together with the headings.
    Put_Int(f, b + 1, 6);
    // Metres need more decimals than inches. A 0.0254 m bar has an area of 0.00050671 sq. m, which
    // four decimals would cut to 0.0005.
    Put_Fixed(f, bars.diameter[k], 15, si ? 6 : 4);
    Put_Fixed(f, bars.area[k], 15, si ? 8 : 4);
    Put_Fixed(f, bars.x[k], 15, si ? 6 : 4);
    Put_Fixed(f, bars.y[k], 15, si ? 6 : 4);
    End_Line(f);
  }
}

// The grade's label in the strand-type line, and the notes on its law.
struct StrandGrade {
  // Carries its own "= ", because the strand-type line is assembled by hand and not by
  // SectionLines.
  std::string_view label;
  // Empty for the prestressing bars; Report_Strand_Details tests it to leave out both note lines.
  std::string_view law;
  std::string_view equation;
};
StrandGrade Strand_Grade(int strand_type) {
  switch (strand_type) {
    case 0:
      return {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
              "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"};
    case 1:
      return {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
              "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"};
    case 2:
      return {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
              "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"};
    case 3:
      return {"= Smooth 145 ksi bars", "", ""};
    case 4:
      return {"= Smooth 160 ksi bars", "", ""};
    // Takes strand type 5 and also any code outside 0 to 4.
    default:
      return {"= Deformed bars (150-160 ksi)", "", ""};
  }
}

}  // namespace

// Starting j after i tests each pair once and keeps `first` below `second`; 8 bars give 28 pairs.
// With no bars or one bar the loops find nothing and the zeros of BarSpacing are returned.
BarSpacing fn_Minimum_Bar_Spacing(const BarTable& bars) {
  BarSpacing best;
  for (int i = 0; i < bars.NumBars; ++i) {
    const auto a = static_cast<std::size_t>(i);
    for (int j = i + 1; j < bars.NumBars; ++j) {
      const auto b = static_cast<std::size_t>(j);
      // One-inch bars at (0, 0) and (3, 4) have centres 5 in apart and a clear spacing of 5 - 0.5
      // * (1 + 1) = 4 in.
      const double centres = std::hypot(bars.x[a] - bars.x[b], bars.y[a] - bars.y[b]);
      const double clear = centres - 0.5 * (bars.diameter[a] + bars.diameter[b]);
      // Negative values, from circles that overlap, are skipped here too.
      if (clear <= kContactSpacing) continue;
      // `first == 0` marks that no pair has been accepted yet. The test is needed because the
      // spacing starts at 0, which no accepted value could undercut. The strict comparison keeps
      // the earliest pair when spacings tie.
      if (best.first == 0 || clear < best.spacing) best = {clear, i + 1, j + 1};
    }
  }
  return best;
}

// Prints only stored values. Loading a section resets the materials and does not set rho_s, ke,
// f'l, f'cc or r, so these must be calculated between the loading and this call.
void Report_Confinement(RunState& state) {
  const SectionWork& w = state.section_work;
  const SectionMaterials& m = w.materials;
  OutputFile& f = state.report;
  SectionLines out(f, w.b_SI);
  // Selects the printed type only; the steel area further down follows the analysis type of the
  // section instead.
  const bool spiral = fn_Is_Spiral_Confinement(m.confinement_type);
  Put_Blank_Lines(f, 1);
  Put_Line(f, "Confinement Reinforcement:");
  Put_Blank_Lines(f, 1);
  Put_Line(f, spiral ? "Type: Spiral" : "Type: Hoop");
  out.Count("Number of Confinement Bars", m.nConfinementBars);
  out.Length("Spacing of Confinement Bars", m.confinement_spacing);
  out.Stress("Yield Stress of Confinement Bars", m.confinement_fy);
  // Transverse steel cut by one section through a set: every bar of the set
  // (spiral), or every leg in both directions (rectangular hoops).
  const double legs =
      w.analysis_type == kTypeRectangularConfined ? static_cast<double>(m.legs_x + m.legs_y) : 1.0;
  // A rectangular section with 2 and 3 legs, one bar and 0.2 sq. in. per bar gives 5 * 1 * 0.2 =
  // 1.0 sq. in.; a round one with two such bars gives 1 * 2 * 0.2 = 0.4 sq. in.
  out.Area("Total Area of Confinement Steel", legs * m.nConfinementBars * m.confinement_area);
  Put_Blank_Lines(f, 1);
  Put_Line(f, "Confined Concrete Properties (Mander model):");
  Put_Blank_Lines(f, 1);
  out.Ratio("rho_s", m.rho_s);
  out.Ratio("ke", m.ke);
  out.Stress("f'l", m.fl);
  out.Stress("f'cc", m.fcc);
  out.Ratio("Epsilon cc", m.eps_cc);
  out.Ratio("Epsilon cu", m.eps_cu);
  out.Ratio("r", m.r);
}

// The grade comes from the input record, but the stress, cover and positions come from the working
// section, whose bar table holds the strands for prestressed kinds. Both must therefore refer to
// the same loaded section.
void Report_Strand_Details(RunState& state) {
  const SectionWork& w = state.section_work;
  const PileSection& s = Section_Record(state);
  OutputFile& f = state.report;
  SectionLines out(f, w.b_SI);
  const StrandGrade grade = Strand_Grade(s.strand_type);
  Put_Blank_Lines(f, 1);
  Put_Line(f, "Prestressing Strand Details:");
  Put_Blank_Lines(f, 1);
  Put_Text(f, "Strand Type");
  Tab_To(f, 56);
  Put_Line(f, grade.label);
  out.Stress("Yield Stress, fpu", w.materials.fy);
  if (!grade.law.empty()) {
    Put_Line(f, grade.law);
    Put_Line(f, grade.equation);
  }
  out.Count("Number of Reinforcing Strands", w.bars.NumBars);
  // The first strand stands for all of them here, while the table below lists each area. Without
  // strands the line shows 0 and does not read an entry that was never filled.
  out.Area("Cross-sectional Area of Single Strand", w.bars.NumBars > 0 ? w.bars.area[0] : 0.0);
  out.Length("Concrete Cover Thickness Over Strands", w.dims.CoverThickness);
  Write_Position_Table(state, "Prestressing Strand Geometry:", "Strand");
}

void Report_Bar_Positions(RunState& state) {
  const SectionWork& w = state.section_work;
  const PileSection& s = Section_Record(state);
  OutputFile& f = state.report;
  Write_Position_Table(state,
                       "Reinforcing Bar Dimensions and Positions Used in Computations:", "  Bar ");
  Put_Blank_Lines(f, 1);
  // Any layout other than the two manual ones is reported as computed.
  switch (s.bar_layout) {
    case BarLayout::kManualWithOffset:
      Put_Line(f,
               "NOTE: The positions of the above rebars were input by the user and offset was "
               "applied");
      break;
    case BarLayout::kManual:
      Put_Line(f, "NOTE: The positions of the above rebars were input by the user");
      break;
    default:
      Put_Line(f, "NOTE: The positions of the above rebars were computed by Ravok");
      break;
  }
  // When no pair counts, the lines below still appear, with spacing 0, "between bars 0 and 0" and
  // ratio 0.
  const BarSpacing spacing = fn_Minimum_Bar_Spacing(w.bars);
  Put_Blank_Lines(f, 1);
  Put_Text(f, "Minimum spacing between any two bars not equal to zero = ");
  if (w.b_SI) {
    Put_Fixed(f, 1000.0 * spacing.spacing, 6, 2);  // metres to millimetres
    Put_Text(f, " millimeters");
  } else {
    Put_Fixed(f, spacing.spacing, 6, 3);
    Put_Text(f, " inches");
  }
  End_Line(f);
  Put_Line(f, "between bars " + std::to_string(spacing.first) + " and " +
                  std::to_string(spacing.second) + ".");
  Put_Blank_Lines(f, 1);
  Put_Text(f, "Ratio of bar spacing to maximum aggregate size = ");
  // Uses the spacing in inches or metres, not the millimetres printed above, so the aggregate size
  // must be in that same unit: 1.5 in over 0.75 in prints 2.00.
  Put_Fixed(f, fn_Spacing_To_Aggregate(spacing.spacing, s.aggregate_size), 0, 2);
  End_Line(f);
}

}  // namespace ravok
