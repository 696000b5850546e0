"""The plot-file reader on records written out by hand: the layouts whose
parsing could go wrong (three-digit exponents, the direction field of
sloping-ground p-y curves, the short Line 7, a load case without solution,
the Line 15 label in column 123), the end of a complete file, and files it
must refuse."""

import numpy as np
import pytest

from ravok import PlotFileError, read_plot_file


def record(numbers: str, label: str, column: int = 105) -> str:
    return numbers.ljust(column - 1) + label


HAND_FILE = "\n".join([
    "    3    2    1",
    record("    1", "Line 2 : Total number of sections"),
    record("    1", "Line 3a : Number of axial thrusts for conventional analysis"),
    record("    2            0.1000000E+04  0.4248525E+04",
           "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
           "Section 1, Thrust 1"),
    record("  0.7665388E+02  0.3115214E+07  0.2460630E-04",
           "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
           "CurvPnt#=1"),
    record("  0.1234567+103  0.1000000-119  0.4232283E-02",
           "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
           "CurvPnt#=2"),
    record("    3", "Line 6 : number of output p-y curves"),
    record("  0.3000000E+01    2    2",
           "Line 7:  (-) Soft clay p-y curve depth (m), no. p-y points on curve no. 4"),
    record("  0.0000000E+00  0.0000000E+00", "Line 8(4): y(m),  p(kN/m),  for soft clay"),
    record(" -0.1000000E-01 -0.2500000E+02", "Line 8(4): y(m),  p(kN/m),  for soft clay"),
    record("  0.5000000E+01    0", "Line 7:  p-y curve depth, no. p-y points"),
    record("    2    3    2", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"),
    record("    1    1", "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed"),
    *[record(f"  0.{i}000000E+01  0.100000{i}E-01 -0.2000000E+02  0.3000000E+01  0.0000000E+00"
             "  0.3115214E+07", f"Line 10({i:3d}) : nodal depth(m), y(m), M(kN-m), V(kN), "
             "p(kN/m), EI(kN-m2)") for i in (1, 2, 3)],
    record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 1"),
    record("    2    0", "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed"),
    record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 2"),
    record("  0.1000000E+03  0.1000001E-01  0.2000000E+02  0.3000000E+01 -0.1000000E-02",
           "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"),
    record("    1", "Line 14: Number of stiffness matrix K-values computed"),
    record("".join(f"  0.{k}000000E+01" for k in range(1, 9)),
           "Line 15: V, M, K22, K23, K32, K33, ytop, theta", column=123),
    record("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type"),
    record("    0  0.0000000E+00  0.0000000E+00",
           "Line 18: Number of buckling points computed, Vtop, Mtop"),
]) + "\n"


def test_every_record_kind_of_a_hand_written_file(tmp_path):
    path = tmp_path / "hand.plt"
    path.write_text(HAND_FILE)
    plot = read_plot_file(path)
    assert (plot.analysis_type, plot.units, plot.stiffness_matrix_requested) == (3, 2, True)
    (section,) = plot.sections
    assert section.variant == "a"
    (thrust,) = section.thrusts
    assert thrust.thrust == 1000.0 and thrust.nominal_moment_capacity == 4248.525
    np.testing.assert_array_equal(thrust.moment, [76.65388, 123.4567e100])
    assert thrust.EI[1] == pytest.approx(1.0e-120, rel=1e-12)

    sloped, bare = plot.py_curves
    assert (sloped.curve, sloped.direction, sloped.depth) == (4, 2, 3.0)
    np.testing.assert_array_equal(sloped.p, [0.0, -25.0])
    assert (bare.curve, bare.depth, len(bare.y)) == (0, 5.0, 0)

    solved, unsolved = plot.load_cases
    assert solved.completed and not unsolved.completed and unsolved.nodes == {}
    np.testing.assert_array_equal(solved.nodes["depth"], [1.0, 2.0, 3.0])
    np.testing.assert_array_equal(solved.nodes["deflection"], [0.01000001, 0.01000002, 0.01000003])
    assert solved.summary["head_rotation"] == -0.001 and unsolved.summary == {}
    np.testing.assert_array_equal(plot.stiffness_matrix["theta"], [8.0])
    assert plot.pushover is None and plot.buckling is None
    assert plot.complete and plot.records == HAND_FILE.count("\n")


BUCKLING_LINES = [
    record("    2  0.1000000E+07  0.2730915E-06  0.2000000E+00",
           "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"),
    *[record(f"  0.{k}000000E+03  0.2286657E+00  0.6500000E+02  0.1000000E+02",
             "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)")
      for k in (1, 2)],
]

# An analysis of the bending properties alone: two sections, the second
# with two thrusts of one point each.
BENDING_ONLY = [
    "    2    1    0",
    record("    2", "Line 2 : Total number of sections"),
    record("    1", "Line 3d : Number of axial thrusts for EI-only computations"),
    record("    1            0.0000000E+00  0.1000000E+04", "Line 4acd : Section 1, Thrust 1"),
    record("  0.1000000E+03  0.1000000E+07  0.1000000E-03", "Line 5acd : Section 1, point 1"),
    record("    2", "Line 3d : Number of axial thrusts for EI-only computations"),
    *[line for k in (1, 2) for line in (
        record("    1            0.1000000E+03  0.1000000E+04", f"Line 4acd : Section 2, Thrust {k}"),
        record("  0.1000000E+03  0.1000000E+07  0.1000000E-03", "Line 5acd : Section 2, point 1"))],
]


def lines_of(text):
    return text.splitlines(keepends=True)


@pytest.mark.parametrize("text, complete", [
    (HAND_FILE, True),
    ("".join(lines_of(HAND_FILE)[:-1]), False),  # without its Line 18
    (HAND_FILE[:-1], False),  # its last line without its line break: cut short
    ("".join(lines_of(HAND_FILE)[:-1] + [line + "\n" for line in BUCKLING_LINES]), True),
    ("".join(lines_of(HAND_FILE)[:-1] + [line + "\n" for line in BUCKLING_LINES[:2]]), False),
    ("\n".join(BENDING_ONLY) + "\n", True),
    ("\n".join(BENDING_ONLY[:-1]) + "\n", False),  # the last point of the last thrust missing
    ("\n".join(BENDING_ONLY[:5]) + "\n", False),  # the second section missing
])
def test_a_file_is_complete_once_its_last_record_is_read(tmp_path, text, complete):
    """Line 18 ends a full analysis (the last of the points Line 17a
    counts); the counts of Lines 2 to 4 end an analysis of the bending
    properties alone."""
    path = tmp_path / "run.plt"
    path.write_text(text)
    assert read_plot_file(path).complete == complete


@pytest.mark.parametrize("text", [
    "    3    1    0\n    1   no label here\n", "    3    1\n",
    "    3    1    0\n    x" + " " * 99 + "Line 2 : sections\n",
    "RAVOKP10\nTITLE\n",  # an input data file
    "    3    1    0 Line 2\n",
    HAND_FILE + HAND_FILE.splitlines(keepends=True)[-1],  # a record after the last one
    "    3    1    0\n" + "1" * 1001 + "\n",  # a line longer than any record
])
def test_a_file_out_of_layout_is_refused(tmp_path, text):
    path = tmp_path / "bad.plt"
    path.write_text(text)
    with pytest.raises(PlotFileError):
        read_plot_file(path)


def test_the_empty_file_of_a_run_stopped_before_its_first_record(tmp_path):
    path = tmp_path / "empty.plt"
    path.write_text("")
    plot = read_plot_file(path)
    assert plot.analysis_type == 0 and plot.load_cases == [] and plot.sections == []
    assert plot.records == 0 and not plot.complete


@pytest.mark.parametrize("path", ["/dev/zero", "."])
def test_only_a_regular_file_is_read(path):
    with pytest.raises(PlotFileError, match="not a regular file"):
        read_plot_file(path)
