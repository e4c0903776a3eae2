// The full solver against a brute-force count on small puzzles, and on a few
// puzzles whose answer is known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/BruteKracht.h"
#include "solver/Hulp.h"
#include "solver/Volledig.h"

namespace tr {
namespace {

using Beeld = std::vector<std::uint8_t>;

// Rows of letters ('.' empty, A..C colours) as contents.
Beeld BeeldVan(const std::vector<std::string>& rijen)
{
    Beeld uit;
    for (const auto& r : rijen)
        for (char c : r) uit.push_back(c == '.' ? VolLeeg : static_cast<std::uint8_t>(c - 'A' + 1));
    return uit;
}

// Checks the solver's answer against the brute-force count.
// herstartWerk 1: with colours the search starts again, with the other
// branch rule, almost at once and many times over.
void Vergelijk(const VolPuzzel& p, bool proberen, const std::string& wat, std::uint64_t herstartWerk = 0)
{
    BruteKracht bk(p);
    const int verwacht = bk.Tel();
    VolOpties o;
    o.proberen = proberen;
    o.herstartWerk = herstartWerk;
    const VolResultaat r = LosVolledig(p, o);
    const VolUitkomst juist = verwacht == 0 ? VolUitkomst::Geen : verwacht == 1 ? VolUitkomst::Uniek : VolUitkomst::Meerdere;
    ASSERT_EQ(r.uitkomst, juist) << wat;
    ASSERT_EQ(r.oplossingen.size(), static_cast<std::size_t>(std::min(verwacht, 2))) << wat;
    for (const Beeld& o2 : r.oplossingen) ASSERT_TRUE(VoldoetAanGetallen(p, o2)) << wat;
    if (verwacht >= 2) {
        ASSERT_NE(r.oplossingen[0], r.oplossingen[1]) << wat;
        ASSERT_FALSE(r.verschillen.empty()) << wat;
        for (int v : r.verschillen)
            ASSERT_NE(r.oplossingen[0][static_cast<std::size_t>(v)], r.oplossingen[1][static_cast<std::size_t>(v)]) << wat;
    }
    ASSERT_GE(r.moeilijkheid, 1) << wat;
    ASSERT_LE(r.moeilijkheid, 4) << wat;
}

std::string Beschrijf(const VolPuzzel& p, std::uint32_t zaad)
{
    // The seed and the clues make a failure repeatable. A number is written as its length and
    // colour letter, so length 2 in colour 2 reads "2B".
    std::string s = "seed " + std::to_string(zaad) + " " + std::to_string(p.breedte) + "x" + std::to_string(p.hoogte) +
                    " colours " + std::to_string(p.kleuren) + " rows";
    for (const auto& l : p.rijen) {
        s += " |";
        for (const auto& g : l) s += " " + std::to_string(g.lengte) + static_cast<char>('A' + g.kleur - 1);
    }
    s += " cols";
    for (const auto& l : p.kolommen) {
        s += " |";
        for (const auto& g : l) s += " " + std::to_string(g.lengte) + static_cast<char>('A' + g.kleur - 1);
    }
    return s;
}

VolPuzzel WillekeurigePuzzel(std::mt19937& rng, int& kleurenUit)
{
    // At most 5 by 5 cells, to keep the brute-force count affordable over thousands of puzzles.
    // Sizes of 1 are included on purpose for lines of a single cell.
    std::uniform_int_distribution<int> maat(1, 5), kleuren(1, 3);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int B = maat(rng), H = maat(rng), K = kleuren(rng);
    // Between 30 and 80 percent of the cells are coloured on average, which varies how much room
    // the numbers leave.
    const double dichtheid = 0.3 + 0.5 * u(rng);
    std::uniform_int_distribution<int> kleur(1, K);
    Beeld b(static_cast<std::size_t>(B * H));
    for (auto& c : b) c = u(rng) < dichtheid ? static_cast<std::uint8_t>(kleur(rng)) : VolLeeg;
    VolPuzzel p = VolPuzzelUitBeeld(B, H, b);
    // The random picture may happen to use fewer than K colours. Setting K here makes the solver
    // also deal with a colour that no clue mentions.
    p.kleuren = K;
    kleurenUit = K;
    return p;
}

TEST(Volledig, ZelfdeUitkomstAlsBruteKrachtOpPlaatjes)
{
    for (std::uint32_t zaad = 1; zaad <= 1500; ++zaad) {
        std::mt19937 rng(zaad);
        int K = 0;
        const VolPuzzel p = WillekeurigePuzzel(rng, K);
        Vergelijk(p, true, Beschrijf(p, zaad));
        if (zaad % 3 == 0) Vergelijk(p, false, Beschrijf(p, zaad) + " without probing");
        if (K > 1) Vergelijk(p, zaad % 2 == 0, Beschrijf(p, zaad) + " starting again at once", 1);
    }
}

TEST(Volledig, ZelfdeUitkomstAlsBruteKrachtOpVerstoordeGetallen)
{
    // One number of a derived clue set changed: often no solution at all.
    for (std::uint32_t zaad = 1; zaad <= 1500; ++zaad) {
        std::mt19937 rng(100000 + zaad);
        int K = 0;
        VolPuzzel p = WillekeurigePuzzel(rng, K);
        std::vector<VolGetal*> alle;
        for (auto* lijnen : {&p.rijen, &p.kolommen})
            for (auto& l : *lijnen)
                for (auto& g : l) alle.push_back(&g);
        if (alle.empty()) continue;
        VolGetal& g = *alle[std::uniform_int_distribution<std::size_t>(0, alle.size() - 1)(rng)];
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: g.lengte += 1; break;
        case 1: g.lengte = std::max(1, g.lengte - 1); break;
        default: g.kleur = g.kleur % K + 1; break;
        }
        Vergelijk(p, true, Beschrijf(p, zaad));
        if (zaad % 3 == 0) Vergelijk(p, false, Beschrijf(p, zaad) + " without probing");
        if (K > 1) Vergelijk(p, zaad % 2 == 0, Beschrijf(p, zaad) + " starting again at once", 1);
    }
}

TEST(Volledig, SchaakbordVanTweeBijTweeHeeftTweeOplossingen)
{
    const VolPuzzel p = VolPuzzelUitBeeld(2, 2, BeeldVan({"A.", ".A"}));
    const VolResultaat r = LosVolledig(p);
    ASSERT_EQ(r.uitkomst, VolUitkomst::Meerdere);
    // The two solutions are each other's opposite, so all four cells differ.
    EXPECT_EQ(r.verschillen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.moeilijkheid, 4);
    EXPECT_GE(r.knopen, 1u);
}

TEST(Volledig, SymmetrischGezichtHeeftZichzelfEnZijnSpiegelbeeld)
{
    const std::vector<std::string> gezicht = {".AAAA.", "A....A", "A.A..A", "A..A.A", "A....A", "A.AA.A", ".AAAA."};
    std::vector<std::string> spiegel;
    for (auto r : gezicht) spiegel.emplace_back(r.rbegin(), r.rend());
    const VolPuzzel p = VolPuzzelUitBeeld(6, 7, BeeldVan(gezicht));
    const VolResultaat r = LosVolledig(p);
    ASSERT_EQ(r.uitkomst, VolUitkomst::Meerdere);
    std::vector<Beeld> verwacht = {BeeldVan(gezicht), BeeldVan(spiegel)};
    std::vector<Beeld> gevonden = r.oplossingen;
    // The order in which the solver finds the two is not part of what is tested, so both lists are
    // sorted first.
    std::sort(verwacht.begin(), verwacht.end());
    std::sort(gevonden.begin(), gevonden.end());
    EXPECT_EQ(gevonden, verwacht);
    // Only the eyes change sides: rows 2 and 3 at columns 2 and 3, counted from 0 on a width of 6,
    // so 2 * 6 + 2 = 14, 15, 3 * 6 + 2 = 20 and 21.
    EXPECT_EQ(r.verschillen, (std::vector<int>{14, 15, 20, 21}));
}

TEST(Volledig, Moeilijkheid)
{
    struct Geval {
        std::vector<std::string> beeld;
        int moeilijkheid;
        VolUitkomst uitkomst;
    };
    const std::vector<Geval> gevallen = {
        {{"AAA", "A.A", "AAA"}, 1, VolUitkomst::Uniek},
        // Line logic alone, but in 13 passes.
        {{"..AA.A", "A...AA", ".A..A.", "AA.A..", "...A.A"}, 2, VolUitkomst::Uniek},
        // Line logic stalls; probing decides it.
        {{"A..A", "A..A", ".AA.", "...."}, 3, VolUitkomst::Uniek},
        {{"A.", ".A"}, 4, VolUitkomst::Meerdere},
    };
    for (const Geval& g : gevallen) {
        const VolPuzzel p =
            VolPuzzelUitBeeld(static_cast<int>(g.beeld[0].size()), static_cast<int>(g.beeld.size()), BeeldVan(g.beeld));
        const VolResultaat r = LosVolledig(p);
        EXPECT_EQ(r.uitkomst, g.uitkomst) << g.beeld[0];
        EXPECT_EQ(r.moeilijkheid, g.moeilijkheid) << g.beeld[0];
        // Search nodes occur only at level 4, and trials of a cell from level 3 up. A puzzle that
        // line logic finishes must show neither.
        EXPECT_EQ(r.knopen > 0, g.moeilijkheid == 4) << g.beeld[0];
        EXPECT_EQ(r.proeven > 0, g.moeilijkheid >= 3) << g.beeld[0];
    }
}

TEST(Volledig, StoptBijDeKnoopGrensMetHetBeslisteDeel)
{
    // An empty 6x6 with one run of 1 per line: 720 solutions, only search finds them.
    VolPuzzel p;
    // One coloured cell in each row and column makes 6! = 720 arrangements. The clues are set by
    // hand here, as no picture is needed.
    p.breedte = p.hoogte = 6;
    p.rijen.assign(6, {{1, 1}});
    p.kolommen.assign(6, {{1, 1}});
    VolOpties o;
    o.proberen = false;
    // The callback asks for a stop the first time it is called.
    o.stoppen = [] { return true; };
    const VolResultaat r = LosVolledig(p, o);
    ASSERT_EQ(r.uitkomst, VolUitkomst::Gestopt);
    ASSERT_EQ(r.bord.size(), 36u);
    // A single 1 in six open cells decides nothing, so the partial board that comes back with
    // Gestopt is still completely unknown.
    for (std::uint8_t c : r.bord) EXPECT_EQ(c, VolOnbeslist);

    VolOpties grens;
    grens.knoopLimiet = 3;
    const VolResultaat r2 = LosVolledig(p, grens);
    ASSERT_EQ(r2.uitkomst, VolUitkomst::Gestopt);
    // The limit is met exactly, not passed, and at that point no solution has been completed yet.
    EXPECT_EQ(r2.knopen, 3u);
    EXPECT_TRUE(r2.oplossingen.empty());
    EXPECT_EQ(LosVolledig(p).uitkomst, VolUitkomst::Meerdere);
}

// A run held to a work limit does the same steps as one without, up to the
// line that would take it past the limit: below the work the whole run
// needs it stops, never having passed the limit, with an answer of
// "not decided" and only cells every solution has; from that work on it
// answers as the run without a limit. Every limit is tried on the small
// puzzles, so that it falls once inside each probe and each branch.
TEST(Volledig, DeWerkGrensStoptZonderVerkeerdAntwoord)
{
    struct Geval {
        std::vector<std::string> beeld;
        bool proberen;
        VolUitkomst uitkomst;
        std::uint64_t herstartWerk = 0;
    };
    const std::vector<Geval> gevallen = {
        {{"..AA.A", "A...AA", ".A..A.", "AA.A..", "...A.A"}, true, VolUitkomst::Uniek},  // line logic
        {{"A..A", "A..A", ".AA.", "...."}, true, VolUitkomst::Uniek},                      // probing
        {{"AB.A", "B.AB", ".CA.", "A..C"}, true, VolUitkomst::Uniek},
        {{"A..", ".A.", "..A"}, true, VolUitkomst::Meerdere},                              // search
        {{"A..", ".A.", "..A"}, false, VolUitkomst::Meerdere},
        {{"A..B..", ".A..B.", "..A..B"}, true, VolUitkomst::Meerdere},  // with colours
        {{"A..B..", ".A..B.", "..A..B"}, true, VolUitkomst::Meerdere, 1},  // many new starts
        {{"A..B..", ".A..B.", "..A..B"}, false, VolUitkomst::Meerdere, 3},
    };
    for (const Geval& g : gevallen) {
        const VolPuzzel p =
            VolPuzzelUitBeeld(static_cast<int>(g.beeld[0].size()), static_cast<int>(g.beeld.size()), BeeldVan(g.beeld));
        VolOpties o;
        o.proberen = g.proberen;
        o.herstartWerk = g.herstartWerk;
        const VolResultaat vrij = LosVolledig(p, o);
        ASSERT_EQ(vrij.uitkomst, g.uitkomst) << g.beeld[0];
        if (g.uitkomst == VolUitkomst::Meerdere) {
            ASSERT_EQ(vrij.moeilijkheid, 4) << g.beeld[0];
        }
        ASSERT_GT(vrij.werk, 0u);
        for (std::uint64_t grens = 1; grens <= vrij.werk + 2; ++grens) {
            o.werkLimiet = grens;
            const VolResultaat r = LosVolledig(p, o);
            const std::string wat = g.beeld[0] + " limit " + std::to_string(grens);
            ASSERT_LE(r.werk, grens) << wat;
            if (grens >= vrij.werk) {
                EXPECT_EQ(r.uitkomst, vrij.uitkomst) << wat;
                EXPECT_EQ(r.oplossingen, vrij.oplossingen) << wat;
                EXPECT_EQ(r.werk, vrij.werk) << wat;
                continue;
            }
            ASSERT_EQ(r.uitkomst, VolUitkomst::Gestopt) << wat;
            // A search stopped after its first solution keeps it.
            EXPECT_LE(r.oplossingen.size(), 1u) << wat;
            for (const Beeld& oplossing : r.oplossingen) EXPECT_TRUE(VoldoetAanGetallen(p, oplossing)) << wat;
            ASSERT_EQ(r.bord.size(), vrij.oplossingen.front().size()) << wat;
            for (std::size_t v = 0; v < r.bord.size(); ++v)
                for (const Beeld& oplossing : vrij.oplossingen)
                    if (r.bord[v] != VolOnbeslist) ASSERT_EQ(r.bord[v], oplossing[v]) << wat << " cell " << v;
        }
    }
}

// The work counts each line solved by the size of its table; the caller
// hears it as it grows, also in a long run of line logic.
TEST(Volledig, MeldtHetWerkDatGedaanIs)
{
    // Every line has one or two numbers: a table of 5 x 2 or 5 x 3.
    const VolResultaat klein = LosVolledig(VolPuzzelUitBeeld(4, 4, BeeldVan({"A..A", "A..A", ".AA.", "...."})));
    EXPECT_GE(klein.lijnen, 8u);
    EXPECT_GE(klein.werk, klein.lijnen * 5u * 2u);
    EXPECT_LE(klein.werk, klein.lijnen * 5u * 3u);

    // 60 x 60 diagonal stripes: many lines to solve.
    Beeld streep(60 * 60);
    for (std::size_t v = 0; v < streep.size(); ++v) streep[v] = (v / 60 + v % 60) % 3 == 0 ? 1 : 0;
    const VolPuzzel p = VolPuzzelUitBeeld(60, 60, streep);
    std::vector<std::uint64_t> gemeld;
    VolOpties o;
    o.proberen = false;
    o.voortgang = [&](std::uint64_t werk) { gemeld.push_back(werk); };
    const VolResultaat r = LosVolledig(p, o);
    ASSERT_GT(r.lijnen, 256u);
    ASSERT_FALSE(gemeld.empty());
    EXPECT_TRUE(std::is_sorted(gemeld.begin(), gemeld.end()));
    EXPECT_GT(gemeld.front(), 0u);
    EXPECT_LE(gemeld.back(), r.werk);
}

TEST(Volledig, LijnLogicaLaatAlleenToeWatInEenPlaatsingPast)
{
    struct Geval {
        VolLijnGetallen getallen;
        std::string voor;  // per cell: '?' anything, '.' empty, A..C a colour
        std::string na;    // per cell the contents left, as a string of letters ('.' empty)
        bool kan;
    };
    // By example, A2 B1 in four cells can lie as AAB., AA.B or .AAB. Per cell that leaves A or
    // empty, A, all three, and B or empty, written "A. A AB. B.".
    const std::vector<Geval> gevallen = {
        {{{2, 1}, {1, 1}}, "????", "A A . A", true},
        {{{2, 1}, {1, 2}}, "???", "A A B", true},          // different colours touch
        {{{2, 1}, {1, 2}}, "????", "A. A AB. B.", true},
        {{{3, 1}}, "?.??", "", false},
        {{}, "??", ". .", true},
        {{{1, 1}}, "?A?", ". A .", true},
    };
    auto masker = [](char c) -> std::uint8_t {
        // Four bits: empty in bit 0 and the colours A to C in bits 1 to 3. An 'A' gives 1 << 1 =
        // 2.
        if (c == '?') return 0b1111;
        return static_cast<std::uint8_t>(1u << (c == '.' ? 0 : c - 'A' + 1));
    };
    auto tekst = [](std::uint8_t m) {
        std::string s;
        // The colours come first and the '.' last, so the texts in the table must keep that order.
        for (int v = 1; v <= 3; ++v)
            if (m >> v & 1) s += static_cast<char>('A' + v - 1);
        if (m & 1) s += '.';
        return s;
    };
    for (const Geval& g : gevallen) {
        std::vector<std::uint8_t> m;
        for (char c : g.voor) m.push_back(masker(c));
        const auto oud = m;
        ASSERT_EQ(LosVolLijn(g.getallen, m), g.kan) << g.voor;
        if (!g.kan) {
            // When nothing fits, the masks must be left as they were, not half narrowed.
            EXPECT_EQ(m, oud);
            continue;
        }
        std::string uit;
        for (std::size_t i = 0; i < m.size(); ++i) uit += (i ? " " : "") + tekst(m[i]);
        EXPECT_EQ(uit, g.na) << g.voor;
    }
}

TEST(Volledig, PuzzelUitHetModelInBeideIndelingen)
{
    Puzzel p;
    test::MaakPuzzelUitPlaatje(p, {"AB.", "..A", "BB."});
    p.GetallenCompact = true;  // as the reader leaves it
    const VolPuzzel compact = VolPuzzelUitGetallen(p);
    const VolPuzzel voorbeeld = VolPuzzelUitVoorbeeld(p);
    EXPECT_EQ(compact.rijen, voorbeeld.rijen);
    EXPECT_EQ(compact.kolommen, voorbeeld.kolommen);
    EXPECT_EQ(compact.kleuren, 2);
    // Row 1 is "AB.": the 1 in A and the 1 in B touch, which different colours may do, and still
    // count as two numbers.
    EXPECT_EQ(compact.rijen[0], (VolLijnGetallen{{1, 1}, {1, 2}}));

    // The same clues in slots of two per line, empty slots first.
    Puzzel s = p;
    s.GetallenCompact = false;
    s.MaxRij = s.MaxKolom = 2;
    s.GetalVakken.clear();
    auto slots = [&](const VolLijnGetallen& l) {
        // A line shorter than two numbers is padded in front, so row 2 ("..A") becomes an empty
        // slot and then the 1. No line of this picture has more than two numbers, so two slots are
        // enough.
        for (std::size_t k = l.size(); k < 2; ++k) s.GetalVakken.push_back(TGetalVak{});
        for (const VolGetal& g : l) {
            TGetalVak box;
            box.Tekst = std::to_string(g.lengte);
            box.Kleur = VakInhoudVan(Nummer(VakInhoud::A) + g.kleur - 1);
            s.GetalVakken.push_back(box);
        }
    };
    // All rows go in before the columns; the slots carry no line number, so only their order tells
    // which line they belong to.
    for (const auto& l : compact.rijen) slots(l);
    for (const auto& l : compact.kolommen) slots(l);
    const VolPuzzel uitSlots = VolPuzzelUitGetallen(s);
    EXPECT_EQ(uitSlots.rijen, compact.rijen);
    EXPECT_EQ(uitSlots.kolommen, compact.kolommen);

    const VolResultaat r = LosVolledig(compact);
    // The assertion must stop the test here, as oplossingen[0] below needs a solution to exist.
    ASSERT_EQ(r.uitkomst, VolUitkomst::Uniek);
    const std::vector<VakInhoud> kleuren = ModelKleuren(r.oplossingen[0]);
    for (std::size_t k = 0; k < kleuren.size(); ++k) EXPECT_EQ(kleuren[k], p.Voorbeeld[k].Kleur) << k;
}

}  // namespace
}  // namespace tr
