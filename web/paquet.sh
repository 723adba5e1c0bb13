#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as one zip for a school's site, from a built folder (make web):
# BUILD_WEB/trivelle-VERSION-web.zip holds one folder, trivelle-VERSION-web/, with the
# page, its program, its data, licences/, listes/ and LISEZMOI.txt. Nothing else is
# needed on the server: any static web server serves it as it is.
#
#   bash web/paquet.sh BUILD_WEB
set -euo pipefail
construction=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$construction/CMakeCache.txt")
[ -n "$version" ] || { echo "no version in $construction/CMakeCache.txt: run make web first" >&2; exit 1; }
nom=trivelle-$version-web
for f in index.html trivelle.js trivelle.wasm trivelle.data licences listes; do
  [ -e "$construction/$f" ] || { echo "$construction/$f is missing: run make web first" >&2; exit 1; }
done

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/$nom"
cp -r "$construction"/{index.html,trivelle.js,trivelle.wasm,trivelle.data,licences,listes} "$travail/$nom"/
cp "$source/web/LISEZMOI.txt" "$travail/$nom/LISEZMOI.txt"

# Python's zip, so that no other tool is needed; the files in a fixed order.
rm -f "$construction/$nom.zip"
(cd "$travail" && /usr/bin/python3 - "$construction/$nom.zip" "$nom" <<'PYTHON'
import os, sys, zipfile
archive, racine = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for dossier, sous_dossiers, fichiers in os.walk(racine):
        sous_dossiers.sort()
        for f in sorted(fichiers):
            z.write(os.path.join(dossier, f))
PYTHON
)
ls -l "$construction/$nom.zip"
