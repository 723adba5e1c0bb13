// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable GoogleTest messages for the Qt values, and the window's own, that the window
// tests compare.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

#include "ui/plateforme/plateforme.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os)
{
    if (!c.isValid()) *os << "invalid colour";
    else *os << "RGB(" << c.red() << ',' << c.green() << ',' << c.blue() << ')';
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(ChoixFinPartie choix, std::ostream* os)
{
    *os << (choix == ChoixFinPartie::Continuer      ? "Continuer"
            : choix == ChoixFinPartie::RechercheWeb ? "RechercheWeb"
                                                    : "Quitter");
}
