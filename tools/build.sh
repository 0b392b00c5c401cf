#!/bin/sh
# build.sh PRESET [TARGET]: installs whatever is missing of packages.txt, then builds into
# build/PRESET. Set CALMORA_TOYS to folder names separated by ';' to build only those toys.
set -eu
cd "$(dirname "$0")/.."

missing=
for package in $(sed 's/#.*//' packages.txt); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
        grep -qx installed || missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing$missing"
    [ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends $missing
fi

cmake --preset "$1" --log-level=WARNING -DCALMORA_TOYS="${CALMORA_TOYS:-}" >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
