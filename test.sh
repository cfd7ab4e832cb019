#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#     ./test.sh [asan|tsan] [ctest arguments]      for instance: ./test.sh asan -R Save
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
cmake --preset "$preset"
cmake --build "$build"
exec ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
