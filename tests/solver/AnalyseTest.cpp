// The line analysis: ranges, numbers in parts, contradictions, the verdict.
#include <gtest/gtest.h>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

struct Lijnanalyse {
    Omgeving o;
    Oplosser op;
    Lijnanalyse(const std::string& cellen, const Getallen& getallen, int volgorde = VolgordeVooruit)
        : op((MaakLijn(o.t.puzzel, cellen, getallen), MaakOplosser(o)))
    {
        op.LaadLijn(RichtingRij, 1, volgorde);
    }
    Analyse Analyseer() { return op.AnalyseerRK(RichtingRij, 1, op.Volgorde); }
    std::pair<int, int> Bereik(int k) const
    {
        return {op.LijnGetallen[k].EerstePositie, op.LijnGetallen[k].LaatstePositie};
    }
};

TEST(AnalyseerRK, LijnZonderGetallenWordtNietGesplitst)
{
    Lijnanalyse l("WAW", {});
    l.o.t.puzzel.RijInfo[1].ReeksenA = 9;
    EXPECT_EQ(l.Analyseer(), Analyse::GeenGetallen);
    EXPECT_EQ(l.o.t.puzzel.RijInfo[1].ReeksenA, 9);
    EXPECT_TRUE(l.o.scherm.berichten.empty());
}

TEST(AnalyseerRK, EenDeelHoudtAlleGetallen)
{
    Lijnanalyse l("WWWWWWW", {{'A', 1}, {'A', 1}});
    ASSERT_EQ(l.Analyseer(), Analyse::Open);
    EXPECT_EQ(l.op.Delen[1].Status[1], GetalInDeel::M);
    EXPECT_EQ(l.op.Delen[1].Status[2], GetalInDeel::M);
    EXPECT_TRUE(l.op.LijnGetallen[2].InDeel[1]);
}

// Two numbers of one colour need a cell between them, numbers of two
// colours may touch.
TEST(AnalyseerRK, TussenruimteHangtAfVanDeKleur)
{
    struct Geval {
        Getallen getallen;
        std::pair<int, int> tweede;
        std::pair<int, int> eerste;
    };
    const std::vector<Geval> gevallen = {
        {{{'A', 2}, {'A', 2}}, {4, 6}, {1, 3}},
        {{{'A', 2}, {'B', 2}}, {3, 6}, {1, 4}},
    };
    for (const auto& g : gevallen) {
        Lijnanalyse l("WWWWWW", g.getallen);
        l.op.LijnGetallen[1].LaatstePositie = 6;
        ASSERT_EQ(l.Analyseer(), Analyse::Open);
        EXPECT_EQ(l.Bereik(2), g.tweede);
        EXPECT_EQ(l.Bereik(1), g.eerste);
    }
}

// A number that fits no part is reported with its place as the user sees
// it, also on a mirrored line; every such number gives its message.
TEST(AnalyseerRK, GetalZonderDeelNoemtZijnPlaats)
{
    for (int volgorde : {VolgordeVooruit, VolgordeGespiegeld}) {
        Lijnanalyse l("WWXWW", {{'A', 3}, {'A', 1}}, volgorde);
        EXPECT_EQ(l.Analyseer(), Analyse::Tegenspraak);
        ASSERT_EQ(l.o.Soorten(), std::vector<int>{916});
        // T1 the line (its word is not loaded here), T2 the place
        EXPECT_EQ(l.o.scherm.berichten[0].tekst.value_or(""), " 11");
    }
    Lijnanalyse l("XXXX", {{'A', 1}, {'B', 1}});
    EXPECT_EQ(l.Analyseer(), Analyse::Tegenspraak);
    EXPECT_EQ(l.o.Soorten(), (std::vector<int>{916, 916}));
}

TEST(BeperkDelen, VroegerNietLaterLaterNietVroeger)
{
    Lijnanalyse l("WWXWWXWW", {{'A', 1}, {'A', 1}, {'A', 1}});
    l.op.WisReeksen();
    l.op.WisDelen();
    ASSERT_EQ(l.op.SplitsLijn(RichtingRij, 1), SplitsUitkomst::Gelukt);
    ASSERT_EQ(l.op.AantalDelen, 3);
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 3; ++k) l.op.Delen[p].Status[k] = GetalInDeel::K;
    l.op.BeperkDelen(2, 2);
    const GetalInDeel N = GetalInDeel::N, K = GetalInDeel::K;
    const GetalInDeel verwacht[3][3] = {{K, N, N}, {K, K, K}, {N, N, K}};  // [part][number]
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(l.op.Delen[p].Status[k], verwacht[p - 1][k - 1]) << p << "," << k;
}

