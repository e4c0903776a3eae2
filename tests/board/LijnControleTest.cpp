// The live line check: a line is red only when no placement of its numbers
// fits its cells, never because a quicker look would call it wrong; and the
// board's check marks only the lines whose verdict changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BordOpzet.h"
#include "board/LijnControle.h"
#include "board/QtDoek.h"
#include "board/Tekenen.h"
#include "board/Vernieuwen.h"
#include "board/Weergave.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// Cells as letters: A, B, C a colour, x a dot, . white (not decided).
VakInhoud Inhoud(char c)
{
    // Any character not listed, the dot included, becomes white, so a mistyped cell reads as
    // undecided.
    switch (c) {
    case 'A': return VakInhoud::A;
    case 'B': return VakInhoud::B;
    case 'C': return VakInhoud::C;
    case 'x': return VakInhoud::Stip;
    default: return VakInhoud::Wit;
    }
}

std::vector<VakInhoud> Cellen(const std::string& s)
{
    std::vector<VakInhoud> v;
    for (char c : s) v.push_back(Inhoud(c));
    return v;
}

// Numbers as "3 1" (colour A) or "A2 B1".
std::vector<LijnGetal> Getallen(const std::string& s)
{
    // A token is an optional colour letter followed by digits: "A2 B1" gives A with 2 and B with
    // 1, and an empty text gives a line without numbers. The text may hold only spaces, the
    // letters A to C and digits, as those move i forward.
    std::vector<LijnGetal> g;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        // Set anew for each token, so a letter holds for its own number only and the next one
        // falls back to A.
        VakInhoud kleur = VakInhoud::A;
        if (s[i] >= 'A' && s[i] <= 'C') kleur = Inhoud(s[i++]);
        int n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') n = n * 10 + (s[i++] - '0');
        g.push_back({kleur, n});
    }
    return g;
}

// kan is the expected verdict: true as long as at least one placement of the numbers agrees with
// every decided cell. waarom is printed when a case fails.
struct LijnGeval {
    const char* getallen;
    const char* cellen;
    bool kan;
    const char* waarom;
};

// The pairs differ by little, to pin the verdict from both sides. For "4" the cells "x.A..x" leave
// four places between the dots, just enough, while "x.A.x." leaves three. For "1 2" on "..AA." the
// 1 can still go in the first cell, with the second as its gap.
const LijnGeval kLijnen[] = {
    {"3", ".....", true, "nothing decided"},
    {"3", "AAAA.", false, "a run longer than the number"},
    {"3", "A.A..", true, "two runs so far that one number joins (counting runs would say red)"},
    {"3", "AxA..", false, "a dot between two cells one run would have to cover"},
    {"1 2", "..AA.", true, "the first run seen is the second number (matching from the left would say red)"},
    {"2 1", ".AA..", true, "the first run fits the first number"},
    {"1 1", "A...A", true, "both ends"},
    {"1", "xxxx.", true, "one white cell left for the number"},
    {"1", "xxxxx", false, "every cell a dot"},
    {"", ".....", true, "an empty line with nothing decided"},
    {"", "..A..", false, "a cell in a line without numbers"},
    {"2 1", "AAxAx", true, "a filled line that matches"},
    {"2 1", "AAxAA", false, "a filled line whose last run is too long"},
    {"1 1 1", "A.A.A", true, "exactly room for three"},
    {"1 1 1", "AA...", false, "two neighbours where runs of one colour need a gap"},
    {"A1 B1", "AB...", true, "runs of two colours may touch"},
    {"A1 A1", "AA", false, "runs of one colour may not"},
    {"A1 B1", "BA...", false, "the colours in the wrong order"},
    {"A2 B1", ".A.B.", true, "a colour run may still grow to the left"},
    {"A1 B1", "..C..", false, "a colour the line has no number of"},
    {"4", "x.A..x", true, "room for the run between the dots"},
    {"4", "x.A.x.", false, "too little room between the dots"},
};

