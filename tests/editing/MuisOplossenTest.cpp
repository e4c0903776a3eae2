// The mouse on the board while solving.

#include <gtest/gtest.h>

#include "editing/Ongedaan.h"
#include "editing/Toetsen.h"
#include "text/Berichten.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

TEST(MuisOplossen, KlikKleurtHetVakOfMaaktHetWit)
{
    struct Geval {
        const char* voor;
        MuisKnop knop;
        const char* na;
    } gevallen[] = {
        {"...", MuisKnop::Links, ".A."},
        {".A.", MuisKnop::Links, "..."},   // it had the button's colour: white at the release
        {".B.", MuisKnop::Links, ".A."},
        {"...", MuisKnop::Rechts, ".X."},
        {".X.", MuisKnop::Rechts, "..."},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 3, 1);
        o.ZetBeeld(g.voor);
        o.Neer(1, 2, g.knop);
        o.Op(g.knop);
        EXPECT_EQ(o.Beeld(), g.na) << g.voor;
        EXPECT_EQ(o.Stap().AantalWijzigingen, 1) << g.voor;
        EXPECT_EQ(o.Stap().Entry(1).Nummer, 2) << g.voor;
        EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Veranderd) << g.voor;
        EXPECT_EQ(o.Ongedaan(), true) << g.voor;
        EXPECT_FALSE(o.t.bewerking.LinksIngedrukt || o.t.bewerking.RechtsIngedrukt);
    }
}

TEST(MuisOplossen, SlepenKleurtEenRechteRunEnTrektTerug)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 7, 4);
    o.ZetBeeld("......./......./.....B./.......");
    o.Neer(3, 2);
    o.Naar(3, 6);
    EXPECT_EQ(o.Beeld(), "......./......./.AAAAA./.......");
    o.Naar(3, 4);
    EXPECT_EQ(o.Beeld(), "......./......./.AAA.B./.......");
    o.Op();
    EXPECT_EQ(o.Stap().AantalWijzigingen, 3);  // the start cell and two more
    // Out of the start cell's lines the run shrinks to the start cell; back in, it grows again.
    o.Neer(1, 1);
    o.Naar(1, 3);
    o.Naar(2, 3);
    EXPECT_EQ(o.Beeld().substr(0, 7), "A......");
    o.Naar(4, 1);
    EXPECT_EQ(o.Beeld(), "A....../A....../AAAA.B./A......");
    o.Op();
    o.OngedaanMaken();
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "......./......./.....B./.......");
}

TEST(MuisOplossen, KolomrunsStappenMetDeRijlengte)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 10, 6);
    o.Neer(3, 3);  // cell 23
    o.Naar(6, 3);  // cell 53
    o.Op();
    for (int k : {23, 33, 43, 53}) EXPECT_EQ(o.t.puzzel.Vak(k).Kleur, VakInhoud::A) << k;
    EXPECT_EQ(o.Stap().AantalWijzigingen, 4);
    // Upwards, from the cell reached down to the one above the start.
    o.Neer(6, 8);
    o.Naar(4, 8);
    o.Op();
    for (int k : {38, 48, 58}) EXPECT_EQ(o.t.puzzel.Vak(k).Kleur, VakInhoud::A) << k;
    EXPECT_EQ(o.t.puzzel.Vak(28).Kleur, VakInhoud::Wit);
    EXPECT_EQ(o.Stap().AantalWijzigingen, 3);
}

TEST(MuisOplossen, ShiftLijnenVanafHetAnker)
{
    struct Geval {
        const char* naam;
        int rij, kolom;
        const char* na;
        int entries;
    } gevallen[] = {
        {"right of the anchor", 2, 5, "...../.AAAA/.....", 3},
        {"left of the anchor", 2, 1, "...../AA.../.....", 2},
        {"below the anchor", 3, 2, "...../.A.../.A...", 1},
        {"elsewhere: the cell turns white at the release", 3, 4, "...../.A.../.....", 1},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 5, 3);
        o.Klik(2, 2);  // the anchor
        o.ZetBeeld(".....");  // row 1 only: the rest as painted
        o.Klik(g.rij, g.kolom, MuisKnop::Links, true);
        EXPECT_EQ(o.Beeld(), g.na) << g.naam;
        EXPECT_EQ(o.Stap().AantalWijzigingen, g.entries) << g.naam;
    }
}

