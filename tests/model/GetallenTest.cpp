/*
 * Pins down how clue text becomes a number, with no value for anything but plain digits that fit
 * an int, and how a line of cells becomes runs of one colour with the index where each starts.
 */
#include <gtest/gtest.h>

#include "model/Getallen.h"

namespace tr {
namespace {

TEST(GetalVanTekst, AlleenCijfersZijnEenGetal)
{
    struct Geval {
        const char* tekst;
        std::optional<int> getal;
    } gevallen[] = {
        {"0", 0}, {"7", 7}, {"80", 80}, {"007", 7}, {"2147483647", 2147483647},
        {"", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt}, {" 5", std::nullopt},
        {"5 ", std::nullopt}, {"5a", std::nullopt}, {"a", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& g : gevallen) EXPECT_EQ(GetalVanTekst(g.tekst), g.getal) << '"' << g.tekst << '"';
}

TEST(ReeksenVan, KleurenNaastElkaarZijnTweeReeksen)
{
    using V = VakInhoud;
    // The dot at index 4 parts the two B cells into runs of 1, while B at index 3 starts a run
    // right after A without a gap.
    const V cellen[] = {V::Wit, V::A, V::A, V::B, V::Stip, V::B, V::C, V::C, V::C, V::A};
    std::vector<std::size_t> begin;
    const std::vector<LijnGetal> reeksen = ReeksenVan(cellen, &begin);
    const std::vector<LijnGetal> verwacht = {{V::A, 2}, {V::B, 1}, {V::B, 1}, {V::C, 3}, {V::A, 1}};
    EXPECT_EQ(reeksen, verwacht);
    EXPECT_EQ(begin, (std::vector<std::size_t>{1, 3, 5, 6, 9}));
    EXPECT_TRUE(ReeksenVan(std::span<const V>{}).empty());
}

}  // namespace
}  // namespace tr
