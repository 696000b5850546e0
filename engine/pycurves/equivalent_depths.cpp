// Equivalent depths of the soil layers. The clay, sand and cemented c-phi
// models compute a deeper layer's shallow-failure resistance from the depth
// of the station below that layer's "own" ground surface: the layer top is
// placed at its equivalent depth. Without the layering correction that is the
// true depth of the layer top below the ground surface.
#include "pycurves/py_framework.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

void Compute_Equivalent_Depths(RunState& state) {
  Put_Line(state.messages, "Starting computations of layering depth corrections");
  Put_Blank_Lines(state.messages, 1);

  SoilProfile& soil = state.model.soil;
  soil.EquivalentDepth[0] = 0.0;
  const int layers = soil.i_Number_of_Layers;
  if (layers <= 1) return;
  for (int layer = 2; layer <= layers; ++layer) {
    const auto l = static_cast<std::size_t>(layer - 1);
    soil.EquivalentDepth[l] = soil.XLayerTop[l] - soil.XLayerTop[0];
  }
  if (state.model.options.b_LayeringCorrection) {
    Stop_With_Unavailable(state, "the layering correction");
  }
}

}  // namespace ravok