TEST(LijnControle, EenLijnIsAlleenRoodAlsNietsPast)
{
    for (const LijnGeval& g : kLijnen)
        EXPECT_EQ(LijnKanKloppen(Getallen(g.getallen), Cellen(g.cellen)), g.kan)
            << g.getallen << " on " << g.cellen << ": " << g.waarom;
}

// A solving board from its rows of cells and its clues (colour A, compact).
struct Bord {
    // Public, because the tests change the options, the mode and the marks directly between two
    // checks.
    Puzzel p;
    Weergave w;

    // Builds the puzzle without a layout. At least one row is needed, as the first gives the
    // number of columns, and all rows must be equally long to fill the row-by-row cell list
    // properly.
    Bord(const std::vector<std::string>& rijen, const std::vector<std::string>& rijGetallen,
         const std::vector<std::string>& kolomGetallen)
    {
        p.Rijen = static_cast<std::uint8_t>(rijen.size());
        p.Kolommen = static_cast<std::uint8_t>(rijen[0].size());
        p.GetallenCompact = true;
        for (const std::string& r : rijen)
            for (char c : r) p.Vakken.push_back({KleurNaarPuzzelKleur(p, Inhoud(c)), Inhoud(c)});
        // Adds the boxes of one direction to the shared list. The line info counts from 1, hence l
        // + 1, and Nummer is the box's place in the list, also from 1. Rows must be added before
        // columns, since Rood walks the list in that order.
        auto voegToe = [&](const std::vector<std::string>& lijnen, auto& info) {
            for (std::size_t l = 0; l < lijnen.size(); ++l) {
                const auto g = Getallen(lijnen[l]);
                info[l + 1].Aantal = static_cast<std::uint8_t>(g.size());
                for (const LijnGetal& n : g) {
                    TGetalVak box;
                    box.Tekst = std::to_string(n.lengte);
                    box.Kleur = n.kleur;
                    box.Nummer = static_cast<std::uint16_t>(p.GetalVakken.size() + 1);
                    p.GetalVakken.push_back(box);
                }
            }
        };
        voegToe(rijGetallen, p.RijInfo);
        voegToe(kolomGetallen, p.KolomInfo);
        w.Modus = Modus::Oplossen;
        w.Opties.LijnControle = true;
        // No layout runs here, so the picture gets a fixed size by hand; the band check further
        // down compares with this width.
        w.PuzzelBreedte = 400;
        w.PuzzelHoogte = 400;
    }
    // Sets both the content and the palette colour, so that the two never disagree after a change.
    void Zet(int rij, int kolom, char c)
    {
        TVak& v = p.Vak(rij, kolom);
        v.Kleur = Inhoud(c);
        v.PuzzelKleur = KleurNaarPuzzelKleur(p, v.Kleur);
    }
    // "r2 k1": the red lines, rows then columns.
    std::string Rood()
    {
        // The check is brought up to date first, so each call reports on the cells as they are now
        // and also leaves its marks in w.vernieuwen.
        WerkLijnControleBij(p, w);
        std::string uit;
        // Names a line when at least one of its boxes is red. A line without numbers has no box to
        // look at and so never appears in the text.
        auto lijn = [&](const char* soort, int l, std::size_t eerste, int aantal) {
            bool rood = false;
            for (int k = 0; k < aantal; ++k) rood = rood || GetalRood(w, eerste + static_cast<std::size_t>(k));
            if (rood) uit += (uit.empty() ? "" : " ") + std::string(soort) + std::to_string(l);
        };
        // Index, from 0, of the line's first box. It grows by each line's own count because the
        // list is compact, and goes on from the rows into the columns.
        std::size_t eerste = 0;
        for (int r = 1; r <= p.Rijen; ++r) {
            lijn("r", r, eerste, p.RijInfo[static_cast<std::size_t>(r)].Aantal);
            eerste += p.RijInfo[static_cast<std::size_t>(r)].Aantal;
        }
        for (int k = 1; k <= p.Kolommen; ++k) {
            lijn("k", k, eerste, p.KolomInfo[static_cast<std::size_t>(k)].Aantal);
            eerste += p.KolomInfo[static_cast<std::size_t>(k)].Aantal;
        }
        return uit;
    }
};

