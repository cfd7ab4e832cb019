#!/usr/bin/env bash
# Installs the game to a new prefix, and starts the installed game from another directory: it must find its
# resources from where it lies, and bring a menu entry and an icon.
#
#     install.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/scripts.sh"

prefix=$(mktemp -d)
game_pid=
cleanup() {
    [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "$*"
    [[ ! -f $prefix/game.log ]] || grep -v '^ALSA' "$prefix/game.log" | tail -n 20
    exit 1
}

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
game=$prefix/usr/bin/pipwick
entry=$prefix/usr/share/applications/pipwick.desktop
icon=$prefix/usr/share/icons/hicolor/256x256/apps/pipwick.png

[[ -x $game ]] || fail "no program in bin"
grep -qx 'Exec=pipwick' "$entry" || fail "the menu entry does not start pipwick"
grep -qx 'Icon=pipwick' "$entry" || fail "the menu entry names no icon"
[[ $(head -c 24 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a0000000d494844520000010000000100 ]] ||
    fail "the icon is not a PNG of 256 by 256 pixels"

cd /
export SDL_VIDEODRIVER=offscreen
"$game" --help | grep -q -- --data-dir || fail "--help says nothing of --data-dir"

"$game" --data-dir "$prefix/data" --verbose >"$prefix/game.log" 2>&1 &
game_pid=$!
started() {
    kill -0 "$game_pid" 2>/dev/null || fail "the installed game has ended"
    grep -q "Scene LayerLogo" "$prefix/game.log"
}
within 60 started || fail "the installed game never showed its logo"
! grep -q "^content error" "$prefix/game.log" || fail "the installed game misses some of its content"
status=0
close_program "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the installed game ended with status $status"
echo "installed, and it runs from /"
