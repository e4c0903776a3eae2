// The colour tools of the two mouse buttons.

#include <gtest/gtest.h>

#include "editing/KleurKeuze.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// Checks that choosing a colour tool sets one mouse button's colour and its image on screen.
// KiesKleur gets the puzzle, the editing state and the screen; later clicks paint with the colour
// it stored.
TEST(KleurKeuze, ElkeKnopZetZijnKleurOpEenMuisknop)
{
    struct Geval {
        KleurKnop knop;
        std::uint8_t kleur;
        int afbeelding;
    } gevallen[] = {
        {KleurKnop::A, PaletZwart, AfbeeldingVanKleur(PaletZwart)},
        {KleurKnop::B, PaletGeel, AfbeeldingVanKleur(PaletGeel)},
        {KleurKnop::Stip, PaletStip, AfbeeldingStip},
        {KleurKnop::Wit, PaletWit, AfbeeldingWit},
    };
    for (const auto& g : gevallen) {
        for (bool rechts : {false, true}) {
            // A fresh fixture each time, so that an image left by an earlier choice cannot hide a
            // missing or misplaced update.
            BewerkOpzet o;
            o.Maak(Modus::Oplossen, 3, 3);
            Bewerking& b = o.t.bewerking;
            // Both start white, so for the Wit tool it is the image that shows the choice was
            // made.
            b.KleurLinks = b.KleurRechts = PaletWit;
            KiesKleur(o.t.puzzel, b, o.scherm, g.knop, rechts);
            EXPECT_EQ(rechts ? b.KleurRechts : b.KleurLinks, g.kleur);
            EXPECT_EQ(rechts ? b.KleurLinks : b.KleurRechts, PaletWit);  // the other button keeps its colour
            EXPECT_EQ(o.scherm.Afbeelding(rechts ? Knop::KleurRechts : Knop::KleurLinks), g.afbeelding);
            EXPECT_EQ(o.scherm.Afbeelding(rechts ? Knop::KleurLinks : Knop::KleurRechts), std::nullopt);
        }
    }
}

TEST(KleurKeuze, DeRechterknopKleurtDanMetDieKleur)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 1);
    KiesKleur(o.t.puzzel, o.t.bewerking, o.scherm, KleurKnop::B, true);
    o.Klik(1, 2, MuisKnop::Rechts);
    EXPECT_EQ(o.Beeld(), ".B.");
}

TEST(KleurKeuze, EenGewijzigdeKleurToontZijnNieuweStaal)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 3, 1);
    const std::uint8_t nieuw = *PositieNaarPuzzelKleur(5);
    // The tool stands for the puzzle's own colour B, so KiesKleur must look it up there at the
    // moment of choosing.
    o.t.puzzel.KleurB = nieuw;
    KiesKleur(o.t.puzzel, o.t.bewerking, o.scherm, KleurKnop::B, false);
    EXPECT_EQ(o.t.bewerking.KleurLinks, nieuw);
    EXPECT_EQ(o.scherm.Afbeelding(Knop::KleurLinks), AfbeeldingVanKleur(nieuw));
}

}  // namespace
}  // namespace tr::test
