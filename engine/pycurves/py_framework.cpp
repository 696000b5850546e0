// The p-y framework: the pass over the soil layers that gives every node a
// secant soil modulus for its latest deflection, the set-up of a load case,
// and the p-y curves printed at the depths the user listed.
#include "pycurves/py_framework.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "pycurves/py_model.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/plot_fields.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

bool Layer_Holds_Nodes(const NodeTable& nodes, int layer, int& first, int& last) {
  const auto l = static_cast<std::size_t>(layer);
  first = nodes.i_TopNodeInLayer[l];
  last = nodes.i_BottomNodeInLayer[l];
  return first > 0 && last >= first;
}

// The below-rock bookkeeping after the pass has reached `layer`.
void Update_Layer_Marker(RunState& state, int layer, PYGroup group) {
  PYState& py = state.py;
  int& marker = py.layer_marker[static_cast<std::size_t>(layer)];
  switch (group) {
    case PYGroup::kSoil:
      if (py.pass_counter > 0) marker = -1;
      break;
    case PYGroup::kRockLike:
      if (py.pass_counter > 0) marker = -1;
      ++py.pass_counter;
      break;
    case PYGroup::kWeakRockRule:
      ++py.pass_counter;
      marker = -1;
      break;
    case PYGroup::kNone:
      break;
  }
}

// Marks the layers that lie below a rock-like layer holding nodes, as a pass
// over the layers would, without evaluating any curve.
void Mark_Layers_Below_Rock(RunState& state) {
  state.py.pass_counter = 0;
  for (int layer = 1; layer <= state.model.soil.i_Number_of_Layers; ++layer) {
    int first = 0;
    int last = 0;
    if (!Layer_Holds_Nodes(state.nodes, layer, first, last)) continue;
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    if (entry != nullptr) Update_Layer_Marker(state, layer, entry->group);
  }
  state.py.pass_counter = 0;
}

// "prefix", the number as F0.3 (decimal symbol of the file), " unit", "tail".
void Put_Number_Line(OutputFile& file, std::string_view prefix, double value, std::string_view unit,
                     std::string_view tail) {
  Put_Text(file, prefix);
  Put_Real_Text(file, Format_Fixed(value, 0, 3));
  Put_Text(file, " ");
  Put_Text(file, unit);
  Put_Line(file, tail);
}

// Input Data Error 23: printed depth k lies above the ground surface.
void Report_Depth_Above_Ground(RunState& state, int k, double depth) {
  const double ground = state.model.soil.XLayerTop[0];
  const std::string& unit = state.labels.depth;
  for (OutputFile* file : {&state.report, &state.messages}) {
    // The non-fatal note inside the heading is the system's own text, kept as it is.
    Write_Lines(*file, {"**** Input Data Error No. 23 (This error is non-fatal) ****", ""});
    Put_Line(*file, "p-y curves cannot be generated at depth number " + std::to_string(k));
    Put_Number_Line(*file, "The specified depth for the generated p-y curve is ",
                    Report_Depth(state, depth), unit, "");
    Write_Lines(*file, {"This depth is above the ground surface for this soil profile.", ""});
    Put_Number_Line(*file, "The elevation of the ground surface is ", Report_Depth(state, ground),
                    unit, " below the top of the pile.");
    Put_Blank_Lines(*file, 1);
  }
}

// The short Line 7 of a printed depth in a layer without a p-y model.
void Plot_Depth_Without_Model(RunState& state, int k) {
  std::string record;
  Plot_Real15(record, state.py.printed_depth[static_cast<std::size_t>(k)]);
  Plot_Int5(record, 0);
  Plot_Label(record, "Line 7:  p-y curve depth, no. p-y points");
  Write_Plot_Record(state.plot, record);
  state.run_results.py_curves.emplace_back().depth =
      state.py.printed_depth[static_cast<std::size_t>(k)];
}

// Curves at the printed depths assigned to the layers; the layer table of
// the nodes is restored by the caller.
void Print_Layer_Curves(RunState& state, int directions) {
  const NodeTable& nodes = state.nodes;
  const int layers = state.model.soil.i_Number_of_Layers;

  int curves = 0;
  for (int layer = 1; layer <= layers; ++layer) {
    int first = 0;
    int last = 0;
    if (!Layer_Holds_Nodes(nodes, layer, first, last)) continue;
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    const bool pair = directions == 2 && entry != nullptr && entry->two_directions;
    curves += (last - first + 1) * (pair ? 2 : 1);
  }
  std::string record;
  Plot_Int5(record, curves);
  Plot_Label(record, "Line 6 : number of output p-y curves");
  Write_Plot_Record(state.plot, record);

  for (int layer = 1; layer <= layers; ++layer) {
    PYCall call;
    if (!Layer_Holds_Nodes(nodes, layer, call.first, call.last)) continue;
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    if (entry == nullptr) {
      for (int k = call.first; k <= call.last; ++k) Plot_Depth_Without_Model(state, k);
      continue;
    }
    if (entry->routine == nullptr) {
      Stop_With_Unavailable(state, entry->computation);
      return;
    }
    call.layer = layer;
    call.printing = true;
    call.directions = directions;
    call.per_direction = directions == 2 && entry->two_directions;
    call.below_rock = state.py.layer_marker[static_cast<std::size_t>(layer)] != 0 ? 1 : 0;
    for (int direction = 1; direction <= (call.per_direction ? 2 : 1); ++direction) {
      call.direction = direction;
      entry->routine(state, call);
      RAVOK_RETURN_IF_FAILED(state);
    }
    Put_Blank_Lines(state.report, 3);
  }
}

}  // namespace

