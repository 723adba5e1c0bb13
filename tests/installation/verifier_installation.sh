#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into scratch folders and checks what a desktop and a player find.
# Arguments: the build folder, the project's version.
set -u
construction=$1
version=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0
echec() { echo "FAIL: $*"; echecs=$((echecs + 1)); }

installer() {   # installer <prefix> <destdir>
  env DESTDIR="$2" cmake --install "$construction" --prefix "$1" >"$travail/journal" 2>&1 ||
    { cat "$travail/journal"; echec "cmake --install --prefix $1"; }
}

# Where a system package puts it.
d=$travail/systeme
installer /usr "$d"
u=$d/usr
[ -x "$u/lib/trivelle/trivelle" ] || echec "no program in /usr/lib/trivelle"
[ -f "$u/lib/trivelle/dictionnaires/mini liste 1461 mots.txt" ] || echec "no default list beside the program"
[ "$(readlink "$u/bin/trivelle")" = ../lib/trivelle/trivelle ] || echec "/usr/bin/trivelle does not link to the program"
entree=$u/share/applications/trivelle.desktop
grep -qx 'Exec="/usr/lib/trivelle/trivelle"' "$entree" || echec "desktop entry Exec: $(grep ^Exec "$entree")"
grep -qx 'Icon=trivelle' "$entree" || echec "desktop entry Icon: $(grep ^Icon "$entree")"
grep -qx 'SingleMainWindow=true' "$entree" || echec "desktop entry SingleMainWindow: $(grep ^SingleMainWindow "$entree")"
if command -v desktop-file-validate >/dev/null; then
  # SingleMainWindow came with version 1.5 of the desktop entry format: a validator older
  # than that (Debian 12's) calls it an unknown key, and only that error is let through.
  inconnue='key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'
  sortie=$(desktop-file-validate "$entree" 2>&1)
  erreurs=$(echo "$sortie" | grep ': error: ' | grep -vF "$inconnue")
  [ -n "$sortie" ] && echo "$sortie"
  [ -z "$erreurs" ] || echec "desktop-file-validate"
else
  echo "desktop-file-validate not found: desktop entry not validated"
fi
# PNG width and height sit at bytes 16 to 23 of the file.
for taille in 32 48 64 128 256; do
  icone=$u/share/icons/hicolor/${taille}x${taille}/apps/trivelle.png
  lu=$(od -An -tu1 -j16 -N8 "$icone" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$lu" = "${taille}x${taille}" ] || echec "icon $icone is $lu"
done
grep -q '<svg' "$u/share/icons/hicolor/scalable/apps/trivelle.svg" || echec "no scalable icon"
metainfo=$u/share/metainfo/trivelle.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || echec "the metadata's last release is not $version"
if command -v appstreamcli >/dev/null; then
  # The component id is the plain name: no domain is the project's to claim.
  sortie=$(appstreamcli validate --no-net "$metainfo" 2>&1)
  echo "$sortie" | grep -E '^E:' && echec "appstreamcli: errors"
  echo "$sortie" | grep -E '^W:' | grep -v 'cid-desktopapp-is-not-rdns' && echec "appstreamcli: warnings"
else
  echo "appstreamcli not found: metadata not validated"
fi
gzip -t "$u/share/man/man6/trivelle.6.gz" || echec "manual page"
[ -e "$u/share/doc/trivelle" ] && echec "the package's own documents installed without it"
[ -e "$u/games" ] && echec "the package's command installed without it"

# Anywhere else, the icon by its path, since no icon theme looks there.
d=$travail/ailleurs
installer /opt/jeux "$d"
grep -qx 'Icon=/opt/jeux/lib/trivelle/trivelle.png' "$d/opt/jeux/share/applications/trivelle.desktop" ||
  echec "desktop entry Icon outside the usual prefixes: $(grep ^Icon "$d/opt/jeux/share/applications/trivelle.desktop")"
[ -f "$d/opt/jeux/lib/trivelle/trivelle.png" ] || echec "no icon in the program folder"

# The package's own component: its command, copyright and changelog.
d=$travail/paquet
env DESTDIR="$d" cmake --install "$construction" --prefix /usr --component paquet >/dev/null 2>&1 || echec "component paquet"
[ -f "$d/usr/share/doc/trivelle/copyright" ] || echec "no copyright file"
[ "$(readlink "$d/usr/games/trivelle")" = ../lib/trivelle/trivelle ] || echec "/usr/games/trivelle does not link to the program"
gzip -t "$d/usr/share/doc/trivelle/changelog.gz" || echec "changelog"
zcat "$d/usr/share/doc/trivelle/changelog.gz" | head -n 1 | grep -q "^trivelle ($version)" || echec "the changelog does not open with $version"

[ "$echecs" -eq 0 ] && echo "installation checked"
exit "$echecs"
