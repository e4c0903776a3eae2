// The daily puzzle's settings: by the day of the week, a seed from the date
// alone, and no puzzle for a date that does not exist.

#include <gtest/gtest.h>

#include <set>

#include "solver/DagPuzzel.h"

namespace tr::test {
namespace {

TEST(DagZaad, WeekdagBepaaltMaatEnMoeilijkheid)
{
    struct Geval {
        int jaar, maand, dag, weekdag, breedte, hoogte, kleuren, moeilijkheid;
    };
    const Geval gevallen[] = {
        {2027, 1, 4, 1, 10, 10, 1, 1},   // a Monday
        {2027, 1, 5, 2, 15, 15, 1, 2},
        {2027, 1, 6, 3, 15, 15, 2, 2},
        {2024, 2, 29, 4, 20, 20, 1, 3},  // a leap day, Thursday
        {1999, 12, 31, 5, 20, 15, 2, 3},
        {2000, 1, 1, 6, 25, 25, 1, 3},
        {2027, 1, 10, 7, 25, 20, 2, 4},
    };
    for (const Geval& g : gevallen) {
        const auto d = DagZaad(g.jaar, g.maand, g.dag);
        ASSERT_TRUE(d.has_value()) << g.jaar << "-" << g.maand << "-" << g.dag;
        EXPECT_EQ(d->weekdag, g.weekdag) << g.jaar << "-" << g.maand << "-" << g.dag;
        EXPECT_EQ(d->breedte, g.breedte) << g.weekdag;
        EXPECT_EQ(d->hoogte, g.hoogte) << g.weekdag;
        EXPECT_EQ(d->kleuren, g.kleuren) << g.weekdag;
        EXPECT_EQ(d->moeilijkheid, g.moeilijkheid) << g.weekdag;
        EXPECT_LT(d->zaad, 1'000'000'000u);
    }
}

TEST(DagZaad, ZelfdeDagZelfdeZaadAndereDagAnder)
{
    EXPECT_EQ(DagZaad(2027, 1, 4), DagZaad(2027, 1, 4));
    // A fixed value: every build and machine must give every player this seed.
    EXPECT_EQ(DagZaad(2027, 1, 4)->zaad, 949925213u);
    EXPECT_EQ(DagZaad(2027, 1, 5)->zaad, 772412489u);
    std::set<std::uint64_t> zaden;
    int dagen = 0;
    for (int jaar : {2026, 2027})
        for (int maand = 1; maand <= 12; ++maand)
            for (int dag = 1; dag <= 28; ++dag, ++dagen) zaden.insert(DagZaad(jaar, maand, dag)->zaad);
    EXPECT_EQ(static_cast<int>(zaden.size()), dagen);
}

TEST(DagZaad, BestaatNiet)
{
    const int gevallen[][3] = {{2027, 2, 29}, {2100, 2, 29}, {2027, 4, 31}, {2027, 13, 1}, {2027, 0, 1}, {2027, 1, 0}, {2027, 1, 32}};
    for (const auto& g : gevallen) EXPECT_FALSE(DagZaad(g[0], g[1], g[2]).has_value()) << g[0] << "-" << g[1] << "-" << g[2];
    EXPECT_TRUE(DagZaad(2000, 2, 29).has_value());
}

}  // namespace
}  // namespace tr::test
