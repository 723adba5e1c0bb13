// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/premier_plan.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// How long the window manager may take to grant an activation before the taskbar entry
// is flagged instead.
constexpr int DELAI_ACTIVATION_MS = 500;
}   // namespace

void AmenerAuPremierPlan(QWidget& fenetre)
{
    QWidget* cible = nullptr;
    if (fenetre.isVisible()) {
        if (fenetre.isMinimized())
            fenetre.setWindowState((fenetre.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        fenetre.raise();
        fenetre.activateWindow();
        cible = &fenetre;
    }
    // A box or dialog open over the window (or before it, during its start-up) is what the
    // player has to answer.
    if (QWidget* boite = QApplication::activeModalWidget(); boite && boite != &fenetre) {
        boite->raise();
        boite->activateWindow();
        cible = boite;
    }
    if (!cible) return;
    QTimer::singleShot(DELAI_ACTIVATION_MS, cible, [cible = QPointer<QWidget>(cible)] {
        if (cible && cible->isVisible() && !cible->isActiveWindow()) QApplication::alert(cible);
    });
}
