"""The release of the package and the user's guide that comes with it.

The release is the one of the engine the package was built with (the file
VERSION of the sources, year.release.correction); the report header and
``ravok --version`` write it as YYYY-NN.NNN. The built and installed
package holds the user's guide with the pages and examples it links, laid
out as in the sources (``docs/guide``, ``docs``, ``examples``).
"""

from __future__ import annotations

from pathlib import Path

__all__ = ["__version__", "guide_folder"]

_PACKAGE = Path(__file__).resolve().parent
# The package imported from its sources (python/ravok) rather than built.
_SOURCES = _PACKAGE.parent.parent

try:
    from ._version import __version__
except ImportError:  # not built: the release of the sources themselves
    _file = _SOURCES / "VERSION"
    __version__ = _file.read_text(encoding="ascii").strip() if _file.is_file() else "unknown"


def guide_folder() -> Path:
    """The folder of the user's guide.

    Returns
    -------
    pathlib.Path
        ``docs/guide`` inside the installed package, or in the sources when
        the package is imported from them. Its ``errors.md`` explains every
        numbered input data error and runtime error with its remedy.

    Raises
    ------
    FileNotFoundError
        When neither holds the guide (a package assembled by hand).
    """
    for folder in (_PACKAGE / "docs" / "guide", _SOURCES / "docs" / "guide"):
        if (folder / "errors.md").is_file():
            return folder
    raise FileNotFoundError(f"the user's guide is not installed with the package in {_PACKAGE}")
