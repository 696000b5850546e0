"""A verification problem as it is written to verification/ID.json: what it
checks, where the expected values come from, the inputs it runs, the checks
(a result of a run, its expected value, a tolerance and the reason for it)
and the figures. The layout is described in verification/README.md."""

from __future__ import annotations

import numpy as np


def json_value(path: str) -> dict:
    """A value of the JSON results file, by its path ("load_cases/0/summary/
    head_deflection"; "[key=value]" picks the element of a list that has it)."""
    return {"from": "json", "path": path}


def plot_value(path: str) -> dict:
    """A value read by the package's reader of the plot output file."""
    return {"from": "plot", "path": path}


def report_value(label: str, occurrence: int = 0) -> dict:
    """The number after "=" on the report line that starts with `label`
    (the `occurrence`-th such line, from 0)."""
    return {"from": "report", "label": label, "occurrence": occurrence}


def at(quantity: dict, x_path: str, values) -> dict:
    """`quantity` (an array) read at the abscissae `values` of the array at
    `x_path` by linear interpolation."""
    return dict(quantity, interpolate={"x": x_path, "at": _plain(values)})


def _plain(value):
    if isinstance(value, np.ndarray):
        return [float(v) for v in value]
    if isinstance(value, (list, tuple)):
        return [_plain(v) for v in value]
    if isinstance(value, (np.floating, np.integer)):
        return float(value)
    return value


def relative(value: float) -> dict:
    return {"kind": "relative", "value": value}


def relative_to_peak(value: float) -> dict:
    """|computed - expected| <= value * max |expected| over the array."""
    return {"kind": "relative_to_peak", "value": value}


def absolute(value: float) -> dict:
    return {"kind": "absolute", "value": value}


class Problem:
    def __init__(self, id: str, group: str, order: int, title: str, purpose: str, source: dict):
        self.data = {"id": id, "group": group, "order": order, "title": title, "purpose": purpose,
                     "source": source, "runs": [], "checks": [], "figures": [],
                     "known_failure": None}

    def run(self, name: str, description: str, lines: list[str], statuses=(0,)) -> str:
        self.data["runs"].append({"name": name, "description": description,
                                  "expected_status": list(statuses), "input": lines})
        return name

    def check(self, name: str, run: str, quantity: dict, expected, tolerance: dict, reason: str,
              unit: str = "") -> None:
        self.data["checks"].append({"name": name, "kind": "value", "run": run,
                                    "quantity": quantity, "expected": _plain(expected),
                                    "unit": unit, "tolerance": tolerance, "reason": reason})

    def agree(self, name: str, run: str, quantity: dict, other_run: str, other: dict,
              scale: float, tolerance: dict, reason: str, unit: str = "") -> None:
        """A result of one run against the same result of another run,
        times `scale` (a unit conversion)."""
        self.data["checks"].append({"name": name, "kind": "value", "run": run,
                                    "quantity": quantity,
                                    "expected": {"run": other_run, "quantity": other,
                                                 "scale": scale},
                                    "unit": unit, "tolerance": tolerance, "reason": reason})

    def at_most(self, name: str, run: str, quantity: dict, limit: float, tolerance: dict,
                reason: str, unit: str = "") -> None:
        """Every value of the quantity at most `limit` (plus the tolerance)."""
        self.data["checks"].append({"name": name, "kind": "at_most", "run": run,
                                    "quantity": quantity, "expected": _plain(limit),
                                    "unit": unit, "tolerance": tolerance, "reason": reason})

    def order(self, name: str, coarse: tuple[str, dict], fine: tuple[str, dict], exact: float,
              refinement: float, expected: float, tolerance: float, reason: str) -> None:
        """The observed order of accuracy log(|e_coarse| / |e_fine|) /
        log(refinement) of a result on two meshes, e = result - exact."""
        self.data["checks"].append({
            "name": name, "kind": "order", "run": coarse[0], "quantity": coarse[1],
            "fine_run": fine[0], "fine_quantity": fine[1], "exact": _plain(exact),
            "refinement": refinement, "expected": expected, "unit": "",
            "tolerance": absolute(tolerance), "reason": reason})

    def figure(self, title: str, xlabel: str, ylabel: str, series: list[dict],
               invert_y: bool = False) -> None:
        self.data["figures"].append({"title": title, "xlabel": xlabel, "ylabel": ylabel,
                                     "invert_y": invert_y, "series": _plain(series)})

    def known_failure(self, investigation: str) -> None:
        self.data["known_failure"] = {"investigation": investigation}


def computed_series(label: str, run: str, x: dict, y: dict, x_scale: float = 1.0,
                    y_scale: float = 1.0, color: str | None = None) -> dict:
    series = {"label": label, "run": run, "x": x, "y": y, "x_scale": x_scale,
              "y_scale": y_scale, "style": "points"}
    return series if color is None else dict(series, color=color)


def expected_series(label: str, x, y, style: str = "line", color: str | None = None) -> dict:
    series = {"label": label, "x": _plain(x), "y": _plain(y), "style": style}
    return series if color is None else dict(series, color=color)


def source(kind: str, citations: list[str], equations: list[str]) -> dict:
    return {"kind": kind, "citations": citations, "equations": equations}
