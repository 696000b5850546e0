"""Ravok results in Python: readers of a run's plot output file and JSON
results file, and the results page drawn from them (`python3 -m ravok plot`).

Pure Python (NumPy, matplotlib); nothing here runs the engine.
"""

from .plotfile import PlotFile, PlotFileError, read_plot_file
from .results import RESULTS_SCHEMA_VERSION, read_json

__all__ = ["PlotFile", "PlotFileError", "read_plot_file", "read_json", "RESULTS_SCHEMA_VERSION"]
