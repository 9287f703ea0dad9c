#!/usr/bin/env bash
set -euo pipefail

usage() {
    cat <<'END'
Usage: tools/sweep.sh [--short] [--jobs N] [--driver PATH] SWEEP...

Plays each sweep of tests/sweeps/ many times, ending the game without warning at a different moment each time, and
checks after the next launch that what was claimed and what was paid agree. Prints one line for each sweep and the
moments that failed, and exits with 1 if any did; a failed game's script and log are kept in the folder named at the end.

A sweep is a play script with two marks. `@arm` stands before the claim, `@kill` after it; the lines after `@kill` run
in the next launch. Each sweep is ended:
  - after N frames at `@kill`, for N from 0 to 360 (past the 4.5 s from a battle's end to its spin), with and without
    the pause notices (`background`) first;
  - just before its Nth file write from `@arm`, which may be in the middle of a frame, for every N until the game
    writes no more before `@kill` and the 600 frames after it; also with the pause notices.

  --short        fewer moments, and the writes without the pause notices, as CI plays them
  --jobs N       games at once (default 4)
  --driver PATH  the playtest driver (default build/playtest)
  --help         print this
END
}

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
jobs=4
driver=$root/build/playtest
frames=(0 1 2 3 4 5 6 8 10 12 15 18 21 25 30 36 42 50 60 75 90 120 150 180 240 270 300 360)
most_writes=40
write_pauses=(no yes)
while (($# > 0)); do
    case $1 in
        --short) frames=(0 3 12 40 120) most_writes=12 write_pauses=(no); shift ;;
        --jobs) jobs=$2; shift 2 ;;
        --driver) driver=$(readlink -f "$2"); shift 2 ;;
        -h | --help) usage; exit ;;
        -*) usage >&2; exit 2 ;;
        *) break ;;
    esac
done
(($# > 0)) || { usage >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sweep.XXXXXX")

# Writes the sweep with its marks replaced: MODE is frames or writes, N the moment, PAUSE yes or no.
instance() {
    local sweep=$1 mode=$2 moment=$3 pause=$4 line
    while IFS= read -r line || [[ -n $line ]]; do
        case $line in
            @arm) [[ $mode == writes ]] && echo "crash at write $moment" ;;
            @kill)
                [[ $pause == yes ]] && echo "background"
                if [[ $mode == frames ]]; then echo "crash in $moment frames"; else echo "crash in 600 frames"; fi
                ;;
            *) printf '%s\n' "$line" ;;
        esac
    done <"$sweep"
}

# Plays one instance, and prints `pass`, `fail` or, for a write that never came, `none`.
play_one() {
    local sweep=$1 mode=$2 moment=$3 pause=$4
    local name
    name="$(basename "$sweep" .sweep)-$mode-$moment-$pause"
    instance "$sweep" "$mode" "$moment" "$pause" >"$work/$name.play"
    if "$driver" "$work/$name.play" >"$work/$name.out" 2>"$work/$name.log"; then
        if [[ $mode == writes ]] && ! grep -q "^crash at write $moment\$" "$work/$name.log"; then
            echo none
        else
            echo pass
        fi
        rm -f "$work/$name".*
    else
        echo fail
    fi
}

failed=0
for sweep in "$@"; do
    [[ -f $sweep ]] || { echo "$sweep: no such sweep" >&2; exit 2; }
    grep -qx '@arm' "$sweep" && grep -qx '@kill' "$sweep" || { echo "$sweep: needs @arm and @kill" >&2; exit 2; }
    export -f instance play_one
    export driver work
    cases=()
    for pause in no yes; do
        for moment in "${frames[@]}"; do cases+=("frames $moment $pause"); done
    done
    results=$(printf '%s\n' "${cases[@]}" |
        xargs -P "$jobs" -L 1 bash -c 'echo "$0 $1 $2 $(play_one "'"$sweep"'" "$0" "$1" "$2")"')

    # The writes, a batch at a time, until a whole batch reaches none of them.
    for pause in "${write_pauses[@]}"; do
        for ((first = 1; first <= most_writes; first += jobs)); do
            batch=$(for ((moment = first; moment < first + jobs && moment <= most_writes; ++moment)); do
                echo "writes $moment $pause"
            done | xargs -P "$jobs" -L 1 bash -c 'echo "$0 $1 $2 $(play_one "'"$sweep"'" "$0" "$1" "$2")"')
            results+=$'\n'$batch
            grep -qv ' none$' <<<"$batch" || break
        done
    done

    bad=$(grep ' fail$' <<<"$results" | sort -k1,1 -k2,2n | tr '\n' ';' || true)
    writes=$(grep -c '^writes .* pass$' <<<"$results" || true)
    total=$(grep -c ' pass$' <<<"$results" || true)
    if [[ -n $bad ]]; then
        echo "$(basename "$sweep" .sweep): FAILED at ${bad%;}"
        failed=1
    else
        echo "$(basename "$sweep" .sweep): $total moments pass (${#frames[@]} frame counts with and without the pause notices, and $writes at a write)"
    fi
done

if ((failed)); then
    echo "The failed games are in $work" >&2
    exit 1
fi
rm -rf "$work"
