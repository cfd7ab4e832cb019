#!/usr/bin/env bash
# Measures the game against its speed aims and prints them in one table. Run it on an idle machine.
#
#     tools/scripts/benchmark.sh           frames, the save, the launch and the minimised game: a few minutes
#     tools/scripts/benchmark.sh --build   also ./play.sh and ./test.sh from a clean clone of the last commit, with
#                                          ccache off and 8 build jobs: the whole machine for some minutes more
set -euo pipefail
root=$(dirname "$(dirname "$(dirname "$(readlink -f "$0")")")")
cd "$root"

readonly kJourneyLevels=6        # a long stretch of play: some 10,000 frames, through every screen on the way
readonly kLaunches=5             # the launch time is their median
readonly kIdleSeconds=10         # how long the minimised game is watched
readonly kBuildJobs=8
readonly kFirstFrame="The first frame is shown"
readonly kBackground="In the background"

with_build=false
[[ ${1-} == --build ]] && with_build=true

work=$(mktemp -d)
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n ${xvfb_pid-} ]] && kill "$xvfb_pid" 2>/dev/null
    wait
    rm -rf "$work"
}
trap cleanup EXIT

rows=()
# what, measured, aim, and whether it is met: yes, no, or nothing when there is no aim.
row() { rows+=("$(printf '%-38s %-22s %-12s %s' "$1" "$2" "$3" "${4:+$([[ $4 == yes ]] && echo met || echo MISSED)}")"); }
is() { awk "BEGIN { exit !($1) }" && echo yes || echo no; }
microseconds() { echo "${EPOCHREALTIME//[.,]/}"; }

# Starts a command in the background with each line of its output stamped with the time, and notes its process.
start_game() {
    : >"$work/game.log"
    rm -f "$work/game.pid"
    launched=$(microseconds)
    {
        sh -c 'echo $$ >"$0"; exec "$@" 2>&1 </dev/null' "$work/game.pid" "$@" |
            while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME//[.,]/}" "$line"; done >"$work/game.log"
    } &
    until [[ -s $work/game.pid ]]; do sleep 0.01; done
    game_pid=$(<"$work/game.pid")
}

# Waits, for SECONDS at most, until the game logs TEXT, and prints when that was, in microseconds.
wait_for_line() {
    local text=$1 until=$((SECONDS + $2)) stamped
    while ((SECONDS < until)); do
        if stamped=$(grep -m1 -F "$text" "$work/game.log"); then
            echo "${stamped%% *}"
            return
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.01
    done
    echo "The game did not log \"$text\". Its log:" >&2
    tail -n 20 "$work/game.log" >&2
    return 1
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    while kill -0 "$game_pid" 2>/dev/null; do sleep 0.05; done
    game_pid=
}

