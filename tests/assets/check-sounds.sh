#!/bin/sh
# Usage: check-sounds.sh SOUND_DIR
# Fails when a built sound is silent or clipped, or a tune lasts less than 30 seconds.
cd "$1" || exit 1
status=0
for file in music/Menu.ogg music/Battle.ogg effects/*.wav voices/*.wav; do
    sox "$file" -n stats 2>&1 | awk -v file="$file" '
        function fail(problem) { print file ": " problem; exit 1 }
        /^Pk lev dB/  { peak = $4 }
        /^RMS lev dB/ { rms = $4 }
        /^Length s/   { seconds = $3 }
        END {
            if (seconds == "") fail("cannot be read")
            if (rms == "-inf" || rms + 0 < -45) fail("is silent (RMS " rms " dB)")
            if (peak + 0 > -1) fail("is clipped or nearly so (peak " peak " dB)")
            if (file ~ /^music/ && seconds + 0 < 30) fail("lasts only " seconds " s")
        }' || status=1
done
exit $status
