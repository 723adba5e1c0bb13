// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Brings a window forward: restored if minimised (maximised stays maximised), raised and
// activated, with a box or dialog open over it; when the platform refuses the activation
// (a program not in front may not take the focus), its taskbar entry is flagged. A window
// that is not shown yet (its start-up asks for a list) stays hidden: only its box comes.
void AmenerAuPremierPlan(QWidget& fenetre);
