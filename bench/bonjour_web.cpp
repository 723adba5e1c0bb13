// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt page: one label over the whole page. The web test times its start-up
// from the page's load to its first frame, beside the game's.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel bonjour(QStringLiteral("Bonjour"));
    bonjour.showFullScreen();
    return QApplication::exec();
}
