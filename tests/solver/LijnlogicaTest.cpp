// Complete line logic on one line: what each cell can still hold after all
// placements that agree with the cells' sets.
#include <gtest/gtest.h>

#include <functional>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

// A set as letters: A, B, C for colours, X for empty ("AX": A or empty).
std::uint8_t Set(const std::string& letters)
{
    std::uint8_t m = 0;
    for (char c : letters) m |= InhoudBit(KleurCode(c));
    return m;
}

// The letters come out in the fixed order A, B, C, X, so an expected set must be written in that
// order too: "AX" matches, "XA" would not. An empty set gives an empty string.
std::string Letters(std::uint8_t m)
{
    std::string s;
    for (VakInhoud x : {VakInhoud::A, VakInhoud::B, VakInhoud::C, VakInhoud::Stip})
        if (m & InhoudBit(x)) s += KleurLetter(x);
    return s;
}

// The line's cells and numbers count from 1, the vectors given here from 0, hence the shift by
// one. Without cells the length stays 0 and the caller sets the length and the sets afterwards.
LogicaLijn Maak(const std::vector<std::string>& cellen, const Getallen& getallen)
{
    LogicaLijn l;
    l.lengte = static_cast<int>(cellen.size());
    for (int i = 1; i <= l.lengte; ++i) l.mogelijk[static_cast<std::size_t>(i)] = Set(cellen[static_cast<std::size_t>(i - 1)]);
    l.aantal = static_cast<int>(getallen.size());
    for (int k = 1; k <= l.aantal; ++k) {
        l.getal[static_cast<std::size_t>(k)] = getallen[static_cast<std::size_t>(k - 1)].waarde;
        l.kleur[static_cast<std::size_t>(k)] = KleurCode(getallen[static_cast<std::size_t>(k - 1)].kleur);
    }
    return l;
}

std::vector<std::string> Uit(const LogicaLijn& l)
{
    std::vector<std::string> uit;
    for (int i = 1; i <= l.lengte; ++i) uit.push_back(Letters(l.mogelijk[static_cast<std::size_t>(i)]));
    return uit;
}

TEST(PasLijnlogicaToe, Voorbeelden)
{
    struct Geval {
        const char* naam;
        std::vector<std::string> cellen;
        Getallen getallen;
        std::vector<std::string> verwacht;  // empty: no placement fits
    };
    // In the first case A2 can start in cell 1 or 2. It covers cell 2 both times, so that cell
    // must be A, while cells 1 and 3 may be A or empty.
    const std::vector<Geval> gevallen = {
        {"kleur zonder getal valt af", {"ABX", "ABX", "ABX"}, {{'A', 2}}, {"AX", "A", "AX"}},
        {"zelfde kleur met een leeg vak ertussen", {"ABX", "ABX", "ABX"}, {{'A', 1}, {'A', 1}}, {"A", "X", "A"}},
        {"andere kleuren mogen raken", {"ABX", "ABX"}, {{'A', 1}, {'B', 1}}, {"A", "B"}},
        // The second cell cannot be B: B1 lies in the last two cells, and A1
        // cannot be last.
        {"een uitgesloten kleur telt mee", {"ABX", "AX", "ABX", "ABX"}, {{'A', 1}, {'B', 1}}, {"AX", "AX", "ABX", "BX"}},
        {"geen getallen: alles leeg", {"AX", "X"}, {}, {"X", "X"}},
        {"past niet", {"AX", "AX"}, {{'A', 3}}, {}},
        {"beslist vak dat niet past", {"B", "ABX"}, {{'A', 1}}, {}},
    };
    for (const auto& g : gevallen) {
        LogicaLijn l = Maak(g.cellen, g.getallen);
        // Taken before the call, which works on the line in place: when nothing fits, the sets
        // must come back unchanged.
        const auto voor = Uit(l);
        const bool past = PasLijnlogicaToe(l);
        EXPECT_EQ(past, !g.verwacht.empty()) << g.naam;
        EXPECT_EQ(Uit(l), past ? g.verwacht : voor) << g.naam;
    }
}

