#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qtbase source, at the version of the Linux Qt that the host tools (moc,
# rcc, uic) come from, and prints the folder it is installed in.
#
# The cache counts only once it holds the mark written after the install, so a build
# that was stopped half way is started again rather than taken for a finished one.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
# version_qt, racine_cache, recuperer_source: shared with the WebAssembly build.
. "$ici/../outils/source_qt.sh"
cache=${TRIVELLE_QT_WINDOWS:-$racine_cache/qt-$version_qt-mingw64}

# The notices that the built Qt's licences ask to ship with it, from its source, into
# the cache (windows/licences_qt.py); the program's zip and installer carry them.
copier_licences() {
  rm -rf "$cache/licences.travail"
  python3 "$ici/licences_qt.py" "$1" "$cache/licences.travail" >&2
  rm -rf "$cache/licences"
  mv "$cache/licences.travail" "$cache/licences"
}

if [ -f "$cache/.complet" ]; then
  # A Qt built before the cache kept its notices: only the source is fetched again (a
  # minute), for them; the build stays as it is.
  if [ ! -f "$cache/licences/composants.txt" ]; then
    echo "Fetching the source of qt6-base $version_paquet for its licences" >&2
    travail=$(mktemp -d "$cache.licences-source.XXXXXX")
    trap 'rm -rf "$travail"' EXIT
    copier_licences "$(recuperer_source "$travail")"
  fi
  echo "$cache"
  exit 0
fi

mkdir -p "$(dirname "$cache")"
travail="$cache.travail"
rm -rf "$travail" "$cache"
echo "Fetching the source of qt6-base $version_paquet" >&2
source_qt=$(recuperer_source "$travail")

# Only what the game and its tests use: Core, Gui, Widgets, Network (local sockets),
# Test, the Windows and offscreen platforms. Debian's copy lacks the bundled
# IAccessible2, wintab and SQLite sources, so what needs them is off.
mkdir -p "$travail/build"
cd "$travail/build"
"$source_qt/configure" \
  -prefix "$cache" \
  -release -static -static-runtime -optimize-size \
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
  -qt-host-path /usr \
  -nomake examples -nomake tests \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
  -no-opengl -no-dbus -no-icu -no-sql-sqlite -no-feature-sql \
  -no-feature-tabletevent -no-feature-concurrent -no-feature-printsupport \
  -no-feature-xml -no-feature-vulkan \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ici/mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
copier_licences "$source_qt"

touch "$cache/.complet"
cd /
rm -rf "$travail"
echo "$cache"
