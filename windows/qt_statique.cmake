# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# trivelle_plugins_qt(target [HORS_ECRAN]): the plugins that a static Qt cannot load at
# run time, linked into the executable: the Windows platform and style, and with
# HORS_ECRAN the offscreen platform that the window tests run on. Nothing to do with a
# shared Qt (Debian's, or a Windows developer's usual install), which loads its plugins.
get_target_property(trivelle_type_qt Qt6::Core TYPE)
if(WIN32 AND trivelle_type_qt STREQUAL "STATIC_LIBRARY")
  set(TRIVELLE_QT_STATIQUE ON)
endif()

function(trivelle_plugins_qt cible)
  if(NOT TRIVELLE_QT_STATIQUE)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "HORS_ECRAN" "" "")
  set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
  if(arg_HORS_ECRAN)
    list(APPEND plugins Qt6::QOffscreenIntegrationPlugin)
  endif()
  qt_import_plugins(${cible} INCLUDE ${plugins})
endfunction()

# Resources are compiled by the build machine's rcc, which compresses with zstd where
# its Qt has it; the Qt of the target may not read zstd (this Windows build does not).
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_AUTORCC_OPTIONS --no-zstd)
endif()