struct BordGeval {
    const char* naam;
    std::vector<std::string> rijen, rijGetallen, kolomGetallen;
    const char* rood;
};

// A 4 x 4 picture: a frame with an open middle (rows 4 / 1 1 / 1 1 / 4).
const std::vector<std::string> kRijG = {"4", "1 1", "1 1", "4"}, kKolomG = {"4", "1 1", "1 1", "4"};

// An expected text names just the lines that cannot fit. With "AAxx" in row 2, its run of two
// breaks 1 1, and the dot in the fourth cell breaks column 4, which needs all four cells; column 3
// has 1 1 and can take its dot.
const BordGeval kBorden[] = {
    {"empty board", {"....", "....", "....", "...."}, kRijG, kKolomG, ""},
    {"the solution", {"AAAA", "AxxA", "AxxA", "AAAA"}, kRijG, kKolomG, ""},
    {"the solution without its dots", {"AAAA", "A..A", "A..A", "AAAA"}, kRijG, kKolomG, ""},
    {"a cell filled in the hole", {"....", ".A..", "....", "...."}, kRijG, kKolomG, ""},
    {"three in a row of 1 1", {"....", "AAA.", "....", "...."}, kRijG, kKolomG, "r2"},
    {"a dot in a full line", {"..x.", "....", "....", "...."}, kRijG, kKolomG, "r1"},
    {"two cells a 1 1 line can hold", {"....", "A..A", "....", "...."}, kRijG, kKolomG, ""},
    // Never held against the solution: row 2 fits its numbers, only column 4 cannot.
    {"a row unlike the solution's", {"....", "AxAx", "....", "...."}, kRijG, kKolomG, "k4"},
    {"a finished row with a run too long", {"....", "AAxx", "....", "...."}, kRijG, kKolomG, "r2 k4"},
};

TEST(LijnControle, RodeLijnenVanEenBord)
{
    for (const BordGeval& g : kBorden) {
        Bord b(g.rijen, g.rijGetallen, g.kolomGetallen);
        EXPECT_EQ(b.Rood(), g.rood) << g.naam;
    }
}

TEST(LijnControle, UitOfBuitenOplossenNietsRood)
{
    // Row 1 has a run of three for 1 1, while the columns of 4 can all still be filled, so exactly
    // one line is red to begin with.
    Bord b({"AAA.", "....", "....", "...."}, {"1 1", "1 1", "1 1", "1 1"}, {"4", "4", "4", "4"});
    EXPECT_EQ(b.Rood(), "r1");
    // Switching the option off must also clear the red left by the check before.
    b.w.Opties.LijnControle = false;
    EXPECT_EQ(b.Rood(), "");
    b.w.Opties.LijnControle = true;
    // The option is on again here, so it is the mode alone that keeps the lines from turning red.
    b.w.Modus = Modus::Ontwerpen;
    EXPECT_EQ(b.Rood(), "");
}

// Only the lines whose verdict changed are marked, each as its band.
TEST(LijnControle, AlleenVeranderdeLijnenGemarkeerd)
{
    Bord b({"....", "....", "....", "...."}, kRijG, kKolomG);
    // Without a layout the cell size has to be set by hand; the band's height is derived from it.
    b.w.VakGrootte = 20;
    EXPECT_EQ(b.Rood(), "");
    // Drops the marks made so far, so that what is found later comes from the next change only.
    b.w.vernieuwen = {};
    b.Zet(2, 2, 'A');  // the hole: row 2 and column 2 can still hold it
    EXPECT_EQ(b.Rood(), "");
    EXPECT_FALSE(b.w.vernieuwen.bord);
    EXPECT_TRUE(b.w.vernieuwen.vlakken.empty()) << "no verdict changed";
    b.Zet(2, 3, 'A');  // now row 2 has a run of two: row 2 red; columns 2 and 3 can still hold them
    EXPECT_EQ(b.Rood(), "r2");
    ASSERT_EQ(b.w.vernieuwen.vlakken.size(), 1u);
    // The band spans the full width, clue strip included, and is 20 + 4 = 24 pixels high.
    const DoekVlak band = b.w.vernieuwen.vlakken[0];
    EXPECT_EQ(band.x1, 0);
    EXPECT_EQ(band.x2, b.w.PuzzelBreedte) << "the row's band across the board";
    EXPECT_EQ(band.y2 - band.y1, b.w.VakGrootte + 4);
    b.w.vernieuwen = {};
    // White again, row 2 has one filled cell and fits 1 1. A verdict that turns back must mark its
    // line too, or the old red would stay on the board.
    b.Zet(2, 3, '.');
    EXPECT_EQ(b.Rood(), "");
    EXPECT_EQ(b.w.vernieuwen.vlakken.size(), 1u) << "the row back to black";
}

