"""Problems of the printed p-y curves: one per soil and rock model, each
curve printed at two depths (shallow, where the wedge or the surface
governs, and deep), static and cyclic where the model distinguishes them,
against the model's published equations worked out in pycurves.py."""

from __future__ import annotations

import numpy as np

import inputs as ip
import pycurves as py
from problem import (Problem, absolute, computed_series, expected_series, json_value,
                     plot_value, relative_to_peak, report_value, source)
from units import KN_M3_PER_PCI, KPA_PER_PSI

GROUP = "p-y curves"

CURVE_TOLERANCE = 1.0e-6
CURVE_REASON = (
    "the same equations from the same input in double precision: they differ by rounding and "
    "the unit conversions of the input (1e-12) and by constants written to ten digits (1e-9); "
    "1e-6 of the largest value catches a fault of any term")
DEFLECTION_REASON = ("multiples of the curve's reference deflections (y50, y_m, y_A, ...), "
                     "computed alike: 1e-6 of the largest")

# The piles of the p-y problems: elastic, so that only the soil is tested.
US_PILE = {"E": 29.0e6, "D": 24.0, "length": 60.0}
US_ROCK_PILE = {"E": 3.6e6, "D": 36.0, "length": 40.0}
SI_PILE = {"E": 2.5e7, "D": 610.0, "length": 20.0}  # D in mm
SI_ROCK_PILE = {"E": 2.5e7, "D": 900.0, "length": 12.0}

PCF, PSF = 1.0 / 1728.0, 1.0 / 144.0  # to lb/in^3 and lb/in^2


def _doc(item) -> str:
    """The equations a model's oracle states, on one line."""
    return " ".join(item.__doc__.split())


def _section(pile) -> list[str]:
    return ip.sections(ip.elastic(pile["length"], pile["E"], pile["D"]))


def _input(title: str, us: bool, pile: dict, soil: list[str], depths, cycles=None,
           load: float | None = None) -> list[str]:
    load = (10000.0 if us else 50.0) if load is None else load
    # The load case only has to converge: the usual tolerance of 1e-5 in.
    tolerance = 1.0e-5 if us else 2.54e-7
    return ip.input_file(title, ip.options(us=us, cycles=cycles, print_py=True,
                                           tolerance=tolerance),
                         _section(pile), soil, ip.load_cases((1, load, 0.0, 0.0)),
                         ip.printed_depths(depths))


class PyProblem:
    """A p-y problem: its runs, and per run the printed depths with the
    expected curve at each."""

    def __init__(self, pid: str, order: int, title: str, purpose: str, citations, equations):
        self.problem = Problem(pid, GROUP, order, title, purpose,
                               source("published equations", citations, equations))

    def run(self, name: str, description: str, lines: list[str], curves, us: bool,
            statuses=(0,)):
        """`curves`: (depth in the input's unit, label, the model oracle)."""
        p = self.problem
        p.run(name, description, lines, statuses)
        length_unit, force_unit = ("in", "lb/in") if us else ("m", "kN/m")
        scale = 12.0 if us else 1.0
        for depth, label, curve in curves:
            internal = depth * scale
            where = f"py_curves/[depth={ip.num(internal)}]"
            y = curve.printed_y()
            p.check(f"{name}, {label}: printed deflections", name, json_value(f"{where}/y"), y,
                    relative_to_peak(CURVE_TOLERANCE), DEFLECTION_REASON, length_unit)
            p.check(f"{name}, {label}: soil resistance", name, json_value(f"{where}/p"),
                    curve.p(y), relative_to_peak(CURVE_TOLERANCE), CURVE_REASON, force_unit)
            if depth == curves[0][0]:
                # The plot output file, which a host draws, holds the same curve.
                p.check(f"{name}, {label}: soil resistance in the plot output file", name,
                        plot_value(f"{where}/p"), curve.p(y), relative_to_peak(CURVE_TOLERANCE),
                        "the plot file writes 7 significant digits (0.1234567E+03), a rounding "
                        "of up to 5e-7 of a value; 1e-6 of the largest", force_unit)
            dense = np.linspace(0.0, float(np.max(y)), 150)
            p.figure(f"p-y curve at {label}, run {name}", f"Deflection y ({length_unit})",
                     f"Soil resistance p ({force_unit})",
                     [expected_series("published equations", dense, curve.p(dense)),
                      computed_series("Ravok, printed curve", name, json_value(f"{where}/y"),
                                      json_value(f"{where}/p"))])

    def static_and_cyclic(self, title: str, us: bool, pile: dict, soil: list[str], depths,
                          curve_at, cycles: int = 100, label=None) -> None:
        """A static and a cyclic run printing curves at `depths` (in the
        input's unit); `curve_at(depth, cycles or None)` is the expected
        curve, `label(depth, curve)` its name (default: the depth)."""
        unit = "ft" if us else "m"
        label = label or (lambda depth, curve: f"{depth:g} {unit}")
        for name, n in (("static", None), ("cyclic", cycles)):
            curves = [(d, label(d, c), c) for d, c in ((d, curve_at(d, n)) for d in depths)]
            self.run(name, f"{name} loading" + (f", {n} cycles" if n else ""),
                     _input(f"{title}, {name}", us, pile, soil, depths, n), curves, us)

    @property
    def data(self) -> dict:
        return self.problem.data


