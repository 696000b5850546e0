"""Analyses run from Python in this process, through the compiled module
ravok._engine (built with the engine when pybind11 is found).

`run` analyses one input data file; `run_many` analyses many on several
threads at once (the engine holds no interpreter lock while it analyses).
Both write the three output files, as `ravok run` does, and return the
results straight from the run: status, warnings, and per load case the
summary and the values at every node as NumPy arrays, in the run's units
(US customary: in, lb, in-lb; SI: m, kN, kN-m; slopes in radians).

Paths may be str, bytes or path-like: they reach the engine as
`os.fsencode` gives them (a name that is not UTF-8 included), and a `Run`
gives its paths back in the form of its input's (bytes for bytes, str
otherwise).
"""

import operator
import os
import time

__all__ = ["Run", "LoadCase", "run", "run_many", "exit_code_for_status"]


def _engine():
    try:
        from . import _engine as engine
    except ImportError as error:  # the package imported from its sources
        raise ImportError(
            "ravok.run needs the compiled module ravok._engine: build the project "
            "(cmake --build build) and put build/python on PYTHONPATH") from error
    return engine


def exit_code_for_status(status):
    """The exit code `ravok run` gives for a run status code: 0 normal end
    (warnings included), 1 load cases without solution, 2 input error,
    3 runtime or internal error."""
    if status == -500:
        return 1
    if status <= 0:
        return 0
    if 101 <= status <= 199:
        return 2
    return 3


def _fixed_time_from_environment():
    """SOURCE_DATE_EPOCH (seconds since 1970) as year, month, day, hour,
    minute, second in UTC, or None."""
    text = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not text.isdigit():
        return None
    try:
        t = time.gmtime(int(text))
    except (OverflowError, OSError, ValueError):  # beyond the platform's clock
        return None
    if t.tm_year > 9999:  # the report shows four digits, as `ravok run` requires
        return None
    return [t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec]


class LoadCase:
    """One load case (or LRFD combination) of a run: `number`, `summary`
    (a dict: analysed, completed, iterations, pile-head loads and response,
    maxima with their depths along the pile) and `nodes` (a dict of NumPy
    arrays: depth, deflection, slope, moment, shear, soil_reaction, Es, EI,
    distributed_load, stress; empty arrays when it did not converge)."""

    def __init__(self, record):
        self.number = record["number"]
        self.summary = record["summary"]
        self.nodes = record["nodes"]

    @property
    def completed(self):
        return self.summary["completed"]

    def __repr__(self):
        return f"LoadCase({self.number}, completed={self.completed})"


class Run:
    """The outcome of one analysis: `input`, `status` (the run status code),
    `exit_code` (as `ravok run` exits), `units` ("USCS" or "SI"),
    `warnings` (dicts of number, count, text), `load_cases` and the paths
    of the three files written (`report`, `plot`, `messages`). `input` is
    the path as given (`os.fspath` of it); the three others are bytes when
    it is, str otherwise."""

    def __init__(self, record, given):
        self.input = given
        as_given = (lambda name: name) if isinstance(given, bytes) else os.fsdecode
        self.status = record["status"]
        self.exit_code = exit_code_for_status(self.status)
        self.units = record["units"]
        self.warnings = record["warnings"]
        self.load_cases = [LoadCase(c) for c in record["load_cases"]]
        self.report = as_given(record["report"])
        self.plot = as_given(record["plot"])
        self.messages = as_given(record["messages"])

    @property
    def ended_normally(self):
        return self.exit_code == 0

    def __repr__(self):
        return f"Run({self.input!r}, status={self.status})"


def _request(input_path, decimal_comma, outdir, working_directory, fixed_time):
    """The engine's request for one run; ValueError for a path with a NUL
    byte or a time the report cannot show, TypeError for what is neither a
    path nor six whole numbers."""
    request = _engine().RunRequest()
    request.input = os.fsencode(input_path)
    request.outdir = b"" if outdir is None else os.fsencode(outdir)
    request.decimal_comma = bool(decimal_comma)
    request.working_directory = (b"" if working_directory is None
                                 else os.fsencode(working_directory))
    if fixed_time is None:
        fixed_time = _fixed_time_from_environment()
    if fixed_time is not None:
        request.fixed_clock = True
        request.fixed_time = [operator.index(v) for v in fixed_time]
    return request


def run(input_path, decimal_comma=False, outdir=None, *, working_directory=None,
        fixed_time=None):
    """Analyses one input data file and returns its `Run`.

    The report, plot file and runtime messages are written as STEM.out,
    STEM.plt and STEM.msg beside the input, or in `outdir`.
    `working_directory` is the folder shown in the report and against which
    relative names are opened (default: the current one). `fixed_time`
    (year, month, day, hour, minute, second; default: SOURCE_DATE_EPOCH when
    set) fixes the date shown and makes every elapsed time zero, so that
    repeated runs write identical files."""
    request = _request(input_path, decimal_comma, outdir, working_directory, fixed_time)
    return Run(_engine().run(request), os.fspath(input_path))


def run_many(paths, jobs=None, decimal_comma=False, outdir=None, *, working_directory=None,
             fixed_time=None):
    """Analyses every input data file of `paths` (a list, or any iterable,
    of paths; a single path is refused: `run` analyses one) on `jobs`
    threads (default: one per core) and returns their `Run`s in the order
    of `paths`. One input's error does not affect another's results. Every
    run's node values are kept: split a very large study into parts.

    Every path and the time are checked before the first analysis starts.
    Ctrl-C (or any signal whose handler raises) stops the study between
    runs: the runs under way finish, no further one starts, and the
    exception (KeyboardInterrupt) reaches the caller."""
    if isinstance(paths, (str, bytes, os.PathLike)):
        raise TypeError("run_many takes a list of input paths, not one path "
                        f"({os.fspath(paths)!r}); ravok.run analyses one input")
    given = [os.fspath(p) for p in paths]
    requests = [_request(p, decimal_comma, outdir, working_directory, fixed_time) for p in given]
    if jobs is None:
        jobs = os.cpu_count() or 1
    return [Run(r, p) for r, p in zip(_engine().run_many(requests, int(jobs)), given)]
