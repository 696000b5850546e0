"""The checks of the verification manual: reading a result of a run (from
the JSON results file, the plot output file or the output report) and
comparing it with its expected value within its tolerance.

A check of a problem file (verification/README.md) names the run, the
quantity, the expected value (a number, a list, or the same quantity of
another run times a scale) and the tolerance:

- "relative": |computed - expected| <= value * |expected|, element by element;
- "relative_to_peak": |computed - expected| <= value * max |expected|;
- "absolute": |computed - expected| <= value.

A value that is not a number never passes. Kinds of check: "value" (the
comparison above), "at_most" (every computed value at most the expected
limit plus its tolerance) and "order" (the observed order of accuracy of a
result on two meshes against the expected order).
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from .plotfile import read_plot_file
from .results import read_json


class CheckError(ValueError):
    """A quantity that the run's files do not hold."""


@dataclass
class RunOutput:
    """The files of one run of a problem, read when first needed."""

    input_path: Path
    exit_code: int
    status: int | None
    stdout: str = ""
    _json: dict | None = field(default=None, repr=False)
    _plot: object = field(default=None, repr=False)
    _report: list[str] | None = field(default=None, repr=False)

    def json(self) -> dict:
        if self._json is None:
            path = self.input_path.with_suffix(".json")
            if not path.exists():
                raise CheckError(f"the run wrote no JSON results file ({path.name})")
            self._json = read_json(path)
        return self._json

    def plot(self):
        if self._plot is None:
            self._plot = read_plot_file(self.input_path.with_suffix(".plt"))
        return self._plot

    def report(self) -> list[str]:
        if self._report is None:
            path = self.input_path.with_suffix(".out")
            self._report = path.read_text(encoding="latin-1").splitlines()
        return self._report


_SELECTOR = re.compile(r"^\[(.+)\]$")


def _matches(item, conditions: dict[str, str]) -> bool:
    for key, wanted in conditions.items():
        value = item.get(key) if isinstance(item, dict) else getattr(item, key, None)
        if value is None:
            return False
        try:
            # 1e-7: the plot file writes 7 significant digits.
            if not math.isclose(float(value), float(wanted), rel_tol=1e-7, abs_tol=1e-12):
                return False
        except (TypeError, ValueError):
            if str(value) != wanted:
                return False
    return True


def follow(root, path: str):
    """The value at `path` below `root`: keys and attributes, list indices,
    and "[key=value,...]" selectors that pick the first element of a list
    with those fields (numbers compared to 1e-7)."""
    value = root
    for part in path.split("/"):
        selector = _SELECTOR.match(part)
        if selector:
            conditions = dict(item.split("=", 1) for item in selector.group(1).split(","))
            chosen = [item for item in value if _matches(item, conditions)]
            if not chosen:
                raise CheckError(f"no element with {selector.group(1)} in {path}")
            value = chosen[0]
        elif isinstance(value, dict):
            if part not in value:
                raise CheckError(f"no {part!r} in {path}")
            value = value[part]
        elif isinstance(value, (list, np.ndarray)) and re.fullmatch(r"\d+", part):
            index = int(part)
            if index >= len(value):
                raise CheckError(f"{path}: index {index} beyond the {len(value)} elements")
            value = value[index]
        elif hasattr(value, part):
            value = getattr(value, part)
        else:
            raise CheckError(f"no {part!r} in {path}")
    return value


def _report_number(lines: list[str], label: str, occurrence: int) -> float:
    found = [line.strip()[len(label):] for line in lines if line.strip().startswith(label)]
    found = [rest for rest in found if "=" in rest]
    if len(found) <= occurrence:
        raise CheckError(f"the report has {len(found)} line(s) starting {label!r}")
    text = found[occurrence].split("=", 1)[1].split()
    if not text:
        raise CheckError(f"no number after {label!r}")
    return float(text[0].replace(",", "."))


