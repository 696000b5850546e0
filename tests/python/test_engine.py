"""ravok.run and ravok.run_many: the compiled engine from Python, its
results straight from the run, equal to the files it writes and to what
`ravok run` writes for the same input."""

import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

import numpy as np
import pytest

import ravok
from ravok import distributed

REPO = Path(__file__).resolve().parents[2]
FIXED = [2026, 12, 15, 9, 5, 3]


def copy_example(folder, name):
    folder.mkdir(parents=True, exist_ok=True)
    target = folder / name
    shutil.copy(REPO / "examples" / name, target)
    return target


def mixed_inputs(folder):
    """A normal end, a load case without solution, an input error, and an
    input that cannot be read, with the status `ravok run` gives each."""
    normal = copy_example(folder, "soil-softclay-us.dat")
    text = normal.read_text()
    no_solution = folder / "no-solution.dat"
    # A deflection limit far below the pile's deflection: no load case ends
    # within it.
    no_solution.write_text(text.replace("MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.001"))
    input_error = folder / "input-error.dat"
    input_error.write_text("")
    return [normal, no_solution, input_error, folder / "missing.dat"]


def test_run_returns_the_results_it_writes(tmp_path):
    source = copy_example(tmp_path / "in", "soil-softclay-us.dat")
    out = tmp_path / "out"
    out.mkdir()
    result = ravok.run(source, outdir=out, fixed_time=FIXED)
    assert result.status == 0 and result.ended_normally
    assert result.units == "USCS"
    assert Path(result.report) == out / "soil-softclay-us.out"
    plot = ravok.read_plot_file(result.plot)
    assert len(result.load_cases) == len(plot.load_cases) >= 1
    for case, written in zip(result.load_cases, plot.load_cases):
        assert case.completed
        nodes = case.nodes
        assert isinstance(nodes["deflection"], np.ndarray)
        # The plot file holds seven significant digits of the same values.
        np.testing.assert_allclose(nodes["deflection"], written.nodes["deflection"], rtol=1e-6,
                                   atol=1e-12)
        np.testing.assert_allclose(nodes["moment"], written.nodes["moment"], rtol=1e-6, atol=1e-6)
        assert case.summary["head_deflection"] == nodes["deflection"][0]


def test_run_many_equals_one_run_per_input_and_ravok_run(tmp_path):
    cli = REPO / "build" / "ravok"
    inputs = mixed_inputs(tmp_path / "many")
    many = ravok.run_many(inputs, jobs=2, fixed_time=FIXED, working_directory=tmp_path)
    assert [r.status for r in many][:3] == [0, -500, 125]
    assert many[3].exit_code == 3  # a missing input cannot be opened: a runtime error
    for path, from_many in zip(inputs, many):
        alone = tmp_path / "alone"
        alone.mkdir(exist_ok=True)
        one = ravok.run(path, outdir=alone, fixed_time=FIXED)
        assert one.status == from_many.status
        assert distributed.summary_rows([one]) == distributed.summary_rows([from_many])
        if not path.exists():
            continue
        # The files written by run_many equal those of `ravok run` (same
        # names, same fixed clock).
        kept = {s: Path(str(path.with_suffix(s))).read_bytes() for s in (".out", ".plt", ".msg")}
        done = subprocess.run([str(cli), "run", str(path)], capture_output=True, text=True,
                              env={"SOURCE_DATE_EPOCH": "1797325503"}, cwd=tmp_path)
        assert done.returncode == from_many.exit_code, done.stdout
        for suffix, text in kept.items():
            assert path.with_suffix(suffix).read_bytes() == text, suffix


def test_run_many_on_threads_equals_one_thread(tmp_path):
    inputs = [copy_example(tmp_path / "t", n) for n in
              ("soil-softclay-us.dat", "soil-sand-us.dat", "section-drilledshaft-si.dat",
               "lrfd-pipe-socket-si.dat")]
    serial = distributed.summary_rows(ravok.run_many(inputs, jobs=1, fixed_time=FIXED))
    parallel = distributed.summary_rows(ravok.run_many(inputs * 3, jobs=4, fixed_time=FIXED))
    assert parallel == serial * 3


