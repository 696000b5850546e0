"""ravok.run and ravok.run_many: the compiled engine from Python, its
results straight from the run, equal to the files it writes and to what
`ravok run` writes for the same input."""

import shutil
import subprocess
from pathlib import Path

import numpy as np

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
