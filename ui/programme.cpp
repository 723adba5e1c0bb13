#include "ui/programme.h"

#include <QApplication>

#include "ui/fenetre.h"
#include "ui/signaux.h"

int ExecuterFenetre(TForm1& fenetre)
{
    // Before the start-up: a signal that comes while it runs waits in the socket until the
    // event loop, where the window knows whether it has anything to save.
    InstallerArretParSignaux([&fenetre](int signal) {
        fenetre.FinParSignal();
        TerminerParSignal(signal);
    });
    fenetre.Proteger([&fenetre] { fenetre.FormCreate(&fenetre); });
    fenetre.show();
    return QApplication::exec();
}
