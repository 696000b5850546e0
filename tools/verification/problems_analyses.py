"""Problems of the analyses built on the load-case iteration (the pile-head
stiffness matrix, the push-over, the buckling analysis) and of consistency:
an LRFD run with unit factors against the conventional run, and the US
customary and SI runs of one problem."""

from __future__ import annotations

import math

import numpy as np

import inputs as ip
from beams import (Head, WinklerBeam, cantilever_column_head_deflection, euler_cantilever_load,
                   hyperbolic_fit, largest_moment, winkler_beta)
from problem import (Problem, computed_series, expected_series, json_value, relative,
                     relative_to_peak, source)
from problems_beams import D, E, EI, ES, GAMMA, HETENYI, K_SUBGRADE
from units import KN_M3_PER_PCF, KN_PER_LB, KNM_PER_INLB, KPA_PER_PSI, M_PER_FT, M_PER_IN

ANALYSES, CONSISTENCY = "Analyses", "Consistency"
LENGTH_FT = 140.0  # the long pile of the beam problems: beta L = 10
INCREMENTS = 400


def _elastic_subgrade_soil(length_ft: float, k: float = K_SUBGRADE) -> list[str]:
    return ip.layers(ip.layer(16, 0.0, length_ft, [GAMMA, k]))


def stiffness_matrix() -> dict:
    L = LENGTH_FT * 12.0
    beta = winkler_beta(EI, ES)
    n, V, M = 5, 10000.0, 1.0e6
    long_beam = {"K22": 4 * EI * beta**3, "K32": 2 * EI * beta**2, "K23": 2 * EI * beta**2,
                 "K33": 2 * EI * beta}
    units = {"K22": "lb/in", "K32": "in-lb/in", "K23": "lb/rad", "K33": "in-lb/rad"}
    p = Problem("stiffness-matrix-long-beam", ANALYSES, 1,
                "Pile-head stiffness matrix of a long elastic pile",
                "The four pile-head stiffnesses of the long elastic pile in an elastic subgrade, "
                "from the loads of load case 1 (method 0, 5 logarithmic load levels), against "
                "the stiffnesses of the semi-infinite beam on an elastic foundation.",
                source("closed form", HETENYI, [
                    "semi-infinite beam, fixed head (y' = 0): V / y = 4 EI beta^3, "
                    "|M / y| = 2 EI beta^2",
                    "semi-infinite beam, head held at y = 0 and turned: |V / theta| = 2 EI beta^2, "
                    "|M / theta| = 2 EI beta",
                    f"beta L = {beta * L:.4g}: the finite pile differs by about exp(-beta L) = "
                    f"{math.exp(-beta * L):.1e}",
                    "load levels v(1) = vmax / n, v(k) = v(1) + (vmax - v(1)) ln k / ln n"]))
    run = p.run(f"N{INCREMENTS}", f"{INCREMENTS} increments; load case 1: shear {V:g} lb, "
                f"moment {M:g} in-lb", ip.input_file(
                    "Pile-head stiffness matrix of a long elastic pile",
                    ip.options(increments=INCREMENTS, extra=["ComputeKmatrix YES"]),
                    ip.sections(ip.elastic(LENGTH_FT, E, D)), _elastic_subgrade_soil(LENGTH_FT),
                    ip.load_cases((1, V, M, 0.0)),
                    ["FOUNDATION STIFFNESS", "0", str(n), "0"]))
    # The 140-ft pile against the semi-infinite beam: its exact stiffnesses.
    pushed = WinklerBeam(EI, ES, L, Head(2, 1.0, 0.0))
    turned = WinklerBeam(EI, ES, L, Head(4, 0.0, 1.0))
    finite = {"K22": 1.0 / pushed.deflection(0.0)[0],
              "K32": abs(pushed.moment(0.0)[0] / pushed.deflection(0.0)[0]),
              "K23": abs(turned.shear(0.0)[0] / turned.slope(0.0)[0]),
              "K33": abs(1.0 / turned.slope(0.0)[0])}
    truncation = (beta * L / INCREMENTS) ** 2
    for key, value in long_beam.items():
        length_effect = abs(finite[key] - value) / value
        p.check(f"{key} at every load level", run, json_value(f"stiffness_matrix/points/{key}"),
                [value] * n, relative(round(truncation + length_effect, 7)),
                f"O((beta h)^2) truncation, (beta h)^2 = {truncation:.2g}, plus the difference "
                f"of the 140-ft pile from the semi-infinite beam ({length_effect:.2g}, exact "
                "solution of the finite pile); the pile is linear, so every load level gives the "
                "same stiffness", units[key])
    levels = [V / n] + [V / n + (V - V / n) * math.log(k) / math.log(n) for k in range(2, n + 1)]
    p.check("shear of the load levels", run, json_value("stiffness_matrix/points/V"), levels,
            relative(1e-9), "the documented logarithmic levels; rounding only", "lb")
    moments = [M / n] + [M / n + (M - M / n) * math.log(k) / math.log(n) for k in range(2, n + 1)]
    p.check("moment of the load levels", run, json_value("stiffness_matrix/points/M"), moments,
            relative(1e-9), "the documented logarithmic levels; rounding only", "in-lb")
    return p.data


