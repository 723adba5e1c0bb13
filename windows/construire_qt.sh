#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qtbase source, at the version of the Linux Qt that the host tools (moc,
# rcc, uic) come from, and prints the folder it is installed in.
#
# The cache counts only once it holds the mark written after the install, so a build
# that was stopped half way is started again rather than taken for a finished one.
# apt is given a deb-src entry in a scratch folder of its own; the system's sources are
# only read.
set -euo pipefail

version_paquet=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # 6.4.2+dfsg-10
version_qt=${version_paquet%%+*}                                  # 6.4.2
# The user's cache, also when HOME is not set (a bare CI environment).
maison=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
racine_cache=${XDG_CACHE_HOME:-$maison/.cache}/trivelle
cache=${TRIVELLE_QT_WINDOWS:-$racine_cache/qt-$version_qt-mingw64}

ici=$(cd "$(dirname "$0")" && pwd)

# Fetches Debian's qtbase source into $1/source (apt's state in $1/apt) and prints the
# unpacked folder.
recuperer_source() {
  local travail=$1
  mkdir -p "$travail/apt/lists/partial" "$travail/apt/archives/partial" "$travail/apt/sources.list.d" "$travail/source"

# The system's binary entries, read as source entries: one-line lists and deb822 files.
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
} > "$travail/apt/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" > "$travail/apt/sources.list.d/$(basename "$f")"
done

options_apt=(
  -o Dir::Etc::SourceList="$travail/apt/sources.list"
  -o Dir::Etc::SourceParts="$travail/apt/sources.list.d"
  -o Dir::State::Lists="$travail/apt/lists"
  -o Dir::Cache="$travail/apt"
  -o Dir::Cache::archives="$travail/apt/archives"
  -o APT::Sandbox::User=root
)
  apt-get "${options_apt[@]}" update -qq >&2
  (cd "$travail/source" && apt-get "${options_apt[@]}" source -qq "qt6-base=$version_paquet" >&2)
  local source_qt
  source_qt=$(find "$travail/source" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -d "$source_qt" ] || { echo "no qt6-base source was unpacked" >&2; exit 1; }
  echo "$source_qt"
}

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
