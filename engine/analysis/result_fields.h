// The names of the values of the results record, shared by its writers
// (the JSON results file, the Python binding): one table per kind of row,
// each entry a name and the member it names.
#pragma once

#include "analysis/run_results.h"

namespace ravok {

template <class Row>
struct ResultField {
  const char* name;
  double Row::*member;
};

// The values at a node.
inline constexpr ResultField<NodeResult> kNodeColumns[] = {
    {"depth", &NodeResult::depth},
    {"deflection", &NodeResult::deflection},
    {"slope", &NodeResult::slope},
    {"moment", &NodeResult::moment},
    {"shear", &NodeResult::shear},
    {"soil_reaction", &NodeResult::soil_reaction},
    {"Es", &NodeResult::Es},
    {"EI", &NodeResult::EI},
    {"distributed_load", &NodeResult::distributed_load},
    {"stress", &NodeResult::stress},
};

// The responses of a completed load case.
inline constexpr ResultField<LoadCaseSummary> kSummaryValues[] = {
    {"head_shear", &LoadCaseSummary::head_shear},
    {"head_moment", &LoadCaseSummary::head_moment},
    {"head_deflection", &LoadCaseSummary::head_deflection},
    {"head_rotation", &LoadCaseSummary::head_rotation},
    {"max_moment", &LoadCaseSummary::max_moment},
    {"max_moment_depth", &LoadCaseSummary::max_moment_depth},
    {"max_shear", &LoadCaseSummary::max_shear},
    {"max_shear_depth", &LoadCaseSummary::max_shear_depth},
};

// The pile-head loading of a load case as given.
inline constexpr ResultField<LoadCaseSummary> kHeadValues[] = {
    {"value1", &LoadCaseSummary::value1},
    {"value2", &LoadCaseSummary::value2},
    {"axial_thrust", &LoadCaseSummary::axial_thrust},
};

}  // namespace ravok
