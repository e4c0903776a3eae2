// Playing by hand on the largest board: a drag across a row of the 80 x 80
// example at zoom level 9, a move event to the painted picture each, and a
// zoom-in step on the same board. The editing rules and the painter run as
// the window runs them (each event through the command boundary), on an
// offscreen picture. Last, what the boundary's copy of the state costs on
// its own when every line of an 80 x 80 puzzle has 20 clue slots.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "board/Indeling.h"
#include "board/QtDoek.h"
#include "commands/Veilig.h"
#include "commands/PuzzelLezen.h"
#include "editing/Muis.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"

namespace {

using namespace tr;

class BeeldScherm : public StilScherm {
public:
    QtDoek doek;
    void NieuwBord(int b, int h) override { doek.Nieuw(b, h); }
    Doek& BordDoek() override { return doek; }
};

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Toon(const char* wat, std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    double som = 0;
    for (double t : tijden) som += t;
    std::printf("  %-44s mean %6.2f ms, median %6.2f ms, worst %6.2f ms\n", wat, som / static_cast<double>(tijden.size()),
                tijden[tijden.size() / 2], tijden.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BeeldScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = 1280;
    t.weergave.ClientHoogte = 960;
    if (LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe") != Verloop::Gelukt) return 1;
    using Klok = std::chrono::steady_clock;
    std::printf("80 x 80 example, zoom level 9:\n");

    std::vector<double> zoom;
    for (int i = 0; i < 10; ++i) {
        ZoomNaar(t.puzzel, t.weergave, scherm, 8);
        const auto begin = Klok::now();
        ZoomInClick(t.puzzel, t.weergave, scherm);
        scherm.doek.Beeld();
        zoom.push_back(Ms(Klok::now() - begin));
    }
    Toon("zoom in from level 8 to 9", zoom);

    // Drags along rows, out and back, each move entering a new cell.
    std::vector<double> beweging;
    BordContext c = Context(t);
    const int S = t.weergave.VakGrootte, h = S / 2;
    for (int rij = 10; rij < 20; ++rij) {
        const TVak& start = t.puzzel.Vak(rij, 1);
        VoerUit(t, [&] { MuisNeer(c, MuisKnop::Links, false, start.Links + h, start.Boven + h); });
        for (int stap = 0; stap < 2 * 79; ++stap) {
            const int kolom = stap < 79 ? stap + 2 : 80 - (stap - 79) - 1;
            const TVak& v = t.puzzel.Vak(rij, kolom);
            const auto begin = Klok::now();
            VoerUit(t, [&] { MuisBeweeg(c, v.Links + h, v.Boven + h); });
            scherm.doek.Beeld();
            beweging.push_back(Ms(Klok::now() - begin));
        }
        VoerUit(t, [&] { MuisOp(c, MuisKnop::Links); });
    }
    Toon("drag: a move into the next cell, painted", beweging);

    // 6400 cells, 6400 example cells and 160 x 20 clue slots.
    Puzzel& p = t.puzzel;
    p.MaxRij = p.MaxKolom = 20;
    TGetalVak getal;
    getal.Tekst = "12";
    p.GetalVakken.assign(160 * 20, getal);
    std::printf("snapshot of %zu cells, %zu example cells, %zu clue slots:\n", p.Vakken.size(), p.Voorbeeld.size(),
                p.GetalVakken.size());
    std::vector<double> kopie;
    for (int i = 0; i < 2000; ++i) {
        const auto begin = Klok::now();
        VoerUit(t, [] {});
        kopie.push_back(Ms(Klok::now() - begin));
    }
    Toon("a command that does nothing", kopie);
    return 0;
}
