#!/bin/bash
# Shoots every screen of the game with pipwick-drive, at each screen size that the layouts are made for, and puts the
# shots of each size on one labelled contact sheet.
#
#     tools/scripts/contact-sheets.sh [FOLDER [WxH ...]]
#
# Writes FOLDER/sheet-WxH.png, and the single shots under FOLDER/WxH/. FOLDER is build/sheets unless given.
set -euo pipefail
cd "$(dirname "$0")/../.."

folder=${1:-build/sheets}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(720x1280 1080x2340 1440x3200 1536x2048)
drive=build/bin/pipwick-drive
jobs=3

# The months of the two festival seasons.
first_season=2026-03-02T10:00:00
second_season=2026-04-02T10:00:00

# World levels that bring bosses, spiders, foxes and the other specials.
world_levels=(1 8 10 15 25 26 34 39)
# Where the map's pages change their landscape.
map_levels=(1 170 500 900 1300 1700 2100 2500 2900 3300 3641)
tutorial_steps=(1 2 3 4 5 6 7 8 9 10 11 14 15 16 17 18 19 20 21 22)
# Opened over a level, and not over the map.
level_dialogs=" LayerLevelWin LayerLevelLose LayerLevelPause LayerExitLevel LayerLevelShop LayerTeach "

# Each screen is a line: its label, who plays (new, a new player; player, one who has come some way; or player and a
# time), and the commands that lead to it, separated by ";".
screens() {
    cat <<'EOF'
logo            new     until LayerLogo; frames 90
privacy         new     until LayerPrivacy 400; frames 40
home            new     until LayerPrivacy 400; frames 60; tap LayerPrivacy/Button_0; until LayerHome; frames 90
story           new     until LayerPrivacy 400; frames 60; tap LayerPrivacy/Button_0; until LayerMapV 900; frames 90
map             player  until LayerMapV 900; frames 90
loading         player  until LayerMapV 900; open LayerLoading; frames 40
challenge-map   player  until LayerMapV 900; open LayerChallenge; frames 120
bird-house      player  until LayerMapV 900; open LayerBirdHouse; frames 90
EOF
    local level step name
    echo "festival-map-1  player@$first_season   until LayerMapV 900; open LayerMapLoop; frames 60; tap LayerFestivalInfo/Button_1; frames 90"
    echo "festival-map-2  player@$second_season  until LayerMapV 900; open LayerMapLoop; frames 60; tap LayerFestivalInfo/Button_1; frames 90"
    for level in "${map_levels[@]}"; do
        echo "map-$level  player  until LayerMapV 900; unlock $level; set curMapID $((level - 1)); open LayerLoading; gone LayerLoading 900; frames 90"
    done
    for level in "${world_levels[@]}"; do echo "level-world-$level  player  until LayerMapV 900; level world $level; frames 90"; done
    echo "level-v1-50  player  until LayerMapV 900; level v1 50; frames 90"
    echo "level-festival-5-season-1  player@$first_season  until LayerMapV 900; level festival 5; frames 90"
    echo "level-festival-12-season-2  player@$second_season  until LayerMapV 900; level festival 12; frames 90"
    echo "level-challenge-3  player  until LayerMapV 900; level challenge 3; frames 90"
    # Each lesson over what it points at.
    local before
    for step in "${tutorial_steps[@]}"; do
        case $step in
            7 | 22) before="frames 30" ;;
            8) before="open LayerMapHarvest; frames 60" ;;
            2 | 3 | 9 | 10) before="open LayerLevelRequst; frames 60" ;;
            *) before="level world 12; frames 30" ;;
        esac
        echo "tutorial-$step  player  until LayerMapV 900; $before; set teachIndex $step; open LayerTeach; frames 60"
    done
    # Shot once they have come in and settled; the calendar first rolls back to this week, and the break before an
    # advertisement is soon over.
    local wait
    for name in $(dialog_names); do
        case $name in
            LayerDays28) wait=420 ;;
            LayerAdLoading) wait=60 ;;
            *) wait=150 ;;
        esac
        if [[ $level_dialogs == *" $name "* ]]; then
            echo "$name  player  until LayerMapV 900; level world 12; frames 30; open $name; frames $wait"
        else
            echo "$name  player  until LayerMapV 900; frames 30; open $name; frames $wait"
        fi
    done
}

# The dialogs that `open` knows, from its own answer to a name that it does not.
dialog_names() {
    echo "open ?" | "$drive" - 2>&1 | sed -n 's/.* is none of: //p' | tr ' ' '\n' | grep -v '^LayerTeach$'
}

# Shoots one screen: SIZE NUMBER LABEL WHO COMMANDS.
shoot() {
    local size=$1 number=$2 label=$3 who=$4 commands=$5
    local shot="$folder/$size/$number-$label.png" data now=()
    data=$(mktemp -d)
    [[ $who == player* ]] && cp -r "$folder/player/." "$data"
    [[ $who == *@* ]] && now=(--now "${who#*@}")
    if ! printf '%s\nshot %s\n' "${commands//; /$'\n'}" "$shot" |
        "$drive" --data-dir "$data" --size "$size" "${now[@]}" - >/dev/null 2>"$data/log"; then
        echo "$size $label: $(grep '^line' "$data/log" | tail -1)" >&2
    fi
    rm -rf "$data"
}
export -f shoot
export folder drive

[[ -x $drive ]] || cmake --build build -j3 --target pipwick-drive

# A player who has come past the festival and the challenge.
rm -rf "$folder"
mkdir -p "$folder/player"
printf 'journey 22\nframes 60\nsave\n' | "$drive" --data-dir "$folder/player" - >/dev/null 2>&1

for size in "${sizes[@]}"; do
    mkdir -p "$folder/$size"
    screens | awk -v size="$size" '{ label = $1; who = $2; $1 = $2 = ""; sub(/^ +/, ""); printf "%s\t%03d\t%s\t%s\t%s\n", size, NR, label, who, $0 }' |
        xargs -d '\n' -P "$jobs" -n 1 bash -c 'IFS=$'"'\\t'"' read -r -a screen <<<"$1"; shoot "${screen[@]}"' -
    # Full shots of a tall screen are too many for montage to hold at once.
    thumbs=$(mktemp -d)
    for shot in "$folder/$size"/*.png; do convert "$shot" -thumbnail 270x480 "$thumbs/${shot##*/}"; done
    montage -label '%t' -pointsize 20 -background '#2b2b2b' -fill white "$thumbs"/*.png \
        -tile 10x -geometry 270x480+6+6 "$folder/sheet-$size.png"
    rm -rf "$thumbs"
    echo "$folder/sheet-$size.png: $(find "$folder/$size" -name '*.png' | wc -l) screens" >&2
done
