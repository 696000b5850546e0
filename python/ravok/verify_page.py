"""The report of the verification manual: one self-contained HTML page
(DIR/index.html) with, per problem, its purpose, the source of its expected
values, its inputs, the table of computed against expected values with the
tolerance and its reason, and its figures as inline SVG. The page fetches
nothing and runs no script; every value from a file is escaped."""

from __future__ import annotations

import html
import io
from pathlib import Path

import matplotlib

matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

from .verify_checks import CheckError, read_quantity  # noqa: E402

E = html.escape


def _number(value) -> str:
    if value is None:
        return "&minus;"
    if isinstance(value, str):
        return E(value)
    value = float(value)
    if not np.isfinite(value):
        return E(str(value))
    return E(f"{value:.7g}".replace("-", "−"))


def _values(value, limit: int = 4) -> str:
    if isinstance(value, (list, tuple, np.ndarray)):
        values = np.asarray(value, dtype=float).ravel()
        if values.size == 1:
            return _number(values[0])
        shown = ", ".join(_number(v) for v in values[:limit])
        return f"{values.size} values: {shown}{', …' if values.size > limit else ''}"
    return _number(value)


def _worst_point(outcome) -> str:
    """For an array check: the point with the largest error."""
    c, e = outcome.computed, outcome.expected
    if not isinstance(c, np.ndarray) or np.size(c) < 2 or np.shape(c) != np.shape(e):
        return ""
    c, e = np.asarray(c, dtype=float), np.asarray(e, dtype=float)
    difference = np.abs(c - e)
    if not np.any(difference > 0.0) and np.all(np.isfinite(c)):
        return " (every point equal)"
    k = int(np.nanargmax(np.where(np.isfinite(difference), difference, np.inf)))
    return f" (largest difference at point {k + 1}: {_number(c[k])} against {_number(e[k])})"


def _point_table(outcome) -> str:
    c, e = outcome.computed, outcome.expected
    if not isinstance(c, np.ndarray) or np.size(c) < 2 or np.shape(c) != np.shape(np.asarray(e)):
        return ""
    rows = "".join(f"<tr><td>{k + 1}</td><td>{_number(a)}</td><td>{_number(b)}</td>"
                   f"<td>{_number(a - b)}</td></tr>"
                   for k, (a, b) in enumerate(zip(np.asarray(c, float), np.asarray(e, float))))
    return ("<details><summary>every point</summary><table class=\"points\"><thead><tr>"
            "<th>Point</th><th>Computed</th><th>Expected</th><th>Difference</th></tr></thead>"
            f"<tbody>{rows}</tbody></table></details>")


def _where(check: dict) -> str:
    quantity = check.get("quantity") or {}
    if not quantity:
        return ""
    if quantity.get("from") == "report":
        where = f"report line “{quantity['label']}”"
    else:
        where = f"{quantity.get('from', 'json')}: {quantity.get('path', '')}"
    if "interpolate" in quantity:
        where += f", read at {quantity['interpolate']['x'].split('/')[-1]}"
    if check.get("kind") == "order":
        where = f"order of accuracy from {where} on runs {check['run']} and {check['fine_run']}"
    return E(where)


_TOLERANCE_TEXT = {"relative": "relative", "relative_to_peak": "relative to the peak",
                   "absolute": "absolute"}


def _tolerance(check: dict) -> str:
    tolerance = check.get("tolerance")
    if not tolerance:
        return "&minus;"
    kind = _TOLERANCE_TEXT.get(tolerance["kind"], tolerance["kind"])
    prefix = "at most, + " if check.get("kind") == "at_most" else ""
    return f"{prefix}{_number(tolerance['value'])} ({E(kind)})"


