"""The results page as files: every SVG is well-formed XML, the page holds
each figure inline and nothing from outside, its summary table has a row per
load case, and it names the run status and the warnings, taken from the
JSON results file or, without one, from the runtime message file. Values
taken from the files are escaped; a plot file that is not one, or does not
reach its last record, gives a message and no page."""

import re
import resource
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

import pytest

from conftest import REPO, run_example, spoil_results
from ravok import PlotFileError
from ravok.page import write_results_page

EXAMPLE = REPO / "examples" / "soil-softclay-3loads-us.dat"


def figure_ids(page: str) -> list[str]:
    return re.findall(r'<figure id="([^"]+)"', page)


def assert_self_contained(page: str):
    assert "<script" not in page.lower()
    for attribute, value in re.findall(r'\b(src|href)="([^"]*)"', page):
        assert value.startswith(("data:", "#")), f"{attribute}={value}"
    assert "@import" not in page
    assert all(target.startswith("#") for target in re.findall(r"url\(([^)]*)\)", page))


def test_page_of_a_three_load_case_run(ravok_cli, tmp_path):
    plot = run_example(ravok_cli, EXAMPLE, tmp_path / "run")
    done = subprocess.run([sys.executable, "-m", "ravok", "plot", str(plot), "-o",
                           str(tmp_path / "page")], capture_output=True, text=True,
                          cwd=REPO / "python", timeout=120)
    assert done.returncode == 0, done.stderr
    index = tmp_path / "page" / "index.html"
    assert done.stdout.strip() == str(index)
    page = index.read_text()
    assert figure_ids(page) == ["pile-response", "py-curves", "section-1"]
    for name in figure_ids(page):
        root = ET.parse(tmp_path / "page" / f"{name}.svg").getroot()
        assert root.tag == "{http://www.w3.org/2000/svg}svg"
    assert page.count("<svg") == 3
    assert_self_contained(page)
    assert "Run status 0: The analysis ended normally." in page
    assert "No warnings." in page
    table = page[page.index("<table>"):page.index("</table>")]
    assert table.count("<tr>") == 4  # heading and three load cases
    assert "Head deflection (in)" in table and "at depth (ft)" in table


def test_warnings_and_status_of_the_json_results_file(ravok_cli, tmp_path):
    """A friction angle of 50 degrees for Reese sand raises warning 302."""
    source = (REPO / "examples" / "soil-sand-us.dat").read_text()
    spoiled = tmp_path / "sand-phi50.dat"
    spoiled.write_text(source.replace("115.0 32.0 90.0\n120.0 36.0 90.0",
                                      "115.0 50.0 90.0\n120.0 50.0 90.0"))
    plot = run_example(ravok_cli, spoiled, tmp_path / "run")
    page = write_results_page(plot, tmp_path / "page").read_text()
    assert "Run status -302" in page
    assert re.search(r"<b>Warning 302</b> \(raised \d+ times\): An unreasonable value", page)


@pytest.mark.parametrize("json_beside", [False, True])
def test_a_run_that_stops_on_an_input_error(ravok_cli, tmp_path, json_beside):
    """An empty plot file: no page; the message gives the run's status, from
    either source."""
    bad = tmp_path / "empty.dat"
    bad.write_text("")
    plot = run_example(ravok_cli, bad, tmp_path / "run") if json_beside else None
    if plot is None:
        (tmp_path / "run").mkdir()
        subprocess.run([str(ravok_cli), "run", str(bad)], capture_output=True, timeout=60)
        plot = bad.with_suffix(".plt")
    with pytest.raises(PlotFileError, match="holds no records") as refused:
        write_results_page(plot, tmp_path / "page")
    expected = ("run status 125: The analysis stopped on Input Data Error 25; the report" if json_beside
                else "empty.msg: The analysis ended due to input error No. 25.")
    assert expected in str(refused.value)
    assert not (tmp_path / "page").exists()


def test_values_of_the_json_file_are_escaped(ravok_cli, tmp_path):
    """Markup in the JSON results file shows as text: the page holds no
    element of its own making."""
    plot = run_example(ravok_cli, REPO / "examples" / "lrfd-pipe-socket-us.dat", tmp_path / "run")
    spoil_results(plot.with_suffix(".json"))
    page = write_results_page(plot, tmp_path / "page").read_text()
    assert_self_contained(page)
    assert "<img" not in page and "<i>" not in page
    for field in ("status code", "warning number", "warning count", "warning text",
                  "combination", "section", "failures"):
        assert f"&lt;script&gt;console.error(&#x27;{field}&#x27;)&lt;/script&gt;" in page, field
    assert 'class="status status-&quot;&gt;&lt;i&gt;' in page


