"""Analyses run from Python in this process, through the compiled module
ravok._engine (built with the engine when pybind11 is found).

`run` analyses one input data file; `run_many` analyses many on several
threads at once (the engine holds no interpreter lock while it analyses);
`run_text` analyses an input held in a string. `run` and `run_many` write
the three output files, as `ravok run` does, unless ``write=False``; a run
without files (and every `run_text`) hands back their texts instead, the
bytes the files would hold apart from the lines that name them. Every run
returns the results straight from the engine: status, warnings, and per
load case the summary and the values at every node as NumPy arrays, in the
run's units (US customary: in, lb, in-lb; SI: m, kN, kN-m; slopes in
radians).

Paths may be str, bytes or path-like: they reach the engine as
`os.fsencode` gives them (a name that is not UTF-8 included), and a `Run`
gives its paths back in the form of its input's (bytes for bytes, str
otherwise).
"""

import operator
import os
import time

from .status import exit_code_for_status

__all__ = ["Run", "LoadCase", "run", "run_text", "run_many", "exit_code_for_status"]


def _engine():
    try:
        from . import _engine as engine
    except ImportError as error:  # the package imported from its sources
        raise ImportError(
            "ravok.run needs the compiled module ravok._engine: build the project "
            "(cmake --build build) and put build/python on PYTHONPATH") from error
    return engine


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
    """One load case (or LRFD load combination) of a run.

    Values are in the run's units: US customary in, lb, in-lb, lb/in,
    lb/in² and lb-in²; SI m, kN, kN-m, kN/m, kN/m² and kN-m²; slopes and
    rotations in radians.

    Parameters
    ----------
    record : dict
        The engine's record of the load case (made by the package's runs).

    Attributes
    ----------
    number : int
        The load case's number, from 1.
    completed : bool
        The iteration converged within the deflection limit.
    summary : dict
        ``analysed``, ``completed``, ``iterations``, ``head_type`` (the
        pile-head condition 1 to 5), ``zero_deflection_points``, the loads
        as given (``value1``, ``value2``, ``axial_thrust``) and the
        responses ``head_shear``, ``head_moment``, ``head_deflection``,
        ``head_rotation``, ``max_moment``, ``max_moment_depth``,
        ``max_shear``, ``max_shear_depth`` (depths along the pile from its
        head).
    nodes : dict of numpy.ndarray
        At every node from the pile head down: ``depth``, ``deflection``,
        ``slope``, ``moment``, ``shear``, ``soil_reaction`` (force per
        length), ``Es`` (soil modulus, force per length²), ``EI``,
        ``distributed_load`` (force per length) and ``stress`` (the
        combined stress); empty arrays when the load case did not converge.
    """

    def __init__(self, record):
        self.number = record["number"]
        self.summary = record["summary"]
        self.nodes = record["nodes"]

    @property
    def completed(self):
        """True when the load case converged within the deflection limit."""
        return self.summary["completed"]

    def __repr__(self):
        return f"LoadCase({self.number}, completed={self.completed})"


