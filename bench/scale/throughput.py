"""Analyses per second from Python: ravok.run_many(jobs=2) against a loop
of ravok.run, and ravok.distributed.run_manifest on a LocalCluster of two
worker processes against run_many (the cluster's overhead per task).
Usage: throughput.py FOLDER (with the inputs of make_inputs.py)."""

import sys
import time
from pathlib import Path

import ravok
from ravok import distributed


def rate(label, count, seconds):
    print(f"{label:44s} {count / seconds:8.0f} analyses/s  ({seconds * 1000 / count:.2f} ms each)")


def best_of(runs, action):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return min(times)


def main(folder):
    manifest = Path(folder) / "manifest.txt"
    inputs = distributed.read_manifest(manifest)
    n = len(inputs)
    rate("loop of ravok.run", n, best_of(3, lambda: [ravok.run(p) for p in inputs]))
    rate("ravok.run_many(jobs=2)", n, best_of(3, lambda: ravok.run_many(inputs, jobs=2)))
    from distributed import Client, LocalCluster
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        distributed.run_manifest(manifest, client)  # warm the workers
        for shard in (10, 50):
            seconds = best_of(3, lambda: distributed.run_manifest(manifest, client,
                                                                  shard_size=shard))
            rate(f"run_manifest, LocalCluster 2 workers, shard {shard}", n, seconds)


if __name__ == "__main__":
    main(sys.argv[1])