# Seconds from starting the command to the game's first frame.
seconds_to_first_frame() {
    local seconds_allowed=$1
    shift
    start_game "$@"
    local shown
    shown=$(wait_for_line "$kFirstFrame" "$seconds_allowed") || {
        stop_game
        return 1
    }
    stop_game
    awk -v us=$((shown - launched)) 'BEGIN { printf "%.2f", us / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Processor time of the game's threads so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

gl=unknown
note_gl() { gl=$(sed -n 's/.*debug: Drawing with //p' "$work/game.log" | head -1); }

load_at_start=$(cut -d' ' -f1 /proc/loadavg)

# --- Frames and the save, from the benchmarks

cmake --build build --target pipwick pipwick-drive pipwick-bench >&2
echo "Timing frames and saves..." >&2
build/bin/pipwick-bench --benchmark_filter='^(busyLevelFrame|scrollMapPage|saveGame)' \
    --benchmark_format=json --benchmark_out="$work/bench.json" >/dev/null 2>"$work/bench.log"
counter() { jq -r "[.benchmarks[] | select(.name | startswith(\"$1\")) | .$2] | max" "$work/bench.json"; }

level=$(counter busyLevelFrame ratio)
map=$(counter scrollMapPage ratio)
row "level frame, busiest, to the floor" "$(printf '%.2fx' "$level")" "<= 3x" "$(is "$level <= 3")"
row "map frame, scrolling, to the floor" "$(printf '%.2fx' "$map")" "<= 3x" "$(is "$map <= 3")"

echo "Playing $kJourneyLevels levels..." >&2
printf 'stats\njourney %d\nstats\n' "$kJourneyLevels" |
    build/bin/pipwick-drive --draw - 2>"$work/drive.log" | tail -n 1 >"$work/play.json"
stat() { jq -r ".$1" "$work/play.json"; }
smooth=$(awk -v n="$(stat framesUnder16Ms)" -v all="$(stat frames)" 'BEGIN { printf "%.2f", 100 * n / all }')
row "frames of play under 16 ms" "$smooth% of $(stat frames)" ">= 99.9%" "$(is "$smooth >= 99.9")"
row "  frame p50 / p99 / p99.9" \
    "$(printf '%.1f / %.1f / %.1f ms' "$(stat frameMsP50)" "$(stat frameMsP99)" "$(stat frameMsP999)")" "" ""

for files in main both; do
    row "save, to $([[ $files == main ]] && echo "the main file" || echo "both files"): p50 / p99" \
        "$(printf '%.1f / %.1f ms' "$(counter "saveGame/$files" p50_ms)" "$(counter "saveGame/$files" p99_ms)")" \
        "synchronous" ""
done

# Every file is synced before it is renamed into place, and its folder after.
if command -v strace >/dev/null; then
    printf 'set curCoin 5\nsave\n' |
        strace -f -y -e trace=fsync,fdatasync,rename,renameat,renameat2 -o "$work/save.trace" build/bin/pipwick-drive - \
            >/dev/null 2>&1
    synced=$(awk '
        /^[0-9]+ +f(data)?sync\(/ {
            match($0, /<[^>]*>/); path = substr($0, RSTART + 1, RLENGTH - 2); synced[path] = 1; delete unsynced[path]
        }
        /^[0-9]+ +rename/ {
            split($0, quoted, "\""); from = quoted[2]; folder = quoted[4]; sub(/\/[^\/]*$/, "", folder)
            if (from !~ /\.tmp$/) next
            ++renames
            if (!(from in synced)) bad = 1
            delete synced[from]
            unsynced[folder] = 1
        }
        END {
            for (folder in unsynced) bad = 1
            print renames && !bad ? "yes" : "no"
        }' "$work/save.trace")
    row "save synced before rename, and folder" "$synced" "yes" "$synced"
fi

# --- The real game

echo "Launching the game..." >&2
for ((i = 0; i < kLaunches; ++i)); do
    rm -rf "$work/data"
    SDL_VIDEODRIVER=offscreen seconds_to_first_frame 30 build/bin/pipwick --verbose --data-dir "$work/data"
    echo
    note_gl
done >"$work/launches"
launch=$(median <"$work/launches")
row "launch to the first frame (median)" "$launch s" "< 0.5 s" "$(is "$launch < 0.5")"

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    echo "Minimising the game..." >&2
    # Without a sound card, a stand-in device keeps the sound thread running as a real one would.
    [[ -e /dev/snd ]] || export SDL_AUDIODRIVER=dummy
    Xvfb -displayfd 1 -screen 0 1280x1400x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb_pid=$!
    until [[ -s $work/display ]]; do sleep 0.05; done
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    rm -rf "$work/data"
    start_game build/bin/pipwick --verbose --data-dir "$work/data"
    wait_for_line "$kFirstFrame" 30 >/dev/null
    window=$(xdotool search --sync --pid "$game_pid" | head -n 1)
    xdotool windowminimize "$window"
    sleep 1
    # Without a window manager nobody answers that request; hide the window as one would.
    xdotool search --onlyvisible --pid "$game_pid" >/dev/null && xdotool windowunmap "$window"
    wait_for_line "$kBackground" 10 >/dev/null
    sleep 1
    before=$(cpu_ticks)
    sleep "$kIdleSeconds"
    busy=$(awk -v ticks=$(($(cpu_ticks) - before)) -v hz="$(getconf CLK_TCK)" -v s="$kIdleSeconds" \
        'BEGIN { printf "%.1f", 100 * ticks / hz / s }')
    stop_game
    row "processor while minimised, ${kIdleSeconds} s" "$busy% of a core" "< 1%" "$(is "$busy < 1")"
fi

# --- From a clean clone

if $with_build; then
    echo "Building from a clean clone, which takes many minutes..." >&2
    git clone -q "$root" "$work/clone"
    export CCACHE_DISABLE=1 CMAKE_BUILD_PARALLEL_LEVEL=$kBuildJobs
    rm -rf "$work/data"
    first=$(SDL_VIDEODRIVER=offscreen seconds_to_first_frame 3600 "$work/clone/play.sh" --verbose --data-dir "$work/data")
    again=$(SDL_VIDEODRIVER=offscreen seconds_to_first_frame 60 "$work/clone/play.sh" --verbose --data-dir "$work/data")
    start=$(microseconds)
    if "$work/clone/test.sh" >"$work/test.log" 2>&1; then
        tested=passed
    else
        tested=FAILED
        tail -n 20 "$work/test.log" >&2
    fi
    tests=$(awk -v us=$(($(microseconds) - start)) 'BEGIN { printf "%.1f", us / 6e7 }')
    row "./play.sh from a clean clone" "$(awk -v s="$first" 'BEGIN { printf "%.1f min", s / 60 }')" "< 5 min" \
        "$(is "$first < 300")"
    row "./play.sh with nothing changed" "$again s" "< 2 s" "$(is "$again < 2")"
    row "./test.sh after that ($tested)" "$tests min" "<= 15 min" "$(is "$tests <= 15")"
fi

# --- The table

echo
echo "$(date '+%Y-%m-%d %H:%M'), $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "drawing with $gl; load $load_at_start at the start and $(cut -d' ' -f1 /proc/loadavg) at the end"
$with_build && echo "the clean clone built with ccache off and $kBuildJobs jobs"
echo
printf '%-38s %-22s %-12s %s\n' "" measured aim ""
printf '%s\n' "${rows[@]}"