def pushover() -> dict:
    """An elastic-plastic pile (Mp = 2e7 in-lb) pushed with a pinned and a
    fixed head in an elastic subgrade: linear until a plastic hinge forms."""
    L = LENGTH_FT * 12.0
    Mp = 2.0e7
    steps = [0.25 * k for k in range(1, 9)]  # in, arithmetic from 0.25 to 2.0
    pinned = WinklerBeam(EI, ES, L, Head(4, 1.0, 0.0))
    fixed = WinklerBeam(EI, ES, L, Head(5, 1.0, 0.0))
    per_inch = {4: (float(pinned.shear(0.0)[0]), abs(largest_moment(pinned, L)[0])),
                5: (float(fixed.shear(0.0)[0]), abs(largest_moment(fixed, L)[0]))}
    beta = winkler_beta(EI, ES)
    p = Problem("pushover-linear-branch", ANALYSES, 2,
                "Push-over: the linear branch and the plastic moment",
                "A long elastic pile with a plastic moment of 2e7 in-lb pushed by 8 head "
                "deflections from 0.25 in to 2 in, with a pinned and with a fixed head, in an "
                "elastic subgrade: the head shear of every step whose largest moment stays below "
                "Mp against the beam on an elastic foundation, and the largest moment of every "
                "step against Mp.",
                source("closed form", HETENYI, [
                    "semi-infinite beam: pinned head V = 2 EI beta^3 y, largest moment "
                    "0.3224 V / beta; fixed head V = 4 EI beta^3 y, head moment 2 EI beta^2 y "
                    "(here the finite pile, solved exactly)",
                    "elastic-perfectly plastic section: |M| <= Mp"]))
    run = p.run(f"N{INCREMENTS}", "push-over, both head conditions, arithmetic steps",
                ip.input_file("Push-over of an elastic-plastic pile",
                              # Beyond Mp the iteration converges slowly; 1e-7 in keeps the
                              # hinge moments within a few parts in 1e6 of the table.
                              ip.options(increments=INCREMENTS, tolerance=1e-7,
                                         extra=["ComputePushover YES"]),
                              ip.sections(ip.elastic_plastic(LENGTH_FT, E, D, Mp)),
                              _elastic_subgrade_soil(LENGTH_FT), ip.load_cases((1, 1000.0, 0.0, 0.0)),
                              ["PILE PUSHOVER ANALYSIS DATA", "2", "1", str(len(steps)),
                               ip.num(steps[0]), ip.num(steps[-1]), "0.0"]))
    tol = (beta * L / INCREMENTS) ** 2
    for condition, name, offset in ((4, "pinned head", 0), (5, "fixed head", len(steps))):
        shear_per_inch, moment_per_inch = per_inch[condition]
        elastic = [k for k, y in enumerate(steps) if moment_per_inch * y < 0.95 * Mp]
        where = "pushover/steps"
        for k in elastic:
            p.check(f"{name}, step {offset + k + 1} (y = {steps[k]:g} in, largest moment "
                    f"{moment_per_inch * steps[k] / Mp:.2f} Mp): head shear", run,
                    json_value(f"{where}/head_shear/{offset + k}"), shear_per_inch * steps[k],
                    relative(round(tol, 7)),
                    f"linear branch: O((beta h)^2) truncation, (beta h)^2 = {tol:.2g}", "lb")
            if condition == 5:
                p.check(f"{name}, step {offset + k + 1}: head moment", run,
                        json_value(f"{where}/head_moment/{offset + k}"),
                        float(fixed.moment(0.0)[0]) * steps[k], relative(round(tol, 7)),
                        f"linear branch: O((beta h)^2) truncation, (beta h)^2 = {tol:.2g}",
                        "in-lb")
    p.check("head deflection of every step", run, json_value("pushover/steps/head_deflection"),
            steps + steps, relative(1e-12), "imposed: the arithmetic steps", "in")
    p.at_most("largest moment of every step at most Mp", run, json_value("pushover/steps/max_moment"),
              Mp, relative(1e-5),
              "the section's table rises by at most 1e-6 Mp beyond Mp; a hinge moment is the "
              "secant stiffness times the curvature of the last solution, which the iteration "
              "leaves within its tolerance of 1e-7 in (a few parts in 1e6 of Mp); 1e-5 of Mp",
              "in-lb")
    series = []
    for condition, name, offset in ((4, "pinned head", 0), (5, "fixed head", len(steps))):
        yy = np.linspace(0.0, steps[-1], 50)
        series.append(expected_series(f"elastic pile, {name}", yy, per_inch[condition][0] * yy))
    series.append(computed_series("Ravok, both heads", run,
                                  json_value("pushover/steps/head_deflection"),
                                  json_value("pushover/steps/head_shear")))
    p.figure("Push-over: head shear against head deflection", "Head deflection (in)",
             "Head shear (lb)", series)
    return p.data


