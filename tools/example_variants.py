#!/usr/bin/env python3
"""Runs every bundled example in variants that must end in a numbered status.

Each example under examples/ is run as:

* ``interaction-CODE``: "ComputeInteraction YES" with each design code
  (AASHTO, ACI318, Eurocode2) in place of "ComputeInteraction NO", and
  ``interaction-thrusts`` the same (ACI318) with an AXIAL THRUST LOADS
  section of two thrusts;
* ``no-loading-ANALYSIS`` and ``zero-cases-ANALYSIS``: its LOADING section
  left out, or replaced by one with no load case, with the pile-head
  stiffness matrix, push-over or buckling analysis switched on (its control
  data added when the example has none);
* ``lineN-MUTATION`` (the section and LRFD examples): line N of the SECTIONS
  block made 0, negated, cut to its first half or first character, or left
  out.

Every variant runs with ``--json`` and once more without it. A variant
fails when the host is killed by a signal or times out, a sanitizer speaks
on the standard error stream, the status is 999, the two runs end with
different statuses, or an output file shows a value that is not a finite
number while the status is not 297 (Runtime Error 97, which says so).

Usage: tools/example_variants.py [--build DIR] [-j N] [--keep DIR]
                                  [--only options|sections] [--statuses]
Exit code 1 when any variant fails. Run it against the sanitizer build (build-sanitize, the default) so that
an out-of-bounds read is reported even where it does not crash.
"""

import argparse
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEYWORDS = {
    "TITLE", "OPTIONS", "SECTIONS", "AXIAL THRUST LOADS", "AXIAL THRUST LOADING",
    "SOIL LAYERS", "TIP SHEAR", "PILE BATTER AND SLOPE", "GROUPEFF", "LRFD LOADS",
    "LRFD FACTORS AND CASES", "LOADING", "SOIL MOVEMENTS", "GROUP EFFECT FACTORS",
    "DEPTHS OF PRINTED P-Y CURVES", "FOUNDATION STIFFNESS", "PILE PUSHOVER ANALYSIS DATA",
    "PILE BUCKLING ANALYSIS DATA", "END",
}
CODES = ("AASHTO", "ACI318", "Eurocode2")
# Control data of each analysis, US customary and SI: head displacement and
# rotation of the stiffness matrix (method 2, user-given), push-over
# deflections and thrust, buckling head shear and largest thrust.
ANALYSES = {
    "stiffness": ("ComputeKmatrix", "FOUNDATION STIFFNESS",
                  {"us": "2\n10\n0\n0.5\n0.005\n", "si": "2\n10\n0\n0.0127\n0.005\n"}),
    "pushover": ("ComputePushover", "PILE PUSHOVER ANALYSIS DATA",
                 {"us": "2\n1\n5\n0.05\n2.0\n10000.0\n", "si": "2\n1\n5\n0.001\n0.05\n50.0\n"}),
    "buckling": ("ComputePileBuckling", "PILE BUCKLING ANALYSIS DATA",
                 {"us": "0\n5\n1000.0\n0.0\n0.0\n0.0\n200000.0\n",
                  "si": "0\n5\n5.0\n0.0\n0.0\n0.0\n1000.0\n"}),
}
NON_FINITE = re.compile(r"\b(nan|[+-]?inf(inity)?)\b", re.IGNORECASE)
SANITIZER = re.compile(r"Sanitizer|runtime error:")


def sections(text):
    """The input as (keyword, lines) pairs; the lines before the first
    keyword (the tag) under the keyword ''."""
    parts = [["", []]]
    in_title = False
    for line in text.splitlines(keepends=True):
        key = line.strip()
        # The title's lines are free text: only "OPTIONS" ends them.
        if key in KEYWORDS and (not in_title or key == "OPTIONS"):
            parts.append([key, [line]])
            in_title = key == "TITLE"
        else:
            parts[-1][1].append(line)
    return parts


def join(parts):
    return "".join("".join(lines) for _, lines in parts)


def set_option(text, name, value):
    return re.sub(rf"^{name} (YES|NO)[^\n]*$", f"{name} {value}", text, count=1, flags=re.M)


def interaction_variant(text, code, thrusts=False):
    if "ComputeInteraction NO" not in text:
        return None
    text = text.replace("ComputeInteraction NO", f"ComputeInteraction YES\n{code}", 1)
    if not thrusts:
        return text
    # Two thrusts for the diagrams, in lb or kN, before the soil layers.
    values = "0.0\n2 200.0" if "Units SI" in text else "0.0\n2 50000.0"
    parts = sections(text)
    at = next(i for i, (key, _) in enumerate(parts) if key == "SOIL LAYERS")
    parts.insert(at, ["AXIAL THRUST LOADS", [f"AXIAL THRUST LOADS\n2\n1 {values}\n"]])
    return join(parts)


