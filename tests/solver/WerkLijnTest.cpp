// The work line: loading and writing back a line in both directions, the
// split into runs and parts.
#include <gtest/gtest.h>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

struct Splitsing {
    std::string cellen;
    int reeksen;
    std::vector<std::pair<int, int>> delen;  // begin, end
    std::vector<int> onbekend;               // blank runs per part
    std::string deelVanVak;                  // part of each cell, 0 for a dot
    int a, b, c;                             // coloured runs per colour
};

TEST(SplitsLijn, RunsEnDelen)
{
    const std::vector<Splitsing> gevallen = {
        {"XXXXX", 1, {}, {}, "00000", 0, 0, 0},
        {"AAWBB", 3, {{1, 5}}, {1}, "11111", 1, 1, 0},
        {"XXAWAXXBX", 7, {{3, 5}, {8, 8}}, {1, 0}, "001110020", 2, 1, 0},
        {"WCXWWXXA", 6, {{1, 2}, {4, 5}, {8, 8}}, {1, 1, 0}, "11022003", 1, 0, 1},
    };
    for (const auto& g : gevallen) {
        Omgeving o;
        MaakLijn(o.t.puzzel, g.cellen, {{'A', 1}});
        Oplosser op = MaakOplosser(o);
        op.LaadLijn(RichtingRij, 1, VolgordeVooruit);
        op.WisReeksen();
        op.WisDelen();
        ASSERT_EQ(op.SplitsLijn(RichtingRij, 1), SplitsUitkomst::Gelukt) << g.cellen;
        EXPECT_EQ(op.AantalReeksen, g.reeksen) << g.cellen;
        ASSERT_EQ(op.AantalDelen, static_cast<int>(g.delen.size())) << g.cellen;
        for (int d = 1; d <= op.AantalDelen; ++d) {
            const TDeel& deel = op.Delen[d];
            EXPECT_EQ(deel.Begin, g.delen[static_cast<std::size_t>(d - 1)].first) << g.cellen;
            EXPECT_EQ(deel.Einde, g.delen[static_cast<std::size_t>(d - 1)].second) << g.cellen;
            EXPECT_EQ(deel.Lengte, deel.Einde - deel.Begin + 1);
            EXPECT_EQ(op.Reeksen[deel.EersteReeks].Begin, deel.Begin) << g.cellen;
            EXPECT_EQ(op.Reeksen[deel.LaatsteReeks].Einde, deel.Einde) << g.cellen;
            EXPECT_EQ(deel.AantalOnbekend, g.onbekend[static_cast<std::size_t>(d - 1)]) << g.cellen;
            EXPECT_EQ(deel.AantalInDeel, deel.LaatsteReeks - deel.EersteReeks + 1);
            EXPECT_EQ(deel.AantalGekleurd, deel.AantalInDeel - deel.AantalOnbekend);
        }
        std::string delen;
        for (int i = 1; i <= op.Lengte; ++i) delen += static_cast<char>('0' + op.Lijn[i].Deel);
        EXPECT_EQ(delen, g.deelVanVak) << g.cellen;
        const TRKInfo& info = o.t.puzzel.RijInfo[1];
        EXPECT_EQ(info.ReeksenA, g.a) << g.cellen;
        EXPECT_EQ(info.ReeksenB, g.b) << g.cellen;
        EXPECT_EQ(info.ReeksenC, g.c) << g.cellen;
    }
}

// The longest line holds a run in every cell and a part in every other
// cell; the tables take them all without a message.
TEST(SplitsLijn, LangsteLijnPastInDeTabellen)
{
    std::string afwisselend;  // 80 runs, 40 parts
    for (int i = 0; i < 40; ++i) afwisselend += "AX";
    Omgeving o;
    MaakPuzzel(o.t.puzzel, {{}, {{'A', 1}}}, std::vector<Getallen>(afwisselend.size()));
    ZetBord(o.t.puzzel, {std::string(afwisselend.size(), 'W'), afwisselend});
    Oplosser op = MaakOplosser(o);
    op.LaadLijn(RichtingRij, 2, VolgordeVooruit);
    op.WisReeksen();
    op.WisDelen();
    EXPECT_EQ(op.SplitsLijn(RichtingRij, 2), SplitsUitkomst::Gelukt);
    EXPECT_EQ(op.AantalReeksen, 80);
    EXPECT_EQ(op.AantalDelen, 40);
    EXPECT_EQ(op.Delen[40].Begin, 79);
    EXPECT_EQ(op.Reeksen[80].Kleur, VakInhoud::Stip);
    EXPECT_EQ(o.t.puzzel.RijInfo[2].ReeksenA, 40);
    EXPECT_TRUE(o.scherm.berichten.empty());
}

