"""What a run status code means: the exit code `ravok run` gives for it,
the word the JSON results file uses for how the run ended, and one sentence.

The engine owns the meaning: with the compiled module (ravok._engine) these
functions ask it. The pure-Python forms below serve only where the package
is used without its compiled module (reading the files of a run, drawing
its page); tests hold both against one table (tests/run/run_statuses.tsv).
"""

__all__ = ["exit_code_for_status", "describe_status", "status_ended"]


def _fallback_ended(status: int) -> str:
    if status == 0:
        return "normal"
    if status == -500:
        return "no_solution"
    if status < 0:
        return "warnings"
    if status == 99:
        return "interface_version"
    if 101 <= status <= 199:
        return "input_error"
    if 201 <= status <= 299:
        return "runtime_error"
    return "internal_error"


_EXIT_CODES = {"normal": 0, "warnings": 0, "no_solution": 1, "input_error": 2}


def _fallback_exit_code(status: int) -> int:
    return _EXIT_CODES.get(_fallback_ended(status), 3)


def _fallback_describe(status: int) -> str:
    warnings = "see the summary of warning messages in the report."
    explained = "the report and the runtime message file explain it."
    if status == 0:
        return "The analysis ended normally."
    if status == 99:
        return "The engine was called with an interface version it does not support."
    if status == -300:
        return f"The analysis ended normally with two or more kinds of warnings; {warnings}"
    if status == -500:
        return ("The analysis ended, but one or more load cases have no converged solution; "
                "see the report.")
    if status < 0:
        return f"The analysis ended normally with warning {-status}; {warnings}"
    if 101 <= status <= 199:
        return f"The analysis stopped on Input Data Error {status - 100}; {explained}"
    if 202 <= status <= 208 or status == 217:
        return (f"The analysis stopped on Runtime Error {status - 200} before any output file "
                "was written; the message above explains it.")
    if status == 296:
        return ("The analysis stopped on Runtime Error 96: an output file is incomplete; the "
                "message above explains it.")
    if 201 <= status <= 299:
        return f"The analysis stopped on Runtime Error {status - 200}; {explained}"
    if status == 999:
        return ("The analysis stopped on an internal error of a soil-property lookup; the "
                "report explains it.")
    return f"The analysis ended with the unknown status {status}."


def _engine():
    """The compiled module, loaded at the first question (reading a run's
    files needs no engine), or None without it."""
    try:
        from . import _engine as engine
    except ImportError:  # the package used from its sources, without the module
        return None
    return engine


def exit_code_for_status(status: int) -> int:
    """The exit code ``ravok run`` gives for a run status code.

    Parameters
    ----------
    status : int
        The run status code (`Run.status`).

    Returns
    -------
    int
        0 normal end (warnings included), 1 load cases without solution,
        2 input error, 3 runtime, internal or interface error.
    """
    engine = _engine()
    return engine.exit_code_for_status(status) if engine else _fallback_exit_code(status)


def describe_status(status: int) -> str:
    """What a run status code means, as ``ravok run`` prints it.

    Parameters
    ----------
    status : int
        The run status code.

    Returns
    -------
    str
        One sentence.
    """
    engine = _engine()
    return engine.describe_status(status) if engine else _fallback_describe(status)


def status_ended(status: int) -> str:
    """How a run ended, in the word of the JSON results file.

    Parameters
    ----------
    status : int
        The run status code.

    Returns
    -------
    str
        normal, warnings, no_solution, interface_version, input_error,
        runtime_error or internal_error.
    """
    engine = _engine()
    return engine.status_ended(status) if engine else _fallback_ended(status)