TEST(AnalyseerRK, CompleetAlsElkDeelVolIsEnNietsOpen)
{
    struct Geval {
        std::string cellen;
        Analyse res;
    };
    const std::vector<Geval> gevallen = {
        {"AAXA", Analyse::Compleet},
        {"AAXWXA", Analyse::Open},  // the blank part can hold no number, but is not a dot yet
        {"AAXXXA", Analyse::Compleet},
        {"AAWA", Analyse::Open},
    };
    for (const auto& g : gevallen) {
        Lijnanalyse l(g.cellen, {{'A', 2}, {'A', 1}});
        EXPECT_EQ(l.Analyseer(), g.res) << g.cellen;
        EXPECT_TRUE(l.o.scherm.berichten.empty()) << g.cellen;
    }
}

// A run that no number can cover: message 918 (917 for a column) naming its
// cells as the board numbers them.
TEST(AnalyseerRK, RunZonderGetalNoemtZijnVakken)
{
    for (int volgorde : {VolgordeVooruit, VolgordeGespiegeld}) {
        Lijnanalyse l("WBBWWW", {{'A', 1}}, volgorde);
        l.o.t.puzzel.KleurB = 25;
        EXPECT_EQ(l.Analyseer(), Analyse::Tegenspraak);
        ASSERT_EQ(l.o.Soorten(), std::vector<int>{918});
        EXPECT_EQ(l.o.scherm.berichten[0].tekst.value_or(""), " 123");  // row 1, cells 2 to 3
    }
    Omgeving o;
    MaakPuzzel(o.t.puzzel, std::vector<Getallen>(4), {{{'A', 1}}});
    ZetBord(o.t.puzzel, {"W", "B", "W", "W"});
    o.t.puzzel.AantalKleuren = 1;
    Oplosser op = MaakOplosser(o);
    op.LaadLijn(RichtingKolom, 1, VolgordeVooruit);
    EXPECT_EQ(op.AnalyseerRK(RichtingKolom, 1, VolgordeVooruit), Analyse::Tegenspraak);
    EXPECT_EQ(o.Soorten(), std::vector<int>{917});
}

TEST(AnalyseerRK, RunZoLangAlsZijnEnigeGetalPlaatstHet)
{
    Lijnanalyse l("WWAAWW", {{'A', 2}});
    ASSERT_EQ(l.Analyseer(), Analyse::Open);
    EXPECT_TRUE(l.op.LijnGetallen[1].Vol);
    EXPECT_TRUE(l.op.LijnGetallen[1].Gevinkt);
    EXPECT_EQ(l.Bereik(1), (std::pair{3, 4}));
}

// Two parts each with a run that only the same two numbers can cover: one
// number each, in order.
TEST(AnalyseerRK, GroepVanDelenKrijgtElkEenGetal)
{
    Lijnanalyse l("WWWAWXWAWWW", {{'A', 1}, {'A', 1}});
    ASSERT_EQ(l.Analyseer(), Analyse::Open);
    EXPECT_EQ(l.Bereik(1), (std::pair{4, 4}));
    EXPECT_EQ(l.Bereik(2), (std::pair{8, 8}));
    EXPECT_EQ(l.op.Delen[1].Status[2], GetalInDeel::N);
    EXPECT_EQ(l.op.Delen[2].Status[1], GetalInDeel::N);
}

// The first number that can cover a run ends within reach of it, the last
// one starts within reach.
TEST(AnalyseerRK, EersteEnLaatsteGetalBijEenRun)
{
    Lijnanalyse l("WWWWAWWWWWW", {{'A', 2}, {'A', 2}});
    ASSERT_EQ(l.Analyseer(), Analyse::Open);
    EXPECT_EQ(l.Bereik(1).second, 6);
    EXPECT_EQ(l.Bereik(2).first, 4);
}

