// Layout and full repaint of the largest board, 80 x 80 cells with 20 clue
// numbers on every line, as the window paints it: the part a 1280 x 960 view
// shows, on a picture as large as the view. Prints the mean time of a layout
// and the mean and best time of a full repaint at zoom levels 0 and 9, and
// how they compare. Then the same repaint at level 9 beside a 10 x 10 board in
// a view both boards fill, with the 80 x 80 one at its top left (the empty
// corner beside the clue strips), scrolled to show clues and cells in the
// shares the 10 x 10 shows, and scrolled to its middle (cells only).
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "ZichtScherm.h"
#include "board/Indeling.h"
#include "board/Tekenen.h"
#include "state/Toepassing.h"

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

using Klok = std::chrono::steady_clock;
constexpr int Rondes = 200;

// The mean and best full repaint of what the view shows, as after every change.
std::pair<double, double> Herteken(Toepassing& t, BeeldScherm& scherm)
{
    scherm.Toon(t.puzzel, t.weergave);  // the glyphs of this size set once
    double totaal = 0, beste = 1e9;
    for (int i = 0; i < Rondes; ++i) {
        const auto begin = Klok::now();
        TekenBord(t.puzzel, t.weergave, scherm);
        scherm.Toon(t.puzzel, t.weergave);
        const double ms = Ms(Klok::now() - begin);
        totaal += ms;
        beste = std::min(beste, ms);
    }
    return {totaal / Rondes, beste};
}

std::string Getoond(const BeeldScherm& scherm)
{
    const DoekVlak& z = scherm.zicht.Getoond();
    return std::to_string(z.x2 - z.x1) + " x " + std::to_string(z.y2 - z.y1) + " shown at (" + std::to_string(z.x1) +
           ", " + std::to_string(z.y1) + ")";
}

// The mean full repaint at levels 0 and 9 of the 80 x 80 board in a 1280 x 960 view.
std::pair<double, double> GrootScherm()
{
    BeeldScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = 1280;
    t.weergave.ClientHoogte = 960;
    MaakPuzzel(t, 80);
    double gemiddeld[2] = {};
    for (int niveau : {0, 9}) {
        ZoomNaar(t.puzzel, t.weergave, scherm, niveau);
        auto begin = Klok::now();
        for (int i = 0; i < Rondes; ++i) {
            ZetVakGrootte(t.weergave, scherm, niveau);
            BerekenGetalPosities(t.puzzel, t.weergave);
            BerekenVakPosities(t.puzzel, t.weergave);
            BerekenPuzzelGrootte(t.puzzel, t.weergave, scherm);
            BerekenMarges(t.weergave);
            ZetSchuifbalken(t.weergave, scherm);
        }
        const double indeling = Ms(Klok::now() - begin) / Rondes;
        const auto [mean, beste] = Herteken(t, scherm);
        std::printf("80 x 80, zoom level %d (%d px cells, board %d x %d, %s): layout %.3f ms, full repaint "
                    "mean %.3f ms, best %.3f ms (%d runs)\n",
                    niveau, t.weergave.VakGrootte, t.weergave.PuzzelBreedte, t.weergave.PuzzelHoogte,
                    Getoond(scherm).c_str(), indeling, mean, beste, Rondes);
        gemiddeld[niveau == 9] = mean;
    }
    return {gemiddeld[0], gemiddeld[1]};
}

// An n x n board at level 9 in a view the 10 x 10 board fills.
struct KleinScherm {
    BeeldScherm scherm;
    Toepassing t{scherm};
    explicit KleinScherm(int n)
    {
        t.weergave.ClientBreedte = 360;
        t.weergave.ClientHoogte = 360;
        MaakPuzzel(t, n);
        ZoomNaar(t.puzzel, t.weergave, scherm, 9);
    }
    double Meet(const char* waar)
    {
        const auto [mean, beste] = Herteken(t, scherm);
        std::printf("%d x %d, zoom level 9, %s (%s): full repaint mean %.3f ms, best %.3f ms\n", t.puzzel.Kolommen,
                    t.puzzel.Rijen, waar, Getoond(scherm).c_str(), mean, beste);
        return mean;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto [niveau0, niveau9] = GrootScherm();
    std::printf("repaint at level 9 / level 0, 80 x 80: %.2fx (aim: at most 1.3x)\n", niveau9 / niveau0);

    std::printf("in a 360 x 360 view:\n");
    KleinScherm klein(10);
    const double k = klein.Meet("top left");
    KleinScherm groot(80);
    const double hoekLeeg = groot.Meet("top left, the empty corner");
    // Scrolled so that the clue strips take as much of the view as on the 10 x 10 board.
    const Weergave& kw = klein.t.weergave;
    const Weergave& gw = groot.t.weergave;
    const int rx = kw.VakPlek(1).Links, ry = kw.VakPlek(1).Boven;
    ScrolNaar(groot.t, groot.scherm, gw.VakPlek(1).Links - rx - kw.LinksMarge + gw.LinksMarge,
              gw.VakPlek(1).Boven - ry - kw.BovenMarge + gw.BovenMarge);
    const double hoek = groot.Meet("clues and cells");
    ScrolNaarMidden(groot.t, groot.scherm);
    const double vakken = groot.Meet("cells only");
    std::printf("80 x 80 / 10 x 10 at level 9 in the same view: empty corner %.2fx, clues and cells %.2fx, cells only "
                "%.2fx (aim: at most 1.5x)\n",
                hoekLeeg / k, hoek / k, vakken / k);
    return 0;
}
