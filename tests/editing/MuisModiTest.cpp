// The mouse on the board while entering clues, designing, and testing a design.

#include <gtest/gtest.h>

#include "editing/KleurKeuze.h"
#include "editing/Ongedaan.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

void DrukOp(BewerkOpzet& o, std::pair<int, int> punt, MuisKnop k = MuisKnop::Links)
{
    o.Druk(k, false, punt.first, punt.second);
}

TEST(MuisInvoeren, LinksDrukkenZetDeCursorEnKleurtHetGetal)
{
    BewerkOpzet o;
    o.Maak(Modus::Invoeren, 4, 3, 2, 2);  // row slots 1..6, column slots 7..14
    Puzzel& p = o.t.puzzel;
    o.t.bewerking.KleurLinks = PaletGeel;
    o.t.bewerking.CijferGetypt = true;
    DrukOp(o, o.KolomGetal(2, 1));
    o.Op();
    const Weergave& w = o.t.weergave;
    EXPECT_EQ(w.HuidigVak, 6 + 3);
    EXPECT_EQ(w.SelectieSoort, LijnSoort::Kolommen);
    EXPECT_EQ(p.GetalVak(9).PuzzelKleur, PaletGeel);
    EXPECT_EQ(p.GetalVak(9).Kleur, VakInhoud::B);
    EXPECT_FALSE(o.t.bewerking.CijferGetypt);
    EXPECT_EQ(o.scherm.focus, 1);
    // An empty slot keeps its colour; nothing is recorded or marked changed.
    p.GetalVak(4).Tekst.clear();
    DrukOp(o, o.RijGetal(2, 2));
    EXPECT_EQ(w.HuidigVak, 4);
    EXPECT_EQ(w.SelectieSoort, LijnSoort::Rijen);
    EXPECT_EQ(p.GetalVak(4).PuzzelKleur, PaletZwart);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(o.Ongedaan(), std::nullopt);
    // Cells are not pressed in this mode.
    o.Neer(1, 1);
    EXPECT_FALSE(o.t.bewerking.LinksIngedrukt);
}

TEST(MuisInvoeren, RechtsDrukkenOpentHetMenuVanDeLijn)
{
    struct Geval {
        std::pair<int, int> plaats;  // row (or column) and position
        bool kolom;
        int kolomVak, rijVak;
        const char* invoegen;  // from the loaded texts
    } gevallen[] = {
        {{3, 2}, false, 0, 5, "row"},
        {{2, 2}, true, 9, 0, "column"},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Invoeren, 4, 3, 2, 2);
        o.t.teksten.Tekst[1501] = "column";
        o.t.teksten.Tekst[1505] = "row";
        const auto punt = g.kolom ? o.KolomGetal(g.plaats.first, g.plaats.second) : o.RijGetal(g.plaats.first, g.plaats.second);
        DrukOp(o, punt, MuisKnop::Rechts);
        ASSERT_EQ(o.scherm.popups.size(), 1u);
        const PopupVerzoek& v = o.scherm.popups[0];
        EXPECT_EQ(v.kolomVak, g.kolomVak);
        EXPECT_EQ(v.rijVak, g.rijVak);
        EXPECT_EQ(v.teksten.invoegen, g.invoegen);
        // The box's lower right corner as shown.
        const Plek box = o.t.weergave.GetalPlek(o.t.weergave.HuidigVak);
        EXPECT_EQ(v.x, box.Links + o.t.weergave.VakGrootte + o.t.weergave.LinksMarge);
        EXPECT_EQ(v.y, box.Boven + o.t.weergave.VakGrootte + o.t.weergave.BovenMarge);
        EXPECT_EQ(o.t.weergave.KolomVak, 0);
        EXPECT_EQ(o.t.weergave.RijVak, 0);
    }
}

TEST(MuisOntwerpen, UitDeVrijeHandSlepenKleurtElkBetredenVak)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 5, 3);
    o.t.weergave.HuidigVak = 2;  // a line selection: a press on a cell ends it
    o.Sleep({{1, 1}, {2, 2}, {3, 3}, {2, 2}});
    EXPECT_EQ(o.Beeld(), "A..../.A.../..A..");
    EXPECT_EQ(o.Stap().AantalWijzigingen, 4);
    EXPECT_EQ(o.t.weergave.HuidigVak, 0);
    KiesKleur(o.t.puzzel, o.t.bewerking, o.scherm, KleurKnop::Wit, false);
    o.Sleep({{2, 2}, {2, 1}, {1, 1}});
    EXPECT_EQ(o.Beeld(), "...../...../..A..");
}