def soft_clay() -> dict:
    """Matlock (1970), US units: c grows from 400 to 1000 psf over 60 ft."""
    q = PyProblem("py-soft-clay", 1, "Soft clay (Matlock 1970), static and cyclic",
                  "The printed p-y curves of soft clay at 4 ft (wedge: N_p below 9, above the "
                  "transition depth of the cyclic curve) and 30 ft (flow around: N_p capped at "
                  "9), under static and cyclic loading.",
                  ["Matlock, H. (1970). Correlations for design of laterally loaded piles in soft "
                   "clay. Offshore Technology Conference, Houston, paper OTC 1204."],
                  [_doc(py.SoftClay)])
    gamma, eps50, b = 50.0, 0.01, US_PILE["D"]
    soil = ip.layers(ip.layer(1, 0.0, 60.0, [gamma, 400.0, eps50], [gamma, 1000.0, eps50]))

    def c_at(depth_ft):
        return (400.0 + 600.0 * depth_ft / 60.0) * PSF

    q.static_and_cyclic("Soft clay p-y curves", True, US_PILE, soil, [4.0, 30.0],
                        lambda d, n: py.SoftClay(b, c_at(d), gamma * PCF, eps50, d * 12.0,
                                                 cyclic=n is not None))
    return q.data


def soft_clay_j() -> dict:
    """API form with J = 0.25, SI units."""
    q = PyProblem("py-soft-clay-j", 2, "Soft clay with input J (API), static and cyclic",
                  "The printed p-y curves of soft clay with J = 0.25 in SI units at 1.5 m and "
                  "10 m, static and cyclic (the API list of cyclic deflections).",
                  ["Matlock, H. (1970), OTC 1204, with the factor J as adopted in API RP 2A-WSD "
                   "(Recommended Practice for Planning, Designing and Constructing Fixed Offshore "
                   "Platforms), sec. 6.8."],
                  [_doc(py.SoftClay)])
    gamma, eps50, J, b = 8.0, 0.01, 0.25, SI_PILE["D"] / 1000.0
    soil = ip.layers(ip.layer(2, 0.0, 20.0, [gamma, 20.0, eps50, J], [gamma, 50.0, eps50, J]))
    q.static_and_cyclic("Soft clay with J", False, SI_PILE, soil, [1.5, 10.0],
                        lambda d, n: py.SoftClay(b, 20.0 + 30.0 * d / 20.0, gamma, eps50, d, J=J,
                                                 cyclic=n is not None, api_list=True))
    return q.data


def stiff_clay_free_water() -> dict:
    q = PyProblem("py-stiff-clay-free-water", 3,
                  "Stiff clay with free water (Reese, Cox and Koop 1975), static and cyclic",
                  "The printed p-y curves of stiff clay below free water at 5 ft (wedge, "
                  "A_s from its chart) and 25 ft (flow around, A_s = 0.6), static and cyclic.",
                  ["Reese, L. C., Cox, W. R., and Koop, F. D. (1975). Field testing and analysis "
                   "of laterally loaded piles in stiff clay. Offshore Technology Conference, "
                   "Houston, paper OTC 2312.",
                   "A_s and A_c as the cubic fits of their chart (docs/guide/soil-models.md)."],
                  [_doc(py.StiffClayFreeWater)])
    gamma, c, eps50, k, b = 62.0, 2000.0, 0.005, 1000.0, US_PILE["D"]
    soil = ip.layers(ip.layer(3, 0.0, 60.0, [gamma, c, eps50, k]))
    q.static_and_cyclic("Stiff clay with free water", True, US_PILE, soil, [5.0, 25.0],
                        lambda d, n: py.StiffClayFreeWater(b, c * PSF, c * PSF, gamma * PCF,
                                                           eps50, k, d * 12.0,
                                                           cyclic=n is not None))
    return q.data


