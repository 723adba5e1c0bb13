# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a GUI executable (no console window) carrying its icon, version
# information and manifest, Qt's French translations inside, and a flat program folder
# for the installer and the portable zip: trivelle.exe, dictionnaires\, LISEZMOI.txt.

set_target_properties(trivelle PROPERTIES WIN32_EXECUTABLE ON)

string(REPLACE "." "," version_virgules "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(TRIVELLE_VERSION_VIRGULES ${version_virgules})
set(TRIVELLE_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(TRIVELLE_ICONE ${CMAKE_SOURCE_DIR}/windows/trivelle.ico)
set(TRIVELLE_MANIFESTE ${CMAKE_CURRENT_BINARY_DIR}/trivelle.manifest)
configure_file(${CMAKE_SOURCE_DIR}/windows/trivelle.manifest ${TRIVELLE_MANIFESTE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/windows/trivelle.rc.in ${CMAKE_CURRENT_BINARY_DIR}/trivelle.rc @ONLY)
target_sources(trivelle PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/trivelle.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/trivelle.rc APPEND PROPERTY OBJECT_DEPENDS
             ${TRIVELLE_ICONE} ${TRIVELLE_MANIFESTE})

# Qt's own boxes and dialogs in French: Windows has no system copy of Qt's translations.
trivelle_traductions_qt(trivelle)
trivelle_plugins_qt(trivelle)

# Installed and portable layout: everything in one folder.
install(TARGETS trivelle RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dictionnaires/ DESTINATION dictionnaires)
install(FILES ${CMAKE_SOURCE_DIR}/windows/LISEZMOI.txt DESTINATION .)

# The notices that the licences of what the program carries ask to ship with it, in a
# LICENCES folder beside trivelle.exe, with the MinGW-w64 runtime's and GCC's runtime
# exception (Debian's notices of those packages).
if(TRIVELLE_QT_STATIQUE)
  set(licences ${CMAKE_CURRENT_BINARY_DIR}/LICENCES)
  trivelle_avis(${licences}
    "mingw-w64.txt|MinGW-w64 runtime et winpthreads|ZPL-2.1, MIT, BSD|/usr/share/doc/mingw-w64-common/copyright"
    "gcc-runtime.txt|GCC runtime (libstdc++, libgcc)|GPL-3.0-or-later WITH GCC-exception-3.1|/usr/share/doc/gcc-mingw-w64-base/copyright")
  install(DIRECTORY ${licences}/ DESTINATION LICENCES)
endif()
