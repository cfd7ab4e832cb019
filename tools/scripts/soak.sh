#!/usr/bin/env bash
# Plays the game at random for a long time, from a new player and from the saves in tools/soak, and reports each
# crash, sanitizer report, content error or screen that nothing can leave. Fails unless every run passed.
#
#     tools/scripts/soak.sh [--build build-asan] [--maker build] [--frames 5000000] [--run 50000] [--jobs 3]
#                           [--first-seed 1] [--draw]
#
# The frames are split into runs of --run frames, each a process of its own with a seed of its own. The runs take the
# saves in turn, start on days that are spread over two months, and lay the game out for a phone, a tall phone or a
# tablet. --jobs runs play at once. The saves are made with the driver of the --maker build, and made again whenever
# that driver is newer. Each run's log is kept in BUILD/soak/logs; a failed one is printed with the command that plays
# it again. --draw draws every frame, which is many times slower.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

build="build-asan"
maker=build
frames=5000000
jobs=3
run=50000
first_seed=1
draw=
while (($#)); do
    case $1 in
    --draw)
        draw=--draw
        shift
        continue
        ;;
    --build) build=$2 ;;
    --maker) maker=$2 ;;
    --frames) frames=$2 ;;
    --jobs) jobs=$2 ;;
    --run) run=$2 ;;
    --first-seed) first_seed=$2 ;;
    *)
        sed -n '2,/^set/{/^#/s/^# \{0,1\}//p}' "$0" >&2
        exit 2
        ;;
    esac
    shift 2
done

maker=$maker/bin/pipwick-drive
player=$build/bin/pipwick-drive
out=$(readlink -f "$build")/soak
saves=$out/saves
[[ -x $maker && -x $player ]] || {
    echo "Build $build and the --maker build first." >&2
    exit 2
}

# Makes the save that a script in tools/soak leads to, unless it is newer than the driver.
make_save() {
    local name=$1
    [[ -f $saves/$name/made && $saves/$name/made -nt $maker && $saves/$name/made -nt tools/soak/$name.drive ]] && return
    echo "Making the $name save" >&2
    rm -rf "${saves:?}/$name"
    mkdir -p "$saves/$name"
    "$maker" --data-dir "$saves/$name" "tools/soak/$name.drive" >/dev/null 2>"$saves/$name.log" || {
        tail -n 20 "$saves/$name.log" >&2
        exit 1
    }
    touch "$saves/$name/made"
}

mkdir -p "$saves/new" "$out/logs"
make_save mid-game
make_save end-game

# Plays one run: SAVE SEED. Prints "SAVE FRAMES" when it passes.
play() {
    local save=$1 seed=$2 dir
    local log=$out/logs/$save-$seed.log
    local sizes=(720x1280 1080x2340 1536x2048) now
    now=$(date -u -d "2026-03-02T10:00:00Z + $((seed % 60)) days + $((seed % 24)) hours" +%Y-%m-%dT%H:%M:%S)
    dir=$(mktemp -d)
    cp "$saves/$save"/pipwick* "$dir" 2>/dev/null || true
    local command=("$player" ${draw:+"$draw"} --size "${sizes[seed / 3 % 3]}" --seed "$seed" --now "$now"
        --data-dir "$dir" -)
    if printf 'monkey %s\nstats\n' "$run" | "${command[@]}" >"$log" 2>&1; then
        echo "$save $run"
    else
        {
            echo "FAILED: $save, seed $seed: cp $saves/$save/pipwick* DIR; echo 'monkey $run' |" \
                "${command[*]/$dir/DIR}"
            grep -v '^{' "$log" | tail -n 40
        } >&2
    fi
    rm -rf "$dir"
}
export -f play
export out saves player run draw

runs=$(((frames + run - 1) / run))
names=(new mid-game end-game)
for ((i = 0; i < runs; i++)); do
    echo "${names[i % 3]} $((first_seed + i))"
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ | awk -v expected=$((runs * run)) '
    { played[$1] += $2; total += $2 }
    END {
        for (save in played) printf "%s: %d frames\n", save, played[save]
        printf "passed: %d frames of %d\n", total, expected
        exit total < expected
    }'
