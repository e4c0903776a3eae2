// Opening the library on a folder of 1 000 puzzle files, copies of the 78
// of the collection (so each difficulty is worked out once for all its
// copies), with a store of 1 000 boards: the time until the window is shown
// and painted, until the list holds every puzzle, until every thumbnail and
// difficulty is filled in, and the longest the window's thread was busy at
// one time meanwhile (how long the window could not answer). Offscreen; five runs, the median and worst.

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "commands/Bibliotheek.h"
#include "files/QtXml.h"
#include "state/GeheugenVoortgang.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Mappen.h"
#include "text/Taal.h"
#include "windows/QtBibliotheekVenster.h"

namespace fs = std::filesystem;
using namespace tr;

namespace {

double Ms(const QElapsedTimer& k) { return static_cast<double>(k.nsecsElapsed()) / 1e6; }

struct Uitslag {
    double getoond, gelijst, gevuld, langsteStilstand;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.filePath("data").toUtf8());
    const fs::path map = tmp.filePath("puzzels").toStdString();
    fs::create_directories(map);
    // The collection's files, copied into 1 000 files in ten folders.
    std::vector<fs::path> bronnen;
    for (const auto& e : fs::directory_iterator(CollectieMap(TR_BIN_DIR)))
        if (e.path().extension() == ".trfe") bronnen.push_back(e.path());
    std::sort(bronnen.begin(), bronnen.end());
    if (bronnen.empty()) {
        std::fprintf(stderr, "no collection beside the program\n");
        return 1;
    }
    for (int i = 0; i < 1000; ++i) {
        const fs::path sub = map / ("map" + std::to_string(i % 10));
        fs::create_directories(sub);
        fs::copy_file(bronnen[static_cast<std::size_t>(i) % bronnen.size()], sub / ("p" + std::to_string(i) + ".trfe"));
    }

    std::vector<Uitslag> uitslagen;
    for (int ronde = 0; ronde < 5; ++ronde) {
        StilScherm scherm;
        Toepassing t{scherm};
        LaadTaal(t.teksten, 2, TR_BIN_DIR);
        t.xml = OntleedXml;
        t.instellingen.ProgrammaMap = TR_BIN_DIR;
        t.instellingen.BibliotheekMappen = {map.string()};
        GeheugenVoortgang opslag;
        for (int i = 0; i < 1000; ++i) {
            VoortgangStand s;
            s.sleutel = "bord" + std::to_string(i);
            s.kolommen = s.rijen = 20;
            s.vakken.assign(400, 1);
            s.seconden = i;
            opslag.Schrijf(s);
        }
        t.voortgang = &opslag;

        TBibliotheekForm venster(t, nullptr);
        QElapsedTimer klok;
        klok.start();
        venster.Toon(false);
        venster.collectieLijst()->setCurrentRow(2);
        QApplication::processEvents();
        venster.puzzelLijst()->viewport()->repaint();
        Uitslag u{};
        u.getoond = Ms(klok);
        double langste = 0;
        const auto draai = [&] {
            QElapsedTimer stap;
            stap.start();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            langste = std::max(langste, Ms(stap));
        };
        while (venster.puzzelLijst()->model()->rowCount() < 1000 && Ms(klok) < 60000) draai();
        u.gelijst = Ms(klok);
        while (venster.Bezig() > 0 && Ms(klok) < 120000) draai();
        QApplication::processEvents();
        u.gevuld = Ms(klok);
        u.langsteStilstand = langste;
        uitslagen.push_back(u);
        venster.close();
    }
    const auto toon = [&](const char* wat, double Uitslag::*veld) {
        std::vector<double> w;
        for (const Uitslag& u : uitslagen) w.push_back(u.*veld);
        std::sort(w.begin(), w.end());
        std::printf("%-48s median %8.1f ms   worst %8.1f ms\n", wat, w[w.size() / 2], w.back());
    };
    toon("window shown and painted", &Uitslag::getoond);
    toon("all 1 000 puzzles listed", &Uitslag::gelijst);
    toon("every thumbnail and difficulty filled in", &Uitslag::gevuld);
    toon("longest busy stretch of the window's thread", &Uitslag::langsteStilstand);
    return 0;
}
