/*
 * Checks the palette conversions against a table of expected rows, in both directions, and then
 * the indexes outside that table. A further test converts between a puzzle's own colour codes and
 * palette indexes. The Puzzel tests cover making and clearing the cell, preview and clue box
 * lists, and finding a line's first box in both layouts: a fixed number of boxes per line, or only
 * as many as its clues need.
 */
#include <gtest/gtest.h>

#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// One palette entry. The palette index is what the other numbers convert to and from; the colours
// have red in the high byte, so index 25, red, is 0xFF0000.
struct Rij {
    int positie, index, code, afbeelding;
    Rgb rgb, contrast;
};

// The palette as the program documents it, row by row.
const Rij kVerwacht[] = {
    {0, 32, 0, 9, 0x000000, 0xFFFFFF},    {1, 5, 254, 10, 0x00FFFF, 0x000000},
    {2, 20, 253, 11, 0xFF00FF, 0xFFFF00}, {3, 1, 252, 12, 0x0000FF, 0xFFFF00},
    {4, 8, 251, 13, 0xFFFF00, 0x000000},  {5, 19, 250, 14, 0x00FF00, 0x000000},
    {6, 25, 249, 15, 0xFF0000, 0xFFFFFF}, {7, 11, 248, 16, 0x808080, 0xFFFFFF},
    {8, 15, 1, 17, 0x800000, 0xFFFFFF},   {9, 12, 2, 18, 0x008000, 0xFFFF00},
    {10, 3, 3, 19, 0x808000, 0xFFFFFF},   {11, 6, 4, 20, 0x000080, 0xFFFFFF},
    {12, 23, 5, 21, 0x800080, 0xFFFFFF},  {13, 27, 6, 22, 0x008080, 0xFFFF00},
    {14, 30, 7, 23, 0xC0C0C0, 0xFFFF00},  {15, 18, 8, 24, 0xC0DCC0, 0xFFFF00},
    {16, 13, 9, 25, 0xA6CAF0, 0xFFFF00},  {17, 17, 247, 26, 0xA0A0A4, 0xFFFFFF},
    {18, 7, 10, 27, 0xFF8C00, 0xFFFFFF},  {19, 21, 11, 28, 0xFFA500, 0xFFFFFF},
    {20, 2, 12, 29, 0x228B22, 0xFFFFFF},  {21, 9, 13, 30, 0x9ACD32, 0xFFFFFF},
    {22, 31, 14, 31, 0x8B4513, 0xFFFF00}, {23, 24, 15, 32, 0xCD853F, 0xFFFF00},
    {24, 10, 16, 33, 0xFFD700, 0x000000}, {25, 16, 17, 34, 0xF0E68C, 0x000000},
    {26, 28, 18, 35, 0xEE82EE, 0xFFFFFF}, {27, 26, 19, 36, 0xFFC0CB, 0x000000},
    {28, 14, 20, 37, 0xDC143C, 0xFFFFFF}, {29, 22, 21, 38, 0xFF4500, 0x000000},
};

TEST(Palet, ElkeRegelRekentBeideKantenOp)
{
    for (const Rij& r : kVerwacht) {
        SCOPED_TRACE(r.positie);
        EXPECT_EQ(PuzzelKleurRGB(r.index), r.rgb);
        EXPECT_EQ(ContrastKleur(r.index), r.contrast);
        EXPECT_EQ(AfbeeldingVanKleur(r.index), r.afbeelding);
        // Image numbers follow the position, not the index: position 6 has index 25 and image 15.
        EXPECT_EQ(AfbeeldingVanKleur(r.index), r.positie + 9);
        EXPECT_EQ(BestandsCodeNaarPuzzelKleur(r.code), r.index);
        EXPECT_EQ(PuzzelKleurNaarBestandsCode(r.index), r.code);
        EXPECT_EQ(PositieNaarPuzzelKleur(r.positie), r.index);
        EXPECT_EQ(PuzzelKleurNaarPositie(r.index), r.positie);
    }
}

TEST(Palet, BijzondereEnOngebruikteIndexen)
{
    // These two are white and have no row in the table; a colour set reaches them through codes 5
    // and 4.
    for (int i : {29, 36}) {
        EXPECT_EQ(PuzzelKleurRGB(i), 0xFFFFFFu);
        EXPECT_EQ(ContrastKleur(i), 0x000000u);
        EXPECT_EQ(AfbeeldingVanKleur(i), 9);
    }
    // Indexes without an entry fall back to black on black and image 9. Real black, index 32,
    // shares that colour and image but has a white contrast and a position.
    for (int i : {0, 4, 33, 34, 35, 37, 255, -1, 1000}) {
        EXPECT_EQ(PuzzelKleurRGB(i), 0x000000u) << i;
        EXPECT_EQ(ContrastKleur(i), 0x000000u) << i;
        EXPECT_EQ(AfbeeldingVanKleur(i), 9) << i;
        EXPECT_FALSE(PuzzelKleurNaarPositie(i).has_value()) << i;
    }
    // File code -1 stands for no colour and does convert, unlike the unknown codes below, which
    // give an empty result.
    EXPECT_EQ(BestandsCodeNaarPuzzelKleur(-1), PaletGeen);
    EXPECT_EQ(PuzzelKleurNaarBestandsCode(PaletGeen), -1);
    for (int code : {22, 246, 255, -2}) EXPECT_FALSE(BestandsCodeNaarPuzzelKleur(code).has_value()) << code;
    EXPECT_FALSE(PositieNaarPuzzelKleur(30).has_value());
}

