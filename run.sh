#!/bin/sh
# Builds Calmora, installing what that needs, and starts it with the arguments given.
set -eu
root=$(dirname "$0")
"$root/tools/build.sh" release calmora
exec "$root/build/release/calmora" "$@"