// How a red line's numbers are painted: red on white, or white on red where
// the numbers have the colour red themselves; the other lines as they were.
TEST(LijnControle, RodeGetallenOpHetBord)
{
    // Looks up the first palette entry that is pure red, so the test does not depend on its place
    // in the palette. It stays -1 if the first 64 have none, and the test then stops before using
    // it.
    int roodIndex = -1;
    for (int i = 0; i < 64 && roodIndex < 0; ++i)
        if (PuzzelKleurRGB(i) == 0xFF0000) roodIndex = i;
    ASSERT_GE(roodIndex, 0);
    test::BordOpzet o(2000, 2000);
    o.Maak(Modus::Oplossen, 4, 4, 1, 1);  // every line's number is 1
    o.t.weergave.Opties.LijnControle = true;
    // Two neighbouring cells in row 1 make a run of 2 where the clue is 1. Columns 1 and 2 each
    // get one cell, which fits their own 1.
    for (int k = 1; k <= 2; ++k) {
        o.t.puzzel.Vak(1, k).Kleur = VakInhoud::A;
        o.t.puzzel.Vak(1, k).PuzzelKleur = o.t.puzzel.KleurA;
    }
    o.Indelen(5);
    // Paints the whole board on a fresh picture and counts the pure red and pure white pixels
    // inside one box, leaving out its outer edge. Blended shades at the edges of a digit count as
    // neither, so the tests ask for more than zero or more than half, not for exact numbers.
    auto tel = [&](int box) {
        QtDoek d;
        d.Nieuw(o.t.weergave.PuzzelBreedte, o.t.weergave.PuzzelHoogte);
        TekenLagen(d, o.t.puzzel, o.t.weergave);
        const Plek plek = o.t.weergave.GetalPlek(box);
        std::pair<int, int> roodWit{0, 0};
        for (int y = plek.Boven + 1; y < plek.Boven + o.t.weergave.VakGrootte - 1; ++y)
            for (int x = plek.Links + 1; x < plek.Links + o.t.weergave.VakGrootte - 1; ++x) {
                // The mask drops the alpha byte, which would otherwise make both comparisons fail.
                const QRgb c = d.Beeld().pixel(x, y) & 0xFFFFFF;
                roodWit.first += c == 0xFF0000;
                roodWit.second += c == 0xFFFFFF;
            }
        return roodWit;
    };
    // The number of pixels tel looks at, 18 x 18 = 324 for 20-pixel cells. More than half in one
    // colour means that colour is the background.
    const int vlak = (o.t.weergave.VakGrootte - 2) * (o.t.weergave.VakGrootte - 2);
    const auto rij1 = tel(1), rij2 = tel(2);
    EXPECT_GT(rij1.first, 0) << "row 1 holds a run of 2 for its 1: its number red";
    EXPECT_GT(rij1.second, vlak / 2) << "on white";
    EXPECT_EQ(rij2.first, 0) << "row 2 can still match";
    // Only the number's own colour changes and the cells stay as they are, so row 1 is still
    // wrong. No new layout is needed, as tel paints everything again.
    o.t.puzzel.GetalVakken[0].PuzzelKleur = static_cast<std::uint8_t>(roodIndex);
    const auto rood = tel(1);
    EXPECT_GT(rood.first, vlak / 2) << "a red number of a red line: on red";
    EXPECT_GT(rood.second, 0) << "in white";
}

}  // namespace
}  // namespace tr
