#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Qt for another system (windows/, web/): a static Qt
# built once from Debian's own qtbase source, at the version of the Linux Qt whose host
# tools (moc, rcc, uic) the cross build uses, into a cache of the user's. apt is given a
# deb-src entry in a scratch folder of its own; the system's sources are only read.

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

# The notices that the built Qt's licences ask to ship with it, from its source $1, into
# the cache $2 (windows/licences_qt.py, for the system $3): the program carries them.
copier_licences() {
  rm -rf "$2/licences.travail"
  python3 "$(dirname "${BASH_SOURCE[0]}")/../windows/licences_qt.py" "$1" "$2/licences.travail" "$3" >&2
  rm -rf "$2/licences"
  mv "$2/licences.travail" "$2/licences"
}

# What neither the game nor its tests use, left out of both cross builds: each feature
# off is code that two cores need not compile (configure refuses a name it does not know,
# and one that another feature still needs). Widgets the game never shows; image formats
# and text formats it never reads; the network beyond local sockets. Direct2D stays: this
# Qt builds its DirectWrite font database only with it, which the Windows platform needs.
options_reduites=(
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
  -no-feature-dockwidget -no-feature-fontdialog -no-feature-wizard -no-feature-lcdnumber -no-feature-dial
  -no-feature-splashscreen -no-feature-toolbox -no-feature-keysequenceedit -no-feature-undoview
  -no-feature-columnview -no-feature-datawidgetmapper -no-feature-commandlinkbutton -no-feature-fontcombobox
  -no-feature-errormessage -no-feature-progressdialog -no-feature-syntaxhighlighter
  -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-movie -no-feature-gif -no-feature-jpeg -no-feature-imageformat_ppm -no-feature-imageformat_xbm
  -no-feature-tuiotouch -no-feature-vnc -no-feature-systemtrayicon
)
# The network's, where the network module is built at all (Windows: local sockets only).
options_reseau_reduites=(
  -no-feature-ssl -no-feature-http -no-feature-udpsocket -no-feature-dnslookup -no-feature-networkdiskcache
  -no-feature-networklistmanager -no-feature-topleveldomain -no-feature-socks5 -no-feature-networkproxy
  -no-feature-sspi -no-feature-gssapi -no-feature-brotli
)

# construire_qt CACHE SYSTEM CONFIGURE-ARGUMENTS...: prints the cache's folder, having
# built and installed Qt there first, with these arguments after -prefix, unless it is
# there already. The cache counts only once it holds the mark written after the install,
# so that a build stopped half way is started again rather than taken for a finished
# one. A cache whose notices are missing (a Qt built before it kept them) gets them
# again from the source alone (a minute); the build stays as it is.
construire_qt() {
  local cache=$1 systeme=$2
  shift 2
  # The mark holds the arguments it was built with: a cache built otherwise is built again.
  # The project's own folder is left out of it (the toolchain file's path), so that every
  # clone of the project, CI's fresh ones included, takes the same cache.
  local depot arguments
  depot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  arguments="$*"
  arguments=${arguments//"$depot"/@projet}
  if [ -f "$cache/.complet" ] && [ "$(cat "$cache/.complet")" = "$arguments" ]; then
    if [ ! -f "$cache/licences/composants.txt" ]; then
      echo "Fetching the source of qt6-base $version_paquet for its licences" >&2
      local source_licences
      source_licences=$(mktemp -d "$cache.licences-source.XXXXXX")
      copier_licences "$(recuperer_source "$source_licences")" "$cache" "$systeme"
      rm -rf "$source_licences"
    fi
    echo "$cache"
    return 0
  fi

  mkdir -p "$(dirname "$cache")"
  local debut=$SECONDS
  local travail="$cache.travail" source_qt
  rm -rf "$travail" "$cache"
  echo "Fetching the source of qt6-base $version_paquet" >&2
  source_qt=$(recuperer_source "$travail")
  mkdir -p "$travail/build"
  (
    cd "$travail/build"
    "$source_qt/configure" -prefix "$cache" "$@" >&2
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
  )
  copier_licences "$source_qt" "$cache" "$systeme"
  # How long the build took, for .ci/run's summary.
  echo $((SECONDS - debut)) > "$cache/.duree"
  printf '%s' "$arguments" > "$cache/.complet"
  rm -rf "$travail"
  echo "$cache"
}
