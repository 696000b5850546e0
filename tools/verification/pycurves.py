"""The p-y curves of every soil and rock model, written out for the
verification manual from the published criteria, in the form and with the
constants of the model notes (docs/guide/soil-models.md, docs/*-models.md).
Nothing here calls or reads the engine.

Every model is a class with the curve p(y) (vectorised) and the deflections
at which the engine prints the curve (`printed_y`), both in the run's
internal units: inches and pounds (US customary) or metres and kilonewtons
(SI). Soil values are passed in internal units (lb/in^2, lb/in^3, or kPa,
kN/m^3); depths z are below the ground surface. The printed deflections are
part of each model's definition (the "printed curve" of the notes), so a
printed curve can be compared point by point with the formula.
"""

from __future__ import annotations

import math

import numpy as np

from units import KN_PER_M_IN_LB_PER_IN, M_PER_IN

CUBE_ROOT_3_HALF = 0.5 * 3.0 ** (1.0 / 3.0)  # the static soft-clay curve at 3 y50, p/pu


def _array(y):
    return np.atleast_1d(np.asarray(y, dtype=float))


class SoftClay:
    """Matlock (1970), soft clay; J = 0.5 ("SoftClay") or given ("SoftClyJ").

    N_p = 3 + gamma' z / c + J z / b, p_u = min(N_p, 9) c b, y50 = 2.5 eps50 b;
    p = 0.5 p_u (y / y50)^(1/3) up to 8 y50 (static), p_u beyond. Cyclic:
    beyond 3 y50 the resistance is p_c = 0.5 * 3^(1/3) p_u (the static curve
    at 3 y50, which Matlock rounds to 0.72 p_u) below the transition depth
    x_r = 6 c b / (gamma' b + J c) (not less than 2.5 b); above it the
    resistance falls linearly to p_c z / x_r at 15 y50.
    """

    STATIC_LIST = [0.0] + [(2.0 * k / 15.0) ** 3 for k in range(1, 15)] + [8.0, 8.5]
    CYCLIC_MATLOCK_LIST = [0.0] + [3.0 * (k / 14.0) ** 3 for k in range(1, 14)] + [3.0, 15.0, 16.0]
    CYCLIC_API_LIST = [0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0,
                       15.0, 16.0]

    def __init__(self, b, c, gamma, eps50, z, J=0.5, cyclic=False, api_list=False):
        self.b, self.c, self.z, self.cyclic, self.api_list = b, c, z, cyclic, api_list
        self.y50 = 2.5 * eps50 * b
        self.Np = 3.0 + gamma * z / c + J * z / b
        self.pu = min(self.Np, 9.0) * c * b
        self.xr = max(6.0 * b * c / (gamma * b + J * c), 2.5 * b)
        self.pc = CUBE_ROOT_3_HALF * self.pu

    def p(self, y):
        y = _array(y)
        curve = 0.5 * self.pu * np.cbrt(y / self.y50)
        if not self.cyclic:
            return np.minimum(curve, self.pu)
        if self.z < self.xr:
            pr = self.pc * self.z / self.xr
            falling = self.pc + (y - 3.0 * self.y50) * (pr - self.pc) / (12.0 * self.y50)
            beyond = np.where(y <= 15.0 * self.y50, falling, pr)
        else:
            beyond = np.full_like(y, self.pc)
        return np.where(y <= 3.0 * self.y50, curve, beyond)

    def printed_y(self):
        if not self.cyclic:
            multiples = self.STATIC_LIST
        else:
            multiples = self.CYCLIC_API_LIST if self.api_list else self.CYCLIC_MATLOCK_LIST
        return np.array(multiples) * self.y50


def stiff_clay_As(r):
    """A_s of Reese, Cox and Koop (1975) as a function of z/b, the cubic fit
    of their chart with its cap of 0.6 (beyond z/b = 3.3)."""
    a = ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345
    return 0.6 if r > 3.3 or a > 0.6 else a


def stiff_clay_Ac(r):
    """A_c of Reese, Cox and Koop (1975), cubic fit with its cap of 0.3."""
    a = ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2
    return 0.3 if r > 1.5 or a > 0.3 else a


