"""Problems of the section analyses: an elastic-perfectly plastic steel pipe
and H-pile against Z fy and the exact moment-curvature relation of their
sections, and a reinforced-concrete shaft against strain compatibility."""

from __future__ import annotations

import math

import numpy as np

import inputs as ip
from problem import (Problem, absolute, at, computed_series, expected_series, json_value, relative,
                     report_value, source)
from section_forms import (ReinforcedCircle, SteelSection, circle_bar_depths, curvature_steps,
                           h_strong_width, pipe_width, plastic_modulus_h_strong,
                           plastic_modulus_pipe)

GROUP = "Sections"


def _bending_input(title: str, section: list[str], thrusts_lb) -> list[str]:
    return ip.input_file(
        title, ip.options(eionly=True), ip.sections(section), ["0"], ["0"],
        ["AXIAL THRUST LOADS", str(len(thrusts_lb))] +
        [f"{k} {ip.num(t)}" for k, t in enumerate(thrusts_lb, start=1)])


def _steel_problem(pid, order, title, purpose, citation, section_lines, steel: SteelSection,
                   Z, area, c_increment, thrusts_kips, label) -> dict:
    E, Fy = steel.E, steel.Fy
    p = Problem(pid, GROUP, order, title, purpose, source("closed form", citation, [
        "steel elastic-perfectly plastic: sigma = E eps, |sigma| <= Fy (E = "
        f"{E:g} ksi, Fy = {Fy:g} ksi)",
        "plane sections: eps = phi (x - y); the neutral axis x from N(x) = P; M = integral of "
        "sigma (D/2 - y) dA over the section, integrated exactly (adaptive quadrature)",
        f"plastic modulus Z = {Z:.6f} in^3, Mp = Z Fy = {Z * Fy:.6g} in-kips (the limit of M as "
        "phi grows, at P = 0)",
        "the table's curvatures: d = (1.7 Fy/E - P/(A E)) / (80 c), c the distance of the "
        "extreme fibre (docs/moment-curvature.md), steps d, 2d from point "
        "40, 8d from 80, 48d from 120; the last point is the first whose largest strain reaches "
        "5 Fy/E - P/(A E), and its moment is the nominal capacity"]))
    run = p.run("bending", "bending properties only, axial thrusts " +
                ", ".join(f"{t:g}" for t in thrusts_kips) + " kips",
                _bending_input(title, section_lines, [1000.0 * t for t in thrusts_kips]))
    p.check("plastic modulus Z", run, report_value("Plastic Modulus, Z"), Z, relative(1e-6),
            "printed with 6 decimals", "in^3")
    p.check("plastic moment Z Fy", run, report_value("Plastic Moment Capacity = Fy Z"),
            Z * Fy, absolute(0.5), "printed to the unit (\"12428.\"): half a unit",
            "in-kips")
    p.check("axial capacity A Fy", run, json_value("sections/0/axial_capacities/Pn"),
            area * Fy, relative(1e-9), "A and Fy as given; rounding only", "kips")
    series = []
    for t, thrust in enumerate(thrusts_kips):
        where = f"sections/0/thrusts/{t}/points"
        d = (1.7 * Fy / E - thrust / (area * E)) / (80.0 * c_increment)
        limit = 5.0 * Fy / E - thrust / (area * E)
        grid = curvature_steps(d, 150)
        moments, strains = [], []
        for phi in grid:
            m, x = steel.moment(phi, thrust)
            moments.append(m)
            strains.append(max(abs(phi * x), abs(phi * (x - steel.D))))
            if strains[-1] >= limit:
                break
        count = len(moments)
        grid = grid[:count]
        margin = min(strains[-1] / limit - 1.0, 1.0 - strains[-2] / limit)
        if margin < 1e-4:
            raise ValueError("the stopping strain falls too close to a table point")
        slice_error = max(abs(steel.strip_moment(phi, steel.moment(phi, thrust)[1]) - m) / abs(m)
                          for phi, m in zip(grid, moments))
        tol = round(3.0 * slice_error, 7)
        reason = (f"the engine cuts the section into 100 slices; the same section summed over 100 "
                  f"strips departs from the exact integral by at most {slice_error:.2g} of M "
                  "(computed here), the tolerance is three times that")
        p.check(f"{label(thrust)}: curvatures of the table", run, json_value(f"{where}/curvature"),
                grid, relative(1e-9), "the documented steps; rounding only", "rad/in")
        p.check(f"{label(thrust)}: moment at every curvature", run,
                at(json_value(f"{where}/moment"), f"{where}/curvature", grid), moments,
                relative(tol), reason, "in-kips")
        p.check(f"{label(thrust)}: nominal moment capacity (last point, "
                f"{moments[-1] / (Z * Fy):.4f} Z Fy)", run,
                json_value(f"sections/0/thrusts/{t}/nominal_moment_capacity"), moments[-1],
                relative(tol), reason + f"; at P = 0 the capacity is Z Fy times "
                f"{moments[-1] / (Z * Fy):.4f}, the moment of the section at 5 times its yield "
                "curvature", "in-kips")
        dense = np.linspace(grid[0], grid[-1], 120)
        series.append(expected_series(f"exact, {label(thrust)}", dense,
                                      [steel.moment(phi, thrust)[0] for phi in dense],
                                      color=f"C{t}"))
        series.append(computed_series(f"Ravok, {label(thrust)}", run,
                                      json_value(f"{where}/curvature"),
                                      json_value(f"{where}/moment"), color=f"C{t}"))
    series.append(expected_series("Z Fy", [0.0, float(series[0]["x"][-1])], [Z * Fy, Z * Fy],
                                  color="0.4"))
    p.figure("Moment against curvature", "Curvature (rad/in)", "Moment (in-kips)", series)
    return p.data


