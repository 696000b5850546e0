"""The verification manual: `python3 -m ravok verify` runs every problem of
the manual (one JSON file per problem, verification/README.md) through the
`ravok` executable, compares the results with the expected values of the
problem files and writes a self-contained report, DIR/index.html, and its
summary, DIR/verification.json.

    python3 -m ravok verify [--engine PATH] [--problems DIR] [--out DIR]
                            [--only ID ...] [--keep-runs]

Exit codes: 0 every problem passes; 1 one or more problems fail (known
failures included); 2 the manual could not be run (no problems, a problem
file that cannot be read, an engine that cannot be started).
"""

from __future__ import annotations

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

from .verify_checks import Outcome, RunOutput, evaluate

FORMAT = "ravok-verification"
GROUPS = ("Finite-difference solution", "p-y curves", "Layering correction", "Sections",
          "Analyses", "Consistency")
REQUIRED = ("id", "group", "title", "purpose", "source", "runs", "checks")
RUN_TIMEOUT_SECONDS = 600

EXIT_PASSED, EXIT_FAILED, EXIT_NOT_RUN = 0, 1, 2


class ManualError(Exception):
    """The manual cannot be run: a problem file or the engine is unusable."""


@dataclass
class CheckResult:
    check: dict
    outcome: Outcome


@dataclass
class ProblemResult:
    problem: dict
    outputs: dict[str, RunOutput] = field(default_factory=dict)
    checks: list[CheckResult] = field(default_factory=list)
    seconds: float = 0.0

    @property
    def passed(self) -> bool:
        return bool(self.checks) and all(c.outcome.passed for c in self.checks)

    @property
    def known_failure(self) -> bool:
        return bool(self.problem.get("known_failure"))


def load_problems(folder: Path, only: list[str] | None = None) -> list[dict]:
    files = sorted(folder.glob("*.json"))
    if not files:
        raise ManualError(f"no problem files (*.json) in {folder}")
    problems = []
    for path in files:
        try:
            problem = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, json.JSONDecodeError) as error:
            raise ManualError(f"{path}: {error}") from error
        missing = [key for key in REQUIRED if key not in problem]
        if missing:
            raise ManualError(f"{path}: no {', '.join(missing)}")
        problem["file"] = path.name
        problems.append(problem)
    if only:
        unknown = set(only) - {p["id"] for p in problems}
        if unknown:
            raise ManualError(f"no problem {', '.join(sorted(unknown))} in {folder}")
        problems = [p for p in problems if p["id"] in only]

    def rank(problem):
        group = problem["group"]
        return (GROUPS.index(group) if group in GROUPS else len(GROUPS), problem.get("order", 0),
                problem["id"])

    return sorted(problems, key=rank)


def _status_of(stdout: str) -> int | None:
    for line in reversed(stdout.splitlines()):
        if line.startswith("status "):
            try:
                return int(line.split()[1])
            except (IndexError, ValueError):
                return None
    return None


def run_engine(engine: Path, input_path: Path) -> RunOutput:
    """`ravok run INPUT --json` in the input's folder, on a fixed clock."""
    environment = dict(os.environ, SOURCE_DATE_EPOCH="0")
    try:
        done = subprocess.run([str(engine), "run", input_path.name, "--json"],
                              cwd=input_path.parent, capture_output=True, text=True,
                              timeout=RUN_TIMEOUT_SECONDS, env=environment)
    except OSError as error:
        raise ManualError(f"cannot start the engine {engine}: {error}") from error
    except subprocess.TimeoutExpired:
        return RunOutput(input_path, -1, None, f"no end after {RUN_TIMEOUT_SECONDS} s")
    return RunOutput(input_path, done.returncode, _status_of(done.stdout),
                     done.stdout + done.stderr)


def _status_check(run: dict, output: RunOutput) -> CheckResult:
    accepted = run.get("expected_status", [0])
    passed = output.status in accepted
    check = {"name": f"run {run['name']} ends with status {' or '.join(map(str, accepted))}",
             "kind": "status", "run": run["name"], "unit": "",
             "reason": "the analysis must end as the problem expects before its results count"}
    last_lines = output.stdout.strip().splitlines()[-2:]
    message = "" if passed else " / ".join(last_lines)
    return CheckResult(check, Outcome(passed, output.status, accepted, None, None, message))


def run_problem(problem: dict, engine: Path, folder: Path) -> ProblemResult:
    started = time.monotonic()
    result = ProblemResult(problem)
    folder.mkdir(parents=True, exist_ok=True)
    for run in problem["runs"]:
        input_path = folder / f"{run['name']}.dat"
        input_path.write_text("\n".join(run["input"]) + "\n", encoding="latin-1")
        output = run_engine(engine, input_path)
        result.outputs[run["name"]] = output
        result.checks.append(_status_check(run, output))
    for check in problem["checks"]:
        result.checks.append(CheckResult(check, evaluate(check, result.outputs)))
    result.seconds = time.monotonic() - started
    return result


