"""Sphinx configuration of the Python package's API reference.

Built by the test command, with warnings as errors, from the package as the
build assembles it (PYTHONPATH=build/python):

    python3 -m sphinx -W --keep-going -b html docs/python build/docs-python
"""

import ravok

project = "Ravok"
author = "Ravok developers"
copyright = "2026, Ravok developers"
release = ravok.__version__
version = release

extensions = ["sphinx.ext.autodoc", "numpydoc"]
# Nothing is fetched: the reference builds offline.
intersphinx_mapping = {}
exclude_patterns = ["_build"]
html_theme = "alabaster"
html_static_path = []

autodoc_member_order = "bysource"
# Classes list their documented attributes and methods in their own
# docstring's sections.
numpydoc_show_class_members = False
numpydoc_xref_param_type = False
# Every documented function states its parameters and what it returns.
numpydoc_validation_checks = {"GL08", "PR01", "PR02", "RT01"}
