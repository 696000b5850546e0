"""Many analyses on a cluster through dask.distributed.

`run_manifest(manifest, client)` splits the inputs of a manifest into
shards, runs each shard as one task on a worker (through ravok.run_many,
the compiled engine) and returns one summary row per load case of every
input, in manifest order: the rows `ravok batch` writes to its CSV, without
the time column, and with an "error" column. A shard whose task fails (its
worker dies, the task raises) gives one failure row for each of its inputs;
every other shard's rows come back. The workers need the package on their
Python path and the input files (and the folders the outputs go to) on
storage they share with the client; docs/scale-out.md shows a Slurm and a
Kubernetes set-up.
"""

import os

from . import engine

__all__ = ["read_manifest", "summary_rows", "failure_rows", "run_manifest"]

# The exit code of a failure row: `ravok run`'s for a runtime or internal
# error (the analysis has no status of its own).
FAILED_EXIT_CODE = 3


def read_manifest(path):
    """The input names of a manifest, as ``ravok batch --manifest`` reads them.

    Parameters
    ----------
    path : str or os.PathLike
        The manifest: one input name per line, blank lines and lines
        starting with '#' skipped.

    Returns
    -------
    list of str
        The names, a relative one taken relative to the manifest's folder.
    """
    folder = os.path.dirname(os.fspath(path))
    inputs = []
    with open(path, encoding="utf-8") as manifest:
        for line in manifest:
            name = line.strip()
            if not name or name.startswith("#"):
                continue
            inputs.append(name if os.path.isabs(name) or not folder
                          else os.path.join(folder, name))
    return inputs


def summary_rows(runs):
    """The summary rows of runs, as ``ravok batch`` writes them to its CSV.

    Parameters
    ----------
    runs : iterable of ravok.Run
        The runs.

    Returns
    -------
    list of dict
        One row per analysed load case of every run (one row for a run that
        analysed none): ``input``, ``status``, ``exit_code``, ``units``,
        ``load_case``, ``converged``, ``head_deflection`` (in or m),
        ``max_moment`` (in-lb or kN-m), ``max_moment_depth`` (ft or m) and
        ``error`` (None: the run returned its status).
    """
    rows = []
    for r in runs:
        head = {"input": r.input, "status": r.status, "exit_code": r.exit_code,
                "units": r.units, "error": None}
        analysed = [c for c in r.load_cases if c.summary["analysed"]]
        for case in analysed:
            s = case.summary
            done = s["completed"]
            depth = s["max_moment_depth"] / 12.0 if r.units == "USCS" else s["max_moment_depth"]
            rows.append(dict(head, load_case=case.number, converged=done,
                             head_deflection=s["head_deflection"] if done else None,
                             max_moment=s["max_moment"] if done else None,
                             max_moment_depth=depth if done else None))
        if not analysed:
            rows.append(dict(head, load_case=None, converged=None, head_deflection=None,
                             max_moment=None, max_moment_depth=None))
    return rows


def failure_rows(paths, error):
    """The rows of the inputs of a shard whose task failed.

    The inputs that ran before the failure may have written their files:
    run them again to have their rows.

    Parameters
    ----------
    paths : list of str
        The inputs of the shard.
    error : BaseException
        The failure of its task.

    Returns
    -------
    list of dict
        One row per input, with the columns of `summary_rows`: no status,
        ``exit_code`` FAILED_EXIT_CODE (3) and the failure as ``error`` (its
        type and text).
    """
    text = f"{type(error).__name__}: {error}"
    return [{"input": p, "status": None, "exit_code": FAILED_EXIT_CODE, "units": None,
             "error": text, "load_case": None, "converged": None, "head_deflection": None,
             "max_moment": None, "max_moment_depth": None} for p in paths]


def _run_shard(paths, decimal_comma, working_directory, fixed_time, jobs):
    runs = engine.run_many(paths, jobs=jobs, decimal_comma=decimal_comma,
                           working_directory=working_directory, fixed_time=fixed_time)
    return summary_rows(runs)


def run_manifest(manifest, client, shard_size=None, decimal_comma=False, jobs_per_task=1):
    """Runs every input of a manifest on a dask.distributed cluster.

    Names are made absolute on the client, and the client's working folder
    and clock setting (SOURCE_DATE_EPOCH) go with every task, so that a
    worker writes the same files as a run on the client would.

    Parameters
    ----------
    manifest : str, os.PathLike or list
        A manifest file (`read_manifest`), or a list of input names.
    client : distributed.Client
        The client of the cluster.
    shard_size : int, optional
        Inputs sent to a worker as one task; default: enough for about four
        tasks per worker thread.
    decimal_comma : bool, optional
        Write the reports and runtime messages with a decimal comma.
    jobs_per_task : int, optional
        Threads on which each task analyses its shard.

    Returns
    -------
    list of dict
        The summary rows (`summary_rows`) of every input, in manifest order.
        A shard whose task fails (the cluster gives up on it after its own
        retries, ``distributed.scheduler.allowed-failures``) has failure
        rows (`failure_rows`); the others' rows come back all the same.
    """
    if isinstance(manifest, (str, os.PathLike)):
        inputs = read_manifest(manifest)
    else:
        inputs = [os.fspath(p) for p in manifest]
    inputs = [os.path.abspath(p) for p in inputs]
    if not inputs:
        return []
    if shard_size is None:
        threads = max(1, sum(client.nthreads().values()))
        shard_size = max(1, -(-len(inputs) // (4 * threads)))
    shards = [inputs[k:k + shard_size] for k in range(0, len(inputs), shard_size)]
    working_directory = os.getcwd()
    fixed_time = engine._fixed_time_from_environment()
    futures = client.map(_run_shard, shards, decimal_comma=decimal_comma,
                         working_directory=working_directory, fixed_time=fixed_time,
                         jobs=jobs_per_task, pure=False)
    # Each shard's rows are fetched as soon as its task ends: rows left on a
    # worker that dies later would have to be computed again.
    from distributed import as_completed

    shard_of = {future.key: k for k, future in enumerate(futures)}
    shard_rows = [None] * len(shards)
    for future in as_completed(futures):
        k = shard_of[future.key]
        try:
            shard_rows[k] = future.result()
        except Exception as error:  # the task's own error, KilledWorker, a cancelled task
            shard_rows[k] = failure_rows(shards[k], error)
    return [row for rows in shard_rows for row in rows]
