#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for WebAssembly (Debian's emscripten) from Debian's own
# qtbase source, and prints the folder it is installed in. As for Windows, the cache
# counts only once it holds the mark written after the install.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../outils/source_qt.sh"
. "$ici/emscripten.sh"
cache=${TRIVELLE_QT_WEB:-$racine_cache/qt-$version_qt-wasm}

# The notices the built Qt's licences ask to ship with it, as for Windows.
copier_licences() {
  rm -rf "$cache/licences.travail"
  python3 "$ici/../windows/licences_qt.py" "$1" "$cache/licences.travail" web >&2
  rm -rf "$cache/licences"
  mv "$cache/licences.travail" "$cache/licences"
}

if [ -f "$cache/.complet" ]; then
  # Notices lost or never made: only the source is fetched again (a minute), for them.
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

# Only what the page uses: Core, Gui (WebGL) and Widgets. A page has no processes, no
# threads here, no local sockets and no D-Bus; the tests that run in the browser's engine
# are the Qt-free ones, so no QtTest either.
mkdir -p "$travail/build"
cd "$travail/build"
"$source_qt/configure" \
  -platform wasm-emscripten -qt-host-path /usr \
  -prefix "$cache" \
  -static -release -optimize-size \
  -nomake examples -nomake tests \
  -no-feature-thread \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -no-zstd \
  -no-dbus -no-icu -no-sql-sqlite -no-feature-sql \
  -no-feature-network -no-feature-testlib -no-feature-concurrent -no-feature-printsupport \
  -no-feature-xml \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_emscripten" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
copier_licences "$source_qt"

touch "$cache/.complet"
cd /
rm -rf "$travail"
echo "$cache"