def stiff_clay_no_free_water(with_k: bool) -> dict:
    if with_k:
        q = PyProblem("py-stiff-clay-initial-k", 5,
                      "Stiff clay without free water with initial k, static and cyclic",
                      "The Welch and Reese curve bounded by the initial line k z y, at 3 ft "
                      "and 20 ft, static and cyclic (100 cycles), US units.",
                      ["Welch, R. C., and Reese, L. C. (1972). Laterally loaded behavior of "
                       "drilled shafts. Research Report 3-5-65-89, Center for Highway Research, "
                       "University of Texas at Austin; with an initial straight line of slope "
                       "k z (docs/guide/soil-models.md, type 5)."],
                      [_doc(py.StiffClayNoFreeWater), "p := min(p, k z y)"])
        gamma, c, eps50, k, b = 125.0, 2500.0, 0.005, 1000.0, US_PILE["D"]
        soil = ip.layers(ip.layer(5, 0.0, 60.0, [gamma, c, eps50, k]))
        q.static_and_cyclic("Stiff clay with k", True, US_PILE, soil, [3.0, 20.0],
                            lambda d, n: py.StiffClayNoFreeWater(b, c * PSF, gamma * PCF, eps50,
                                                                 d * 12.0, n or 1.0, k=k))
        return q.data
    q = PyProblem("py-stiff-clay-no-free-water", 4,
                  "Stiff clay without free water (Welch and Reese 1972), static and cyclic",
                  "The printed p-y curves of stiff clay above the water table in SI units at "
                  "1 m (wedge) and 8 m (flow around), static and cyclic (100 cycles).",
                  ["Welch, R. C., and Reese, L. C. (1972). Laterally loaded behavior of drilled "
                   "shafts. Research Report 3-5-65-89, Center for Highway Research, University "
                   "of Texas at Austin."],
                  [_doc(py.StiffClayNoFreeWater)])
    gamma, c, eps50, b = 19.0, 100.0, 0.005, SI_PILE["D"] / 1000.0
    soil = ip.layers(ip.layer(4, 0.0, 20.0, [gamma, c, eps50]))
    q.static_and_cyclic("Stiff clay without free water", False, SI_PILE, soil, [1.0, 8.0],
                        lambda d, n: py.StiffClayNoFreeWater(b, c, gamma, eps50, d, n or 1.0))
    return q.data


def reese_sand() -> dict:
    q = PyProblem("py-sand-reese", 6, "Sand (Reese, Cox and Koop 1974), static and cyclic",
                  "The printed p-y curves of submerged dense sand (phi = 35 degrees, "
                  "k = 125 lb/in^3) "
                  "at 4 ft (wedge) and 45 ft (flow around), static and cyclic.",
                  ["Reese, L. C., Cox, W. R., and Koop, F. D. (1974). Analysis of laterally "
                   "loaded piles in sand. Offshore Technology Conference, Houston, paper OTC 2080 "
                   "(the coefficients A and B, read from its figures, as tabulated in the model "
                   "notes)."],
                  [_doc(py.sand_wedge), _doc(py.ReeseSand)])
    gamma, phi, k, b = 60.0, 35.0, 125.0, US_PILE["D"]
    soil = ip.layers(ip.layer(6, 0.0, 60.0, [gamma, phi, k]))
    q.static_and_cyclic("Reese sand", True, US_PILE, soil, [4.0, 45.0],
                        lambda d, n: py.ReeseSand(b, gamma * PCF, phi, k, d * 12.0,
                                                  cyclic=n is not None))
    return q.data


def api_sand() -> dict:
    q = PyProblem("py-sand-api", 7, "API sand (O'Neill and Murchison 1983), static and cyclic",
                  "The printed p-y curves of API sand (phi = 33 degrees, k = 16300 kN/m^3) in SI "
                  "units at 2 m (wedge) and 12 m (flow around), static and cyclic.",
                  ["API RP 2A-WSD (2000). Recommended Practice for Planning, Designing and "
                   "Constructing Fixed Offshore Platforms, sec. 6.8, after O'Neill, M. W., and "
                   "Murchison, J. M. (1983), An evaluation of p-y relationships in sands, report "
                   "to the American Petroleum Institute."],
                  [_doc(py.ApiSand), _doc(py.sand_wedge)])
    gamma, phi, k, b = 10.0, 33.0, 16300.0, SI_PILE["D"] / 1000.0
    soil = ip.layers(ip.layer(7, 0.0, 20.0, [gamma, phi, k]))
    q.static_and_cyclic("API sand", False, SI_PILE, soil, [2.0, 12.0],
                        lambda d, n: py.ApiSand(b, gamma, phi, k, d, cyclic=n is not None))
    return q.data


