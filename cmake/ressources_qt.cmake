# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Files from Debian's packages carried inside the program, where the system it runs on
# has no copy of them (Windows, a web page).

# trivelle_traductions_qt(target): Qt's own boxes and dialogs in French, from Debian's
# translations of the same Qt version, as a resource (main() reads :/traductions).
function(trivelle_traductions_qt cible)
  find_file(TRIVELLE_QTBASE_FR qtbase_fr.qm
            PATHS /usr/share/qt6/translations ${QT6_INSTALL_PREFIX}/translations
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT TRIVELLE_QTBASE_FR)
    message(WARNING "qtbase_fr.qm not found (Debian package qt6-translations-l10n): Qt's dialogs will speak English")
    return()
  endif()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/traductions.qrc)
  file(WRITE ${qrc} "<RCC><qresource prefix=\"/traductions\"><file alias=\"qtbase_fr.qm\">${TRIVELLE_QTBASE_FR}</file></qresource></RCC>\n")
  target_sources(${cible} PRIVATE ${qrc})
endfunction()

# trivelle_polices(target): Liberation Sans, regular and bold, as a resource (:/polices),
# for a system without the fonts the design is measured in.
function(trivelle_polices cible)
  set(dossier /usr/share/fonts/truetype/liberation)
  foreach(fichier LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
    if(NOT EXISTS ${dossier}/${fichier})
      message(FATAL_ERROR "${dossier}/${fichier} not found (Debian package fonts-liberation)")
    endif()
    string(APPEND entrees "<file alias=\"${fichier}\">${dossier}/${fichier}</file>")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/polices.qrc)
  file(WRITE ${qrc} "<RCC><qresource prefix=\"/polices\">${entrees}</qresource></RCC>\n")
  target_sources(${cible} PRIVATE ${qrc})
endfunction()