def plot_file_cases(source: str):
    """Plot files that are no complete plot output file, with the words
    the message must hold; `source` is a complete one."""
    lines = source.splitlines(keepends=True)
    return {
        "an input data file": ("RAVOKP10\nTITLE\nA pile\n", ":1: the first record must hold"),
        "binary data": ("\x00\x7f\x02ELF" * 40, ":1: the first record must hold"),
        "empty": ("", "holds no records"),
        "the first record alone": (lines[0], "ends after line 1, before its last record"),
        "its last record missing": ("".join(lines[:-1]),
                                    f"ends after line {len(lines) - 1}, before its last record"),
        "its last record cut short": ("".join(lines)[:-40],
                                      f"ends after line {len(lines)}, before its last record"),
        "a record after the last": (source + lines[-1], "a record after the last one"),
        "one endless line": (lines[0] + "9" * 5_000_000, ":2: a line longer than 1000"),
    }


def test_plot_files_that_give_no_page(ravok_cli, tmp_path):
    """`python3 -m ravok plot`: a message naming the file and exit 1, no
    page and no traceback, for every file that is no complete plot file
    (a device read line by line and with a memory bound, to show that
    nothing is read whole)."""
    plot = run_example(ravok_cli, EXAMPLE, tmp_path / "run")
    cases = plot_file_cases(plot.read_text())
    cases["a JSON results file that is no JSON"] = (plot.read_text(), "bad.json is not a JSON")
    cases["a device"] = (None, "/dev/zero: not a regular file")
    cases["a missing file"] = (None, "missing.plt: no such file")

    def bounded():  # 1 GiB of address space: far more than a page needs
        resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))

    for what, (text, words) in cases.items():
        target = {"a device": "/dev/zero", "a missing file": str(tmp_path / "missing.plt")}.get(
            what, str(tmp_path / "run" / "bad.plt"))
        if text is not None:
            with open(target, "w", encoding="latin-1", newline="") as file:
                file.write(text)
        if what.startswith("a JSON"):
            (tmp_path / "run" / "bad.json").write_text("{ not json")
        out = tmp_path / "page"
        done = subprocess.run([sys.executable, "-m", "ravok", "plot", target, "-o", str(out)],
                              capture_output=True, text=True, cwd=REPO / "python", timeout=60,
                              preexec_fn=bounded)
        assert done.returncode == 1, (what, done.stdout, done.stderr)
        assert done.stderr.startswith("ravok plot: "), (what, done.stderr)
        assert words in done.stderr and "Traceback" not in done.stderr, (what, done.stderr)
        assert done.stdout == "" and not out.exists(), what
        if what.startswith("a JSON"):
            (tmp_path / "run" / "bad.json").unlink()


def test_without_the_json_file_the_message_file_gives_the_status(ravok_cli, tmp_path):
    plot = run_example(ravok_cli, EXAMPLE, tmp_path / "run")
    plot.with_suffix(".json").unlink()
    page = write_results_page(plot, tmp_path / "page").read_text()
    assert "The analysis ended normally." in page
    assert figure_ids(page) == ["pile-response", "py-curves", "section-1"]


def test_a_json_input_beside_the_plot_file_is_not_taken_for_the_results(ravok_cli, tmp_path):
    """The run of pile.json writes pile.results.json: the page takes the
    run status from it, never from the input model pile.json."""
    run = tmp_path / "run"
    run.mkdir()
    model = run / "pile.json"
    subprocess.run([str(ravok_cli), "input", "to-json", str(EXAMPLE), "-o", str(model)],
                   check=True, timeout=60)
    done = subprocess.run([str(ravok_cli), "run", str(model), "--json"], capture_output=True,
                          text=True, timeout=120)
    assert done.returncode == 0, done.stdout + done.stderr
    assert (run / "pile.results.json").exists()
    page = write_results_page(run / "pile.plt", tmp_path / "page").read_text()
    assert "Run status 0: The analysis ended normally." in page
    assert "<title>Ravok results: pile.json</title>" in page
