// The floor of a load case: a minimal finite-difference solver of the pile
// P1 (bench/inputs: a 0.61 m x 12.7 mm steel pipe, EI = 2.0e8 kPa x
// 1.063255e-3 m^4, 20 m long, free head under 300 kN, in API sand with
// phi = 35 degrees and gamma' = 10 kN/m3), written from the equations alone,
// with nothing of the engine: the time any secant iteration of this problem
// must spend. The engine's load cases (BM_ModelLoadCase, BM_LoadCase) are
// measured against it per solution.
//
// Equations: EI y'''' + Es y = 0 at nodes 0..N, central differences,
//   EI (y(i-2) - 4 y(i-1) + 6 y(i) - 4 y(i+1) + y(i+2)) / h^4 + Es(i) y(i) = 0,
// the phantom deflections eliminated by the end conditions: at the head
// M = 0 (y(-1) = 2 y(0) - y(1)) and shear V (y(-2) = y(2) - 4 y(1) + 4 y(0)
// + 2 V h^3 / EI), at the tip M = 0 and V = 0 (y(N+1) = 2 y(N) - y(N-1),
// y(N+2) = 4 y(N) - 4 y(N-1) + y(N-2)). The pentadiagonal system is solved by
// Gaussian elimination without pivoting. Secant moduli from the API sand
// curve p = A p_u tanh(k z y / (A p_u)), with A p_u and k z per node
// computed once: Es = p / y (k z at y = 0). The iteration stops when no
// deflection changes by more than 2.54e-7 m, after at least six solutions,
// as the engine's does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

struct ReferencePile {
  int n = 0;  // nodes 0..n
  double h = 0.0;
  double EI = 2.0e8 * 1.063255e-3;  // kN-m^2
  double V = 300.0;                 // kN
  std::vector<double> Apu, kz, Es, y;
  // Pentadiagonal rows: a y(i-2) + b y(i-1) + c y(i) + d y(i+1) + e y(i+2) = r.
  std::vector<double> a, b, c, d, e, r;
};

// Ultimate resistance and initial slope of the API sand curve at depth z
// (Reese et al., 1974, as in API RP 2A): C1, C2, C3 from phi, K0 = 0.4.
void Set_Curves(ReferencePile& p) {
  const double phi = 35.0 * kPi / 180.0;
  const double gamma = 10.0;             // kN/m3
  const double b = 0.61;                 // m
  const double k = 142.5 * 271.4471378;  // kN/m3 (142.5 lb/in3 for 35 degrees above water)
  const double alpha = phi / 2.0;
  const double beta = kPi / 4.0 + phi / 2.0;
  const double K0 = 0.4;
  const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2.0);
  const double tb = std::tan(beta);
  const double C1 =
      tb * tb * std::tan(alpha) / std::tan(beta - phi) +
      K0 * (std::tan(phi) * std::sin(beta) / (std::cos(alpha) * std::tan(beta - phi)) +
            tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
  const double C2 = tb / std::tan(beta - phi) - Ka;
  const double C3 = Ka * (std::pow(tb, 8.0) - 1.0) + K0 * std::tan(phi) * std::pow(tb, 4.0);
  for (int i = 0; i <= p.n; ++i) {
    const double z = i * p.h;
    const double pu = std::min((C1 * z + C2 * b) * gamma * z, C3 * b * gamma * z);
    const double A = std::max(0.9, 3.0 - 0.8 * z / b);
    p.Apu[static_cast<std::size_t>(i)] = A * pu;
    p.kz[static_cast<std::size_t>(i)] = k * z;
  }
}

ReferencePile Make_Pile(int increments) {
  ReferencePile p;
  p.n = increments;
  p.h = 20.0 / increments;
  const auto size = static_cast<std::size_t>(increments + 1);
  for (auto* v : {&p.Apu, &p.kz, &p.Es, &p.y, &p.a, &p.b, &p.c, &p.d, &p.e, &p.r}) {
    v->assign(size, 0.0);
  }
  Set_Curves(p);
  return p;
}

