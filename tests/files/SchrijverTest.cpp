// Writing puzzle files: the exact text of the four pieces, the version rule,
// and that what is written reads back as the same puzzle.

#include <gtest/gtest.h>

#include <string>

#include "Hulp.h"
#include "files/PuzzelBestand.h"
#include "model/Palet.h"

namespace tr::test {
namespace {

TEST_F(BestandTest, SchrijftDeStukkenLetterlijk)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("bezig.trfm")), Verloop::Gelukt);
    // The unknown picture letter Q was read as white and is written as W.
    EXPECT_EQ(SchrijfPuzzel(p),
              "Version=01\r\nPuzzleEmpty=false\r\nExample=true\r\nColourA=0\r\nColourB=254\r\nColourC=-1\r\n"
              "Row=1\r\nColumn=3\r\n"
              "[Numbers]\r\nAR1\r\nBO1\r\nR\r\nAR1\r\nR\r\nR\r\nBO1\r\nR\r\n"
              "[Picture]\r\nA\r\nX\r\nW\r\n"
              "[Example]\r\nA\r\nW\r\nB\r\n");

    // Without progress the tick letters are left out.
    p.PuzzelLeeg = true;
    std::string getallen;
    SchrijfGetallen(p, getallen);
    EXPECT_EQ(getallen, "[Numbers]\r\nA1\r\nB1\r\nR\r\nA1\r\nR\r\nR\r\nB1\r\nR\r\n");
}

// A whole file writes the sections its head announces, whatever the
// combination, and so always reads back.
TEST_F(BestandTest, HeleBestandVolgtDeVlaggen)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("bezig.trfm")), Verloop::Gelukt);
    struct Geval {
        bool leeg, voorbeeld;
        bool plaatje;
    };
    const Geval gevallen[] = {
        {false, true, true}, {false, false, true}, {true, true, false}, {true, false, false}};
    for (const Geval& g : gevallen) {
        p.PuzzelLeeg = g.leeg;
        p.VoorbeeldAanwezig = g.voorbeeld;
        const std::string tekst = SchrijfPuzzel(p);
        const std::string wat = std::string(g.leeg ? "empty" : "in progress") + (g.voorbeeld ? ", example" : "");
        EXPECT_EQ(tekst.find("[Picture]\r\n") != std::string::npos, g.plaatje) << wat;
        EXPECT_EQ(tekst.find("[Example]\r\n") != std::string::npos, g.voorbeeld) << wat;
        Puzzel terug;
        EXPECT_EQ(LeesPuzzelInhoud(terug, tekst), 0) << wat;
    }
}

TEST_F(BestandTest, VersieVolgtDeNieuwsteKleur)
{
    struct Geval {
        std::uint8_t a, b, c;
        const char* versie;
    };
    // Palette index 7 has file code 10, 22 has 21, 13 has 9 and 17 has 247.
    const Geval gevallen[] = {
        {PaletZwart, PaletGeen, PaletGeen, "Version=01"}, {7, PaletGeen, PaletGeen, "Version=02"},
        {PaletZwart, 22, PaletGeen, "Version=02"},        {PaletZwart, 13, 7, "Version=02"},
        {13, 17, PaletGeen, "Version=01"},
    };
    for (const Geval& g : gevallen) {
        p.KleurA = g.a;
        p.KleurB = g.b;
        p.KleurC = g.c;
        std::string kop;
        SchrijfKop(p, kop);
        EXPECT_EQ(kop.substr(0, kop.find('\r')), g.versie) << int(g.a) << " " << int(g.b) << " " << int(g.c);
    }
}

TEST_F(BestandTest, SleuvenIndelingSlaatLegeVakkenOver)
{
    // Entering clues: two slots per row and per column, some left empty; a
    // number typed without a colour is kept as colour A.
    p.Rijen = 1;
    p.Kolommen = 2;
    p.MaxRij = 2;
    p.MaxKolom = 1;
    p.PuzzelLeeg = true;
    MaakGetalVakken(p);
    ASSERT_EQ(p.GetalVakken.size(), 4u);
    p.GetalVak(2).Tekst = "3";
    p.GetalVak(2).Kleur = VakInhoud::B;
    p.GetalVak(4).Tekst = "1";  // Kleur 6: no colour chosen
    std::string uit;
    SchrijfGetallen(p, uit);
    EXPECT_EQ(uit, "[Numbers]\r\nB3\r\nR\r\nR\r\nA1\r\nR\r\n");
}

