"""python3 -m ravok plot RUN.plt [-o DIR]: the results page of a run."""

from __future__ import annotations

import argparse
import sys

from .page import write_results_page
from .plotfile import PlotFileError
from .results import ResultsFileError


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(prog="python3 -m ravok",
                                     description="Figures and results page of a Ravok run.")
    commands = parser.add_subparsers(dest="command", required=True)
    plot = commands.add_parser("plot", help="draw the figures of a run and its results page")
    plot.add_argument("plot_file", help="the plot output file of the run (STEM.plt)")
    plot.add_argument("-o", "--output", metavar="DIR",
                      help="folder for the SVG files and index.html (default: beside the file)")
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
