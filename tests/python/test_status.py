"""What a run status means, from the compiled module (the engine's table)
and from the package's own fallback, held against the one table that the
engine's C++ tests read too."""

import pytest

from conftest import REPO
from ravok import status


def _rows():
    for line in (REPO / "tests" / "run" / "run_statuses.tsv").read_text().splitlines():
        if line and not line.startswith("#"):
            code, exit_code, ended, description = line.split("\t")
            yield int(code), int(exit_code), ended, description


ROWS = list(_rows())


@pytest.mark.parametrize("code, exit_code, ended, description", ROWS)
def test_the_engine_and_the_fallback_agree_with_the_table(code, exit_code, ended, description):
    engine = status._engine()
    assert engine is not None, "the compiled module is not on the path"
    for side in (engine, None):
        if side is None:
            got = (status._fallback_exit_code(code), status._fallback_ended(code),
                   status._fallback_describe(code))
        else:
            got = (side.exit_code_for_status(code), side.status_ended(code),
                   side.describe_status(code))
        assert got == (exit_code, ended, description), (code, side)
