#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a French player meets it: first the NSIS script that CPack generated
# from windows/nsis/NSIS.template.in (no PATH page, no text of CMake's template, every
# text the player reads given in French as well as in English, the French licence page
# with its summary and the GPL), then, under Wine with a French locale, Xvfb and a window
# manager, a run through every page by keyboard, the desktop shortcut ticked on the last
# page, and the uninstaller likewise. With TRIVELLE_CAPTURES=folder, each page is kept as
# a picture there.
#   installateur_francais.sh BUILD_WINDOWS   (the folder holding trivelle-*-win64-setup.exe)
# Runs in a Wine prefix of its own, made here and thrown away, whose wineserver alone is
# stopped.
set -euo pipefail
build=$(realpath "${1:?usage: installateur_francais.sh BUILD_WINDOWS}")
installateur=$(ls "$build"/trivelle-*-win64-setup.exe | head -n 1)
version=$(basename "$installateur" | sed -E 's/^trivelle-(.*)-win64-setup\.exe$/\1/')
echecs=0
ok()    { echo "ok: $*"; }
echec() { echo "ÉCHEC: $*"; echecs=$((echecs + 1)); }

# ---- 1. The generated script ---------------------------------------------------------------
script=$(find "$build/_CPack_Packages" -path '*/NSIS/project.nsi' | head -n 1)
[ -f "$script" ] || { echo "no project.nsi under $build/_CPack_Packages"; exit 1; }
sans_commentaires=$(sed '1s/^\xEF\xBB\xBF//' "$script" | grep -v '^[[:space:]]*;')
grep -qiE 'AddToPath|ModifyPath|DoNotAddToPath|system PATH|EnvVarUpdate' <<<"$sans_commentaires" \
  && echec "the script still has the PATH page" || ok "no PATH page"
grep -qE 'created using CPack|No license provided|Install Options|Choose options for' <<<"$sans_commentaires" \
  && echec "texts of CMake's own template are left" || ok "none of CMake's template texts"
# Every text of the project in both languages.
for genre in LangString LicenseLangString; do
  fr=$(sed -nE "s/^[[:space:]]*$genre[[:space:]]+([A-Za-z_]+)[[:space:]]+\\\$\\{LANG_FRENCH\\}.*/\\1/p" "$script" | sort)
  en=$(sed -nE "s/^[[:space:]]*$genre[[:space:]]+([A-Za-z_]+)[[:space:]]+\\\$\\{LANG_ENGLISH\\}.*/\\1/p" "$script" | sort)
  [ -n "$fr" ] && [ "$fr" = "$en" ] && ok "every $genre in French and in English" \
    || echec "$genre: French [$fr] and English [$en] differ"
done
# What the player reads is one of those texts, never a word written in the script itself.
affiches=$(grep -E '^[[:space:]]*(MessageBox|Caption|UninstallCaption|!define MUI_[A-Z_]*TEXT[A-Z_]*)[[:space:]]' <<<"$sans_commentaires" \
  | grep -v '\$(' || true)
[ -z "$affiches" ] && ok "every caption, box and page text is a LangString" || echec "texts written in the script: $affiches"
grep -qE '^[[:space:]]*!insertmacro MUI_LANGUAGE "French"' "$script" && ok "MUI's French pages" || echec "no French language"
licence_fr=$(sed -nE 's/^[[:space:]]*LicenseLangString[[:space:]]+[A-Za-z_]+[[:space:]]+\$\{LANG_FRENCH\}[[:space:]]+"(.*)"/\1/p' "$script")
if [ -f "$licence_fr" ] && head -c 3 "$licence_fr" | cmp -s - <(printf '\xef\xbb\xbf') \
   && grep -q 'logiciel libre' "$licence_fr" && grep -q 'GNU GENERAL PUBLIC LICENSE' "$licence_fr"; then
  ok "the French licence page: a summary, then the GPL (UTF-8)"
else
  echec "the French licence page's file $licence_fr"
fi

# ---- 2. Under Wine, in French ------------------------------------------------------------------
travail=$(mktemp -d /tmp/trivelle-fr.XXXXXX)
export WINEPREFIX="$travail/prefixe" WINEDEBUG=-all
# The French locale for this test only: made in the scratch folder when the system lacks it.
if ! locale -a 2>/dev/null | grep -qiE '^fr_FR\.utf-?8$'; then
  mkdir -p "$travail/locales"
  localedef -i fr_FR -f UTF-8 "$travail/locales/fr_FR.UTF-8" >/dev/null 2>&1 || true
  export LOCPATH="$travail/locales"
