#!/usr/bin/env bash
# Builds the fuzzing harnesses and runs each for a while, three at once. A fault is written to
# build-fuzz/findings/<harness>/; what the fuzzer learns grows build-fuzz/corpus/<harness>/ from the seeds.
#
#     tools/scripts/fuzz.sh [SECONDS [HARNESS...]]      for instance: tools/scripts/fuzz.sh 600 fuzz-save fuzz-level
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

seconds=${1:-600}
shift || true

source tools/scripts/packages.sh
ensure_packages play fuzz
cmake --preset fuzz
cmake --build build-fuzz --target fuzz

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
    for seeds in tests/fuzz/corpus/*/; do harnesses+=("$(basename "$seeds")"); done
fi

run() {
    local name=$1
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    rm -f "build-fuzz/findings/$name.failed"
    if build-fuzz/bin/"$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$name/" "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
        >"build-fuzz/findings/$name.log" 2>&1; then
        echo "$name: clean for $seconds s"
    else
        echo "$name: FAULT, see build-fuzz/findings/$name.log"
        touch "build-fuzz/findings/$name.failed"
    fi
}

for name in "${harnesses[@]}"; do
    while (($(jobs -rp | wc -l) >= 3)); do wait -n || true; done
    run "$name" &
done
wait
for name in "${harnesses[@]}"; do
    [[ ! -e build-fuzz/findings/$name.failed ]] || exit 1
done