def _check_rows(result) -> str:
    rows = []
    previous_reason = None
    for item in result.checks:
        check, outcome = item.check, item.outcome
        verdict = "pass" if outcome.passed else "fail"
        unit = f" {E(check['unit'])}" if check.get("unit") else ""
        expected = outcome.expected
        if check.get("kind") == "status":
            computed_text, expected_text = _number(outcome.computed), E(
                " or ".join(map(str, expected)))
        else:
            computed_text, expected_text = _values(outcome.computed), _values(expected)
        note = E(outcome.message) if outcome.message else ""
        reason = check.get("reason", "")
        reason_text = "as above" if reason == previous_reason else E(reason)
        previous_reason = reason
        rows.append(
            f"<tr class=\"{verdict}\"><td>{E(check['name'])}<div class=\"where\">{_where(check)}"
            f"</div></td><td>{computed_text}{unit}{_worst_point(outcome)}{_point_table(outcome)}"
            f"</td><td>{expected_text}{unit}</td><td>{_number(outcome.error)}</td>"
            f"<td>{_tolerance(check)}</td><td class=\"reason\">{reason_text}"
            f"{'<br>' + note if note else ''}</td><td class=\"verdict\">{verdict}</td></tr>")
    head = ("<tr><th>Check</th><th>Computed</th><th>Expected</th><th>Error</th>"
            "<th>Tolerance</th><th>Why this tolerance</th><th>Result</th></tr>")
    return f"<table class=\"checks\"><thead>{head}</thead><tbody>{''.join(rows)}</tbody></table>"


def _series_values(series: dict, result):
    if "run" not in series:
        return np.asarray(series["x"], dtype=float), np.asarray(series["y"], dtype=float)
    output = result.outputs.get(series["run"])
    if output is None:
        raise CheckError(f"no run {series['run']}")
    x = np.asarray(read_quantity(output, series["x"]), dtype=float) * series.get("x_scale", 1.0)
    y = np.asarray(read_quantity(output, series["y"]), dtype=float) * series.get("y_scale", 1.0)
    return x, y


def _figure_svg(spec: dict, result) -> str:
    figure, axes = plt.subplots(figsize=(7.4, 4.6))
    try:
        for series in spec["series"]:
            try:
                x, y = _series_values(series, result)
            except (CheckError, OSError, ValueError) as error:
                axes.text(0.02, 0.02, f"{series['label']}: {error}", transform=axes.transAxes,
                          fontsize=7, color="#a01818")
                continue
            # A computed series and its expected curve may share a colour.
            colour = {"color": series["color"]} if "color" in series else {}
            if series.get("style") == "points":
                axes.plot(x, y, linestyle="none", marker="o", markersize=3.5,
                          markerfacecolor="none", label=series["label"], **colour)
            else:
                axes.plot(x, y, linewidth=1.3, label=series["label"], **colour)
        axes.set_xlabel(spec["xlabel"])
        axes.set_ylabel(spec["ylabel"])
        if spec.get("invert_y"):
            axes.invert_yaxis()
        axes.grid(True, linewidth=0.3, alpha=0.6)
        axes.legend(loc="best", fontsize=7)
        axes.set_title(spec["title"], fontsize=9)
        figure.tight_layout()
        buffer = io.StringIO()
        figure.savefig(buffer, format="svg", metadata={"Date": None})
    finally:
        plt.close(figure)
    text = buffer.getvalue()
    return text[text.find("<svg"):]


def _source(problem: dict) -> str:
    source = problem["source"]
    citations = "".join(f"<li>{E(c)}</li>" for c in source.get("citations", []))
    equations = "\n".join(source.get("equations", []))
    return (f"<p><b>Source of the expected values</b> ({E(source.get('kind', ''))}):</p>"
            f"<ul>{citations}</ul><pre class=\"equations\">{E(equations)}</pre>")


def _runs(problem: dict, result) -> str:
    items = []
    for run in problem["runs"]:
        output = result.outputs.get(run["name"])
        status = "not run" if output is None else f"status {output.status}"
        items.append(f"<details><summary>Run {E(run['name'])}: {E(run['description'])} "
                     f"({E(status)})</summary><pre>{E(chr(10).join(run['input']))}</pre></details>")
    return "".join(items)


def _problem_block(result) -> str:
    problem = result.problem
    verdict = "pass" if result.passed else "fail"
    known = problem.get("known_failure")
    note = (f"<div class=\"known\"><b>Known failure.</b> {E(known['investigation'])}</div>"
            if known else "")
    figures = "".join(f"<figure>{_figure_svg(spec, result)}</figure>"
                      for spec in problem.get("figures", []))
    passed = sum(1 for c in result.checks if c.outcome.passed)
    return (f"<section id=\"{E(problem['id'])}\"><h2><span class=\"badge {verdict}\">"
            f"{verdict}</span> {E(problem['title'])}</h2>"
            f"<p class=\"file\">{E(problem['file'])} · {passed} of {len(result.checks)} checks "
            f"pass · {result.seconds:.2f} s</p>{note}<p>{E(problem['purpose'])}</p>"
            f"{_source(problem)}{_runs(problem, result)}{_check_rows(result)}{figures}</section>")


