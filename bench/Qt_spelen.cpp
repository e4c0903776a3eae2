// Playing by hand on the largest board: a drag across a row of the 80 x 80
// example at zoom level 9, a move event to the painted view each, and a
// zoom-in step on the same board; the same on a 10 x 10 example beside it.
// The editing rules and the painter run as the window runs them (each event
// through the command boundary, then the part of the board a 1280 x 960 view
// shows brought up to date). Last, what the boundary's copy of the state
// costs on its own when every line of an 80 x 80 puzzle has 20 clue slots.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "board/Indeling.h"
#include "commands/Veilig.h"
#include "commands/PuzzelLezen.h"
#include "editing/Muis.h"
#include "state/Toepassing.h"
#include "ZichtScherm.h"

namespace {

using namespace tr;

using BeeldScherm = ZichtScherm;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Tijden {
    double gemiddeld, mediaan, slechtst;
};

Tijden Toon(const char* wat, std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    double som = 0;
    for (double t : tijden) som += t;
    const Tijden r{som / static_cast<double>(tijden.size()), tijden[tijden.size() / 2], tijden.back()};
    std::printf("  %-44s mean %6.2f ms, median %6.2f ms, worst %6.2f ms\n", wat, r.gemiddeld, r.mediaan, r.slechtst);
    return r;
}

using Klok = std::chrono::steady_clock;

// A zoom-in step to level 9 and drags along rows at that level, on an example.
std::pair<Tijden, Tijden> Speel(Toepassing& t, BeeldScherm& scherm)
{
    std::vector<double> zoom;
    for (int i = 0; i < 10; ++i) {
        ZoomNaar(t.puzzel, t.weergave, scherm, 8);
        scherm.Toon(t.puzzel, t.weergave);
        const auto begin = Klok::now();
        ZoomInClick(t.puzzel, t.weergave, scherm);
        scherm.Toon(t.puzzel, t.weergave);
        zoom.push_back(Ms(Klok::now() - begin));
    }
    const Tijden z = Toon("zoom in from level 8 to 9", zoom);

    // Drags along rows, out and back, each move entering a new cell.
    std::vector<double> beweging;
    BordContext c = Context(t);
    const int S = t.weergave.VakGrootte, h = S / 2, C = t.puzzel.Kolommen;
    const int eerste = std::max(1, std::min(10, t.puzzel.Rijen - 9));
    for (int rij = eerste; rij < eerste + 10 && rij <= t.puzzel.Rijen; ++rij) {
        const TVak& start = t.puzzel.Vak(rij, 1);
        VoerUit(t, [&] { MuisNeer(c, MuisKnop::Links, false, start.Links + h, start.Boven + h); });
        scherm.Toon(t.puzzel, t.weergave);
        for (int stap = 0; stap < 2 * (C - 1); ++stap) {
            const int kolom = stap < C - 1 ? stap + 2 : C - (stap - (C - 1)) - 1;
            const TVak& v = t.puzzel.Vak(rij, kolom);
            const auto begin = Klok::now();
            VoerUit(t, [&] { MuisBeweeg(c, v.Links + h, v.Boven + h); });
            scherm.Toon(t.puzzel, t.weergave);
            beweging.push_back(Ms(Klok::now() - begin));
        }
        VoerUit(t, [&] { MuisOp(c, MuisKnop::Links); });
    }
    const Tijden d = Toon("drag: a move into the next cell, painted", beweging);
    return {z, d};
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
    std::printf("80 x 80 example, zoom level 9:\n");
    const auto [zoom, sleep] = Speel(t, scherm);
    {
        BeeldScherm kleinScherm;
        Toepassing klein(kleinScherm);
        klein.weergave.ClientBreedte = 1280;
        klein.weergave.ClientHoogte = 960;
        if (LeesPuzzel(klein, std::string(TR_SOURCE_DIR) + "/examples/huis.trfe") != Verloop::Gelukt) return 1;
        std::printf("10 x 10 example, zoom level 9:\n");
        const auto [kleinZoom, kleinSleep] = Speel(klein, kleinScherm);
        std::printf("zoom step worst / median: %.2fx (aim: at most 3x); 80 x 80 / 10 x 10: zoom median %.2fx, "
                    "drag median %.2fx (aim: at most 1.5x)\n",
                    zoom.slechtst / zoom.mediaan, zoom.mediaan / kleinZoom.mediaan, sleep.mediaan / kleinSleep.mediaan);
    }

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
