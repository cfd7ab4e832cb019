#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try ./play.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that relative paths among the arguments keep their meaning.
(
    cd "$root"
    source tools/scripts/packages.sh
    ensure_packages play
    [[ -f build/build.ninja ]] || cmake --preset release -DPIPWICK_TESTS=OFF
    cmake --build build --target pipwick
) >&2

exec "$root/build/bin/pipwick" "$@"