class StiffClayFreeWater:
    """Reese, Cox and Koop (1975), stiff clay below free water.

    p_ct = 2 c_a b + gamma' b z + 2.83 c_a z, p_cd = 11 c b, p_c = min;
    y50 = eps50 b. Static: 0.5 p_c (y/y50)^0.5 to A_s y50, less
    0.055 p_c ((y - A_s y50)/(A_s y50))^1.25 to 6 A_s y50, a straight line of
    slope -0.0625 p_c / y50 to 18 A_s y50, then
    p_c (1.225 sqrt(A_s) - 0.75 A_s - 0.411). Cyclic: y_p = 4.1 A_s y50,
    A_c p_c (1 - |(y - 0.45 y_p)/(0.45 y_p)|^2.5) to 0.6 y_p, straight lines
    of slopes -0.085 p_c / y50 to 1.8 y_p and then flat. Both bounded by the
    initial line k z y.
    """

    def __init__(self, b, c, c_avg, gamma, eps50, k, z, cyclic=False):
        self.cyclic = cyclic
        self.As = stiff_clay_As(z / b)
        self.Ac = stiff_clay_Ac(z / b)
        self.pc = min((gamma * b + 2.83 * c_avg) * z + 2.0 * c_avg * b, 11.0 * c * b)
        self.y50 = eps50 * b
        self.kz = k * z
        self.yp = 4.1 * self.As * self.y50

    def p(self, y):
        y = _array(y)
        pc, y50, A = self.pc, self.y50, self.As
        if not self.cyclic:
            parabola = 0.5 * pc * np.sqrt(y / y50)
            hump = parabola - 0.055 * pc * np.power(np.maximum(y / (A * y50) - 1.0, 0.0), 1.25)
            line = 0.5 * pc * math.sqrt(6.0 * A) - 0.411 * pc - 0.0625 * pc * (y - 6 * A * y50) / y50
            final = pc * (0.5 * math.sqrt(6.0 * A) - 0.75 * A - 0.411)
            p = np.select([y <= A * y50, y <= 6 * A * y50, y <= 18 * A * y50],
                          [parabola, hump, line], final)
        else:
            yp, Ac = self.yp, self.Ac
            first = Ac * pc * (1.0 - np.abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
            second = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
            final = 0.936 * Ac * pc - 0.102 * pc * yp / y50
            p = np.select([y <= 0.6 * yp, y <= 1.8 * yp], [first, second], final)
        return np.minimum(p, self.kz * y)

    def printed_y(self):
        if not self.cyclic:
            step = 0.5 * self.As * self.y50
            return np.array([j * step for j in range(13)] +
                            [m * self.As * self.y50 for m in (10.0, 14.0, 18.0, 19.0)])
        # The multiples of y_p are rounded to their decimal values, so that
        # the point at 0.6 y_p lies on the first branch (y <= 0.6 y_p), as
        # it is defined; the published branches step there from
        # (1 - (1/3)^2.5) A_c p_c = 0.9358 A_c p_c to 0.936 A_c p_c.
        return np.array([round(j * 0.05, 12) * self.yp for j in range(13)] +
                        [m * self.yp for m in (1.0, 1.4, 1.8, 1.9)])


class StiffClayNoFreeWater:
    """Welch and Reese (1972), stiff clay without free water, optionally
    bounded by the initial line k z y ("StfClyAK").

    p_u = min((3 + gamma' z / c + 0.5 z / b) c b, 9 c b), y50 = 2.5 eps50 b;
    static p = 0.5 p_u (y / y50)^(1/4) to 16 y50, p_u beyond; cyclic, N
    cycles: the deflection of the static curve grows by 9.6 y50 (p/p_u)^4
    log10 N, that is p = 0.5 p_u (y / (y50 (1 + 0.6 log10 N)))^(1/4).
    """

    def __init__(self, b, c, gamma, eps50, z, cycles=1.0, k=None, z_true=None):
        self.pu = min((3.0 + gamma * z / c + 0.5 * z / b) * c * b, 9.0 * c * b)
        self.y50 = 2.5 * eps50 * b
        self.log_n = math.log10(max(cycles, 1.0))
        self.kz = None if k is None else k * (z if z_true is None else z_true)

    def p(self, y):
        y = _array(y)
        scaled = self.y50 * (1.0 + 0.6 * self.log_n)
        p = np.minimum(0.5 * self.pu * np.power(y / scaled, 0.25), self.pu)
        if self.kz is not None:
            p = np.minimum(p, self.kz * y)
        return p

    def printed_y(self):
        stretch = 16.0 + 9.6 * self.log_n
        ratios = [(i - 1) / 15.0 for i in range(2, 17)]
        return np.array([0.0] + [stretch * d**4 * self.y50 for d in ratios] +
                        [1.25 * stretch * self.y50])


# Reese, Cox and Koop (1974): coefficients A and B against z/b.
SAND_ZB = [0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0]
SAND_A_STATIC = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
SAND_B_STATIC = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5]
SAND_A_CYCLIC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]
SAND_B_CYCLIC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55]