def buckling() -> dict:
    """A cantilever column: 30 ft of pile above ground held by the stiffest
    elastic subgrade the input accepts (k = 1e15 lb/in^3) below."""
    a_ft, embedded_ft, n_increments = 30.0, 10.0, 480
    a = a_ft * 12.0
    h = (a_ft + embedded_ft) * 12.0 / n_increments
    P_cr = euler_cantilever_load(EI, a)
    trials, H = 11, 1000.0
    q_max = 7.0e6
    thrusts = [k * q_max / (trials - 1) for k in range(trials)]
    exact = [cantilever_column_head_deflection(H, q, EI, a) for q in thrusts]
    bias = abs(1.0 / hyperbolic_fit(thrusts, exact)[0] - P_cr) / P_cr
    # The ground holds the node at the surface and the one below it, so the
    # discrete column is about h/2 longer: P_cr falls by about h/a.
    fixity = h / a
    longer = [cantilever_column_head_deflection(H, q, EI, a + h / 2.0) for q in thrusts]
    p = Problem("buckling-cantilever-euler", ANALYSES, 3,
                "Buckling: a cantilever column against Euler's load",
                "A pile standing 30 ft above ground that is held fixed below (a free-standing "
                "cantilever column) under a head shear of 1000 lb and thrusts up to 7000 kips: "
                "the head deflections against the beam-column closed form and the buckling "
                "capacity fitted by the hyperbola against Euler's load.",
                source("closed form", [
                    "Euler, L. (1744), the critical load of a column fixed at its base and free at "
                    "its head, P_cr = pi^2 EI / (2a)^2; Timoshenko, S. P., and Gere, J. M. "
                    "(1961). Theory of Elastic Stability, 2nd ed., McGraw-Hill (the laterally "
                    "loaded cantilever column)."],
                    ["y_head = H a^3 / (3 EI) * 3 (tan u - u) / u^3, u = a sqrt(P / EI)",
                     f"P_cr = pi^2 EI / (2a)^2 = {P_cr:.6g} lb (a = {a:g} in)",
                     "the buckling capacity is fitted by the hyperbola P = x / (b + a x), "
                     "x = y - y(0): the Southwell plot of the deflections"]))
    run = p.run(f"N{n_increments}", f"{n_increments} increments (h = {h:g} in), buckling "
                f"analysis with {trials} thrusts up to {q_max:g} lb", ip.input_file(
                    "Buckling of a cantilever column",
                    ip.options(increments=n_increments, extra=["ComputePileBuckling YES"]),
                    ip.sections(ip.elastic(a_ft + embedded_ft, E, D)),
                    ip.layers(ip.layer(16, a_ft, a_ft + embedded_ft, [GAMMA, 1.0e15])),
                    ip.load_cases((1, H, 0.0, 0.0)),
                    ["PILE BUCKLING ANALYSIS DATA", "0", str(trials), ip.num(H), "0.0", "0.0",
                     "0.0", ip.num(q_max)]))
    tol = round(1.5 * (bias + fixity), 5)
    p.check("fitted buckling capacity against Euler's load", run,
            json_value("buckling/fitted_capacity"), P_cr, relative(tol),
            f"1.5 times the sum of the fit's own bias ({bias:.2g}: the hyperbola fitted to the "
            f"exact deflections at the same thrusts) and of the fixity of the difference "
            f"equations at the ground (h/a = {fixity:.2g})", "lb")
    for k in (0, trials - 1):
        shift = abs(longer[k] / exact[k] - 1.0)
        p.check(f"head deflection at thrust {thrusts[k]:g} lb ({thrusts[k] / P_cr:.2f} P_cr)", run,
                json_value(f"buckling/points/head_deflection/{k}"), exact[k],
                relative(round(1.5 * shift, 5)),
                f"the difference equations hold the ground one node deep; a column h/2 longer "
                f"deflects {100 * shift:.2f} % more (closed form), the tolerance is 1.5 times that",
                "in")
    qq = np.linspace(0.0, q_max, 60)
    p.figure("Thrust against head deflection", "Head deflection (in)", "Axial thrust (lb)", [
        expected_series("closed form", [cantilever_column_head_deflection(H, q, EI, a) for q in qq],
                        qq),
        computed_series("Ravok", run, json_value("buckling/points/head_deflection"),
                        json_value("buckling/points/thrust")),
        expected_series("Euler's load", [exact[0], exact[-1] * 1.2], [P_cr, P_cr])])
    return p.data


