// Program entry: the application, the main window, the puzzle named on the
// command line, and the event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/Opstarten.h"
#include "app/QtInstellingen.h"
#include "windows/QtHoofdVenster.h"

int main(int argc, char** argv)
{
    QElapsedTimer klok;
    klok.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vorlund Nonograms");
    QApplication::setOrganizationName("Tile Riddle");

    tr::THoofdForm venster(std::make_unique<tr::QtInstellingen>(),
                           QCoreApplication::applicationDirPath().toStdString());
    venster.show();
    const QStringList argumenten = QCoreApplication::arguments();
    if (argumenten.size() > 1) tr::OpenOpdrachtregel(venster.toepassing(), argumenten.at(1).toStdString());

    // For the start-up benchmark: report the time to the first painted
    // window and stop.
    if (qEnvironmentVariableIsSet("TEGELRAADSEL_MEET_START")) {
        QTimer::singleShot(0, &venster, [&] {
            venster.repaint();
            std::printf("%.1f\n", static_cast<double>(klok.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}