def steel_pipe() -> dict:
    D, t, Fy, E = 24.0, 0.5, 45.0, 29000.0
    width, breaks = pipe_width(D, t)
    steel = SteelSection(width, breaks, D, E, Fy)
    area = math.pi / 4.0 * (D**2 - (D - 2 * t) ** 2)
    return _steel_problem(
        "section-steel-pipe", 1, "Steel pipe: moment-curvature and Z Fy",
        "A 24 in x 0.5 in steel pipe (Fy = 45 ksi) without and with an axial thrust of 500 kips: "
        "its plastic modulus and plastic moment, its axial capacity and its moment-curvature "
        "table against the exact relation of an elastic-perfectly plastic section.",
        ["The plastic modulus of a tube, Z = (D^3 - d^3)/6, and the moment of an elastic-"
         "perfectly plastic section (mechanics of materials)."],
        ip.steel_pipe(30.0, D, t, 1000.0 * Fy, 1000.0 * E), steel, plastic_modulus_pipe(D, t),
        area, D / 2.0, [0.0, 500.0], lambda q: f"thrust {q:g} kips")


def steel_h_pile() -> dict:
    bf, d, tf, tw, Fy, E = 14.7, 13.8, 0.615, 0.615, 50.0, 29000.0
    width, breaks = h_strong_width(bf, d, tf, tw)
    steel = SteelSection(width, breaks, d, E, Fy)
    area = 2.0 * bf * tf + (d - 2.0 * tf) * tw
    return _steel_problem(
        "section-steel-h-pile", 2, "Steel H-pile, strong axis: moment-curvature and Z Fy",
        "An H-pile (flanges 14.7 in x 0.615 in, depth 13.8 in, web 0.615 in, Fy = 50 ksi) bent "
        "about its strong axis without and with 300 kips of thrust: plastic modulus, plastic "
        "moment, axial capacity and moment-curvature table against the exact relation.",
        ["The plastic modulus of a doubly symmetric I-section about its strong axis, "
         "Z = b_f t_f (d - t_f) + t_w (d - 2 t_f)^2 / 4, and the moment of an elastic-"
         "perfectly plastic section (mechanics of materials)."],
        ip.steel_h_strong(30.0, bf, d, tf, tw, 1000.0 * Fy, 1000.0 * E), steel,
        plastic_modulus_h_strong(bf, d, tf, tw), area, d / 2.0, [0.0, 300.0],
        lambda q: f"thrust {q:g} kips")


