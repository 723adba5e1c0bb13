// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ending requests on Windows: the console's Ctrl+C, Ctrl+Break and close.

#include <QCoreApplication>
#include <QMetaObject>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <windows.h>

#include "ui/programme/signaux.h"

namespace {

std::function<void(int)>* arret_console = nullptr;

// Windows runs this in a thread of its own. The callback is handed to the user-interface
// thread, which saves and ends the program; this thread waits meanwhile, since Windows
// ends the process as soon as it returns from a close, logoff or shutdown event.
BOOL WINAPI SurEvenementConsole(DWORD evenement)
{
    const int signal = evenement == CTRL_C_EVENT || evenement == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    static LONG deja = 0;
    if (::InterlockedExchange(&deja, 1) != 0) return FALSE;   // a second Ctrl+C: the default end
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [signal] { (*arret_console)(signal); }, Qt::QueuedConnection);
    ::Sleep(10000);
    return TRUE;
}

}   // namespace

// A console that the program was started from: Ctrl+C, Ctrl+Break and its closing. The
// end of the Windows session itself reaches the window through Qt's session signals.
bool InstallerArretParSignaux(std::function<void(int)> arret)
{
    if (arret_console) return true;
    arret_console = new std::function<void(int)>(std::move(arret));
    return ::SetConsoleCtrlHandler(SurEvenementConsole, TRUE) != 0;
}

void TerminerParSignal(int signal)
{
    std::fflush(nullptr);
    // No signal ends a Windows process as it would here: the status says which one.
    std::_Exit(128 + signal);
}
