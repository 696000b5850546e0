"""Closed forms of the laterally loaded elastic pile, written out from the
literature for the verification manual. Nothing here calls the engine.

Sign convention (the engine's, docs/guide/loading.md): x downward from the
pile head, y the lateral deflection, slope S = y', moment M = EI y'', shear
V = EI y''' + Q y' (Q the axial thrust, compression positive); a positive
head shear or moment gives a positive head deflection. Units are whatever
the caller uses consistently (inches and pounds, or metres and kilonewtons).

1. Beam-column on a uniform elastic (Winkler) foundation of modulus Es
   (force/length^2), finite length L, free tip (M = V = 0):
       EI y'''' + Q y'' + Es y = 0                               (Hetenyi 1946)
   solved exactly: y = sum_j c_j exp(r_j x) with the four roots of
   EI r^4 + Q r^2 + Es = 0 and the four boundary conditions (two at the
   head by pile-head type, two at the tip).
2. Modulus growing with depth, Es = n_h x (Matlock and Reese 1960):
       EI y'''' + n_h x y = 0,
   integrated from the tip towards the head (where the solutions that
   matter grow, so the integration is stable) with an 8th-order
   Runge-Kutta scheme at a relative tolerance of 1e-12.
3. Cantilever column (fixed base, free head) under head shear H and axial
   thrust P (Timoshenko and Gere 1961):
       y_head = H a^3 / (3 EI) * 3 (tan u - u) / u^3,  u = a sqrt(P / EI),
   buckling at P_cr = pi^2 EI / (2 a)^2 (Euler 1744).
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import numpy as np
from scipy.integrate import solve_ivp


@dataclass
class Head:
    """A pile-head condition: type 1 to 5 and its two values, as in LOADING."""

    type: int
    value1: float
    value2: float


def _head_rows(head: Head, EI: float, Q: float):
    """The two head equations as rows over (y, y', y'', y''') = rhs."""
    t, v1, v2 = head.type, head.value1, head.value2
    shear = ([0.0, Q, 0.0, EI], v1)  # EI y''' + Q y' = V
    if t == 1:
        return [shear, ([0.0, 0.0, EI, 0.0], v2)]  # EI y'' = M
    if t == 2:
        return [shear, ([0.0, 1.0, 0.0, 0.0], v2)]  # y' = S
    if t == 3:
        return [shear, ([0.0, -v2, EI, 0.0], 0.0)]  # EI y'' = Kr y'
    if t == 4:
        return [([1.0, 0.0, 0.0, 0.0], v1), ([0.0, 0.0, EI, 0.0], v2)]  # y = Yt, M
    if t == 5:
        return [([1.0, 0.0, 0.0, 0.0], v1), ([0.0, 1.0, 0.0, 0.0], v2)]  # y = Yt, S
    raise ValueError(f"pile-head type {t}")


class WinklerBeam:
    """Exact solution of EI y'''' + Q y'' + Es y = 0 on [0, L], free tip."""

    def __init__(self, EI: float, Es: float, L: float, head: Head, Q: float = 0.0):
        self.EI, self.Es, self.L, self.Q = EI, Es, L, Q
        # r^2 = (-Q +- sqrt(Q^2 - 4 EI Es)) / (2 EI); four roots +-sqrt(r^2).
        disc = complex(Q * Q - 4.0 * EI * Es)
        squares = [(-Q + np.sqrt(disc)) / (2 * EI), (-Q - np.sqrt(disc)) / (2 * EI)]
        roots = []
        for s in squares:
            r = np.sqrt(complex(s))
            roots += [r, -r]
        self.roots = np.array(roots)
        # Basis exp(r (x - x_ref)) with x_ref = L for growing roots, so that
        # no term overflows on a long pile.
        self.ref = np.where(self.roots.real > 0, L, 0.0)
        rows, rhs = [], []
        for row, value in _head_rows(head, EI, Q):
            rows.append(self._derivative_row(0.0, row))
            rhs.append(value)
        rows.append(self._derivative_row(L, [0.0, 0.0, EI, 0.0]))  # M(L) = 0
        rows.append(self._derivative_row(L, [0.0, Q, 0.0, EI]))  # V(L) = 0
        rhs += [0.0, 0.0]
        self.c = np.linalg.solve(np.array(rows), np.array(rhs, dtype=complex))

    def _derivative_row(self, x: float, weights) -> np.ndarray:
        e = np.exp(self.roots * (x - self.ref))
        return sum(w * self.roots**k * e for k, w in enumerate(weights))

    def derivative(self, x, order: int) -> np.ndarray:
        x = np.atleast_1d(np.asarray(x, dtype=float))
        e = np.exp(np.outer(x, np.ones(4)) * self.roots - self.roots * self.ref)
        return (e * self.roots**order) @ self.c

    def deflection(self, x):
        return self.derivative(x, 0).real

    def slope(self, x):
        return self.derivative(x, 1).real

    def moment(self, x):
        return (self.EI * self.derivative(x, 2)).real

    def shear(self, x):
        return (self.EI * self.derivative(x, 3) + self.Q * self.derivative(x, 1)).real


def winkler_beta(EI: float, Es: float) -> float:
    """beta = (Es / 4 EI)^(1/4), the characteristic of the beam on an elastic
    foundation (Hetenyi 1946)."""
    return (Es / (4.0 * EI)) ** 0.25


def largest_moment(beam, L: float, samples: int = 20001):
    """The moment of largest magnitude along the pile (with its sign) and its
    depth, found on a fine grid and refined by a parabola through the
    three samples around the peak."""
    x = np.linspace(0.0, L, samples)
    m = beam.moment(x)
    k = int(np.argmax(np.abs(m)))
    if 0 < k < samples - 1:
        h = x[1] - x[0]
        a, b, c = m[k - 1], m[k], m[k + 1]
        denominator = a - 2 * b + c
        if denominator != 0.0:
            shift = 0.5 * (a - c) / denominator
            return float(b - 0.25 * (a - c) * shift), float(x[k] + shift * h)
    return float(m[k]), float(x[k])


class LinearModulusBeam:
    """EI y'''' + n_h x y = 0 on [0, L] with a free tip (Matlock and Reese
    1960), by shooting from the tip: the tip conditions M = V = 0 leave
    y(L) and y'(L) free; the two solutions started from (1, 0) and (0, 1)
    are combined to meet the head conditions."""

    def __init__(self, EI: float, n_h: float, L: float, head: Head):
        self.EI, self.n_h, self.L = EI, n_h, L

        def rhs(x, u):
            # u = (y, y', y'', y'''): y'''' = -n_h x y / EI
            return [u[1], u[2], u[3], -n_h * x * u[0] / EI]

        self.solutions = []
        for start in ([1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0]):
            sol = solve_ivp(rhs, (L, 0.0), start, method="DOP853", rtol=1e-12, atol=1e-30,
                            dense_output=True)
            if not sol.success:
                raise RuntimeError(sol.message)
            self.solutions.append(sol)
        head_values = [s.sol(0.0) for s in self.solutions]
        rows, rhs_values = [], []
        for row, value in _head_rows(head, EI, 0.0):
            rows.append([np.dot(row, u) for u in head_values])
            rhs_values.append(value)
        self.c = np.linalg.solve(np.array(rows), np.array(rhs_values))

    def state(self, x):
        x = np.atleast_1d(np.asarray(x, dtype=float))
        return sum(c * s.sol(x) for c, s in zip(self.c, self.solutions))

    def deflection(self, x):
        return self.state(x)[0]

    def slope(self, x):
        return self.state(x)[1]

    def moment(self, x):
        return self.EI * self.state(x)[2]


def relative_stiffness_factor(EI: float, n_h: float) -> float:
    """T = (EI / n_h)^(1/5), the relative stiffness factor of Matlock and
    Reese (1960) for a modulus Es = n_h x."""
    return (EI / n_h) ** 0.2


def cantilever_column_head_deflection(H: float, P: float, EI: float, a: float) -> float:
    """Head deflection of a cantilever column of free length a under head
    shear H and axial thrust P (Timoshenko and Gere 1961):
    y = H a^3 / (3 EI) * 3 (tan u - u) / u^3, u = a sqrt(P / EI)."""
    if P <= 0.0:
        return H * a**3 / (3.0 * EI)
    u = a * math.sqrt(P / EI)
    return H * a**3 / (3.0 * EI) * 3.0 * (math.tan(u) - u) / u**3


def euler_cantilever_load(EI: float, a: float) -> float:
    """Critical load of a column fixed at its base and free at its head,
    P_cr = pi^2 EI / (2 a)^2 (Euler; effective length 2a)."""
    return math.pi**2 * EI / (2.0 * a) ** 2


def hyperbolic_fit(thrusts, deflections):
    """The buckling estimate of a thrust-deflection series by the hyperbola
    Q = x / (b + a x), x = y - y(1) (a Southwell-type plot): least squares
    of z = x / Q on x over the points after the first; returns (a, b)."""
    q = np.asarray(thrusts, dtype=float)[1:]
    x = np.asarray(deflections, dtype=float)[1:] - deflections[0]
    z = x / q
    xm, zm = x.mean(), z.mean()
    a = float(np.sum((x - xm) * (z - zm)) / np.sum((x - xm) ** 2))
    return a, float(zm - a * xm)
