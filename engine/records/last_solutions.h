// The nodal deflections of the last few solutions the iterations limit
// allows, kept so that an iteration that runs out of iterations can tell
// whether it has settled into a cycle (analysis/limit_cycle.h). Sized the
// first time a run reaches the last solutions of an iteration, and only
// grown after that.
#pragma once

#include <array>
#include <vector>

namespace ravok {

struct LastSolutions {
  static constexpr int kKept = 5;
  int entries = 0;                  // deflection entries per solution (nodes + 4)
  int kept = 0;                     // solutions held, the newest at slot kept - 1
  std::vector<double> deflections;  // kKept blocks of `entries`
};

}  // namespace ravok
