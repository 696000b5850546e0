"""Bending of pile sections by strain compatibility, for the verification
manual: plane sections, the material laws of docs/moment-curvature.md, and
the stresses integrated exactly over the cross-section (adaptive
quadrature, breakpoints at every kink of the integrand), not over slices.
Nothing here calls the engine.

Depths y run from the compression face (0) to the far face (D); the strain
is eps(y) = phi (x - y), compression positive, x the depth of the neutral
axis; moments are taken about mid-depth. Units: kips, inches and ksi.
"""

from __future__ import annotations

import math
import warnings

import numpy as np
from scipy.integrate import IntegrationWarning, quad
from scipy.optimize import brentq


def pipe_width(D: float, t: float):
    """Width of a pipe wall at depth y from its top."""
    R, r = D / 2.0, D / 2.0 - t

    def width(y):
        u = y - R
        outer = 2.0 * math.sqrt(max(R * R - u * u, 0.0))
        inner = 2.0 * math.sqrt(max(r * r - u * u, 0.0))
        return outer - inner

    return width, [0.0, R - r, R + r, D]


def h_strong_width(bf: float, d: float, tf: float, tw: float):
    """Width of an H-section bent about its strong axis at depth y."""

    def width(y):
        return bf if y < tf or y > d - tf else tw

    return width, [0.0, tf, d - tf, d]


def plastic_modulus_pipe(D: float, t: float) -> float:
    """Z = (D^3 - (D - 2t)^3) / 6."""
    return (D**3 - (D - 2.0 * t) ** 3) / 6.0


def plastic_modulus_h_strong(bf: float, d: float, tf: float, tw: float) -> float:
    """Z = b_f t_f (d - t_f) + t_w (d - 2 t_f)^2 / 4."""
    return bf * tf * (d - tf) + tw * (d - 2.0 * tf) ** 2 / 4.0


def _integrate(f, a: float, b: float, points) -> float:
    inside = sorted(p for p in points if a < p < b)
    edges = [a] + inside + [b]
    with warnings.catch_warnings():
        # quad warns when rounding stops it short of 1e-10; it is then
        # within a few parts in 1e12 of the integral, far inside any check.
        warnings.simplefilter("ignore", IntegrationWarning)
        return sum(quad(f, lo, hi, limit=200, epsabs=0.0, epsrel=1e-10)[0]
                   for lo, hi in zip(edges[:-1], edges[1:]) if hi > lo)


def strip_sum(parts, depth: float, strips: int = 100) -> float:
    """The moment about mid-depth of the same section cut into `strips`
    strips of equal depth, each component's exact area in a strip carrying
    the stress of the strip's mid-depth (the slice method). `parts` are
    (stress at depth y, width at depth y, breakpoints of the width). Its
    difference from the exact integral measures the discretisation error of
    a sliced section."""
    t = depth / strips
    total = 0.0
    for k in range(strips):
        lo, hi = k * t, (k + 1) * t
        mid = 0.5 * (lo + hi)
        for stress, width, breaks in parts:
            area = _integrate(width, lo, hi, breaks)
            if area:
                total += stress(mid) * area * (depth / 2.0 - mid)
    return total


class SteelSection:
    """An elastic-perfectly plastic steel section: sigma = E eps, limited to
    +-Fy."""

    def __init__(self, width, breaks, depth: float, E: float, Fy: float):
        self.width, self.breaks, self.D, self.E, self.Fy = width, breaks, depth, E, Fy
        self.area = _integrate(width, 0.0, depth, breaks)

    def _stress(self, eps):
        return max(-self.Fy, min(self.Fy, self.E * eps))

    def _kinks(self, x, phi):
        ey = self.Fy / self.E
        return self.breaks + [x, x - ey / phi, x + ey / phi]

    def force(self, x, phi):
        return _integrate(lambda y: self._stress(phi * (x - y)) * self.width(y), 0.0, self.D,
                          self._kinks(x, phi))

    def strip_moment(self, phi, x):
        return strip_sum([(lambda y: self._stress(phi * (x - y)), self.width, self.breaks)],
                         self.D)

    def moment(self, phi, P=0.0):
        """M about mid-depth at curvature phi under the axial force P."""
        x = brentq(lambda z: self.force(z, phi) - P, -10.0 * self.D, 11.0 * self.D, xtol=1e-13)
        m = _integrate(lambda y: self._stress(phi * (x - y)) * self.width(y) * (self.D / 2.0 - y),
                       0.0, self.D, self._kinks(x, phi))
        return m, x


def curvature_steps(d: float, count: int, confined: bool = False) -> np.ndarray:
    """The curvatures of the moment-curvature table (docs/moment-curvature.md):
    phi_1 = d; the step d doubles at point 40, is multiplied by 4 at point 80
    and by 6 at point 120 (and doubles at points 15 and 30 as well for
    confined sections)."""
    phis, step = [d], d
    for k in range(2, count + 1):
        if confined and k in (15, 30):
            step *= 2.0
        if k == 40:
            step *= 2.0
        elif k == 80:
            step *= 4.0
        elif k == 120:
            step *= 6.0
        phis.append(phis[-1] + step)
    return np.array(phis)


