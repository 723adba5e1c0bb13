#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qtbase source, at the version of the Linux Qt that the host tools (moc,
# rcc, uic) come from, and prints the folder it is installed in.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
# version_qt, racine_cache, construire_qt: shared with the WebAssembly build.
. "$ici/../outils/qt_croise.sh"

# Only what the game and its tests use: Core, Gui, Widgets, Network (local sockets),
# Test, the Windows and offscreen platforms. Debian's copy lacks the bundled
# IAccessible2, wintab and SQLite sources, so what needs them is off.
construire_qt "${TRIVELLE_QT_WINDOWS:-$racine_cache/qt-$version_qt-mingw64}" windows \
  -release -static -static-runtime -optimize-size \
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
  -qt-host-path /usr \
  -nomake examples -nomake tests \
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz \
  -no-opengl -no-dbus -no-icu -no-sql-sqlite -no-feature-sql \
  -no-feature-tabletevent -no-feature-concurrent -no-feature-printsupport \
  -no-feature-xml -no-feature-vulkan \
  "${options_reduites[@]}" "${options_reseau_reduites[@]}" \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ici/mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