TEST(MuisOplossen, ShiftMetEenAndereKleurMarkeertAlleenGewijzigd)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 5, 1);
    o.Klik(1, 1);
    o.t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
    o.Klik(1, 4, MuisKnop::Rechts, true);  // the dot is not the anchor's colour
    EXPECT_EQ(o.Beeld(), "A....");
    EXPECT_EQ(o.Stap().Entry(1).Nummer, 1);  // no new step
    EXPECT_EQ(o.Stap(1).Soort, StapSoort::Leeg);
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);
    // Nor does a drag from such a press paint, or add to the older step.
    o.Neer(1, 4, MuisKnop::Rechts, true);
    o.Naar(1, 2);
    o.Op(MuisKnop::Rechts);
    EXPECT_EQ(o.Beeld(), "A....");
    EXPECT_EQ(o.Stap().AantalWijzigingen, 1);
}

TEST(MuisOplossen, OpgelostMeldingBijElkLoslatenOpEenVak)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 1);
    Puzzel& p = o.t.puzzel;
    MaakVoorbeeld(p);
    p.VoorbeeldVak(1) = {PaletZwart, VakInhoud::A};
    p.VoorbeeldVak(3) = {PaletZwart, VakInhoud::A};
    p.VoorbeeldAanwezig = true;
    o.Klik(1, 1);
    o.Klik(1, 2, MuisKnop::Rechts);  // a dot agrees with a white example cell
    EXPECT_TRUE(o.scherm.berichten.empty());
    o.Klik(1, 3);
    ASSERT_EQ(o.scherm.berichten.size(), 1u);
    EXPECT_EQ(o.scherm.berichten[0].soort, 908);
    EXPECT_EQ(o.scherm.berichten[0].knoppen, 6);
    o.Klik(1, 1, MuisKnop::Rechts, true);  // changes nothing, but ends on a cell
    EXPECT_EQ(o.scherm.berichten.size(), 2u);
    // A release after a press on a clue number does not ask.
    o.Druk(MuisKnop::Links, false, o.RijGetal(1, 1).first, o.RijGetal(1, 1).second);
    o.Op();
    EXPECT_EQ(o.scherm.berichten.size(), 2u);
}

// Solved is the clues' verdict: a board whose every line shows its numbers
// is solved with no picture stored, and with a stored picture that differs it
// is a second solution, said as such. The 2 x 2 board with 1 in every line has
// the two diagonals as its solutions. The Space key ends its gesture the same way.
TEST(MuisOplossen, OpgelostVolgensDeGetallen)
{
    struct Geval {
        const char* naam;
        const char* voorbeeld;  // nullptr: none stored
        std::vector<std::pair<int, int>> kliks;
        int melding;  // 0: none
    } gevallen[] = {
        {"no picture, every line right", nullptr, {{1, 1}, {2, 2}}, BerichtOpgelost},
        {"no picture, a line still wrong", nullptr, {{1, 1}}, 0},
        {"no picture, a column with two", nullptr, {{1, 1}, {2, 1}}, 0},
        {"the stored picture", "A./.A", {{1, 1}, {2, 2}}, BerichtOpgelost},
        {"the other diagonal", "A./.A", {{1, 2}, {2, 1}}, BerichtOpgelostAnders},
    };
    for (bool toetsen : {false, true}) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (toetsen ? ", by the keyboard" : ""));
            BewerkOpzet o;
            o.Maak(Modus::Oplossen, 2, 2);
            Puzzel& p = o.t.puzzel;
            if (g.voorbeeld) {
                MaakVoorbeeld(p);
                for (int k : {0, 1, 3, 4})
                    if (g.voorbeeld[k] == 'A') p.VoorbeeldVak(k < 2 ? k + 1 : k).PuzzelKleur = p.KleurA;
                p.VoorbeeldAanwezig = true;
            }
            for (const auto& [rij, kolom] : g.kliks) {
                if (!toetsen) {
                    o.Klik(rij, kolom);
                    continue;
                }
                o.t.weergave.CursorRij = rij;
                o.t.weergave.CursorKolom = kolom;
                o.Gebeurtenis([](BordContext& b) { ToetsNeer(b, ToetsSpatie, ToetsStand{}); });
            }
            EXPECT_EQ(o.scherm.LaatsteSoort(), g.melding);
            EXPECT_LE(o.scherm.berichten.size(), 1u) << "only the last gesture finishes the board";
        }
    }
}