TEST(Palet, CodesEnPaletindexenVanDeKleurenset)
{
    Puzzel p;
    p.KleurA = 25;  // red
    p.KleurB = PaletGeen;
    p.KleurC = 1;  // blue
    // Codes 1 to 3 look in the puzzle's set, where the empty slot B gives 34; 4 and 5 are fixed,
    // and other codes give 0.
    const struct {
        int code;
        int index;
    } naarIndex[] = {{1, 25}, {2, 34}, {3, 1}, {4, 36}, {5, 29}, {0, 0}, {6, 0}, {7, 0}};
    for (auto c : naarIndex) EXPECT_EQ(KleurNaarPuzzelKleur(p, VakInhoudVan(c.code)), c.index) << c.code;

    // The way back finds only colours of this set and the two fixed ones: black, 32, is not in it
    // and gives 0.
    const struct {
        int index;
        int code;
    } naarCode[] = {{29, 5}, {36, 4}, {1, 3}, {34, 2}, {25, 1}, {32, 0}, {0, 0}};
    for (auto c : naarCode) EXPECT_EQ(Nummer(PuzzelKleurNaarKleur(p, c.index)), c.code) << c.index;
}

TEST(Puzzel, LijstenEnNummering)
{
    Puzzel p;
    p.Kolommen = 80;
    p.Rijen = 80;
    MaakVakken(p);
    MaakVoorbeeld(p);
    EXPECT_EQ(p.AantalVakken(), 6400u);
    EXPECT_EQ(p.AantalVoorbeeldVakken(), 6400u);
    p.Vak(80, 80).Kleur = VakInhoud::A;
    // Cells are numbered from 1, row by row, so the last is 79 * 80 + 80 = 6400 and the next
    // number throws.
    EXPECT_EQ(KleurVanVak(p, 6400), VakInhoud::A);
    EXPECT_THROW(p.Vak(6401), std::out_of_range);

    p.Kolommen = 4;
    p.Rijen = 2;
    p.MaxRij = 3;
    p.MaxKolom = 2;
    MaakGetalVakken(p);
    // Each of the 4 columns gets MaxKolom boxes and each of the 2 rows MaxRij, 14 in all, with the
    // row boxes first.
    ASSERT_EQ(p.AantalGetalVakken(), 4u * 2 + 2u * 3);
    // The function returns an index from 0 while boxes are numbered from 1: row 2 starts at index
    // 1 * 3 = 3, which is box 4.
    EXPECT_EQ(EersteBoxVanRij(p, 2, false) + 1, 4u);  // box 4 starts row 2
    EXPECT_EQ(p.GetalVak(4).Nummer, 4);
    EXPECT_EQ(p.GetalVak(4).LaatstePositie, 255);
    EXPECT_EQ(p.GetalVak(4).Kleur, VakInhoud::Geen);
    EXPECT_EQ(EersteBoxVanKolom(p, 2, false), 6u + 2u);

    WisVakken(p);
    WisVakken(p);  // on an empty list: nothing happens
    WisGetalVakken(p);
    WisVoorbeeld(p);
    WisVoorbeeld(p);
    EXPECT_EQ(p.AantalVakken() + p.AantalGetalVakken() + p.AantalVoorbeeldVakken(), 0u);
}

TEST(Puzzel, OntwerpvakkenTonenLijnnummers)
{
    Puzzel p;
    p.Kolommen = 3;
    p.Rijen = 2;
    // One box per line, so the texts are the two row numbers followed by the three column numbers.
    p.MaxRij = p.MaxKolom = 1;
    MaakGetalVakken(p);
    NummerGetalVakken(p);
    std::vector<std::string> teksten;
    for (const auto& b : p.GetalVakken) teksten.push_back(b.Tekst);
    EXPECT_EQ(teksten, (std::vector<std::string>{"1", "2", "1", "2", "3"}));
}

TEST(Puzzel, CompacteIndelingVindtLijnenDoorAantallenOverTeSlaan)
{
    Puzzel p;
    p.Rijen = 3;
    p.Kolommen = 2;
    p.RijInfo[1].Aantal = 2;
    p.RijInfo[2].Aantal = 0;
    p.RijInfo[3].Aantal = 1;
    p.KolomInfo[1].Aantal = 3;
    // Row 2 has no boxes and takes no room: row 3 starts at 2 + 0 = 2, and column 1 after all row
    // boxes at 2 + 0 + 1 = 3.
    EXPECT_EQ(EersteBoxVanRij(p, 3, true), 2u);
    EXPECT_EQ(EersteBoxVanKolom(p, 1, true), 3u);
    // Column 2 has no clues, so its start, 3 + 3 = 6, lies just past the last box.
    EXPECT_EQ(EersteBoxVanKolom(p, 2, true), 6u);
}

}  // namespace
}  // namespace tr
