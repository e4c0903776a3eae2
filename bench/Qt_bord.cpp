// Layout and full repaint of the largest board, 80 x 80 cells with 20 clue
// numbers on every line, and of a 10 x 10 one beside it, as the window paints
// them: the part a 1280 x 960 view shows, on a picture as large as the view.
// Prints the mean time of a layout and the mean and best time of a full
// repaint at zoom levels 0 and 9, and how the costs compare.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "state/Toepassing.h"
#include "ZichtScherm.h"
#include "board/Indeling.h"
#include "board/Tekenen.h"

namespace {

using namespace tr;

using BeeldScherm = ZichtScherm;

// Solving mode, three colours, cells in every state, a quarter of the clues ticked.
void MaakPuzzel(Toepassing& t, int n)
{
    Puzzel& p = t.puzzel;
    t.weergave.Modus = Modus::Oplossen;
    p.Kolommen = p.Rijen = static_cast<std::uint8_t>(n);
    p.MaxRij = p.MaxKolom = static_cast<std::uint8_t>(std::max(n / 4, 5));
    p.KleurA = PaletZwart;
    p.KleurB = 15;
    p.KleurC = PaletGeel;
    MaakVakken(p);
    const std::uint8_t staten[] = {PaletWit, PaletZwart, PaletStip, 15, PaletGeel, PaletWit, PaletZwart};
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const std::uint8_t s = staten[(k * 7 + k / static_cast<std::size_t>(n)) % 7];
        p.Vakken[k].PuzzelKleur = s;
        p.Vakken[k].Kleur = PuzzelKleurNaarKleur(p, s);
    }
    const std::uint8_t kleuren[] = {PaletZwart, 15, PaletGeel};
    for (int i = 1; i <= n; ++i) {
        p.RijInfo[static_cast<std::size_t>(i)].Aantal = p.MaxRij;
        p.KolomInfo[static_cast<std::size_t>(i)].Aantal = p.MaxKolom;
    }
    p.GetalVakken.resize(static_cast<std::size_t>(2 * n * p.MaxRij));
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        TGetalVak& g = p.GetalVakken[i];
        g.Nummer = static_cast<std::uint16_t>(i + 1);
        g.Tekst = std::to_string(1 + i % 12);
        g.PuzzelKleur = kleuren[i % 3];
        g.Kleur = PuzzelKleurNaarKleur(p, g.PuzzelKleur);
        g.Gevinkt = i % 4 == 0;
    }
    t.weergave.MuisRij = n / 2;
    t.weergave.MuisKolom = n / 2;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The mean full repaint at levels 0 and 9 of an n x n board.
std::pair<double, double> Meet(int n)
{
    BeeldScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = 1280;
    t.weergave.ClientHoogte = 960;
    MaakPuzzel(t, n);

    using Klok = std::chrono::steady_clock;
    double gemiddeld[2] = {};
    for (int niveau : {0, 9}) {
        ZoomNaar(t.puzzel, t.weergave, scherm, niveau);  // warms the glyph cache of this size
        scherm.Toon(t.puzzel, t.weergave);
        const int rondes = 200;

        auto begin = Klok::now();
        for (int i = 0; i < rondes; ++i) {
            ZetVakGrootte(t.weergave, scherm, niveau);
            BerekenGetalPosities(t.puzzel, t.weergave);
            BerekenVakPosities(t.puzzel, t.weergave);
            BerekenPuzzelGrootte(t.puzzel, t.weergave, scherm);
            BerekenMarges(t.weergave);
            ZetSchuifbalken(t.weergave, scherm);
        }
        const double indeling = Ms(Klok::now() - begin) / rondes;

        // A full repaint of what the view shows, as after every change; the
        // best run shows the cost without other load.
        double totaal = 0, beste = 1e9;
        for (int i = 0; i < rondes; ++i) {
            begin = Klok::now();
            TekenBord(t.puzzel, t.weergave, scherm);
            scherm.Toon(t.puzzel, t.weergave);
            const double ms = Ms(Klok::now() - begin);
            totaal += ms;
            beste = std::min(beste, ms);
        }
        const DoekVlak& z = scherm.zicht.Getoond();
        std::printf("%d x %d, zoom level %d (%d px cells, board %d x %d, %d x %d shown): layout %.3f ms, full repaint "
                    "mean %.3f ms, best %.3f ms (%d runs)\n",
                    n, n, niveau, t.weergave.VakGrootte, t.weergave.PuzzelBreedte, t.weergave.PuzzelHoogte,
                    z.x2 - z.x1, z.y2 - z.y1, indeling, totaal / rondes, beste, rondes);
        gemiddeld[niveau == 9] = totaal / rondes;
    }
    return {gemiddeld[0], gemiddeld[1]};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto [groot0, groot9] = Meet(80);
    const auto [klein0, klein9] = Meet(10);
    std::printf("repaint at level 9 / level 0: 80 x 80 %.2fx, 10 x 10 %.2fx (aim: at most 1.3x)\n", groot9 / groot0,
                klein9 / klein0);
    std::printf("80 x 80 / 10 x 10 at level 9: %.2fx (aim: at most 1.5x)\n", groot9 / klein9);
    return 0;
}
