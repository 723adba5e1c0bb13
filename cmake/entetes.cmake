# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# trivelle_entetes(target PUBLIC|PRIVATE folder...): the target may include the headers
# of these folders of the repository, and through the folder's own name as everywhere
# else ("rules/texte.h"). Each folder is reached through a build-tree folder that holds
# a link to it and nothing else, so that a layer sees the layers below it (by linking to
# their libraries) and never those above: the repository root is never an include folder.
#
# A quoted include is first looked up beside the including file, which does not reopen
# the root: "ui/jeu/fenetre_jeu.h" written in data/x.cpp is looked for as data/ui/jeu/fenetre_jeu.h.
#
# Where no symbolic link can be made (a Windows account without the right to make them),
# the root is used instead: the build works, but the layers are not kept apart there.
# The Linux build and the cross build from Linux always make the links.
get_filename_component(TRIVELLE_RACINE "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(trivelle_entetes cible portee)
  foreach(dossier ${ARGN})
    set(entetes "${CMAKE_BINARY_DIR}/entetes/${dossier}")
    get_property(fait GLOBAL PROPERTY trivelle_entetes_${dossier})
    if(NOT fait)
      # A folder below the root ("ui/jeu") keeps its path under the link's folder.
      get_filename_component(parent "${entetes}/${dossier}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(CREATE_LINK "${TRIVELLE_RACINE}/${dossier}" "${entetes}/${dossier}" RESULT erreur SYMBOLIC)
      if(erreur)
        message(WARNING "No symbolic link ${entetes}/${dossier} (${erreur}): headers are "
                        "included from the repository root, and the layers are not kept apart")
        set(fait "${TRIVELLE_RACINE}")
      else()
        set(fait "${entetes}")
      endif()
      set_property(GLOBAL PROPERTY trivelle_entetes_${dossier} "${fait}")
    endif()
    target_include_directories(${cible} ${portee} "${fait}")
  endforeach()
endfunction()