class ReinforcedCircle:
    """A round reinforced-concrete section: concrete of Hognestad's form
    (parabola to eps0 = 1.7 f'c / Ec, Ec = 57 sqrt(1000 f'c) ksi, then a line
    to 0.85 f'c at 0.0038; in tension the mirrored parabola up to the
    cracking stress 7.5 sqrt(f'c psi), none once the far fibre has cracked),
    bars elastic-perfectly plastic, each bar a circle of its own area (the
    concrete it displaces is taken out)."""

    def __init__(self, D, fc, fy, Es, bars: list[tuple[float, float]], bar_area):
        self.D, self.fc, self.fy, self.Es = D, fc, fy, Es
        self.Ec = 57.0 * math.sqrt(1000.0 * fc)
        self.eps0 = 1.7 * fc / self.Ec
        ft = -0.0075 * math.sqrt(1000.0 * fc)
        self.eps_crack = -(1.0 - math.sqrt(1.0 + ft / fc)) * self.eps0
        self.bars = bars  # depths of the bar centres from the compression face
        self.bar_radius = math.sqrt(bar_area / math.pi)
        self.bar_area = bar_area

    def _concrete(self, eps, cracked):
        if eps <= 0.0:
            if cracked or eps < self.eps_crack:
                return 0.0
            x = eps / self.eps0
            return -self.fc * (2.0 * abs(x) - x * x)
        if eps <= self.eps0:
            x = eps / self.eps0
            return self.fc * (2.0 * x - x * x)
        if eps <= 0.0038:
            return self.fc - 0.15 * self.fc * (eps - self.eps0) / (0.0038 - self.eps0)
        return 0.001

    def _steel(self, eps):
        return max(-self.fy, min(self.fy, self.Es * eps))

    def _circle_width(self, y, centre, radius):
        u = y - centre
        return 2.0 * math.sqrt(max(radius * radius - u * u, 0.0))

    def _resultants(self, x, phi, cracked=None):
        R = self.D / 2.0
        if cracked is None:
            cracked = phi * (x - self.D) < self.eps_crack
        kinks = [x, x - self.eps0 / phi, x - 0.0038 / phi, x - self.eps_crack / phi]
        ey = self.fy / self.Es

        def concrete(y):
            return self._concrete(phi * (x - y), cracked) * self._circle_width(y, R, R)

        n = _integrate(concrete, 0.0, self.D, kinks)
        m = _integrate(lambda y: concrete(y) * (R - y), 0.0, self.D, kinks)
        r = self.bar_radius
        for c in self.bars:
            points = kinks + [x - ey / phi, x + ey / phi]

            def bar(y, c=c):
                eps = phi * (x - y)
                return ((self._steel(eps) - self._concrete(eps, cracked)) *
                        self._circle_width(y, c, r))

            n += _integrate(bar, c - r, c + r, points)
            m += _integrate(lambda y, c=c: bar(y) * (R - y), c - r, c + r, points)
        return n, m

    def strip_moment(self, phi, x):
        R, r = self.D / 2.0, self.bar_radius
        cracked = phi * (x - self.D) < self.eps_crack
        parts = [(lambda y: self._concrete(phi * (x - y), cracked),
                  lambda y: self._circle_width(y, R, R), [0.0, self.D])]
        for c in self.bars:
            parts.append((lambda y: self._steel(phi * (x - y)) -
                          self._concrete(phi * (x - y), cracked),
                          lambda y, c=c: self._circle_width(y, c, r), [c - r, c + r]))
        return strip_sum(parts, self.D)

    def moment(self, phi, P=0.0):
        # The axial force grows with x until the compression face crushes
        # (0.0038), so the root is sought below that depth.
        def residual(z):
            return self._resultants(z, phi)[0] - P

        top = 0.0038 / phi
        x = brentq(residual, 1e-6 * self.D, top, xtol=1e-12)
        return self._resultants(x, phi)[1], x

    def cracking_moment(self, P=0.0):
        """M of the uncracked section when its far fibre reaches the
        cracking strain."""

        def axis(phi):
            return brentq(lambda z: self._resultants(z, phi, cracked=False)[0] - P,
                          1e-6 * self.D, 0.0038 / phi, xtol=1e-12)

        phi = brentq(lambda f: f * (axis(f) - self.D) - self.eps_crack, 1e-9, 5e-5, xtol=1e-16,
                     rtol=1e-12)
        return self._resultants(axis(phi), phi, cracked=False)[1]

    def at_strain(self, eps_c=0.003, P=0.0):
        """Curvature, moment and neutral axis when the compression face
        reaches eps_c (the nominal moment capacity at eps_c = 0.003)."""

        def residual(phi):
            return self._resultants(eps_c / phi, phi)[0] - P

        phi = brentq(residual, 1e-7, 1e-1, xtol=1e-16, rtol=1e-13)
        return phi, self._resultants(eps_c / phi, phi)[1], eps_c / phi


def circle_bar_depths(D: float, cover: float, bar_diameter: float, count: int) -> list[float]:
    """Bars on a circle of radius (D - d_b)/2 - cover, the first at angle 0,
    as depths from the compression face for bending about the x axis."""
    R = (D - bar_diameter) / 2.0 - cover
    return [D / 2.0 - R * math.sin(2.0 * math.pi * k / count) for k in range(count)]
