# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages, made by CPack from the install rules (make windows):
#   trivelle-<version>-win64.zip        a portable folder
#   trivelle-<version>-win64-setup.exe  an NSIS installer into Program Files\Trivelle, with
#                                        a Start-menu entry, an optional desktop shortcut
#                                        and an uninstaller listed in the installed programs
set(CPACK_PACKAGE_NAME Trivelle)
set(CPACK_PACKAGE_VENDOR Trivelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trivelle, jeu de mots")
set(CPACK_PACKAGE_FILE_NAME trivelle-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Trivelle)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Trivelle)
set(CPACK_PACKAGE_EXECUTABLES trivelle Trivelle)
set(CPACK_CREATE_DESKTOP_LINKS trivelle)
set(CPACK_STRIP_FILES ON)

# A 64-bit installer for a 64-bit program: it sees the 64-bit Program Files and registry,
# and runs where 32-bit programs cannot (Wine without its 32-bit part).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Trivelle)
set(CPACK_NSIS_PACKAGE_NAME Trivelle)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/trivelle.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/trivelle.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME trivelle.exe)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The installer's script is the project's own (windows/nsis/NSIS.template.in): its texts in
# French and in English, no PATH page, the desktop shortcut and the first start offered
# on the last page.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# The licence page: a short summary in the installer's language, then the GPL's text. NSIS
# reads a text file in UTF-8 when it starts with a byte-order mark, as the summaries do.
foreach(langue fr en)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/licence_resume_${langue}.txt resume)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/../COPYING gpl)
  string(TOUPPER ${langue} LANGUE)
  set(CPACK_TRIVELLE_LICENCE_${LANGUE} ${CMAKE_BINARY_DIR}/licence_installateur_${langue}.txt)
  file(CONFIGURE OUTPUT ${CPACK_TRIVELLE_LICENCE_${LANGUE}} CONTENT "@resume@@gpl@" @ONLY)
endforeach()

# One file name per generator: the installer ends in -setup.exe.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_noms.cmake)
set(CPACK_GENERATOR "ZIP;NSIS")
include(CPack)
