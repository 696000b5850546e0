"""Reader of the JSON results file (`ravok run INPUT --json`).

The document is described by docs/results.schema.json. `read_json` returns
it as nested dictionaries with every numeric array (the columns of "nodes",
"points", "steps", the p-y curves' "y" and "p") as a NumPy array.
"""

from __future__ import annotations

import json
from pathlib import Path

import numpy as np

RESULTS_SCHEMA_VERSION = 1


class ResultsFileError(ValueError):
    """The file is not a JSON results file this reader knows."""


def _arrays(value):
    if isinstance(value, dict):
        return {key: _arrays(item) for key, item in value.items()}
    if isinstance(value, list):
        if value and all(isinstance(item, (int, float)) and not isinstance(item, bool)
                         for item in value):
            return np.array(value, dtype=float)
        if not value:
            return value
        return [_arrays(item) for item in value]
    return value


def read_json(path) -> dict:
    """Reads a JSON results file (``ravok run INPUT --json``).

    Parameters
    ----------
    path : str or os.PathLike
        The JSON results file.

    Returns
    -------
    dict
        The document (docs/results.md) as nested dictionaries, every numeric
        list a NumPy array, in the run's units (the document's ``units``
        names them).

    Raises
    ------
    ResultsFileError
        When the file is not a JSON results file of the schema version this
        reader knows.
    """
    try:
        with open(Path(path), encoding="utf-8") as file:
            document = json.load(file)
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise ResultsFileError(f"{path} is not a JSON results file: {error}") from error
    return _checked(document, path)


def parse_json(text) -> dict:
    """Reads a JSON results document held in memory, as `read_json` reads
    the file.

    Parameters
    ----------
    text : str or bytes
        The document, e.g. `Run.json_text`.

    Returns
    -------
    dict
        As `read_json` returns it.

    Raises
    ------
    ResultsFileError
        When the text is not a JSON results document of the schema version
        this reader knows.
    """
    try:
        document = json.loads(text)
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise ResultsFileError(f"the text is not a JSON results document: {error}") from error
    return _checked(document, "the text")


def _checked(document, source) -> dict:
    if not isinstance(document, dict) or document.get("format") != "ravok-results":
        raise ResultsFileError(f"{source} is not a JSON results file")
    version = document.get("schema_version")
    if version != RESULTS_SCHEMA_VERSION:
        raise ResultsFileError(f"{source}: schema version {version}, this reader knows "
                               f"{RESULTS_SCHEMA_VERSION}")
    return _arrays(document)
