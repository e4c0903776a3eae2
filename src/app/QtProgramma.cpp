/*
 * Sets up the application, shows the main window, opens the puzzle and runs the event loop until
 * the program quits. Both public functions go through Draai and differ only in where the puzzle's
 * name comes from.
 */
#include "app/QtProgramma.h"

#include <QApplication>
#include <optional>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtIconen.h"

namespace tr {

namespace {

// `puzzel` absent: the first argument the toolkit leaves over.
int Draai(int& argc, char** argv, std::optional<std::string> puzzel, const std::function<void(THoofdForm&)>& naStart)
{
    // QApplication keeps a reference to argc and removes the options it knows, so the arguments
    // are read back from it below.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tegelraadsel");
    QApplication::setOrganizationName("Tile Riddle");
    QApplication::setWindowIcon(ProgrammaIcoon());

    if (!puzzel) {
        const QStringList argumenten = QCoreApplication::arguments();
        puzzel = argumenten.size() > 1 ? argumenten.at(1).toStdString() : std::string();
    }
    // Declared after app, so the window is destroyed before it.
    THoofdForm venster(std::make_unique<QtInstellingen>(), QCoreApplication::applicationDirPath().toStdString());
    venster.show();
    if (!puzzel->empty()) venster.OpenBijStart(*puzzel);
    // The event loop is not running yet; a callback that wants to quit has to queue that.
    if (naStart) naStart(venster);
    return QApplication::exec();
}

}  // namespace

int DraaiProgramma(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart)
{
    return Draai(argc, argv, std::nullopt, naStart);
}

int DraaiProgramma(int argc, char** argv, const std::string& puzzel, const std::function<void(THoofdForm&)>& naStart)
{
    return Draai(argc, argv, puzzel, naStart);
}

}  // namespace tr
