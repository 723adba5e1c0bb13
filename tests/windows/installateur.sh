#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a player meets them, under Wine and Xvfb with a window manager:
#   1. the installer, silent (/S): the program in Program Files\Trivelle, its uninstaller
#      listed in the installed programs; a game played by keyboard until it ends, its
#      history line in %APPDATA%\trivelle\mem_1.txt; the silent uninstall removes it all;
#   2. the portable zip, unpacked into C:\Jeux d'été\Trivelle: the game finds its own list,
#      plays, keeps its files beside itself, and stores the list's folder in Windows-1252.
# Runs in the Wine prefix that WINEPREFIX names (windows/tester.sh makes one).
set -euo pipefail
build=$(realpath "${1:?usage: installateur.sh BUILD_WINDOWS}")
: "${WINEPREFIX:?}"
export WINEDEBUG=-all LANG=C.UTF-8

installateur=$(ls "$build"/trivelle-*-win64-setup.exe | head -n 1)
archive=$(ls "$build"/trivelle-*-win64.zip | head -n 1)
c="$WINEPREFIX/drive_c"
echecs=0
ok()    { echo "ok: $*"; }
echec() { echo "ÉCHEC: $*"; echecs=$((echecs + 1)); }

# A display of our own, with a window manager, for as long as the test runs.
for n in $(seq 70 99); do [ -e "/tmp/.X11-unix/X$n" ] || { ecran=":$n"; break; }; done
Xvfb "$ecran" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pid_x=$!
processus=("$pid_x")
arreter() { kill "${processus[@]}" 2>/dev/null || true; wait 2>/dev/null || true; }
trap arreter EXIT
export DISPLAY=$ecran
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
openbox >/dev/null 2>&1 &
processus+=("$!")
# A wineserver started without a display (the suite's) would keep every window of this
# prefix off screen: this prefix's own, and only it, starts again here.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

# The history file in a folder or one of its folders, whatever the case of the names
# (Windows does not tell them apart).
historique_dans() { find "$1" -maxdepth 2 -iname mem_1.txt 2>/dev/null | head -n 1; }

# Starts the program from its folder, plays letters a to z by keyboard until the history
# file in $2 holds a game line, then ends the program. Succeeds when the line came.
jouer() {
  local dossier=$1 donnees=$2
  [ -f "$dossier/trivelle.exe" ] || { echo "no $dossier/trivelle.exe"; return 1; }
  (cd "$dossier" && exec wine trivelle.exe >/dev/null 2>&1) &
  local fenetre=""
  for _ in $(seq 100); do
    fenetre=$(xdotool search --onlyvisible --name '^Trivelle' 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
    sleep 0.3
  done
  [ -n "$fenetre" ] || { echo "no window"; return 1; }
  sleep 2
  local fin=1
  for lettre in e a s i r t n u l o c d p m g b v h f q y x j k w z; do
    xdotool windowactivate --sync "$fenetre" >/dev/null 2>&1 || true
    xdotool key --window "$fenetre" "$lettre" 2>/dev/null || true
    sleep 0.4
    local h
    h=$(historique_dans "$donnees")
    if [ -n "$h" ] && grep -aqE '(gagn|perdu)' "$h"; then fin=0; break; fi
  done
  [ -n "${CAPTURE:-}" ] && import -window root "$CAPTURE" 2>/dev/null || true
  (cd "$dossier" && wine taskkill /F /IM trivelle.exe >/dev/null 2>&1) || true
  sleep 1
  return $fin
}

# ---- 1. The installer --------------------------------------------------------------------
(cd "$(dirname "$installateur")" && wine "$(basename "$installateur")" /S)
programme="$c/Program Files/Trivelle"
[ -f "$programme/trivelle.exe" ] && ok "installed in Program Files\\Trivelle" || echec "no trivelle.exe in $programme"
[ -f "$programme/dictionnaires/mini liste 1461 mots.txt" ] && ok "the list is installed" || echec "no list installed"
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivelle'
wine reg query "$cle" >/dev/null 2>&1 && ok "listed in the installed programs" || echec "no uninstall entry"
find "$c/ProgramData/Microsoft/Windows/Start Menu" "$c/users" -iname 'Trivelle*.lnk' 2>/dev/null | grep -q . \
  && ok "Start-menu entry" || echec "no Start-menu entry"

appdata=$(find "$c/users" -maxdepth 3 -type d -name Roaming | head -n 1)
if CAPTURE="${TRIVELLE_CAPTURES:+$TRIVELLE_CAPTURES/installe.png}" jouer "$programme" "$appdata"; then
  h=$(historique_dans "$appdata")
  ok "a game played to its end, saved in ${h#$c/}: $(grep -aE '(gagn|perdu)' "$h" | tr -d '\r' | head -n 1)"
else
  echec "no game line in %APPDATA%\\trivelle\\mem_1.txt"
fi
[ -z "$(historique_dans "$programme")" ] && ok "nothing written into Program Files" || echec "mem_1.txt written into Program Files"

(cd "$programme" 2>/dev/null && wine Uninstall.exe /S) || true
for _ in $(seq 60); do [ -e "$programme/trivelle.exe" ] || break; sleep 0.5; done
[ ! -e "$programme/trivelle.exe" ] && ok "uninstalled" || echec "trivelle.exe still there after the uninstall"
wine reg query "$cle" >/dev/null 2>&1 && echec "uninstall entry still there" || ok "uninstall entry removed"

# ---- 2. The portable zip in a folder with accents -----------------------------------------
portable="$c/Jeux d'été"
mkdir -p "$portable"
unzip -q "$archive" -d "$portable"
mv "$portable"/trivelle-*-win64 "$portable/Trivelle"
if CAPTURE="${TRIVELLE_CAPTURES:+$TRIVELLE_CAPTURES/portable.png}" jouer "$portable/Trivelle" "$portable/Trivelle"; then
  ok "portable copy in C:\\Jeux d'été\\Trivelle played a game and kept its history beside itself"
else
  echec "the portable copy in C:\\Jeux d'été\\Trivelle did not play a game"
fi
premiere=$(head -n 1 "$portable/Trivelle/trivelle.ini" 2>/dev/null | tr -d '\r')
attendue=$(printf 'C:\\Jeux d'"'"'\xe9t\xe9\\Trivelle\\\\dictionnaires')
[ "$premiere" = "$attendue" ] && ok "settings: the list's folder in Windows-1252" \
  || echec "settings' first line is '$(printf '%s' "$premiere" | od -c | head -n 2 | tr -s ' ')'"

echo "installer and portable: $echecs failure(s)"
[ "$echecs" -eq 0 ]
