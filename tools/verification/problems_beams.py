"""Problems of the finite-difference solution against the closed forms of
an elastic pile: the beam on an elastic foundation under the five pile-head
conditions (long and short piles, two meshes each), the modulus growing
with depth (Matlock and Reese) and the beam-column with axial thrust."""

from __future__ import annotations

import math

import numpy as np

import inputs as ip
from beams import (Head, LinearModulusBeam, WinklerBeam, largest_moment,
                   relative_stiffness_factor, winkler_beta)
from problem import (Problem, at, computed_series, expected_series, json_value,
                     relative, relative_to_peak, source)

GROUP = "Finite-difference solution"

# The pile of these problems: a 24-in elastic pile, E = 29e6 psi,
# I = pi D^4 / 64, in an elastic subgrade k = 100 lb/in^3 (Es = k b).
E, D = 29.0e6, 24.0
EI = E * ip.circle_inertia(D)
K_SUBGRADE = 100.0
ES = K_SUBGRADE * D  # lb/in^2
GAMMA = 60.0  # pcf, not used by the elastic subgrade

HETENYI = [
    "Hetényi, M. (1946). Beams on Elastic Foundation. University of Michigan Press (the beam "
    "of finite length on an elastic foundation, and under axial force).",
]

HEAD_CASES = [
    ("free head, shear V", Head(1, 10000.0, 0.0)),
    ("fixed head (slope 0), shear V", Head(2, 10000.0, 0.0)),
    ("rotational spring Kr = 5e9 in-lb/rad, shear V", Head(3, 10000.0, 5.0e9)),
    ("imposed deflection 0.25 in, moment 0", Head(4, 0.25, 0.0)),
    ("imposed deflection 0.25 in, slope 0", Head(5, 0.25, 0.0)),
    ("imposed rotation 0.002 rad, deflection 0", Head(5, 0.0, 0.002)),
]

# Per head condition: the results checked (summary key, unit) and the one
# whose convergence with the mesh is measured.
CHECKED = {
    1: [("head_deflection", "in"), ("head_rotation", "rad"), ("max_moment", "in-lb")],
    2: [("head_deflection", "in"), ("head_moment", "in-lb")],
    3: [("head_deflection", "in"), ("head_rotation", "rad"), ("head_moment", "in-lb")],
    4: [("head_shear", "lb"), ("head_rotation", "rad")],
    5: [("head_shear", "lb"), ("head_moment", "in-lb")],
}
ORDER_OF = {1: "head_deflection", 2: "head_deflection", 3: "head_deflection",
            4: "head_shear", 5: "head_shear"}


def _closed_form_value(beam, key: str, L: float) -> float:
    if key == "head_deflection":
        return float(beam.deflection(0.0)[0])
    if key == "head_rotation":
        return float(beam.slope(0.0)[0])
    if key == "head_moment":
        return float(beam.moment(0.0)[0])
    if key == "head_shear":
        return float(beam.shear(0.0)[0])
    if key == "max_moment":
        return largest_moment(beam, L)[0]
    raise KeyError(key)


def _winkler_input(title: str, length_ft: float, increments: int, cases, thrusts=None) -> list[str]:
    thrusts = thrusts or [0.0] * len(cases)
    return ip.input_file(
        title, ip.options(increments=increments),
        ip.sections(ip.elastic(length_ft, E, D)),
        ip.layers(ip.layer(16, 0.0, length_ft, [GAMMA, K_SUBGRADE])),
        ip.load_cases(*[(h.type, h.value1, h.value2, q) for h, q in zip(cases, thrusts)]))


def _profile_figures(p: Problem, run: str, beams, L: float, labels) -> None:
    depth_ft = np.linspace(0.0, L, 201)
    for what, key, unit in (("Deflection", "deflection", "in"), ("Bending moment", "moment",
                                                                  "in-lb")):
        series = []
        for k, (beam, label) in enumerate(zip(beams, labels)):
            values = beam.deflection(depth_ft) if key == "deflection" else beam.moment(depth_ft)
            series.append(expected_series(f"closed form, {label}", values, depth_ft / 12.0,
                                          color=f"C{k}"))
            series.append(computed_series(f"Ravok, {label}", run,
                                          json_value(f"load_cases/{k}/nodes/{key}"),
                                          json_value(f"load_cases/{k}/nodes/depth"),
                                          y_scale=1.0 / 12.0, color=f"C{k}"))
        p.figure(f"{what} against depth ({run})", f"{what} ({unit})",
                 "Depth below pile head (ft)", series, invert_y=True)