void Size_PY_Node_Cache(PYNodeCache& cache, int nodes) {
  const auto entries = static_cast<std::size_t>(std::clamp(nodes + 1, 0, kNodeTableSize));
  if (cache.node_stamp.size() >= entries) return;
  cache.node_stamp.resize(entries, 0U);
  cache.values.resize(entries);
}

void Set_Up_PY_For_Load_Case(RunState& state) {
  PYState& py = state.py;
  py.pass_counter = 0;
  py.pass_number = 0;
  // Curve parameters cached at the nodes belong to the previous node table.
  Size_PY_Node_Cache(state.py_cache, state.nodes.nNodes);
  ++state.py_cache.stamp;

  const int layers = state.model.soil.i_Number_of_Layers;
  for (int layer = 1; layer <= layers; ++layer) {
    int first = 0;
    int last = 0;
    if (!Layer_Holds_Nodes(state.nodes, layer, first, last)) continue;
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    if (entry != nullptr && entry->routine == nullptr) {
      Stop_With_Unavailable(state, entry->computation);
      return;
    }
  }
  Run_Strong_Rock_Initial_Pass(state);
}

void Run_Strong_Rock_Initial_Pass(RunState& state) {
  const int layers = state.model.soil.i_Number_of_Layers;
  // The node curves built here stay cached for the passes of the iteration:
  // the massive-rock curve, which depends on the pile's initial stiffness,
  // is keyed by it and built anew at a node whose stiffness has changed.
  for (int layer = 1; layer <= layers; ++layer) {
    PYCall call;
    if (!Layer_Holds_Nodes(state.nodes, layer, call.first, call.last)) continue;
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    if (entry == nullptr || entry->routine == nullptr || !entry->initial_pass) continue;
    call.layer = layer;
    entry->routine(state, call);
    RAVOK_RETURN_IF_FAILED(state);
  }
}

void Update_Layer_Soil_Moduli(RunState& state, int layer) {
  PYCall call;
  if (!Layer_Holds_Nodes(state.nodes, layer, call.first, call.last)) return;
  const SoilType* entry = PY_Model_Of_Layer(state, layer);
  if (entry == nullptr) return;
  if (entry->routine == nullptr) {
    Stop_With_Unavailable(state, entry->computation);
    return;
  }
  call.layer = layer;
  call.below_rock = state.py.pass_counter;
  entry->routine(state, call);
}

void Compute_Soil_Moduli(RunState& state) {
  PYState& py = state.py;
  py.pass_counter = 0;
  ++py.pass_number;
  for (int layer = 1; layer <= state.model.soil.i_Number_of_Layers; ++layer) {
    int first = 0;
    int last = 0;
    if (!Layer_Holds_Nodes(state.nodes, layer, first, last)) continue;
    Update_Layer_Soil_Moduli(state, layer);
    RAVOK_RETURN_IF_FAILED(state);
    const SoilType* entry = PY_Model_Of_Layer(state, layer);
    if (entry != nullptr) Update_Layer_Marker(state, layer, entry->group);
  }
  // A model may leave an undefined quotient p / y at a node it cannot
  // evaluate; the first solution then treats that node as unsupported.
  if (py.pass_number == 1) {
    NodeTable& nodes = state.nodes;
    for (int n = 1; n <= nodes.nNodes; ++n) {
      double& Es = nodes.Es_Node[static_cast<std::size_t>(n)];
      if (std::isnan(Es)) Es = 0.0;
    }
  }
}

void Print_PY_Curves_At_Depths(RunState& state) {
  const LoadingData& loading = state.model.loading;
  const double theta = loading.batter_slope.effective_slope;
  const int directions = std::fabs(theta) > 1.0e-14 ? 2 : 1;

  Put_Blank_Lines(state.messages, 1);
  Put_Line(state.messages, "Computing p-y curves for output at user-specified depths.");
  Write_Heading(state.report, "p-y Curves Reported for Specified Depths");

  // The layers below rock are known from the nodes of the analysis; the
  // printed depths then borrow the layer table of the nodes.
  Mark_Layers_Below_Rock(state);
  NodeTable& nodes = state.nodes;
  const auto saved_top = nodes.i_TopNodeInLayer;
  const auto saved_bottom = nodes.i_BottomNodeInLayer;

  // A depth above the ground surface has no p-y curve: it is reported as
  // the non-fatal Input Data Error 23 and left out, and the other depths are
  // printed (the run status is not changed).
  const double cos_batter = std::cos(loading.batter_slope.batter);
  PYState& py = state.py;
  int count = 0;
  for (int k = 1; k <= loading.nPrintedDepths; ++k) {
    const double depth = loading.printed_depth[static_cast<std::size_t>(k - 1)];
    if (depth < state.model.soil.XLayerTop[0]) {
      Report_Depth_Above_Ground(state, k, depth);
      continue;
    }
    ++count;
    py.printed_depth[static_cast<std::size_t>(count)] = depth;
    py.printed_length[static_cast<std::size_t>(count)] = depth / cos_batter;
  }

  if (count > 0) {
    Assign_PY_Output_Depths_To_Layers(state, py.printed_depth.data(), count);
  } else {
    nodes.i_TopNodeInLayer.fill(0);
    nodes.i_BottomNodeInLayer.fill(0);
  }
  Print_Layer_Curves(state, directions);
  nodes.i_TopNodeInLayer = saved_top;
  nodes.i_BottomNodeInLayer = saved_bottom;
}

}  // namespace ravok
