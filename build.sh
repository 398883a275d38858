#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 or 13 machine for Ondavix, builds it, then runs it or tests it.
#   ./build.sh run    install what building and running needs, build the
#                     three programs (release, no tests), start the window
#   ./build.sh test   install what the tests need too, build everything,
#                     run every test, then build again under the
#                     sanitizers and run them all there
#   ./build.sh packages run|test
#                     print the Debian packages that step needs
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# Every package a step needs is named here, Recommends included: packages
# are installed without their recommendations.
run_packages=(
  g++ make cmake
  qt6-base-dev
  qt6-svg-dev                     # the chart saved as SVG
  qt6-tools-dev qt6-l10n-tools    # Qt Linguist: the translations are built with the program
  po4a                            # the French manual pages, translated from the English ones
  gettext                         # msgfmt: the desktop entry and metainfo with their translations
  qt6-translations-l10n           # Qt's own texts in the interface's language, and in the window's French manual page
  fonts-liberation                  # the layouts' fonts, metric-compatible
  libxcb1-dev                       # X11's event structures: a dialog's window destroyed from outside
  colord-data                       # the CIE tables of white light, built into the model
  libgsl-dev                        # GSL's least squares: a measurement fitted
)
test_packages=(
  "${run_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream    # validators of the installed desktop files
  dpkg-dev debhelper              # the Debian packages, built with dpkg-buildpackage
  build-essential                 # which dpkg-buildpackage requires of every build (not there on a new Debian 13)
  lintian man-db                  # the package's checks, its manual pages read back
  bash-completion                 # the installed completion tried
  locales                         # a French locale made for the tools' translated help
  clang                           # the sanitizer build and the fuzz targets
  clang-format                    # every source checked against .clang-format
  python3-scipy python3-numpy     # SciPy's curve_fit, which the fit is checked against
  xvfb openbox                    # a real X server and window manager: windows destroyed from outside
  xauth x11-utils                 # xvfb-run's authority file; xwininfo, which finds the package's window
  xdotool                         # real key presses through the X server (XTEST): the keyboard's paths, the zoom keys
  dbus at-spi2-core python3-pyatspi  # the accessibility bus, read as a screen reader reads it
  orca                            # Debian's screen reader: what it says of the program, read from its log
)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Ondavix needs these Debian packages first:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The sanitizer and fuzzer runtime of clang and LLVM's tools with its
# symbolizer (which the leak checker needs to name functions, and so to
# match its suppressions): their packages carry clang's major version, that
# of the clang installed or else the release's own (14 on Debian 12, 19 on
# Debian 13), so that one list names every package.
clang_major() {
  local major
  if command -v clang > /dev/null; then
    major=$(clang -dumpversion | cut -d. -f1)
  else
    case "$(. /etc/os-release && echo "${VERSION_ID:-}")" in
      12) major=14 ;;
      13) major=19 ;;
      *) echo "$0: not Debian 12 or 13: install clang first" >&2; exit 1 ;;
    esac
  fi
  echo "$major"
}
clang_runtime() {
  echo "libclang-rt-$(clang_major)-dev llvm-$(clang_major)"
}

# The workflow presets of CMakePresets.json build and test on every core.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
case "${1:-}" in
  run)
    install_missing "${run_packages[@]}"
    cmake --workflow --preset program
    exec build/release/ondavix
    ;;
  test)
    # shellcheck disable=SC2046 # two package names
    install_missing "${test_packages[@]}" $(clang_runtime)
    export ASAN_SYMBOLIZER_PATH="/usr/lib/llvm-$(clang_major)/bin/llvm-symbolizer"
    cmake --workflow --preset release
    # Again under the address and undefined-behaviour sanitizers, with the
    # fuzz targets, which only this clang build has.
    cmake --workflow --preset sanitize
    ;;
  packages)
    # Every package a step needs, for one apt-get line.
    case "${2:-}" in
      run) echo "${run_packages[*]}" ;;
      test) echo "${test_packages[*]} $(clang_runtime)" ;;
      *) echo "usage: $0 packages run|test" >&2; exit 2 ;;
    esac
    ;;
  *)
    echo "usage: $0 run|test|packages run|test" >&2
    exit 2
    ;;
esac
