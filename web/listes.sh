#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The lists that a link opens (index.html?liste=NOM reads listes/NOM.txt beside the page):
# the project's default list, then the .txt files of a teacher's folder, made anew in
# DESTINATION at each build so that a list taken out of the folder leaves the page too.
#
#   bash web/listes.sh DESTINATION [FOLDER]
set -euo pipefail
destination=$1
dossier=${2:-}
source=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$destination"
mkdir -p "$destination"
cp "$source"/dictionnaires/*.txt "$destination"/
if [ -n "$dossier" ]; then
  if [ ! -d "$dossier" ]; then
    echo "LISTES_WEB: $dossier is not a folder" >&2
    exit 1
  fi
  shopt -s nullglob
  listes=("$dossier"/*.txt)
  if [ ${#listes[@]} -eq 0 ]; then echo "LISTES_WEB: no .txt list in $dossier" >&2; fi
  cp "${listes[@]}" "$destination"/ 2>/dev/null || true
fi
echo "lists a link opens ($destination):"
for liste in "$destination"/*.txt; do
  nom=$(basename "$liste" .txt)
  echo "  index.html?liste=$nom"
done