def sand_wedge(b, gamma, phi_deg, z):
    """Ultimate resistance of sand per unit length, Reese, Cox and Koop
    (1974): the wedge at shallow depth, p_st, and the flow around the pile
    at depth, p_sd, with K0 = 0.4, alpha = phi/2, beta = 45 + phi/2 and the
    Rankine Ka = tan^2(45 - phi/2)."""
    phi = math.radians(phi_deg)
    alpha, beta, K0 = phi / 2.0, math.pi / 4.0 + phi / 2.0, 0.4
    Ka = math.tan(math.pi / 4.0 - phi / 2.0) ** 2
    tb, tp, ta = math.tan(beta), math.tan(phi), math.tan(alpha)
    pst = gamma * z * (K0 * z * tp * math.sin(beta) / (math.cos(alpha) * math.tan(beta - phi))
                       + tb / math.tan(beta - phi) * (b + z * tb * ta)
                       + K0 * z * tb * (tp * math.sin(beta) - ta) - Ka * b)
    psd = Ka * b * gamma * z * (tb**8 - 1.0) + K0 * b * gamma * z * tp * tb**4
    return pst, psd


class ReeseSand:
    """Reese, Cox and Koop (1974), sand, flat ground: P_u = A p_s,
    P_m = B p_s at y_m = b/60 and y_u = 3b/80, a parabola C y^(1/n) through
    (y_m, P_m) tangent in slope ratio to the straight segment, and the
    initial line k z y up to its intersection y_k with the parabola."""

    def __init__(self, b, gamma, phi_deg, k, z, cyclic=False):
        pst, psd = sand_wedge(b, gamma, phi_deg, z)
        self.ps = min(pst, psd)
        table_a, table_b = ((SAND_A_CYCLIC, SAND_B_CYCLIC) if cyclic
                            else (SAND_A_STATIC, SAND_B_STATIC))
        self.A = float(np.interp(z / b, SAND_ZB, table_a))
        self.B = float(np.interp(z / b, SAND_ZB, table_b))
        self.b = b
        self.Pu, self.Pm = self.A * self.ps, self.B * self.ps
        self.ym, self.yu = b / 60.0, 3.0 * b / 80.0
        self.m = (self.Pu - self.Pm) / (self.yu - self.ym)
        self.kz = k * z
        self.n = self.Pm / (self.m * self.ym)
        self.C = self.Pm / self.ym ** (1.0 / self.n)
        self.yk = (self.C / self.kz) ** (self.n / (self.n - 1.0))
        if not self.yk < self.ym < self.yu:
            raise ValueError("this oracle covers the normal curve shape y_k < y_m < y_u")

    def p(self, y):
        y = _array(y)
        p = np.select([y <= self.yk, y <= self.ym, y <= self.yu],
                      [self.kz * y, self.C * np.power(y, 1.0 / self.n),
                       self.Pm + self.m * (y - self.ym)], self.Pu)
        return np.minimum(p, self.kz * y)

    def printed_y(self):
        yk, ym, yu = self.yk, self.ym, self.yu
        return np.array([0.0, yk] + [yk + j * (ym - yk) / 11.0 for j in range(1, 11)] +
                        [ym, 13.0 * self.b / 480.0, yu, 1.2 * yu, 1.4 * yu])


