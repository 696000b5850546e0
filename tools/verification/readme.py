"""The README of the verification manual (verification/README.md): what the
manual is, how to run it, the layout of a problem file, and the table of
problems, written from the problem definitions by make_problems.py."""

from __future__ import annotations

import re

HEAD = """\
# Ravok verification manual

This folder is the verification manual of Ravok: a set of problems whose
expected results are known independently of the program, each run through
the installed `ravok` executable and compared with its expected values.
An installation is qualified by running

```
ravok verify [--out DIR]
```

which writes `DIR/index.html` (default `./ravok-verification`), a
self-contained report to keep with the quality records, and
`DIR/verification.json`, its summary. The exit code is 0 only when every
problem passes. The user's guide explains how to read the report
(`docs/guide/verification.md`).

## Where the expected values come from

Every expected value is computed by the scripts of `tools/verification/`
in the source tree (Python with NumPy and SciPy) from

- closed forms: the beam on an elastic foundation and the beam-column
  (Hetényi 1946), the cantilever column and Euler's load (Timoshenko and
  Gere 1961), the plastic modulus of steel sections;
- published formulas and tables: the coefficients of Matlock and Reese
  (1960) for a modulus growing with depth, the layering correction of
  Georgiadis (1983), strain compatibility (ACI 318) with Hognestad's
  concrete;
- the published equations of every p-y model, written out in the scripts
  in their own form (not taken from the engine), with the constants and
  the printed deflections of the model notes in `docs/`;
- the same problem run two ways (LRFD with unit factors and the
  conventional analysis; US customary and SI units): the two runs must
  agree.

No expected value is an earlier output of the engine. The scripts write
the problem files (`python3 tools/verification/make_problems.py`) and the
test command checks that the committed files are current. Every tolerance
is stated in its check with the reason for it: the truncation error of
the finite differences, the slicing of sections, the printed digits, the
rounding of a published table, the iteration tolerance.

## A problem file

One JSON file per problem, `ID.json`:

| Key | Content |
|---|---|
| `id`, `group`, `order`, `title` | name and place in the manual |
| `purpose` | what the problem verifies |
| `source` | `kind` (closed form, published formula, published equations, consistency), `citations` (author, year, equation or table) and `equations` |
| `runs` | per run: `name`, `description`, `expected_status` (the run status codes accepted) and `input`, the input data file, one line per string |
| `checks` | per check: `name`, `run`, `quantity` (where the result is read: `from` `json`, the JSON results file, with a `path` such as `load_cases/0/summary/head_deflection` or `py_curves/[depth=48.0]/p`; `plot`, the plot output file; `report`, the number after "=" on a report line that starts with `label`; `interpolate` reads an array at given abscissae), `expected` (a number, a list, or the same quantity of another run times `scale`), `tolerance` (`relative`, `relative_to_peak` or `absolute`, with its `value`), `reason`, `unit`; `kind` `at_most` checks an upper bound, `order` the observed order of accuracy on two meshes |
| `figures` | curves to draw: expected points against the computed ones |
| `known_failure` | `null`, or the investigation of a problem whose source and Ravok disagree beyond the tolerance (the problem stays in the manual, failing, until the cause is mended or explained) |

## Published worked examples

The manual does not yet hold a worked example of a laterally loaded pile
taken from a publication with its printed inputs and results: none of the
publications was at hand when the manual was written, and a number is
not presented as published unless it was read in its source. These are to
be added, with page and table numbers, from

- Reese, L. C., and Van Impe, W. F. (2011). Single Piles and Pile Groups
  Under Lateral Loading, 2nd ed., CRC Press: the worked examples of the
  p-y method in clay and in sand;
- Reese, L. C., Isenhower, W. M., and Wang, S.-T. (2006). Analysis and
  Design of Shallow and Deep Foundations, Wiley: the examples of laterally
  loaded piles;
- Reese, L. C. (1984). Handbook on Design of Piles and Drilled Shafts
  Under Lateral Load, FHWA-IP-84-11: its example problems;
- the field tests from which the models were derived, as published:
  Matlock (1970), Sabine River; Reese, Cox and Koop (1974), Mustang
  Island; Reese, Cox and Koop (1975), Manor.

## Problems
"""


def problem_table(problems: list[dict]) -> str:
    lines = []
    group = None
    for problem in problems:
        if problem["group"] != group:
            group = problem["group"]
            lines += ["", f"### {group}", "", "| Problem | Source | Checks |", "|---|---|---|"]
        first = problem["source"]["citations"][0] if problem["source"]["citations"] else ""
        cited = re.match(r"^[^()]*?\(\d{4}\)", first)
        short = cited.group(0) if cited else problem["source"]["kind"]
        lines.append(f"| [{problem['title']}]({problem['id']}.json) | {short} | "
                     f"{len(problem['checks'])} |")
    return "\n".join(lines) + "\n"


def readme(problems: list[dict]) -> str:
    return HEAD + problem_table(problems)
