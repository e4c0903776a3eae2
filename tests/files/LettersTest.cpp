// The cell letters: each colour code and its letter go both ways, and what
// the format does not know is marked as such.

#include <gtest/gtest.h>

#include "files/Letters.h"

namespace tr::test {
namespace {

TEST(Letters, BeideKantenOp)
{
    struct Geval {
        VakInhoud code;
        char letter;
    };
    constexpr Geval gevallen[] = {
        {VakInhoud::A, 'A'}, {VakInhoud::B, 'B'}, {VakInhoud::C, 'C'}, {VakInhoud::Stip, 'X'}, {VakInhoud::Wit, 'W'},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(LetterVanKleur(g.code), g.letter) << Nummer(g.code);
        EXPECT_EQ(KleurVanLetter(g.letter), g.code) << g.letter;
    }
    // A clue slot without a colour, or any stray code, prints as white.
    EXPECT_EQ(LetterVanKleur(VakInhoud::Geen), 'W');
    EXPECT_EQ(LetterVanKleur(VakInhoudVan(0)), 'W');
    for (char onbekend : {'a', 'R', 'O', 'Q', ' ', '\0'}) EXPECT_FALSE(KleurVanLetter(onbekend).has_value()) << onbekend;
}

}  // namespace
}  // namespace tr::test
