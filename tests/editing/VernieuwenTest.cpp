// The rules mark what an event changed; the end of the event paints it once.
#include <gtest/gtest.h>

#include <functional>

#include "editing/Ongedaan.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// Runs input events against a fake screen and counts repaints, to check that the mouse and undo
// handlers only note a change and that TekenVeranderingen paints it afterwards. The counters run
// on through a test, so the checks compare with a count taken just before the event. The two later
// tests cover events that must paint earlier, because a message or a menu opens while they are
// being handled. The menu's choice is handed back through NeemPopupKeuze.
TEST(Vernieuwen, ElkeGebeurtenisTekentHetBordEenKeerEnHetVoorbeeldHoogstensEenKeer)
{
    struct Geval {
        const char* naam;
        Modus modus;
        VoorbeeldStand voorbeeldWeergave;
        // Sets the scene before counting starts and must leave nothing to paint: the drag within
        // its cell expects 0, so a repaint still owed by the press would fail it.
        std::function<void(BewerkOpzet&)> voor;
        std::function<void(BordContext&, BewerkOpzet&)> gebeurtenis;
        // Expected increases after one TekenVeranderingen, not totals. The same free-hand move
        // gives 1 and 1 with the preview on Huidig, but 1 and 0 on Fouten.
        int bord, voorbeeld;
    } gevallen[] = {
        {"solving: a drag move over one new cell", Modus::Oplossen, VoorbeeldStand::Huidig, [](BewerkOpzet& o) { o.Neer(2, 1); },
         [](BordContext& c, BewerkOpzet& o) { MuisBeweeg(c, o.X(2), o.Y(2)); }, 1, 1},
        {"solving: a drag move within its cell", Modus::Oplossen, VoorbeeldStand::Huidig, [](BewerkOpzet& o) { o.Neer(2, 1); },
         [](BordContext& c, BewerkOpzet& o) { MuisBeweeg(c, o.X(1) + 1, o.Y(2)); }, 0, 0},
        {"designing: a free-hand move over one new cell", Modus::Ontwerpen, VoorbeeldStand::Huidig, [](BewerkOpzet& o) { o.Neer(2, 1); },
         [](BordContext& c, BewerkOpzet& o) { MuisBeweeg(c, o.X(2), o.Y(2)); }, 1, 1},
        {"designing: free-hand, the preview shows the errors", Modus::Ontwerpen, VoorbeeldStand::Fouten, [](BewerkOpzet& o) { o.Neer(2, 1); },
         [](BordContext& c, BewerkOpzet& o) { MuisBeweeg(c, o.X(2), o.Y(2)); }, 1, 0},
        {"solving: a press", Modus::Oplossen, VoorbeeldStand::Fouten, [](BewerkOpzet&) {},
         [](BordContext& c, BewerkOpzet& o) { MuisNeer(c, MuisKnop::Links, false, o.X(3), o.Y(3)); }, 1, 1},
        {"solving: the pointer enters a new cell", Modus::Oplossen, VoorbeeldStand::Huidig, [](BewerkOpzet&) {},
         [](BordContext& c, BewerkOpzet& o) { MuisBeweeg(c, o.X(3), o.Y(3)); }, 1, 0},
        {"solving: undo", Modus::Oplossen, VoorbeeldStand::Huidig, [](BewerkOpzet& o) { o.Klik(1, 1); },
         [](BordContext& c, BewerkOpzet&) { OngedaanMakenClick(c); }, 1, 1},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(g.modus, 4, 3);
        o.t.weergave.VoorbeeldWeergave = g.voorbeeldWeergave;
        g.voor(o);
        const int bord = o.scherm.hertekend, voorbeeld = o.scherm.voorbeeldVernieuwd;
        g.gebeurtenis(o.c, o);
        EXPECT_EQ(o.scherm.hertekend, bord) << g.naam << ": the rule itself paints nothing";
        TekenVeranderingen(o.c);
        EXPECT_EQ(o.scherm.hertekend - bord, g.bord) << g.naam;
        EXPECT_EQ(o.scherm.voorbeeldVernieuwd - voorbeeld, g.voorbeeld) << g.naam;
        TekenVeranderingen(o.c);  // nothing left for a second time
        EXPECT_EQ(o.scherm.hertekend - bord, g.bord) << g.naam;
        EXPECT_EQ(o.scherm.voorbeeldVernieuwd - voorbeeld, g.voorbeeld) << g.naam;
    }
}