fi
{ export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8; } 2>/dev/null
for n in $(seq 70 99); do [ -e "/tmp/.X11-unix/X$n" ] || { ecran=":$n"; break; }; done
Xvfb "$ecran" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
processus=("$!")
finir() {
  wineserver -k 2>/dev/null || true
  kill "${processus[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
export DISPLAY=$ecran
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
openbox >/dev/null 2>&1 &
processus+=("$!")
wineboot -i >/dev/null 2>&1 || true
wineserver -w 2>/dev/null || true
c="$WINEPREFIX/drive_c"

page=0
# Waits for a window whose title matches, then keeps a picture of it as the next page.
attendre() {
  local motif=$1 id=""
  for _ in $(seq 240); do
    id=$(xdotool search --onlyvisible --name "$motif" 2>/dev/null | tail -n 1) && [ -n "$id" ] && break
    sleep 0.5
  done
  [ -n "$id" ] || return 1
  fenetre=$id
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 1.5
  return 0
}
capturer() {
  page=$((page + 1))
  [ -n "${TRIVELLE_CAPTURES:-}" ] && mkdir -p "$TRIVELLE_CAPTURES" \
    && import -window root "$TRIVELLE_CAPTURES/$(printf '%02d' $page)-$1.png" 2>/dev/null || true
}
touche() { xdotool key --window "$fenetre" "$@" 2>/dev/null || true; sleep 1.5; }

(cd "$(dirname "$installateur")" && exec wine "$(basename "$installateur")" >/dev/null 2>&1) &
titre="Installation de Trivelle $version"
if attendre "^$titre\$"; then
  ok "the installer's caption: $titre"
  capturer bienvenue;  touche Return
  capturer licence;    touche Return   # "J'accepte"
  capturer dossier;    touche Return   # "Installer"
  attendre "^$titre\$" || true
  sleep 3
  # The last page: "Lancer Trivelle" ticked and holding the keyboard, "Créer un raccourci
  # sur le bureau" not ticked; Tab reaches it, Space ticks it.
  capturer fin
  touche Tab; touche space
  capturer fin-raccourci
  touche Return
else
  echec "no window titled \"$titre\" (the installer does not speak French)"
fi
for _ in $(seq 30); do pgrep -f 'trivelle-.*-setup' >/dev/null || break; sleep 1; done
programme="$c/Program Files/Trivelle"
[ -f "$programme/trivelle.exe" ] && ok "installed in Program Files\\Trivelle" || echec "nothing installed"
find "$c/users" -maxdepth 3 -iname 'Trivelle.lnk' -path '*esktop*' 2>/dev/null | grep -q . \
  && ok "the desktop shortcut" || echec "no desktop shortcut"
find "$c/ProgramData/Microsoft/Windows/Start Menu" -iname 'Désinstaller Trivelle.lnk' 2>/dev/null | grep -q . \
  && ok "the Start menu's \"Désinstaller Trivelle\"" || echec "no French uninstall entry in the Start menu"
wine taskkill /F /IM trivelle.exe >/dev/null 2>&1 || true

# ---- 3. The uninstaller, in French -----------------------------------------------------------
if [ -f "$programme/Uninstall.exe" ]; then
  (cd "$programme" && exec wine Uninstall.exe >/dev/null 2>&1) &
  if attendre '^Désinstallation de Trivelle'; then
    ok "the uninstaller's caption: Désinstallation de Trivelle"
    capturer desinstallation; touche Return   # "Désinstaller"
    attendre '^Désinstallation de Trivelle' || true
    sleep 3
    capturer desinstallation-fin; touche Return
  else
    capturer desinstallation-introuvable
    echec "no window titled \"Désinstallation de Trivelle\": $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
  fi
  for _ in $(seq 30); do [ -f "$programme/trivelle.exe" ] || break; sleep 1; done
  [ -f "$programme/trivelle.exe" ] && echec "the uninstaller left trivelle.exe" || ok "uninstalled"
fi

[ $echecs -eq 0 ] && echo "The French installer: every check passed." || echo "The French installer: $echecs failure(s)."
exit $((echecs > 0))
