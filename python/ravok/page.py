"""The results page of a run: one SVG file per figure and an index.html that
holds them inline with the summary table of every load case, the run status
and the warnings. The page is self-contained: no script, no style sheet or
font from outside, nothing fetched from the network.

The figures come from the plot output file. The run status, the warnings,
the depths of the maxima, the exact slopes and the ground surface come from
the JSON results file beside it (STEM.json, or STEM.results.json for the
run of a JSON input) when there is one; without it
the status lines are taken from the runtime message file (STEM.msg), the
slope is the central difference of the deflections and the ground surface
is where the soil reaction first differs from zero.

Every value taken from a file is escaped before it enters the page. A plot
file that does not reach its last record (a run that stopped on an error,
a file cut short) gives no page: PlotFileError says why, with the run's
status when the files beside it tell it.
"""

from __future__ import annotations

import html
import json
import re
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np

from . import figures
from .plotfile import MAX_LINE, PlotFile, PlotFileError, read_plot_file
from .results import read_json
from .status import describe_status

# Each figure's frame has a colour of its own, one step of blue apart, so
# that a screenshot shows where every figure is (tests/python).
FRAME_RGB = (31, 78, 120)


def _text(value) -> str:
    """A value taken from a file, as page text."""
    return html.escape(str(value))


def _status_lines_from_messages(path: Path) -> list[str]:
    """The status and warning lines of a runtime message file, read line by
    line (lines longer than any the engine writes are passed over)."""
    if not path.is_file():
        return []
    wanted = ("The analysis ended", "Input Data Error", "Runtime Error", "**** Warning")
    found = []
    with open(path, encoding="latin-1") as file:
        while line := file.readline(MAX_LINE + 2):
            line = line.strip()
            if len(line) <= MAX_LINE and line.startswith(wanted):
                found.append(line)
    return found


def _how_the_run_ended(plot_path: Path, results: dict | None) -> str:
    """What the files beside the plot file say of the run's end, as a
    clause for a message (empty when they say nothing)."""
    if results is not None:
        code = results.get("status", {}).get("code")
        if isinstance(code, int):
            return f"; run status {code}: {describe_status(code)}"
    ends = [line for line in _status_lines_from_messages(plot_path.with_suffix(".msg"))
            if line.startswith("The analysis ended")]
    return f"; {plot_path.with_suffix('.msg').name}: {ends[-1]}" if ends else ""


def _check_complete(plot_path: Path, plot: PlotFile, results: dict | None) -> None:
    if plot.complete:
        return
    what = ("holds no records" if plot.records == 0 else
            f"ends after line {plot.records}, before its last record")
    raise PlotFileError(f"{plot_path} {what}: the file is incomplete, no page written"
                        f"{_how_the_run_ended(plot_path, results)}")


def _estimated_ground(plot: PlotFile) -> float | None:
    depths = []
    for case in plot.load_cases:
        if case.completed and case.nodes:
            loaded = np.nonzero(case.nodes["soil_reaction"])[0]
            if len(loaded):
                depths.append(float(case.nodes["depth"][loaded[0]]))
    return min(depths) if depths else None


def _figure_list(plot: PlotFile, results: dict | None):
    ground = None
    slopes = None
    if results is not None:
        ground = results.get("ground_surface_depth")
        slopes = {case["number"]: case["nodes"]["slope"] for case in results["load_cases"]
                  if "nodes" in case}
    else:
        ground = _estimated_ground(plot)
    listed = [("pile-response", "Pile response against depth",
               figures.pile_response(plot, ground, slopes)),
              ("py-curves", "p-y curves", figures.py_curves(plot))]
    for section in plot.sections:
        listed.append((f"section-{section.number}",
                       f"Section {section.number}: moment-curvature and bending stiffness",
                       figures.section_curves(plot, section)))
    listed += [("length-study", "Pile-head deflection against pile length",
                figures.length_study(plot)),
               ("stiffness-matrix", "Pile-head stiffness matrix", figures.stiffness_matrix(plot)),
               ("pushover", "Push-over analysis", figures.pushover(plot)),
               ("buckling", "Buckling analysis", figures.buckling(plot))]
    return [(name, title, figure) for name, title, figure in listed if figure is not None]


def _inline_svg(text: str) -> str:
    text = re.sub(r"<\?xml[^>]*\?>\s*", "", text)
    text = re.sub(r"<!DOCTYPE[^>]*>\s*", "", text)
    return text