// Records how many repaints the board had when a message opened.
class BerichtNaTekenenScherm : public BewerkNepScherm {
public:
    std::vector<int> hertekendBijBericht;
    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        // Noted before the base class handles the message, so the value is the count at the moment
        // of opening. There is one entry per message.
        hertekendBijBericht.push_back(hertekend);
        return BewerkNepScherm::ToonBericht(v);
    }
};

TEST(Vernieuwen, DeOpgelostMeldingOpentOverHetEindbord)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 1);
    Puzzel& p = o.t.puzzel;
    MaakVoorbeeld(p);
    // The solved board is "A..", while ZetBeeld below starts it as "AA.", so cell 2 is the only
    // difference.
    p.VoorbeeldVak(1) = {PaletZwart, VakInhoud::A};
    p.VoorbeeldAanwezig = true;
    o.ZetBeeld("AA.");
    BerichtNaTekenenScherm scherm;
    scherm.weergave = &o.t.weergave;
    // The events go through this context rather than o.c, so that repaints and messages reach the
    // recording screen while the puzzle state stays that of o.
    BordContext c{o.t.puzzel, o.t.weergave, o.t.bewerking, o.t.teksten, scherm, scherm, scherm, scherm, o.t.Afbreken};
    // The second cell has the button's colour already: the release whitens
    // it, which solves the puzzle.
    MuisNeer(c, MuisKnop::Links, false, o.X(2), o.Y(1));
    TekenVeranderingen(c);
    // Taken after the press is painted, so that what follows counts the release alone.
    const int naDruk = scherm.hertekend;
    MuisOp(c, MuisKnop::Links);
    EXPECT_EQ(o.Beeld(), "A..");
    ASSERT_EQ(scherm.hertekendBijBericht.size(), 1u);
    EXPECT_EQ(scherm.hertekendBijBericht[0], naDruk + 1) << "the whitened cell is painted before the message";
    // The repaint was used up before the message, so the end of the event adds none.
    TekenVeranderingen(c);
    EXPECT_EQ(scherm.hertekend, naDruk + 1);
}

TEST(Vernieuwen, HetMenuGeeftZijnKeuzeTerugInPlaatsVanHemUitTeVoeren)
{
    BewerkOpzet o;
    o.Maak(Modus::Invoeren, 4, 3, 2, 2);
    o.scherm.keuze = PopupKeuze::Verwijderen;
    const int bord = o.scherm.hertekend;
    const auto punt = o.RijGetal(3, 2);
    o.Druk(MuisKnop::Rechts, false, punt.first, punt.second);
    ASSERT_EQ(o.scherm.popups.size(), 1u);
    EXPECT_EQ(o.scherm.popups[0].rijVak, 5);
    // Painted with the line highlighted while the menu was open, then without.
    EXPECT_EQ(o.scherm.hertekend, bord + 2);
    // Taking the choice empties it: the second call gives Geen, so one choice cannot be carried
    // out twice.
    EXPECT_EQ(NeemPopupKeuze(o.t.bewerking), PopupKeuze::Verwijderen);
    EXPECT_EQ(NeemPopupKeuze(o.t.bewerking), PopupKeuze::Geen);

    o.scherm.keuze = PopupKeuze::Geen;  // the menu closed without a choice
    o.Druk(MuisKnop::Rechts, false, punt.first, punt.second);
    EXPECT_EQ(NeemPopupKeuze(o.t.bewerking), PopupKeuze::Geen);
}

}  // namespace
}  // namespace tr::test
