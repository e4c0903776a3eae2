// Finished lines ticked at the end of a gesture, and the marks of Zoek
// fouten that the next change of the board takes away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/Afvinken.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

std::vector<VakInhoud> Cellen(const std::string& s)
{
    std::vector<VakInhoud> v;
    for (const char c : s)
        v.push_back(c == 'A' ? VakInhoud::A : c == 'B' ? VakInhoud::B : c == 'C' ? VakInhoud::C
                    : c == 'X' ? VakInhoud::Stip : VakInhoud::Wit);
    return v;
}

// "A3 B1" as the numbers of a line.
std::vector<LijnGetal> Getallen(const std::string& s)
{
    std::vector<LijnGetal> g;
    for (std::size_t i = 0; i < s.size();) {
        const VakInhoud k = Cellen(s.substr(i, 1)).front();
        std::size_t j = i + 1;
        int n = 0;
        while (j < s.size() && s[j] != ' ') n = n * 10 + (s[j++] - '0');
        g.push_back({k, n});
        i = j + 1;
    }
    return g;
}

TEST(Afvinken, EenLijnIsKlaarAlsHaarReeksenPreciesHaarGetallenZijn)
{
    struct Geval {
        const char* cellen;
        const char* getallen;
        bool klaar;
    } gevallen[] = {
        {"AAA.A", "A3 A1", true},
        {"AAA.A", "A3", false},       // a run too many
        {"AAAA.", "A3", false},       // too long
        {"AA.A.", "A2 A1 A1", false}, // a number short
        {"AAXAA", "A2 A2", true},     // a dot is a gap
        {"AABB.", "A2 B2", true},     // two colours need no gap
        {"AABB.", "A4", false},       // nor do they make one run
        {"BBA..", "A1 B2", false},    // colours in the wrong order
        {"BBA..", "B2 A1", true},
        {"..C..", "C1", true},
        {"..C..", "B1", false},       // the right length in another colour
        {".....", "", true},          // an empty line with no numbers
        {"XX.X.", "", true},
        {"..A..", "", false},
        {".....", "A1", false},
    };
    for (const auto& g : gevallen) {
        const auto c = Cellen(g.cellen);
        const auto n = Getallen(g.getallen);
        EXPECT_EQ(LijnKlaar(c, n), g.klaar) << g.cellen << " / " << g.getallen;
    }
}

// A 5 x 3 board in solving mode; row 1 has the numbers 2 1, the other lines
// one number 1 (the row 2 and 3 numbers, and the columns').
struct AfvinkOpzet : BewerkOpzet {
    AfvinkOpzet(bool aan = true)
    {
        Maak(Modus::Oplossen, 5, 3, {2, 1, 1}, {1, 1, 1, 1, 1});
        t.puzzel.GetalVakken[0].Tekst = "2";  // row 1: 2 1
        t.puzzel.GetalVakken[1].Tekst = "1";
        t.weergave.Opties.AutoAfvinken = aan;
    }
    // Ticks of row 1's two numbers and of column `k`'s number, as "row|column".
    bool Gevinkt(int nummer) const { return t.puzzel.GetalVak(nummer).Gevinkt; }
    std::string Rij1() const { return std::string(Gevinkt(1) ? "v" : "-") + (Gevinkt(2) ? "v" : "-"); }
    int Kolom(int k) const { return 4 + k; }  // Nummer of column k's one box
};

TEST(Afvinken, HetGebaarDatEenLijnAfmaaktVinktHaarAfEnEenOngedaanMakenNeemtAllesTerug)
{
    AfvinkOpzet o;
    o.Sleep({{1, 1}, {1, 2}});
    EXPECT_EQ(o.Rij1(), "--");
    o.Klik(1, 4);  // row 1 now reads 2 1
    EXPECT_EQ(o.Beeld(), "AA.A./...../.....");
    EXPECT_EQ(o.Rij1(), "vv");
    // Column 4 holds its one cell as well.
    EXPECT_TRUE(o.Gevinkt(o.Kolom(4)));
    EXPECT_TRUE(o.Gevinkt(o.Kolom(1)));  // finished by the drag before

    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "AA.../...../.....");
    EXPECT_EQ(o.Rij1(), "--");
    EXPECT_FALSE(o.Gevinkt(o.Kolom(4)));
    EXPECT_TRUE(o.Gevinkt(o.Kolom(1)));

    o.OpnieuwMaken();
    EXPECT_EQ(o.Beeld(), "AA.A./...../.....");
    EXPECT_EQ(o.Rij1(), "vv");
    EXPECT_TRUE(o.Gevinkt(o.Kolom(4)));
}

