// The kernel's line logic against every placement, on lines of up to 80
// cells with more numbers than the line solver's tables hold; and the full
// solver and the hint on boards whose columns have such lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/BruteKracht.h"
#include "solver/Kern.h"
#include "solver/Tip.h"
#include "solver/Volledig.h"

namespace tr {
namespace {

using Beeld = std::vector<std::uint8_t>;

// Every placement of the numbers that agrees with the sets m: the union of
// what each cell gets, each number's first start and last end, and whether
// any fits.
struct Plaatsingen {
    const VolLijnGetallen& g;
    const Beeld& m;
    Beeld krijgt;
    std::vector<int> eerste, laatste;
    Beeld rij;
    bool iets = false;
    std::vector<int> begin;

    Plaatsingen(const VolLijnGetallen& getallen, const Beeld& sets)
        : g(getallen), m(sets), krijgt(sets.size(), 0), eerste(getallen.size(), 1 << 20), laatste(getallen.size(), -1),
          rij(sets.size(), VolLeeg), begin(getallen.size(), 0)
    {
        Plaats(0, 0);
    }

    bool Past(int i, std::uint8_t c) const { return (m[static_cast<std::size_t>(i)] >> c & 1) != 0; }

    // Numbers j.. from cell i on; cells before i are in rij.
    void Plaats(std::size_t j, int i)
    {
        const int n = static_cast<int>(m.size());
        if (j == g.size()) {
            for (int x = i; x < n; ++x)
                if (!Past(x, VolLeeg)) return;
            iets = true;
            for (int x = 0; x < n; ++x) krijgt[static_cast<std::size_t>(x)] |= Bit(x < i ? rij[static_cast<std::size_t>(x)] : VolLeeg);
            for (std::size_t b = 0; b < g.size(); ++b) {
                eerste[b] = std::min(eerste[b], begin[b]);
                laatste[b] = std::max(laatste[b], begin[b] + g[b].lengte - 1);
            }
            return;
        }
        const int L = g[j].lengte;
        const auto c = static_cast<std::uint8_t>(g[j].kleur);
        const bool gat = j + 1 < g.size() && g[j + 1].kleur == g[j].kleur;
        for (int s = i; s + L <= n; ++s) {
            bool kan = true;
            for (int x = s; x < s + L && kan; ++x) kan = Past(x, c);
            if (kan && gat) kan = s + L < n && Past(s + L, VolLeeg);
            if (kan) {
                for (int x = s; x < s + L; ++x) rij[static_cast<std::size_t>(x)] = c;
                if (gat) rij[static_cast<std::size_t>(s + L)] = VolLeeg;
                begin[j] = s;
                Plaats(j + 1, s + L + (gat ? 1 : 0));
            }
            if (!Past(s, VolLeeg)) break;  // cell s must be empty to go on
            rij[static_cast<std::size_t>(s)] = VolLeeg;
        }
    }
};

// A picture of n cells with many short runs: a run of 1..2 cells, then
// mostly no gap (colours differ) or one empty cell.
Beeld DrukkeLijn(std::mt19937& rng, int n, int kleuren)
{
    Beeld uit;
    int vorige = 0;
    while (static_cast<int>(uit.size()) < n) {
        int c = 1 + static_cast<int>(rng() % static_cast<unsigned>(kleuren));
        if (c == vorige || rng() % 3 == 0) {
            uit.push_back(VolLeeg);
            vorige = 0;
            if (static_cast<int>(uit.size()) == n) break;
            if (c == vorige) continue;
        }
        const int lengte = 1 + static_cast<int>(rng() % 5 == 0);
        for (int k = 0; k < lengte && static_cast<int>(uit.size()) < n; ++k) uit.push_back(static_cast<std::uint8_t>(c));
        vorige = c;
    }
    return uit;
}

TEST(Kern, LangeLijnenZoalsAllePlaatsingen)
{
    std::mt19937 rng(2027);
    int lang = 0, zonder = 0;
    for (int keer = 0; keer < 3000; ++keer) {
        const int n = 20 + static_cast<int>(rng() % 61);  // up to 80 cells
        const int kleuren = 1 + static_cast<int>(rng() % 3);
        const Beeld beeld = DrukkeLijn(rng, n, kleuren);
        VolLijnGetallen g = RunsVan(beeld.data(), n, 1);
        // Now and then a number one longer: often no placement then.
        if (!g.empty() && rng() % 5 == 0) ++g[rng() % g.size()].lengte;
        Beeld m(static_cast<std::size_t>(n), AlleInhouden(kleuren));
        // Most cells known, so that the placements stay few enough to list.
        for (int i = 0; i < n; ++i)
            if (rng() % 10 < 8) m[static_cast<std::size_t>(i)] = Bit(beeld[static_cast<std::size_t>(i)]);
        const Plaatsingen alle(g, m);
        std::vector<int> eerste(g.size()), laatste(g.size());
        Beeld uit = m;
        const std::string wat = "keer " + std::to_string(keer) + " cells " + std::to_string(n) + " numbers " + std::to_string(g.size());
        ASSERT_EQ(LosKernLijn(g.data(), static_cast<int>(g.size()), uit.data(), n, eerste.data(), laatste.data()), alle.iets) << wat;
        if (!alle.iets) {
            EXPECT_EQ(uit, m) << wat;
            ++zonder;
            continue;
        }
        ASSERT_EQ(uit, alle.krijgt) << wat;
        ASSERT_EQ(eerste, alle.eerste) << wat;
        ASSERT_EQ(laatste, alle.laatste) << wat;
        lang += g.size() > 20;
    }
    EXPECT_GT(lang, 1000);
    EXPECT_GT(zonder, 100);
}

// The longest lines there are: 40 ones in 79 cells, 80 alternating colours
// in 80 cells; both are decided by themselves.
TEST(Kern, VolleLijnenBeslistDoorZichzelf)
{
    for (const int kleuren : {1, 2}) {
        const int n = kleuren == 1 ? 79 : 80;
        Beeld beeld;
        for (int i = 0; i < n; ++i) beeld.push_back(kleuren == 1 ? static_cast<std::uint8_t>(1 - i % 2) : static_cast<std::uint8_t>(1 + i % 2));
        const VolLijnGetallen g = RunsVan(beeld.data(), n, 1);
        ASSERT_EQ(g.size(), kleuren == 1 ? 40u : 80u);
        Beeld m(static_cast<std::size_t>(n), AlleInhouden(kleuren));
        ASSERT_TRUE(LosVolLijn(g, m));
        for (int i = 0; i < n; ++i) EXPECT_EQ(m[static_cast<std::size_t>(i)], Bit(beeld[static_cast<std::size_t>(i)])) << i;
        // One cell more is one too few: no place for a longer first number.
        VolLijnGetallen langer = g;
        ++langer.front().lengte;
        Beeld m2(static_cast<std::size_t>(n), AlleInhouden(kleuren));
        EXPECT_FALSE(LosVolLijn(langer, m2));
    }
}

// Tall boards of two or three columns whose columns hold more than 20
// numbers: the full solver counts as the brute force does, and the hint
// names only cells of the solution.
TEST(Kern, LangeKolommenZoalsBruteKracht)
{
    std::mt19937 rng(41);
    int lang = 0;
    for (int keer = 0; keer < 60; ++keer) {
        const int B = 2 + static_cast<int>(rng() % 2);
        const int H = 44 + static_cast<int>(rng() % 7);
        const int kleuren = 1 + static_cast<int>(rng() % 3);
        Beeld beeld(static_cast<std::size_t>(B * H));
        for (int c = 0; c < B; ++c) {
            const Beeld kolom = DrukkeLijn(rng, H, kleuren);
            for (int r = 0; r < H; ++r) beeld[static_cast<std::size_t>(r * B + c)] = kolom[static_cast<std::size_t>(r)];
        }
        VolPuzzel p = VolPuzzelUitBeeld(B, H, beeld);
        p.kleuren = kleuren;
        for (const auto& k : p.kolommen) lang += k.size() > 20;
        if (keer % 3 == 2) ++p.kolommen[rng() % p.kolommen.size()].front().lengte;  // often no solution
        BruteKracht bk(p);
        const int verwacht = bk.Tel();
        const VolResultaat r = LosVolledig(p);
        const std::string wat = "keer " + std::to_string(keer);
        ASSERT_EQ(r.uitkomst, verwacht == 0 ? VolUitkomst::Geen : verwacht == 1 ? VolUitkomst::Uniek : VolUitkomst::Meerdere) << wat;
        for (const Beeld& o : r.oplossingen) ASSERT_TRUE(VoldoetAanGetallen(p, o)) << wat;
        if (verwacht != 1) continue;
        const Tip t = ZoekTip(p, Beeld(beeld.size(), VolOnbeslist), r.oplossingen[0]);
        ASSERT_TRUE(t.soort == TipSoort::Lijn || t.soort == TipSoort::MeerdereLijnen) << wat;
        for (const TipVak& v : t.vakken) EXPECT_EQ(v.waarde, r.oplossingen[0][static_cast<std::size_t>(v.vak)]) << wat;
        if (t.soort == TipSoort::MeerdereLijnen) {
            EXPECT_EQ(t.waarde, r.oplossingen[0][static_cast<std::size_t>(t.vak)]) << wat;
        }
    }
    EXPECT_GT(lang, 60);
}

}  // namespace
}  // namespace tr
