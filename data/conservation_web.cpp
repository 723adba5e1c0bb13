// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a web page the files live in memory, and the player's folder is mounted on the
// browser's storage (IndexedDB) by the page: after each write, the page copies what
// changed there. The page's own script does it (web/pre.js), one copy at a time; where
// nothing was mounted (the tests, run under node), there is nothing to do.

#include <emscripten.h>

#include "data/fichiers_plateforme.h"

void fichiers_plateforme::Conserver()
{
    // The script is JavaScript, which clang-format would lay out as C++.
    // clang-format off
    EM_ASM({
        if (Module['trivelleConserver']) Module['trivelleConserver']();
    });
    // clang-format on
}
