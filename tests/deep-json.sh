#!/bin/sh
# Files nested 100000 levels deep, a list or an object with a key after it: the game starts as it would without them,
# and the level editor refuses such a level file. Each is named in the log.
#
#   deep-json.sh game PLAYTEST FOLDER PLAY     a data folder with such a remote-config.json, then such a preferences.json
#   deep-json.sh levels LEVEL-EDITOR FOLDER    such a level file, through --validate
set -eu

depth=100000
repeat() { yes "$1" | head -n "$depth" | tr -d '\n'; }
# Fails, saying why, unless the log has the line.
logged() {
    grep -qF "$2" "$1" || { echo "$1 does not say: $2" >&2; tail -5 "$1" >&2; exit 1; }
}

folder=$3
rm -rf "$folder"
mkdir -p "$folder"
case $1 in
game)
    playtest=$2 play=$4
    mkdir "$folder/remote" "$folder/preferences"
    { printf '{"time_show_inter": 45, "deep": '; repeat '['; repeat ']'; printf ', "show_skill": false}'; } \
        >"$folder/remote/remote-config.json"
    { printf '{"deep": '; repeat '{"in": '; printf 0; repeat '}'; printf ', "Music Volume": 0}'; } \
        >"$folder/preferences/preferences.json"
    for data in remote preferences; do
        "$playtest" --data "$folder/$data" "$play" 2>"$folder/$data.log" || { tail -5 "$folder/$data.log" >&2; exit 1; }
    done
    logged "$folder/remote.log" "$folder/remote/remote-config.json: is nested deeper than 256 levels"
    logged "$folder/preferences.log" "$folder/preferences/preferences.json: is nested deeper than 256 levels"
    test -f "$folder/preferences/preferences.json.damaged" || { echo "the preferences were not moved aside" >&2; exit 1; }
    ;;
levels)
    editor=$2
    { printf '{"levelDatas": [{"level": 0, "formation": '; repeat '['; repeat ']'; printf '}], "levelBonusDatas": []}'; } \
        >"$folder/levels.json"
    status=0
    "$editor" --validate "$folder/levels.json" 2>"$folder/log" || status=$?
    test "$status" -eq 1 || { echo "level-editor --validate exited with $status" >&2; exit 1; }
    logged "$folder/log" "$folder/levels.json: is nested deeper than 256 levels"
    ;;
*)
    echo "deep-json.sh: game or levels, not $1" >&2
    exit 2
    ;;
esac
