#!/usr/bin/env python3
"""Mutation sweep: every number of every example input, changed one at a time.

Each numeric value of an input (outside the title lines and after the format
tag, up to the line "END") is replaced in turn by zero, its negative, a tiny
and a huge magnitude, and, for values written with a decimal point, by small
shifts (+-0.01, +-1e-6 relative), which move layer depths against each other
into gaps and overlaps. Every mutated input is run by the host of each build
named, and a run counts as a failure when it

  - ends on a signal (a crash) or by the time limit (a hang),
  - writes a sanitizer report,
  - ends with status 999 (an internal error: input must never reach one),
  - prints a value that is not a finite number ("NaN", "Infinity",
    "Not-a-Number") in an output file while its status is not 297 (the
    runtime error that names such a value).

Usage:
  tools/mutation_sweep.py [--build DIR]... [--jobs N] [--inputs GLOB]...
                          [--keep DIR] [--limit N]

Builds default to build-release and build-sanitize; inputs to examples/*.dat
and tests/golden/*.dat. The failing inputs are copied to --keep (default
sweep-failures/) with a line per failure in its summary.txt; the script ends
with the number of inputs run and of failures of each kind, and exits 1 when
there was any failure.
"""

import argparse
import concurrent.futures
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TITLE_LINES = 5  # lines after "TITLE" that are free text (kTitleLines)
NUMBER = re.compile(r"(?<![A-Za-z0-9_.+-])[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(?![A-Za-z0-9_.])")
NON_FINITE = re.compile(r"(?<![A-Za-z0-9_])(?:[-+]?(?:NaN|nan|Infinity|inf|INF)|Not-a-Number)(?![A-Za-z0-9_])")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer")
STATUS = re.compile(r"^status (-?\d+)\s*$", re.MULTILINE)


def numeric_tokens(lines):
    """(line index, start, end, text) of every number that the reader reads."""
    tokens = []
    title_left = 0
    for index, line in enumerate(lines):
        if index == 0:
            continue  # the format tag
        stripped = line.strip()
        if title_left > 0:
            title_left -= 1
            continue
        if stripped.upper() == "TITLE":
            title_left = TITLE_LINES
            continue
        if stripped.upper() == "END":
            break
        for match in NUMBER.finditer(line):
            tokens.append((index, match.start(), match.end(), match.group(0)))
    return tokens


def mutations(text):
    """The replacement texts of one number, each with its name."""
    value = float(text)
    is_real = any(c in text for c in ".eE")
    out = [("zero", "0.0" if is_real else "0"),
           ("negative", repr(-value) if value != 0 else ("-1.0" if is_real else "-1")),
           ("tiny", "1.0E-12"),
           ("huge", "1.0E+12")]
    if is_real:
        out += [("plus0.01", repr(value + 0.01)), ("minus0.01", repr(value - 0.01)),
                ("plus1e-6rel", repr(value * (1.0 + 1.0e-6) if value != 0 else 1.0e-6)),
                ("minus1e-6rel", repr(value * (1.0 - 1.0e-6) if value != 0 else -1.0e-6))]
    return [(name, new) for name, new in out if new != text]


def mutated_inputs(paths):
    for path in paths:
        with open(path, newline="") as handle:
            lines = handle.read().split("\n")
        for index, start, end, text in numeric_tokens(lines):
            for name, new in mutations(text):
                changed = list(lines)
                changed[index] = changed[index][:start] + new + changed[index][end:]
                label = f"{os.path.basename(path)}:{index + 1}:{text}->{new}({name})"
                yield label, "\n".join(changed)


