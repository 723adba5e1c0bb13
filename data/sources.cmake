# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The data layer's files, by name; included by data/CMakeLists.txt and the fuzz project.
# The file system's side is one file per platform, and so is keeping the files.
set(trivelle_data_sources
  ${CMAKE_CURRENT_LIST_DIR}/atelier_liste.cpp ${CMAKE_CURRENT_LIST_DIR}/atelier_liste.h
  ${CMAKE_CURRENT_LIST_DIR}/classe.cpp ${CMAKE_CURRENT_LIST_DIR}/classe.h
  ${CMAKE_CURRENT_LIST_DIR}/deroulement_jeu.cpp ${CMAKE_CURRENT_LIST_DIR}/deroulement_jeu.h
  ${CMAKE_CURRENT_LIST_DIR}/dictee.cpp ${CMAKE_CURRENT_LIST_DIR}/dictee.h
  ${CMAKE_CURRENT_LIST_DIR}/fichiers.cpp ${CMAKE_CURRENT_LIST_DIR}/fichiers.h
  ${CMAKE_CURRENT_LIST_DIR}/fichiers_plateforme.h
  ${CMAKE_CURRENT_LIST_DIR}/historique.cpp ${CMAKE_CURRENT_LIST_DIR}/historique.h
  ${CMAKE_CURRENT_LIST_DIR}/liste_du_lien.cpp ${CMAKE_CURRENT_LIST_DIR}/liste_du_lien.h
  ${CMAKE_CURRENT_LIST_DIR}/liste_mots.cpp ${CMAKE_CURRENT_LIST_DIR}/liste_mots.h
  ${CMAKE_CURRENT_LIST_DIR}/parametres.cpp ${CMAKE_CURRENT_LIST_DIR}/parametres.h
  ${CMAKE_CURRENT_LIST_DIR}/revision.cpp ${CMAKE_CURRENT_LIST_DIR}/revision.h
  ${CMAKE_CURRENT_LIST_DIR}/session_fichiers.cpp ${CMAKE_CURRENT_LIST_DIR}/session_fichiers.h
  ${CMAKE_CURRENT_LIST_DIR}/statistiques.cpp ${CMAKE_CURRENT_LIST_DIR}/statistiques.h)
if(WIN32)
  list(APPEND trivelle_data_sources ${CMAKE_CURRENT_LIST_DIR}/fichiers_windows.cpp
       ${CMAKE_CURRENT_LIST_DIR}/conservation_disque.cpp)
elseif(EMSCRIPTEN)
  # A web page's files are POSIX ones, in memory, kept in the browser's storage.
  list(APPEND trivelle_data_sources ${CMAKE_CURRENT_LIST_DIR}/fichiers_posix.cpp
       ${CMAKE_CURRENT_LIST_DIR}/conservation_web.cpp)
else()
  list(APPEND trivelle_data_sources ${CMAKE_CURRENT_LIST_DIR}/fichiers_posix.cpp
       ${CMAKE_CURRENT_LIST_DIR}/conservation_disque.cpp)
endif()
