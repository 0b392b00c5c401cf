#!/bin/sh
# Builds everything and runs every test; needs no display and no sound card. Arguments go to ctest.
# With PRESET=sanitize it does so under the address and undefined-behaviour sanitizers.
set -eu
cd "$(dirname "$0")"
preset=${PRESET:-release}
tools/build.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
