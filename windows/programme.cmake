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

# Qt's own boxes and dialogs in French: Windows has no system copy of Qt's translations,
# so the program carries Debian's (the same Qt version) as a resource.
find_file(TRIVELLE_QTBASE_FR qtbase_fr.qm
          PATHS /usr/share/qt6/translations ${QT6_INSTALL_PREFIX}/translations
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(TRIVELLE_QTBASE_FR)
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/traductions.qrc)
  file(WRITE ${qrc} "<RCC><qresource prefix=\"/traductions\"><file alias=\"qtbase_fr.qm\">${TRIVELLE_QTBASE_FR}</file></qresource></RCC>\n")
  target_sources(trivelle PRIVATE ${qrc})
else()
  message(WARNING "qtbase_fr.qm not found (Debian package qt6-translations-l10n): Qt's dialogs will speak English")
endif()

trivelle_plugins_qt(trivelle)

# Installed and portable layout: everything in one folder.
install(TARGETS trivelle RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dictionnaires/ DESTINATION dictionnaires)
install(FILES ${CMAKE_SOURCE_DIR}/windows/LISEZMOI.txt DESTINATION .)