def liquefied_sand() -> dict:
    q = PyProblem("py-liquefied-sand", 8, "Liquefied sand (Rollins et al. 2005), SI and US",
                  "The printed p-y curves of liquefied sand at 1 m (below the limit of 15 kN/m "
                  "per unit diameter factor) and 3 m (at the limit), in an SI run and in the US "
                  "run of the same soil.",
                  ["Rollins, K. M., Gerber, T. M., Lane, J. D., and Ashford, S. A. (2005). "
                   "Lateral resistance of a full-scale pile group in liquefied sand. J. Geotech. "
                   "Geoenviron. Eng., ASCE, 131(1)."],
                  [_doc(py.Rollins), _doc(py.LiquefiedSand)])
    b = SI_PILE["D"] / 1000.0
    soil_si = ip.layers(ip.layer(8, 0.0, 5.0, [9.0]), ip.layer(6, 5.0, 20.0, [10.0, 36.0, 33900.0]))
    depths_si = [1.0, 3.0]
    curves = [(d, f"{d:g} m", py.LiquefiedSand(b, d, us=False)) for d in depths_si]
    q.run("SI", "SI units, liquefied sand from 0 to 5 m over dense sand",
          _input("Liquefied sand, SI", False, SI_PILE, soil_si, depths_si), curves, False)
    # The same soil in US units: 0.61 m = 24.0157 in, depths in ft.
    ft = 1.0 / 0.3048
    pile_us = {"E": 29.0e6, "D": 24.0, "length": 60.0}
    soil_us = ip.layers(ip.layer(8, 0.0, 5.0 * ft, [57.0]),
                        ip.layer(6, 5.0 * ft, 60.0, [64.0, 36.0, 125.0]))
    depths_us = [1.0 * ft, 3.0 * ft]
    curves = [(d, f"{d:.4g} ft", py.LiquefiedSand(pile_us["D"], d * 12.0, us=True))
              for d in depths_us]
    q.run("US", "US customary units, the same depths", _input(
        "Liquefied sand, US", True, pile_us, soil_us, depths_us), curves, True)
    return q.data


def hybrid_liquefied_sand() -> dict:
    q = PyProblem("py-hybrid-liquefied-sand", 9,
                  "Hybrid liquefied sand (Franke and Rollins 2013)",
                  "The printed p-y curves of the hybrid model (the lower of the dilative curve "
                  "and a residual-strength curve) at 1 m, 2.5 m and 4 m, where the two curves "
                  "meet in three different ways (cases 2, 4 and 1 of the model notes), with the "
                  "residual strength (5 to 35 kPa) and eps50 given, SI units.",
                  ["Franke, K. W., and Rollins, K. M. (2013). Simplified hybrid p-y spring model "
                   "for liquefied soils. J. Geotech. Geoenviron. Eng., ASCE.",
                   "Rollins et al. (2005), as for the liquefied sand."],
                  [_doc(py.HybridLiquefiedSand), _doc(py.Rollins),
                   "printed deflections by the case of the two curves' intersections (the model "
                   "notes, docs/liquefied-and-cemented-py-models.md)"])
    b = SI_PILE["D"] / 1000.0
    gamma, blows, eps50 = 9.0, 10.0, 0.02
    sr_top, sr_bottom = 5.0, 35.0  # kPa at 0 and 6 m
    soil = ip.layers(ip.layer(9, 0.0, 6.0, [gamma, blows, sr_top, eps50],
                              [gamma, blows, sr_bottom, eps50]),
                     ip.layer(6, 6.0, 20.0, [10.0, 36.0, 33900.0]))
    curves = []
    depths = [1.0, 2.5, 4.0]
    for d in depths:
        Sr = sr_top + (sr_bottom - sr_top) * d / 6.0
        curve = py.HybridLiquefiedSand(b, d, gamma, Sr, eps50)
        curves.append((d, f"{d:g} m (case {curve.case})", curve))
    q.run("SI", "SI units", _input("Hybrid liquefied sand", False, SI_PILE, soil, depths),
          curves, False)
    return q.data


