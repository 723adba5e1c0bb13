#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices of a static Qt for Windows or for a web page, from the Qt source it is
# built from, into a folder: Qt's own licences, then one file per third-party part that
# Qt compiles into the modules this build makes (Core, Gui, Widgets, and Network and the
# Windows platform, or the WebAssembly platform and its fonts), as Qt's own
# qt_attribution.json files describe them, and an index, composants.txt, one line
# "file;name;licence" per part (read by "À propos de Trivelle").
#   licences_qt.py QT_SOURCE DESTINATION [windows|web]
import json
import pathlib
import sys

source = pathlib.Path(sys.argv[1])
destination = pathlib.Path(sys.argv[2])
destination.mkdir(parents=True, exist_ok=True)

# Parts that this build does not compile: other platforms, features switched off in
# construire_qt.sh, Qt's build tools, and the test library, which the game does not ship.
EXCLUS = ("src/3rdparty/android", "src/3rdparty/xcb", "src/3rdparty/forkfd",
          "src/3rdparty/VulkanMemoryAllocator", "src/3rdparty/gradle", "src/3rdparty/pixman",
          "src/dbus", "src/gui/vulkan", "src/plugins/platforms/cocoa",
          "src/corelib/kernel", "src/testlib")
if (sys.argv[3] if len(sys.argv) > 3 else "windows") == "web":
    # The page draws with WebGL and has no Network module.
    EXCLUS += ("src/network", "src/3rdparty/libpsl")
else:
    # No OpenGL on Windows, and not the page's fonts.
    EXCLUS += ("src/3rdparty/wasm", "src/gui/opengl")

lignes = []
licences_qt = source / "LICENSES"
qt = "\n\n".join((licences_qt / f).read_text(encoding="utf-8", errors="replace")
                 for f in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt", "GPL-2.0-only.txt", "Qt-GPL-exception-1.0.txt"))
(destination / "Qt.txt").write_text(
    "Qt 6 (qtbase), The Qt Company Ltd and other contributors.\n"
    "Licence: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only\n\n" + qt, encoding="utf-8")
lignes.append("Qt.txt;Qt 6;LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only")

for fichier in sorted(source.glob("src/**/qt_attribution.json")):
    dossier = fichier.parent
    relatif = dossier.relative_to(source).as_posix()
    if any(relatif == e or relatif.startswith(e + "/") for e in EXCLUS):
        continue
    donnees = json.loads(fichier.read_text(encoding="utf-8"), strict=False)
    for partie in donnees if isinstance(donnees, list) else [donnees]:
        ident = partie.get("Id") or dossier.name
        noms = partie.get("LicenseFiles") or ([partie["LicenseFile"]] if partie.get("LicenseFile") else [])
        textes = [(dossier / n).read_text(encoding="utf-8", errors="replace") for n in noms if (dossier / n).is_file()]
        if not textes:
            # No file of its own: the licence's standard text, from Qt's LICENSES.
            for i in str(partie.get("LicenseId", "")).replace("(", " ").replace(")", " ").split():
                if (licences_qt / f"{i}.txt").is_file():
                    textes.append((licences_qt / f"{i}.txt").read_text(encoding="utf-8", errors="replace"))
        nom = partie.get("Name", ident).replace(";", ",")
        licence = str(partie.get("LicenseId") or partie.get("License", "")).replace(";", ",")
        tete = f"{nom}\n{partie.get('Copyright', '').strip()}\nLicence: {licence}\n\n"
        (destination / f"{ident}.txt").write_text(tete + "\n\n".join(textes), encoding="utf-8")
        lignes.append(f"{ident}.txt;{nom};{licence}")

(destination / "composants.txt").write_text("\n".join(lignes) + "\n", encoding="utf-8")
