#!/usr/bin/env bash
# Runs clang-tidy's bug-finding checks (see .clang-tidy) over our sources, and fails on any finding.
#
#     tools/scripts/tidy.sh [jobs] [file regex]      for instance: tools/scripts/tidy.sh 3 'Classes/board/'
#
# Its compile database comes from a build directory of its own, configured without precompiled headers (clang cannot
# read those of g++), so a file that uses what it does not include is a finding too. Nothing is built. A file that takes
# too long fails the run too (see tools/scripts/tidy-file.sh).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

jobs=${1:-$(nproc)}
files=${2:-"^$PWD/(Classes|engine|host|tools|tests|benchmarks)/"}
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIPWICK_TESTS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    >/dev/null
exec run-clang-tidy-16 -clang-tidy-binary "$PWD/tools/scripts/tidy-file.sh" -p build-tidy -j "$jobs" -quiet "$files"
