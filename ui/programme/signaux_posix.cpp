// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ending signals on POSIX systems, through a socket pair into the event loop.

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ui/programme/signaux.h"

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
