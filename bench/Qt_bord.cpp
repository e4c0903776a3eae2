// Layout and full repaint of the largest board: 80 x 80 cells with 20 clue
// numbers on every line, through the Qt canvas on an offscreen picture.
// Prints the mean time of a layout and the mean and best time of a full
// repaint at zoom levels 0 and 9.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "state/Toepassing.h"
#include "board/Indeling.h"
#include "board/QtDoek.h"
#include "board/Tekenen.h"
#include "state/StilScherm.h"

namespace {

using namespace tr;

// A screen that only owns the board picture.
class BeeldScherm : public StilScherm {
public:
    QtDoek doek;
    void NieuwBord(int b, int h) override { doek.Nieuw(b, h); }
    Doek& BordDoek() override { return doek; }
};

// Solving mode, three colours, cells in every state, a quarter of the clues ticked.
void MaakPuzzel(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    t.weergave.Modus = Modus::Oplossen;
    p.Kolommen = p.Rijen = 80;
    p.MaxRij = p.MaxKolom = 20;
    p.KleurA = PaletZwart;
    p.KleurB = 15;
    p.KleurC = PaletGeel;
    MaakVakken(p);
    const std::uint8_t staten[] = {PaletWit, PaletZwart, PaletStip, 15, PaletGeel, PaletWit, PaletZwart};
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const std::uint8_t s = staten[(k * 7 + k / 80) % 7];
        p.Vakken[k].PuzzelKleur = s;
        p.Vakken[k].Kleur = PuzzelKleurNaarKleur(p, s);
    }
    const std::uint8_t kleuren[] = {PaletZwart, 15, PaletGeel};
    for (int i = 1; i <= 80; ++i) {
        p.RijInfo[static_cast<std::size_t>(i)].Aantal = 20;
        p.KolomInfo[static_cast<std::size_t>(i)].Aantal = 20;
    }
    p.GetalVakken.resize(2 * 80 * 20);
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        TGetalVak& g = p.GetalVakken[i];
        g.Nummer = static_cast<std::uint16_t>(i + 1);
        g.Tekst = std::to_string(1 + i % 12);
        g.PuzzelKleur = kleuren[i % 3];
        g.Kleur = PuzzelKleurNaarKleur(p, g.PuzzelKleur);
        g.Gevinkt = i % 4 == 0;
    }
    t.weergave.MuisRij = 40;
    t.weergave.MuisKolom = 40;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    BeeldScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = 1280;
    t.weergave.ClientHoogte = 960;
    MaakPuzzel(t);

    using Klok = std::chrono::steady_clock;
    for (int niveau : {0, 9}) {
        ZoomNaar(t.puzzel, t.weergave, scherm, niveau);  // warms the glyph cache of this size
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

        // A full repaint over the picture the previous one left, as after
        // every change; the best run shows the cost without other load.
        double totaal = 0, beste = 1e9;
        for (int i = 0; i < rondes; ++i) {
            begin = Klok::now();
            TekenVakken(scherm.doek, t.puzzel, t.weergave);
            TekenGetallen(scherm.doek, t.puzzel, t.weergave);
            TekenBlokLijnen(scherm.doek, t.puzzel, t.weergave);
            TekenRand(scherm.doek, t.weergave);
            scherm.doek.Beeld();
            const double ms = Ms(Klok::now() - begin);
            totaal += ms;
            beste = std::min(beste, ms);
        }

        std::printf("zoom level %d (%d px cells, picture %d x %d): layout %.3f ms, full repaint mean %.3f ms, "
                    "best %.3f ms (%d runs)\n",
                    niveau, t.weergave.VakGrootte, t.weergave.PuzzelBreedte, t.weergave.PuzzelHoogte, indeling,
                    totaal / rondes, beste, rondes);
    }
    return 0;
}
