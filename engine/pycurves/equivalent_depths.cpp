// Equivalent depths of the soil layers. The clay, sand and cemented c-phi
// models compute a deeper layer's shallow-failure resistance from the depth
// of the station below that layer's "own" ground surface: the layer top is
// placed at its equivalent depth. Without the layering correction that is the
// true depth of the layer top below the ground surface; with it, the depth at
// which the layer's own soil offers the integrated ultimate resistance of the
// layers above (Georgiadis 1983), computed down the profile layer by layer.
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "pycurves/equivalent_depths.h"
#include "pycurves/py_framework.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Rock-like layers: from the first of them down every layer keeps its true
// depth, since a soil's own depth scale means nothing below rock.
bool Is_Rock_Type(int type) {
  return type == kWeakRock || type == kVuggyLimestone || type == kPiedmont || type == kMassiveRock;
}

// Types whose ultimate resistance has both shallow- and deep-failure terms,
// the only ones whose equivalent depth is solved for: the five clays and two
// sands (codes 1 to 7) and the cemented c-phi soil.
bool Has_Solver(int type) {
  return (type >= kSoftClay && type <= kApiSand) || type == kCementedSilt;
}

// A layer whose equivalent depth could not be solved for keeps its true
// depth; the run goes on and the message file says so.
void Note_Unsolved_Layer(RunState& state, int layer) {
  Put_Line(state.messages, "The equivalent depth of soil layer " + std::to_string(layer) +
                               " could not be computed; the true depth of its top is used.");
}

}  // namespace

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
  // The integrals serve only the correction: without it nothing more is
  // computed or printed.
  const Options& options = state.model.options;
  if (!options.b_LayeringCorrection) return;

  LayeringTable table;
  bool rock = false;
  for (std::size_t l = 0; l < static_cast<std::size_t>(layers); ++l) {
    rock = rock || Is_Rock_Type(soil.i_SoilLayer_py_Type[l]);
    table.rock[l] = rock;
  }
  table.F1[0] = Compute_F1(state, 1);
  RAVOK_RETURN_IF_FAILED(state);
  table.F0[1] = table.F1[0];

  const double tip = state.nodes.ZNode[static_cast<std::size_t>(state.nodes.nNodes)];
  for (int layer = 2; layer <= layers; ++layer) {
    const auto l = static_cast<std::size_t>(layer - 1);
    // Below rock, or below the pile tip, the true depth stands and the
    // integral is not carried further down.
    if (table.rock[l] || soil.XLayerTop[l] >= tip) continue;
    const int type = soil.i_SoilLayer_py_Type[l];
    table.same_type[l] = type == soil.i_SoilLayer_py_Type[l - 1];
    if (table.same_type[l] && !options.b_LayeringSameType) {
      // One soil continued: the layer top lies where the layer above ends
      // in that soil's own depth scale.
      soil.EquivalentDepth[l] =
          soil.EquivalentDepth[l - 1] + (soil.XLayerBottom[l - 1] - soil.XLayerTop[l - 1]);
    } else if (Has_Solver(type) && std::fabs(table.F0[l]) > 1.0e-14) {
      bool found = false;
      const double depth = Solve_Equivalent_Depth(state, layer, table.F0[l], found);
      RAVOK_RETURN_IF_FAILED(state);
      if (found) {
        soil.EquivalentDepth[l] = depth;
      } else {
        Note_Unsolved_Layer(state, layer);
      }
    }
    if (layer < layers) {
      table.F1[l] = Compute_F1(state, layer);
      RAVOK_RETURN_IF_FAILED(state);
      table.F0[l + 1] = table.F0[l] + table.F1[l];
    }
  }
  Write_Layering_Table(state, table);
}

}  // namespace ravok
