// The program with a stopwatch: runs it as usual, and once the window with
// the command line's puzzle has been painted prints the milliseconds since
// the start of main() and quits. The start-up benchmark runs it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "app/QtProgramma.h"
#include "windows/QtHoofdVenster.h"

int main(int argc, char** argv)
{
    QElapsedTimer klok;
    klok.start();
    return tr::DraaiProgramma(argc, argv, [&](tr::THoofdForm& venster) {
        QTimer::singleShot(0, &venster, [&] {
            venster.repaint();
            std::printf("%.1f\n", static_cast<double>(klok.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}