def winkler_problem(pid: str, order: int, length_ft: float, meshes: tuple[int, int],
                    title: str, purpose: str) -> dict:
    L = length_ft * 12.0
    beta = winkler_beta(EI, ES)
    p = Problem(pid, GROUP, order, title, purpose, source(
        "closed form", HETENYI,
        ["EI y'''' + Es y = 0 on 0 <= x <= L, Es = k b, beta = (Es / 4 EI)^(1/4)",
         "tip: M = EI y'' = 0, V = EI y''' = 0; head: two of y, y' = S, M = EI y'', "
         "V = EI y''' (M = Kr S for the rotational spring)",
         "solution y = sum c_j exp(r_j x), r_j the four roots of EI r^4 + Es = 0, the c_j from "
         "the four boundary conditions (exact)",
         f"here EI = {EI:.6g} lb-in^2, Es = {ES:g} lb/in^2, L = {L:g} in: beta L = "
         f"{beta * L:.4g}"]))
    cases = [h for _, h in HEAD_CASES]
    labels = [f"load case {k + 1}: {name}" for k, (name, _) in enumerate(HEAD_CASES)]
    beams = [WinklerBeam(EI, ES, L, h) for h in cases]
    runs = []
    for n in meshes:
        runs.append(p.run(f"N{n}", f"{n} increments (h = {L / n:g} in, beta h = "
                          f"{beta * L / n:.4g}); load cases: " + "; ".join(labels),
                          _winkler_input(f"{title}, {n} increments", length_ft, n, cases)))
    coarse, fine = runs
    h_fine = L / meshes[1]
    tol = (beta * h_fine) ** 2
    reason = (f"central differences err by O((beta h)^2): the leading interior term is "
              f"(beta h)^2 / 3 relative; the tolerance (beta h)^2 = {tol:.3g} leaves room for the "
              "head and tip difference formulas, of the same order")
    for k, (head, beam) in enumerate(zip(cases, beams)):
        for key, unit in CHECKED[head.type]:
            expected = _closed_form_value(beam, key, L)
            p.check(f"{labels[k]}: {key.replace('_', ' ')}", fine,
                    json_value(f"load_cases/{k}/summary/{key}"), expected, relative(tol), reason,
                    unit)
        key = ORDER_OF[head.type]
        p.order(f"{labels[k]}: order of accuracy of the {key.replace('_', ' ')}",
                (coarse, json_value(f"load_cases/{k}/summary/{key}")),
                (fine, json_value(f"load_cases/{k}/summary/{key}")),
                _closed_form_value(beam, key, L), meshes[1] / meshes[0], 2.0, 0.25,
                "second-order differences: halving h divides the error by 4 (order 2); 0.25 "
                "allows for the next term of the error, O((beta h)^4)")
    nodes = np.linspace(0.0, L, meshes[1] + 1)
    for k in (0, 1):
        p.check(f"{labels[k]}: deflection at every node", fine,
                at(json_value(f"load_cases/{k}/nodes/deflection"),
                   f"load_cases/{k}/nodes/depth", nodes),
                beams[k].deflection(nodes), relative_to_peak(tol),
                reason + "; relative to the largest deflection", "in")
    _profile_figures(p, fine, beams[:3], L, labels[:3])
    return p.data