def weak_rock() -> dict:
    q = PyProblem("py-weak-rock", 10, "Weak rock (Reese 1997)",
                  "The printed p-y curves of weak rock under 10 ft of sand at 12 ft (2 ft into "
                  "the rock, shallow resistance) and 30 ft (deeper than 3b), US units.",
                  ["Reese, L. C. (1997). Analysis of laterally loaded piles in weak rock. "
                   "J. Geotech. Geoenviron. Eng., ASCE, 123(11)."],
                  [_doc(py.WeakRock)])
    b, qu, Eir, rqd, krm = US_ROCK_PILE["D"], 400.0, 100000.0, 50.0, 0.0005
    soil = ip.layers(ip.layer(6, 0.0, 10.0, [115.0, 34.0, 90.0]),
                     ip.layer(10, 10.0, 50.0, [140.0, qu, Eir, rqd, krm]))
    curves = [(d, f"{d:g} ft", py.WeakRock(b, qu, Eir, rqd, krm, (d - 10.0) * 12.0 + 1.0e-8))
              for d in (12.0, 30.0)]
    q.run("US", "US customary units", _input("Weak rock", True, US_ROCK_PILE, soil, [12.0, 30.0],
                                             load=20000.0), curves, True)
    return q.data


def vuggy_limestone() -> dict:
    q = PyProblem("py-vuggy-limestone", 11, "Strong rock, vuggy limestone (Reese and Nyman 1978)",
                  "The printed p-y curves of vuggy limestone under 8 ft of stiff clay at 10 ft "
                  "and 30 ft, US units.",
                  ["Reese, L. C., and Nyman, K. J. (1978), field load tests of drilled shafts in "
                   "vuggy limestone at Islamorada, Florida (report, University of Texas at "
                   "Austin)."],
                  [_doc(py.VuggyLimestone)])
    b, qu = US_ROCK_PILE["D"], 2000.0
    soil = ip.layers(ip.layer(4, 0.0, 8.0, [120.0, 2000.0, 0.005]),
                     ip.layer(11, 8.0, 50.0, [150.0, qu]))
    curves = [(d, f"{d:g} ft", py.VuggyLimestone(b, qu)) for d in (10.0, 30.0)]
    q.run("US", "US customary units", _input("Vuggy limestone", True, US_ROCK_PILE, soil,
                                             [10.0, 30.0], load=20000.0), curves, True)
    return q.data


def _average_unit_weight(layers_gamma, x):
    """Mean effective unit weight from the ground surface (0) to x of layers
    (top, bottom, gamma) of constant unit weight."""
    total = 0.0
    for top, bottom, gamma in layers_gamma:
        if x > top:
            total += gamma * (min(x, bottom) - top)
    return total / x


def massive_rock() -> dict:
    q = PyProblem("py-massive-rock", 12, "Massive rock (Liang, Yang and Nusairat 2009)",
                  "The printed p-y curves of massive rock (a sandstone of 10 MPa, m_i = 17, "
                  "GSI = 30) under 3 m of stiff clay at 3.1 m (0.1 m into the rock, where the "
                  "wedge governs) and 8 m (where the flow around the pile governs), SI units.",
                  ["Liang, R., Yang, K., and Nusairat, J. (2009). p-y criterion for rock mass. "
                   "J. Geotech. Geoenviron. Eng., ASCE, 135(1).",
                   "Hoek, E., Carranza-Torres, C., and Corkum, B. (2002). Hoek-Brown failure "
                   "criterion, 2002 edition (m_b, s, a); m_i = 17 for sandstone, from Hoek and "
                   "Brown's table of m_i."],
                  [_doc(py.MassiveRock)])
    pile = SI_ROCK_PILE
    b = pile["D"] / 1000.0
    EI = pile["E"] * ip.circle_inertia(b)
    top, sigma_ci, nu, gsi, Ei = 3.0, 10000.0, 0.25, 30.0, 1.0e6
    soil = ip.layers(ip.layer(4, 0.0, top, [19.0, 100.0, 0.005]),
                     ip.layer(13, top, 15.0, [24.0, sigma_ci, 10, nu, gsi, Ei, 0.0]))
    profile = [(0.0, top, 19.0), (top, 15.0, 24.0)]
    curves = []
    for d in (3.1, 8.0):
        H = d - top
        third = top + H / 3.0
        curve = py.MassiveRock(
            b, EI, sigma_ci, nu, 17.0, gsi, Ei, 0.0, H,
            gamma_node=_average_unit_weight(profile, d),
            sigma_top=_average_unit_weight(profile, top) * top,
            sigma_h3=third * _average_unit_weight(profile, third),
            sigma_z=d * _average_unit_weight(profile, d), us=False)
        governs = "wedge" if curve.pus < curve.pud else "flow around"
        curves.append((d, f"{d:g} m ({governs})", curve))
    q.run("SI", "SI units, rock type 10 (sandstones)",
          _input("Massive rock", False, pile, soil, [3.1, 8.0], load=100.0), curves, False)
    return q.data