// A 3 x 4 puzzle in three colours with every kind of cell, ticks and an example.
void VulDrieKleuren(Puzzel& p)
{
    p.Rijen = 3;
    p.Kolommen = 4;
    p.KleurA = 25;  // red, file code 249
    p.KleurB = 10;  // file code 16: version 02
    p.KleurC = PaletZwart;
    p.PuzzelLeeg = false;
    p.VoorbeeldAanwezig = true;
    // Example:  A A B W / W C C A / B W W A
    MaakVakken(p);
    MaakVoorbeeld(p);
    ZetLetters(p, p.Voorbeeld, "AABWWCCABWWA");
    // Progress: a few cells filled, a few dotted.
    ZetLetters(p, p.Vakken, "AAXWXWCWWWXA");
    // Clues of the example, rows then columns, as (colour, number).
    const std::vector<std::vector<std::pair<int, int>>> lijnen = {
        {{1, 2}, {2, 1}}, {{3, 2}, {1, 1}}, {{2, 1}, {1, 1}},      // rows
        {{1, 1}, {2, 1}}, {{1, 1}, {3, 1}}, {{2, 1}, {3, 1}}, {{1, 2}}  // columns
    };
    p.GetalVakken.clear();
    for (std::size_t l = 0; l < lijnen.size(); ++l) {
        TRKInfo& info = l < 3 ? p.RijInfo[l + 1] : p.KolomInfo[l - 2];
        info.Reset();
        for (auto [kleur, getal] : lijnen[l]) {
            TGetalVak box;
            box.Nummer = static_cast<std::uint16_t>(p.GetalVakken.size() + 1);
            box.Tekst = std::to_string(getal);
            box.Kleur = VakInhoudVan(kleur);
            box.PuzzelKleur = KleurNaarPuzzelKleur(p, box.Kleur);
            box.LaatstePositie = l < 3 ? p.Kolommen : p.Rijen;
            box.Gevinkt = box.Nummer % 3 == 0;
            ++info.Aantal;
            (kleur == 1 ? info.SomA : kleur == 2 ? info.SomB : info.SomC) += static_cast<std::uint8_t>(getal);
            p.GetalVakken.push_back(box);
        }
    }
    p.MaxRij = 2;
    p.MaxKolom = 2;
    p.AantalKleuren = 3;
}

TEST_F(BestandTest, HeenEnTerugGeeftDezelfdePuzzel)
{
    Puzzel origineel;
    VulDrieKleuren(origineel);
    const std::string tekst = SchrijfPuzzel(origineel);
    EXPECT_EQ(tekst.substr(0, 12), "Version=02\r\n");
    ASSERT_EQ(LeesPuzzelTekst(t, tekst, "drie.trfm"), Verloop::Gelukt) << tekst;
    EXPECT_TRUE(ZelfdePuzzel(origineel, p));

    // Written again from what was read: the very same text.
    EXPECT_EQ(SchrijfPuzzel(p), tekst);
}

TEST_F(BestandTest, HeenEnTerugZonderVoortgang)
{
    // An empty puzzle keeps no ticks and no cells: they come back unticked and white.
    Puzzel origineel;
    VulDrieKleuren(origineel);
    origineel.PuzzelLeeg = true;
    ASSERT_EQ(LeesPuzzelTekst(t, SchrijfPuzzel(origineel), "drie.trfe"), Verloop::Gelukt);
    for (TGetalVak& box : origineel.GetalVakken) box.Gevinkt = false;
    for (TVak& vak : origineel.Vakken) vak = TVak{};
    EXPECT_TRUE(ZelfdePuzzel(origineel, p));
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
}

}  // namespace
}  // namespace tr::test