TEST(MuisOplossen, PuzzelOpgelostVergelijkt)
{
    struct Geval {
        std::uint8_t voorbeeld, vak;
        bool goed;
    } gevallen[] = {
        {PaletWit, PaletWit, true},   {PaletWit, PaletStip, true},  {PaletWit, PaletZwart, false},
        {PaletZwart, PaletZwart, true}, {PaletZwart, PaletStip, false}, {PaletZwart, PaletGeel, false},
    };
    for (const auto& g : gevallen) {
        Puzzel p;
        p.KleurA = PaletZwart;
        p.KleurB = PaletGeel;
        MaakVakken(p);
        MaakVoorbeeld(p);
        p.Vak(1).PuzzelKleur = g.vak;
        p.VoorbeeldVak(1).PuzzelKleur = g.voorbeeld;
        EXPECT_EQ(PuzzelOpgelost(p), g.goed) << int{g.voorbeeld} << " " << int{g.vak};
    }
}

TEST(MuisOplossen, ZweefkadersVolgenDeMuis)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 5, 5);
    const Weergave& w = o.t.weergave;
    const int voor = o.scherm.hertekend;
    o.Naar(2, 3);
    EXPECT_EQ(w.MuisRij, 2);
    EXPECT_EQ(w.MuisKolom, 3);
    EXPECT_EQ(o.scherm.hertekend, voor + 1);
    o.Naar(2, 3);  // the same cell: no repaint
    EXPECT_EQ(o.scherm.hertekend, voor + 1);
    o.Beweeg(1, 1);  // the picture's corner, outside the grid
    EXPECT_EQ(w.MuisRij, 0);
    EXPECT_EQ(w.MuisKolom, 0);
    EXPECT_EQ(o.scherm.hertekend, voor + 2);
    o.Naar(4, 4);
    o.BuitenBord();
    EXPECT_EQ(w.MuisRij, 0);
    EXPECT_EQ(o.t.bewerking.LaatsteVak, 0);
}

TEST(MuisOplossen, VerdwaaldeInvoerVerandertNiets)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 4, 2);
    // Middle button; a press on the picture's corner; a release without a press.
    o.Druk(MuisKnop::Anders, false, o.X(1), o.Y(1));
    o.Druk(MuisKnop::Links, false, 1, 1);
    o.Op();
    o.Op(MuisKnop::Rechts);
    EXPECT_EQ(o.Beeld(), "..../....");
    EXPECT_EQ(o.Ongedaan(), std::nullopt);
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(o.scherm.focus, 1);  // the middle button only takes the focus to the window
    // The middle button's release does not end a left drag.
    o.Neer(1, 1);
    o.Op(MuisKnop::Anders);
    o.Naar(1, 3);
    o.Op();
    EXPECT_EQ(o.Beeld(), "AAA./....");
}

TEST(MuisOplossen, VoorbeeldVolgtAlsHetHetBordToont)
{
    struct Geval {
        VoorbeeldStand weergave;
        int verversingen;
    } gevallen[] = {{VoorbeeldStand::Dicht, 0}, {VoorbeeldStand::Fouten, 2}, {VoorbeeldStand::Huidig, 2}};
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 4, 2);
        o.t.weergave.VoorbeeldWeergave = g.weergave;
        o.Klik(1, 1);
        o.OngedaanMaken();
        EXPECT_EQ(o.scherm.voorbeeldVernieuwd, g.verversingen) << static_cast<int>(g.weergave);
    }
}

TEST(MuisOplossen, TerwijlDeOplosserLooptLatenMuisEnToetsenHetBordMetRust)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 5, 5);
    o.t.bewerking.SolverBezig = true;
    o.Klik(2, 2);
    o.Sleep({{3, 1}, {3, 4}});
    o.Toets('B', false);
    for (const TVak& v : o.t.puzzel.Vakken) EXPECT_EQ(v.Kleur, VakInhoud::Wit);
    EXPECT_EQ(o.t.bewerking.KleurLinks, o.t.puzzel.KleurA);

    o.t.bewerking.SolverBezig = false;
    o.Klik(2, 2);
    EXPECT_EQ(o.t.puzzel.Vak(2, 2).Kleur, VakInhoud::A);
}

}  // namespace
}  // namespace tr::test
