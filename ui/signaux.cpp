// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/signaux.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <QMetaObject>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef _WIN32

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

#else

namespace {

constexpr int SIGNAUX_ARRET[] = {SIGTERM, SIGHUP, SIGINT};

int prises[2] = {-1, -1};   // [0] written by the handler, [1] read by the notifier

extern "C" void SurSignal(int signal)
{
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int erreur = errno;
    const unsigned char numero = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t ecrit = ::write(prises[0], &numero, 1);
    errno = erreur;
}

void RetablirActionsParDefaut()
{
    for (int s : SIGNAUX_ARRET) std::signal(s, SIG_DFL);
}

}   // namespace

bool InstallerArretParSignaux(std::function<void(int)> arret)
{
    if (prises[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, prises) != 0) return false;
    // A full socket never blocks the handler: one waiting byte is enough to wake the loop.
    ::fcntl(prises[0], F_SETFL, ::fcntl(prises[0], F_GETFL) | O_NONBLOCK);

    auto* notification = new QSocketNotifier(prises[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notification, &QSocketNotifier::activated, notification, [notification, arret] {
        unsigned char numero = 0;
        if (::read(prises[1], &numero, 1) != 1) return;
        notification->setEnabled(false);
        RetablirActionsParDefaut();
        if (arret) arret(numero);
    });

    struct sigaction action {};
    action.sa_handler = SurSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : SIGNAUX_ARRET) {
        if (::sigaction(s, &action, nullptr) != 0) {
            RetablirActionsParDefaut();
            return false;
        }
    }
    return true;
}

void TerminerParSignal(int signal)
{
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);   // a signal that the process blocks
}

#endif
