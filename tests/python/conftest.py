"""Fixtures of the Python tests: the built host (RAVOK_CLI, default
build/ravok) and the runs of the bundled examples, each with its JSON
results file, made once per session."""

import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

REPO = Path(__file__).resolve().parents[2]
# The package as built (its modules with the compiled engine) in
# build/python, which the test command puts on PYTHONPATH; the sources
# otherwise, for the tests that need no engine.
if not any(Path(p, "ravok", "__init__.py").exists() for p in sys.path if p):
    sys.path.insert(0, str(REPO / "python"))

EXAMPLES = sorted((REPO / "examples").glob("*.dat"))


@pytest.fixture(scope="session")
def ravok_cli() -> Path:
    cli = Path(os.environ.get("RAVOK_CLI", REPO / "build" / "ravok"))
    if not cli.exists():
        pytest.fail(f"the host {cli} is not built (run the test command, or set RAVOK_CLI)")
    return cli


def run_example(cli: Path, source: Path, folder: Path, *extra: str) -> Path:
    """Runs a copy of `source` in `folder` with --json; returns the plot file."""
    folder.mkdir(parents=True, exist_ok=True)
    input_path = folder / source.name
    shutil.copy(source, input_path)
    done = subprocess.run([str(cli), "run", str(input_path), "--json", *extra],
                          capture_output=True, text=True, timeout=120)
    assert done.returncode in (0, 1, 2), done.stdout + done.stderr
    return input_path.with_suffix(".plt")


@pytest.fixture(scope="session")
def example_runs(ravok_cli, tmp_path_factory) -> dict[str, Path]:
    """Plot file of every example, run once, by example stem."""
    folder = tmp_path_factory.mktemp("examples")
    return {source.stem: run_example(ravok_cli, source, folder) for source in EXAMPLES}


def pytest_sessionfinish(session, exitstatus):
    """A skipped test fails the run: set-up installs every dependency, so
    nothing has a reason to be skipped."""
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    skipped = reporter.stats.get("skipped", []) if reporter is not None else []
    if skipped and exitstatus == 0:
        session.exitstatus = 1
        print(f"\n{len(skipped)} test(s) skipped: the test command allows none")


# Markup that runs a script, or would, if a page put it in unescaped; each
# logs the field it came from on the browser's console.
def hostile(field: str) -> str:
    return (f"<script>console.error('{field}')</script>"
            f"<img src=\"data:,\" onerror=\"console.error('{field}')\">")


def spoil_results(json_path: Path) -> None:
    """Puts hostile markup into the fields of a JSON results file (an LRFD
    run's) that reach the results page: the status, a warning's number,
    count and text, a section check's combination and section, the count of
    failed checks."""
    document = json.loads(json_path.read_text())
    document["status"]["code"] = hostile("status code")
    document["status"]["ended"] = "\"><i>" + hostile("status ended")
    document["warnings"] = [{"number": hostile("warning number"),
                             "count": hostile("warning count"),
                             "heading": "Warning", "text": hostile("warning text")}]
    check = document["lrfd"]["checks"][0]
    check["combination"] = hostile("combination")
    check["section"] = hostile("section")
    document["lrfd"]["failures"] = hostile("failures")
    json_path.write_text(json.dumps(document))