def piedmont() -> dict:
    q = PyProblem("py-piedmont", 13, "Piedmont residual soil (Simpson and Brown 2003)",
                  "The printed p-y curves of Piedmont residual soil from a dilatometer modulus "
                  "growing from 20 to 35 MPa, at 2 m and 8 m, SI units.",
                  ["Simpson, M., and Brown, D. A. (2003), p-y curves for Piedmont residual soils "
                   "(the curve and the field-test correlations as given in the model notes)."],
                  [_doc(py.Piedmont),
                   "E_py = 0.076 E_D per inch (E_D in psi, E_py in lb/in^3), converted exactly to "
                   "kN/m^3"])
    b = SI_PILE["D"] / 1000.0
    soil = ip.layers(ip.layer(12, 0.0, 21.0, [18.0, 3, 15.0, 5000.0, 20000.0, 10000.0],
                              [18.5, 3, 25.0, 8000.0, 35000.0, 16000.0]))

    def e_py(depth):
        ed = 20000.0 + 15000.0 * depth / 21.0  # kPa
        return 0.076 * (ed / KPA_PER_PSI) * KN_M3_PER_PCI

    curves = [(d, f"{d:g} m", py.Piedmont(b, e_py(d))) for d in (2.0, 8.0)]
    q.run("SI", "SI units, dilatometer test", _input("Piedmont residual soil", False, SI_PILE,
                                                      soil, [2.0, 8.0]), curves, False)
    return q.data


def loess() -> dict:
    q = PyProblem("py-loess", 14, "Loess (Johnson et al. 2006), static and 10 cycles",
                  "The printed p-y curves of loess from a cone tip resistance growing from 200 "
                  "to 450 psi, at 1 ft (within two diameters of the pile head, where q_c is "
                  "reduced) and 20 ft, static and after 10 cycles, US units.",
                  ["Johnson et al. (2006), p-y curves for loess in Kansas from the cone tip "
                   "resistance (as given in the model notes)."],
                  [_doc(py.Loess)])
    b = US_PILE["D"]
    soil = ip.layers(ip.layer(14, 0.0, 70.0, [100.0, 200.0], [105.0, 450.0]))
    q.static_and_cyclic("Loess", True, US_PILE, soil, [1.0, 20.0],
                        lambda d, n: py.Loess(b, 200.0 + 250.0 * d / 70.0, d * 12.0, n or 1.0),
                        cycles=10)
    return q.data


def cemented_silt() -> dict:
    q = PyProblem("py-cemented-c-phi", 15, "Cemented c-phi soil, static and cyclic",
                  "The printed p-y curves of a soil with cohesion and friction (c = 400 psf, "
                  "phi = 30 degrees, k from 150 lb/in^3 at the surface to 20 lb/in^3 at 60 ft) "
                  "at 3 ft, 30 ft and 50 ft, where the curve is of its three types (parabolic, "
                  "tri-linear, bi-linear), static and cyclic, US units.",
                  ["The sand wedge and flow-around resistances of Reese, Cox and Koop (1974), "
                   "OTC 2080, with the cohesive resistance of Matlock (1970), OTC 1204, combined "
                   "as in the model notes (docs/liquefied-and-cemented-py-models.md)."],
                  [_doc(py.CementedSilt), _doc(py.sand_wedge)])
    gamma, c, phi, eps50, b = 115.0, 400.0, 30.0, 0.005, US_PILE["D"]
    k_top, k_bottom = 150.0, 20.0
    soil = ip.layers(ip.layer(15, 0.0, 60.0, [gamma, c, phi, eps50, k_top],
                              [gamma, c, phi, eps50, k_bottom]))

    def k_at(depth_ft):
        return k_top + (k_bottom - k_top) * depth_ft / 60.0

    q.static_and_cyclic("Cemented c-phi soil", True, US_PILE, soil, [3.0, 30.0, 50.0],
                        lambda d, n: py.CementedSilt(b, gamma * PCF, c * PSF, phi, k_at(d),
                                                     d * 12.0, cyclic=n is not None),
                        label=lambda d, curve: f"{d:g} ft (type {curve.type})")
    return q.data


