#!/bin/sh
# driver-cache.sh CALMORA CALMORA-PLAY FOLDER: compiles the programs of every toy's first frames,
# with the graphics driver of this machine, into FOLDER, which the app copies into a new home's
# cache. The toys are shared out among as many processes as there are cores.
#
# The software renderer keeps its programs apart for each number of cores that a process may use:
# they are compiled for all of this machine's, as the app has them, and for the 8 of the bench.
set -eu
app=$1 play=$2 out=$3
work=$out.new
rm -rf "$work" "$work".*.log
mkdir -p "$work"

toys=$("$play" list | grep -vx MENU)
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
# The first eight cores that this process may use, as a list for taskset.
eight=$(echo "$allowed" | tr ',' '\n' |
    awk -F- '{ if (NF == 1) print $1; else for (i = $1; i <= $2; i++) print i }' |
    head -n 8 | paste -sd, -)

# compile PARTS [CORES]: the toys shared out among PARTS processes, kept to CORES if given.
compile() {
    parts=$1 cores=${2:-}
    pids=
    part=0
    while [ "$part" -lt "$parts" ]; do
        share=$(echo "$toys" | awk -v parts="$parts" -v part="$part" 'NR % parts == part')
        if [ -n "$share" ]; then
            log=$work.$part${cores:+-8}.log
            # shellcheck disable=SC2086 # one toy a word
            MESA_SHADER_CACHE_DIR=$work LP_NUM_THREADS=2 ${cores:+taskset -c "$cores"} \
                "$app" --warm-up $share >"$log" 2>&1 &
            pids="$pids $!"
        fi
        part=$((part + 1))
    done
    failed=0
    for pid in $pids; do wait "$pid" || failed=1; done
    return "$failed"
}

if ! compile "$(nproc)" || { [ "$(nproc)" -gt 8 ] && ! compile 8 "$eight"; }; then
    cat "$work".*.log >&2
    rm -rf "$work" "$work".*.log
    echo "driver-cache.sh: the programs of some toys could not be compiled" >&2
    exit 1
fi
rm -rf "$out" "$work".*.log
mv "$work" "$out"
