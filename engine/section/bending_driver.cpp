// The bending-analysis driver for one pile section: dispatches by section
// kind to the builders of elastic, elastic-plastic and user-defined
// moment-curvature tables. Those kinds have no slices, no axial capacities
// and no section-dimension report of their own: the input echo has already
// listed their properties, and their builders write their report lines.
#include "section/bending_driver.h"

#include "run/messages.h"
#include "section/elastic_sections.h"

namespace ravok {

void Compute_Bending_Properties(RunState& state, int section) {
  const PileSection& record = state.model.sections.section[static_cast<std::size_t>(section - 1)];
  switch (record.SectionKind) {
    case kElastic:
      Build_Elastic_Section(state, section);
      return;
    case kElasticPlastic:
      Build_Elastic_Plastic_Section(state, section);
      return;
    case kUserDefined:
      Build_User_Defined_Section(state, section);
      return;
    default:
      // Sections analysed by slices (concrete, cased, prestressed, steel pipe
      // and H sections) and the micropile.
      Stop_With_Unavailable(state, "nonlinear bending properties of pile sections");
      return;
  }
}

}  // namespace ravok