def lrfd_unit_factors() -> dict:
    """Soft clay and an elastic-plastic pile: the load case (V, M, P) and the
    LRFD combination 1.0 DL with resistance factors 1.0 of one dead-load
    group (V, M, P)."""
    length_ft, Mp = 60.0, 3.0e7
    V, M, P = 20000.0, 500000.0, 100000.0
    soil = ip.layers(ip.layer(1, 0.0, 70.0, [50.0, 400.0, 0.02], [55.0, 1100.0, 0.01]))
    section = ip.sections(ip.elastic_plastic(length_ft, E, D, Mp))
    def base_options(extra):
        return ip.options(increments=100, tolerance=1e-5, extra=extra)

    p = Problem("lrfd-unit-factors", CONSISTENCY, 1,
                "LRFD with unit factors equals the conventional analysis",
                "A pile in soft clay under one load case (shear, moment, thrust), and the same "
                "loads as one dead-load group in an LRFD combination with a load factor and "
                "resistance factors of 1.0: the two analyses must agree, and the factored moment "
                "capacity must be the section's plastic moment.",
                source("consistency", [
                    "The factored loads of a combination are the sums of the load groups times "
                    "their factors (docs/lrfd.md); with factors 1.0 the combination is the load "
                    "case."], ["H_c = sum f_k H_k, M_c = sum f_k M_k, P_c = sum f_k P_k",
                               "factored moment capacity of an elastic-plastic section: "
                               "phi_M Mp"]))
    conventional = p.run("conventional", "one load case", ip.input_file(
        "Soft clay, elastic-plastic pile: conventional load case", base_options([]), section, soil,
        ip.load_cases((1, V, M, P))))
    lrfd = p.run("lrfd", "one LRFD combination, 1.0 DL, resistance factors 1.0", ip.input_file(
        "Soft clay, elastic-plastic pile: LRFD combination 1.0 DL",
        base_options(["UseLRFD YES"]), section, soil, ip.load_cases((1, V, M, P)),
        ["LRFD LOADS", "1", f"1 1 {ip.num(V)} {ip.num(M)} {ip.num(P)} 0",
         "LRFD FACTORS AND CASES", "1", "1 1.0" + " 0" * 12 + " 1.0 1.0", "Unit factors: 1.0 DL"]))
    reason = ("the same equations, soil and loads, solved by the same iteration: the results "
              "agree but for rounding (1e-9)")
    for key, unit in (("head_deflection", "in"), ("head_rotation", "rad"), ("max_moment", "in-lb"),
                      ("max_shear", "lb")):
        path = f"load_cases/0/summary/{key}"
        p.agree(f"{key.replace('_', ' ')}", lrfd, json_value(path), conventional, json_value(path),
                1.0, relative(1e-9), reason, unit)
    p.agree("deflection at every node", lrfd, json_value("load_cases/0/nodes/deflection"),
            conventional, json_value("load_cases/0/nodes/deflection"), 1.0,
            relative_to_peak(1e-9), reason, "in")
    p.check("factored moment capacity phi_M Mp", lrfd, json_value("lrfd/checks/0/moment_capacity"),
            Mp, relative(1e-12), "phi_M = 1 and Mp as given", "in-lb")
    p.agree("developed moment of the check", lrfd, json_value("lrfd/checks/0/developed_moment"),
            conventional, json_value("load_cases/0/summary/max_moment"), 1.0, relative(1e-9),
            reason, "in-lb")
    return p.data