TEST(LaadLijn, HeenEnTerugLaatAllesZoalsHetWas)
{
    Omgeving o;
    Puzzel& p = o.t.puzzel;
    MaakPuzzel(p, {{{'A', 2}, {'B', 1}, {'A', 1}}, {}}, std::vector<Getallen>(7));
    ZetBord(p, {"WAAXBWW", "XXXXXXX"});
    const int ranges[3][2] = {{1, 3}, {4, 5}, {6, 7}};
    for (int k = 0; k < 3; ++k) {
        p.GetalVakken[static_cast<std::size_t>(k)].EerstePositie = static_cast<std::uint8_t>(ranges[k][0]);
        p.GetalVakken[static_cast<std::size_t>(k)].LaatstePositie = static_cast<std::uint8_t>(ranges[k][1]);
    }
    p.GetalVakken[1].Gevinkt = true;
    const auto bord = Bord(p);
    const auto boxen = p.GetalVakken;
    Oplosser op = MaakOplosser(o);
    for (int volgorde : {VolgordeVooruit, VolgordeGespiegeld}) {
        op.LaadLijn(RichtingRij, 1, volgorde);
        op.SchrijfLijn(RichtingRij, 1, volgorde);
        EXPECT_EQ(Bord(p), bord);
        for (std::size_t k = 0; k < boxen.size(); ++k) {
            EXPECT_EQ(p.GetalVakken[k].EerstePositie, boxen[k].EerstePositie);
            EXPECT_EQ(p.GetalVakken[k].LaatstePositie, boxen[k].LaatstePositie);
            EXPECT_EQ(p.GetalVakken[k].Gevinkt, boxen[k].Gevinkt);
            EXPECT_EQ(p.GetalVakken[k].Vol, boxen[k].Vol);
        }
    }
    // Mirrored, number 1 is the line's last number with its range mirrored.
    op.LaadLijn(RichtingRij, 1, VolgordeGespiegeld);
    EXPECT_EQ(WerkCellen(op), "WWBXAAW");
    EXPECT_EQ(op.LijnGetallen[1].Getal, 1);
    EXPECT_EQ(op.LijnGetallen[1].Kleur, VakInhoud::A);
    EXPECT_EQ(op.LijnGetallen[1].EerstePositie, 1);
    EXPECT_EQ(op.LijnGetallen[1].LaatstePositie, 2);
    EXPECT_EQ(op.LijnGetallen[2].Kleur, VakInhoud::B);
    EXPECT_TRUE(op.LijnGetallen[2].Gevinkt);
    EXPECT_EQ(op.LijnGetallen[3].EerstePositie, 5);
    EXPECT_EQ(op.LijnGetallen[3].LaatstePositie, 7);
}

TEST(LaadLijn, KolomLooptVanBovenNaarOnder)
{
    Omgeving o;
    Puzzel& p = o.t.puzzel;
    MaakPuzzel(p, std::vector<Getallen>(3), {{}, {{'A', 1}, {'B', 1}}});
    ZetBord(p, {"WA", "XW", "WB"});
    Oplosser op = MaakOplosser(o);
    op.LaadLijn(RichtingKolom, 2, VolgordeVooruit);
    EXPECT_EQ(WerkCellen(op), "AWB");
    op.Lijn[2].Kleur = VakInhoud::Stip;
    op.SchrijfLijn(RichtingKolom, 2, VolgordeVooruit);
    EXPECT_EQ(Bord(p), (std::vector<std::string>{"WA", "XX", "WB"}));
    EXPECT_EQ(p.Vak(2, 2).PuzzelKleur, PaletStip);
}

// A neighbour of a placed number is empty next to the line's first or last
// number or next to a number of the same colour, not next to one of another
// colour.
TEST(VrijVoorNa, HangtAfVanDeBuurGetallen)
{
    Omgeving o;
    MaakLijn(o.t.puzzel, "WWWWWWW", {{'A', 1}, {'A', 1}, {'B', 1}});
    Oplosser op = MaakOplosser(o);
    op.LaadLijn(RichtingRij, 1, VolgordeVooruit);
    EXPECT_FALSE(op.VrijVoor(1, 1));  // no cell before the line
    EXPECT_TRUE(op.VrijVoor(2, 1));   // first number
    EXPECT_TRUE(op.VrijVoor(4, 2));   // after a number of its colour
    EXPECT_FALSE(op.VrijVoor(6, 3));  // after a number of another colour
    EXPECT_FALSE(op.VrijNa(4, 2));    // before a number of another colour
    EXPECT_TRUE(op.VrijNa(2, 1));
    EXPECT_TRUE(op.VrijNa(6, 3));  // last number
    EXPECT_FALSE(op.VrijNa(7, 3));
    op.Lijn[3].Kleur = VakInhoud::Stip;
    EXPECT_FALSE(op.VrijNa(2, 1));  // the neighbour is not blank
}

}  // namespace
}  // namespace tr::test
