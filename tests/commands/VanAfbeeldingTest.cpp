// Bestand > Nieuw > Van afbeelding on the scripted screen.
#include <gtest/gtest.h>

#include "commands/VanAfbeelding.h"
#include "model/Beeld.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {
namespace {

// Three columns and two rows of 7 x 7 pixels: black, red, white / red, red, black.
Beeld Afbeelding()
{
    const Rgb cellen[2][3] = {{0x000000, 0xFF0000, 0xFFFFFF}, {0xFF0000, 0xFF0000, 0x000000}};
    Beeld b{21, 14, {}};
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 21; ++x) b.rgb.push_back(cellen[y / 7][x / 7]);
    return b;
}

class VanAfbeeldingTest : public ::testing::Test {
protected:
    VanAfbeeldingTest()
    {
        t.teksten.ProgrammaTitel = "Tegelraadsel";
        s.afbeeldingen["/foto/huis.png"] = Afbeelding();
    }
    NepScherm s;
    Toepassing t{s};
};

TEST_F(VanAfbeeldingTest, TheImageBecomesANewChangedDesign)
{
    s.openen.push_back("/foto/huis.png");
    VanAfbeeldingClick(t);
    const Puzzel& p = t.puzzel;
    ASSERT_EQ(t.weergave.Modus, ModusOntwerpen);
    EXPECT_TRUE(s.berichten.empty());
    ASSERT_EQ(s.dialogen.size(), 1u);
    EXPECT_EQ(s.dialogen[0].titel, "Open een afbeelding");
    EXPECT_EQ(s.dialogen[0].typeNaam, "Afbeeldingen");
    EXPECT_EQ(p.Kolommen, 3);
    EXPECT_EQ(p.Rijen, 2);
    // Red covers more cells than black: it is colour A.
    EXPECT_EQ(p.KleurA, 25);
    EXPECT_EQ(p.KleurB, PaletZwart);
    EXPECT_EQ(p.KleurC, PaletGeen);
    const std::uint8_t codes[] = {KleurCodeB, KleurCodeA, KleurCodeWit, KleurCodeA, KleurCodeA, KleurCodeB};
    ASSERT_EQ(p.Vakken.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(p.Vakken[k].Kleur, codes[k]) << k;
        EXPECT_EQ(p.Vakken[k].PuzzelKleur, KleurNaarPuzzelKleur(p, codes[k])) << k;
    }
    EXPECT_GT(p.Vakken[5].Links, p.Vakken[4].Links) << "the cells keep their places on the board";
    EXPECT_EQ(p.Gewijzigd, Veranderd);
    EXPECT_EQ(p.BestandNaam, "huis");
    EXPECT_EQ(s.vensterTitel, "Tegelraadsel - huis");
    EXPECT_EQ(s.Zichtbaar(Knop::KleurA), true);
    EXPECT_EQ(s.Zichtbaar(Knop::KleurB), true);
    EXPECT_EQ(s.Zichtbaar(Knop::KleurC), false);
    EXPECT_EQ(s.Afbeelding(Knop::KleurA), AfbeeldingVanKleur(25));
}

TEST_F(VanAfbeeldingTest, AnUnreadableImageIsNamedAndChangesNothing)
{
    t.teksten.Tekst[5065] = "Kan niet lezen: ";
    t.teksten.Tekst[5066] = "Geen afbeelding.";
    s.openen.push_back("/foto/kapot.png");
    VanAfbeeldingClick(t);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].soort, BerichtGeenAfbeelding);
    ASSERT_TRUE(s.berichten[0].tekst);
    EXPECT_EQ(*s.berichten[0].tekst, "Kan niet lezen: kapot.png\nGeen afbeelding.");
    EXPECT_EQ(t.weergave.Modus, ModusGeenPuzzel);
    EXPECT_TRUE(t.puzzel.Vakken.empty());
}

TEST_F(VanAfbeeldingTest, CancellingTheQuestionOrTheDialogKeepsThePuzzle)
{
    t.puzzel.Gewijzigd = Veranderd;
    s.antwoorden.push_back(AntwoordAnnuleer);
    VanAfbeeldingClick(t);
    EXPECT_EQ(s.LaatsteSoort(), 905);
    EXPECT_TRUE(s.dialogen.empty());
    EXPECT_EQ(t.puzzel.Gewijzigd, Veranderd);

    t.puzzel.Gewijzigd = Ongewijzigd;
    VanAfbeeldingClick(t);  // the dialog is cancelled
    EXPECT_EQ(s.dialogen.size(), 1u);
    EXPECT_EQ(t.weergave.Modus, ModusGeenPuzzel);
}

}  // namespace
}  // namespace tr::test
