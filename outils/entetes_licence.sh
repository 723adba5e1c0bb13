#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every source file of the repository that has none the two licence lines of
# REUSE (the copyright and the GPL-3.0-or-later identifier, as at the top of this file)
# in the comment form of its type. A file that already names a licence in its first
# lines is left as it is, so the script may run again at any time (after a merge, say).
# Data, pictures and generated files take their licence from .reuse/dep5 instead, and
# so does any file of a type it does not know: `reuse lint` then names it.
#   bash outils/entetes_licence.sh          add the lines where they are missing
#   bash outils/entetes_licence.sh --liste  only list the files that lack them (exit 1 if any)
set -euo pipefail
cd "$(dirname "$0")/.."

AUTEUR="2026 The Trivelle developers"
LICENCE="GPL-3.0-or-later"
# Spelt in two pieces, so that reuse does not take these lines for this file's own.
COPYRIGHT="SPDX-File""CopyrightText:"
IDENTIFIANT="SPDX-License""-Identifier:"
liste_seule=0
[ "${1:-}" = "--liste" ] && liste_seule=1

# The comment form of a file: "ligne PREFIX SUFFIX", or nothing when dep5 covers it.
forme() {
  case "$1" in
    *.cpp | *.h | *.rc.in) echo '//' ;;
    *.nsi | *.nsh | */NSIS.template.in) echo ';' ;;
    *.cmake | */CMakeLists.txt | CMakeLists.txt | Makefile | *.sh | *.py | *.desktop | .gitignore | .clang-format | .ci/run) echo '#' ;;
    *.xml | *.qrc | *.manifest | *.svg) echo '<!--' ;;
    *.[1-9]) echo '.\"' ;;
    *) echo '' ;;
  esac
}

manquants=0
# Files that git tracks or would track: never the build folders or what .gitignore leaves out.
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  prefixe=$(forme "$f")
  [ -n "$prefixe" ] || continue
  head -n 12 "$f" | grep -qF "$IDENTIFIANT" && continue
  manquants=$((manquants + 1))
  if [ $liste_seule = 1 ]; then echo "$f"; continue; fi
  if [ "$prefixe" = '<!--' ]; then
    lignes="<!-- $COPYRIGHT $AUTEUR -->"$'\n'"<!-- $IDENTIFIANT $LICENCE -->"
  else
    lignes="$prefixe $COPYRIGHT $AUTEUR"$'\n'"$prefixe $IDENTIFIANT $LICENCE"
  fi
  # The lines go after what must stay first: a byte-order mark, a #! line, an XML declaration.
  python3 - "$f" "$lignes" <<'PY'
import sys
chemin, lignes = sys.argv[1], sys.argv[2].encode() + b"\n"
octets = open(chemin, "rb").read()
bom = b"\xef\xbb\xbf" if octets.startswith(b"\xef\xbb\xbf") else b""
corps = octets[len(bom):]
tete = b""
if corps.startswith(b"#!") or corps.startswith(b"<?xml"):
    fin = corps.find(b"\n") + 1 or len(corps)
    tete, corps = corps[:fin], corps[fin:]
    if not tete.endswith(b"\n"):
        tete += b"\n"
open(chemin, "wb").write(bom + tete + lignes + corps)
PY
  echo "licence lines added: $f"
done < <(git ls-files -z --cached --others --exclude-standard)

if [ $liste_seule = 1 ] && [ $manquants -gt 0 ]; then exit 1; fi
exit 0
