#!/usr/bin/env bash
# Checks that every #include of the engine points down the floors of the
# house, or to its own folder:
#   text < records < run < model, section < pycurves < analysis < report
#   < input < api
# model and section stand on one floor and may not include each other.
# Prints every include that climbs and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
grep -rn '#include "[a-z_]*/' engine --include='*.h' --include='*.cpp' | awk -F: '
  BEGIN {
    floor["text"] = 0; floor["records"] = 1; floor["run"] = 2; floor["model"] = 3;
    floor["section"] = 3; floor["pycurves"] = 4; floor["analysis"] = 5; floor["report"] = 6;
    floor["input"] = 7; floor["api"] = 8
  }
  {
    split($1, path, "/"); from = path[2];
    match($0, /#include "[a-z_]*\//); to = substr($0, RSTART + 10, RLENGTH - 11);
    if (!(from in floor)) { print $1 ": a folder of engine/ without a floor"; bad = 1; next }
    if (!(to in floor)) next;
    if (floor[to] > floor[from] || (floor[to] == floor[from] && to != from)) {
      print $1 ":" $2 ": " from "/ includes " to "/"; bad = 1
    }
  }
  END { exit bad }'