class ApiSand:
    """API RP 2A (O'Neill and Murchison 1983), sand: p = A p_u tanh(k z y /
    (A p_u)), p_u the lesser of (C1 z + C2 b) gamma' z and C3 b gamma' z,
    A = max(0.9, 3 - 0.8 z / b) static and 0.9 cyclic. C1, C2, C3 are the
    Reese wedge and flow-around coefficients divided by gamma' z and
    gamma' z b (here taken from `sand_wedge` itself)."""

    def __init__(self, b, gamma, phi_deg, k, z, cyclic=False):
        pst, psd = sand_wedge(b, gamma, phi_deg, z)
        # sand_wedge's p_st = (C1 z + C2 b) gamma' z, p_sd = C3 b gamma' z.
        self.pu = min(pst, psd)
        self.A = 0.9 if cyclic else max(0.9, 3.0 - 0.8 * z / b)
        self.kz = k * z

    def p(self, y):
        y = _array(y)
        apu = self.A * self.pu
        return apu * np.tanh(self.kz * y / apu)

    def printed_y(self):
        step = self.A * self.pu * (math.pi / 8.0) / self.kz
        return np.arange(17) * step


class Rollins:
    """The dilative curve of liquefied sand, Rollins et al. (2005), in SI
    quantities: p = P_d A (B y)^C (y in mm, p in kN/m), A = 3e-7 (z+1)^6.05,
    B = 2.8 (z+1)^0.11, C = 2.85 (z+1)^-0.41 with z the depth in m, limited
    to 15 P_d kN/m; P_d = 3.81 ln b + 5.6 (b in m) above 0.3 m, b / 0.3
    below (the hybrid model scales b / 0.3 to meet the logarithm at 0.3 m)."""

    def __init__(self, b_m, z_m, hybrid=False):
        if b_m > 0.3 or (hybrid and b_m == 0.3):
            self.Pd = 3.81 * math.log(b_m) + 5.6
        else:
            self.Pd = b_m / 0.3 * ((3.81 * math.log(0.3) + 5.6) if hybrid else 1.0)
        zp = z_m + 1.0
        self.A, self.B, self.C = 3e-7 * zp**6.05, 2.8 * zp**0.11, 2.85 * zp**-0.41
        self.p150 = self.A * (150.0 * self.B) ** self.C
        self.Pu = self.Pd * min(self.p150, 15.0)
        if self.p150 < 15.0:
            self.yu_mm = 150.0
        else:
            self.yu_mm = math.exp(math.log(self.Pu / (self.A * self.Pd)) / self.C - math.log(self.B))

    def p_kn_m(self, y_m):
        y_mm = _array(y_m) * 1000.0
        return np.minimum(self.Pu, self.Pd * self.A * np.power(self.B * y_mm, self.C))


class LiquefiedSand:
    """"Liq Sand": the Rollins et al. (2005) curve in the run's units."""

    SI_LIST = [0.0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1,
               0.115, 0.125, 0.14, 0.15, 0.1575]
    US_LIST = [0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5,
               150.0 / 25.4, 157.5 / 25.4]

    def __init__(self, b, z, us):
        self.us = us
        scale = M_PER_IN if us else 1.0
        self.curve = Rollins(b * scale, z * scale)

    def p(self, y):
        if self.us:
            return self.curve.p_kn_m(_array(y) * M_PER_IN) * KN_PER_M_IN_LB_PER_IN
        return self.curve.p_kn_m(y)

    def printed_y(self):
        c = self.curve
        if c.p150 >= 15.0:
            yu = c.yu_mm / (25.4 if self.us else 1000.0)
            return np.array([k * yu / 15.0 for k in range(16)] + [1.05 * yu])
        return np.array(self.US_LIST if self.us else self.SI_LIST)


