#!/usr/bin/env bash
# Usage: xvfb-run -a tests/window/smoke.sh BINARY
# Starts the game in a real window, resizes it, clicks in it and ends it. Fails unless all that goes without an error.
set -euo pipefail

binary=$(readlink -f "${1:?Usage: smoke.sh BINARY}")
patience=120 # Seconds for each step: a busy machine that draws in software is slow.
width=600
height=800

scratch=$(mktemp -d)
log=$scratch/log
game=

clean_up() {
    if is_running; then kill -KILL "$game"; fi
    rm -rf "$scratch"
}

fail() {
    echo "Window check failed: $1. The game's log:" >&2
    cat "$log" >&2
    exit 1
}

is_running() { [[ -n $game ]] && kill -0 "$game" 2>/dev/null; }
has_ended() { ! is_running; }
find_window() { window=$(xdotool search --onlyvisible --limit 1 --name '^Twin Ranks$'); }
is_resized() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: ${width}x$height"* ]]; }

# Usage: await WHAT COMMAND...   Polls until the command succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        is_running || "$@" || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "$patience seconds passed before $what"
        sleep 0.1
    done
}

trap clean_up EXIT
cd "$scratch" # The game must find its assets from anywhere.
: >"$log"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$binary" --data "$scratch/data" &>"$log" &
game=$!

await "the window opened" find_window
await "the game scene was loaded" grep -q "Loaded scene GameScene" "$log"

xdotool windowsize "$window" "$width" "$height" || fail "the window could not be resized"
await "the window took its new size" is_resized
xdotool mousemove --window "$window" $((width / 2)) $((height / 2)) click --repeat 3 --delay 200 1 ||
    fail "the window could not be clicked"

kill -TERM "$game" || fail "the game ended by itself"
await "it obeyed SIGTERM" has_ended
wait "$game" || fail "the game exited with status $?"

[[ -s $scratch/data/UserDataPath ]] || fail "no profile was saved"
if grep -q "error:" "$log"; then fail "an error was logged"; fi
echo "Window check passed"
