"""Writes N small inputs for the throughput measurements: the soft-clay
example with its head shear varied, one file each, and a manifest."""

import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]


def main(folder, count):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    text = (REPO / "examples" / "soil-softclay-us.dat").read_text()
    start = text.index("LOADING\n")
    end = text.index("END\n", start)
    names = []
    for k in range(count):
        shear = 5000.0 + 50.0 * k
        loading = f"LOADING\n1\n1 1 {shear:.1f} 0.0 0.0 1\n"
        name = f"case{k:05d}.dat"
        (folder / name).write_text(text[:start] + loading + text[end:])
        names.append(name)
    (folder / "manifest.txt").write_text("\n".join(names) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 200)
