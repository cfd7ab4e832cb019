#!/usr/bin/env bash
# Runs clang-tidy on one file for tools/scripts/tidy.sh, within a bound on its time (PIPWICK_TIDY_SECONDS, by default
# ten minutes; a file takes well under one). A file whose analysis runs away fails the run, saying which file it was,
# where it would otherwise hold the whole run up with no word on why.
seconds=${PIPWICK_TIDY_SECONDS:-600}
status=0
timeout --kill-after=10 "$seconds" clang-tidy-16 "$@" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "clang-tidy was stopped after ${seconds} s on ${*: -1}; split up whatever it cannot get through" >&2
fi
exit "$status"
