#include "app/QtProgramma.h"

#include <QApplication>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "files/SqliteVoortgang.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtIconen.h"

namespace tr {

namespace {

// The store in the user's data folder (XDG_DATA_HOME), handed to the window
// with what opening it said; a store that cannot be used leaves the window
// without one.
void OpenVoortgang(THoofdForm& venster, SqliteVoortgang& voortgang)
{
    const std::string pad = VoortgangPadUitOmgeving();
    const VoortgangReden reden = voortgang.Open(pad);
    std::vector<VoortgangStand> achtergelaten;
    if (voortgang.IsOpen()) {
        const auto nu = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        voortgang.BeginSessie(static_cast<long>(getpid()), nu.count(), achtergelaten);
    }
    const std::string plek = reden == VoortgangReden::Beschadigd && !voortgang.ApartGezet().empty() ? voortgang.ApartGezet() : pad;
    venster.ZetVoortgang(voortgang.IsOpen() ? &voortgang : nullptr, reden, plek, achtergelaten);
}

// `puzzel` absent: the first argument the toolkit leaves over.
int Draai(int& argc, char** argv, std::optional<std::string> puzzel, const std::function<void(THoofdForm&)>& naStart)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tegelraadsel");
    QApplication::setOrganizationName("Tile Riddle");
    QApplication::setWindowIcon(ProgrammaIcoon());

    if (!puzzel) {
        const QStringList argumenten = QCoreApplication::arguments();
        puzzel = argumenten.size() > 1 ? argumenten.at(1).toStdString() : std::string();
    }
    // The progress store outlives the window, which writes to it as it closes.
    SqliteVoortgang voortgang;
    THoofdForm venster(std::make_unique<QtInstellingen>(), QCoreApplication::applicationDirPath().toStdString());
    venster.show();
    OpenVoortgang(venster, voortgang);
    if (!puzzel->empty()) venster.OpenBijStart(*puzzel);
    if (naStart) naStart(venster);
    const int uitkomst = QApplication::exec();
    if (voortgang.IsOpen()) voortgang.EindSessie(static_cast<long>(getpid()));
    return uitkomst;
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
