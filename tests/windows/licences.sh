#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices in what players download: the zip and the installer's payload each hold a
# LICENCES folder with the game's licence, Qt's, the MinGW-w64 runtime's, GCC's runtime
# exception, and one text for every library that the static Qt bundles. The bundled
# libraries are read from the Qt build itself (its libQt6Bundled*.a, and zlib, which
# -qt-zlib builds into Qt Core), so that a library added to the build without its
# notice fails here.
#   licences.sh BUILD_WINDOWS QT_WINDOWS
set -euo pipefail
build=$(realpath "${1:?usage: licences.sh BUILD_WINDOWS QT_WINDOWS}")
qt=$(realpath "${2:?usage: licences.sh BUILD_WINDOWS QT_WINDOWS}")
echecs=0

attendus=(Trivelle Qt mingw-w64 gcc-runtime zlib)
for a in "$qt"/lib/libQt6Bundled*.a; do
  [ -f "$a" ] || continue
  nom=$(basename "$a" .a); nom=${nom#libQt6Bundled}
  attendus+=("$(tr '[:upper:]' '[:lower:]' <<<"$nom")")
done
echo "bundled or carried: ${attendus[*]}"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
archive=$(ls "$build"/trivelle-*-win64.zip | head -n 1)
unzip -q "$archive" -d "$travail/zip"
dossiers=("$(find "$travail/zip" -type d -name LICENCES | head -n 1)"
          "$(find "$build/_CPack_Packages" -path '*NSIS*' -type d -name LICENCES | head -n 1)")
for dossier in "${dossiers[@]}"; do
  if [ ! -f "$dossier/composants.txt" ]; then
    echo "ÉCHEC: no LICENCES/composants.txt in ${dossier:-the package}"; echecs=$((echecs + 1)); continue
  fi
  for a in "${attendus[@]}"; do
    # The part's line: its file's name starts with the library's name (harfbuzz-ng.txt).
    fichier=$(awk -F';' -v a="$a" 'tolower($1) ~ "^" tolower(a) "[-.]" { print $1; exit }' "$dossier/composants.txt")
    if [ -n "$fichier" ] && [ -s "$dossier/$fichier" ]; then
      echo "ok: $a's notice ($fichier)"
    else
      echo "ÉCHEC: no notice for $a in $dossier"; echecs=$((echecs + 1))
    fi
  done
done
exit $((echecs > 0))
