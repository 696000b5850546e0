// The report of the LRFD load-combination checks: the performance table of
// every combination and pile section, the pass/fail count and the blocks of
// the combination and section with the greatest level of developed moment
// (and shear) capacity. The LRFD analysis fills the rows; this writer only
// lays them out.
#pragma once

#include <span>

#include "analysis/run_results.h"

namespace ravok {

struct RunState;

// Writes the page "LRFD Performance by Load Case Combination" for the rows
// (combination outer, section inner), each named by its combination's name.
// `with_shear`: pile section 1 has a shear capacity, which adds the shear
// columns and the shear block. Every failed moment or shear check records
// warning 400. Returns the number of failed checks.
int Write_LRFD_Performance(RunState& state, std::span<const LrfdSectionCheck> rows,
                           bool with_shear);

// The checks of every pile section in every completed LRFD combination,
// kept in the run's results record, and their page.
void Report_Lrfd_Checks(RunState& state);

}  // namespace ravok
