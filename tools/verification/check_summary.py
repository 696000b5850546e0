#!/usr/bin/env python3
"""Judges a run of the verification manual for the test command:

    python3 tools/verification/check_summary.py OUT/verification.json EXIT_CODE

Passes when every problem passed (exit code 0), or when exactly the problems
marked as known failures failed (exit code 1); fails on any other failure,
on a known failure that now passes (its file is then out of date) and on a
manual that could not be run."""

import json
import sys


def main(argv) -> int:
    path, code = argv[1], int(argv[2])
    try:
        with open(path, encoding="utf-8") as file:
            summary = json.load(file)["summary"]
    except (OSError, ValueError, KeyError) as error:
        print(f"verification: no summary ({error}); ravok verify ended with exit code {code}")
        return 1
    print(f"verification: {summary['passed']} of {summary['problems']} problems pass")
    problems = []
    if summary["unexpected_failures"]:
        problems.append("problems that fail: " + ", ".join(summary["unexpected_failures"]))
    if summary["unexpected_passes"]:
        problems.append("known failures that now pass (update their files): " +
                        ", ".join(summary["unexpected_passes"]))
    expected_code = 1 if summary["failed"] else 0
    if code != expected_code:
        problems.append(f"exit code {code}, expected {expected_code}")
    for line in problems:
        print(f"verification: {line}")
    if summary["known_failures"] and not problems:
        print("verification: known failures, as expected: " + ", ".join(summary["known_failures"]))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
