"""Ravok in Python: analyses run in this process (`run`, `run_text`,
`run_many`; on a cluster, `ravok.distributed.run_manifest`), readers of a
run's plot output file and JSON results file, and the results page drawn
from them (`python3 -m ravok plot`).

The readers and the page are pure Python (NumPy, matplotlib); the runs need
the compiled module ravok._engine, built with the engine
(PYTHONPATH=build/python after the build, or `pip install .`).
"""

from .engine import LoadCase, Run, exit_code_for_status, run, run_many, run_text
from .plotfile import PlotFile, PlotFileError, read_plot_file
from .release import __version__, guide_folder
from .results import RESULTS_SCHEMA_VERSION, parse_json, read_json

__all__ = ["PlotFile", "PlotFileError", "read_plot_file", "read_json", "RESULTS_SCHEMA_VERSION",
           "parse_json", "run", "run_text", "run_many", "Run", "LoadCase", "exit_code_for_status",
           "guide_folder", "__version__"]
