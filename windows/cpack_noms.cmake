# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack once per generator.
if(CPACK_GENERATOR STREQUAL "NSIS" AND NOT CPACK_PACKAGE_FILE_NAME MATCHES "-setup$")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
