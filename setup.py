"""Builds the Python package ravok with the project's own CMake.

The compiled module ravok._engine is built by the target `ravok_python`,
which assembles the whole package (its modules, the compiled module, its
release and the user's guide with the pages and examples it links) in
python/ravok of the CMake build folder; that folder is what is installed.
The CMake build folder lies below setuptools' build folder (build-python/),
apart from the build/ of a developer's own CMake build.

Settings from the environment: CMAKE_BUILD_PARALLEL_LEVEL (jobs of the
build, default: one per core) and CMAKE_ARGS (further CMake options).
"""

import os
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCES = Path(__file__).resolve().parent


def _cmake_options():
    options = [
        "-DCMAKE_BUILD_TYPE=Release",
        "-DRAVOK_BUILD_TESTS=OFF",
        "-DRAVOK_BUILD_BENCH=OFF",
        f"-DPython3_EXECUTABLE={sys.executable}",
    ]
    try:
        import pybind11
    except ImportError:  # CMake may still find pybind11 by itself
        pass
    else:
        options.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
    if shutil.which("ninja"):
        options += ["-G", "Ninja"]
    return options + shlex.split(os.environ.get("CMAKE_ARGS", ""))


class CMakeBuild(build_ext):
    """Builds the package with CMake and copies it into the build's lib
    folder, where the wheel takes it from."""

    def build_extension(self, ext):
        folder = Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(SOURCES), "-B", str(folder), *_cmake_options()],
                       check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", str(folder), "--target", "ravok_python", "-j", jobs],
                       check=True)
        built = folder / "python" / "ravok"
        if not (built / "_version.py").is_file():
            raise RuntimeError("CMake did not build the Python package: it needs the Python "
                               "development files and pybind11")
        target = Path(self.get_ext_fullpath(ext.name)).resolve().parent
        shutil.copytree(built, target, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("__pycache__"))


setup(
    version=(SOURCES / "VERSION").read_text(encoding="ascii").strip(),
    ext_modules=[Extension("ravok._engine", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": "build-python"},
             "egg_info": {"egg_base": "build-python"}},
)
