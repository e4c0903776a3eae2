/*
 * Exercises the step from a drawn picture to a puzzle: counting runs into clues, renumbering the
 * colours in use, finding and trimming blank borders, and shifting line records. Pictures are
 * built from letters, GetallenUitVakken derives the clue boxes and line counts in place, and
 * Getallen turns one line of them back into text to compare. Clues exist only after a successful
 * derivation, so its outcome is asserted before they are read. Rows and columns count from 1,
 * while Vakken and Voorbeeld are flat lists that count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Ontwerp.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// A design from rows of letters: A/B/C a colour, '.' white.
Puzzel Ontwerp(const std::vector<std::string>& rijen, std::uint8_t a = PaletZwart, std::uint8_t b = 25,
               std::uint8_t c = 1)
{
    // Size and palette colours go in first: the cells are made for that size, and
    // KleurNaarPuzzelKleur looks up each cell's colour in the set held by p.
    Puzzel p;
    p.Rijen = static_cast<std::uint8_t>(rijen.size());
    p.Kolommen = static_cast<std::uint8_t>(rijen[0].size());
    p.KleurA = a;
    p.KleurB = b;
    p.KleurC = c;
    MaakVakken(p);
    for (int r = 1; r <= p.Rijen; ++r)
        for (int k = 1; k <= p.Kolommen; ++k) {
            const char t = rijen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)];
            TVak& v = p.Vak(r, k);
            // 'A' becomes 1, 'B' 2 and 'C' 3, the numbers VakInhoudVan takes.
            v.Kleur = t == '.' ? VakInhoud::Wit : VakInhoudVan(t - 'A' + 1);
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, v.Kleur);
        }
    return p;
}

// The clues of a line as "2A 1A".
std::string Getallen(const Puzzel& p, LijnSoort soort, int lijn)
{
    const bool kolom = soort == LijnSoort::Kolommen;
    const std::size_t eerste = kolom ? EersteBoxVanKolom(p, lijn, true) : EersteBoxVanRij(p, lijn, true);
    const int n = (kolom ? p.KolomInfo : p.RijInfo)[static_cast<std::size_t>(lijn)].Aantal;
    std::string s;
    for (int i = 0; i < n; ++i) {
        // The boxes of one line lie side by side in GetalVakken, so the first box plus Aantal
        // covers them; at() throws if a count runs past the list.
        const TGetalVak& g = p.GetalVakken.at(eerste + static_cast<std::size_t>(i));
        if (!s.empty()) s += ' ';
        s += g.Tekst + static_cast<char>('A' + Nummer(g.Kleur) - 1);
    }
    return s;
}

TEST(Ontwerp, RunsVanEenRij)
{
    struct Geval {
        const char* rij;
        const char* getallen;
    };
    const Geval gevallen[] = {
        {"AA.A", "2A 1A"},   // white splits a run of one colour
        {"AB", "1A 1B"},     // different colours touch without a gap
        {"ABBA", "1A 2B 1A"},
        {"..A.", "1A"},
        {"AAAA", "4A"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rij);
        Puzzel p = Ontwerp({g.rij});
        const Afleiding a = GetallenUitVakken(p);
        ASSERT_EQ(a.uitkomst, AfleidingUitkomst::Gelukt);
        EXPECT_EQ(Getallen(p, LijnSoort::Rijen, 1), g.getallen);
    }
}

TEST(Ontwerp, KolommenEnMaximaVanEenKleinPlaatje)
{
    // Column 3 reads A, B, B from top to bottom, giving "1A 2B". No row or column has more than
    // two runs, so both maxima are 2.
    Puzzel p = Ontwerp({"A.A", "A.B", ".AB"});
    ASSERT_EQ(GetallenUitVakken(p).uitkomst, AfleidingUitkomst::Gelukt);
    EXPECT_EQ(p.MaxRij, 2);
    EXPECT_EQ(p.MaxKolom, 2);
    EXPECT_EQ(Getallen(p, LijnSoort::Kolommen, 1), "2A");
    EXPECT_EQ(Getallen(p, LijnSoort::Kolommen, 2), "1A");
    EXPECT_EQ(Getallen(p, LijnSoort::Kolommen, 3), "1A 2B");
    // The Ontwerp fields keep the size and the full colour set as drawn, C included, although
    // KleurC itself is cleared below.
    EXPECT_EQ(p.OntwerpKolommen, 3);
    EXPECT_EQ(p.OntwerpRijen, 3);
    EXPECT_EQ(p.OntwerpKleurA, PaletZwart);
    EXPECT_EQ(p.OntwerpKleurB, 25);
    EXPECT_EQ(p.OntwerpKleurC, 1);
    // C is unused: dropped from the set.
    EXPECT_EQ(p.KleurB, 25);
    EXPECT_EQ(p.KleurC, PaletGeen);
    EXPECT_TRUE(p.KleurBInGebruik);
    EXPECT_FALSE(p.KleurCInGebruik);
}

TEST(Ontwerp, GeweigerdePlaatjes)
{
    Puzzel leeg = Ontwerp({"...", "..."});
    // Both kinds of refusal return Gestopt; geenKleur tells a blank picture from a line with too
    // many runs.
    const Afleiding a = GetallenUitVakken(leeg);
    EXPECT_EQ(a.uitkomst, AfleidingUitkomst::Gestopt);
    EXPECT_TRUE(a.geenKleur);

    std::string afwisselend;
    for (int i = 0; i < 21; ++i) afwisselend += i % 2 ? 'B' : 'A';
    Puzzel rij = Ontwerp({std::string(21, '.'), afwisselend});
    const Afleiding r = GetallenUitVakken(rij);
    EXPECT_EQ(r.uitkomst, AfleidingUitkomst::Gestopt);
    EXPECT_FALSE(r.geenKleur);
    EXPECT_EQ(r.overloopLijn, 2);
    EXPECT_EQ(r.overloopSoort, LijnSoort::Rijen);

    // 20 runs is still allowed.
    Puzzel twintig = Ontwerp({afwisselend.substr(0, 20)});
    EXPECT_EQ(GetallenUitVakken(twintig).uitkomst, AfleidingUitkomst::Gelukt);

    // A column of 21 runs, found after the rows.
    std::vector<std::string> kolom;
    // Each row holds one coloured cell and a white one, so the rows pass and column 1 is the line
    // that overflows.
    for (char t : afwisselend) kolom.push_back(std::string(1, t) + ".");
    Puzzel k = Ontwerp(kolom);
    const Afleiding ka = GetallenUitVakken(k);
    EXPECT_EQ(ka.uitkomst, AfleidingUitkomst::Gestopt);
    EXPECT_EQ(ka.overloopLijn, 1);
    EXPECT_EQ(ka.overloopSoort, LijnSoort::Kolommen);
}

TEST(Ontwerp, GebruikteKleurenWordenVanafAHernummerd)
{
    struct Geval {
        const char* rij;
        const char* getallen;  // after renumbering
        std::uint8_t a, b, c;  // palette indices after renumbering
    };
    // Set: A black (32), B red (25), C blue (1).
    const Geval gevallen[] = {
        {"C.C", "1A 1A", 1, PaletGeen, PaletGeen},
        {"A.C", "1A 1B", PaletZwart, 1, PaletGeen},
        {"B.C", "1A 1B", 25, 1, PaletGeen},
        {"CBA", "1C 1B 1A", PaletZwart, 25, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rij);
        // Colours keep their order but close the gaps: in "B.C" B becomes A and C becomes B, so
        // the set turns into 25, 1 and none.
        Puzzel p = Ontwerp({g.rij});
        ASSERT_EQ(GetallenUitVakken(p).uitkomst, AfleidingUitkomst::Gelukt);
        EXPECT_EQ(Getallen(p, LijnSoort::Rijen, 1), g.getallen);
        EXPECT_EQ(p.KleurA, g.a);
        EXPECT_EQ(p.KleurB, g.b);
        EXPECT_EQ(p.KleurC, g.c);
        // Cells and boxes still show the colour they had.
        for (const TVak& v : p.Vakken) EXPECT_EQ(v.PuzzelKleur, KleurNaarPuzzelKleur(p, v.Kleur));
        for (const TGetalVak& b : p.GetalVakken) EXPECT_EQ(b.PuzzelKleur, KleurNaarPuzzelKleur(p, b.Kleur));
        // Even when A is not drawn, as in "C.C" where KleurA becomes 1, the design's own A stays
        // black.
        EXPECT_EQ(p.OntwerpKleurA, PaletZwart);
    }
}

TEST(Ontwerp, LegeRandenWordenGevondenEnAfgesneden)
{
    Puzzel p = Ontwerp({"....", ".A..", ".AB.", "...."});
    ASSERT_EQ(GetallenUitVakken(p).uitkomst, AfleidingUitkomst::Gelukt);
    MaakVoorbeeld(p);
    // Trimming shrinks Voorbeeld and leaves Vakken alone, so the example gets its own copy of the
    // drawing first.
    for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
        p.Voorbeeld[i].Kleur = p.Vakken[i].Kleur;
        p.Voorbeeld[i].PuzzelKleur = p.Vakken[i].PuzzelKleur;
    }
    ASSERT_TRUE(VindLegeRanden(p));
    EXPECT_EQ(p.EersteRij, 2);
    EXPECT_EQ(p.LaatsteRij, 3);
    EXPECT_EQ(p.EersteKolom, 2);
    EXPECT_EQ(p.LaatsteKolom, 3);

    SnijRandenAf(p);
    EXPECT_EQ(p.Rijen, 2);
    EXPECT_EQ(p.Kolommen, 2);
    ASSERT_EQ(p.Voorbeeld.size(), 4u);
    const VakInhoud verwacht[] = {VakInhoud::A, VakInhoud::Wit, VakInhoud::A, VakInhoud::B};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.Voorbeeld[i].Kleur, verwacht[i]) << i;
    // Records move along with the lines: old row 2 with one run is now row 1, old row 3 with two
    // runs is row 2, and record 3, past the new end, is emptied.
    EXPECT_EQ(p.RijInfo[1].Aantal, 1);
    EXPECT_EQ(p.RijInfo[2].Aantal, 2);
    EXPECT_EQ(p.RijInfo[3].Aantal, 0);
    EXPECT_EQ(p.KolomInfo[1].Aantal, 1);
    EXPECT_EQ(p.KolomInfo[2].Aantal, 1);
    EXPECT_EQ(p.KolomInfo[3].Aantal, 0);
    // The cells stay as drawn, so the design can be restored.
    EXPECT_EQ(p.Vakken.size(), 16u);

    // Colour touches all four sides here, so there is no border to cut and the answer is false.
    Puzzel vol = Ontwerp({"A.", ".A"});
    ASSERT_EQ(GetallenUitVakken(vol).uitkomst, AfleidingUitkomst::Gelukt);
    EXPECT_FALSE(VindLegeRanden(vol));
}

TEST(Ontwerp, LijnrecordsWeghalenSchuiftDeRestOp)
{
    Puzzel p;
    p.Rijen = 5;
    for (int r = 1; r <= 5; ++r) {
        // Distinct values per record show where each one ends up: after the removal record 1 must
        // hold 30 and 3, those of old row 3.
        p.RijInfo[static_cast<std::size_t>(r)].Aantal = static_cast<std::uint8_t>(r * 10);
        p.RijInfo[static_cast<std::size_t>(r)].SomA = static_cast<std::uint8_t>(r);
        p.RijInfo[static_cast<std::size_t>(r)].ReeksenA = 7;
    }
    VerwijderRKInfo(p, LijnSoort::Rijen, 1, 2);
    // Removing records does not change Rijen; the number of lines is left to the caller.
    EXPECT_EQ(p.Rijen, 5);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(p.RijInfo[static_cast<std::size_t>(r)].Aantal, (r + 2) * 10);
        EXPECT_EQ(p.RijInfo[static_cast<std::size_t>(r)].SomA, r + 2);
    }
    for (int r = 4; r <= 5; ++r) {
        EXPECT_EQ(p.RijInfo[static_cast<std::size_t>(r)].Aantal, 0);
        EXPECT_EQ(p.RijInfo[static_cast<std::size_t>(r)].SomA, 0);
        EXPECT_EQ(p.RijInfo[static_cast<std::size_t>(r)].ReeksenA, 7);  // a reset leaves run counts
    }
}

}  // namespace
}  // namespace tr
