#!/bin/sh
# sheet.sh [BUILD]: remakes docs/toys.jpg, the README's picture: the hub beside every toy's icon,
# in the hub's order. BUILD is the build folder that holds calmora-play (build/release).
set -eu
cd "$(dirname "$0")/.."
play=${1:-build/release}/calmora-play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$play" run MENU --out "$work/hub" >/dev/null

# Each icon with rounded corners on the backdrop, so the grid reads as the hub's own tiles.
n=0
for name in $("$play" list); do
    [ "$name" = MENU ] && continue
    scene=$(grep -l "\.nome = \"$name\"" Scripts/toys/*/*/Scena.cpp | head -n 1)
    n=$((n + 1))
    convert "$(dirname "$scene")/icon.png" -resize 256x256 -alpha set \
        \( -size 256x256 xc:none -fill white -draw 'roundrectangle 0,0,255,255,30,30' \) \
        -compose DstIn -composite -compose Over \
        -background '#EFE6D8' -flatten -gravity center -extent 276x276 \
        "$work/$(printf '%03d' "$n").png"
done

# Twice as many columns as rows, so the sheet stays landscape, and the last row as full as can be.
rows=1
while [ $((2 * rows * rows)) -lt "$n" ]; do rows=$((rows + 1)); done
columns=$(((n + rows - 1) / rows))
montage "$work"/[0-9]*.png -tile "${columns}x" -geometry +0+0 -background '#EFE6D8' "$work/grid.png"
height=$(identify -format '%h' "$work/grid.png")
convert "$work/hub/start.png" -resize "x$height" "$work/hub.png"
convert "$work/hub.png" "$work/grid.png" +append -quality 86 docs/toys.jpg
echo "docs/toys.jpg: $n toys in $columns columns"