def engine_version(engine: Path) -> str:
    try:
        done = subprocess.run([str(engine), "--version"], capture_output=True, text=True,
                              timeout=60)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise ManualError(f"cannot start the engine {engine}: {error}") from error
    if done.returncode != 0:
        raise ManualError(f"{engine} --version ended with exit code {done.returncode}")
    return done.stdout.strip()


def _plain(value):
    if value is None or isinstance(value, (bool, int, str)):
        return value
    if isinstance(value, float):
        return value if value == value and abs(value) != float("inf") else str(value)
    if hasattr(value, "tolist"):
        return _plain(value.tolist())
    if isinstance(value, (list, tuple)):
        return [_plain(v) for v in value]
    return str(value)


def summary(results: list[ProblemResult]) -> dict:
    failed = [r.problem["id"] for r in results if not r.passed]
    known = [r.problem["id"] for r in results if r.known_failure]
    return {"problems": len(results), "passed": len(results) - len(failed), "failed": failed,
            "known_failures": known,
            "unexpected_failures": [i for i in failed if i not in known],
            "unexpected_passes": [i for i in known if i not in failed]}


def summary_document(results: list[ProblemResult], engine: Path, version: str,
                     problems_folder: Path, started: str) -> dict:
    problems = []
    for r in results:
        checks = [{"name": c.check["name"], "kind": c.check.get("kind", "value"),
                   "run": c.check.get("run"), "passed": c.outcome.passed,
                   "computed": _plain(c.outcome.computed), "expected": _plain(c.outcome.expected),
                   "error": _plain(c.outcome.error), "tolerance": _plain(c.outcome.allowed),
                   "tolerance_kind": (c.check.get("tolerance") or {}).get("kind"),
                   "message": c.outcome.message} for c in r.checks]
        problems.append({"id": r.problem["id"], "title": r.problem["title"],
                         "group": r.problem["group"], "file": r.problem["file"],
                         "passed": r.passed, "known_failure": r.known_failure,
                         "seconds": round(r.seconds, 3), "checks": checks})
    return {"format": FORMAT, "engine": str(engine), "engine_version": version,
            "problems_folder": str(problems_folder), "started": started,
            "summary": summary(results), "problems": problems}


def _default_problems_folder() -> Path:
    package = Path(__file__).resolve().parent
    for candidate in (package.parents[1] / "verification",  # source tree (python/ravok)
                      package.parents[1] / "share" / "ravok" / "verification",  # build tree
                      package.parents[3] / "share" / "ravok" / "verification"):  # installed
        if candidate.is_dir():
            return candidate
    return Path("verification")


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(
        prog="python3 -m ravok verify",
        description="Run the verification manual through a Ravok executable and write its "
                    "report (index.html) and summary (verification.json).")
    parser.add_argument("--engine", type=Path, default=Path(shutil.which("ravok") or "ravok"),
                        help="the ravok executable to verify (default: ravok on the PATH)")
    parser.add_argument("--problems", type=Path, default=None,
                        help="the folder of the problem files (default: the installed manual)")
    parser.add_argument("--out", type=Path, default=Path("ravok-verification"),
                        help="folder of the report (default: ./ravok-verification)")
    parser.add_argument("--only", nargs="+", metavar="ID", help="run only these problems")
    parser.add_argument("--keep-runs", action="store_true",
                        help="keep every run's input and output files in OUT/runs")
    arguments = parser.parse_args(argv)
    problems_folder = arguments.problems or _default_problems_folder()
    from .verify_page import write_page  # matplotlib is loaded only when a report is written

    try:
        engine = arguments.engine.resolve()
        version = engine_version(engine)
        problems = load_problems(problems_folder, arguments.only)
        started = time.strftime("%Y-%m-%d %H:%M:%S %Z")
        arguments.out.mkdir(parents=True, exist_ok=True)
        results = []
        with tempfile.TemporaryDirectory(prefix="ravok-verify-") as scratch:
            base = arguments.out / "runs" if arguments.keep_runs else Path(scratch)
            for problem in problems:
                result = run_problem(problem, engine, base / problem["id"])
                results.append(result)
                verdict = "passes" if result.passed else (
                    "fails (known failure)" if result.known_failure else "FAILS")
                print(f"{problem['id']}: {verdict}", flush=True)
            document = summary_document(results, engine, version, problems_folder, started)
            (arguments.out / "verification.json").write_text(json.dumps(document, indent=1) + "\n",
                                                             encoding="utf-8")
            index = write_page(results, document, arguments.out)
    except ManualError as error:
        print(f"ravok verify: {error}", file=sys.stderr)
        return EXIT_NOT_RUN
    counts = document["summary"]
    print(f"{counts['passed']} of {counts['problems']} problems pass; report {index}")
    return EXIT_PASSED if not counts["failed"] else EXIT_FAILED
