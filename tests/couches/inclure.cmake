# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCOMPILATEUR=... -DDOSSIERS=a|b -DPROPRE=x.h -DINTERDIT=y.h -DTRAVAIL=folder -P inclure.cmake
string(REPLACE "|" ";" dossiers "${DOSSIERS}")
set(options)
foreach(dossier ${dossiers})
  list(APPEND options "-I${dossier}")
endforeach()
file(MAKE_DIRECTORY "${TRAVAIL}")

function(preprocesser entete resultat sortie)
  # Beside no source file, so that only the include folders can find the header.
  file(WRITE "${TRAVAIL}/essai.cpp" "#include \"${entete}\"\n")
  execute_process(COMMAND "${COMPILATEUR}" -std=c++20 -E ${options} "${TRAVAIL}/essai.cpp"
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE erreurs)
  set(${resultat} ${code} PARENT_SCOPE)
  set(${sortie} "${erreurs}" PARENT_SCOPE)
endfunction()

preprocesser("${PROPRE}" code erreurs)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROPRE} not found with the folders ${dossiers}:\n${erreurs}")
endif()
preprocesser("${INTERDIT}" code erreurs)
if(code EQUAL 0)
  message(FATAL_ERROR "${INTERDIT} is reachable with the folders ${dossiers}")
endif()
# The include line itself must be what fails: a header found that then misses one of
# its own (Qt's, without Qt's folders) would fail too, but it was reached.
string(REPLACE "." "\\." motif "${INTERDIT}")
if(NOT erreurs MATCHES "essai\\.cpp:1:[0-9]+: fatal error: '?${motif}'?(: No such file| file not found)")
  message(FATAL_ERROR "${INTERDIT} is reachable with the folders ${dossiers}:\n${erreurs}")
endif()