class HybridLiquefiedSand:
    """"HyLiqSnd", Franke and Rollins (2013), SI: the lower of the dilative
    curve (Rollins et al. 2005) and a residual-strength curve of Matlock's
    static form with J = 0.5: p_ur = min((3 + gamma' z / S_r + 0.5 z / b)
    S_r b, 9 S_r b), y50 = 2.5 eps50 b, p = 0.5 p_ur (y/y50)^(1/3) to 8 y50."""

    def __init__(self, b, z, gamma, Sr, eps50):
        self.dil = Rollins(b, z, hybrid=True)
        d = self.dil
        self.pur = min((3.0 + gamma * z / Sr + 0.5 * z / b) * Sr * b, 9.0 * Sr * b)
        self.y50 = 2.5 * eps50 * b
        self.yud = d.yu_mm / 1000.0
        self.pud = d.Pu
        # The dilative power law meets the residual parabola at y_i.
        self.yi = ((self.pur / (2.0 * 1000.0**d.C * d.A * d.Pd * d.B**d.C)) *
                   self.y50 ** (-1.0 / 3.0)) ** (1.0 / (d.C - 1.0 / 3.0))
        self.pi = d.A * d.Pd * (1000.0 * d.B * self.yi) ** d.C
        t1, t2, t3 = self.yud < 8.0 * self.y50, self.pur < self.pud, self.yi > self.yud
        self.case = {(True, False, True): 1, (True, True, False): 2, (False, True, True): 3,
                     (True, False, False): 4, (False, False, True): 5}.get((t1, t2, t3), 0)

    def p(self, y):
        y = _array(y)
        residual = np.where(y <= 8.0 * self.y50, 0.5 * self.pur * np.cbrt(y / self.y50), self.pur)
        return np.minimum(residual, self.dil.p_kn_m(y))

    def printed_y(self):
        d, case = self.dil, self.case
        if case == 3:
            yx = (self.pur / (d.A * d.Pd)) ** (1.0 / d.C) / (1000.0 * d.B)
            return np.array([k * yx / 15.0 for k in range(16)] + [1.5 * yx])
        if case == 2:
            n = min(max(int(17.0 * self.pi / self.pur) - 1, 1), 15)
            points = [0.0] + [k * self.yi / (n - 1) for k in range(1, n)]
            points += [self.yi + m * (8 * self.y50 - self.yi) / (16 - n) for m in range(1, 16 - n)]
            top = max(self.yud, 8.0 * self.y50)
            return np.array(points + [top, 1.5 * top])
        if case == 4:
            yx = self.y50 * (2.0 * self.pud / self.pur) ** 3
            return np.array([0.0] + [k * self.yi / 8.0 for k in range(1, 9)] +
                            [self.yi + j * (yx - self.yi) / 7.0 for j in range(1, 7)] +
                            [yx, 1.5 * yx])
        return np.array([k * self.yud / 15.0 for k in range(16)] + [1.5 * self.yud])


class WeakRock:
    """Reese (1997), weak rock: alpha_r = 1 - (2/3) RQD/100; within 3b of
    the rock surface p_ur = alpha_r q_u b (1 + 1.4 x_r / b) and
    k_ir = 100 + 400 x_r / (3b), below 5.2 alpha_r q_u b and 500;
    K_ir = k_ir E_ir, y_rm = k_rm b; p = K_ir y up to
    y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333, then
    0.5 p_ur (y / y_rm)^0.25 up to p_ur. (Reese prints the exponent 1.333;
    the printed deflections start at this y_A.)"""

    FRACTIONS = [0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0]

    def __init__(self, b, qu, Eir, rqd, krm, xr):
        alpha = 1.0 - rqd * 2.0 / 300.0
        if xr <= 3.0 * b:
            kir, self.pur = 100.0 + 400.0 * xr / (3.0 * b), alpha * qu * b * (1.0 + 1.4 * xr / b)
        else:
            kir, self.pur = 500.0, 5.2 * alpha * qu * b
        self.Kir = kir * Eir
        self.yrm = krm * b
        self.yA = (self.pur / (2.0 * self.yrm**0.25 * self.Kir)) ** 1.333

    def p(self, y):
        y = _array(y)
        power = np.minimum(0.5 * self.pur * np.power(y / self.yrm, 0.25), self.pur)
        return np.where(y < self.yA, self.Kir * y, power)

    def printed_y(self):
        reach = 16.0 * self.yrm - self.yA
        return np.array([0.0, self.yA] + [self.yA + f * reach for f in self.FRACTIONS] +
                        [20.0 * self.yrm])


