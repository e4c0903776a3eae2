// The cell letters: each colour code and its letter go both ways, and what
// the format does not know is marked as such.

#include <gtest/gtest.h>

#include "files/Letters.h"

namespace tr::test {
namespace {

TEST(Letters, BeideKantenOp)
{
    struct Geval {
        int code;
        char letter;
    };
    constexpr Geval gevallen[] = {
        {KleurCodeA, 'A'}, {KleurCodeB, 'B'}, {KleurCodeC, 'C'}, {KleurCodeStip, 'X'}, {KleurCodeWit, 'W'},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(LetterVanKleur(g.code), g.letter) << g.code;
        EXPECT_EQ(KleurVanLetter(g.letter), g.code) << g.letter;
    }
    // A clue slot without a colour, or any stray code, prints as white.
    EXPECT_EQ(LetterVanKleur(KleurCodeGeen), 'W');
    EXPECT_EQ(LetterVanKleur(0), 'W');
    for (char onbekend : {'a', 'R', 'O', 'Q', ' ', '\0'}) EXPECT_EQ(KleurVanLetter(onbekend), 0) << onbekend;
}

}  // namespace
}  // namespace tr::test
