// The grid geometry and its inverses: every point maps back to the cell or
// clue box painted there.
#include <gtest/gtest.h>

#include "board/Geometrie.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

TEST(Geometrie, KolomVanXAanDeRanden)
{
    // MR = 3, S = 16: the grid's first pixel column is x = 52.
    const Rooster r{12, 7, 3, 2, 16};
    const struct {
        int x, kolom;
    } gevallen[] = {
        {0, 0},    {52, 0},   // the grid's left edge counts as outside
        {53, 1},   {67, 1},   {68, 2},
        {131, 5},  {132, 6},  {133, 6},  // the two gap pixels after the fifth column
        {134, 6},  {149, 6},  {150, 7},
        {r.KolomX(12) + 15, 12}, {r.KolomX(12) + 16, 0},  // past the last column
    };
    for (const auto& g : gevallen) EXPECT_EQ(r.KolomVanX(g.x), g.kolom) << "x = " << g.x;
}

TEST(Geometrie, ElkVakWordtTerugGevonden)
{
    // For every size the inverse finds each cell from inside its square
    // (its edges belong to the neighbour by one pixel, see above).
    for (int S : {11, 16, 28})
        for (const Rooster r : {Rooster{1, 1, 0, 0, S}, Rooster{13, 11, 4, 3, S}, Rooster{80, 80, 20, 20, S}}) {
            for (int kolom = 1; kolom <= r.C; ++kolom)
                for (int rij = 1; rij <= r.R; ++rij) {
                    const int x = r.KolomX(kolom) + S / 2, y = r.RijY(rij) + S / 2;
                    ASSERT_EQ(r.VakOnder(x, y), (rij - 1) * r.C + kolom) << S << " " << kolom << "," << rij;
                }
            EXPECT_EQ(r.VakOnder(r.KolomX(1) + 1, 1), 0) << "above the grid";
            EXPECT_EQ(r.VakOnder(1, r.RijY(1) + 1), 0) << "beside the grid";
            EXPECT_EQ(r.Breedte(), r.KolomX(r.C) + S + (r.C % 5 == 0 ? 2 : 0))
                << "the picture ends after the last column and, after a fifth one, its gap";
        }
}

TEST(Geometrie, PlaatsInDeStroken)
{
    const Rooster r{10, 10, 4, 3, 16};
    EXPECT_EQ(r.PlaatsInLinkerStrook(2), 0);
    EXPECT_EQ(r.PlaatsInLinkerStrook(3), 1);
    EXPECT_EQ(r.PlaatsInLinkerStrook(18), 2);
    EXPECT_EQ(r.PlaatsInLinkerStrook(4 * 16 + 1), 4);
    EXPECT_EQ(r.PlaatsInLinkerStrook(4 * 16 + 2), 0);
    EXPECT_EQ(r.PlaatsInBovenStrook(3 * 16 + 1), 3);
    EXPECT_EQ(r.PlaatsInBovenStrook(3 * 16 + 2), 0);
    for (int plaats = 1; plaats <= r.MR; ++plaats)
        EXPECT_EQ(r.PlaatsInLinkerStrook(r.LinkerStrookX(plaats) + 8), plaats);
}

TEST(Geometrie, GetalVakOnderInBeideIndelingen)
{
    // Two rows of 4 columns; rows hold 2 and 1 numbers, columns 1, 0, 2, 1.
    Puzzel p;
    p.Kolommen = 4;
    p.Rijen = 2;
    p.MaxRij = 4;
    p.MaxKolom = 2;
    const int rijen[] = {2, 1}, kolommen[] = {1, 0, 2, 1};
    for (int i = 0; i < 2; ++i) p.RijInfo[static_cast<std::size_t>(i + 1)].Aantal = static_cast<std::uint8_t>(rijen[i]);
    for (int i = 0; i < 4; ++i) p.KolomInfo[static_cast<std::size_t>(i + 1)].Aantal = static_cast<std::uint8_t>(kolommen[i]);
    const Rooster r = Rooster::Van(p, 16);
    auto links = [&](int plaats, int rij, bool slots) {
        return GetalVakOnder(r, p, slots, r.LinkerStrookX(plaats) + 5, r.RijY(rij) + 5);
    };
    auto boven = [&](int kolom, int plaats, bool slots) {
        return GetalVakOnder(r, p, slots, r.KolomX(kolom) + 5, r.BovenStrookY(plaats) + 5);
    };
    // Compact: a row with 2 numbers of 4 positions has them at 3 and 4.
    EXPECT_EQ(links(1, 1, false), 0);
    EXPECT_EQ(links(2, 1, false), 0);
    EXPECT_EQ(links(3, 1, false), 1);
    EXPECT_EQ(links(4, 1, false), 2);
    EXPECT_EQ(links(4, 2, false), 3);
    // Column boxes come after all row boxes (3 of them).
    EXPECT_EQ(boven(1, 1, false), 0);
    EXPECT_EQ(boven(1, 2, false), 4);
    EXPECT_EQ(boven(2, 2, false), 0);
    EXPECT_EQ(boven(3, 1, false), 5);
    EXPECT_EQ(boven(3, 2, false), 6);
    EXPECT_EQ(boven(4, 2, false), 7);
    // Slots: every line has all its positions.
    EXPECT_EQ(links(1, 1, true), 1);
    EXPECT_EQ(links(3, 2, true), 7);
    EXPECT_EQ(boven(1, 1, true), 2 * 4 + 1);
    EXPECT_EQ(boven(4, 2, true), 2 * 4 + 3 * 2 + 2);
    // The corner above the row strip and beside the column strip holds no box.
    EXPECT_EQ(GetalVakOnder(r, p, true, 5, 5), 0);
}

}  // namespace
}  // namespace tr