def test_paths_as_the_file_system_gives_them(tmp_path):
    """A name that is not UTF-8 runs and comes back as given: bytes for
    bytes, str (with the file system's escapes) for str."""
    source = copy_example(tmp_path, "soil-softclay-us.dat")
    raw = os.fsencode(tmp_path) + b"/caf\xe9.dat"
    shutil.copy(source, raw)
    as_bytes = ravok.run(raw, fixed_time=FIXED)
    assert as_bytes.status == 0 and as_bytes.input == raw
    assert as_bytes.report == raw[:-4] + b".out" and os.path.exists(as_bytes.report)
    as_str = ravok.run(os.fsdecode(raw), fixed_time=FIXED)
    assert as_str.status == 0 and as_str.input == os.fsdecode(raw)
    assert isinstance(as_str.plot, str) and os.fsencode(as_str.plot) == raw[:-4] + b".plt"
    assert Path(as_str.report).read_bytes() == Path(os.fsdecode(as_bytes.report)).read_bytes()
    many = ravok.run_many([raw, Path(os.fsdecode(raw)), source], jobs=1, fixed_time=FIXED)
    assert [r.status for r in many] == [0, 0, 0]
    assert [type(r.messages) for r in many] == [bytes, str, str]


@pytest.mark.parametrize("call, error", [
    (lambda p: ravok.run(str(p) + "\0.dat"), ValueError),
    (lambda p: ravok.run(p, outdir=str(p.parent) + "\0x"), ValueError),
    (lambda p: ravok.run(p, working_directory=b"/tmp\0"), ValueError),
    (lambda p: ravok.run_many([p, str(p) + "\0.dat"]), ValueError),
    (lambda p: ravok.run_many(str(p)), TypeError),
    (lambda p: ravok.run_many(p), TypeError),
    (lambda p: ravok.run(p, fixed_time=[1, 2]), ValueError),
    (lambda p: ravok.run(p, fixed_time=FIXED + [0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 13, 1, 0, 0, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2025, 2, 29, 0, 0, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 1, 0, 0, 0, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 1, 1, 24, 0, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 1, 1, 0, 60, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 1, 1, 0, 0, -1]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[10000, 1, 1, 0, 0, 0]), ValueError),
    (lambda p: ravok.run(p, fixed_time=[2026, 1, 1, 0, 0, 1.5]), TypeError),
    (lambda p: ravok.run(p, fixed_time="2026-01-01"), TypeError),
])
def test_what_is_refused_before_any_analysis(tmp_path, call, error):
    """A NUL byte would cut a name short (the file before it analysed in
    its place), a single path is no list (one analysis per character), and
    a time must be one the report can show."""
    source = copy_example(tmp_path, "soil-softclay-us.dat")
    with pytest.raises(error):
        call(source)
    assert not source.with_suffix(".out").exists()


def test_a_leap_day_is_a_date(tmp_path):
    source = copy_example(tmp_path, "soil-softclay-us.dat")
    assert ravok.run(source, fixed_time=[2024, 2, 29, 23, 59, 59]).status == 0
    assert "Date:  February 29, 2024" in source.with_suffix(".out").read_text()


CTRL_C_CHILD = """
import sys, time
import ravok
path = sys.argv[1]
start = time.perf_counter()
ravok.run_many([path] * 20, jobs=1)
count = int(20 * 15.0 / (time.perf_counter() - start)) + 1  # about 15 s of runs
print("ready", flush=True)
start = time.perf_counter()
try:
    ravok.run_many([path] * count, jobs=1)
    print("finished", time.perf_counter() - start)
except KeyboardInterrupt:
    print("interrupted", time.perf_counter() - start)
"""