def run_one(build, label, contents, timeout, workroot, number):
    # A folder named by the run's number: the report prints its path, which
    # must hold no letters that could read as "nan" or "inf".
    work = os.path.join(workroot, str(number))
    os.makedirs(work)
    try:
        input_path = os.path.join(work, "in.dat")
        with open(input_path, "w", newline="") as handle:
            handle.write(contents)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
        try:
            proc = subprocess.run([os.path.join(build, "ravok"), "run", input_path, "--json"],
                                  capture_output=True, timeout=timeout, env=env, cwd=work)
        except subprocess.TimeoutExpired:
            return label, build, "hang", ""
        stderr = proc.stderr.decode(errors="replace")
        stdout = proc.stdout.decode(errors="replace")
        if proc.returncode < 0:
            return label, build, "crash", signal.Signals(-proc.returncode).name
        if SANITIZER.search(stderr):
            return label, build, "sanitizer", SANITIZER.search(stderr).group(0)
        found = STATUS.findall(stdout)
        if not found:
            return label, build, "crash", f"no status line, exit code {proc.returncode}"
        status = int(found[-1])
        if status == 999:
            return label, build, "status999", ""
        if status != 297:
            for name in ("in.out", "in.plt", "in.msg", "in.json"):
                path = os.path.join(work, name)
                if not os.path.exists(path):
                    continue
                with open(path, errors="replace") as handle:
                    match = NON_FINITE.search(handle.read())
                if match:
                    return label, build, "nonfinite", f"status {status}, {name}: {match.group(0)}"
        return label, build, None, str(status)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", action="append", help="build folder holding the host ravok")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--inputs", action="append", help="glob of input files")
    parser.add_argument("--keep", default=os.path.join(ROOT, "sweep-failures"))
    parser.add_argument("--limit", type=int, default=0, help="run only the first N mutations")
    parser.add_argument("--match", default="", help="run only the mutations whose label holds this text")
    parser.add_argument("--log", default="", help="file that receives every run's label and status")
    parser.add_argument("--timeout", type=float, default=0,
                        help="seconds per run (default 20, 240 for a sanitizer build)")
    args = parser.parse_args()
    builds = [os.path.abspath(b) for b in (args.build or
              [os.path.join(ROOT, "build-release"), os.path.join(ROOT, "build-sanitize")])]
    patterns = args.inputs or [os.path.join(ROOT, "examples", "*.dat"),
                               os.path.join(ROOT, "tests", "golden", "*.dat")]
    paths = sorted(p for pattern in patterns for p in glob.glob(pattern))
    inputs = list(mutated_inputs(paths))
    if args.match:
        inputs = [(label, text) for label, text in inputs if args.match in label]
    if args.limit:
        inputs = inputs[:args.limit]
    os.makedirs(args.keep, exist_ok=True)
    workroot = tempfile.mkdtemp(prefix="ravok-sweep-", dir="/tmp")
    os.chmod(workroot, 0o755)
    counts = {}
    failures = []
    statuses = {}
    log = []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = []
            number = 0
            for build in builds:
                timeout = args.timeout or (240 if "sanit" in os.path.basename(build) else 20)
                for label, contents in inputs:
                    number += 1
                    futures.append(pool.submit(run_one, build, label, contents, timeout, workroot,
                                               number))
            contents_of = dict(inputs)
            for future in concurrent.futures.as_completed(futures):
                label, build, kind, detail = future.result()
                log.append(f"{os.path.basename(build)}\t{label}\t{kind or 'ok'}\t{detail}")
                if kind is None:
                    statuses[detail] = statuses.get(detail, 0) + 1
                    continue
                counts[kind] = counts.get(kind, 0) + 1
                failures.append(f"{kind}\t{os.path.basename(build)}\t{label}\t{detail}")
                name = re.sub(r"[^A-Za-z0-9_.-]+", "_", label) + ".dat"
                with open(os.path.join(args.keep, name), "w", newline="") as handle:
                    handle.write(contents_of[label])
    finally:
        shutil.rmtree(workroot, ignore_errors=True)
    if args.log:
        with open(args.log, "w") as handle:
            handle.write("\n".join(sorted(log)) + "\n")
    with open(os.path.join(args.keep, "summary.txt"), "w") as handle:
        handle.write("\n".join(sorted(failures)) + ("\n" if failures else ""))
    print(f"inputs: {len(inputs)} mutations of {len(paths)} files, {len(inputs) * len(builds)} runs"
          f" on {len(builds)} builds")
    print("statuses of the runs that passed: " +
          ", ".join(f"{k}: {v}" for k, v in sorted(statuses.items(), key=lambda kv: int(kv[0]))))
    print("failures: " + (", ".join(f"{k}: {v}" for k, v in sorted(counts.items())) or "none"))
    if failures:
        print(f"failing inputs in {args.keep}, listed in summary.txt")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