// One linear solution for the current moduli; returns the largest change
// of deflection.
double Solve(ReferencePile& p) {
  const int n = p.n;
  const double h4 = p.h * p.h * p.h * p.h;
  const double s = h4 / p.EI;  // Es h^4 / EI per unit modulus
  for (int i = 0; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    p.a[k] = 1.0;
    p.b[k] = -4.0;
    p.c[k] = 6.0 + p.Es[k] * s;
    p.d[k] = -4.0;
    p.e[k] = 1.0;
    p.r[k] = 0.0;
  }
  // Head: y(-1) = 2 y0 - y1, y(-2) = y2 - 4 y1 + 4 y0 + g.
  const double g = 2.0 * p.V * p.h * p.h * p.h / p.EI;
  // Row 0: y(-2) - 4 y(-1) + c0 y0 - 4 y1 + y2.
  p.c[0] += 4.0 - 8.0;
  p.d[0] += -4.0 + 4.0;
  p.e[0] += 1.0;
  p.r[0] -= g;
  // Row 1: y(-1) - 4 y0 + c1 y1 - 4 y2 + y3.
  p.b[1] += 2.0;
  p.c[1] -= 1.0;
  // Tip: y(N+1) = 2 yN - y(N-1), y(N+2) = 4 yN - 4 y(N-1) + y(N-2).
  const auto N = static_cast<std::size_t>(n);
  p.a[N] += 1.0;
  p.b[N] += 4.0 - 4.0;
  p.c[N] += -8.0 + 4.0;
  // Row N - 1: y(N-3) - 4 y(N-2) + c y(N-1) - 4 yN + y(N+1).
  p.c[N - 1] -= 1.0;
  p.d[N - 1] += 2.0;
  // Elimination (bands a, b below; d, e above) and back-substitution.
  for (std::size_t i = 0; i + 1 <= N; ++i) {
    for (std::size_t j = i + 1; j <= std::min(N, i + 2); ++j) {
      const double f = (j == i + 1 ? p.b[j] : p.a[j]) / p.c[i];
      if (j == i + 1) {
        p.c[j] -= f * p.d[i];
        p.d[j] -= f * p.e[i];
      } else {
        p.b[j] -= f * p.d[i];
        p.c[j] -= f * p.e[i];
      }
      p.r[j] -= f * p.r[i];
    }
  }
  double largest = 0.0;
  double y1 = 0.0;  // y(i + 1)
  double y2 = 0.0;  // y(i + 2)
  for (std::size_t k = N + 1; k-- > 0;) {
    const double yk = (p.r[k] - p.d[k] * y1 - p.e[k] * y2) / p.c[k];
    largest = std::max(largest, std::fabs(yk - p.y[k]));
    p.y[k] = yk;
    y2 = y1;
    y1 = yk;
  }
  return largest;
}

void Update_Moduli(ReferencePile& p) {
  for (std::size_t k = 0; k < p.y.size(); ++k) {
    const double y = std::fabs(p.y[k]);
    const double limit = p.Apu[k];
    p.Es[k] = limit == 0.0 || y < 1.0e-14 ? p.kz[k] : limit * std::tanh(p.kz[k] * y / limit) / y;
  }
}

// One load case of the floor: from the starting modulus to convergence.
int Load_Case(ReferencePile& p) {
  std::fill(p.y.begin(), p.y.end(), 0.0);
  std::fill(p.Es.begin(), p.Es.end(), 50000.0);
  for (int it = 1; it <= 100; ++it) {
    const double change = Solve(p);
    if (change <= 2.54e-7 && it > 5) return it;
    Update_Moduli(p);
  }
  return 0;
}

void BM_ReferenceLoadCase(benchmark::State& bench) {
  ReferencePile pile = Make_Pile(static_cast<int>(bench.range(0)));
  int iterations = 0;
  for (auto _ : bench) {
    iterations = Load_Case(pile);
    benchmark::DoNotOptimize(pile.y[0]);
  }
  if (iterations == 0) bench.SkipWithError("no convergence");
  bench.counters["iterations"] = iterations;
  bench.counters["head_deflection_mm"] = pile.y[0] * 1000.0;
  bench.counters["time_per_solve"] =
      benchmark::Counter(static_cast<double>(iterations) * static_cast<double>(bench.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReferenceLoadCase)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