def elastic_subgrade() -> dict:
    q = PyProblem("py-elastic-subgrade", 16, "Elastic subgrade",
                  "The printed p-y lines of an elastic subgrade whose modulus grows from 200 to "
                  "600 lb/in^3, at 10 ft and 40 ft.",
                  ["Winkler's spring, as in Hetényi, M. (1946), Beams on Elastic Foundation, "
                   "ch. I."], [_doc(py.ElasticSubgrade)])
    b = US_PILE["D"]
    soil = ip.layers(ip.layer(16, 0.0, 70.0, [120.0, 200.0], [125.0, 600.0]))
    curves = [(d, f"{d:g} ft", py.ElasticSubgrade(b, 200.0 + 400.0 * d / 70.0)) for d in (10.0, 40.0)]
    q.run("US", "US customary units", _input("Elastic subgrade", True, US_PILE, soil,
                                             [10.0, 40.0]), curves, True)
    return q.data


def user_curves() -> dict:
    q = PyProblem("py-user-input", 17, "User-input p-y curves",
                  "The curves printed at 7 m and 14 m of a layer whose p-y curves are given at "
                  "its top (0 m) and bottom (21 m): interpolation in y along each curve and "
                  "between the curves by depth.",
                  ["The user's own curves (docs/guide/soil-models.md, type 17)."],
                  [_doc(py.UserCurves)])
    top = [(0.0, 0.0), (0.002, 20.0), (0.005, 40.0), (0.02, 70.0), (0.10, 90.0)]
    bottom = [(0.0, 0.0), (0.001, 60.0), (0.003, 150.0), (0.01, 300.0), (0.04, 450.0),
              (0.20, 500.0)]
    soil = ["1", "17 0.0 21.0", f"18.0 {len(top)}"] + [f"{ip.num(y)} {ip.num(p)}" for y, p in top]
    soil += [f"19.0 {len(bottom)}"] + [f"{ip.num(y)} {ip.num(p)}" for y, p in bottom]
    b = SI_PILE["D"] / 1000.0
    curves = [(d, f"{d:g} m", py.UserCurves(b, top, bottom, d / 21.0)) for d in (7.0, 14.0)]
    q.run("SI", "SI units", _input("User-input p-y curves", False, SI_PILE, soil, [7.0, 14.0]),
          curves, False)
    return q.data


def problems() -> list[dict]:
    return [soft_clay(), soft_clay_j(), stiff_clay_free_water(), stiff_clay_no_free_water(False),
            stiff_clay_no_free_water(True), reese_sand(), api_sand(), liquefied_sand(),
            hybrid_liquefied_sand(), weak_rock(), vuggy_limestone(), massive_rock(), piedmont(),
            loess(), cemented_silt(), elastic_subgrade(), user_curves(), layering_correction()]


def _simpson(f, a: float, b: float, intervals: int) -> float:
    """Composite Simpson rule with an even number of intervals."""
    x = np.linspace(a, b, intervals + 1)
    y = np.array([f(v) for v in x])
    return float((b - a) / intervals / 3.0 * (y[0] + y[-1] + 4.0 * y[1:-1:2].sum() +
                                               2.0 * y[2:-1:2].sum()))