TEST(Afvinken, EenLijnDieNietMeerKloptWordtOntvinktMaarHandvinkjesBlijven)
{
    AfvinkOpzet o;
    o.ZetBeeld("AA.A./...../.....");
    o.Klik(2, 5);  // finishes row 2 and column 5
    EXPECT_TRUE(o.Gevinkt(3));
    EXPECT_TRUE(o.Gevinkt(o.Kolom(5)));
    // Row 1 was finished before the option judged it: it stays as it is.
    EXPECT_EQ(o.Rij1(), "--");

    // A hand tick on row 3, which is not finished.
    const auto [x, y] = o.RijGetal(3, 2);  // its one number stands in the second place
    o.Druk(MuisKnop::Links, false, x, y);
    o.Op();
    ASSERT_TRUE(o.Gevinkt(4));

    o.Klik(2, 3);  // row 2 now has two runs: no longer finished
    EXPECT_FALSE(o.Gevinkt(3));
    EXPECT_TRUE(o.Gevinkt(4)) << "a hand tick on an unfinished line stays";
    EXPECT_TRUE(o.Gevinkt(o.Kolom(3)));  // column 3 got its one cell

    o.Klik(3, 2, MuisKnop::Rechts);  // a dot in row 3 changes nothing finished
    EXPECT_TRUE(o.Gevinkt(4));
}

TEST(Afvinken, UitgeschakeldOfBuitenHetOplossenVinktNiets)
{
    AfvinkOpzet o(false);
    o.ZetBeeld("AA.../...../.....");
    o.Klik(1, 4);
    EXPECT_EQ(o.Rij1(), "--");
    EXPECT_FALSE(o.Gevinkt(o.Kolom(4)));
}

TEST(Afvinken, VeleLijnenTegelijkPassenInEenOngedaanStap)
{
    // 70 columns of four numbers each, finished at once by one drag along
    // row 7: 280 ticks, more than the entries of a step.
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 70, 7, 1, 4);
    o.t.weergave.Opties.AutoAfvinken = true;
    std::string beeld;
    for (int r = 1; r <= 7; ++r) beeld += (r % 2 == 1 && r < 7 ? std::string(70, 'A') : std::string(70, '.')) + "/";
    o.ZetBeeld(beeld);
    for (TGetalVak& g : o.t.puzzel.GetalVakken) g.Tekst = "1";
    o.Sleep({{7, 1}, {7, 70}});
    int gevinkt = 0;
    for (const TGetalVak& g : o.t.puzzel.GetalVakken) gevinkt += g.Gevinkt;
    EXPECT_EQ(gevinkt, 280);
    o.OngedaanMaken();
    gevinkt = 0;
    for (const TGetalVak& g : o.t.puzzel.GetalVakken) gevinkt += g.Gevinkt;
    EXPECT_EQ(gevinkt, 0);
}

TEST(FoutenOpBord, DeMarkeringVerdwijntBijDeVolgendeVerandering)
{
    struct Geval {
        const char* naam;
        void (*doe)(BewerkOpzet&);
    } gevallen[] = {
        {"a click on a cell", [](BewerkOpzet& o) { o.Klik(2, 2); }},
        {"a tick", [](BewerkOpzet& o) {
             const auto [x, y] = o.RijGetal(1, 1);
             o.Druk(MuisKnop::Links, false, x, y);
             o.Op();
         }},
        {"an undo", [](BewerkOpzet& o) { o.OngedaanMaken(); }},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 5, 3);
        o.Klik(1, 1);
        o.t.weergave.FoutenGemarkeerd = true;
        o.Beweeg(o.X(3), o.Y(3));  // hovering changes nothing
        EXPECT_TRUE(o.t.weergave.FoutenGemarkeerd) << g.naam;
        g.doe(o);
        EXPECT_FALSE(o.t.weergave.FoutenGemarkeerd) << g.naam;
    }
}

}  // namespace
}  // namespace tr::test