class VuggyLimestone:
    """Reese and Nyman (1978), strong rock: s_u = q_u / 2; p = 2000 s_u y up
    to y = 0.0004 b, then a slope of 100 s_u up to p = b s_u (y = 0.0024 b);
    brittle beyond."""

    def __init__(self, b, qu):
        self.su = qu / 2.0
        self.y1 = 0.0004 * b
        self.p1 = 0.8 * b * self.su
        self.y2 = self.y1 + (b * self.su - self.p1) / (100.0 * self.su)

    def p(self, y):
        y = _array(y)
        return np.where(y < self.y1, 2000.0 * self.su * y, self.p1 + 100.0 * self.su * (y - self.y1))

    def printed_y(self):
        return np.array([0.0, self.y1] + [self.y1 + j * (self.y2 - self.y1) / 15.0
                                          for j in range(1, 15)] + [self.y2])


def _mohr_coulomb_equivalent(sigma3, sigma_ci, mb, s, a):
    """Equivalent friction angle and cohesion of the Hoek-Brown envelope at a
    confining stress sigma3 (Hoek 1990, tangent at sigma3):
    Delta = sigma_ci (m_b sigma3 / sigma_ci + s)^a, sigma1 = sigma3 + Delta,
    sigma_n = Delta^2 / (sigma_ci m_b / 2 + 2 Delta) + sigma3,
    tau = (sigma_n - sigma3) sqrt(sigma_ci m_b / (2 Delta) + 1),
    phi = 90 deg - asin(2 tau / Delta), c = tau - sigma_n tan(phi)."""
    delta = sigma_ci * (mb * sigma3 / sigma_ci + s) ** a
    sigma1 = sigma3 + delta
    sigma_n = delta**2 / (sigma_ci * mb / 2.0 + 2.0 * delta) + sigma3
    tau = (sigma_n - sigma3) * math.sqrt(sigma_ci * mb / (2.0 * delta) + 1.0)
    phi = math.pi / 2.0 - math.asin(2.0 * tau / delta)
    return phi, tau - sigma_n * math.tan(phi), sigma1


class MassiveRock:
    """Liang, Yang and Nusairat (2009), massive rock: Hoek-Brown rock mass
    (m_b = m_i exp((GSI - 100)/28), s = exp((GSI - 100)/9),
    a = max(0.5, 0.65 - GSI/200)), its equivalent Mohr-Coulomb strength at
    the confining stresses of the wedge (sigma at a third of the socket
    depth) and of the flow-around zone (the overburden), the wedge
    resistance p_us and the deep resistance p_ud; the hyperbola
    p = y / (1 / K_i + y / p_u) with
    K_i = (b / D_ref) E_rm e^(-2 nu) (EI / (E_rm b^4))^0.284, D_ref = 1 ft
    (0.3048 m), E_rm = (E_i / 100) exp(GSI / 21.7) when not given."""

    RATIOS = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96]

    def __init__(self, b, EI, sigma_ci, nu, mi, gsi, Ei, Erm, H, gamma_node, sigma_top, sigma_h3,
                 sigma_z, us):
        mb = mi * math.exp((gsi - 100.0) / 28.0)
        s = math.exp((gsi - 100.0) / 9.0)
        a = max(0.5, 0.65 - gsi / 200.0)
        gamma = gamma_node
        # Wedge (shallow) resistance.
        phi, c, _ = _mohr_coulomb_equivalent(sigma_h3, sigma_ci, mb, s, a)
        theta, beta = phi / 2.0, math.pi / 4.0 + phi / 2.0
        Ka = math.tan(math.pi / 4.0 - phi / 2.0) ** 2
        Ko = 1.0 - math.sin(phi)
        sbar = 0.5 * gamma * H + sigma_top
        tb, tt, tp = math.tan(beta), math.tan(theta), math.tan(phi)
        C1 = (H * tb / math.cos(theta)) * (sbar * Ko * tp + c)
        Cb = (2.0 * H * tb * tt + b) * c
        C2 = ((((sigma_top + gamma * H) * b + (2.0 * sigma_top + gamma * H) * H * tb * tt) * tb
               + 2.0 * C1 * math.cos(theta) * math.cos(beta) + Cb)
              / (math.sin(beta) - tp * math.cos(beta)))
        C3 = Cb / math.cos(beta) + tp * C2
        C4 = H * tb * Ko * sbar / math.cos(theta)
        Zo = 2.0 * c / (math.sqrt(Ka) * gamma) - sigma_top / gamma
        C5 = max(0.0, (H - Zo) * Ko * b * gamma)
        self.pus = ((2.0 * C1 * math.cos(theta) + C3) * math.sin(beta) + C2 * math.cos(beta)
                    - 2.0 * C4 * math.sin(theta) - C5)
        # Deep (flow-around) resistance.
        phi_d, c_d, sigma1 = _mohr_coulomb_equivalent(sigma_z, sigma_ci, mb, s, a)
        Kad = math.tan(math.pi / 4.0 - phi_d / 2.0) ** 2
        active = max(0.0, sigma_z * Kad - 2.0 * c_d * math.sqrt(Kad))
        # Side shear 0.45 sqrt(sigma_ci in MPa), written in the run's units.
        tau_max = (5.4194 if us else 14.23025) * math.sqrt(sigma_ci)
        self.pud = b * (sigma1 * math.pi / 4.0 - active + 2.0 * tau_max / 3.0)
        self.pu = min(self.pus, self.pud)
        Erm = Erm if Erm > 0.0 else Ei / 100.0 * math.exp(gsi / 21.7)
        Dref = 12.0 if us else 0.3048
        self.Ki = (b / Dref) * Erm * math.exp(-2.0 * nu) * (EI / (Erm * b**4)) ** 0.284

    def p(self, y):
        y = _array(y)
        return y / (y / self.pu + 1.0 / self.Ki)

    def printed_y(self):
        unit = self.pu / self.Ki
        return np.array([0.0] + [unit * r / (1.0 - r) for r in self.RATIOS] + [1.2 * 24.0 * unit])


