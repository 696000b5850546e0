#!/usr/bin/env python3
"""Writes the problem files of the verification manual (verification/*.json)
from the problem definitions of this folder, whose expected values are
computed here from closed forms, published equations and the model notes,
never from the engine.

    python3 tools/verification/make_problems.py           # (re)write verification/
    python3 tools/verification/make_problems.py --check   # exit 1 if a file is not current
    python3 tools/verification/make_problems.py --out DIR # write elsewhere

Debian's python3 with NumPy and SciPy."""

from __future__ import annotations

import argparse
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import problems_analyses  # noqa: E402
import problems_beams  # noqa: E402
import problems_pycurves  # noqa: E402
import problems_sections  # noqa: E402
import readme  # noqa: E402

FAMILIES = (problems_beams, problems_pycurves, problems_sections, problems_analyses)
HEADER = ("Written by tools/verification/make_problems.py; the expected values are computed "
          "there, independently of the engine. Do not edit by hand.")


def _numbers_on_one_line(value) -> bool:
    return isinstance(value, list) and value and all(
        isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)


def dumps(value, indent: int = 0) -> str:
    """JSON with every list of numbers (and of short strings) on one line,
    so that a reviewer reads a curve as one row."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if _numbers_on_one_line(value):
        return "[" + ", ".join(json.dumps(v) for v in value) + "]"
    if isinstance(value, list):
        if not value:
            return "[]"
        items = [f"{pad}  {dumps(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value, ensure_ascii=False)


GROUPS = ("Finite-difference solution", "p-y curves", "Layering correction", "Sections",
          "Analyses", "Consistency")


def build() -> dict[str, str]:
    files, problems = {}, []
    for family in FAMILIES:
        for problem in family.problems():
            if problem["group"] not in GROUPS:
                raise ValueError(f"{problem['id']}: unknown group {problem['group']!r}")
            problem = {"about": HEADER, **problem}
            name = f"{problem['id']}.json"
            if name in files:
                raise ValueError(f"two problems named {problem['id']}")
            files[name] = dumps(problem) + "\n"
            problems.append(problem)
    problems.sort(key=lambda p: (GROUPS.index(p["group"]), p["order"], p["id"]))
    files["README.md"] = readme.readme(problems)
    return files


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files instead of writing")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "verification")
    arguments = parser.parse_args(argv)
    files = build()
    out = arguments.out
    if arguments.check:
        stale = [name for name, text in files.items()
                 if not (out / name).exists() or (out / name).read_text(encoding="utf-8") != text]
        extra = sorted(p.name for p in out.iterdir() if p.name not in files)
        for name in stale:
            print(f"{out / name}: not current (run tools/verification/make_problems.py)")
        for name in extra:
            print(f"{out / name}: no problem definition writes it")
        return 1 if stale or extra else 0
    out.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (out / name).write_text(text, encoding="utf-8")
    for path in out.glob("*.json"):
        if path.name not in files:
            path.unlink()
    print(f"{len(files) - 1} problem files and the README in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