def matlock_reese_problem() -> dict:
    """Es = n_h x: an elastic subgrade whose k grows from 0 at the ground
    surface to k_b at the tip, so that Es = k b = (k_b b / L) x."""
    length_ft, k_bottom = 120.0, 450.0
    L = length_ft * 12.0
    n_h = k_bottom * D / L
    T = relative_stiffness_factor(EI, n_h)
    V, M = 10000.0, 1.0e6
    cases = [Head(1, V, 0.0), Head(1, 0.0, M), Head(2, V, 0.0)]
    labels = ["load case 1: free head, shear V", "load case 2: free head, moment M",
              "load case 3: fixed head, shear V"]
    p = Problem("matlock-reese-modulus-with-depth", GROUP, 3,
                "Modulus growing with depth: Matlock and Reese coefficients",
                "A long elastic pile in a soil whose modulus grows linearly with depth, Es = n_h x, "
                "under head shear, head moment and a fixed head: the pile-head deflection and "
                "rotation against the exact solution of the differential equation and against "
                "the nondimensional coefficients of Matlock and Reese.",
                source("published formula", [
                    "Matlock, H., and Reese, L. C. (1960). Generalized solutions for laterally "
                    "loaded piles. J. Soil Mech. Found. Div., ASCE, 86(SM5), 63-91: for "
                    "Z_max = L/T >= 5, A_y = 2.435, A_s = -1.623, B_y = 1.623, B_s = -1.750; "
                    "fixed head F_y = 0.93; largest A_m = 0.772.",
                ], ["EI y'''' + n_h x y = 0, T = (EI / n_h)^(1/5), Z_max = L / T",
                    "free head: y(0) = A_y V T^3 / EI + B_y M T^2 / EI, "
                    "S(0) = A_s V T^2 / EI + B_s M T / EI",
                    "fixed head: y(0) = F_y V T^3 / EI",
                    "exact values: the differential equation integrated from the tip (8th-order "
                    "Runge-Kutta, relative tolerance 1e-12)",
                    f"here EI = {EI:.6g} lb-in^2, n_h = {n_h:g} lb/in^3, T = {T:.5g} in, "
                    f"Z_max = {L / T:.4g}"]))
    n = 400
    run = p.run(f"N{n}", f"{n} increments (h / T = {L / n / T:.4g}); " + "; ".join(labels),
                ip.input_file("Elastic pile, modulus linear with depth (Matlock and Reese)",
                              ip.options(increments=n), ip.sections(ip.elastic(length_ft, E, D)),
                              ip.layers(ip.layer(16, 0.0, length_ft, [GAMMA, 0.0],
                                                 [GAMMA, k_bottom])),
                              ip.load_cases(*[(h.type, h.value1, h.value2, 0.0) for h in cases])))
    beams = [LinearModulusBeam(EI, n_h, L, h) for h in cases]
    tol = 2.0 * (L / n / T) ** 2
    reason = (f"central differences err by O((h/T)^2); 2 (h/T)^2 = {tol:.2g} (the modulus "
              "grows through the pile, so the error has no single scale)")
    published = (
        [(0, "head_deflection", 2.435 * V * T**3 / EI, "A_y = 2.435", "in"),
         (0, "head_rotation", -1.623 * V * T**2 / EI, "A_s = -1.623", "rad"),
         (1, "head_deflection", 1.623 * M * T**2 / EI, "B_y = 1.623", "in"),
         (1, "head_rotation", -1.750 * M * T / EI, "B_s = -1.750", "rad"),
         (2, "head_deflection", 0.93 * V * T**3 / EI, "F_y = 0.93", "in")])
    for k, key, value, coefficient, unit in published:
        exact = _closed_form_value(beams[k], key, L)
        p.check(f"{labels[k]}: {key.replace('_', ' ')}, exact", run,
                json_value(f"load_cases/{k}/summary/{key}"), exact, relative(tol), reason, unit)
        table_error = abs(value - exact) / abs(exact)
        digits = 0.005 / 0.93 if coefficient.startswith("F_y") else 0.0005 / 2.435
        p.check(f"{labels[k]}: {key.replace('_', ' ')}, published {coefficient}", run,
                json_value(f"load_cases/{k}/summary/{key}"), value,
                relative(round(table_error + digits + tol, 4)),
                f"the published coefficient differs from the exact solution by "
                f"{100 * table_error:.2f} % (Matlock and Reese computed their tables by "
                "difference equations; their largest moment coefficient 0.772 and F_y = 0.93 "
                "agree with the exact solution to the printed digits); the tolerance adds the "
                "rounding of the printed digits and the truncation of this mesh", unit)
    m_max, _ = largest_moment(beams[0], L)
    p.check(f"{labels[0]}: largest moment, published A_m = 0.772", run,
            json_value("load_cases/0/summary/max_moment"), 0.772 * V * T,
            relative(round(0.0005 / 0.772 + abs(0.772 * V * T - m_max) / m_max + tol, 4)),
            "the printed coefficient's rounding (0.0005) and the mesh truncation", "in-lb")
    _profile_figures(p, run, beams, L, labels)
    return p.data


