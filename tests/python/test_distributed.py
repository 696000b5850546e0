"""ravok.distributed.run_manifest on a local cluster of two worker
processes: the same summary rows and the same files as a serial run, and
the rows of every shard but the one whose worker dies."""

import shutil
from pathlib import Path

import dask
from distributed import Client, LocalCluster, WorkerPlugin

import ravok
from ravok import distributed

REPO = Path(__file__).resolve().parents[2]
EXAMPLES = ["soil-softclay-us.dat", "soil-sand-us.dat", "section-drilledshaft-si.dat",
            "lrfd-pipe-socket-us.dat", "soil-liqsand-si.dat", "pushover-us.dat"]


def test_local_cluster_equals_a_serial_run(tmp_path, monkeypatch):
    monkeypatch.setenv("SOURCE_DATE_EPOCH", "1797325503")
    folder = tmp_path / "cases"
    folder.mkdir()
    for name in EXAMPLES:
        shutil.copy(REPO / "examples" / name, folder / name)
    (folder / "input-error.dat").write_text("RAVOKP10\nOPTIONS\nNumberPileIncrements\n7\nEND\n")
    manifest = folder / "manifest.txt"
    manifest.write_text("# examples and an input error\n" +
                        "\n".join(EXAMPLES + ["input-error.dat"]) + "\n")
    inputs = [str(folder / n) for n in EXAMPLES + ["input-error.dat"]]

    serial = ravok.run_many(inputs, jobs=1)
    expected = distributed.summary_rows(serial)
    written = {p: {s: Path(p).with_suffix(s).read_bytes() for s in (".out", ".plt", ".msg")}
               for p in inputs}
    for p in inputs:
        for s in (".out", ".plt", ".msg"):
            Path(p).with_suffix(s).unlink()

    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        rows = distributed.run_manifest(manifest, client, shard_size=2)
    assert rows == expected
    assert rows[0]["status"] == 0 and rows[0]["converged"]
    assert 101 <= rows[-1]["status"] <= 199 and rows[-1]["load_case"] is None
    for p in inputs:
        for s, text in written[p].items():
            assert Path(p).with_suffix(s).read_bytes() == text, p + s


def test_a_worker_that_dies_loses_only_its_own_shard(tmp_path, monkeypatch):
    """One entry makes its worker process exit (as a crash of the engine
    would) every time its shard runs: that shard's inputs get failure rows,
    every other shard's rows are those of a serial run."""
    monkeypatch.setenv("SOURCE_DATE_EPOCH", "1797325503")
    folder = tmp_path / "cases"
    folder.mkdir()
    names = [f"pile-{k}.dat" for k in range(9)]
    for name in names:
        shutil.copy(REPO / "examples" / "soil-softclay-us.dat", folder / name)
    crash = str(folder / "crash.dat")
    inputs = [str(folder / n) for n in names[:5]] + [crash] + [str(folder / n) for n in names[5:]]

    class ExitOnTheCrashEntry(WorkerPlugin):
        """Installed on every worker, those started after a death too."""

        def setup(self, worker):
            import os as worker_os

            from ravok import engine as worker_engine
            original = worker_engine.run_many

            def run_many(paths, **options):
                runs = []
                for path in paths:
                    if path == crash:
                        worker_os._exit(70)
                    runs += original([path], **options)
                return runs

            worker_engine.run_many = run_many

    # One task at a time on each worker, so that no other shard is running
    # on a worker when it dies (and counted against its retries), and a
    # short wait for a dead worker's rows before they are computed anew.
    settings = {"distributed.scheduler.worker-saturation": 1.0,
                "distributed.comm.timeouts.connect": "3s"}
    with dask.config.set(settings), LocalCluster(
            n_workers=2, threads_per_worker=1, processes=True,
            dashboard_address=None) as cluster, Client(cluster) as client:
        client.register_worker_plugin(ExitOnTheCrashEntry(), name="exit-on-crash-entry")
        rows = distributed.run_manifest(inputs, client, shard_size=2)

    # Shards: [0 1] [2 3] [4 crash] [5 6] [7 8].
    failed = [row for row in rows if row["error"] is not None]
    assert [row["input"] for row in failed] == [inputs[4], crash]
    for row in failed:
        assert row["status"] is None and row["exit_code"] == distributed.FAILED_EXIT_CODE
        assert row["load_case"] is None and "KilledWorker" in row["error"]
    others = [p for p in inputs if p not in (inputs[4], crash)]
    expected = distributed.summary_rows(ravok.run_many(others, jobs=1))
    assert [row for row in rows if row["error"] is None] == expected
    assert [row["input"] for row in rows] == inputs
