#include "app/QtProgramma.h"

#include <QApplication>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtIconen.h"

namespace tr {

int DraaiProgramma(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tegelraadsel");
    QApplication::setOrganizationName("Tile Riddle");
    QApplication::setWindowIcon(ProgrammaIcoon());

    THoofdForm venster(std::make_unique<QtInstellingen>(), QCoreApplication::applicationDirPath().toStdString());
    venster.show();
    const QStringList argumenten = QCoreApplication::arguments();
    if (argumenten.size() > 1) venster.OpenBijStart(argumenten.at(1).toStdString());
    if (naStart) naStart(venster);
    return QApplication::exec();
}

}  // namespace tr
