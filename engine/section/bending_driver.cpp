// The bending-analysis driver for one pile section.
//
// Elastic, elastic-plastic and user-defined sections go to the builders of
// their moment-curvature tables; they have no slices, no axial capacities
// and no section-dimension report of their own (the input echo has listed
// their properties, and their builders write their report lines).
//
// Every other section is sliced: the driver loads the working section,
// slices it, completes its material parameters (confined concrete, and the
// prestressing strains of prestressed sections, whose axial capacities
// follow from the concrete stress after losses), reports its dimensions and
// axial capacities, confinement, strands and bars, keeps the capacities in
// the run state for the later checks, and hands over to the moment-curvature
// computation.
#include "section/bending_driver.h"

#include <array>

#include "run/messages.h"
#include "run/run_state.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/section_capacity.h"
#include "section/section_materials.h"
#include "section/section_report.h"
#include "section/section_setup.h"
#include "section/section_slices.h"

namespace ravok {

namespace {

// Sections are always bent about the axis across the y direction.
constexpr double kLoadingAngle = 0.0;

void Prepare_Sliced_Section(RunState& state, int section) {
  SectionCapacity& capacity = state.section_capacity[static_cast<std::size_t>(section - 1)];
  capacity = SectionCapacity{};  // also lets the prestress block print once
  Load_Working_Section(state, section);
  Initialize_EI_Vars(state, kLoadingAngle);
  RAVOK_RETURN_IF_FAILED(state);
  if (fn_Is_Confined_Type(state.section_work.analysis_type)) {
    Compute_Confined_Concrete_Parameters(state.section_work);
  }
}

// Capacities of the loaded section. A prestressed section takes Pn, Nt and
// its working cracking load from the prestressing computation (Pn reduced by
// the concrete stress after losses, the cracking load raised by the strand
// prestrain). The cracking load printed for every concrete section is the
// transformed-section value with the 7.5 sqrt(f'c) modulus of rupture, so
// that the printed loads of all sections compare alike.
void Compute_Section_Capacities(RunState& state, int section) {
  SectionWork& work = state.section_work;
  SectionCapacity& capacity = state.section_capacity[static_cast<std::size_t>(section - 1)];
  const double printed_cracking = fn_Cracking_Load(work);
  if (fn_Is_Prestressed(work.materials.reinforcement_code)) {
    Calc_Bending_Strains_Due_To_Prestressing(state);
    RAVOK_RETURN_IF_FAILED(state);
    capacity.Pn = capacity.prestress_Pn;
    capacity.Nt = capacity.prestress_Nt;
    capacity.Pcr = capacity.prestress_Pcr;
  } else {
    const SectionCapacity plain = fn_Section_Capacity(work);
    capacity.Pn = plain.Pn;
    capacity.Nt = plain.Nt;
    capacity.Pcr = plain.Pcr;
  }
  capacity.computed = true;
  Report_Axial_Capacities(state, capacity, printed_cracking);
}

void Compute_Sliced_Section(RunState& state, int section) {
  const PileSection& record = state.model.sections.section[static_cast<std::size_t>(section - 1)];
  if (fn_Section_Analysis_Type(record) == kTypeNone) {
    // A kind without a slice model (the micropile, which the reader rejects).
    Stop_With_Unavailable(state, "bending properties of this pile section kind");
    return;
  }
  Prepare_Sliced_Section(state, section);
  RAVOK_RETURN_IF_FAILED(state);
  Report_Section_Dimensions(state);
  Compute_Section_Capacities(state, section);
  RAVOK_RETURN_IF_FAILED(state);
  const SectionWork& work = state.section_work;
  if (fn_Is_Confined_Type(work.analysis_type)) Report_Confinement(state);
  if (fn_Is_Prestressed(work.materials.reinforcement_code)) {
    Report_Strand_Details(state);
  } else if (work.bars.NumBars > 0) {
    Report_Bar_Positions(state);
  }
  Compute_Moment_Curvature(state, section);
}

}  // namespace

void Compute_Bending_Properties(RunState& state, int section) {
  const PileSection& record = state.model.sections.section[static_cast<std::size_t>(section - 1)];
  MEITable& mei = state.mei;
  // A user-defined section brings its own thrusts: they become that
  // section's list and must not replace the run's list, by which the rows of
  // every other section are looked up.
  const int run_count = mei.nThrusts;
  const std::array<double, kMaxThrusts> run_thrusts = mei.MEI_Thrust;
  switch (record.SectionKind) {
    case kElastic:
      Build_Elastic_Section(state, section);
      break;
    case kElasticPlastic:
      Build_Elastic_Plastic_Section(state, section);
      break;
    case kUserDefined:
      Build_User_Defined_Section(state, section);
      break;
    default:
      Compute_Sliced_Section(state, section);
      break;
  }
  RAVOK_RETURN_IF_FAILED(state);
  const auto s = static_cast<std::size_t>(section - 1);
  mei.nSectionThrusts[s] = mei.nThrusts;
  mei.SectionThrust[s] = mei.MEI_Thrust;
  if (record.SectionKind == kUserDefined) {
    mei.nThrusts = run_count;
    mei.MEI_Thrust = run_thrusts;
  }
}

}  // namespace ravok
