// Clue boxes of lines with 40 numbers (80 x 80, the most a line holds): the
// mouse ticks the first and the last box of a row and of a column where they
// are shown, a drag along a whole row ticks its 40 boxes as one gesture, and
// one undo takes them back.
#include <gtest/gtest.h>

#include "BewerkOpzet.h"

namespace tr::test {
namespace {

TEST(LangeLijnen, GetalVakkenAfvinkenEnOngedaanMaken)
{
    BewerkOpzet o;
    o.t.weergave.ClientBreedte = 4000;
    o.t.weergave.ClientHoogte = 4000;
    o.Maak(Modus::Oplossen, 80, 80, 40, 40);
    const Puzzel& p = o.t.puzzel;
    ASSERT_EQ(p.GetalVakken.size(), 6400u);
    // Box numbers: row r's k-th is (r - 1) * 40 + k, column c's 3200 + (c - 1) * 40 + k.
    const struct {
        std::pair<int, int> punt;
        int box;
    } gevallen[] = {
        {o.RijGetal(80, 40), 3200}, {o.RijGetal(80, 1), 3161}, {o.KolomGetal(80, 40), 6400},
        {o.KolomGetal(1, 1), 3201},
    };
    for (const auto& g : gevallen) {
        o.Druk(MuisKnop::Links, false, g.punt.first, g.punt.second);
        o.Op();
        EXPECT_TRUE(p.GetalVak(g.box).Gevinkt) << g.box;
        int gevinkt = 0;
        for (const TGetalVak& b : p.GetalVakken) gevinkt += b.Gevinkt;
        EXPECT_EQ(gevinkt, 1) << g.box << ": that box alone";
        o.OngedaanMaken();
        EXPECT_FALSE(p.GetalVak(g.box).Gevinkt) << g.box;
    }

    // The pointer passes every box of row 1 on its way.
    const auto [x1, y1] = o.RijGetal(1, 1);
    o.Druk(MuisKnop::Links, false, x1, y1);
    for (int plaats = 2; plaats <= 40; ++plaats) {
        const auto [x, y] = o.RijGetal(1, plaats);
        o.Beweeg(x, y);
    }
    o.Op();
    for (int k = 1; k <= 40; ++k) EXPECT_TRUE(p.GetalVak(k).Gevinkt) << k;
    EXPECT_FALSE(p.GetalVak(41).Gevinkt) << "row 2 is left alone";
    o.OngedaanMaken();
    for (int k = 1; k <= 40; ++k) EXPECT_FALSE(p.GetalVak(k).Gevinkt) << k;
}

}  // namespace
}  // namespace tr::test