def beam_column_problem() -> dict:
    """Winkler beam with axial thrust. A long pile with a free head buckles
    at P_e = sqrt(Es EI), half the critical load 2 sqrt(Es EI) of the
    infinite beam (the end of the pile is free to kick out, Hetenyi 1946):
    compression at 0.4 and 0.8 P_e, and tension at 0.8 P_e."""
    length_ft = 140.0
    L = length_ft * 12.0
    p_edge = math.sqrt(ES * EI)
    V = 10000.0
    thrusts = [0.0, 0.4 * p_edge, 0.8 * p_edge, -0.8 * p_edge]
    labels = [f"load case {k + 1}: free head, shear V, thrust {q / p_edge:+.1f} P_e"
              for k, q in enumerate(thrusts)]
    beta = winkler_beta(EI, ES)
    p = Problem("beam-column-axial-thrust", GROUP, 4,
                "Beam-column on an elastic foundation: axial thrust",
                "A long elastic pile in an elastic subgrade under head shear and an axial thrust "
                "of 0, 0.4 and 0.8 times its buckling load P_e in compression and 0.8 times in "
                "tension: the head deflection, rotation and largest moment against the exact "
                "solution of the beam-column equation.",
                source("closed form", HETENYI + [
                    "Timoshenko, S. P., and Gere, J. M. (1961). Theory of Elastic Stability, 2nd "
                    "ed., McGraw-Hill (bars on elastic foundations)."],
                    ["EI y'''' + Q y'' + Es y = 0, tip M = 0 and V = EI y''' + Q y' = 0",
                     "roots of EI r^4 + Q r^2 + Es = 0",
                     "a long pile with a free head buckles at P_e = sqrt(Es EI), half the "
                     "critical load 2 sqrt(Es EI) of the infinite beam",
                     f"here P_e = {p_edge:.6g} lb, beta L = {beta * L:.4g}"]))
    n = 400
    cases = [Head(1, V, 0.0)] * len(thrusts)
    run = p.run(f"N{n}", f"{n} increments (beta h = {beta * L / n:.4g}); " + "; ".join(labels),
                _winkler_input("Beam-column on an elastic foundation", length_ft, n, cases,
                               thrusts))
    tol_base = (beta * L / n) ** 2
    beams = [WinklerBeam(EI, ES, L, cases[k], Q=q) for k, q in enumerate(thrusts)]
    for k, (q, beam) in enumerate(zip(thrusts, beams)):
        # Towards the buckling load the response, and its truncation error,
        # is amplified by 1 / (1 - Q / P_e).
        tol = tol_base / (1.0 - max(q, 0.0) / p_edge)
        for key, unit in (("head_deflection", "in"), ("head_rotation", "rad"),
                          ("max_moment", "in-lb")):
            p.check(f"{labels[k]}: {key.replace('_', ' ')}", run,
                    json_value(f"load_cases/{k}/summary/{key}"), _closed_form_value(beam, key, L),
                    relative(round(tol, 6)),
                    f"O((beta h)^2) truncation, (beta h)^2 = {tol_base:.2g}, divided by "
                    "(1 - Q/P_e) for the amplification by the thrust", unit)
    _profile_figures(p, run, beams, L, labels)
    return p.data


def problems() -> list[dict]:
    return [
        winkler_problem("beam-elastic-foundation-long", 1, 140.0, (200, 400),
                        "Beam on an elastic foundation: long pile, five pile-head conditions",
                        "A 140-ft elastic pile (beta L = 10) in an elastic subgrade under each "
                        "pile-head condition: shear (free head), shear with zero slope (fixed "
                        "head), shear with a rotational spring, imposed deflection with zero "
                        "moment or zero slope, and imposed rotation. The pile-head results and "
                        "the deflection profile against the exact solution on two meshes, and the "
                        "observed order of accuracy of the difference equations."),
        winkler_problem("beam-elastic-foundation-short", 2, 21.0, (100, 200),
                        "Beam on an elastic foundation: short pile, five pile-head conditions",
                        "The pile of the long-pile problem cut to 21 ft (beta L = 1.5), where the "
                        "free tip moves and rotates and the pile behaves almost as a rigid body: "
                        "the same head conditions and checks."),
        matlock_reese_problem(),
        beam_column_problem(),
    ]
