// The bundled example puzzles, and the real puzzles of the shared corpus when
// it is there: every file reads, and its clues are exactly those of its
// example picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Hulp.h"
#include "files/PuzzelBestand.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// Lists the puzzle files directly inside a directory, sorted because directory_iterator promises
// no order. With the error code a missing directory gives an empty list instead of an exception,
// which the corpus test relies on to skip itself.
std::vector<fs::path> PuzzelBestanden(const fs::path& map)
{
    std::vector<fs::path> uit;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(map, ec)) {
        const auto ext = e.path().extension();
        if (ext == ".trfe" || ext == ".trfm") uit.push_back(e.path());
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

// The runs of one line of the example, as (colour code, length).
std::vector<std::pair<VakInhoud, int>> Reeksen(const Puzzel& p, bool rij, int nr)
{
    std::vector<std::pair<VakInhoud, int>> uit;
    const int lengte = rij ? p.Kolommen : p.Rijen;
    // Starting from white makes the first coloured cell open a run. White cells reset it too, so A
    // A W A gives (A,2), (A,1), while A A B gives (A,2), (B,1) without a gap.
    VakInhoud vorige = VakInhoud::Wit;
    for (int i = 1; i <= lengte; ++i) {
        // Cells are numbered from 1, row by row. With 4 columns, the third cell of row 2 and the
        // second cell of column 3 are both number 7.
        const int k = rij ? (nr - 1) * p.Kolommen + i : (i - 1) * p.Kolommen + nr;
        const VakInhoud kleur = p.VoorbeeldVak(k).Kleur;
        if (kleur != VakInhoud::Wit) {
            if (kleur == vorige)
                ++uit.back().second;
            else
                uit.emplace_back(kleur, 1);
        }
        vorige = kleur;
    }
    return uit;
}

::testing::AssertionResult GetallenVanHetVoorbeeld(const Puzzel& p)
{
    if (!p.VoorbeeldAanwezig) return ::testing::AssertionFailure() << "no example";
    // Runs on across all lines and is never reset: the clue list holds the rows from top to
    // bottom, then the columns from left to right.
    std::size_t box = 0;
    auto lijn = [&](bool rij, int nr) -> ::testing::AssertionResult {
        for (auto [kleur, lengte] : Reeksen(p, rij, nr)) {
            // The bounds test must come first, since a list that is too short would otherwise be
            // indexed past its end.
            if (box >= p.GetalVakken.size() || p.GetalVakken[box].Kleur != kleur ||
                p.GetalVakken[box].Tekst != std::to_string(lengte))
                return ::testing::AssertionFailure() << (rij ? "row " : "column ") << nr << " differs";
            ++box;
        }
        const auto& info = rij ? p.RijInfo : p.KolomInfo;
        // The walk through the list cannot see where one line's clues stop and the next line's
        // begin, so the count stored per line is compared separately.
        if (info[static_cast<std::size_t>(nr)].Aantal != Reeksen(p, rij, nr).size())
            return ::testing::AssertionFailure() << "count of " << (rij ? "row " : "column ") << nr;
        return ::testing::AssertionSuccess();
    };
    for (int r = 1; r <= p.Rijen; ++r)
        if (auto a = lijn(true, r); !a) return a;
    for (int c = 1; c <= p.Kolommen; ++c)
        if (auto a = lijn(false, c); !a) return a;
    // Catches extra clues after the last column, which the loops above never reach.
    if (box != p.GetalVakken.size()) return ::testing::AssertionFailure() << "numbers left over";
    return ::testing::AssertionSuccess();
}

TEST_F(BestandTest, VoorbeeldenKloppen)
{
    const auto bestanden = PuzzelBestanden(fs::path(TR_SOURCE_DIR) / "examples");
    // A missing or nearly empty directory fails here, rather than passing because the loop had
    // nothing to check.
    ASSERT_GE(bestanden.size(), 4u);
    // These gather over the whole set: somewhere among the examples there must be an 80 x 80
    // puzzle, one in progress and one in three colours.
    bool groot = false, bezig = false, driekleurig = false;
    for (const auto& pad : bestanden) {
        SCOPED_TRACE(pad.filename().string());
        ASSERT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gelukt);
        EXPECT_TRUE(GetallenVanHetVoorbeeld(p));
        groot = groot || (p.Rijen == 80 && p.Kolommen == 80);
        driekleurig = driekleurig || p.AantalKleuren == 3;
        if (!p.PuzzelLeeg) {
            bezig = true;
            // Progress that agrees with the solution: filled cells match it
            // and dots sit on its white cells.
            for (std::size_t k = 1; k <= p.AantalVakken(); ++k) {
                const VakInhoud vak = p.Vak(k).Kleur;
                const VakInhoud oplossing = p.VoorbeeldVak(k).Kleur;
                // A dot claims the cell is white. A cell that is still white claims nothing, so it
                // is not compared with the solution.
                if (vak == VakInhoud::Stip) {
                    EXPECT_EQ(oplossing, VakInhoud::Wit) << "cell " << k;
                } else if (vak != VakInhoud::Wit) {
                    EXPECT_EQ(vak, oplossing) << "cell " << k;
                }
            }
            EXPECT_TRUE(std::any_of(p.GetalVakken.begin(), p.GetalVakken.end(),
                                    [](const TGetalVak& b) { return b.Gevinkt; }));
        }
    }
    EXPECT_TRUE(groot);
    EXPECT_TRUE(bezig);
    EXPECT_TRUE(driekleurig);
    EXPECT_TRUE(scherm.berichten.empty());
}

TEST_F(BestandTest, CorpusLeestEnKlopt)
{
    const fs::path corpus = fs::path(TR_SOURCE_DIR) / ".." / "shared" / "corpus";
    const auto bestanden = PuzzelBestanden(corpus);
    // An absent corpus and one without puzzle files look the same here; both skip the test.
    if (bestanden.empty()) GTEST_SKIP() << "no corpus at " << corpus;
    for (const auto& pad : bestanden) {
        SCOPED_TRACE(pad.filename().string());
        ASSERT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gelukt);
        EXPECT_TRUE(GetallenVanHetVoorbeeld(p));
    }
}

}  // namespace
}  // namespace tr::test
