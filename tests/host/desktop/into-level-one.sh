#!/usr/bin/env bash
# Starts the real game on a virtual X screen, as a new player, and clicks through the consent and the story into
# level 1; then closes it as the window manager would, and checks that it saved. The game's --verbose log says which
# scene is up, so nothing here waits a fixed time: every wait polls, with a bound.
#
#     into-level-one.sh PIPWICK
set -euo pipefail
game=$1
source "$(dirname "$0")/../../support/scripts.sh"

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing; ./test.sh installs it"
        exit 77
    fi
done

work=$(mktemp -d)
screen_pid=
game_pid=
cleanup() {
    for pid in $game_pid $screen_pid; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "$*"
    echo "--- the game's log:"
    grep -v '^ALSA' "$work/game.log" 2>/dev/null | tail -n 40
    exit 1
}

running() { kill -0 "$game_pid" 2>/dev/null || fail "the game has ended"; }
logged() { running && grep -q -- "$1" "$work/game.log"; }

# The design is 720x1280 points; the window may be scaled to fit the screen.
window=
click() {
    # shellcheck disable=SC2034 # the geometry sets all six
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $1 * WIDTH / 720)) $((Y + $2 * HEIGHT / 1280)) click 1
}

# Clicks the point once a second until the line is logged; a dialog may still be springing in at the first click.
click_until() {
    local x=$1 y=$2 line=$3 seconds=$4
    for ((second = 0; second < seconds; ++second)); do
        click "$x" "$y"
        within 1 logged "$line" && return
    done
    fail "clicked at ($x, $y) for ${seconds}s, and never saw: $line"
}

Xvfb -displayfd 3 -screen 0 1000x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/screen.log" &
screen_pid=$!
within 30 test -s "$work/display" || {
    cat "$work/screen.log"
    exit 1
}
display=$(cat "$work/display")
export DISPLAY=":$display"

"$game" --data-dir "$work/data" --verbose >"$work/game.log" 2>&1 &
game_pid=$!
within 60 logged "Scene LayerLogo" || fail "the logo never came"
shown() {
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
within 30 shown || fail "the game's window never showed"

# The consent's Accept, then the story's "Let's go!".
click_until 360 900 "Scene LayerMapV" 60
click_until 360 1107 "Scene GamePlayLayer" 60
logged "Event level_start_main: start,start_level_1" || fail "the level that started is not level 1"

# SDL turns the signal into the window's close, which saves.
touch "$work/before-closing"
status=0
close_program "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "closing the game ended it with status $status"
[[ -n $(find "$work/data" -name pipwickd_db -newer "$work/before-closing") ]] || fail "closing the game did not save"
echo "in level 1, and saved on closing"
