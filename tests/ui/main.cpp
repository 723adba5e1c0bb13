// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI tests run on Qt's offscreen platform unless the environment names another one
// (xcb for a look at the real window). The offscreen screens are those of ecrans.json: a
// primary 1920 x 1080 that holds the whole window, and the other sizes players have.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!plateforme || std::strcmp(plateforme, "offscreen") == 0)
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRIVELLE_SOURCE_DIR "/tests/ui/ecrans.json");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
