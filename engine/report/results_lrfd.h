// The report of the LRFD load-combination checks: the performance table of
// every combination and pile section, the pass/fail count and the blocks of
// the combination and section with the greatest level of developed moment
// (and shear) capacity. The LRFD analysis fills the rows; this writer only
// lays them out.
#pragma once

#include <span>
#include <string_view>

namespace ravok {

struct RunState;

// One combination c and pile section s (internal units).
struct LrfdSectionCheck {
  int combination = 0;
  int section = 0;
  std::string_view name;   // name of the load combination
  bool b_Elastic = false;  // elastic section: no capacity, no fraction
  bool b_Tapered = false;
  double phi_moment = 0.0;  // resistance factors of the combination
  double phi_shear = 0.0;
  double moment_capacity = 0.0;  // factored capacities of the section
  double shear_capacity = 0.0;
  double developed_moment = 0.0;
  double developed_shear = 0.0;
  double moment_fraction = 0.0;  // developed / factored capacity
  double shear_fraction = 0.0;
  double head_deflection = 0.0;  // of the combination
  double head_rotation = 0.0;
  int moment_node = 0;        // node of the developed moment, its depth
  double moment_depth = 0.0;  // (along the pile) and the capacity there
  double moment_capacity_at_node = 0.0;
  int shear_node = 0;
  double shear_depth = 0.0;
  double shear_capacity_at_node = 0.0;
};

// Writes the page "LRFD Performance by Load Case Combination" for the rows
// (combination outer, section inner). `with_shear`: pile section 1 has a
// shear capacity, which adds the shear columns and the shear block. Every
// failed moment or shear check records warning 400. Returns the number of
// failed checks.
int Write_LRFD_Performance(RunState& state, std::span<const LrfdSectionCheck> rows,
                           bool with_shear);

}  // namespace ravok
