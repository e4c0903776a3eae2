// The picture of the library window for the README: the program's own
// collection with a few puzzles solved and one in progress (boards taken from
// the full solver's solutions), painted offscreen into a PNG file.
//
//   bibliotheek-afdruk FILE.png [nl|en]

#include <QApplication>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "commands/Bibliotheek.h"
#include "files/Inlezen.h"
#include "files/PuzzelBestand.h"
#include "files/QtXml.h"
#include "solver/Volledig.h"
#include "state/GeheugenVoortgang.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Mappen.h"
#include "text/Taal.h"
#include "windows/QtBibliotheekVenster.h"

using namespace tr;

namespace {

// The solved board of a puzzle of the collection: its one solution.
std::vector<std::uint8_t> Oplossing(const BibliotheekPuzzel& p)
{
    std::string inhoud;
    Puzzel puzzel;
    if (!LeesHeelBestand(p.pad, inhoud, 1u << 20).Gelukt() || LeesPuzzelInhoud(puzzel, inhoud) != 0) return {};
    VolOpties o;
    o.werkLimiet = BibliotheekWerkLimiet;
    const VolResultaat r = LosVolledig(VolPuzzelUitGetallen(puzzel), o);
    if (r.oplossingen.empty()) return {};
    std::vector<std::uint8_t> vakken;
    for (std::uint8_t c : r.oplossingen.front()) vakken.push_back(c == 0 ? 5 : c);  // white where empty
    return vakken;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bibliotheek-afdruk FILE.png [nl|en]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.filePath("data").toUtf8());

    StilScherm scherm;
    Toepassing t{scherm};
    const int taal = argc > 2 && std::strcmp(argv[2], "nl") == 0 ? 1 : 2;
    LaadTaal(t.teksten, taal, TR_BIN_DIR);
    t.teksten.Taal = static_cast<std::uint8_t>(taal);
    t.xml = OntleedXml;
    t.instellingen.ProgrammaMap = TR_BIN_DIR;
    GeheugenVoortgang opslag;
    t.voortgang = &opslag;

    const auto eigen = LeesEigenCollectie(CollectieMap(TR_BIN_DIR), taal);
    // Solved: every third of the first twenty, with times; in progress: the
    // second, its top rows set.
    for (std::size_t i = 0; i < eigen.size() && i < 20; ++i) {
        if (i % 3 != 0 && i != 1) continue;
        VoortgangStand s;
        s.sleutel = eigen[i].sleutel;
        s.kolommen = eigen[i].kolommen;
        s.rijen = eigen[i].rijen;
        s.vakken = Oplossing(eigen[i]);
        s.titel = eigen[i].titel;
        s.pad = eigen[i].pad;
        s.gewijzigd = static_cast<std::int64_t>(100 - i);
        if (i == 1) {
            std::fill(s.vakken.begin() + static_cast<long>(s.vakken.size() / 2), s.vakken.end(), 0);
            s.seconden = 48;
        } else {
            s.opgelost = true;
            s.seconden = 40 + static_cast<std::int64_t>(i) * 23;
            s.besteTijd = s.seconden;
        }
        opslag.Schrijf(s);
    }

    TBibliotheekForm venster(t, nullptr);
    venster.resize(1100, 620);
    venster.Toon(false);
    venster.WachtOpAchtergrond();
    QApplication::processEvents();
    if (!venster.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "bibliotheek-afdruk: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
