#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for WebAssembly (Debian's emscripten) from Debian's own
# qtbase source, and prints the folder it is installed in.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../outils/qt_croise.sh"
. "$ici/emscripten.sh"

# Only what the page uses: Core, Gui (WebGL) and Widgets. A page has no processes, no
# threads here, no local sockets and no D-Bus; the tests that run in the browser's engine
# are the Qt-free ones, so no QtTest either.
construire_qt "${TRIVELLE_QT_WEB:-$racine_cache/qt-$version_qt-wasm}" web \
  -platform wasm-emscripten -qt-host-path /usr \
  -static -release -optimize-size \
  -nomake examples -nomake tests \
  -no-feature-thread \
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-zstd \
  -no-dbus -no-icu -no-sql-sqlite -no-feature-sql \
  -no-feature-network -no-feature-testlib -no-feature-concurrent -no-feature-printsupport \
  -no-feature-xml \
  "${options_reduites[@]}" \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_emscripten" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
