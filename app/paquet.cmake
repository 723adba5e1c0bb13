# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by CPack from the install rules (make deb):
# build/trivelle_<version>_<arch>.deb, installed under /usr.
set(TRIVELLE_MAINTENEUR "Trivelle <trivelle@example.org>" CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trivelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TRIVELLE_MAINTENEUR})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRIVELLE_MAINTENEUR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The install rules compute the desktop entry from the prefix: they must see /usr, with
# the staging folder given apart as DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The game's files, and what only the package holds (the command in /usr/games, the
# copyright and changelog) in place of make install's command in bin.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified paquet)

set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries from the executable; the font the window is laid out for; the opener
# of the web lookup and Qt's French dialogs are welcome but not needed to play.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game in French")
# The summary is the synopsis line; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Trivelle draws a secret French word or short expression from a word list;
the player uncovers it by clicking the letters of the alphabet, accented
letters being found through their base letter. At the end of each game the
word's definition is shown, a line is added to the history, and the word can
be looked up on the web.
.
The game comes with a list of 1461 everyday words and expressions with their
definitions; any text file of words can serve as a list.")

include(CPack)
