#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's ways of reading a French manual page, each under a bare
# environment, with the pages installed under $1/share/man: French (its
# heading NOM, its accents) or, as the README says of LANGUAGE alone,
# English. $2 is a folder holding the fr_FR.UTF-8 locale (LOCPATH).
set -u
man_dir=$1/share/man
locales=$2
failures=0
check() {  # name, expected (fr, fr-ascii or en), then the environment and man's arguments
  name=$1 expected=$2
  shift 2
  page=$(env -i PATH=/usr/bin:/bin MANPATH="$man_dir" MANPAGER=cat MANWIDTH=80 LOCPATH="$locales" "$@" 2>&1)
  case $expected in
    fr) wanted='^NOM$' line='ajuste la figure des fentes à une mesure' ;;
    fr-ascii) wanted='^NOM$' line='ajuste la figure des fentes a une mesure' ;;
    en) wanted='^NAME$' line='fit the slits' ;;
  esac
  if printf '%s\n' "$page" | grep -q "$wanted" && printf '%s\n' "$page" | grep -qF "$line"; then
    echo "$name: $expected"
  else
    echo "$name: not $expected:" >&2
    printf '%s\n' "$page" | head -n 5 >&2
    failures=$((failures + 1))
  fi
}
check french_locale fr LANG=fr_FR.UTF-8 man ondavix-fit
check language_under_c_utf8 fr LANGUAGE=fr LANG=C.UTF-8 man ondavix-fit
check language_without_lang en LANGUAGE=fr man ondavix-fit
check option_under_c_utf8 fr LANG=C.UTF-8 man -L fr ondavix-fit
check option_without_lang fr-ascii man -L fr ondavix-fit
[ "$failures" -eq 0 ]