class Run:
    """The outcome of one analysis.

    Attributes
    ----------
    input : str or bytes
        The input data file as given (`os.fspath` of it), or the name shown
        for an input text.
    status : int
        The run status code: 0 normal end, -N one warning number N,
        -300 several warning numbers, -500 load cases without solution,
        100 + N Input Data Error N, 200 + N Runtime Error N, 999 an internal
        error of a soil lookup.
    exit_code : int
        The exit code ``ravok run`` gives for `status` (`exit_code_for_status`).
    units : str
        ``"USCS"`` or ``"SI"``; empty when the run stopped before reading
        the unit system.
    warnings : list of dict
        The warnings raised: ``number``, ``count`` and ``text`` of each.
    load_cases : list of LoadCase
        Every load case (or LRFD load combination) of the input.
    report, plot, messages : str, bytes or None
        The paths of the output report file, plot output file and runtime
        message file written (bytes when `input` is, str otherwise); None for
        a run without files.
    report_text, plot_text, messages_text : str or None
        A run without files: the texts those files would hold, decoded as
        UTF-8 (a byte of the input's own text that is not UTF-8 shows as
        U+FFFD); None for a run that wrote files.
    json_text : str or None
        A run without files with ``json=True``: the JSON results document
        (docs/results.md); `results` parses it.

    Parameters
    ----------
    record : dict
        The engine's record of the run (made by the package's runs).
    given : str or bytes
        The input as the caller gave it.
    """

    def __init__(self, record, given):
        self.input = given
        as_given = (lambda name: name) if isinstance(given, bytes) else os.fsdecode
        self.status = record["status"]
        self.exit_code = exit_code_for_status(self.status)
        self.units = record["units"]
        self.warnings = record["warnings"]
        self.load_cases = [LoadCase(c) for c in record["load_cases"]]
        paths = [record.get(key) for key in ("report", "plot", "messages")]
        self.report, self.plot, self.messages = (
            None if path is None else as_given(path) for path in paths)
        self._texts = record.get("texts")  # the engine's, read when asked for

    def _raw(self, key):
        raw = None if self._texts is None else getattr(self._texts, key)
        return None if raw is None or (key == "json" and not raw) else raw

    def _text(self, key):
        raw = self._raw(key)
        return None if raw is None else raw.decode("utf-8", "replace")

    @property
    def report_text(self):
        """The output report of a run without files, or None."""
        return self._text("report")

    @property
    def plot_text(self):
        """The plot output file's records of a run without files, or None."""
        return self._text("plot")

    @property
    def messages_text(self):
        """The runtime messages of a run without files, or None."""
        return self._text("messages")

    @property
    def json_text(self):
        """The JSON results document of a run without files asked with
        ``json=True``, or None."""
        return self._text("json")

    def results(self):
        """The JSON results document of a run without files asked with
        ``json=True``, as `read_json` returns it.

        Returns
        -------
        dict
            Nested dictionaries, every numeric array a NumPy array.

        Raises
        ------
        ValueError
            When the run holds no JSON results document.
        """
        raw = self._raw("json")
        if raw is None:
            raise ValueError("this run holds no JSON results: run it without files and "
                             "json=True")
        from .results import parse_json
        return parse_json(raw)

    @property
    def ended_normally(self):
        """True when the run ended normally, warnings included (exit code 0)."""
        return self.exit_code == 0

    def __repr__(self):
        return f"Run({self.input!r}, status={self.status})"


def _request(input_path, decimal_comma, outdir, working_directory, fixed_time, write=True,
             json=False):
    """The engine's request for one run; ValueError for a path with a NUL
    byte, a time the report cannot show or a choice of outputs that does not
    hold together, TypeError for what is neither a path nor six whole
    numbers."""
    if not write and outdir is not None:
        raise ValueError("outdir names where files go: it cannot be given with write=False")
    if json and write:
        raise ValueError("json=True hands back the JSON results of a run without files "
                         "(write=False); `ravok run --json` writes the file")
    request = _engine().RunRequest()
    request.input = os.fsencode(input_path)
    request.outdir = b"" if outdir is None else os.fsencode(outdir)
    request.decimal_comma = bool(decimal_comma)
    request.working_directory = (b"" if working_directory is None
                                 else os.fsencode(working_directory))
    request.write = bool(write)
    request.json = bool(json)
    if fixed_time is None:
        fixed_time = _fixed_time_from_environment()
    if fixed_time is not None:
        request.fixed_clock = True
        request.fixed_time = [operator.index(v) for v in fixed_time]
    return request


