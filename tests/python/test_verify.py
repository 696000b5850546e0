"""The verification manual: its problem files are what the scripts of
tools/verification write; the runner's comparisons; and the runner and the
host's `ravok verify` on small manuals, passing, failing (known and
unknown) and unavailable."""

import json
import math
import shutil
import subprocess
import sys
from pathlib import Path

import numpy as np
import pytest

from conftest import REPO
from ravok.verify_checks import CheckError, at_most, compare, follow, observed_order

MANUAL = REPO / "verification"
QUICK = "py-elastic-subgrade"  # one run of a few milliseconds


def test_problem_files_are_current():
    done = subprocess.run(["/usr/bin/python3", str(REPO / "tools" / "verification" /
                                                     "make_problems.py"), "--check"],
                          capture_output=True, text=True, timeout=600)
    assert done.returncode == 0, done.stdout + done.stderr


@pytest.mark.parametrize("computed, expected, tolerance, passed", [
    (1.001, 1.0, {"kind": "relative", "value": 1e-3}, True),
    (1.0011, 1.0, {"kind": "relative", "value": 1e-3}, False),
    (-2.0, 2.0, {"kind": "relative", "value": 0.5}, False),  # the sign counts
    ([0.0, 1e-7, 10.0], [0.0, 0.0, 10.0], {"kind": "relative_to_peak", "value": 1e-8}, True),
    ([0.0, 1e-7, 10.0], [0.0, 0.0, 10.0], {"kind": "relative", "value": 1e-8}, False),
    ([1.0, 2.0], [1.0, 2.0, 3.0], {"kind": "absolute", "value": 1.0}, False),  # lengths differ
    (math.nan, 1.0, {"kind": "absolute", "value": 1e9}, False),
    ([1.0, math.nan], [1.0, 1.0], {"kind": "relative_to_peak", "value": 1e9}, False),
    (0.0, 0.0, {"kind": "relative", "value": 0.0}, True),
])
def test_comparison(computed, expected, tolerance, passed):
    assert compare(computed, expected, tolerance).passed is passed


def test_upper_bound_and_order_of_accuracy():
    assert at_most([1.0, 1.0000009], 1.0, {"kind": "relative", "value": 1e-6}).passed
    assert not at_most([1.0, 1.000002], 1.0, {"kind": "relative", "value": 1e-6}).passed
    # errors 4e-4 and 1e-4 on meshes h and h/2: second order
    assert observed_order(1.0004, 1.0001, 1.0, 2.0) == pytest.approx(2.0)
    assert math.isnan(observed_order(1.0, 1.0, 1.0, 2.0))


def test_paths_select_list_elements_and_array_entries():
    document = {"py_curves": [{"depth": 48.0, "p": np.array([0.0, 5.0])},
                              {"depth": 360.0, "p": np.array([0.0, 7.0])}]}
    assert follow(document, "py_curves/[depth=360]/p/1") == 7.0
    with pytest.raises(CheckError):
        follow(document, "py_curves/[depth=12]/p")
    with pytest.raises(CheckError):
        follow(document, "py_curves/0/p/2")


def _manual(folder: Path, problems: dict[str, dict]) -> Path:
    folder.mkdir(parents=True)
    (folder / "README.md").write_text("test manual\n")
    for name, problem in problems.items():
        (folder / f"{name}.json").write_text(json.dumps(problem))
    return folder


def _verify(cli: Path, problems: Path, out: Path, *extra: str):
    return subprocess.run([sys.executable, "-m", "ravok", "verify", "--engine", str(cli),
                           "--problems", str(problems), "--out", str(out), *extra],
                          capture_output=True, text=True, cwd=REPO / "python", timeout=300)


def test_a_failing_problem_fails_the_manual_and_its_values_are_escaped(ravok_cli, tmp_path):
    good = json.loads((MANUAL / f"{QUICK}.json").read_text())
    bad = json.loads(json.dumps(good))
    bad["id"] = "wrong-expected-value"
    bad["title"] = "Wrong <b>expected</b> value & more"
    bad["checks"][1]["expected"][3] *= 1.01  # a resistance 1 % off
    known = json.loads(json.dumps(bad))
    known["id"] = "known-wrong-value"
    known["known_failure"] = {"investigation": "deliberately wrong <i>here</i>"}
    folder = _manual(tmp_path / "manual", {QUICK: good, "bad": bad, "known": known})
    done = _verify(ravok_cli, folder, tmp_path / "out")
    assert done.returncode == 1, done.stdout + done.stderr
    summary = json.loads((tmp_path / "out" / "verification.json").read_text())["summary"]
    assert sorted(summary["failed"]) == ["known-wrong-value", "wrong-expected-value"]
    assert summary["known_failures"] == ["known-wrong-value"]
    assert summary["unexpected_failures"] == ["wrong-expected-value"]
    page = (tmp_path / "out" / "index.html").read_text()
    assert "Wrong &lt;b&gt;expected&lt;/b&gt; value &amp; more" in page
    assert "<b>expected</b>" not in page and "<i>here</i>" not in page
    assert "<script" not in page.lower()
    # the failed check names the point that is off
    assert "largest difference at point 4" in page


def test_a_manual_that_cannot_be_run(ravok_cli, tmp_path):
    empty = _manual(tmp_path / "empty", {})
    assert _verify(ravok_cli, empty, tmp_path / "out").returncode == 2
    broken = _manual(tmp_path / "broken", {"x": {"id": "x"}})
    done = _verify(ravok_cli, broken, tmp_path / "out")
    assert done.returncode == 2 and "no group" in done.stderr


def test_the_host_runs_the_manual_beside_it(ravok_cli, tmp_path):
    done = subprocess.run([str(ravok_cli), "verify", "--only", QUICK, "--out",
                           str(tmp_path / "out")], capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stdout + done.stderr
    summary = json.loads((tmp_path / "out" / "verification.json").read_text())
    assert summary["engine"] == str(Path(ravok_cli).resolve())
    assert [p["id"] for p in summary["problems"]] == [QUICK]


def test_the_host_without_its_package_says_what_is_missing(ravok_cli, tmp_path):
    alone = tmp_path / "bin" / "ravok"
    alone.parent.mkdir()
    shutil.copy(ravok_cli, alone)
    done = subprocess.run([str(alone), "verify"], capture_output=True, text=True, timeout=60)
    assert done.returncode == 69
    assert "Python package ravok is not beside this program" in done.stderr
    assert "cmake --install" in done.stderr
