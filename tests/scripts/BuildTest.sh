#!/usr/bin/env bash
# scripts/build on a small project of its own: -D options reach the cache at
# every run, not only the first, and stay for the runs without them; --target
# builds that target alone. BuildTest.sh PATH_OF_SCRIPTS_BUILD
set -euo pipefail
essai="$(mktemp -d)"
trap 'rm -rf "$essai"' EXIT
mkdir "$essai/scripts"
cp "$1" "$essai/scripts/build"
cat >"$essai/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Essai LANGUAGES NONE)
set(ESSAI_VALEUR "aucune" CACHE STRING "")
file(WRITE ${CMAKE_BINARY_DIR}/valeur.txt "${ESSAI_VALEUR}")
add_custom_target(cible_tout ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tout.txt)
add_custom_target(cible_seule COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/seule.txt)
CMAKE
unset TARVEL_BUILD
construction="$essai/build"
echec=0

verifier() {  # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "$1: '$3', expected '$2'"
    echec=1
  fi
}

existe() { [ -e "$construction/$1" ] && echo oui || echo non; }

# One run per row: its -D option ("-" for none), the value the cache then holds.
while read -r option attendue; do
  options=()
  [ "$option" = - ] || options=("$option")
  "$essai/scripts/build" "${options[@]}" --target cible_seule >/dev/null
  verifier "after scripts/build $option" "$attendue" "$(cat "$construction/valeur.txt")"
done <<'CAS'
-DESSAI_VALEUR=une une
-DESSAI_VALEUR=deux deux
-DESSAI_VALEUR:STRING=trois trois
- trois
CAS
verifier "target built with --target" oui "$(existe seule.txt)"
verifier "target of all built with --target of another" non "$(existe tout.txt)"
"$essai/scripts/build" >/dev/null
verifier "target of all built without --target" oui "$(existe tout.txt)"
exit "$echec"
