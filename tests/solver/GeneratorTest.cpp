// The generator: every puzzle it makes has exactly one solution (by the full
// solver, and by brute force where that is small enough), at the difficulty
// it reports, in the colours asked; the same seed gives the same puzzle.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "model/Palet.h"
#include "solver/BruteKracht.h"
#include "solver/Generator.h"

namespace tr {
namespace {

GeneratorOpties Opties(std::uint64_t zaad, int breedte, int hoogte, int kleuren, int moeilijkheid)
{
    GeneratorOpties o;
    o.zaad = zaad;
    o.breedte = breedte;
    o.hoogte = hoogte;
    o.kleuren = kleuren;
    o.moeilijkheid = moeilijkheid;
    return o;
}

std::string Wat(const GeneratorOpties& o)
{
    return "seed " + std::to_string(o.zaad) + " " + std::to_string(o.breedte) + "x" + std::to_string(o.hoogte) +
           " colours " + std::to_string(o.kleuren) + " level " + std::to_string(o.moeilijkheid);
}

VolPuzzel PuzzelVan(const Generatie& g)
{
    VolPuzzel p = VolPuzzelUitBeeld(g.breedte, g.hoogte, g.cellen);
    p.kleuren = g.kleuren;
    return p;
}

// Everything a generated puzzle must be, whatever was asked.
void Controleer(const GeneratorOpties& o, const Generatie& g)
{
    const std::string wat = Wat(o);
    ASSERT_NE(g.uitkomst, GeneratorUitkomst::Gestopt) << wat;
    ASSERT_EQ(g.breedte, o.breedte) << wat;
    ASSERT_EQ(g.hoogte, o.hoogte) << wat;
    ASSERT_EQ(g.cellen.size(), static_cast<std::size_t>(o.breedte * o.hoogte)) << wat;
    std::set<int> kleuren;
    for (std::uint8_t c : g.cellen) {
        ASSERT_LE(c, o.kleuren) << wat;
        if (c != VolLeeg) kleuren.insert(c);
    }
    // Every colour asked for is used, or the puzzle would come out with fewer.
    EXPECT_EQ(kleuren.size(), static_cast<std::size_t>(std::min(o.kleuren, o.breedte * o.hoogte))) << wat;

    const VolPuzzel p = PuzzelVan(g);
    for (const auto* lijnen : {&p.rijen, &p.kolommen})
        for (const VolLijnGetallen& l : *lijnen) EXPECT_LE(l.size(), static_cast<std::size_t>(MaxGetallenPerLijn)) << wat;
    const VolResultaat r = LosVolledig(p);
    ASSERT_EQ(r.uitkomst, VolUitkomst::Uniek) << wat;
    EXPECT_EQ(r.oplossingen.front(), g.cellen) << wat;
    EXPECT_EQ(r.moeilijkheid, g.moeilijkheid) << wat;
    EXPECT_EQ(g.uitkomst == GeneratorUitkomst::Gelukt, g.moeilijkheid == o.moeilijkheid) << wat;
    if (o.breedte <= 4 && o.hoogte <= 4) {
        BruteKracht bk(p);
        EXPECT_EQ(bk.Tel(), 1) << wat;
    }
}

TEST(Generator, EveryPuzzleHasExactlyOneSolutionAtTheLevelItReports)
{
    struct Maat {
        int breedte, hoogte;
    };
    const std::vector<Maat> maten = {{1, 1}, {1, 4}, {4, 1}, {2, 3}, {3, 3}, {4, 4}, {8, 6}, {12, 12}};
    for (const Maat& m : maten)
        for (int kleuren = 1; kleuren <= 3; ++kleuren)
            for (int niveau = 1; niveau <= 4; ++niveau)
                for (std::uint64_t zaad : {1u, 2u, 77u}) {
                    const GeneratorOpties o = Opties(zaad, m.breedte, m.hoogte, kleuren, niveau);
                    Controleer(o, Genereer(o));
                    if (HasFatalFailure()) return;
                }
}

// The levels a puzzle of some size can have are reached, not just come near
// (level 4 on 15 x 15 is missed now and then: too small to need search often).
TEST(Generator, ReachesTheLevelAsked)
{
    struct Geval {
        int breedte, hoogte, kleuren, niveau;
    };
    const std::vector<Geval> gevallen = {{10, 10, 1, 1}, {10, 10, 2, 1}, {15, 15, 1, 2}, {15, 15, 1, 3},
                                         {20, 20, 1, 4}, {12, 12, 3, 1}, {15, 15, 2, 3}};
    for (const Geval& c : gevallen)
        for (std::uint64_t zaad : {5u, 7u}) {
            const GeneratorOpties o = Opties(zaad, c.breedte, c.hoogte, c.kleuren, c.niveau);
            const Generatie g = Genereer(o);
            Controleer(o, g);
            EXPECT_EQ(g.uitkomst, GeneratorUitkomst::Gelukt) << Wat(o) << " gave level " << g.moeilijkheid;
        }
}

// The largest board at level 2, where the pictures drawn are nearly always
// decided by line logic in a few passes or not at all: these seeds missed it
// until the generator climbed from the unique picture to more passes.
TEST(Generator, ReachesLevelTwoOnTheLargestBoard)
{
    for (std::uint64_t zaad : {1000u, 1002u, 1006u}) {
        const GeneratorOpties o = Opties(zaad, 80, 80, 1, 2);
        const Generatie g = Genereer(o);
        Controleer(o, g);
        EXPECT_EQ(g.uitkomst, GeneratorUitkomst::Gelukt) << Wat(o) << " gave level " << g.moeilijkheid;
        EXPECT_LE(g.werk, GeneratorWerk) << Wat(o);
    }
}

TEST(Generator, TheSameSeedGivesTheSamePuzzleAndAnotherSeedAnother)
{
    const GeneratorOpties o = Opties(123456789012345ull, 20, 15, 2, 2);
    const Generatie a = Genereer(o);
    const Generatie b = Genereer(o);
    EXPECT_EQ(a.cellen, b.cellen);
    EXPECT_EQ(SchrijfPuzzel(PuzzelVanGeneratie(a)), SchrijfPuzzel(PuzzelVanGeneratie(b)));
    GeneratorOpties ander = o;
    ander.zaad += 1;
    EXPECT_NE(Genereer(ander).cellen, a.cellen);
}

// Shapes, not noise: most cells have a like neighbour beside them in their row.
TEST(Generator, PicturesAreShapesNotNoise)
{
    for (std::uint64_t zaad = 0; zaad < 4; ++zaad) {
        const Generatie g = Genereer(Opties(zaad, 30, 30, 1, 1));
        int gelijk = 0;
        for (int r = 0; r < g.hoogte; ++r)
            for (int c = 0; c + 1 < g.breedte; ++c)
                gelijk += g.cellen[static_cast<std::size_t>(r * g.breedte + c)] ==
                          g.cellen[static_cast<std::size_t>(r * g.breedte + c + 1)];
        // Noise of half the cells coloured has about one half.
        EXPECT_GT(gelijk * 100 / (g.hoogte * (g.breedte - 1)), 70) << "seed " << zaad;
        const auto gekleurd = std::count_if(g.cellen.begin(), g.cellen.end(), [](std::uint8_t c) { return c != VolLeeg; });
        EXPECT_GT(gekleurd, 900 / 5) << "seed " << zaad;
        EXPECT_LT(gekleurd, 900 * 4 / 5) << "seed " << zaad;
    }
}

TEST(Generator, StopsWhenAskedAndTellsItsProgress)
{
    GeneratorOpties o = Opties(3, 25, 25, 1, 4);
    std::vector<int> gemeld;
    o.voortgang = [&](int procent) { gemeld.push_back(procent); };
    const Generatie g = Genereer(o);
    ASSERT_FALSE(gemeld.empty());
    EXPECT_TRUE(std::is_sorted(gemeld.begin(), gemeld.end()));
    EXPECT_EQ(gemeld.front(), 0);
    EXPECT_EQ(gemeld.back(), 100);
    EXPECT_GT(g.pogingen, 0);

    int gevraagd = 0;
    o.stoppen = [&] { return ++gevraagd > 2; };
    const Generatie s = Genereer(o);
    EXPECT_EQ(s.uitkomst, GeneratorUitkomst::Gestopt);
    EXPECT_TRUE(s.cellen.empty());
}

// At its bound of work the generator stops with the nearest puzzle it has:
// exactly one solution, at the difficulty it reports, which is not the one
// asked. The work never passes the bound, the same bound gives the same
// puzzle again, and the progress moves with the work, also within a run.
TEST(Generator, StopsAtItsBoundOfWorkWithTheNearestUniquePuzzle)
{
    struct Geval {
        GeneratorOpties o;
        std::uint64_t grens;
    };
    const std::vector<Geval> gevallen = {
        {Opties(517113758, 80, 80, 1, 4), 200'000'000},  // ran for hours without a bound
        {Opties(1, 80, 80, 3, 4), 30'000'000},
        {Opties(7, 30, 30, 2, 4), 20'000'000},
        {Opties(1002, 20, 20, 1, 4), 4'000'000},
        {Opties(1000, 80, 80, 1, 2), 250'000'000},  // the bound falls in the climb to more passes
        {Opties(5, 20, 20, 1, 4), 1},  // less than the last resort keeps back: that alone
    };
    for (Geval c : gevallen) {
        c.o.werkGrens = c.grens;
        std::vector<int> gemeld;
        c.o.voortgang = [&](int procent) { gemeld.push_back(procent); };
        const Generatie g = Genereer(c.o);
        const std::string wat = Wat(c.o);
        Controleer(c.o, g);
        if (HasFatalFailure()) return;
        EXPECT_EQ(g.uitkomst, GeneratorUitkomst::AndereMoeilijkheid) << wat;
        const auto b = static_cast<std::uint64_t>(c.o.breedte), h = static_cast<std::uint64_t>(c.o.hoogte);
        EXPECT_LE(g.werk, std::max(c.grens, 2 * (h * (b + 1) * (b + 1) + b * (h + 1) * (h + 1)))) << wat;
        EXPECT_GT(g.werk, 0u) << wat;
        ASSERT_FALSE(gemeld.empty()) << wat;
        EXPECT_TRUE(std::is_sorted(gemeld.begin(), gemeld.end())) << wat;
        EXPECT_EQ(gemeld.back(), 100) << wat;
        if (c.grens > 1) EXPECT_GE(std::set<int>(gemeld.begin(), gemeld.end()).size(), 20u) << wat;

        GeneratorOpties nogEens = c.o;
        nogEens.voortgang = nullptr;
        const Generatie h2 = Genereer(nogEens);
        EXPECT_EQ(h2.cellen, g.cellen) << wat;
        EXPECT_EQ(h2.werk, g.werk) << wat;
    }
}

TEST(Generator, RefusesSettingsOutOfRange)
{
    const std::vector<GeneratorOpties> fout = {Opties(1, 0, 5, 1, 1), Opties(1, 81, 5, 1, 1), Opties(1, 5, 0, 1, 1),
                                               Opties(1, 5, 81, 1, 1), Opties(1, 5, 5, 0, 1), Opties(1, 5, 5, 4, 1),
                                               Opties(1, 5, 5, 1, 0), Opties(1, 5, 5, 1, 5)};
    for (const GeneratorOpties& o : fout) EXPECT_THROW(Genereer(o), std::invalid_argument) << Wat(o);
}

// The puzzle is held as an empty puzzle read from a file would be: white
// cells, the picture as its example, the clues derived from it, and the
// fixed palette colours.
TEST(Generator, ThePuzzleIsAnEmptyPuzzleWithThePictureAsExample)
{
    const Generatie g = Genereer(Opties(9, 7, 5, 3, 1));
    const Puzzel p = PuzzelVanGeneratie(g);
    EXPECT_TRUE(p.PuzzelLeeg);
    EXPECT_TRUE(p.VoorbeeldAanwezig);
    EXPECT_TRUE(p.GetallenCompact);
    EXPECT_EQ(PuzzelKleurRGB(p.KleurA), 0x000000u);
    EXPECT_EQ(PuzzelKleurRGB(p.KleurB), 0xDC143Cu);
    EXPECT_EQ(PuzzelKleurRGB(p.KleurC), 0x228B22u);
    for (const TVak& v : p.Vakken) EXPECT_EQ(v.Kleur, TVak{}.Kleur);
    const VolPuzzel uitVoorbeeld = VolPuzzelUitVoorbeeld(p);
    const VolPuzzel uitGetallen = VolPuzzelUitGetallen(p);
    EXPECT_EQ(uitGetallen.rijen, PuzzelVan(g).rijen);
    EXPECT_EQ(uitGetallen.kolommen, PuzzelVan(g).kolommen);
    EXPECT_EQ(uitVoorbeeld.rijen, uitGetallen.rijen);
    // Written and read back, it is the same puzzle.
    Puzzel terug;
    ASSERT_EQ(LeesPuzzelInhoud(terug, SchrijfPuzzel(p)), 0);
    EXPECT_EQ(SchrijfPuzzel(terug), SchrijfPuzzel(p));
}

}  // namespace
}  // namespace tr