def run(input_path, decimal_comma=False, outdir=None, *, working_directory=None,
        fixed_time=None, write=True, json=False):
    """Analyses one input data file.

    Parameters
    ----------
    input_path : str, bytes or os.PathLike
        The input data file.
    decimal_comma : bool, optional
        Write the report and the runtime messages with a decimal comma (the
        plot file always takes the point).
    outdir : str or os.PathLike, optional
        The folder of the output files STEM.out, STEM.plt and STEM.msg;
        default: beside the input.
    working_directory : str or os.PathLike, optional
        The folder shown in the report and against which relative names are
        opened; default: the current one.
    fixed_time : sequence of six int, optional
        Year, month, day, hour, minute, second shown as the date of the
        analysis, every elapsed time then zero, so that repeated runs write
        identical files; default: SOURCE_DATE_EPOCH (seconds since 1970,
        UTC) when set, else the clock.
    write : bool, optional
        False: no file is written; the run hands back the texts of the
        three files as `Run.report_text`, `Run.plot_text` and
        `Run.messages_text` (the report header names the outputs
        "(memory)").
    json : bool, optional
        With ``write=False``: the JSON results document too, as
        `Run.json_text` (`Run.results` parses it).

    Returns
    -------
    Run
        The status, warnings and results of the run.
    """
    request = _request(input_path, decimal_comma, outdir, working_directory, fixed_time, write,
                       json)
    return Run(_engine().run(request), os.fspath(input_path))


def run_text(text, decimal_comma=False, *, name=None, working_directory=None, fixed_time=None,
             json=False):
    """Analyses an input data file's text held in memory, writing no file.

    Parameters
    ----------
    text : str or bytes
        The input data file's text (a str is encoded as UTF-8), read as a
        file is: line by line up to "END", with the same checks and bounds.
    decimal_comma : bool, optional
        Write the report and the runtime messages with a decimal comma.
    name : str, optional
        The name shown for the input in the report header, the messages and
        the JSON results; default "(memory)".
    working_directory : str or os.PathLike, optional
        The folder shown in the report; default: the current one.
    fixed_time : sequence of six int, optional
        As for `run`.
    json : bool, optional
        Hand back the JSON results document too, as `Run.json_text`.

    Returns
    -------
    Run
        The status, warnings and results of the run, with the texts of its
        report, plot file and messages (`Run.report_text`, `Run.plot_text`,
        `Run.messages_text`).
    """
    request = _request("" if name is None else name, decimal_comma, None, working_directory,
                       fixed_time, write=False, json=json)
    request.from_text = True
    request.text = text.encode("utf-8") if isinstance(text, str) else bytes(text)
    record = _engine().run(request)
    return Run(record, os.fsdecode(record["input"]) if name is None else name)


def run_many(paths, jobs=None, decimal_comma=False, outdir=None, *, working_directory=None,
             fixed_time=None, write=True):
    """Analyses many input data files on several threads at once.

    Every path and the time are checked before the first analysis starts.
    Ctrl-C (or any signal whose handler raises) stops the study between
    runs: the runs under way finish, no further one starts, and the
    exception (KeyboardInterrupt) reaches the caller.

    Parameters
    ----------
    paths : iterable of str, bytes or os.PathLike
        The input data files (a list, or any iterable; a single path is
        refused: `run` analyses one).
    jobs : int, optional
        Analyses run at once, each on its own thread; default: one per core.
    decimal_comma, outdir, working_directory, fixed_time, write
        As for `run`, the same for every input.

    Returns
    -------
    list of Run
        In the order of `paths`. One input's error does not affect another's
        results. Every run's node values are kept (and its texts, without
        files): split a very large study into parts.
    """
    if isinstance(paths, (str, bytes, os.PathLike)):
        raise TypeError("run_many takes a list of input paths, not one path "
                        f"({os.fspath(paths)!r}); ravok.run analyses one input")
    given = [os.fspath(p) for p in paths]
    requests = [_request(p, decimal_comma, outdir, working_directory, fixed_time, write)
                for p in given]
    if jobs is None:
        jobs = os.cpu_count() or 1
    return [Run(r, p) for r, p in zip(_engine().run_many(requests, int(jobs)), given)]
