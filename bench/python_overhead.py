"""What a run from Python costs beyond the engine's own time, for the pile
P1 of bench/inputs (400 increments, 27.44 mm of head deflection).

In one process, in alternating rounds: the engine's own run of the text
(RGO_Run_Text of libravok through ctypes, whose call costs a microsecond),
the compiled module's run (ravok._engine.run) and ravok.run_text, the
package's call. Each figure is the lowest mean of its rounds, since the
speed of the machine varies by tens of per cent from minute to minute.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_overhead.py build
"""

import ctypes
import sys
import timeit
from pathlib import Path

import ravok
from ravok import _engine

REPO = Path(__file__).resolve().parents[1]
ROUNDS = 9
CALLS = 200


class Result(ctypes.Structure):
    _fields_ = [("status", ctypes.c_int)] + [
        (name, kind) for text in ("report", "plot", "messages", "json")
        for name, kind in ((text, ctypes.c_char_p), (text + "_length", ctypes.c_size_t))]


def main(build):
    library = ctypes.CDLL(str(Path(build) / "libravok.so"))
    library.RGO_Run_Text.argtypes = [ctypes.c_char_p, ctypes.c_size_t, ctypes.c_void_p,
                                     ctypes.POINTER(ctypes.POINTER(Result))]
    library.RGO_Free_Result.argtypes = [ctypes.POINTER(Result)]
    text = (REPO / "bench" / "inputs" / "p1-api-sand-400.dat").read_bytes()

    def engine():
        result = ctypes.POINTER(Result)()
        status = library.RGO_Run_Text(text, len(text), None, ctypes.byref(result))
        library.RGO_Free_Result(result)
        return status

    request = _engine.RunRequest()
    request.write = False
    request.from_text = True
    request.text = text
    checks = {"engine": engine() == 0,
              "module": _engine.run(request)["status"] == 0,
              "package": abs(ravok.run_text(text).load_cases[0].summary["head_deflection"]
                             - 0.02744) < 5e-5}
    if not all(checks.values()):
        sys.exit(f"P1 did not run as expected: {checks}")
    calls = {"engine (RGO_Run_Text)": engine,
             "module (_engine.run)": lambda: _engine.run(request),
             "package (ravok.run_text)": lambda: ravok.run_text(text)}
    best = {name: float("inf") for name in calls}
    for _ in range(ROUNDS):
        for name, call in calls.items():
            best[name] = min(best[name], timeit.timeit(call, number=CALLS) / CALLS)
    base = best["engine (RGO_Run_Text)"]
    for name, seconds in best.items():
        print(f"{name:26s} {seconds * 1e3:8.3f} ms  {100.0 * (seconds / base - 1.0):+6.1f} %")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else REPO / "build")
