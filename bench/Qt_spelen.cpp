// Playing by hand on the largest board: the first zoom-in to each level, then
// zoom-in steps from level 8 to 9 and drags across the rows in view at level
// 9, each move event followed by the painted view, on the 80 x 80 example in
// a 1280 x 960 view; then the same on it and on a 10 x 10 example in a view
// both fill. The editing rules and the painter run as the window runs them
// (each event through the command boundary, then the part of the board the
// view shows brought up to date). Last, what the boundary's copy of the state
// costs on its own when every line of an 80 x 80 puzzle has 20 clue slots.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "board/Indeling.h"
#include "commands/Veilig.h"
#include "commands/PuzzelLezen.h"
#include "editing/Muis.h"
#include "ZichtScherm.h"
#include "state/Toepassing.h"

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

struct Uitslag {
    double eerste;  // the slowest first step to a level
    Tijden zoom, sleep;
};

// Zoom-in steps to level 9 and drags along rows at that level, on an example
// in a view of the given size.
Uitslag Speel(const char* bestand, int breedte, int hoogte)
{
    BeeldScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = breedte;
    t.weergave.ClientHoogte = hoogte;
    if (LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/" + bestand) != Verloop::Gelukt) std::exit(1);
    std::printf("%d x %d example in a %d x %d view, zoom level 9:\n", t.puzzel.Kolommen, t.puzzel.Rijen, breedte,
                hoogte);

    // The first showing of each level sets the glyphs of its size, once in
    // the program's life; timed on its own.
    ZoomNaar(t.puzzel, t.weergave, scherm, 0);
    scherm.Toon(t.puzzel, t.weergave);
    double eerste = 0;
    for (int niveau = 1; niveau < AantalZoomNiveaus; ++niveau) {
        const auto begin = Klok::now();
        ZoomInClick(t.puzzel, t.weergave, scherm);
        scherm.Toon(t.puzzel, t.weergave);
        eerste = std::max(eerste, Ms(Klok::now() - begin));
    }
    std::printf("  %-44s worst  %6.2f ms\n", "first zoom-in to each level", eerste);

    ScrolNaarMidden(t, scherm);
    std::vector<double> zoom;
    for (int i = 0; i < 30; ++i) {
        ZoomNaar(t.puzzel, t.weergave, scherm, 8);
        scherm.Toon(t.puzzel, t.weergave);
        const auto begin = Klok::now();
        ZoomInClick(t.puzzel, t.weergave, scherm);
        scherm.Toon(t.puzzel, t.weergave);
        zoom.push_back(Ms(Klok::now() - begin));
    }
    const Tijden z = Toon("zoom in from level 8 to 9", zoom);

    // Drags along the rows in view, out and back, each move entering a new
    // cell the view shows.
    ScrolNaarMidden(t, scherm);
    scherm.Toon(t.puzzel, t.weergave);
    const int S = t.weergave.VakGrootte, h = S / 2;
    const DoekVlak zicht = scherm.Zicht(t.weergave);
    std::vector<int> rijen, kolommen;
    for (int r = 1; r <= t.puzzel.Rijen; ++r) {
        const Plek v = t.weergave.VakPlek((r - 1) * t.puzzel.Kolommen + 1);
        if (v.Boven >= zicht.y1 && v.Boven + S <= zicht.y2 && rijen.size() < 10) rijen.push_back(r);
    }
    for (int k = 1; k <= t.puzzel.Kolommen; ++k) {
        const Plek v = t.weergave.VakPlek(k);
        if (v.Links >= zicht.x1 && v.Links + S <= zicht.x2) kolommen.push_back(k);
    }
    std::vector<double> beweging;
    BordContext c = Context(t);
    const int n = static_cast<int>(kolommen.size());
    for (int rij : rijen) {
        const Plek start = t.weergave.VakPlek((rij - 1) * t.puzzel.Kolommen + kolommen.front());
        VoerUit(t, [&] { MuisNeer(c, MuisKnop::Links, false, start.Links + h, start.Boven + h); });
        scherm.Toon(t.puzzel, t.weergave);
        for (int stap = 0; stap < 2 * (n - 1); ++stap) {
            const int i = stap < n - 1 ? stap + 1 : n - 2 - (stap - (n - 1));
            const Plek v = t.weergave.VakPlek((rij - 1) * t.puzzel.Kolommen + kolommen[static_cast<std::size_t>(i)]);
            const auto begin = Klok::now();
            VoerUit(t, [&] { MuisBeweeg(c, v.Links + h, v.Boven + h); });
            scherm.Toon(t.puzzel, t.weergave);
            beweging.push_back(Ms(Klok::now() - begin));
        }
        VoerUit(t, [&] { MuisOp(c, MuisKnop::Links); });
    }
    const Tijden d = Toon("drag: a move into the next cell, painted", beweging);
    return {eerste, z, d};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Uitslag groot = Speel("vuurtoren.trfe", 1280, 960);
    std::printf("zoom step worst / median: %.2fx (aim: at most 3x)\n", groot.zoom.slechtst / groot.zoom.mediaan);

    // The same steps in a view both boards fill, so that both paint as many pixels.
    const Uitslag groot360 = Speel("vuurtoren.trfe", 360, 360);
    const Uitslag klein360 = Speel("huis.trfe", 360, 360);
    std::printf("80 x 80 / 10 x 10 in the same view: zoom median %.2fx, drag median %.2fx (aim: at most 1.5x)\n",
                groot360.zoom.mediaan / klein360.zoom.mediaan, groot360.sleep.mediaan / klein360.sleep.mediaan);

    // 6400 cells, 6400 example cells and 160 x 20 clue slots.
    ZichtScherm scherm;
    Toepassing t(scherm);
    if (LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe") != Verloop::Gelukt) return 1;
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
