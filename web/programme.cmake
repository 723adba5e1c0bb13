# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a web page: build-web/ holds index.html (the page, its loading bar),
# trivelle.js and trivelle.wasm (the program), trivelle.data (the default list and the
# notices, packed at /dictionnaires and /LICENCES of the page's files, beside the program
# as on Windows) and licences/. Any static web server serves it.

# The notices that the licences of what the page carries ask to ship with it, with
# Liberation Sans's; licences/ is also packed for "À propos de Trivelle".
trivelle_avis(${CMAKE_BINARY_DIR}/licences
  "liberation-sans.txt|Liberation Sans (police)|OFL-1.1|/usr/share/doc/fonts-liberation/copyright")

trivelle_plugins_qt(trivelle)
qt_import_plugins(trivelle INCLUDE Qt6::QWasmIntegrationPlugin)
trivelle_traductions_qt(trivelle)
trivelle_polices(trivelle)

# Boxes and dialogs wait for the player inside the handler that opened them, as on a
# desktop: asyncify lets the program sleep there while the browser runs. Its calls go a
# few Qt event loops deep, hence a larger stack of its own.
set(trivelle_options_web
  "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536" -Os
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
  "SHELL:-s INITIAL_MEMORY=64MB" "SHELL:-s ALLOW_MEMORY_GROWTH=1")
target_link_options(trivelle PRIVATE ${trivelle_options_web}
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/dictionnaires@/dictionnaires"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/licences@/LICENCES")
set_property(TARGET trivelle APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
set(PROGRAMME trivelle)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html.in ${CMAKE_BINARY_DIR}/index.html @ONLY)

# The yardstick of the start-up's time (tests/web/navigateur.py): a page that shows one
# label, built, linked and loaded the same way.
add_executable(trivelle_bonjour ${CMAKE_SOURCE_DIR}/bench/bonjour_web.cpp)
target_link_libraries(trivelle_bonjour PRIVATE Qt6::Widgets)
set_target_properties(trivelle_bonjour PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bonjour
                                                  OUTPUT_NAME bonjour)
qt_import_plugins(trivelle_bonjour INCLUDE Qt6::QWasmIntegrationPlugin)
target_link_options(trivelle_bonjour PRIVATE ${trivelle_options_web})
set(PROGRAMME bonjour)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html.in ${CMAKE_BINARY_DIR}/bonjour/index.html @ONLY)