def _contents(results) -> str:
    rows = []
    for r in results:
        verdict = "pass" if r.passed else ("known failure" if r.known_failure else "fail")
        passed = sum(1 for c in r.checks if c.outcome.passed)
        rows.append(f"<tr class=\"{'pass' if r.passed else 'fail'}\"><td>{E(r.problem['group'])}"
                    f"</td><td><a href=\"#{E(r.problem['id'])}\">{E(r.problem['title'])}</a></td>"
                    f"<td>{passed} / {len(r.checks)}</td><td class=\"verdict\">{verdict}</td></tr>")
    return ("<table class=\"contents\"><thead><tr><th>Group</th><th>Problem</th><th>Checks "
            f"passed</th><th>Result</th></tr></thead><tbody>{''.join(rows)}</tbody></table>")


_STYLE = """
body { font-family: sans-serif; margin: 1.5em auto; max-width: 1200px; color: #1a1a1a; }
h1 { font-size: 1.5em; } h2 { font-size: 1.15em; margin-top: 2em; }
table { border-collapse: collapse; font-size: 0.82em; margin: 0.6em 0; }
th, td { border: 1px solid #b8c4d0; padding: 0.25em 0.5em; vertical-align: top; }
th { background: #e8eef4; text-align: left; }
td.reason { min-width: 18em; max-width: 34em; color: #333; }
.where { color: #666; font-size: 0.9em; }
tr.fail td { background: #fbe9e9; } td.verdict { font-weight: bold; }
tr.pass td.verdict { color: #1d6b2f; } tr.fail td.verdict { color: #a01818; }
.badge { padding: 0.1em 0.5em; border-radius: 0.3em; color: white; font-size: 0.85em; }
.badge.pass { background: #1d6b2f; } .badge.fail { background: #a01818; }
.verdict-line { font-size: 1.15em; font-weight: bold; }
.verdict-line.pass { color: #1d6b2f; } .verdict-line.fail { color: #a01818; }
.known { border-left: 5px solid #8a5a00; padding: 0.3em 0.8em; background: #fdf5e6; }
.file { color: #666; font-size: 0.85em; }
pre { background: #f5f7f9; padding: 0.5em; font-size: 0.8em; overflow-x: auto; }
pre.equations { white-space: pre-wrap; }
figure { margin: 1em 0; } figure svg { max-width: 100%; height: auto; }
details { margin: 0.3em 0; } summary { cursor: pointer; }
"""


def write_page(results, document: dict, out: Path) -> Path:
    counts = document["summary"]
    verdict = "pass" if not counts["failed"] else "fail"
    headline = (f"All {counts['problems']} problems pass." if verdict == "pass" else
                f"{len(counts['failed'])} of {counts['problems']} problems fail: "
                f"{', '.join(counts['failed'])}.")
    if counts["known_failures"]:
        headline += f" Known failures: {', '.join(counts['known_failures'])}."
    page = (
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<link rel=\"icon\" href=\"data:,\"><title>Ravok verification report</title>"
        f"<style>{_STYLE}</style></head><body><h1>Ravok verification report</h1>"
        f"<p class=\"verdict-line {verdict}\">{E(headline)}</p>"
        f"<p>Engine {E(document['engine'])} ({E(document['engine_version'])}); problems from "
        f"{E(document['problems_folder'])}; run {E(document['started'])}.</p>"
        "<p>Each problem states the source of its expected values (a closed form, a published "
        "formula or table, or the published equations of a model worked out independently of "
        "the engine), runs its inputs through the engine and compares the results within a "
        "tolerance whose reason it gives.</p>"
        f"<h2>Contents</h2>{_contents(results)}"
        f"{''.join(_problem_block(r) for r in results)}</body></html>\n")
    index = out / "index.html"
    index.write_text(page, encoding="utf-8")
    return index
