#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project is not laid out as clang-format lays it out.
#
#     tools/scripts/check-format.sh          to mend them: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"$report"; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: ' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
    exit 1
fi
echo "All ${#sources[@]} sources are formatted."
