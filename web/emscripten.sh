#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced before anything runs Debian's emscripten: what em++ and Qt's configure expect of
# an emscripten SDK, which Debian's package does not lay out. Sets EMSDK and NODE_PATH,
# and defines toolchain_emscripten (Debian's CMake toolchain file). Debian's
# emscripten carries its system libraries already built, in a cache it never changes.

# em++ loads acorn and the other JavaScript tools from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Qt's configure looks for $EMSDK/.emscripten and $EMSDK/upstream/emscripten/emcc.
maison_web=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache_web=${XDG_CACHE_HOME:-$maison_web/.cache}/trivelle
export EMSDK="$cache_web/emsdk"
if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
  mkdir -p "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" > "$EMSDK/.emscripten"
  ln -sf /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
fi
toolchain_emscripten=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