class Piedmont:
    """Piedmont residual soil, Simpson and Brown (2003) as given in the model
    notes: E_py from a field test (DMT: 0.076 E_D per inch), K = E_py b;
    p = K y to y_1 = 0.001 b, E_py b y (1 - ln(1000 y / b) / (1 + ln 37.5))
    to y_2 = 0.0375 b, then the plateau 0.00811202840151955 b^2 E_py."""

    def __init__(self, b, Epy):
        self.b, self.Epy = b, Epy
        self.y1, self.y2 = 0.001 * b, 0.0375 * b
        self.plateau = 0.00811202840151955 * b * b * Epy

    def p(self, y):
        y = _array(y)
        with np.errstate(divide="ignore", invalid="ignore"):  # log(0) at y = 0, not used
            middle = self.Epy * self.b * y * (1.0 - np.log(1000.0 * y / self.b) / (1.0 + math.log(37.5)))
        return np.select([y < self.y1, y < self.y2], [self.Epy * self.b * y, middle], self.plateau)

    def printed_y(self):
        y1, y2 = self.y1, self.y2
        return np.array([0.0, y1] + [y1 + k * (y2 - y1) / 14.0 for k in range(1, 14)] +
                        [y2, 1.05 * y2])


class Loess:
    """Johnson et al. (2006), loess: y_ref = 0.117 in; q_c scaled by
    s / (2b) + 0.5 within 2b of the pile head; p_u0 = 0.409 q_c,
    p_u = b p_u0 / (1 + 0.24 ln N), E_i = p_u / y_ref,
    p = E_i y / (1 + (y / y_ref)(1 + 0.1 exp(-y / y_ref)))."""

    MULTIPLES = [0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0,
                 40.0, 50.0]

    def __init__(self, b, qc, s, cycles, us=True):
        self.yref = 0.117 if us else 0.117 * M_PER_IN
        qc = qc * (s / (2.0 * b) + 0.5) if s < 2.0 * b else qc
        self.pu = b * 0.409 * qc / (1.0 + 0.24 * math.log(max(cycles, 1.0)))
        self.Ei = self.pu / self.yref

    def p(self, y):
        y = _array(y)
        r = y / self.yref
        return self.Ei * y / (1.0 + r * (1.0 + 0.1 * np.exp(-r)))

    def printed_y(self):
        return np.array(self.MULTIPLES) * self.yref


