// From the last five solutions the limit allows, four changes of every
// nodal deflection, c(1) .. c(4) (c(j) = y(j+1) - y(j) at the node). The
// iteration has settled into a cycle when both
//   - its changes no longer shrink: the largest |c(4)| over the nodes is at
//     least half the largest |c(1)| or |c(2)|;
//   - the change of some node reverses its direction at least twice in
//     c(1) .. c(4) while larger than the convergence tolerance: the node
//     moves back and forth rather than towards a solution.
// An iteration that converges, however slowly, moves every node in one
// direction with changes that shrink from one solution to the next. The
// nodes named are the nodes that move back and forth whose largest change
// is at least half the largest change of any node: where the cycle is.
#include "analysis/limit_cycle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "run/run_state.h"

namespace ravok {

namespace {

constexpr int kChanges = LastSolutions::kKept - 1;

// Change j (0-based, 0 the oldest) of deflection entry i.
double Change(const LastSolutions& last, int j, int i) {
  const auto at = [&last](int slot, int entry) {
    return last
        .deflections[static_cast<std::size_t>(slot) * static_cast<std::size_t>(last.entries) +
                     static_cast<std::size_t>(entry)];
  };
  return at(j + 1, i) - at(j, i);
}

// Largest |change j| over the nodes.
double Largest_Change(const LastSolutions& last, int j) {
  double largest = 0.0;
  for (int i = 0; i < last.entries; ++i) largest = std::max(largest, std::fabs(Change(last, j, i)));
  return largest;
}

// Whether entry i moves back and forth: its change reverses direction at
// least twice, each change of the reversal above the tolerance.
bool Moves_Back_And_Forth(const LastSolutions& last, int i, double tolerance) {
  int reversals = 0;
  for (int j = 1; j < kChanges; ++j) {
    const double before = Change(last, j - 1, i);
    const double after = Change(last, j, i);
    if (std::fabs(before) > tolerance && std::fabs(after) > tolerance && before * after < 0.0) {
      ++reversals;
    }
  }
  return reversals >= 2;
}

double Largest_Node_Change(const LastSolutions& last, int i) {
  double largest = 0.0;
  for (int j = 0; j < kChanges; ++j) largest = std::max(largest, std::fabs(Change(last, j, i)));
  return largest;
}

// Adds node `node` to the ranges of the cycle.
void Add_Node(IterationCycle& cycle, int node) {
  const auto r = static_cast<std::size_t>(cycle.ranges);
  if (cycle.ranges > 0 && cycle.last[r - 1] == node - 1) {
    cycle.last[r - 1] = node;
  } else if (cycle.ranges < IterationCycle::kMaxRanges) {
    cycle.first[r] = node;
    cycle.last[r] = node;
    ++cycle.ranges;
  } else {
    cycle.more = true;
  }
}

}  // namespace

void Keep_Last_Solution(RunState& state, int it) {
  LastSolutions& last = state.last_solutions;
  const int first_kept = state.model.options.IterationsLimit - LastSolutions::kKept + 1;
  if (it < first_kept) return;
  if (it == first_kept) {
    last.entries = state.nodes.nNodes + 4;
    last.kept = 0;
    const auto size =
        static_cast<std::size_t>(LastSolutions::kKept) * static_cast<std::size_t>(last.entries);
    if (last.deflections.size() < size) last.deflections.resize(size);
  }
  if (last.kept == LastSolutions::kKept || last.entries == 0) return;
  const double* y = state.nodes.deflection.data();
  std::copy(y, y + last.entries,
            last.deflections.begin() +
                static_cast<std::ptrdiff_t>(last.kept) * static_cast<std::ptrdiff_t>(last.entries));
  ++last.kept;
}

void Find_Limit_Cycle(RunState& state) {
  IterationCycle& cycle = state.load_case.cycle;
  cycle = IterationCycle{};
  const LastSolutions& last = state.last_solutions;
  if (last.kept < LastSolutions::kKept) return;
  const double tolerance = state.model.options.ConvergenceTolerance;
  const double early = std::max(Largest_Change(last, 0), Largest_Change(last, 1));
  if (!(Largest_Change(last, kChanges - 1) >= 0.5 * early)) return;
  double largest = 0.0;
  for (int node = 1; node <= state.nodes.nNodes; ++node) {
    const int i = node + kDeflectionOffset;
    if (Moves_Back_And_Forth(last, i, tolerance)) {
      largest = std::max(largest, Largest_Node_Change(last, i));
    }
  }
  if (largest == 0.0) return;
  cycle.found = true;
  for (int node = 1; node <= state.nodes.nNodes; ++node) {
    const int i = node + kDeflectionOffset;
    if (Moves_Back_And_Forth(last, i, tolerance) && Largest_Node_Change(last, i) >= 0.5 * largest) {
      Add_Node(cycle, node);
    }
  }
}

}  // namespace ravok