def test_ctrl_c_stops_run_many_between_runs(tmp_path):
    """SIGINT half a second into about 15 s of analyses: KeyboardInterrupt
    within a few seconds, not once every run has finished."""
    source = copy_example(tmp_path, "soil-softclay-us.dat")
    child = subprocess.Popen([sys.executable, "-c", CTRL_C_CHILD, str(source)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             env=dict(os.environ, SOURCE_DATE_EPOCH="1797325503"))
    assert child.stdout.readline().strip() == "ready", child.stderr.read()
    time.sleep(0.5)
    child.send_signal(signal.SIGINT)
    out, errors = child.communicate(timeout=120)
    words = out.split()
    assert words[0] == "interrupted", out + errors
    assert float(words[1]) < 5.0, out


def without_file_names(text):
    """A report or message file without the lines that name the files and
    their folder (the file names' block of the report header)."""
    lines = text.splitlines(keepends=True)
    headings = [line.strip() for line in lines]
    if "Files Used for Analysis" in headings:  # the report
        start = headings.index("Files Used for Analysis")
        end = headings.index("Date and Time of Analysis")
        return "".join(lines[:start] + lines[end:])
    return "".join(line for line in lines
                   if not line.startswith(("Name of ", "Path to file locations")))


def test_runs_without_files_hand_back_the_texts_of_the_files(tmp_path):
    """run(write=False) and run_text give the files' texts (apart from the
    names of the files) and the same results, and write nothing; with
    json=True the JSON results document of `ravok run --json` for the same
    input name."""
    cli = REPO / "build" / "ravok"
    for name in ("soil-softclay-3loads-us.dat", "lrfd-pipe-socket-si.dat"):
        folder = tmp_path / name
        source = copy_example(folder, name)
        written = ravok.run(source, fixed_time=FIXED)
        before = sorted(folder.iterdir())
        kept = ravok.run(source, fixed_time=FIXED, write=False)
        text = source.read_text()
        from_text = ravok.run_text(text, name=str(source), fixed_time=FIXED, json=True)
        assert sorted(folder.iterdir()) == before
        for run in (kept, from_text):
            assert run.status == written.status
            assert run.report is None and run.plot is None and run.messages is None
            assert run.plot_text == Path(written.plot).read_text()
            assert without_file_names(run.report_text) == without_file_names(
                Path(written.report).read_text())
            assert without_file_names(run.messages_text) == without_file_names(
                Path(written.messages).read_text())
            assert distributed.summary_rows([run]) == distributed.summary_rows([written])
            for case, other in zip(run.load_cases, written.load_cases):
                for column, values in case.nodes.items():
                    np.testing.assert_array_equal(values, other.nodes[column])
        assert "\n(memory)\n" in kept.report_text
        assert f"file:      {source}\n" in from_text.messages_text
        done = subprocess.run([str(cli), "run", str(source), "--json"], capture_output=True,
                              env={"SOURCE_DATE_EPOCH": "1797325503"}, cwd=tmp_path)
        assert done.returncode == 0, done.stdout
        assert from_text.json_text == source.with_suffix(".json").read_text()
        assert from_text.results()["status"]["code"] == written.status
        assert kept.json_text is None


def test_runs_without_files_refuse_what_they_cannot_do():
    """An input text is read as a file (empty: Input Data Error 25; str or
    bytes alike); an output folder or the JSON results go with one choice
    of files only."""
    empty = ravok.run_text("")
    assert empty.status == 125 and "Input Data Error No. 25" in empty.report_text
    text = (REPO / "examples" / "soil-softclay-us.dat").read_text()
    assert ravok.run_text(text.encode()).plot_text == ravok.run_text(text).plot_text
    unnamed = ravok.run_text(text)
    assert unnamed.input == "(memory)" and "\n(memory)\n" in unnamed.report_text
    with pytest.raises(ValueError, match="outdir"):
        ravok.run(REPO / "examples" / "soil-softclay-us.dat", outdir="/tmp", write=False)
    with pytest.raises(ValueError, match="json"):
        ravok.run(REPO / "examples" / "soil-softclay-us.dat", json=True)
    with pytest.raises(ValueError, match="no JSON results"):
        ravok.run_text(text).results()


def test_run_many_without_files(tmp_path):
    inputs = mixed_inputs(tmp_path / "many")
    before = sorted((tmp_path / "many").iterdir())
    runs = ravok.run_many(inputs, jobs=2, fixed_time=FIXED, write=False)
    assert [r.status for r in runs][:3] == [0, -500, 125]
    assert runs[3].exit_code == 3 and "Runtime Error No. 1" in runs[3].report_text
    assert sorted((tmp_path / "many").iterdir()) == before
    alone = ravok.run(inputs[0], fixed_time=FIXED, write=False)
    assert runs[0].plot_text == alone.plot_text and runs[0].report_text == alone.report_text
