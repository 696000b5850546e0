"""Reader of the plot output file (STEM.plt) of any run.

The file is a sequence of fixed-column records, each a row of numbers
followed, in all records but the first, by a label that names it ("Line 2",
"Line 10(7)", ...). The numbers stand before the label (which starts in
column 105, in column 123 in Line 15); every real field is 15 columns wide
in exponent form, every integer field 5, so neighbouring fields are always
parted by a blank. A value below 1e-99 or above 1e99 is
written with a three-digit exponent and no letter E (0.1234567+103).

Values are in the run's internal units (inches and pounds, or metres and
kilonewtons); the moment-curvature records keep the units of the section
tables (in-kips and kip-in^2, or kN-m and kN-m^2).

The last record of a complete file is the Line 18 of the buckling analysis
(the one without points, or the last of the points that Line 17a counts);
in an analysis of the bending properties alone, the last Line 5 of the
last thrust of the last section (Lines 2, 3 and 4 give the counts). A run
that stops on an error keeps the records written before it: `complete`
tells whether the file reached its last record. The file is read line by
line, and a line longer than any record (MAX_LINE characters) is refused.
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

_LABEL = re.compile(r"Line\s*(\d+)([a-z]*)")
# The longest record is about 230 characters (a Line 15 with its label).
MAX_LINE = 1000
_THREE_DIGIT_EXPONENT = re.compile(r"^([+-]?\d*\.\d+)([+-]\d{3})$")


class PlotFileError(ValueError):
    """The file does not follow the record layout."""


def _number(text: str) -> float:
    match = _THREE_DIGIT_EXPONENT.match(text)
    if match:
        text = match.group(1) + "E" + match.group(2)
    return float(text)


def _fields(numbers: str) -> list[float]:
    return [_number(item) for item in numbers.split()]


@dataclass
class ThrustCurve:
    thrust: float
    nominal_moment_capacity: float
    moment: np.ndarray
    EI: np.ndarray
    curvature: np.ndarray


@dataclass
class Section:
    number: int
    variant: str  # the letter of the Line 3 record: a to f
    thrusts: list[ThrustCurve] = field(default_factory=list)


@dataclass
class PYCurve:
    curve: int  # curve number of the records (0: no soil model at the depth)
    depth: float
    direction: int  # 0 one curve; 1 positive, 2 negative deflection
    label: str  # the Line 7 label without its number
    y: np.ndarray
    p: np.ndarray


NODE_COLUMNS = ("depth", "deflection", "moment", "shear", "soil_reaction", "EI")
SUMMARY_COLUMNS = ("head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation")
LENGTH_COLUMNS = ("pile_length", "head_deflection", "max_moment", "max_shear")
STIFFNESS_COLUMNS = ("V", "M", "K22", "K23", "K32", "K33", "ytop", "theta")
PUSHOVER_COLUMNS = ("step", "head_condition", "head_deflection", "head_moment", "max_moment",
                    "max_shear", "max_moment_depth", "max_shear_depth")
BUCKLING_COLUMNS = ("thrust", "head_deflection", "max_moment", "max_shear")


@dataclass
class LoadCase:
    number: int
    completed: bool
    lrfd: bool = False
    nodes: dict[str, np.ndarray] = field(default_factory=dict)  # NODE_COLUMNS
    summary: dict[str, float] = field(default_factory=dict)  # SUMMARY_COLUMNS (Line 13)
    length_study: dict[str, np.ndarray] | None = None  # LENGTH_COLUMNS


@dataclass
class PlotFile:
    """The records of a plot output file, as NumPy arrays.

    Values are in the run's internal units (inches and pounds, or metres and
    kilonewtons); the moment-curvature records keep the units of the section
    tables (in-kips and kip-in², or kN-m and kN-m²).

    Parameters
    ----------
    path : pathlib.Path
        The file read.
    analysis_type : int
        2 bending properties of the sections only, 3 full analysis.
    units : int
        IUNITS: 1 US customary, 2 SI.
    stiffness_matrix_requested : bool
        The run computed the pile-head stiffness matrix.
    section_count : int
        Pile sections of the input.
    sections : list of Section
        The moment-curvature curves of every section, per axial thrust.
    py_curves : list of PYCurve
        The p-y curves printed at the depths the input lists.
    node_count : int
        Nodes of the pile.
    load_cases : list of LoadCase
        Every load case: ``nodes`` (depth, deflection, moment, shear,
        soil_reaction, EI at every node), ``summary`` and, with the study of
        pile length, ``length_study``.
    stiffness_matrix : dict of numpy.ndarray or None
        The pile-head stiffness matrix's points, when computed.
    pushover : dict or None
        The push-over analysis' steps, when computed.
    buckling : dict or None
        The buckling analysis' points, when computed.
    lrfd : bool
        The load cases are LRFD load combinations.
    records : int
        Records read, the first included.
    complete : bool
        The file reached its last record: a run that stopped on an error
        leaves it incomplete (see the module's text).
    """

    path: Path
    analysis_type: int = 0
    units: int = 1  # IUNITS: 1 US customary, 2 SI
    stiffness_matrix_requested: bool = False
    section_count: int = 0
    sections: list[Section] = field(default_factory=list)
    py_curves: list[PYCurve] = field(default_factory=list)
    node_count: int = 0
    load_cases: list[LoadCase] = field(default_factory=list)
    stiffness_matrix: dict[str, np.ndarray] | None = None
    pushover: dict | None = None
    buckling: dict | None = None
    lrfd: bool = False
    records: int = 0  # records read, the first included
    complete: bool = False  # the file reached its last record (see the module's text)

    @property
    def us_customary(self) -> bool:
        """True for a run in US customary units."""
        return self.units == 1


def _columns(rows: list[list[float]], names: tuple[str, ...]) -> dict[str, np.ndarray]:
    table = np.array(rows, dtype=float).reshape(len(rows), len(names))
    return {name: table[:, k].copy() for k, name in enumerate(names)}


class _Reader:
    """Walks the records in file order; each handler takes its record."""

    def __init__(self, path: Path):
        self.plot = PlotFile(path=path)
        self.rows: dict[str, list[list[float]]] = {}
        self.case: LoadCase | None = None
        self.curve: PYCurve | None = None
        self.thrust: dict | None = None
        # What the counting records announce, for the end of the file.
        self.thrusts_announced: list[int] = []  # per section (Line 3)
        self.points_announced: list[int] = []  # per thrust, in file order (Line 4)
        self.points_read: list[int] = []
        self.buckling_points: int | None = None  # Line 17a
        self.ended = False  # the last record has been read

    def line1(self, line: str) -> None:
        try:
            values = [int(item) for item in line[:15].split()]
        except ValueError:
            values = []
        if len(values) != 3 or line[15:].strip():
            raise PlotFileError("the first record must hold three integers (analysis type, "
                                "units, stiffness-matrix switch): this is no plot output file")
        self.plot.analysis_type, self.plot.units, kmatrix = values
        self.plot.stiffness_matrix_requested = kmatrix == 1

    def _end_thrust(self) -> None:
        if self.thrust is None:
            return
        points = np.array(self.thrust["points"], dtype=float).reshape(-1, 3)
        self.plot.sections[-1].thrusts.append(
            ThrustCurve(self.thrust["thrust"], self.thrust["capacity"], points[:, 0].copy(),
                        points[:, 1].copy(), points[:, 2].copy()))
        self.thrust = None

    def _end_curve(self) -> None:
        if self.curve is not None:
            self.curve.y = np.array(self.curve.y, dtype=float)
            self.curve.p = np.array(self.curve.p, dtype=float)
            self.plot.py_curves.append(self.curve)
            self.curve = None

    def _end_case(self) -> None:
        if self.case is None:
            return
        rows = self.rows.pop("10", [])
        if rows:
            self.case.nodes = _columns(rows, NODE_COLUMNS)
        self.case = None

    def record(self, number: str, letter: str, line: str, label: str) -> None:
        if self.ended:
            raise PlotFileError(f"a record after the last one (Line {number}{letter})")
        self._read(number, letter, line, label)
        self._count(number + letter, line)

    def _count(self, key: str, line: str) -> None:
        """Keeps what the counting records announce and marks the end."""
        if key.startswith("3"):
            self.thrusts_announced.append(int(_fields(line)[0]))
        elif key.startswith("4"):
            self.points_announced.append(int(_fields(line)[0]))
            self.points_read.append(0)
        elif key.startswith("5") and self.points_read:
            self.points_read[-1] += 1
        elif key == "17a":
            self.buckling_points = int(_fields(line)[0])
            self.ended = self.buckling_points == 0
        elif key == "18":
            self.ended = (self.buckling_points is None
                          or len(self.rows.get("18", [])) == self.buckling_points)
        if self.plot.analysis_type == 2 and key[:1] in "2345":
            self.ended = self._bending_tables_read()

    def _bending_tables_read(self) -> bool:
        """Every section, thrust and point that Lines 2, 3 and 4 announce."""
        sections = self.plot.section_count
        thrusts = self.thrusts_announced
        return (len(thrusts) == sections and len(self.points_announced) == sum(thrusts)
                and self.points_read == self.points_announced)

    def _read(self, number: str, letter: str, line: str, label: str) -> None:
        key = number + letter
        if number != "5":
            self._end_thrust()
        if key != "8":
            self._end_curve()
        if number == "2":
            self.plot.section_count = int(_fields(line)[0])
        elif number == "3":
            self.plot.sections.append(Section(len(self.plot.sections) + 1, letter))
            self.plot.lrfd |= letter == "c"
        elif number == "4":
            values = _fields(line)
            self.thrust = {"thrust": values[1], "capacity": values[2], "points": []}
        elif number == "5":
            if self.thrust is None:
                raise PlotFileError("a moment-curvature point outside a thrust")
            self.thrust["points"].append(_fields(line)[:3])
        elif key == "7":
            values = _fields(line)
            tail = re.search(r"(\d+)\s*$", label)
            has_number = label.rstrip().endswith(tuple("0123456789")) and "curve no." in label
            self.curve = PYCurve(
                curve=int(tail.group(1)) if tail and has_number else 0,
                depth=values[0],
                direction=int(values[2]) if len(values) > 2 else 0,
                label=re.sub(r"\s*\d+\s*$", "", label) if has_number else label.rstrip(),
                y=[], p=[])
        elif key == "8":
            if self.curve is None:
                raise PlotFileError("a p-y point outside a curve")
            y, p = _fields(line)[:2]
            self.curve.y.append(y)
            self.curve.p.append(p)
        elif key == "9":
            self.plot.node_count = int(_fields(line)[1])
        elif key == "9a":
            self._end_case()
            values = _fields(line)
            self.case = LoadCase(int(values[0]), int(values[1]) == 1)
            self.plot.load_cases.append(self.case)
        elif key == "10":
            self.rows.setdefault("10", []).append(_fields(line)[:6])
        elif number == "11" or key == "12":
            self._length_study(key, line, label)
        elif key == "13":
            self._end_case()
            self.rows.setdefault("13", []).append(_fields(line)[:5])
        elif key == "14":
            self._end_case()
        elif key == "15":
            self.rows.setdefault("15", []).append(_fields(line)[:8])
        elif key == "16":
            self._end_case()
            values = [int(v) for v in _fields(line)]
            if "pushover BC type" in label and "pinned" in label:
                self.plot.pushover = {"pinned_steps": values[0], "fixed_steps": values[1],
                                      "option": values[2]}
        elif key == "17":
            values = _fields(line)
            self.rows.setdefault("17", []).append(values[:8])
        elif key == "17a":
            values = _fields(line)
            self.plot.buckling = {"capacity": values[1], "a": values[2], "b": values[3]}
        elif key == "18":
            if self.plot.buckling is not None:
                self.rows.setdefault("18", []).append(_fields(line)[:4])
            else:
                self.rows["18"] = []

    def _length_study(self, key: str, line: str, label: str) -> None:
        if self.case is not None and key == "11":
            self.case.lrfd = "LRFD" in label
            self.plot.lrfd |= self.case.lrfd
        if key in ("11a", "11b") and self.case is not None:
            self.case.length_study = {name: np.zeros(0) for name in LENGTH_COLUMNS}
        if key == "12":
            self.rows.setdefault("12", []).append(_fields(line)[:4])
            if self.case is not None:
                self.case.length_study = _columns(self.rows["12"], LENGTH_COLUMNS)
        else:
            self.rows.pop("12", None)

    def finish(self) -> PlotFile:
        self._end_thrust()
        self._end_curve()
        self._end_case()
        plot = self.plot
        completed = [case for case in plot.load_cases if case.completed]
        for case, row in zip(completed, self.rows.get("13", [])):
            case.summary = dict(zip(SUMMARY_COLUMNS, row))
        if "15" in self.rows:
            plot.stiffness_matrix = _columns(self.rows["15"], STIFFNESS_COLUMNS)
        if plot.pushover is not None:
            plot.pushover["steps"] = _columns(self.rows.get("17", []), PUSHOVER_COLUMNS)
        if plot.buckling is not None:
            plot.buckling["points"] = _columns(self.rows.get("18", []), BUCKLING_COLUMNS)
        return plot


def _lines(file, path: Path):
    """The lines of the file with their numbers, read one at a time; the
    last one flagged when it has no line break (a file cut short)."""
    number = 0
    while True:
        line = file.readline(MAX_LINE + 2)
        if not line:
            return
        number += 1
        ended = line.endswith("\n")
        if not ended and len(line) > MAX_LINE:
            raise PlotFileError(f"{path}:{number}: a line longer than {MAX_LINE} characters: "
                                "this is no plot output file")
        yield number, line.rstrip("\r\n"), ended


def read_plot_file(path) -> PlotFile:
    """Reads the plot output file of any run.

    Parameters
    ----------
    path : str or os.PathLike
        The plot output file (STEM.plt).

    Returns
    -------
    PlotFile
        Its records as NumPy arrays per load case and curve. The file of a
        run that stopped before its first record is empty: its PlotFile
        holds nothing (`records` 0).

    Raises
    ------
    PlotFileError
        For a file that is not a regular file, or at a record that does not
        follow the layout, naming its line.
    """
    path = Path(path)
    if not path.is_file():
        raise PlotFileError(f"{path}: {'no such file' if not path.exists() else 'not a regular file'}")
    reader = _Reader(path)
    ended = True
    with open(path, encoding="latin-1") as file:
        for number, line, ended in _lines(file, path):
            reader.plot.records = number
            try:
                if number == 1:
                    reader.line1(line)
                    continue
                # The numbers stand before the label; no number contains "Line".
                start = line.find("Line")
                match = _LABEL.match(line[start:]) if start >= 0 else None
                if match is None:
                    raise PlotFileError("a record without its label")
                reader.record(match.group(1), match.group(2), line[:start],
                              line[start:].rstrip())
            except (ValueError, IndexError) as error:
                raise PlotFileError(f"{path}:{number}: {error}") from error
    plot = reader.finish()
    plot.complete = reader.ended and ended
    return plot
