# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules layer's files, by name; included by rules/CMakeLists.txt and the fuzz project.
set(trivelle_rules_sources
  ${CMAKE_CURRENT_LIST_DIR}/cp1252.cpp ${CMAKE_CURRENT_LIST_DIR}/cp1252.h
  ${CMAKE_CURRENT_LIST_DIR}/options.h
  ${CMAKE_CURRENT_LIST_DIR}/partie.cpp ${CMAKE_CURRENT_LIST_DIR}/partie.h
  ${CMAKE_CURRENT_LIST_DIR}/texte.cpp ${CMAKE_CURRENT_LIST_DIR}/texte.h)
