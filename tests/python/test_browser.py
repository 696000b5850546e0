"""The results page as a person sees it: opened in headless Chromium, its
screenshot shows every figure, none blank, and the page logs nothing to the
console. Each figure's frame has its own colour (ravok.page.FRAME_RGB plus
its number in the blue channel), which is how the screenshot is searched.

RAVOK_SCREENSHOT_DIR, when set, keeps the screenshots (cropped to the page)
for a person to look at."""

import os
import re
import shutil
import subprocess
from pathlib import Path

import numpy as np
import pytest
from PIL import Image

from conftest import REPO, run_example, spoil_results
from ravok.page import FRAME_RGB, write_results_page

CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
WIDTH = 1280
HEIGHT = 9000  # taller than any page of these runs


def screenshot(page: Path, png: Path) -> list[str]:
    """Takes the screenshot; returns the console lines Chromium logged."""
    if CHROMIUM is None:
        pytest.fail("chromium is not installed (tools/setup.sh installs it)")
    done = subprocess.run(
        [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
         "--force-color-profile=srgb", "--force-device-scale-factor=1",
         "--host-resolver-rules=MAP * ~NOTFOUND", "--enable-logging=stderr", "--v=0",
         f"--window-size={WIDTH},{HEIGHT}", f"--screenshot={png}", page.as_uri()],
        capture_output=True, text=True, timeout=120)
    assert png.exists(), done.stderr
    return [line for line in done.stderr.splitlines() if ":CONSOLE" in line]


def figure_regions(pixels: np.ndarray, count: int) -> dict[int, tuple[int, int, int]]:
    """Rows (first, last) and the right edge column of each figure's frame."""
    regions = {}
    r, g, b = FRAME_RGB
    for k in range(1, count + 1):
        mask = np.all(pixels[:, :, :3] == (r, g, b + k), axis=2)
        rows, cols = np.nonzero(mask)
        if len(rows):
            regions[k] = (int(rows.min()), int(rows.max()), int(cols.max()))
    return regions


def blank(pixels: np.ndarray) -> bool:
    """Nearly all one colour: fewer than 1 % of the pixels differ from white
    by more than a faint tint, or no dark pixel (line, text) at all."""
    rgb = pixels[:, :, :3].astype(int)
    tinted = np.any(np.abs(rgb - 255) > 40, axis=2).mean()
    dark = np.any(rgb < 100, axis=2).sum()
    return tinted < 0.01 or dark < 50


def check_page(index: Path, png: Path) -> list[str]:
    """Every figure of the page in the screenshot and not blank; returns
    the console lines."""
    console = screenshot(index, png)
    names = re.findall(r'<figure id="([^"]+)"', index.read_text())
    pixels = np.asarray(Image.open(png).convert("RGB"))
    regions = figure_regions(pixels, len(names))
    assert sorted(regions) == list(range(1, len(names) + 1)), (names, regions)
    for k, (top, bottom, left) in regions.items():
        assert bottom - top > 200, f"{names[k - 1]} is only {bottom - top} px high"
        assert bottom < HEIGHT - 1, f"{names[k - 1]} runs off the screenshot"
        assert not blank(pixels[top:bottom, left + 1:WIDTH - 40]), f"{names[k - 1]} is blank"
    return console


def keep(png: Path, name: str):
    folder = os.environ.get("RAVOK_SCREENSHOT_DIR")
    if not folder:
        return
    image = Image.open(png).convert("RGB")
    pixels = np.asarray(image)
    rows = np.nonzero(np.any(pixels < 250, axis=(1, 2)))[0]
    bottom = int(rows.max()) + 20 if len(rows) else image.height
    Path(folder).mkdir(parents=True, exist_ok=True)
    image.crop((0, 0, image.width, min(bottom, image.height))).save(Path(folder) / f"{name}.png")


# An elastic pile; soft clay with printed p-y curves (three load cases); a
# reinforced-concrete drilled shaft with its moment-curvature curve.
PAGES = {"section-elastic-us": ["pile-response", "section-1"],
         "soil-softclay-3loads-us": ["pile-response", "py-curves", "section-1"],
         "section-drilledshaft-si": ["pile-response", "section-1"]}


@pytest.mark.parametrize("stem", sorted(PAGES))
def test_page_in_the_browser(ravok_cli, tmp_path, stem):
    plot = run_example(ravok_cli, REPO / "examples" / f"{stem}.dat", tmp_path / "run")
    index = write_results_page(plot, tmp_path / "page")
    assert re.findall(r'<figure id="([^"]+)"', index.read_text()) == PAGES[stem]
    png = tmp_path / f"{stem}.png"
    assert check_page(index, png) == []
    keep(png, stem)


def test_markup_of_the_json_file_runs_nothing(ravok_cli, tmp_path):
    """Scripts and event handlers put into the JSON results file of an LRFD
    run (status, warning number and count, section checks) would log to
    the console if they ran; the page shows them as text."""
    plot = run_example(ravok_cli, REPO / "examples" / "lrfd-pipe-socket-us.dat", tmp_path / "run")
    spoil_results(plot.with_suffix(".json"))
    index = write_results_page(plot, tmp_path / "page")
    png = tmp_path / "lrfd-spoiled.png"
    assert check_page(index, png) == []
    keep(png, "lrfd-spoiled")


def test_the_checks_catch_a_console_error_and_a_blank_figure(tmp_path):
    """Without these the browser test could pass by accident."""
    r, g, b = FRAME_RGB
    page = tmp_path / "index.html"
    page.write_text(
        '<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">'
        '</head><body><figure id="empty" style="height: 400px; border-left: 6px solid '
        f'rgb({r}, {g}, {b + 1})"></figure><script>console.error("seen")</script></body></html>')
    png = tmp_path / "control.png"
    with pytest.raises(AssertionError, match="empty is blank"):
        check_page(page, png)
    assert any('"seen"' in line for line in screenshot(page, png))