def us_and_si() -> dict:
    """One problem in both unit systems: a 24-in elastic pile in sand under a
    head shear, the SI input converted exactly from the US one."""
    length_ft, V, thrust = 60.0, 30000.0, 50000.0
    gamma_pcf, phi, k_pci = 60.0, 35.0, 60.0
    depths_ft = [4.0, 20.0]
    pile_us = ip.sections(ip.elastic(length_ft, E, D))
    us_soil = ip.layers(ip.layer(6, 0.0, length_ft, [gamma_pcf, phi, k_pci]))
    D_mm = D * 25.4
    pile_si = ip.sections(["11", ip.num(length_ft * M_PER_FT), "2", ip.num(E * KPA_PER_PSI),
                           ip.num(D_mm), ip.num(D_mm), ip.num(math.pi * D_mm**2 / 4.0),
                           ip.num(math.pi * D_mm**2 / 4.0),
                           ip.num(ip.circle_inertia(D) * 25.4**4),
                           ip.num(ip.circle_inertia(D) * 25.4**4)])
    k_si = k_pci * KN_PER_LB / M_PER_IN**3
    si_soil = ip.layers(ip.layer(6, 0.0, length_ft * M_PER_FT,
                                 [gamma_pcf * KN_M3_PER_PCF, phi, k_si]))
    p = Problem("us-and-si-runs-agree", CONSISTENCY, 2,
                "US customary and SI runs of one problem agree",
                "A 24-in elastic pile in sand under 30 kips of shear and 50 kips of thrust, given "
                "once in US customary and once in SI units (the SI input converted exactly from "
                "the US one): the results and the printed p-y curves must agree after "
                "conversion.",
                source("consistency", [
                    "NIST Special Publication 811 (2008): 1 ft = 0.3048 m and 1 lbf = "
                    "4.4482216152605 N exactly."],
                    ["SI values = US values times exact conversion factors",
                     "both runs iterate to the same tolerance, 1e-10 in = 2.54e-12 m"]))
    us = p.run("US", "US customary units", ip.input_file(
        "Sand, US customary units", ip.options(us=True, print_py=True), pile_us, us_soil,
        ip.load_cases((1, V, 0.0, thrust)), ip.printed_depths(depths_ft)))
    si = p.run("SI", "SI units", ip.input_file(
        "Sand, SI units", ip.options(us=False, print_py=True), pile_si, si_soil,
        ip.load_cases((1, V * KN_PER_LB, 0.0, thrust * KN_PER_LB)),
        ip.printed_depths([d * M_PER_FT for d in depths_ft])))
    reason = ("the SI input is the US one converted exactly (to the digits of a double) and "
              "both runs iterate until no deflection changes by more than 1e-10 in, some 1e-9 "
              "of the head deflection; 1e-8 relative")
    conversions = {"head_deflection": (M_PER_IN, "m"), "head_rotation": (1.0, "rad"),
                   "max_moment": (KNM_PER_INLB, "kN-m"), "max_shear": (KN_PER_LB, "kN"),
                   "max_moment_depth": (M_PER_IN, "m")}
    for key, (scale, unit) in conversions.items():
        path = f"load_cases/0/summary/{key}"
        p.agree(f"{key.replace('_', ' ')}", si, json_value(path), us, json_value(path), scale,
                relative(1e-8), reason, unit)
    p.agree("deflection at every node", si, json_value("load_cases/0/nodes/deflection"), us,
            json_value("load_cases/0/nodes/deflection"), M_PER_IN, relative_to_peak(1e-8), reason,
            "m")
    for d in depths_ft:
        us_path = f"py_curves/[depth={ip.num(d * 12.0)}]"
        si_path = f"py_curves/[depth={ip.num(d * M_PER_FT)}]"
        p.agree(f"p-y curve at {d:g} ft: deflections", si, json_value(f"{si_path}/y"), us,
                json_value(f"{us_path}/y"), M_PER_IN, relative_to_peak(1e-8), reason, "m")
        p.agree(f"p-y curve at {d:g} ft: resistance", si, json_value(f"{si_path}/p"), us,
                json_value(f"{us_path}/p"), KN_PER_LB / M_PER_IN, relative_to_peak(1e-8), reason,
                "kN/m")
    p.figure("Deflection against depth", "Deflection (m)", "Depth below pile head (m)", [
        computed_series("Ravok, US run (converted)", us, json_value("load_cases/0/nodes/deflection"),
                        json_value("load_cases/0/nodes/depth"), x_scale=M_PER_IN,
                        y_scale=M_PER_IN),
        computed_series("Ravok, SI run", si, json_value("load_cases/0/nodes/deflection"),
                        json_value("load_cases/0/nodes/depth"))], invert_y=True)
    return p.data


def problems() -> list[dict]:
    return [stiffness_matrix(), pushover(), buckling(), lrfd_unit_factors(), us_and_si()]