def rc_shaft() -> dict:
    D, fc, fy, Es, count, db, Ab, cover = 36.0, 4.0, 60.0, 29000.0, 12, 1.128, 1.0, 3.0
    bars = circle_bar_depths(D, cover, db, count)
    rc = ReinforcedCircle(D, fc, fy, Es, bars, Ab)
    thrusts = [0.0, 500.0, 1500.0]
    p = Problem("section-rc-shaft", GROUP, 3, "Reinforced-concrete shaft: strain compatibility",
                "A 36-in drilled shaft (f'c = 4 ksi, 12 #9 bars of Grade 60 with 3 in of cover) "
                "under thrusts of 0, 500 and 1500 kips: the nominal moment capacity at a "
                "concrete strain of 0.003 and points of the moment-curvature relation against "
                "strain compatibility, and the nominal axial capacity.",
                source("closed form", [
                    "Strain compatibility with plane sections, ACI 318-19, sec. 22.2 (nominal "
                    "moment at an extreme compression strain of 0.003) and 22.4.2.2 (nominal "
                    "axial strength 0.85 f'c (Ag - As) + fy As).",
                    "Hognestad, E. (1951). A study of combined bending and axial load in "
                    "reinforced concrete members. Bulletin 399, University of Illinois "
                    "Engineering Experiment Station (the concrete stress-strain curve)."],
                    [" ".join(ReinforcedCircle.__doc__.split()),
                     "eps = phi (x - y), x from N(x) = P, M about mid-depth, both integrated "
                     "exactly over the circle and over each bar's circle",
                     "nominal moment capacity: M when the compression face reaches 0.003"]))
    run = p.run("bending", "bending properties only, thrusts 0, 500 and 1500 kips",
                _bending_input("Reinforced-concrete shaft", ip.drilled_shaft(
                    30.0, D, 1000.0 * fc, 0.75, 1000.0 * fy, 1000.0 * Es, count, db, Ab, cover),
                    [1000.0 * t for t in thrusts]))
    area = math.pi * D * D / 4.0
    p.check("nominal axial capacity 0.85 f'c (Ag - As) + fy As", run,
            json_value("sections/0/axial_capacities/Pn"),
            0.85 * fc * (area - count * Ab) + fy * count * Ab, relative(1e-9),
            "areas and strengths as given; rounding only", "kips")
    d = 1.25e-6 / 2.0  # rad/in: 1.25e-6 / n, n = 36 in / 24 in rounded up
    grid = curvature_steps(d, 150)
    series = []
    for t, thrust in enumerate(thrusts):
        phi_n, m_n, x_n = rc.at_strain(0.003, thrust)
        # The engine interpolates M linearly in the strain at the compression
        # face between the two table points around 0.003.
        # The face strain grows with the curvature: the first table point
        # at or beyond 0.003 is found by bisection.
        j = int(np.searchsorted(grid, phi_n))
        (m_lo, x_lo), (m_hi, x_hi) = rc.moment(grid[j - 1], thrust), rc.moment(grid[j], thrust)
        e_lo, e_hi = grid[j - 1] * x_lo, grid[j] * x_hi
        if not e_lo < 0.003 <= e_hi:
            raise ValueError("the table points do not bracket the strain 0.003")
        interpolated = m_lo + (m_hi - m_lo) * (0.003 - e_lo) / (e_hi - e_lo)
        bias = abs(interpolated - m_n) / m_n
        slice_error = abs(rc.strip_moment(phi_n, x_n) - m_n) / m_n
        tol = round(3.0 * (bias + slice_error), 6)
        p.check(f"thrust {thrust:g} kips: nominal moment capacity at eps_c = 0.003", run,
                json_value(f"sections/0/thrusts/{t}/nominal_moment_capacity"), m_n, relative(tol),
                f"three times the sum of the slicing error ({slice_error:.2g}: 100 strips against "
                f"the exact integral, computed here) and of the linear interpolation between the "
                f"table points around 0.003 ({bias:.2g}, the exact relation interpolated the same "
                "way)", "in-kips")
        # The table keeps its largest moment so far, so that the drop at
        # cracking leaves a plateau at the cracking moment M_cr: the points
        # compared lie where the cracked section carries more than M_cr.
        m_cr = rc.cracking_moment(thrust)
        chosen = [grid[k] for k in (j // 2, (3 * j) // 4, j - 1)]
        if rc.moment(chosen[0], thrust)[0] < 1.05 * m_cr:
            raise ValueError("a compared point lies on the cracking plateau")
        moments = []
        errors = []
        for phi in chosen:
            m, x = rc.moment(phi, thrust)
            moments.append(m)
            errors.append(abs(rc.strip_moment(phi, x) - m) / m)
        where = f"sections/0/thrusts/{t}/points"
        p.check(f"thrust {thrust:g} kips: moment at three curvatures of the table beyond "
                f"the cracking moment ({m_cr:.5g} in-kips)", run,
                at(json_value(f"{where}/moment"), f"{where}/curvature", chosen), moments,
                relative(round(3.0 * max(errors), 6)),
                f"three times the slicing error at these curvatures ({max(errors):.2g}, 100 "
                "strips against the exact integral)", "in-kips")
        # The table keeps its largest moment so far (the plateau at M_cr):
        # the expected curve is drawn the same way.
        dense = np.linspace(grid[0], phi_n, 80)
        envelope = np.maximum.accumulate([rc.moment(phi, thrust)[0] for phi in dense])
        series.append(expected_series(f"strain compatibility, {thrust:g} kips (largest moment "
                                      "so far)", dense, envelope, color=f"C{t}"))
        series.append(computed_series(f"Ravok, {thrust:g} kips", run,
                                      json_value(f"{where}/curvature"),
                                      json_value(f"{where}/moment"), color=f"C{t}"))
        series.append(expected_series(f"Mn at eps_c = 0.003, {thrust:g} kips", [phi_n], [m_n],
                                      style="points", color="k"))
    p.figure("Moment against curvature", "Curvature (rad/in)", "Moment (in-kips)", series)
    return p.data


def problems() -> list[dict]:
    return [steel_pipe(), steel_h_pile(), rc_shaft()]
