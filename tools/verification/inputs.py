"""Writers of the input data files of the verification problems: each
returns the lines of a keyword section (docs/guide/input-file.md). Numbers
are written with repr(), the shortest text that reads back to the same
double, so an input holds exactly the value the expected results use."""

from __future__ import annotations

import math


def num(value) -> str:
    if isinstance(value, int):
        return str(value)
    return repr(float(value))


def input_file(title: str, options: list[str], sections: list[str], soil: list[str],
               loading: list[str], tail: list[str] = ()) -> list[str]:
    """A complete input: the title (wrapped over the five title lines), the
    options, sections, soil layers and load cases, then the other sections."""
    words, lines, line = title.split(), [], ""
    for word in words:
        if len(line) + len(word) + 1 > 76:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}".strip()
    lines.append(line)
    if len(lines) > 5:
        raise ValueError("a title of more than five lines")
    title_lines = lines + [""] * (5 - len(lines))
    return (["RAVOKP10", "TITLE"] + title_lines + ["OPTIONS"] + options + ["END OPTIONS"] +
            ["SECTIONS"] + sections + ["SOIL LAYERS"] + soil + ["LOADING"] + loading +
            list(tail) + ["END"])


def options(us: bool = True, increments: int = 100, tolerance: float | None = None,
            cycles: float | None = None, print_py: bool = False, extra: list[str] = (),
            eionly: bool = False) -> list[str]:
    """The options of a full analysis (or of the bending properties only):
    static loading unless `cycles` is given, the convergence tolerance in
    the run's length unit (default 1e-10 in or its equal in metres, far
    below any tolerance of the checks)."""
    if tolerance is None:
        tolerance = 1.0e-10 if us else 2.54e-12
    lines = [f"Units {'USCS' if us else 'SI'}", f"ComputeEIOnly {'YES' if eionly else 'NO'}"]
    lines += ["Loading STATIC"] if cycles is None else ["Loading CYCLIC", str(int(cycles))]
    lines += ["NumberPileIncrements", str(increments), "IterationsLimit", "500",
              "MaxDeflectionLimit", "100.0" if us else "2.54", "ConvergenceTolerance",
              num(tolerance), f"PrintPYCurves {'YES' if print_py else 'NO'}"]
    return lines + list(extra)


def sections(*section_lines: list[str]) -> list[str]:
    lines = [str(len(section_lines))]
    for number, body in enumerate(section_lines, start=1):
        lines += [str(number)] + body
    return lines


def circle_area(D: float) -> float:
    return math.pi * D * D / 4.0


def circle_inertia(D: float) -> float:
    return math.pi * D**4 / 64.0


def elastic(length: float, E: float, D: float, I: float | None = None) -> list[str]:
    """Kind 11, circular shape (code 2): the diameter sets the p-y width b;
    EI = E I with I as given (default pi D^4 / 64)."""
    I = circle_inertia(D) if I is None else I
    A = circle_area(D)
    return ["11", num(length), "2", num(E), num(D), num(D), num(A), num(A), num(I), num(I)]


def elastic_plastic(length: float, E: float, D: float, Mp: float,
                    I: float | None = None) -> list[str]:
    """Kind 12, circular shape: elastic up to the plastic moment Mp."""
    I = circle_inertia(D) if I is None else I
    A = circle_area(D)
    return ["12", num(length), "0.0", "0.0", "2", num(E), num(Mp), num(Mp), num(D), num(D),
            num(A), num(A), num(I), num(I)]


def steel_pipe(length: float, D: float, t: float, fy: float, E: float) -> list[str]:
    return ["4", num(length), "0.0", num(D), num(t), num(fy), num(E)]


def steel_h_strong(length: float, bf: float, d: float, tf: float, tw: float, fy: float,
                   E: float) -> list[str]:
    return ["15", num(length), "0.0", num(bf), num(d), num(tf), num(tw), num(fy), num(E)]


def drilled_shaft(length: float, D: float, fc: float, aggregate: float, fy: float, Es: float,
                  bars: int, bar_diameter: float, bar_area: float, cover: float) -> list[str]:
    """Kind 1, unconfined, bars of one size in a circle."""
    return ["1", num(length), "0.0", num(D), num(fc), num(aggregate),
            "Use default concrete tensile strength", "Use internal stress-strain curve for concrete",
            "Rebar Arrangement Not Same As Section Above", "Rebar in circle", num(fy), num(Es),
            str(bars), "1", "9", num(bar_diameter), num(bar_area), num(cover), "0.0",
            "Unconfined Section"]


def layers(*layer_lines: list[str]) -> list[str]:
    lines = [str(len(layer_lines))]
    for body in layer_lines:
        lines += body
    return lines


def layer(model: int, top: float, bottom: float, top_values, bottom_values=None) -> list[str]:
    """A layer line and its two property lines (the bottom line repeats the
    top one when not given)."""
    bottom_values = top_values if bottom_values is None else bottom_values
    return [f"{model} {num(top)} {num(bottom)}", " ".join(num(v) for v in top_values),
            " ".join(num(v) for v in bottom_values)]


def load_cases(*cases) -> list[str]:
    """Load cases as (type, value 1, value 2, thrust)."""
    lines = [str(len(cases))]
    for number, (kind, v1, v2, thrust) in enumerate(cases, start=1):
        lines.append(f"{number} {kind} {num(v1)} {num(v2)} {num(thrust)} 1")
    return lines


def printed_depths(depths) -> list[str]:
    return (["DEPTHS OF PRINTED P-Y CURVES", str(len(depths))] +
            [f"{k} {num(d)}" for k, d in enumerate(depths, start=1)])
