// Assignment of nodes (or of the depths of printed p-y curves) to the soil
// layers: every layer gets the range of nodes whose vertical depth lies in
// it, so that each p-y model evaluates exactly the nodes of its own layer.
// A node on the interface of two layers belongs to the lower layer; a layer
// too thin to hold a node gets none and no p-y evaluation.
#include <algorithm>
#include <string>

#include "model/node_table.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

// The two users of the assignment and the texts of their report block.
struct LayerBlockTexts {
  const char* heading;
  const char* layer;
  const char* next_layer;
  const char* last_layer;
};

constexpr LayerBlockTexts kNodeTexts{
    "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers",
    "i_layer             = ", "k_layer             = ", "JLastLayer          = "};
constexpr LayerBlockTexts kOutputDepthTexts{
    "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers",
    "ILAYER              = ", "KLAYER              = ", "Jlayer              = "};

void Write_Bottom_Node_Error(RunState& state, const LayerBlockTexts& texts, int count, int layer,
                             int next_layer, int last_layer) {
  OutputFile& report = state.report;
  Put_Line(report, texts.heading);
  Put_Line(report, "Num_Nodes_To_Assign = " + Format_Int(count, 0));
  Put_Line(report, texts.layer + Format_Int(layer, 0));
  Put_Line(report, texts.next_layer + Format_Int(next_layer, 0));
  Put_Line(report, texts.last_layer + Format_Int(last_layer, 0));
  Put_Line(report, "i_Number_of_Layers  = " + Format_Int(state.model.soil.i_Number_of_Layers, 0));
}

// Fills the layer-to-node table from the depths z[1..count] (ascending).
// Returns the last layer that received a node, 0 when none did.
int Assign_Depths(RunState& state, const double* z, int count, const LayerBlockTexts& texts) {
  NodeTable& nodes = state.nodes;
  nodes.i_TopNodeInLayer.fill(0);
  nodes.i_BottomNodeInLayer.fill(0);
  if (count < 1) return 0;
  const SoilProfile& soil = state.model.soil;
  const int layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxLayers);
  const auto top_of = [&nodes](int layer) -> int& {
    return nodes.i_TopNodeInLayer[static_cast<std::size_t>(layer)];
  };
  const auto bottom_of = [&nodes](int layer) -> int& {
    return nodes.i_BottomNodeInLayer[static_cast<std::size_t>(layer)];
  };

  // Each layer starts at the first depth at or below its top, provided that
  // depth is still within the layer; the scan ends with the layer that
  // reaches the last depth (the pile tip).
  int last_layer = 0;
  for (int layer = 1; layer <= layers; ++layer) {
    const double top = soil.XLayerTop[static_cast<std::size_t>(layer - 1)];
    const double bottom = soil.XLayerBottom[static_cast<std::size_t>(layer - 1)];
    int i = 1;
    while (i < count && z[i] < top) ++i;
    if (z[i] > bottom) continue;
    top_of(layer) = i;
    last_layer = layer;
    if (bottom >= z[count]) break;
  }
  if (last_layer == 0) return 0;

  // Each layer ends just above the first depth of the next layer that holds
  // one; the last such layer ends at the last depth.
  bottom_of(last_layer) = count;
  for (int layer = 1; layer < last_layer; ++layer) {
    if (top_of(layer) == 0) continue;
    int next = layer + 1;
    while (next <= layers && top_of(next) == 0) ++next;
    if (next > layers) {
      // Cannot happen with a consistent table (the last layer holds a
      // depth); the block reports the inconsistency and the run goes on.
      bottom_of(layer) = -1;
      Write_Bottom_Node_Error(state, texts, count, layer, layers, last_layer);
      continue;
    }
    bottom_of(layer) = top_of(next) - 1;
  }

  // A layer whose first depth lies on its bottom, which is the next layer's
  // top, found a depth that belongs to the layer below: it holds none.
  for (int layer = 1; layer < last_layer; ++layer) {
    if (top_of(layer) > 0 && bottom_of(layer) >= 0 && bottom_of(layer) < top_of(layer)) {
      top_of(layer) = 0;
      bottom_of(layer) = 0;
    }
  }
  return last_layer;
}

}  // namespace

void Assign_Nodes_To_Layers(RunState& state, int count) {
  NodeTable& nodes = state.nodes;
  nodes.i_NodeLayer.fill(0);
  count = std::clamp(count, 0, kNodeTableSize - 1);
  const int last_layer = Assign_Depths(state, nodes.ZNode.data(), count, kNodeTexts);
  for (int layer = 1; layer <= last_layer; ++layer) {
    const int top = nodes.i_TopNodeInLayer[static_cast<std::size_t>(layer)];
    const int bottom = nodes.i_BottomNodeInLayer[static_cast<std::size_t>(layer)];
    for (int i = std::max(top, 1); top > 0 && i <= bottom; ++i) {
      nodes.i_NodeLayer[static_cast<std::size_t>(i)] = layer;
    }
  }
}

void Assign_PY_Output_Depths_To_Layers(RunState& state, const double* depths, int count) {
  Assign_Depths(state, depths, count, kOutputDepthTexts);
}

}  // namespace ravok
