#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of Ondavix from its two drawings in
# resources/artwork/: ondavix.svg, and ondavix-small.svg for 16 to 24 pixels.
# Needs rsvg-convert (librsvg2-bin), icotool (icoutils) and netpbm. Run it
# from the source tree's top after changing a drawing, then commit the files.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
art=resources/artwork

render() {  # drawing, width, height, output
  rsvg-convert --width "$2" --height "$3" "$art/$1" --output "$4"
}

# The desktop's icon sizes.
for size in 16 22 24; do render ondavix-small.svg "$size" "$size" "resources/icons/ondavix-$size.png"; done
for size in 32 48 64 128 256; do render ondavix.svg "$size" "$size" "resources/icons/ondavix-$size.png"; done

# The logo in the window: a 46 x 45 bitmap, 24 bits per pixel, flattened
# onto the drawing's own background; and the same at twice and three times
# the density, for screens scaled up.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
logo() {  # density, output
  rsvg-convert --width $((46 * $1)) --height $((45 * $1)) --background-color '#0c1030' "$art/ondavix.svg" --output "$tmp/logo.png"
  pngtopnm "$tmp/logo.png" | ppmtobmp -bpp 24 > "$2" 2> /dev/null
}
logo 1 resources/tavrel.bmp
logo 2 resources/tavrel@2x.bmp
logo 3 resources/tavrel@3x.bmp

# The Windows icon, with the sizes Windows shows.
icotool --create --output resources/ondavix.ico resources/icons/ondavix-{16,24,32,48}.png --raw=resources/icons/ondavix-256.png
