#!/usr/bin/env bash
# Every test of the build folder carries exactly one of the labels that choose
# a loop (core, window, scripts): a test without one would run in no loop but
# the whole suite, a test with two would bring a display into the quick one.
# EtiquettesTest.sh CTEST BUILD_FOLDER
set -euo pipefail
ctest="$1"
cd "$2"

noms() {  # the names of the tests ctest lists for its arguments
  "$ctest" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}

echec=0
sans="$(noms -LE '^(core|window|scripts)$')"
if [ -n "$sans" ]; then
  echo "tests without a core, window or scripts label:"
  echo "$sans"
  echec=1
fi
for paire in "core window" "core scripts" "window scripts"; do
  set -- $paire
  deux="$(comm -12 <(noms -L "^$1\$") <(noms -L "^$2\$"))"
  if [ -n "$deux" ]; then
    echo "tests labelled both $1 and $2:"
    echo "$deux"
    echec=1
  fi
done
exit "$echec"
