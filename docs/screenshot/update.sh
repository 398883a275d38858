#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png again from the program as it is: the main window
# with the stored settings, in French, drawn on Qt's offscreen platform with
# the layouts' fonts. Run from anywhere, after ./build.sh run (or with
# another build folder as the argument).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target take_screenshot
LANGUAGE=fr QT_QPA_PLATFORM=offscreen "$build/docs/screenshot/take_screenshot" "$root/docs/screenshot.png"
echo "docs/screenshot.png written"
