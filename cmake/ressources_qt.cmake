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
  # Rewritten only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/traductions\"><file alias=\"qtbase_fr.qm\">${TRIVELLE_QTBASE_FR}</file></qresource></RCC>\n")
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
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/polices\">${entrees}</qresource></RCC>\n")
  target_sources(${cible} PRIVATE ${qrc})
endfunction()

# trivelle_avis(destination ["file|name|licence|file to copy"]...): the notices that the
# licences of what a program built on a static Qt carries ask to ship with it, in the
# folder destination: the game's own licence, the Qt's and those of the libraries it
# bundles (kept with the Qt build, outils/qt_croise.sh), then each further part given as
# "file|name|licence|file to copy". composants.txt lists them all for "À propos de
# Trivelle".
function(trivelle_avis destination)
  set(licences_qt ${QT6_INSTALL_PREFIX}/licences)
  if(NOT EXISTS ${licences_qt}/composants.txt)
    get_filename_component(licences_qt ${Qt6_DIR}/../../../licences ABSOLUTE)
  endif()
  if(NOT EXISTS ${licences_qt}/composants.txt)
    message(FATAL_ERROR "The static Qt has no notices in ${licences_qt}: run its construire_qt.sh again")
  endif()
  file(REMOVE_RECURSE ${destination})
  file(COPY ${licences_qt}/ DESTINATION ${destination})
  file(READ ${licences_qt}/composants.txt composants_qt)
  configure_file(${CMAKE_SOURCE_DIR}/COPYING ${destination}/Trivelle.txt COPYONLY)
  set(index "Trivelle.txt;Trivelle;GPL-3.0-or-later\n${composants_qt}")
  foreach(partie ${ARGN})
    string(REPLACE "|" ";" champs "${partie}")
    list(GET champs 0 fichier)
    list(GET champs 1 nom)
    list(GET champs 2 licence)
    list(GET champs 3 copie)
    configure_file(${copie} ${destination}/${fichier} COPYONLY)
    string(APPEND index "${fichier};${nom};${licence}\n")
  endforeach()
  file(WRITE ${destination}/composants.txt "${index}")
endfunction()
