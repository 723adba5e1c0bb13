#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Qt for another system (windows/, web/): Debian's own
# qtbase source, at the version of the Linux Qt whose host tools (moc, rcc, uic) the cross
# build uses. apt is given a deb-src entry in a scratch folder of its own; the system's
# sources are only read.

version_paquet=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # 6.4.2+dfsg-10
version_qt=${version_paquet%%+*}                                  # 6.4.2
# The user's cache, also when HOME is not set (a bare CI environment).
maison=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
racine_cache=${XDG_CACHE_HOME:-$maison/.cache}/trivelle

# Fetches the source into $1/source (apt's state in $1/apt) and prints the unpacked folder.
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

  local options_apt=(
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