TEST(MuisOntwerpen, EenSnelleBewegingKleurtHetStukTussenTweeGebeurtenissen)
{
    // Pointer events far apart, as a quick hand gives them: (row, column).
    const struct {
        std::vector<std::pair<int, int>> punten;
        const char* beeld;
    } gevallen[] = {
        {{{1, 1}, {1, 6}, {4, 6}, {4, 1}}, "AAAAAA/.....A/.....A/AAAAAA"},
        {{{1, 1}, {4, 4}}, "A...../.A..../..A.../...A.."},
        {{{4, 1}, {1, 6}}, ".....A/...AA./.AA.../A....."},
        {{{2, 6}, {2, 1}, {3, 2}}, "....../AAAAAA/.A..../......"},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Ontwerpen, 6, 4);
        o.Sleep(g.punten);
        EXPECT_EQ(o.Beeld(), g.beeld) << g.beeld;
        // The stroke is one gesture: one undo takes all of it back.
        o.OngedaanMaken();
        EXPECT_EQ(o.Beeld(), "....../....../....../......") << g.beeld;
    }
}

TEST(MuisOntwerpen, LijnkoppenSelecterenEnOpenenHetMenu)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 5, 4);
    const Weergave& w = o.t.weergave;
    // Left drag over the column headers 4, 2, and a row header (ignored).
    DrukOp(o, o.KolomGetal(4, 1));
    o.Beweeg(o.KolomGetal(2, 1).first, o.KolomGetal(2, 1).second);
    o.Beweeg(o.RijGetal(1, 1).first, o.RijGetal(1, 1).second);
    o.Op();
    EXPECT_EQ(w.HuidigVak, 4 + 4);
    EXPECT_EQ(w.SelectieSoort, LijnSoort::Kolommen);
    EXPECT_EQ(w.SelectieBegin, 4 + 2);
    EXPECT_EQ(w.SelectieEinde, 4 + 4);
    // A right press inside the selection keeps it: the popup for several columns.
    DrukOp(o, o.KolomGetal(3, 1), MuisKnop::Rechts);
    o.Op(MuisKnop::Rechts);
    ASSERT_EQ(o.scherm.popups.size(), 1u);
    EXPECT_EQ(o.scherm.popups[0].teksten.invoegen, "Getallen naar &rechts");
    EXPECT_EQ(w.SelectieBegin, 6);
    // Elsewhere it selects that one line first.
    o.t.teksten.Tekst[1505] = "one row";
    DrukOp(o, o.RijGetal(3, 1), MuisKnop::Rechts);
    o.Op(MuisKnop::Rechts);
    EXPECT_EQ(w.HuidigVak, 3);
    EXPECT_EQ(w.SelectieBegin, 3);
    EXPECT_EQ(w.SelectieEinde, 3);
    EXPECT_EQ(w.SelectieSoort, LijnSoort::Rijen);
    EXPECT_EQ(o.scherm.popups.back().teksten.invoegen, "one row");
    EXPECT_EQ(o.Ongedaan(), std::nullopt);  // selecting is not an undoable gesture
}

TEST(MuisOntwerpTest, EenDrukKleurtEenVakEnBewegenKleurtNiets)
{
    BewerkOpzet o;
    o.Maak(Modus::OntwerpTest, 5, 2);
    o.Sleep({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(o.Beeld(), "A..../.....");
    o.Klik(1, 4, MuisKnop::Links, true);  // a Shift-line from the anchor
    EXPECT_EQ(o.Beeld(), "AAAA./.....");
    o.Klik(1, 4);  // already colour A: white at the release
    EXPECT_EQ(o.Beeld(), "AAA../.....");
    // A press on a clue box only repaints.
    const int voor = o.scherm.hertekend;
    DrukOp(o, o.RijGetal(1, 1));
    EXPECT_EQ(o.scherm.hertekend, voor + 1);
    EXPECT_EQ(o.Ongedaan(), true);
    EXPECT_FALSE(o.t.bewerking.LinksIngedrukt);
}

TEST(MuisGeenPuzzel, HetBordDoetNiets)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 3);
    o.t.weergave.Modus = Modus::GeenPuzzel;
    o.Klik(2, 2);
    o.Naar(1, 1);
    EXPECT_EQ(o.Beeld(), ".../.../...");
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
}

}  // namespace
}  // namespace tr::test