class CementedSilt:
    """Soil with cohesion and friction: the Reese et al. (1974) frictional
    resistance p_u,phi = min(p_st, p_sd), the cohesive resistance
    p_u,c = min((3 + 0.5 z / b + gamma' z / c) c b, 9 c b), and a curve of
    the Reese sand shape with P_u = A p_u,phi, P_m = 1.5 p_u,phi + p_u,c at
    y_m = b/60, y_u = 3b/80 and the initial line k z y (type 1 parabolic,
    type 2 tri-linear, type 3 bi-linear by where the initial line meets
    the segment and the plateau)."""

    def __init__(self, b, gamma, c, phi_deg, k, z, cyclic=False):
        pst, psd = sand_wedge(b, gamma, phi_deg, z)
        self.pu_phi = min(pst, psd)
        self.pu_c = min((3.0 + 0.5 * z / b + gamma * z / c) * c * b, 9.0 * c * b)
        table_a = SAND_A_CYCLIC if cyclic else SAND_A_STATIC
        self.A = float(np.interp(z / b, SAND_ZB, table_a))
        self.ym, self.yu = b / 60.0, 3.0 * b / 80.0
        self.Pu = self.A * self.pu_phi
        self.Pm = 1.5 * self.pu_phi + self.pu_c
        self.m = (self.Pu - self.Pm) / (self.yu - self.ym)
        self.kz = k * z
        q = self.Pm - self.m * self.ym
        self.n = self.Pm / (abs(self.m) * self.ym)
        self.C = self.Pm / self.ym ** (1.0 / self.n)
        self.yk = (self.C / self.kz) ** (self.n / (self.n - 1.0))
        self.ymu = q / (self.kz - self.m)
        self.yur = self.Pu / self.kz
        if self.ymu < self.ym or self.ymu >= self.yu:
            if self.yur < self.yu:
                if not 0.0 <= self.yk < self.ym:
                    raise ValueError("no curve shape for these values")
                self.type = 1
            else:
                self.type = 3
        else:
            self.type = 2 if self.yur < self.yu else 3

    def p(self, y):
        y = _array(y)
        kz, Pu = self.kz, self.Pu
        if self.type == 1:
            return np.select([y < self.yk, y <= self.ym, y <= self.yu],
                             [kz * y, self.C * np.power(y, 1.0 / self.n),
                              self.Pm + self.m * (y - self.ym)], Pu)
        if self.type == 2:
            pmu = kz * self.ymu
            return np.select([y < self.ymu, y < self.yu], [kz * y, pmu + self.m * (y - self.ymu)], Pu)
        return np.where(y < self.yur, kz * y, Pu)

    def printed_y(self):
        if self.type == 1:
            yk, ym = self.yk, self.ym
            return np.array([0.0, yk] + [yk + j * (ym - yk) / 13.0 for j in range(1, 13)] +
                            [ym, self.yu, 1.05 * self.yu])
        if self.type == 2:
            return np.array([j * self.ymu / 14.0 for j in range(14)] +
                            [self.ymu, self.yu, 1.05 * self.yu])
        return np.array([j * self.yur / 15.0 for j in range(16)] + [1.05 * self.yur])


class ElasticSubgrade:
    """Winkler spring: p = k b y, printed at y = 0.0125 b j, j = 0 to 16."""

    def __init__(self, b, k):
        self.b, self.k = b, k

    def p(self, y):
        return self.k * self.b * _array(y)

    def printed_y(self):
        return 0.0125 * self.b * np.arange(17)


class UserCurves:
    """Curves given point by point at the top and the bottom of the layer:
    p at a depth is the linear interpolation by depth between the two
    curves' values, each read by linear interpolation in y (the last p
    beyond the last point). Printed at fixed multiples of b."""

    MULTIPLES = [0.0, 0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875, 0.01,
                 0.01125, 0.0125, 0.01375, 0.015, 0.04, 0.075, 0.1]

    def __init__(self, b, top_curve, bottom_curve, fraction):
        self.b, self.top, self.bottom, self.fraction = b, top_curve, bottom_curve, fraction

    def p(self, y):
        y = _array(y)
        p_top = np.interp(y, *zip(*self.top))
        p_bottom = np.interp(y, *zip(*self.bottom))
        return p_top + (p_bottom - p_top) * self.fraction

    def printed_y(self):
        return np.array(self.MULTIPLES) * self.b
