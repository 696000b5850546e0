// The LRFD load combinations within a run; see lrfd_run.h.
#include "analysis/lrfd_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "model/node_table.h"
#include "records/index.h"
#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "section/elastic_sections.h"

namespace ravok {

namespace {

// The signed value of largest magnitude among the nodes of a section, the
// first node of a tie.
struct Extreme {
  int node = 0;
  double value = 0.0;
};

void Take_Larger(Extreme& extreme, int node, double value) {
  if (extreme.node == 0 || std::fabs(value) > std::fabs(extreme.value)) extreme = {node, value};
}

// A per-node capacity (tapered elastic-plastic sections): the node whose
// developed value is the largest fraction of its own capacity, the first
// of a tie; nodes without a capacity take no part.
struct Governing {
  int node = 0;
  double value = 0.0;
  double capacity = 0.0;
  double fraction = -1.0;
};

void Take_Governing(Governing& governing, int node, double value, double capacity) {
  if (!(capacity > 0.0)) return;
  const double fraction = std::fabs(value / capacity);
  if (fraction > governing.fraction) governing = {node, value, capacity, fraction};
}

// Nominal moment capacities of section s by thrust (in-lb or kN-m) and the
// thrusts they belong to (lb or kN): the section's own thrusts for a
// user-defined section, the run's list for every other.
double Interpolated_Capacity(const RunState& state, int s, double thrust, double phi) {
  const MEITable& mei = state.mei;
  const std::size_t si = Ix(s - 1);
  const bool own = mei.nSectionThrusts[si] > 0;
  const int u = own ? mei.nSectionThrusts[si] : mei.nThrusts;
  std::array<double, kMaxThrusts> thrusts{};
  const double scale = Table_Unit_Scale(state.model.options);
  for (int t = 0; t < u && t < kMaxThrusts; ++t) {
    thrusts[Ix(t)] = (own ? mei.SectionThrust[si][Ix(t)] : mei.MEI_Thrust[Ix(t)]) * scale;
  }
  const auto n = static_cast<std::size_t>(std::clamp(u, 0, kMaxThrusts));
  return fn_Lrfd_Factored_Moment_Capacity(
      std::span(thrusts).first(n), std::span(mei.MEI_MomentCapacity[si]).first(n), thrust, phi);
}

bool Is_Hpile_Shape(int shape) { return shape == kShapeHStrong || shape == kShapeHWeak; }

bool Is_Tapered_Elastic_Plastic(const PileSection& section) {
  return section.SectionKind == kElasticPlastic && section.b_Tapered;
}

// The developed moment or shear of a section: the signed value of largest
// magnitude over its nodes; in a tapered elastic-plastic section, whose
// capacity varies node by node (capacity_at(x), factored, at distance x),
// the node whose value is the largest fraction of its own capacity, with
// that capacity (0 when no node has one).
struct Developed {
  int node = 0;
  double value = 0.0;
  double capacity = 0.0;  // tapered sections only
};

template <class CapacityAt>
Developed Developed_In_Section(const RunState& state, int s, const LoadCaseResults& record,
                               double NodeResult::*quantity, bool tapered,
                               const CapacityAt& capacity_at) {
  const NodeTable& nodes = state.nodes;
  Extreme largest;
  Governing governing;
  for (int i = nodes.i_TopNodeInSection[Ix(s)]; i >= 1 && i <= nodes.i_BottomNodeInSection[Ix(s)];
       ++i) {
    const NodeResult& node = record.nodes[Ix(i - 1)];
    Take_Larger(largest, i, node.*quantity);
    if (tapered) Take_Governing(governing, i, node.*quantity, capacity_at(node.depth));
  }
  if (tapered && governing.node > 0) return {governing.node, governing.value, governing.capacity};
  return {largest.node, largest.value, 0.0};
}

double Node_Depth(const NodeTable& nodes, int node) {
  return node >= 1 ? nodes.XNode[Ix(node)] : 0.0;
}

// The factored moment capacity of combination c in untapered section s
// whose developed moment is at `node`: the H-pile shapes' capacity at the
// combination's own thrust, the other elastic-plastic shapes' plastic moment
// at the node, every other kind's capacity interpolated at A_c / phi_M.
double Untapered_Moment_Capacity(const RunState& state, int c, int s, double phi, int node) {
  const PileSection& section = state.model.sections.section[Ix(s - 1)];
  if (section.SectionKind != kElasticPlastic) {
    const LrfdFactoredLoad& load = state.lrfd.loads[Ix(c - 1)];
    return Interpolated_Capacity(state, s, load.axial_force / phi, phi);
  }
  if (Is_Hpile_Shape(section.ElasticShape)) {
    const int t = std::max(state.lrfd.thrusts.index[Ix(c - 1)], 1);
    return phi * state.mei.MEI_MomentCapacity[Ix(s - 1)][Ix(t - 1)];
  }
  return phi * fn_Plastic_Moment_At(section, Node_Depth(state.nodes, node));
}

// The moment check of combination c in section s.
void Check_Moment(const RunState& state, int c, int s, const LoadCaseResults& record,
                  LrfdSectionCheck& row) {
  const PileSection& section = state.model.sections.section[Ix(s - 1)];
  const double phi = state.model.loading.lrfd.combinations[Ix(c - 1)].phi_flexure;
  const bool tapered = Is_Tapered_Elastic_Plastic(section);
  const Developed moment =
      Developed_In_Section(state, s, record, &NodeResult::moment, tapered,
                           [&](double x) { return phi * fn_Plastic_Moment_At(section, x); });
  row.developed_moment = moment.value;
  row.moment_node = moment.node;
  row.moment_depth = Node_Depth(state.nodes, moment.node);
  if (row.b_Elastic) return;
  // A tapered section's capacity is that of its governing node.
  const double capacity =
      tapered ? moment.capacity : Untapered_Moment_Capacity(state, c, s, phi, moment.node);
  row.moment_capacity = capacity;
  row.moment_capacity_at_node = capacity;
  row.moment_fraction = fn_Lrfd_Check(moment.value, capacity).fraction;
}

// The shear check of combination c in section s: against phi_V times the
// section's shear capacity, or, in a tapered elastic-plastic section,
// against each node's own capacity.
void Check_Shear(const RunState& state, int c, int s, const LoadCaseResults& record,
                 LrfdSectionCheck& row) {
  const PileSection& section = state.model.sections.section[Ix(s - 1)];
  const double phi = state.model.loading.lrfd.combinations[Ix(c - 1)].phi_shear;
  const bool tapered = Is_Tapered_Elastic_Plastic(section);
  const Developed shear =
      Developed_In_Section(state, s, record, &NodeResult::shear, tapered,
                           [&](double x) { return phi * fn_Shear_Capacity_At(section, x); });
  const double capacity = tapered ? shear.capacity : phi * section.shear_capacity;
  row.developed_shear = shear.value;
  row.shear_node = shear.node;
  row.shear_depth = Node_Depth(state.nodes, shear.node);
  const LrfdCheck check = fn_Lrfd_Check(shear.value, capacity);
  row.b_ShearChecked = !row.b_Elastic && check.b_Checked;
  if (!row.b_ShearChecked) return;
  row.shear_capacity = capacity;
  row.shear_capacity_at_node = capacity;
  row.shear_fraction = check.fraction;
}

}  // namespace

void Form_Lrfd_Loads(RunState& state) {
  const LrfdData& data = state.model.loading.lrfd;
  LrfdRunState& lrfd = state.lrfd;
  lrfd.totals = fn_Lrfd_Type_Totals(data);
  const int n = std::clamp(data.nCombinations, 0, kMaxLrfdCombinations);
  for (int c = 0; c < n; ++c) {
    lrfd.loads[Ix(c)] = fn_Lrfd_Factored_Load(data.combinations[Ix(c)], lrfd.totals,
                                              state.model.loading.batter_slope.batter);
  }
  Form_Lrfd_Thrusts(std::span(lrfd.loads).first(Ix(n)), std::span(data.combinations).first(Ix(n)),
                    lrfd.thrusts);
  // The thrusts of the moment-curvature tables, in kips or kN.
  ThrustList& tables = state.model.loading.mc_thrusts;
  tables = lrfd.thrusts.list;
  const double scale = Table_Unit_Scale(state.model.options);
  for (int t = 0; t < tables.nThrusts; ++t) tables.thrust[Ix(t)] /= scale;
}

PileHeadCondition fn_Run_Load_Case_Head(const RunState& state, int k) {
  if (state.model.options.b_UseLRFD) return fn_Lrfd_Head(state.lrfd.loads[Ix(k - 1)]);
  return fn_Load_Case_Head(state.model.loading.load_cases[Ix(k - 1)]);
}

void Set_Lrfd_Combination_Loads(RunState& state, int combination) {
  NodeTable& nodes = state.nodes;
  const LrfdNodeSpacing spacing{
      .x = nodes.XNode, .nNodes = nodes.nNodes, .h = nodes.h, .length = nodes.pile_length};
  Set_Lrfd_Type_Distributed_Loads(state.model.loading.lrfd, spacing, state.lrfd.type_loads);
  const LrfdCombination& factors = state.model.loading.lrfd.combinations[Ix(combination - 1)];
  for (int i = 1; i <= nodes.nNodes; ++i) {
    const double w = fn_Lrfd_Factored_Distributed_Load(factors, state.lrfd.type_loads, i);
    nodes.distributed_load[Ix(i)] = w;
    nodes.distributed_load_report[Ix(i)] = w;
  }
}

void Form_Lrfd_Checks(const RunState& state, std::vector<LrfdSectionCheck>& rows) {
  rows.clear();
  const LrfdData& data = state.model.loading.lrfd;
  const int sections = std::clamp(state.model.nSections, 0, kMaxSections);
  const auto& cases = state.run_results.cases;
  for (int c = 1; c <= data.nCombinations && Ix(c) <= cases.size(); ++c) {
    const LoadCaseResults& record = cases[Ix(c - 1)];
    if (!record.summary.completed) continue;
    const LrfdCombination& combination = data.combinations[Ix(c - 1)];
    for (int s = 1; s <= sections; ++s) {
      const PileSection& section = state.model.sections.section[Ix(s - 1)];
      LrfdSectionCheck row;
      row.combination = c;
      row.section = s;
      row.b_Elastic = section.SectionKind == kElastic;
      row.b_Tapered = section.b_Tapered;
      row.phi_moment = combination.phi_flexure;
      row.phi_shear = combination.phi_shear;
      row.head_deflection = record.summary.head_deflection;
      row.head_rotation = record.summary.head_rotation;
      Check_Moment(state, c, s, record, row);
      Check_Shear(state, c, s, record, row);
      rows.push_back(row);
    }
  }
}

}  // namespace ravok