def layering_correction() -> dict:
    """Georgiadis (1983): soft clay over stiff clay. The stiff clay's top is
    given the equivalent depth h at which its own ultimate resistance,
    integrated from its own ground surface, equals the integral F0 of the
    soft clay's over its thickness."""
    from scipy.integrate import quad
    from scipy.optimize import brentq

    b, gamma = US_PILE["D"], 60.0 * PCF
    top_ft = 10.0
    t = top_ft * 12.0

    def c_soft(d):  # psi, 500 to 1000 psf over the soft layer
        return (500.0 + 500.0 * d / t) * PSF

    def pu(z, c):  # Matlock's form with J = 0.5, as the Welch criterion has it
        return min((3.0 + gamma * z / c + 0.5 * z / b) * c * b, 9.0 * c * b)

    F0 = quad(lambda d: pu(d, c_soft(d)), 0.0, t, points=[], epsrel=1e-12, limit=200)[0]
    c_top = 1000.0 * PSF  # the stiff clay's strength at its top

    def integral(h):
        return quad(lambda z: pu(z, c_top), 0.0, h, epsrel=1e-12, limit=200)[0]

    h_eq = brentq(lambda h: integral(h) - F0, 0.0, 10.0 * t, xtol=1e-12)
    # The engine integrates F0 by Simpson's rule over 100 intervals and
    # finds h by trapezoids of 1 cm with a linear interpolation of the root.
    simpson_error = abs(_simpson(lambda d: pu(d, c_soft(d)), 0.0, t, 100) - F0)
    step = 0.39370078740157477
    root_error = step**2 * (gamma * b + 0.5 * c_top) / (8.0 * pu(h_eq, c_top))
    depth_error = simpson_error / pu(h_eq, c_top) + root_error
    q = PyProblem("layering-correction-clay-over-clay", 1,
                  "Layering correction: soft clay over stiff clay (Georgiadis 1983)",
                  "A stiff clay below 10 ft of soft clay takes its wedge resistance at an "
                  "equivalent depth: the printed p-y curve at 15 ft (5 ft into the stiff clay) "
                  "against the Welch and Reese curve at the equivalent depth computed here, and "
                  "the equivalent depth printed with the curve.",
                  ["Georgiadis, M. (1983). Development of p-y curves for layered soils. Proc. "
                   "Conf. on Geotechnical Practice in Offshore Engineering, ASCE, Austin.",
                   "Welch and Reese (1972), as for the stiff clay without free water."],
                  ["F0 = integral from 0 to 10 ft of p_u,soft(z) dz, "
                   "p_u = min((3 + gamma' z / c + 0.5 z / b) c b, 9 c b), c of the soft clay at z",
                   "h: integral from 0 to h of p_u,stiff(z) dz = F0, with the stiff clay's "
                   "strength at its top (1000 psf)",
                   f"F0 = {F0:.6g} lb, h = {h_eq / 12.0:.6g} ft (its true depth: {top_ft:g} ft)",
                   "the curve at x: the Welch and Reese curve at z = h + (x - 10 ft)"])
    q.problem.data["group"] = "Layering correction"
    soil = ip.layers(ip.layer(1, 0.0, top_ft, [60.0, 500.0, 0.01], [60.0, 1000.0, 0.01]),
                     ip.layer(4, top_ft, 60.0, [60.0, 1000.0, 0.005], [60.0, 2000.0, 0.005]))
    depth = 15.0
    z = h_eq + (depth - top_ft) * 12.0
    c = (1000.0 + 1000.0 * (depth - top_ft) / 50.0) * PSF
    curve = py.StiffClayNoFreeWater(b, c, gamma, 0.005, z)
    slope = gamma * b + 0.5 * c  # dp_u/dz below the cap 9 c b
    p_tol = max(3.0 * slope * depth_error / curve.pu, 1.0e-6)
    lines = ip.input_file("Layering correction, soft clay over stiff clay",
                          ip.options(us=True, print_py=True, tolerance=1e-5,
                                     extra=["UseLayeringCorrection YES"]),
                          _section(US_PILE), soil, ip.load_cases((1, 10000.0, 0.0, 0.0)),
                          ip.printed_depths([depth]))
    p = q.problem
    p.run("US", "US customary units, layering correction on", lines)
    where = f"py_curves/[depth={ip.num(depth * 12.0)}]"
    p.check("equivalent depth of the curve below the ground surface", "US",
            report_value("Equiv. depth of p-y curve below ground surface"), z / 12.0,
            absolute(round(0.0005 + 3.0 * depth_error / 12.0, 6)),
            "printed with 3 decimals in ft (0.0005 ft), plus three times the error of the "
            f"engine's integration (Simpson's rule over 100 intervals: {simpson_error:.2g} lb of "
            f"F0) and root search (1-cm trapezoids: {root_error:.2g} in), computed here", "ft")
    y = curve.printed_y()
    p.check("curve at 15 ft: printed deflections", "US", json_value(f"{where}/y"), y,
            relative_to_peak(CURVE_TOLERANCE), "y50 does not depend on the depth: " +
            DEFLECTION_REASON, "in")
    p.check("curve at 15 ft: soil resistance", "US", json_value(f"{where}/p"), curve.p(y),
            relative_to_peak(round(p_tol, 7)),
            "p_u grows by (gamma' b + 0.5 c) per inch of depth; the engine's integration and "
            f"root search place the equivalent depth within {depth_error:.2g} in (computed "
            "here), three times that in p_u", "lb/in")
    true = py.StiffClayNoFreeWater(b, c, gamma, 0.005, depth * 12.0)
    dense = np.linspace(0.0, float(y[-1]), 300)
    p.figure("p-y curve at 15 ft", "Deflection y (in)", "Soil resistance p (lb/in)", [
        expected_series(f"equivalent depth {z / 12.0:.3f} ft", dense, curve.p(dense)),
        expected_series("true depth 15 ft (no correction)", dense, true.p(dense)),
        computed_series("Ravok", "US", json_value(f"{where}/y"), json_value(f"{where}/p"))])
    return p.data
