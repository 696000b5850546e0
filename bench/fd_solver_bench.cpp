// Cost of the finite-difference solution of the pile, and proof that it
// allocates nothing.
//
// BM_Solve: one linear solution (elimination from the tip, head system,
// back-substitution) at 101 and 501 nodes.
// BM_SolverLoop: what one load case costs the solver: 20 iterations of a
// solution, the results at every node and a secant-modulus update from a
// hyperbolic p-y curve p = y / (1/k + y/pu) written here (the soil models
// proper live elsewhere).
// Targets: a load case in 0.15 ms at 101 nodes and 0.7 ms at 501 nodes,
// the cost growing linearly with the number of nodes.
//
// The global operator new of this program is replaced by one that counts
// calls; the "allocs_per_solve" counter reports the allocations made inside
// the timed loop divided by the number of solutions (expected 0), and
// "allocs_setup" those of building the run state (non-zero: the counter
// works).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "allocation_count.h"
#include "analysis/fd_solver.h"
#include "run/run_state.h"

namespace {

// Allocation count of the whole program (this is a benchmark program, not
// the engine: a global counter is the only way to see every allocation).
long long g_allocations = 0;

}  // namespace

long long Bench_Allocation_Count() { return g_allocations; }

// Kept out of line: inlined into the benchmark registrations, g++ would
// pair the malloc of the replacement new with the free of delete and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  std::abort();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  std::abort();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kEI = 1.0e10;       // lb-in^2
constexpr double kInitialK = 5.0e4;  // psi, initial secant modulus
constexpr double kUltimate = 2.0e3;  // lb/in, ultimate soil resistance

// A uniform 100 ft pile of `nodes` nodes in a uniform soil, free head under
// 20 kips of shear and 50 kips of thrust.
std::unique_ptr<ravok::RunState> Make_Pile(int nodes) {
  auto state = std::make_unique<ravok::RunState>();
  ravok::NodeTable& table = state->nodes;
  table.nNodes = nodes;
  table.h = 1200.0 / (nodes - 1);
  table.pile_length = 1200.0;
  for (int i = 1; i <= nodes; ++i) {
    table.XNode[i] = (i - 1) * table.h;
    table.EI_Node[i] = kEI;
    table.Es_Node[i] = kInitialK;
  }
  state->head.V = 2.0e4;
  state->head.Q = 5.0e4;
  return state;
}

void BM_Solve(benchmark::State& bench) {
  const long long setup_start = g_allocations;
  auto state = Make_Pile(static_cast<int>(bench.range(0)));
  // At least the run state itself: shows the counter sees allocations.
  bench.counters["allocs_setup"] = static_cast<double>(g_allocations - setup_start);
  int iteration = 1;
  const long long before = g_allocations;
  for (auto _ : bench) {
    ravok::Solve_Pile(*state, iteration);
    iteration = iteration % 20 + 1;
    benchmark::DoNotOptimize(ravok::Y(state->nodes, 1));
  }
  const long long allocations = g_allocations - before;
  bench.counters["allocs_per_solve"] =
      static_cast<double>(allocations) / static_cast<double>(bench.iterations());
  if (state->i_Error_Code != 0) bench.SkipWithError("the solution failed");
}
BENCHMARK(BM_Solve)->Arg(101)->Arg(501)->Unit(benchmark::kMicrosecond);

void BM_SolverLoop(benchmark::State& bench) {
  auto state = Make_Pile(static_cast<int>(bench.range(0)));
  ravok::NodeTable& table = state->nodes;
  const long long before = g_allocations;
  for (auto _ : bench) {
    for (int i = 1; i <= table.nNodes; ++i) table.Es_Node[i] = kInitialK;
    table.deflection.fill(0.0);
    for (int iteration = 1; iteration <= 20; ++iteration) {
      ravok::Solve_Pile(*state, iteration);
      for (int i = 1; i <= table.nNodes; ++i) ravok::Compute_Node_Results(*state, i);
      for (int i = 1; i <= table.nNodes; ++i) {
        const double y = std::fabs(ravok::Y(table, i));
        table.Es_Node[i] = y < 1e-14 ? kInitialK : 1.0 / (1.0 / kInitialK + y / kUltimate);
      }
    }
    benchmark::DoNotOptimize(ravok::Y(table, 1));
  }
  const long long allocations = g_allocations - before;
  bench.counters["allocs_per_solve"] =
      static_cast<double>(allocations) / (20.0 * static_cast<double>(bench.iterations()));
  if (state->i_Error_Code != 0) bench.SkipWithError("the solution failed");
}
BENCHMARK(BM_SolverLoop)->Arg(101)->Arg(501)->Unit(benchmark::kMicrosecond);

}  // namespace
