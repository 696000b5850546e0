#include "run/thin_layers.h"

#include <cmath>
#include <string>

#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

void Check_Layers_Without_Nodes(RunState& state) {
  const NodeTable& nodes = state.nodes;
  const SoilProfile& soil = state.model.soil;
  if (nodes.nNodes < 1) return;
  const double head = nodes.ZNode[1];
  const double tip = nodes.ZNode[static_cast<std::size_t>(nodes.nNodes)];
  for (int layer = 1; layer <= soil.i_Number_of_Layers; ++layer) {
    const auto l = static_cast<std::size_t>(layer - 1);
    // Layers below the pile tip, and layers above a buried pile head (their
    // soil only weighs on the layers below), hold no node whatever their
    // thickness.
    if (soil.XLayerTop[l] >= tip || soil.XLayerBottom[l] <= head) continue;
    if (nodes.i_TopNodeInLayer[static_cast<std::size_t>(layer)] != 0) continue;
    const double thickness = soil.XLayerBottom[l] - soil.XLayerTop[l];
    // Increments of length at most the layer thickness put a node in it.
    // (a quotient a rounding error above a whole number is that number).
    const double needed = thickness > 0.0 ? std::ceil(nodes.pile_length / thickness - 1.0e-9) : 0.0;
    for (OutputFile* file : {&state.report, &state.messages}) {
      Write_Lines(*file, {"", "**** Warning ****", ""});
      Put_Line(*file, "Problem:  The thickness of layer " + std::to_string(layer) +
                          " was too thin to contain a nodal point.");
      Put_Text(*file, "          Thickness of layer                      = ");
      Put_Exp(*file, thickness, 12, 4);
      Put_Line(*file, " " + state.labels.length);
      Put_Text(*file, "          Length of pile increments               = ");
      Put_Exp(*file, nodes.h, 12, 4);
      Put_Line(*file, " " + state.labels.length);
      Put_Line(*file, "          Number of pile increments               = " +
                          std::to_string(state.model.options.NumberPileIncrements));
      Put_Line(*file, "          Estimated minimum number of increments  = " +
                          std::to_string(static_cast<long long>(needed)));
      Write_Lines(*file,
                  {"Solution: Increase the number of pile increments. Up to 500 pile increments "
                   "are allowed ",
                   "          No p-y curve is evaluated in this layer.", ""});
    }
    Record_Warning(state, -329);
  }
}

}  // namespace ravok
