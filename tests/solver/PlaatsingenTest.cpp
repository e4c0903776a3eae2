// Trying every placement of a line: the counting must give exactly what the
// step-by-step enumeration gives, quirks included.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

// In the enumeration's common values: the fitting placements differ here.
constexpr int Oneens = 7;

// The enumeration itself, step by step: an odometer over the start
// cells, the last number moving first, later numbers put back as early as
// allowed after an earlier one moved. nullopt when it runs too long.
std::optional<std::array<std::uint8_t, MaxLijnVakken + 1>> Opsomming(const PlaatsingsLijn& l, long grens)
{
    const int n = l.aantal, lc = l.lengte;
    std::array<int, MaxGetallen + 2> start{};
    std::array<int, MaxLijnVakken + 1> gemeen{};
    // White is also the answer when no placement fits: the blank cells then all come out as dots,
    // so "WAWWW" with A1 in 4 to 5 gives "X.XXX".
    for (int c = 1; c <= lc; ++c) gemeen[static_cast<std::size_t>(c)] = Nummer(VakInhoud::Wit);
    bool eerste = true;
    // All numbers begin at their own earliest start, with no check against each other, so the
    // first trial may hold overlapping numbers.
    for (int k = 1; k <= n; ++k) start[static_cast<std::size_t>(k)] = l.eerste[static_cast<std::size_t>(k)];
    int i = n;
    bool klaar = false;
    long stappen = 0;
    auto g = [&](int k) { return l.getal[static_cast<std::size_t>(k)]; };
    // Returns a reference, so the moves below write straight into start.
    auto s = [&](int k) -> int& { return start[static_cast<std::size_t>(k)]; };
    while (!klaar) {
        // The limit counts every pass of the loop, those that only put a later number back as well
        // as those that test a placement.
        if (++stappen > grens) return std::nullopt;
        // A placement is complete, and is tested, only once the last number has been put down; i
        // below n means later numbers still have to follow a move.
        if (i == n) {
            bool binnen = true;
            std::array<int, MaxLijnVakken + 1> proef{};
            for (int c = 1; c <= lc; ++c) proef[static_cast<std::size_t>(c)] = Nummer(VakInhoud::Wit);
            for (int k = 1; k <= n; ++k) {
                // A number put back after a move can stick out past the line's end. Such a
                // placement is rejected, and the clamped bounds below keep the painting inside the
                // array.
                if (s(k) < 1 || s(k) + g(k) - 1 > lc) binnen = false;
                for (int c = std::max(s(k), 1); c <= std::min(s(k) + g(k) - 1, lc); ++c)
                    proef[static_cast<std::size_t>(c)] = l.getalKleur[static_cast<std::size_t>(k)];
            }
            bool past = binnen;
            for (int c = 1; c <= lc && past; ++c) {
                const int v = l.kleur[static_cast<std::size_t>(c)], p = proef[static_cast<std::size_t>(c)];
                // A coloured cell must be covered in exactly its own colour and a dot must stay
                // uncovered. A blank cell accepts anything, which is how overlapping numbers can
                // still pass.
                if ((Gekleurd(VakInhoudVan(v)) && p != v) || (v == Nummer(VakInhoud::Stip) && p != Nummer(VakInhoud::Wit))) past = false;
            }
            if (past) {
                for (int c = 1; c <= lc; ++c) {
                    // Only blank cells can be decided; known cells have done their work in the
                    // fitting test.
                    if (l.kleur[static_cast<std::size_t>(c)] != Nummer(VakInhoud::Wit)) continue;
                    auto& m = gemeen[static_cast<std::size_t>(c)];
                    // The first fitting placement is copied whole, because the initial white is no
                    // vote. Each later one can only confirm a value or turn it into Oneens, which
                    // then sticks.
                    if (eerste) m = proef[static_cast<std::size_t>(c)];
                    else if (m != proef[static_cast<std::size_t>(c)]) m = Oneens;
                }
                eerste = false;
            }
            // Without numbers there is one placement, the empty line. Leaving here keeps the moves
            // below from using index 0 as a number.
            if (n == 0) break;
            // The range ends at the last cell a number may cover, not at its last start: A3 with
            // range 1 to 10 moves up to start 8.
            if (s(i) + g(i) - 1 < l.laatste[static_cast<std::size_t>(i)]) {
                ++s(i);
            } else {
                while (true) {
                    // The first number has no move left either, so all placements have been
                    // visited.
                    if (i < 2) {
                        klaar = true;
                        break;
                    }
                    --i;
                    // After this move i is below n, so the next passes go through the else branch
                    // until the last number is down again.
                    if (s(i) + g(i) - 1 < l.laatste[static_cast<std::size_t>(i)]) {
                        ++s(i);
                        break;
                    }
                }
            }
        } else {
            ++i;
            // Two neighbours of the same colour need an empty cell between them; different colours
            // may touch.
            const int tussen = l.getalKleur[static_cast<std::size_t>(i - 1)] == l.getalKleur[static_cast<std::size_t>(i)] ? 1 : 0;
            // Only the earliest start is respected here, not the end of the range. With A2 moved
            // to start 2 and B1 limited to cell 3, B goes to max(3, 2 + 2 + 0) = 4 and is still
            // tested.
            s(i) = std::max(l.eerste[static_cast<std::size_t>(i)], s(i - 1) + g(i - 1) + tussen);
        }
    }
    std::array<std::uint8_t, MaxLijnVakken + 1> uit{};
    for (int c = 1; c <= lc; ++c) {
        const int m = gemeen[static_cast<std::size_t>(c)];
        // Zero stays behind for cells that were already known and for cells on which the
        // placements disagree.
        if (l.kleur[static_cast<std::size_t>(c)] != Nummer(VakInhoud::Wit) || m == Oneens) continue;
        // A cell left white by all fitting placements is known to be empty, so it is reported as a
        // dot.
        uit[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(m == Nummer(VakInhoud::Wit) ? Nummer(VakInhoud::Stip) : m);
    }
    return uit;
}

// Builds a line from text, one letter per cell, and from tuples of colour, number, earliest start
// and last cell. Cells and numbers count from 1 in the line but from 0 in the arguments, hence the
// shifts by one.
PlaatsingsLijn Lijn(const std::string& cellen, const std::vector<std::tuple<char, int, int, int>>& getallen)
{
    PlaatsingsLijn l;
    l.lengte = static_cast<int>(cellen.size());
    for (int c = 1; c <= l.lengte; ++c) l.kleur[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(Nummer(KleurCode(cellen[static_cast<std::size_t>(c - 1)])));
    l.aantal = static_cast<int>(getallen.size());
    for (int k = 1; k <= l.aantal; ++k) {
        const auto& [kleur, waarde, eerste, laatste] = getallen[static_cast<std::size_t>(k - 1)];
        const auto ku = static_cast<std::size_t>(k);
        l.getalKleur[ku] = static_cast<std::uint8_t>(Nummer(KleurCode(kleur)));
        l.getal[ku] = waarde;
        l.eerste[ku] = eerste;
        l.laatste[ku] = laatste;
    }
    return l;
}

// Makes a result readable and comparable: '.' for a cell without a decision, 'X' for a dot,
// otherwise the colour's letter.
std::string Uitkomst(const PlaatsingsLijn& l, const std::array<std::uint8_t, MaxLijnVakken + 1>& uit)
{
    std::string s;
    for (int c = 1; c <= l.lengte; ++c) {
        const int u = uit[static_cast<std::size_t>(c)];
        s += u == 0 ? '.' : KleurLetter(VakInhoudVan(u));
    }
    return s;
}

struct Voorbeeld {
    const char* naam;
    std::string cellen;
    std::vector<std::tuple<char, int, int, int>> getallen;
    std::string verwacht;  // per cell: the value decided, '.' for none
};

TEST(ProbeerAllePlaatsingen, BesluitWatAllePassendePlaatsingenDelen)
{
    const std::vector<Voorbeeld> gevallen = {
        // The fitting placements start at 3, 4 and 5.
        {"een getal rond een bekend vak", "WWWWAWWWWW", {{'A', 3, 1, 10}}, "XX.....XXX"},
        {"een enkele plaatsing beslist alles", "WWWWWW", {{'A', 2, 2, 3}, {'B', 1, 4, 4}}, "XAABXX"},
        {"geen passende plaatsing: alles leeg", "WAWWW", {{'A', 1, 4, 5}}, "X.XXX"},
        // The very first placement puts both numbers at their earliest start,
        // on top of each other; it fits an open line and counts.
        {"eerste plaatsing op elkaar", "WWWWW", {{'A', 2, 1, 5}, {'A', 2, 1, 5}}, "AA..."},
        {"andere kleuren op elkaar", "WWWW", {{'A', 2, 1, 4}, {'B', 2, 1, 4}}, "...."},
        // After the first number moves, the second is put right after it,
        // past its own range, where it fits.
        {"later getal voorbij zijn bereik", "WWWWWWW", {{'A', 2, 1, 3}, {'B', 1, 3, 3}}, ".A..XXX"},
    };
    for (const auto& g : gevallen) {
        const PlaatsingsLijn l = Lijn(g.cellen, g.getallen);
        const auto oracle = Opsomming(l, 1000000);
        ASSERT_TRUE(oracle) << g.naam;
        // The enumeration is held to the handwritten answer too, so that a mistake in it cannot
        // pass unnoticed as the standard for the random test below.
        EXPECT_EQ(Uitkomst(l, *oracle), g.verwacht) << g.naam;
        EXPECT_EQ(Uitkomst(l, BeslisPlaatsingen(l)), g.verwacht) << g.naam;
    }
}

TEST(ProbeerAllePlaatsingen, TeltZoalsDeOpsomming)
{
    // A fixed seed makes each run draw the same lines, so a reported case number can be found
    // again.
    std::mt19937 rng(2718);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int vergeleken = 0;
    for (int proef = 0; proef < 6000; ++proef) {
        PlaatsingsLijn l;
        // One case in five may be up to 80 cells long; the others stop at 25, which keeps the
        // enumeration short.
        const bool lang = proef % 5 == 0;
        l.lengte = 1 + static_cast<int>(rng() % (lang ? 80 : 25));
        const int kleuren = 1 + static_cast<int>(rng() % 3);
        // A picture for the line, so that ranges can be near a real placement.
        std::vector<std::pair<int, int>> blokken;  // start, number
        std::vector<int> kleur;
        for (int c = 1; c <= l.lengte;) {
            if (u(rng) < 0.5 || static_cast<int>(blokken.size()) == MaxGetallen) {
                ++c;
                continue;
            }
            const int g = 1 + static_cast<int>(rng() % 6);
            if (c + g - 1 > l.lengte) break;
            const int x = Nummer(VakInhoud::A) + static_cast<int>(rng() % static_cast<unsigned>(kleuren));
            // Two touching blocks of one colour would read as a single block, so a cell is
            // skipped. That shift can push the block over the end, which is why the length is
            // checked again.
            if (!kleur.empty() && kleur.back() == x && blokken.back().first + blokken.back().second == c) ++c;
            if (c + g - 1 > l.lengte) break;
            blokken.push_back({c, g});
            kleur.push_back(x);
            c += g;
        }
        l.aantal = static_cast<int>(blokken.size());
        const double bekend = u(rng) * 0.5;
        for (int c = 1; c <= l.lengte; ++c) l.kleur[static_cast<std::size_t>(c)] = Nummer(VakInhoud::Wit);
        for (std::size_t k = 0; k < blokken.size(); ++k) {
            const auto ku = k + 1;
            l.getal[ku] = blokken[k].second;
            l.getalKleur[ku] = static_cast<std::uint8_t>(kleur[k]);
            const int speling = static_cast<int>(rng() % 8);
            if (u(rng) < 0.15) {
                // any range at all, in any order
                l.eerste[ku] = 1 + static_cast<int>(rng() % static_cast<unsigned>(l.lengte));
                l.laatste[ku] = 1 + static_cast<int>(rng() % static_cast<unsigned>(l.lengte));
            } else {
                // The range is widened by 0 to 7 cells on either side and cut off at the line's
                // ends, so it still contains the block's real place.
                l.eerste[ku] = std::max(1, blokken[k].first - speling);
                l.laatste[ku] = std::min(l.lengte, blokken[k].first + blokken[k].second - 1 + static_cast<int>(rng() % 8));
            }
            for (int c = blokken[k].first; c < blokken[k].first + blokken[k].second; ++c)
                if (u(rng) < bekend) l.kleur[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(kleur[k]);
        }
        for (int c = 1; c <= l.lengte; ++c) {
            if (l.kleur[static_cast<std::size_t>(c)] == Nummer(VakInhoud::Wit) && u(rng) < bekend * 0.6) {
                bool bedekt = false;
                for (const auto& b : blokken) bedekt = bedekt || (c >= b.first && c < b.first + b.second);
                // A covered cell gets a random colour out of three, not always its block's own, so
                // some lines contradict the picture. An uncovered cell gets a dot, which agrees
                // with it.
                l.kleur[static_cast<std::size_t>(c)] = bedekt ? static_cast<std::uint8_t>(Nummer(VakInhoud::A) + rng() % 3) : Nummer(VakInhoud::Stip);
            }
            // now and then a cell that fits no placement
            if (u(rng) < 0.01) l.kleur[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(Nummer(VakInhoud::A) + rng() % 4);
        }
        const auto oracle = Opsomming(l, 100000);
        // Lines that take the enumeration too many steps have no answer to compare with and are
        // left out.
        if (!oracle) continue;
        ++vergeleken;
        ASSERT_EQ(Uitkomst(l, BeslisPlaatsingen(l)), Uitkomst(l, *oracle)) << "case " << proef;
    }
    // Guards against a test that skips nearly everything: more than 4000 of the 6000 lines must
    // really have been compared.
    EXPECT_GT(vergeleken, 4000);
}

// The step on a loaded line changes only blank cells, and nothing at all
// when the user cancels.
TEST(ProbeerAllePlaatsingen, AfbrekenLaatDeLijnOngemoeid)
{
    for (bool afbreken : {false, true}) {
        Omgeving o;
        MaakPuzzel(o.t.puzzel, {{{'A', 3}}}, std::vector<Getallen>(10));
        ZetBord(o.t.puzzel, {"WWWWAWWWWW"});
        // The cancel flag is set from inside the event callback, so the request arrives while the
        // solver is at work, not before it starts.
        o.scherm.bijGebeurtenissen = [&] { o.t.Afbreken = afbreken; };
        OplosOpties opties;
        opties.gebeurtenisIntervalMs = 0;
        Oplosser op = MaakOplosser(o, opties);
        op.LaadLijn(RichtingRij, 1, VolgordeVooruit);
        // The line must still be open after the analysis, otherwise there would be nothing left
        // for the placements to decide.
        ASSERT_EQ(op.AnalyseerRK(RichtingRij, 1, VolgordeVooruit), Analyse::Open);
        const StapUitkomst r = op.ProbeerAllePlaatsingen(RichtingRij, 1);
        std::string lijn;
        for (int i = 1; i <= 10; ++i) lijn += KleurLetter(op.Lijn[i].Kleur);
        EXPECT_EQ(r, afbreken ? StapUitkomst::Niets : StapUitkomst::Veranderd);
        // A3 around the known cell 5 starts at 3, 4 or 5 and so stays within cells 3 to 7. Cells
        // 1, 2 and 8 to 10 become dots, while 3, 4, 6 and 7 remain blank. After a cancel not even
        // those dots may appear.
        EXPECT_EQ(lijn, afbreken ? "WWWWAWWWWW" : "XXWWAWWXXX");
    }
}

}  // namespace
}  // namespace tr::test