def read_quantity(output: RunOutput, quantity: dict):
    """The number or NumPy array a quantity names in one run's files."""
    origin = quantity.get("from", "json")
    if origin == "json":
        value = follow(output.json(), quantity["path"])
    elif origin == "plot":
        value = follow(output.plot(), quantity["path"])
    elif origin == "report":
        value = _report_number(output.report(), quantity["label"], quantity.get("occurrence", 0))
    else:
        raise CheckError(f"unknown origin {origin!r}")
    if "interpolate" in quantity:
        spec = quantity["interpolate"]
        x = np.asarray(read_quantity(output, {"from": origin, "path": spec["x"]}), dtype=float)
        y = np.asarray(value, dtype=float)
        order = np.argsort(x, kind="stable")
        value = np.interp(np.asarray(spec["at"], dtype=float), x[order], y[order])
    if isinstance(value, (list, tuple)):
        value = np.asarray(value, dtype=float)
    if isinstance(value, np.ndarray):
        return value.astype(float)
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return float(value)
    raise CheckError(f"{quantity} is not a number or a list of numbers")


@dataclass
class Outcome:
    passed: bool
    computed: object
    expected: object
    error: float | None  # the largest error in the tolerance's measure
    allowed: float | None
    message: str = ""


def _as_array(value) -> np.ndarray:
    return np.atleast_1d(np.asarray(value, dtype=float))


def compare(computed, expected, tolerance: dict) -> Outcome:
    c, e = _as_array(computed), _as_array(expected)
    if c.shape != e.shape:
        return Outcome(False, computed, expected, None, None,
                       f"{c.size} computed values against {e.size} expected")
    kind, value = tolerance["kind"], float(tolerance["value"])
    difference = np.abs(c - e)
    if kind == "relative":
        scale = np.abs(e)
        with np.errstate(divide="ignore", invalid="ignore"):
            measure = np.where(scale > 0.0, difference / scale, np.where(difference == 0, 0, np.inf))
    elif kind == "relative_to_peak":
        peak = float(np.max(np.abs(e))) if e.size else 0.0
        measure = difference / peak if peak > 0.0 else np.where(difference == 0, 0.0, np.inf)
    elif kind == "absolute":
        measure = difference
    else:
        raise CheckError(f"unknown tolerance kind {kind!r}")
    finite = np.all(np.isfinite(c))
    worst = float(np.max(measure)) if measure.size else 0.0
    passed = bool(finite and worst <= value)
    message = "" if finite else "a computed value is not a number"
    return Outcome(passed, computed, expected, worst if np.isfinite(worst) else None, value, message)


def at_most(computed, limit: float, tolerance: dict) -> Outcome:
    c = _as_array(computed)
    kind, value = tolerance["kind"], float(tolerance["value"])
    allowed = limit + (value * abs(limit) if kind == "relative" else value)
    worst = float(np.max(c)) if c.size else -math.inf
    passed = bool(np.all(np.isfinite(c)) and worst <= allowed)
    excess = (worst - limit) / abs(limit) if kind == "relative" and limit else worst - limit
    return Outcome(passed, computed, limit, float(excess), value,
                   "" if passed else f"largest value {worst:.6g} above {allowed:.6g}")


def observed_order(coarse, fine, exact, refinement: float) -> float:
    coarse_error = abs(float(coarse) - float(exact))
    fine_error = abs(float(fine) - float(exact))
    if coarse_error == 0.0 or fine_error == 0.0:
        return math.nan
    return math.log(coarse_error / fine_error) / math.log(refinement)


def evaluate(check: dict, outputs: dict[str, RunOutput]) -> Outcome:
    """Runs one check against the outputs of the problem's runs."""
    try:
        computed = read_quantity(outputs[check["run"]], check["quantity"])
        kind = check.get("kind", "value")
        if kind == "order":
            fine = read_quantity(outputs[check["fine_run"]], check["fine_quantity"])
            order = observed_order(computed, fine, check["exact"], check["refinement"])
            outcome = compare(order, check["expected"], check["tolerance"])
            outcome.computed = order
            if not math.isfinite(order):
                outcome.message = "no error to measure on one of the meshes"
            return outcome
        if kind == "at_most":
            return at_most(computed, float(check["expected"]), check["tolerance"])
        expected = check["expected"]
        if isinstance(expected, dict):
            other = read_quantity(outputs[expected["run"]], expected["quantity"])
            expected = np.asarray(other, dtype=float) * float(expected.get("scale", 1.0))
        return compare(computed, expected, check["tolerance"])
    except (CheckError, KeyError, OSError, ValueError) as error:
        expected = check.get("expected")
        return Outcome(False, None, None if isinstance(expected, dict) else expected, None, None,
                       f"cannot check: {error}")
