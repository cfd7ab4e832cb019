#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#     ./test.sh [asan|tsan] [ctest arguments]      for instance: ./test.sh asan -R Save
#
# PIPWICK_WARNINGS_AS_ERRORS=ON fails the build on any warning, as CI does.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
build=build
if [[ ${1-} == asan || ${1-} == tsan ]]; then
    preset=$1
    build=build-$1
    shift
fi

source tools/scripts/packages.sh
ensure_packages play test
cmake --preset "$preset" -DPIPWICK_WARNINGS_AS_ERRORS="${PIPWICK_WARNINGS_AS_ERRORS:-OFF}"
cmake --build "$build"
exec ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