def _number(value) -> str:
    """Four significant digits, positional where that stays short."""
    if value is None:
        return "&minus;"
    value = float(value)
    if value == 0.0 or 1.0e-4 <= abs(value) < 1.0e8:
        text = np.format_float_positional(value, precision=4, unique=False, fractional=False,
                                          trim="-")
    else:
        text = np.format_float_scientific(value, precision=3, trim="-")
    return html.escape(text.replace("-", "−"))


def _summary_table(plot: PlotFile, results: dict | None) -> str:
    u = figures.units(plot)
    scale = figures.depth_scale(plot)
    by_number = {}
    if results is not None:
        by_number = {case["number"]: case for case in results["load_cases"]}
    rows = []
    for case in plot.load_cases:
        summary = case.summary
        extra = by_number.get(case.number, {}).get("summary", {})
        depth_m = extra.get("max_moment_depth")
        depth_v = extra.get("max_shear_depth")
        cells = [figures.case_name(case), "converged" if case.completed else "no solution"]
        if case.completed and summary:
            cells += [_number(summary["head_shear"]), _number(summary["head_deflection"]),
                      _number(summary["head_rotation"]), _number(summary["max_moment"]),
                      _number(None if depth_m is None else depth_m * scale),
                      _number(summary["max_shear"]),
                      _number(None if depth_v is None else depth_v * scale)]
        else:
            cells += ["&minus;"] * 7
        rows.append("<tr>" + "".join(f"<td>{cell}</td>" for cell in cells) + "</tr>")
    heads = ["Load case", "Solution", f"Head shear ({u['force']})",
             f"Head deflection ({u['length']})", "Head rotation (rad)",
             f"Maximum moment ({u['moment']})", f"at depth ({u['depth']})",
             f"Maximum shear ({u['force']})", f"at depth ({u['depth']})"]
    head = "".join(f"<th>{html.escape(h)}</th>" for h in heads)
    return f"<table><thead><tr>{head}</tr></thead><tbody>{''.join(rows)}</tbody></table>"


def _lrfd_table(plot: PlotFile, results: dict | None) -> str:
    """The factored section checks of an LRFD run (JSON results file only)."""
    if results is None or "lrfd" not in results:
        return ""
    u = figures.units(plot)
    rows = []
    for check in results["lrfd"]["checks"]:
        if check["elastic"]:
            verdict = "elastic: not checked"
        else:
            failed = check["moment_fraction"] >= 1.0 or check["shear_fraction"] >= 1.0
            verdict = "fails" if failed else "passes"
        cells = [_text(check["combination"]), _text(check["section"]),
                 _number(check["developed_moment"]), _number(check["moment_capacity"]),
                 _number(check["moment_fraction"]), _number(check["developed_shear"]),
                 _number(check["shear_capacity"]) if check["shear_checked"] else "&minus;",
                 _number(check["shear_fraction"]), verdict]
        rows.append("<tr>" + "".join(f"<td>{cell}</td>" for cell in cells) + "</tr>")
    heads = ["Combination", "Section", f"Developed moment ({u['moment']})",
             f"Factored moment capacity ({u['moment']})", "Moment fraction",
             f"Developed shear ({u['force']})", f"Factored shear capacity ({u['force']})",
             "Shear fraction", "Check"]
    head = "".join(f"<th>{html.escape(h)}</th>" for h in heads)
    return (f"<h2>LRFD section checks ({_text(results['lrfd']['failures'])} failed)</h2>"
            f"<table><thead><tr>{head}</tr></thead><tbody>{''.join(rows)}</tbody></table>")


def _status_block(plot_path: Path, results: dict | None) -> tuple[str, str]:
    if results is not None:
        code = results["status"]["code"]
        meaning = describe_status(code) if isinstance(code, int) else "not a run status code."
        status = (f"<p class=\"status status-{_text(results['status']['ended'])}\">"
                  f"Run status {_text(code)}: {html.escape(meaning)}</p>")
        if not results.get("results_complete", True):
            status += "<p class=\"status\">The results file holds no results of this run.</p>"
        items = [f"<li><b>Warning {_text(w['number'])}</b> (raised {_text(w['count'])} times): "
                 f"{_text(w['text'])}</li>" for w in results["warnings"]]
        warnings = f"<ul>{''.join(items)}</ul>" if items else "<p>No warnings.</p>"
        return status, warnings
    lines = _status_lines_from_messages(plot_path.with_suffix(".msg"))
    if not lines:
        return ("<p class=\"status\">Run status not known: no JSON results file or runtime "
                "message file beside the plot file.</p>", "<p>Warnings not known.</p>")
    status = "".join(f"<p class=\"status\">{html.escape(line)}</p>" for line in lines
                     if not line.startswith("****"))
    warns = [line for line in lines if line.startswith("**** Warning")]
    warnings = (f"<ul>{''.join(f'<li>{html.escape(w)}</li>' for w in warns)}</ul>" if warns
                else "<p>No warnings named in the runtime message file.</p>")
    return status, warnings


