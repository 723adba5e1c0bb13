// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a desktop the disk keeps what was flushed to it: nothing more to do.

#include "data/fichiers_plateforme.h"

void fichiers_plateforme::Conserver() {}
