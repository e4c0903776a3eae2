#include "app/QtProgramma.h"

#include <QApplication>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/Opdrachtregel.h"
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
    QGuiApplication::setDesktopFileName(BureaubladNaam);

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

int DraaiOpdrachtregel(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart)
{
    // A program started with no arguments at all (not even its name) reads as one without options.
    const GescheidenOpties opties =
        ScheidToolkitOpties(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
    const Opdrachtregel keuze = LeesOpdrachtregel(opties.eigen);
    if (!keuze.venster) {
        std::fputs(keuze.uit.c_str(), stdout);
        std::fputs(keuze.fout.c_str(), stderr);
        return std::fflush(stdout) == 0 ? keuze.status : 2;
    }
    // The toolkit sees its own options only, so that it never takes the
    // puzzle's name for one of them; they live as long as the application.
    std::vector<std::string> toolkit = opties.toolkit;
    std::string naam = argc > 0 && argv[0] ? argv[0] : "tegelraadsel";
    std::vector<char*> qtArgv{naam.data()};
    for (std::string& a : toolkit) qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    return DraaiProgramma(static_cast<int>(qtArgv.size()) - 1, qtArgv.data(), keuze.puzzel, naStart);
}

int DraaiProgramma(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart)
{
    return Draai(argc, argv, std::nullopt, naStart);
}

int DraaiProgramma(int argc, char** argv, const std::string& puzzel, const std::function<void(THoofdForm&)>& naStart)
{
    return Draai(argc, argv, puzzel, naStart);
}

}  // namespace tr
