/*
 * Chooses the printed unit labels from the IUNITS option; the labels are given by position, so
 * their order must follow that of UnitLabels.
 */
#include "run/units.h"

#include "run/run_state.h"

namespace ravok {

UnitLabels Unit_Labels_For(int iunits) {
  UnitLabels labels;
  if (iunits == 1) {
    labels = {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb", "in-lb"};
  } else {
    labels = {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m", "kN-m"};
  }
  return labels;
}

void Set_Unit_Labels(RunState& state) {
  state.labels = Unit_Labels_For(state.model.options.IUNITS);
}

}  // namespace ravok
