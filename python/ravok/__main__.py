"""python3 -m ravok plot RUN.plt [-o DIR]: the results page of a run.
python3 -m ravok verify [--engine PATH] [--out DIR] [--problems DIR]: the
verification manual (ravok.verify)."""

from __future__ import annotations

import argparse
import sys

from .page import write_results_page
from .plotfile import PlotFileError
from .results import ResultsFileError


def main(argv=None) -> int:
    argv = sys.argv[1:] if argv is None else list(argv)
    if argv[:1] == ["verify"]:
        from .verify import main as verify_main

        return verify_main(argv[1:])
    parser = argparse.ArgumentParser(prog="python3 -m ravok",
                                     description="Figures and results page of a Ravok run.")
    commands = parser.add_subparsers(dest="command", required=True)
    plot = commands.add_parser("plot", help="draw the figures of a run and its results page")
    plot.add_argument("plot_file", help="the plot output file of the run (STEM.plt)")
    plot.add_argument("-o", "--output", metavar="DIR",
                      help="folder for the SVG files and index.html (default: beside the file)")
    # Listed for the help text; handled above (ravok.verify has its own parser).
    commands.add_parser("verify", help="run the verification manual (see python3 -m ravok verify "
                        "--help)", add_help=False)
    arguments = parser.parse_args(argv)
    try:
        index = write_results_page(arguments.plot_file, arguments.output)
    except (OSError, PlotFileError, ResultsFileError) as error:
        print(f"ravok plot: {error}", file=sys.stderr)
        return 1
    print(index)
    return 0


if __name__ == "__main__":
    sys.exit(main())