// Against every placement written out, on short random lines.
TEST(PasLijnlogicaToe, ZoalsAllePlaatsingen)
{
    // The fixed seed makes every run draw the same lines, so the trial number in a failure message
    // is enough to find the case again.
    std::mt19937 rng(4711);
    for (int proef = 0; proef < 20000; ++proef) {
        const int lengte = 1 + static_cast<int>(rng() % 14);
        const int kleuren = 1 + static_cast<int>(rng() % 3);
        // None to five numbers of 1 to 4. Five fours need at least 20 cells and the longest line
        // has 14, so lines that cannot be laid occur as well.
        Getallen getallen(rng() % 6);
        for (auto& g : getallen) g = {static_cast<char>('A' + rng() % static_cast<unsigned>(kleuren)), 1 + static_cast<int>(rng() % 4)};
        LogicaLijn l = Maak({}, getallen);
        l.lengte = lengte;
        for (int i = 1; i <= lengte; ++i) {
            // mostly open, now and then narrowed or decided
            std::uint8_t m = AlleInhoud;
            // Keeps a random part of the set, possibly nothing; with an empty set no placement can
            // agree.
            if (rng() % 3 == 0) m = static_cast<std::uint8_t>(m & rng());
            // The colour drawn may be one that none of the numbers has, which also makes the line
            // impossible.
            if (rng() % 5 == 0) m = InhoudBit(rng() % 2 ? VakInhoud::Stip : VakInhoudVan(Nummer(VakInhoud::A) + static_cast<int>(rng() % 3)));
            l.mogelijk[static_cast<std::size_t>(i)] = m;
        }

        // Every placement: start cells in order, one empty cell between two
        // numbers of the same colour.
        std::vector<std::uint8_t> verwacht(static_cast<std::size_t>(lengte + 1), 0);
        bool iets = false;
        std::vector<VakInhoud> cel(static_cast<std::size_t>(lengte + 1));
        // Lays number k and those after it from cell vanaf on. All calls share cel, and nothing
        // needs undoing, because each attempt rewrites every cell from vanaf to the end before the
        // check.
        std::function<void(std::size_t, int)> leg = [&](std::size_t k, int vanaf) {
            if (k == getallen.size()) {
                for (int i = vanaf; i <= lengte; ++i) cel[static_cast<std::size_t>(i)] = VakInhoud::Stip;
                // The sets are looked at only once the whole line is laid, which keeps this
                // reference plain and independent of the logic under test.
                for (int i = 1; i <= lengte; ++i)
                    if (!(l.mogelijk[static_cast<std::size_t>(i)] & InhoudBit(cel[static_cast<std::size_t>(i)]))) return;
                iets = true;
                for (int i = 1; i <= lengte; ++i) verwacht[static_cast<std::size_t>(i)] |= InhoudBit(cel[static_cast<std::size_t>(i)]);
                return;
            }
            const VakInhoud x = KleurCode(getallen[k].kleur);
            const int g = getallen[k].waarde;
            for (int s = vanaf; s + g - 1 <= lengte; ++s) {
                for (int i = vanaf; i < s; ++i) cel[static_cast<std::size_t>(i)] = VakInhoud::Stip;
                for (int i = s; i < s + g; ++i) cel[static_cast<std::size_t>(i)] = x;
                int na = s + g;
                if (k + 1 < getallen.size() && getallen[k + 1].kleur == getallen[k].kleur) {
                    // At the last possible start the gap would fall beyond the line, outside cel,
                    // and the next number would have no room.
                    if (na > lengte) continue;
                    cel[static_cast<std::size_t>(na)] = VakInhoud::Stip;
                    ++na;
                }
                leg(k + 1, na);
            }
        };
        leg(0, 1);

        // Works on a copy, since the sets in l are still needed below as the expected result when
        // no placement fits.
        LogicaLijn uit = l;
        ASSERT_EQ(PasLijnlogicaToe(uit), iets) << proef;
        for (int i = 1; i <= lengte; ++i) {
            const auto iu = static_cast<std::size_t>(i);
            ASSERT_EQ(Letters(uit.mogelijk[iu]), Letters(iets ? verwacht[iu] : l.mogelijk[iu])) << proef << " cell " << i;
        }
    }
}

}  // namespace
}  // namespace tr::test