def loading_variant(text, analysis, zero_cases):
    option, section, data = ANALYSES[analysis]
    units = "si" if "Units SI" in text else "us"
    text = set_option(text, option, "YES")
    parts = sections(text)
    kept = []
    for key, lines in parts:
        if key == "LOADING":
            if not zero_cases:
                continue
            extra = "0\n" if "UseDistributedLoading ONE" in text else ""
            lines = ["LOADING\n", "0\n" + extra]
        kept.append([key, lines])
    if not any(key == section for key, _ in kept):
        end = next(i for i, (key, _) in enumerate(kept) if key == "END")
        kept.insert(end, [section, [section + "\n", data[units]]])
    return join(kept)


def variants(example, kinds):
    text = example.read_text()
    if "sections" in kinds and ("section-" in example.name or "lrfd-" in example.name):
        yield from section_mutations(text)
    if "options" not in kinds:
        return
    for code in CODES:
        variant = interaction_variant(text, code)
        if variant is not None:
            yield f"interaction-{code}", variant
    variant = interaction_variant(text, "ACI318", thrusts=True)
    if variant is not None and "AXIAL THRUST" not in text:
        yield "interaction-thrusts", variant
    for analysis in ANALYSES:
        yield f"no-loading-{analysis}", loading_variant(text, analysis, False)
        yield f"zero-cases-{analysis}", loading_variant(text, analysis, True)


def section_mutations(text):
    """Each line of the SECTIONS block of the example made 0, negated, cut
    to its first half or its first character, or left out."""
    parts = sections(text)
    for index, (key, lines) in enumerate(parts):
        if key != "SECTIONS":
            continue
        for n in range(1, len(lines)):
            line = lines[n].strip()
            try:
                value = float(line)
            except ValueError:
                value = None
            changes = [("cut", line[: len(line) // 2] + "\n"), ("cut1", line[:1] + "\n"),
                       ("dropped", "")]
            if value is not None:
                changes += [("zero", "0\n"), ("negative", f"{-value if value else -1.0}\n")]
            for name, replacement in changes:
                mutated = [list(part) for part in parts]
                mutated[index][1] = lines[:n] + [replacement] + lines[n + 1:]
                yield f"line{n}-{name}", join(mutated)


def run_once(host, path, json, timeout):
    args = [str(host), "run", str(path)] + (["--json"] if json else [])
    env = dict(os.environ, SOURCE_DATE_EPOCH="0",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return None, "timed out", ""
    status = re.findall(r"^status (-?\d+)$", done.stdout, re.M)
    return done.returncode, (int(status[-1]) if status else None), done.stderr


def check(host, folder, name, text, timeout):
    path = folder / f"{name}.dat"
    path.write_text(text)
    faults = []
    statuses = []
    for json in (True, False):
        code, status, stderr = run_once(host, path, json, timeout)
        if status == "timed out":
            return name, status, [f"{name}: timed out"]
        if code is not None and code < 0:
            faults.append(f"{name}: killed by signal {-code}")
        if SANITIZER.search(stderr):
            faults.append(f"{name}: sanitizer report\n{stderr[-2000:]}")
        if status is None or status == 999:
            faults.append(f"{name}: status {status} (exit code {code})")
        statuses.append(status)
        outputs = [".out", ".plt", ".msg"] + ([".json"] if json else [])
        for suffix in outputs:
            out = path.with_suffix(suffix)
            if out.exists() and status != 297:
                hit = NON_FINITE.search(out.read_text(errors="replace"))
                if hit:
                    faults.append(f"{name}: '{hit.group(0)}' in {out.name} under status {status}")
    if statuses[0] != statuses[1]:
        faults.append(f"{name}: status {statuses[0]} with --json, {statuses[1]} without")
    return name, statuses[0], list(dict.fromkeys(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(ROOT / "build-sanitize"))
    parser.add_argument("-j", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=300.0)
    parser.add_argument("--keep", help="write the variants and their outputs here")
    parser.add_argument("--statuses", action="store_true", help="list every variant's status")
    parser.add_argument("--only", choices=("options", "sections"),
                        help="run only the option variants or only the section mutations")
    args = parser.parse_args()
    host = pathlib.Path(args.build) / "ravok"
    if not host.exists():
        sys.exit(f"{host} not found: build it first")
    scratch = None if args.keep else tempfile.TemporaryDirectory(prefix="ravok-variants-")
    folder = pathlib.Path(args.keep or scratch.name)
    folder.mkdir(parents=True, exist_ok=True)
    jobs = []
    for example in sorted((ROOT / "examples").glob("*.dat")):
        kinds = (args.only,) if args.only else ("options", "sections")
        for label, text in variants(example, kinds):
            jobs.append((f"{example.stem}--{label}", text))
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
        for name, status, found in pool.map(lambda job: check(host, folder, *job, args.timeout),
                                            jobs):
            if args.statuses:
                print(f"{str(status):>5} {name}")
            faults.extend(found)
    for fault in faults:
        print(fault)
    print(f"{len(jobs)} variants, {len(faults)} faults" + (f" ({folder})" if args.keep else ""))
    if scratch is not None:
        scratch.cleanup()
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
