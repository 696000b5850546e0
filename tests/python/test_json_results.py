"""The JSON results file of every bundled example: it validates against
docs/results.schema.json, and it carries the values of the plot file the
same run wrote, to the plot file's precision (a round trip through both
readers)."""

import json

import jsonschema
import numpy as np
import pytest

from conftest import EXAMPLES, REPO
from ravok import read_json, read_plot_file

SCHEMA = json.loads((REPO / "docs" / "results.schema.json").read_text())

# A real15 field keeps 7 significant digits: half a unit of the 7th digit
# is 5e-7 of the value. The plot file writes magnitudes below 1e-20 as 0.
REAL15_REL = 5.0e-7
REAL15_ZERO = 1.0e-20


def assert_printed(recorded, printed, what):
    recorded = np.asarray(recorded, dtype=float)
    printed = np.asarray(printed, dtype=float)
    assert recorded.shape == printed.shape, what
    np.testing.assert_allclose(printed, recorded, rtol=REAL15_REL, atol=REAL15_ZERO, err_msg=what)


@pytest.mark.parametrize("stem", [source.stem for source in EXAMPLES])
def test_results_validate_and_match_the_plot_file(example_runs, stem):
    plot_path = example_runs[stem]
    document = json.loads(plot_path.with_suffix(".json").read_text())
    jsonschema.validate(document, SCHEMA, cls=jsonschema.Draft202012Validator)
    results = read_json(plot_path.with_suffix(".json"))
    plot = read_plot_file(plot_path)
    assert results["status"]["code"] == 0 and results["results_complete"]
    assert results["units"]["IUNITS"] == plot.units

    cases = results["load_cases"]
    assert [case["completed"] for case in cases] == [case.completed for case in plot.load_cases]
    for case, printed in zip(cases, plot.load_cases):
        if not printed.completed:
            continue
        for column in ("depth", "deflection", "moment", "shear", "soil_reaction", "EI"):
            assert_printed(case["nodes"][column], printed.nodes[column], f"{stem} {column}")
        summary = case["summary"]
        for column in ("head_shear", "head_deflection", "max_moment", "max_shear",
                       "head_rotation"):
            assert_printed(summary[column], printed.summary[column], f"{stem} {column}")

    assert len(results["py_curves"]) == len(plot.py_curves)
    for curve, printed in zip(results["py_curves"], plot.py_curves):
        assert (curve["curve"], curve["direction"]) == (printed.curve, printed.direction)
        assert_printed(curve["depth"], printed.depth, f"{stem} p-y depth")
        assert_printed(curve["y"], printed.y, f"{stem} p-y y")
        assert_printed(curve["p"], printed.p, f"{stem} p-y p")

    assert len(results["sections"]) == len(plot.sections)
    for section, printed in zip(results["sections"], plot.sections):
        assert len(section["thrusts"]) == len(printed.thrusts)
        for thrust, printed_thrust in zip(section["thrusts"], printed.thrusts):
            assert_printed(thrust["nominal_moment_capacity"],
                           printed_thrust.nominal_moment_capacity, f"{stem} Mn")
            for column in ("moment", "EI", "curvature"):
                assert_printed(thrust["points"][column], getattr(printed_thrust, column),
                               f"{stem} section {column}")

    if plot.stiffness_matrix is not None:
        for column, values in plot.stiffness_matrix.items():
            assert_printed(results["stiffness_matrix"]["points"][column], values, column)
    if plot.buckling is not None:
        assert_printed(results["buckling"]["points"]["thrust"],
                       plot.buckling["points"]["thrust"], "buckling thrust")
    if plot.pushover is not None:
        assert_printed(results["pushover"]["steps"]["max_moment"],
                       plot.pushover["steps"]["max_moment"], "push-over max moment")


def test_schema_refuses_what_the_engine_must_never_write(example_runs):
    """The schema is strict enough to catch a drifting writer."""
    document = json.loads(example_runs["soil-softclay-us"].with_suffix(".json").read_text())
    validator = jsonschema.Draft202012Validator(SCHEMA)
    assert validator.is_valid(document)
    spoiled = [
        lambda d: d["load_cases"][0]["nodes"]["moment"].__setitem__(3, None),
        lambda d: d["load_cases"][0].pop("nodes"),
        lambda d: d["status"].__setitem__("ended", "fine"),
        lambda d: d.__setitem__("schema_version", 2),
        lambda d: d["units"].pop("length"),
        lambda d: d.__setitem__("extra", 1),
    ]
    for spoil in spoiled:
        copy = json.loads(json.dumps(document))
        spoil(copy)
        assert not validator.is_valid(copy)


@pytest.mark.parametrize("stem", [s.stem for s in EXAMPLES if s.stem.startswith("lrfd")])
def test_lrfd_checks_are_carried(example_runs, stem):
    """One check per section and combination, and each fraction is the
    developed value over the factored capacity (0 where not checked)."""
    results = read_json(example_runs[stem].with_suffix(".json"))
    checks = results["lrfd"]["checks"]
    combinations = {case["number"] for case in results["load_cases"] if case["completed"]}
    assert {(c["combination"], c["section"]) for c in checks} == {
        (k, s["section"]) for k in combinations for s in results["sections"]}
    failures = 0
    for check in checks:
        if check["elastic"]:
            assert check["moment_fraction"] == 0.0
            continue
        expected = abs(check["developed_moment"] / check["moment_capacity"])
        assert check["moment_fraction"] == pytest.approx(expected, rel=1e-12)
        failures += check["moment_fraction"] >= 1.0 or check["shear_fraction"] >= 1.0
    assert results["lrfd"]["failures"] == failures
