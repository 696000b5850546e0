"""Figures of a run, drawn with matplotlib from the plot output file.

Each function returns a matplotlib Figure, or None when the run has nothing
to draw for it. Depths point downward from the pile head, with the ground
surface marked; every axis names its unit in the run's unit system. Depths
and pile lengths are shown in feet or metres, as in the report; every other
value in the units of the plot file (inches and pounds, metres and
kilonewtons; the section curves in in-kips and kip-in^2, kN-m and kN-m^2).
"""

from __future__ import annotations

import matplotlib

matplotlib.use("Agg")

import matplotlib.lines  # noqa: E402
import matplotlib.ticker  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402

from .plotfile import PlotFile  # noqa: E402

plt.rcParams.update({"svg.fonttype": "path", "font.size": 9, "axes.titlesize": 10,
                     "legend.fontsize": 8, "figure.dpi": 100})


def units(plot: PlotFile) -> dict[str, str]:
    if plot.us_customary:
        return {"depth": "ft", "length": "in", "force": "lb", "moment": "in-lb",
                "line_load": "lb/in", "stiffness": "lb-in²", "section_moment": "in-kip",
                "section_stiffness": "kip-in²", "curvature": "rad/in", "section_force": "kip"}
    return {"depth": "m", "length": "m", "force": "kN", "moment": "kN-m", "line_load": "kN/m",
            "stiffness": "kN-m²", "section_moment": "kN-m", "section_stiffness": "kN-m²",
            "curvature": "rad/m", "section_force": "kN"}


def depth_scale(plot: PlotFile) -> float:
    """Factor from the file's depths (in or m) to those shown (ft or m)."""
    return 1.0 / 12.0 if plot.us_customary else 1.0


def case_name(case) -> str:
    return f"LRFD combination {case.number}" if case.lrfd else f"Load case {case.number}"


def slope(depth: np.ndarray, deflection: np.ndarray) -> np.ndarray:
    """dy/dx by central differences (one-sided at the ends), radians: the plot
    file carries no slope."""
    if len(depth) < 2:
        return np.zeros_like(deflection)
    return np.gradient(deflection, depth)


