#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows suite under Wine: every test program of the cross build, then the installer
# and the portable zip played for real (tests/windows/installateur.sh). Wine runs in a
# prefix of its own, made here and thrown away at the end, with its own wineserver, which
# alone is stopped.
set -euo pipefail
build=$(realpath "${1:?usage: tester.sh BUILD_WINDOWS}")
ici=$(cd "$(dirname "$0")" && pwd)

travail=$(mktemp -d /tmp/trivelle-wine.XXXXXX)
export WINEPREFIX="$travail/prefixe" WINEDEBUG=-all LANG=C.UTF-8
finir() {
  wineserver -k 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT

echo "Wine prefix: $WINEPREFIX"
# No display for the prefix's first start: the suite runs on Qt's offscreen platform.
DISPLAY= wineboot -i >/dev/null 2>&1

cd "$build"
statut=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 || statut=1
bash "$ici/../tests/windows/installateur.sh" "$build" || statut=1
qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' CMakeCache.txt)
bash "$ici/../tests/windows/licences.sh" "$build" "$qt" || statut=1
bash "$ici/../tests/windows/installateur_francais.sh" "$build" || statut=1
exit $statut
