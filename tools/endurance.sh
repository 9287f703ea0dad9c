#!/usr/bin/env bash
set -euo pipefail

usage() {
    cat <<'END'
Usage: tools/endurance.sh [--jobs N] [--driver PATH] SEEDS MINUTES

Builds the playtest driver under the sanitizers, in build-sanitize/, and plays SEEDS games of MINUTES game minutes of
`monkey` each, the seeds 1 to SEEDS taking turns among three starting profiles: a new player, one in mid-game and one
who has paid in the store. Prints one line for each game and exits with 1 if any failed; a failed game's log is kept
in the folder named at the end.

  --jobs N       games at once (default 3)
  --driver PATH  use this driver as it is, instead of building one
  --help         print this
END
}

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
jobs=3
driver=
while (($# > 0)); do
    case $1 in
        --jobs) jobs=$2; shift 2 ;;
        --driver) driver=$(readlink -f "$2"); shift 2 ;;
        -h | --help) usage; exit ;;
        *) break ;;
    esac
done
(($# == 2)) || { usage >&2; exit 2; }
seeds=$1 seconds=$(($2 * 60))

if [[ -z $driver ]]; then
    source "$root/tools/setup.sh"
    build "$root/build-sanitize" ON playtest
    driver=$root/build-sanitize/playtest
fi

profiles=(new mid paying)

# The lines that set a profile up, before the game has run a frame.
profile_lines() {
    case $1 in
        new) ;;
        mid)
            printf '%s\n' "set tutorial done" "set item.PlayingLevel 12" "set item.Gold 40000" \
                "set skill CAB 1" "set skill BALL 1" "relaunch"
            ;;
        paying)
            # What the store's purchases write: each pack bought, their count, no more ads, and their gold.
            printf '%s\n' "set tutorial done" "set item.PlayingLevel 30" "set item.Gold 5000000" \
                "set item.pack_remove_ads 1" "set item.RemoveAds 1" "set item.starter_pack_1 1" \
                "set item.pack_gold_3 2" "set item.IAP_Count 4" "set skill CAB 3" "set skill GUN 2" \
                "set skill ICE 2" "set skill BALL 3" "service store confirm" "relaunch"
            ;;
    esac
}

logs=$(mktemp -d "${TMPDIR:-/tmp}/endurance.XXXXXX")
run_one() {
    local seed=$1 profile=${profiles[$((($1 - 1) % 3))]} start result
    local script=$logs/$seed.play
    { profile_lines "$profile"; echo "monkey $seconds"; } >"$script"
    start=$SECONDS
    if (cd "$logs" && "$driver" --seed "$seed" "$script" >"$seed.out" 2>"$seed.log"); then
        result=pass
        rm -f "$logs/$seed.log"
    else
        result="FAIL: $(grep -m1 -E ': expected |ERROR: |runtime error|Sanitizer' "$logs/$seed.log" || tail -n1 "$logs/$seed.log")"
    fi
    echo "seed $seed $profile ${2}min $((SECONDS - start))s $result"
}

running=0
for seed in $(seq 1 "$seeds"); do
    run_one "$seed" "$2" &
    if ((++running >= jobs)); then
        wait -n || true
        ((running--))
    fi
done
wait

failed=$(find "$logs" -name '*.log' | wc -l)
echo "logs in $logs; $failed failed"
((failed == 0))
