// Depth below the top of a rock mass, shared by the rock p-y models.
#include "pycurves/rock_py.h"

#include <cstddef>

#include "records/soil_profile.h"
#include "run/run_state.h"

namespace ravok {

namespace {

bool Is_Rock(int type) {
  return type == kWeakRock || type == kVuggyLimestone || type == kMassiveRock;
}

}  // namespace

double Depth_Below_Rock_Top(const RunState& state, int layer, double x) {
  const SoilProfile& soil = state.model.soil;
  double x_r = x - soil.XLayerTop[static_cast<std::size_t>(layer - 1)] + 1.0e-8;
  for (int above = layer - 1; above >= 1; --above) {
    const auto l = static_cast<std::size_t>(above - 1);
    if (!Is_Rock(soil.i_SoilLayer_py_Type[l])) break;
    x_r += soil.XLayerBottom[l] - soil.XLayerTop[l];
  }
  return x_r;
}

}  // namespace ravok