def power_of_ten(arrays) -> int:
    """The power of ten (a multiple of 3) to divide values by so that their
    ticks stay short: 0 for magnitudes from 0.01 to 9999."""
    largest = max((float(np.max(np.abs(a))) for a in arrays if len(a)), default=0.0)
    if largest == 0.0 or not np.isfinite(largest):
        return 0
    exponent = int(np.floor(np.log10(largest)))
    if -2 <= exponent <= 3:
        return 0
    return 3 * (exponent // 3)


def short(value: float) -> str:
    """Four significant digits, positional ("12060", "0.2341")."""
    return np.format_float_positional(value, precision=4, unique=False, fractional=False,
                                      trim="-")


def axis_label(title: str, unit: str, power: int) -> str:
    """"Moment (in-lb)", or "Moment (10^6 in-lb)" for scaled values."""
    return f"{title} ({unit})" if power == 0 else rf"{title} ($10^{{{power}}}$ {unit})"


GROUND_COLOUR = "#7a5c2e"


def _mark_ground(axes, ground: float | None) -> None:
    if ground is None:
        return
    axes.axhline(ground, color=GROUND_COLOUR, linewidth=1.2, linestyle="-")
    axes.axhspan(ground, axes.get_ylim()[0], color="#d9c7a3", alpha=0.18, linewidth=0)


def _finish(figure: Figure, axes_list, title: str | None = None, legend: bool = True) -> Figure:
    """Grid and legend on every axes, the title above, the layout fitted."""
    for axes in axes_list:
        axes.grid(True, linewidth=0.3, alpha=0.6)
        if legend:
            axes.legend(loc="best")
    if title is not None:
        figure.suptitle(title)
    figure.tight_layout()
    return figure


def pile_response(plot: PlotFile, ground: float | None,
                  slopes: dict[int, np.ndarray] | None = None) -> Figure | None:
    """Deflection, slope, moment, shear, soil reaction and bending stiffness
    against depth, every completed load case on the same axes. `ground` is
    the ground surface depth in the file's length unit; `slopes` the slope
    per load case number where known exactly (the JSON results file)."""
    cases = [case for case in plot.load_cases if case.completed and case.nodes]
    if not cases:
        return None
    u = units(plot)
    scale = depth_scale(plot)
    panels = [("deflection", "Deflection", u["length"]), ("slope", "Slope", "rad"),
              ("moment", "Bending moment", u["moment"]), ("shear", "Shear force", u["force"]),
              ("soil_reaction", "Soil reaction", u["line_load"]),
              ("EI", "Bending stiffness EI", u["stiffness"])]
    figure, grid = plt.subplots(2, 3, figsize=(11, 8.2), sharey=True)
    for axes, (key, title, unit) in zip(grid.flat, panels):
        columns = []
        for case in cases:
            depth = case.nodes["depth"]
            if key == "slope":
                values = (slopes or {}).get(case.number)
                if values is None:
                    values = slope(depth, case.nodes["deflection"])
            else:
                values = case.nodes[key]
            columns.append((case, depth, np.asarray(values, dtype=float)))
        power = power_of_ten([values for _, _, values in columns])
        for case, depth, values in columns:
            axes.plot(values / 10.0**power, depth * scale, linewidth=1.4, label=case_name(case))
        axes.set_title(title)
        axes.set_xlabel(axis_label(title, unit, power))
        axes.axvline(0.0, color="#999999", linewidth=0.6)
        axes.xaxis.set_major_locator(matplotlib.ticker.MaxNLocator(5))
        axes.grid(True, linewidth=0.3, alpha=0.6)
    tip = max(float(case.nodes["depth"][-1]) for case in cases) * scale
    for axes in grid.flat:
        axes.set_ylim(tip * 1.02, min(0.0, (ground or 0.0) * scale) - 0.02 * tip)
        _mark_ground(axes, None if ground is None else ground * scale)
    for axes in grid[:, 0]:
        axes.set_ylabel(f"Depth below pile head ({u['depth']})")
    handles, labels = grid.flat[0].get_legend_handles_labels()
    if ground is not None:
        handles.append(matplotlib.lines.Line2D([], [], color=GROUND_COLOUR, linewidth=1.2))
        labels.append(f"ground surface, {ground * scale:.4g} {u['depth']} below the pile head")
    figure.legend(handles, labels, loc="lower center", ncol=min(len(labels), 7), frameon=False)
    figure.suptitle("Pile response")
    figure.tight_layout(rect=(0, 0.04, 1, 0.97))
    return figure


def py_curves(plot: PlotFile) -> Figure | None:
    curves = [curve for curve in plot.py_curves if len(curve.y) > 0]
    if not curves:
        return None
    u = units(plot)
    figure, axes = plt.subplots(figsize=(8, 5.2))
    for curve in curves:
        model = curve.label.split("  ", 1)[-1]
        model = model.split(" p-y curve")[0].replace("(+) ", "").replace("(-) ", "").strip()
        model = model.replace("$", r"\$")  # text of the file: no mathematical text
        direction = {1: " (+)", 2: " (-)"}.get(curve.direction, "")
        axes.plot(curve.y, curve.p, marker=".", markersize=3, linewidth=1.2,
                  label=f"{curve.depth * depth_scale(plot):.3g} {u['depth']}{direction}: {model}")
    axes.set_xlabel(f"Deflection y ({u['length']})")
    axes.set_ylabel(f"Soil resistance p ({u['line_load']})")
    axes.set_title("p-y curves at the printed depths (depth below pile head)")
    axes.legend(loc="lower right")
    return _finish(figure, (axes,), legend=False)


_VARIANTS = {"a": "slice method", "c": "slice method, LRFD thrusts", "d": "slice method",
             "b": "input M-EI curve", "e": "elastic", "f": "elastic-plastic"}


def section_curves(plot: PlotFile, section) -> Figure | None:
    thrusts = [thrust for thrust in section.thrusts if len(thrust.moment) > 0]
    if not thrusts:
        return None
    u = units(plot)
    figure, (left, right) = plt.subplots(1, 2, figsize=(11, 4.6))
    pm = power_of_ten([t.moment for t in thrusts])
    pc = power_of_ten([t.curvature for t in thrusts])
    pe = power_of_ten([t.EI for t in thrusts])
    m_scale, c_scale, e_scale = 10.0**-pm, 10.0**-pc, 10.0**-pe
    for thrust in thrusts:
        label = f"thrust {short(thrust.thrust)} {u['section_force']}"
        (line,) = left.plot(thrust.curvature * c_scale, thrust.moment * m_scale, linewidth=1.4,
                            label=label)
        right.plot(thrust.moment * m_scale, thrust.EI * e_scale, linewidth=1.4,
                   color=line.get_color(), label=label)
        if thrust.nominal_moment_capacity > 0.0:
            mn = thrust.nominal_moment_capacity
            text = f"Mn = {short(mn)} {u['section_moment']}"
            left.axhline(mn * m_scale, color=line.get_color(), linestyle="--", linewidth=0.9,
                         label=text)
            right.axvline(mn * m_scale, color=line.get_color(), linestyle="--", linewidth=0.9,
                          label=text)
    left.set_xlabel(axis_label("Curvature φ", u["curvature"], pc))
    left.set_ylabel(axis_label("Moment M", u["section_moment"], pm))
    left.set_title("Moment-curvature")
    right.set_xlabel(axis_label("Moment M", u["section_moment"], pm))
    right.set_ylabel(axis_label("Bending stiffness EI", u["section_stiffness"], pe))
    right.set_title("Bending stiffness against moment")
    return _finish(figure, (left, right),
                   f"Section {section.number} ({_VARIANTS.get(section.variant, 'section')})")


def length_study(plot: PlotFile) -> Figure | None:
    cases = [case for case in plot.load_cases
             if case.length_study is not None and len(case.length_study["pile_length"]) > 0]
    if not cases:
        return None
    u = units(plot)
    figure, axes = plt.subplots(figsize=(7.5, 4.8))
    for case in cases:
        study = case.length_study
        axes.plot(study["pile_length"] * depth_scale(plot), study["head_deflection"], marker="o",
                  markersize=3, label=case_name(case))
    axes.set_xlabel(f"Pile length ({u['depth']})")
    axes.set_ylabel(f"Pile-head deflection ({u['length']})")
    axes.set_title("Pile-head deflection against pile length")
    return _finish(figure, (axes,))


def stiffness_matrix(plot: PlotFile) -> Figure | None:
    k = plot.stiffness_matrix
    if k is None or len(k["V"]) == 0:
        return None
    u = units(plot)
    figure, (left, right) = plt.subplots(1, 2, figsize=(11, 4.6))
    # Per panel: the head movement, its two terms (shear on the left axis,
    # moment on the right one) and the unit the movement divides by.
    panels = ((left, "ytop", "K22", "K32", u["length"], "y",
               f"Pile-head deflection ({u['length']})", "Translational terms"),
              (right, "theta", "K23", "K33", "rad", "θ", "Pile-head rotation (rad)",
               "Rotational terms"))
    for axes, movement, shear_term, moment_term, per, symbol, xlabel, title in panels:
        twin = axes.twinx()
        axes.plot(np.abs(k[movement]), k[shear_term], marker="o", markersize=3,
                  label=f"{shear_term} (V / {symbol})")
        twin.plot(np.abs(k[movement]), k[moment_term], marker="s", markersize=3, color="C1",
                  label=f"{moment_term} (M / {symbol})")
        axes.set_ylabel(f"{shear_term} ({u['force']}/{per})")
        twin.set_ylabel(f"{moment_term} ({u['moment']}/{per})")
        axes.set_xlabel(xlabel)
        axes.set_title(title)
        lines = axes.get_lines() + twin.get_lines()
        axes.legend(lines, [line.get_label() for line in lines], loc="upper right")
    return _finish(figure, (left, right), "Pile-head stiffness matrix", legend=False)


def pushover(plot: PlotFile) -> Figure | None:
    data = plot.pushover
    if data is None or len(data["steps"]["step"]) == 0:
        return None
    u = units(plot)
    steps = data["steps"]
    figure, (left, right) = plt.subplots(1, 2, figsize=(11, 4.6))
    for condition, name in ((4, "pinned head"), (5, "fixed head")):
        chosen = steps["head_condition"] == condition
        if not np.any(chosen):
            continue
        y = steps["head_deflection"][chosen]
        left.plot(y, steps["max_shear"][chosen], marker="o", markersize=3, label=name)
        right.plot(y, steps["max_moment"][chosen], marker="o", markersize=3, label=name)
    left.set_ylabel(f"Push-over shear ({u['force']})")
    left.set_title("Push-over shear")
    right.set_ylabel(f"Maximum moment ({u['moment']})")
    right.set_title("Maximum moment in the pile")
    for axes in (left, right):
        axes.set_xlabel(f"Pile-head deflection ({u['length']})")
    return _finish(figure, (left, right), "Push-over analysis")


def buckling(plot: PlotFile) -> Figure | None:
    data = plot.buckling
    if data is None or len(data["points"]["thrust"]) == 0:
        return None
    u = units(plot)
    points = data["points"]
    figure, axes = plt.subplots(figsize=(7.5, 4.8))
    axes.plot(points["head_deflection"], points["thrust"], marker="o", markersize=3,
              label="computed points")
    if data["capacity"] > 0.0:
        axes.axhline(data["capacity"], color="C3", linestyle="--", linewidth=1.0,
                     label=f"buckling capacity {short(data['capacity'])} {u['force']}")
    axes.set_xlabel(f"Pile-head deflection ({u['length']})")
    axes.set_ylabel(f"Axial thrust ({u['force']})")
    axes.set_title("Buckling analysis")
    return _finish(figure, (axes,))
