#!/bin/sh
# driver-cache.sh CALMORA CALMORA-PLAY FOLDER: compiles the programs of every toy's first frames,
# with the graphics driver of this machine, into FOLDER, which the app copies into a new home's
# cache. The toys are shared out among as many processes as there are cores.
set -eu
app=$1 play=$2 out=$3
work=$out.new
rm -rf "$work" "$work".*.log
mkdir -p "$work"

parts=$(nproc)
toys=$("$play" list | grep -vx MENU)
pids=
part=0
while [ "$part" -lt "$parts" ]; do
    share=$(echo "$toys" | awk -v parts="$parts" -v part="$part" 'NR % parts == part')
    if [ -n "$share" ]; then
        # shellcheck disable=SC2086 # one toy a word
        MESA_SHADER_CACHE_DIR=$work LP_NUM_THREADS=2 "$app" --warm-up $share >"$work.$part.log" 2>&1 &
        pids="$pids $!"
    fi
    part=$((part + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
    cat "$work".*.log >&2
    rm -rf "$work" "$work".*.log
    echo "driver-cache.sh: the programs of some toys could not be compiled" >&2
    exit 1
fi
rm -rf "$out" "$work".*.log
mv "$work" "$out"
