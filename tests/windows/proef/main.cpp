// The program as the desktop starts it, for the tests that run it as a
// process of its own: the same command line and start, and once the window
// is up it says on standard output what the toolkit made of the options and
// which puzzle is open. With TR_PROEF_WACHT set it then waits for a line on
// standard input before it closes its window as the user would (writing its
// settings back) and stops.

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/QtProgramma.h"
#include "windows/QtHoofdVenster.h"

int main(int argc, char** argv)
{
    return tr::DraaiOpdrachtregel(argc, argv, [](tr::THoofdForm& venster) {
        QTimer::singleShot(0, &venster, [&venster] {
            const auto& p = venster.toepassing().puzzel;
            std::printf("richting=%s\nstijl=%s\nplatform=%s\nbureaublad=%s\npuzzel=%s\n",
                        QGuiApplication::layoutDirection() == Qt::RightToLeft ? "RightToLeft" : "LeftToRight",
                        QApplication::style()->name().toUtf8().constData(),
                        QGuiApplication::platformName().toUtf8().constData(),
                        QGuiApplication::desktopFileName().toUtf8().constData(),
                        (p.BestandNaam + p.BestandExtensie).c_str());
            std::fflush(stdout);
            if (!qEnvironmentVariableIsEmpty("TR_PROEF_WACHT")) {
                std::string regel;
                std::getline(std::cin, regel);
            }
            venster.close();
            QCoreApplication::exit(0);
        });
    });
}