_STYLE = """
body { font-family: sans-serif; margin: 1.5em auto; max-width: 1150px; color: #1a1a1a; }
h1 { font-size: 1.4em; } h2 { font-size: 1.15em; margin-top: 1.6em; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border: 1px solid #b8c4d0; padding: 0.25em 0.55em; text-align: right; }
th { background: #e8eef4; } td:first-child, td:nth-child(2) { text-align: left; }
.status { font-weight: bold; }
.status-normal { color: #1d6b2f; }
.status-warnings, .status-no_solution { color: #8a5a00; }
.status-input_error, .status-runtime_error, .status-internal_error { color: #a01818; }
figure { margin: 1.2em 0; padding: 0.3em 0 0.3em 0.8em; }
figcaption { font-weight: bold; margin-bottom: 0.3em; }
figure svg { max-width: 100%; height: auto; }
"""


def _is_input_model(path: Path) -> bool:
    """Whether a JSON file is the JSON form of an input data file (its format
    tag RAVOKP10, docs/input-model.md) rather than a results file."""
    try:
        with open(path, encoding="utf-8") as file:
            document = json.load(file)
    except (OSError, ValueError):
        return False
    return isinstance(document, dict) and document.get("format") == "RAVOKP10"


def _results_beside(plot_path: Path):
    """The JSON results file of the run beside its plot file, or None:
    STEM.results.json (the run of a JSON input, which is STEM.json itself),
    else STEM.json unless it is that input."""
    results_path = plot_path.with_name(plot_path.stem + ".results.json")
    if results_path.is_file():
        return read_json(results_path)
    json_path = plot_path.with_suffix(".json")
    if json_path.is_file() and not _is_input_model(json_path):
        return read_json(json_path)
    return None


def write_results_page(plot_path, out_dir=None) -> Path:
    """Draws the figures of the run whose plot output file is `plot_path`
    into `out_dir` (default: the plot file's folder) and returns the path
    of the index.html written there."""
    plot_path = Path(plot_path)
    out = Path(out_dir) if out_dir is not None else plot_path.parent
    plot = read_plot_file(plot_path)
    results = _results_beside(plot_path)
    _check_complete(plot_path, plot, results)
    out.mkdir(parents=True, exist_ok=True)

    blocks = []
    for k, (name, title, figure) in enumerate(_figure_list(plot, results), start=1):
        svg_path = out / f"{name}.svg"
        figure.savefig(svg_path, format="svg", metadata={"Date": None})
        plt.close(figure)
        r, g, b = FRAME_RGB
        blocks.append(f"<figure id=\"{name}\" style=\"border-left: 6px solid "
                      f"rgb({r}, {g}, {b + k})\"><figcaption>{html.escape(title)}</figcaption>"
                      f"{_inline_svg(svg_path.read_text(encoding='utf-8'))}</figure>")

    status, warnings = _status_block(plot_path, results)
    title = html.escape(Path(results["input_file"]).name if results is not None
                        else plot_path.name)
    system = "US customary" if plot.us_customary else "SI"
    page = (
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<link rel=\"icon\" href=\"data:,\">"
        f"<title>Ravok results: {title}</title><style>{_STYLE}</style></head><body>"
        f"<h1>Results of {title}</h1>"
        f"<p>Plot output file {html.escape(str(plot_path))}; units: {system} "
        f"(depths in {figures.units(plot)['depth']} below the pile head).</p>"
        f"<h2>Run status</h2>{status}<h2>Warnings</h2>{warnings}"
        f"<h2>Summary of the load cases</h2>{_summary_table(plot, results)}"
        f"{_lrfd_table(plot, results)}"
        f"<h2>Figures</h2>{''.join(blocks)}</body></html>\n")
    index = out / "index.html"
    index.write_text(page, encoding="utf-8")
    return index
