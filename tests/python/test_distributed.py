"""ravok.distributed.run_manifest on a local cluster of two worker
processes: the same summary rows and the same files as a serial run."""

import shutil
from pathlib import Path

from distributed import Client, LocalCluster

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