// Crossing lines with more cells of a colour than their numbers allow.
TEST(AnalyseerRK, TeVeelCellenInEenKruisendeLijn)
{
    struct Geval {
        int richting;
        char kleur;
        int soort;
    };
    const std::vector<Geval> gevallen = {
        {RichtingRij, 'A', 919}, {RichtingRij, 'B', 920}, {RichtingRij, 'C', 921},
        {RichtingKolom, 'A', 924}, {RichtingKolom, 'B', 925}, {RichtingKolom, 'C', 926},
    };
    for (const auto& g : gevallen) {
        Omgeving o;
        // Three by three; line 3 is analysed, crossing line 1 wants one cell
        // of the colour and has two on the board.
        const Getallen drie = {{'A', 1}, {'B', 1}, {'C', 1}};
        const Getallen een = {{g.kleur, 1}};
        if (g.richting == RichtingRij) {
            MaakPuzzel(o.t.puzzel, {drie, drie, drie}, {een, drie, drie});
            ZetBord(o.t.puzzel, {std::string(1, g.kleur) + "WW", std::string(1, g.kleur) + "WW", "WWW"});
        } else {
            MaakPuzzel(o.t.puzzel, {een, drie, drie}, {drie, drie, drie});
            ZetBord(o.t.puzzel, {std::string(2, g.kleur) + "W", "WWW", "WWW"});
        }
        Oplosser op = MaakOplosser(o);
        op.LaadLijn(g.richting, 3, VolgordeVooruit);
        EXPECT_EQ(op.AnalyseerRK(g.richting, 3, VolgordeVooruit), Analyse::Tegenspraak) << static_cast<int>(g.soort);
        EXPECT_EQ(o.Soorten(), std::vector<int>{g.soort});
        EXPECT_EQ(o.scherm.berichten.at(0).tekst.value_or(""), "1");  // the crossing line
    }
}

// A column that already holds all its cells of colour A keeps a row's
// number of colour A from crossing it, unless the cell is already A.
TEST(AnalyseerRK, VolleKolomHoudtGetalTegen)
{
    Omgeving o;
    MaakPuzzel(o.t.puzzel, {{{'A', 1}, {'B', 1}}, {{'A', 1}}}, {{{'A', 1}}, {{'A', 1}}, {{'B', 1}}});
    ZetBord(o.t.puzzel, {"WWW", "AWW"});
    Oplosser op = MaakOplosser(o);
    op.LaadLijn(RichtingRij, 1, VolgordeVooruit);
    ASSERT_EQ(op.AnalyseerRK(RichtingRij, 1, VolgordeVooruit), Analyse::Open);
    EXPECT_EQ(op.LijnGetallen[1].EerstePositie, 2);
    EXPECT_EQ(o.t.puzzel.KolomInfo[1].RestA, 0);
    EXPECT_EQ(o.t.puzzel.KolomInfo[2].RestA, 1);

    // With one colour the counts are not looked at.
    Omgeving een;
    MaakPuzzel(een.t.puzzel, {{{'A', 1}}, {{'A', 1}}}, {{{'A', 1}}, {}, {}});
    ZetBord(een.t.puzzel, {"WWW", "AWW"});
    een.t.puzzel.KolomInfo[1].RestA = 99;
    Oplosser op1 = MaakOplosser(een);
    op1.LaadLijn(RichtingRij, 1, VolgordeVooruit);
    op1.AnalyseerRK(RichtingRij, 1, VolgordeVooruit);
    EXPECT_EQ(op1.LijnGetallen[1].EerstePositie, 1);
    EXPECT_EQ(een.t.puzzel.KolomInfo[1].RestA, 99);
}

// The pushes find numbers that no longer fit: message 935.
TEST(AnalyseerRK, GetallenDieNietPassen)
{
    struct Geval {
        std::string cellen;
        Getallen getallen;
    };
    const std::vector<Geval> gevallen = {
        {"WWWWW", {{'A', 3}, {'A', 2}}},
        {"WWXWW", {{'A', 2}, {'A', 2}, {'A', 1}}},
    };
    for (const auto& g : gevallen) {
        Lijnanalyse l(g.cellen, g.getallen);
        EXPECT_EQ(l.Analyseer(), Analyse::Tegenspraak) << g.cellen;
        ASSERT_FALSE(l.o.scherm.berichten.empty()) << g.cellen;
    }
}

}  // namespace
}  // namespace tr::test
