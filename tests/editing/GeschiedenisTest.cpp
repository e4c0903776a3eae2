// The undo history on its own: recording, its limits, shortening, taking
// back and bringing back.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "editing/Geschiedenis.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// Tests the undo history from single values up to its full depth. The first tests call the
// recorder directly, so that entry numbers, counts and the write position can be checked without a
// board. The later ones change cells through ZetVak, which records into the history of the same
// Bewerking, and compare the board before and after. Throughout, StartStap has to come before a
// change for it to be recorded, and taking a step back moves it to the redo side.
TEST(StapWaarde, ZegtOfHijEenKleurOfEenVinkjeIs)
{
    // The colour is 33 on purpose, the number the set tick also uses. Only the kind tells the two
    // apart, so equality has to compare it too.
    const StapWaarde kleur = StapWaarde::Kleur(33), aan = StapWaarde::Vinkje(true), uit = StapWaarde::Vinkje(false);
    EXPECT_FALSE(kleur.IsVinkje());
    EXPECT_TRUE(aan.IsVinkje());
    EXPECT_TRUE(uit.IsVinkje());
    EXPECT_EQ(kleur.PuzzelKleur(), 33);
    // The markers keep their numbers.
    EXPECT_EQ(aan.PuzzelKleur(), static_cast<std::uint8_t>(OudVinkje::Gevinkt));
    EXPECT_EQ(uit.PuzzelKleur(), static_cast<std::uint8_t>(OudVinkje::NietGevinkt));
    EXPECT_EQ(static_cast<int>(OudVinkje::Gevinkt), 33);
    EXPECT_EQ(static_cast<int>(OudVinkje::NietGevinkt), 35);
    EXPECT_TRUE(aan.Gevinkt());
    EXPECT_FALSE(uit.Gevinkt());
    EXPECT_NE(kleur, aan) << "the same number, another kind";
    // A default value is a colour, not a tick; the shortening test relies on this to recognise
    // cleared entries.
    EXPECT_EQ(StapWaarde{}, StapWaarde::Kleur(0));
}

TEST(Geschiedenis, EenStapHoudtHoogstens255Wijzigingen)
{
    struct Geval {
        const char* naam;
        StapSoort soort;
        // Lets both ways of recording run through the same loop and checks.
        std::function<void(OngedaanGeschiedenis&, int)> noteer;
        int positie;       // after 256 changes
        int laatsteEntry;  // the Nummer entry 255 keeps
    } gevallen[] = {
        {"cells: the 256th is not recorded", StapSoort::Vakken,
         [](OngedaanGeschiedenis& g, int n) { g.NoteerVak(n, 7); }, MaxWijzigingen + 1, 255},
        {"ticks: the last entry is overwritten", StapSoort::Vinkjes,
         [](OngedaanGeschiedenis& g, int n) { g.NoteerVinkje(n, true); }, MaxWijzigingen, 256},
    };
    // The position is the entry to be written next. For cells it runs on to 256, past the last
    // entry, and the 256th change is dropped. For ticks it stops at 255, so change 256 replaces
    // change 255 there.
    for (const auto& g : gevallen) {
        OngedaanGeschiedenis h;
        h.StartStap(g.soort);
        for (int n = 1; n <= 256; ++n) g.noteer(h, n);
        const TOngedaanStap& s = h.Nieuwste();
        EXPECT_EQ(s.Soort, g.soort) << g.naam;
        EXPECT_EQ(s.AantalWijzigingen, MaxWijzigingen) << g.naam;
        EXPECT_EQ(h.OngedaanPositie(), g.positie) << g.naam;
        EXPECT_EQ(s.Entry(1).Nummer, 1) << g.naam;
        EXPECT_EQ(s.Entry(254).Nummer, 254) << g.naam;
        EXPECT_EQ(s.Entry(255).Nummer, g.laatsteEntry) << g.naam;
        EXPECT_EQ(s.Entry(255).Oud.IsVinkje(), g.soort == StapSoort::Vinkjes) << g.naam;
        // Index 1 is the step behind the newest, which a write past the end of the entries could
        // spill into.
        EXPECT_EQ(h.OngedaanStappen()[1].Soort, StapSoort::Leeg) << g.naam << ": no other step is touched";
    }
}

TEST(Geschiedenis, ZonderOpenStapWordtNietsVastgelegd)
{
    OngedaanGeschiedenis h;
    h.NoteerVak(3, 7);
    h.NoteerVinkje(3, true);
    EXPECT_FALSE(h.NeemtOp());
    EXPECT_EQ(h.Nieuwste().AantalWijzigingen, 0);
    EXPECT_EQ(h.Nieuwste().Soort, StapSoort::Leeg);

    Puzzel p;
    EXPECT_FALSE(h.HerstelOngedaanStap(p)) << "no gesture: nothing to redo";
    EXPECT_FALSE(h.KanOpnieuw());
    h.StartStap(StapSoort::Vakken);
    EXPECT_TRUE(h.NeemtOp());
    // An empty step still counts as a gesture: it is taken back with success and becomes available
    // for redo.
    EXPECT_TRUE(h.HerstelOngedaanStap(p)) << "a gesture that changed nothing can still be redone";
    EXPECT_TRUE(h.KanOpnieuw());
    // Taking back closes the step and sets the position to 0, so the two changes below are dropped
    // until the next StartStap.
    EXPECT_FALSE(h.NeemtOp());
    EXPECT_EQ(h.OngedaanPositie(), 0);
    h.NoteerVak(3, 7);
    h.NoteerVinkje(3, true);
    EXPECT_EQ(h.Nieuwste().AantalWijzigingen, 0);
    EXPECT_EQ(h.Nieuwste().Soort, StapSoort::Leeg);
}

TEST(Geschiedenis, VerkortenHoudtDeEersteWijzigingenEnNeemtErnaOp)
{
    struct Geval {
        int eerder;  // entries before
        int aantal;  // kept
        int over;    // AantalWijzigingen after
    } gevallen[] = {{5, 1, 1}, {0, 1, 0}, {255, 1, 1}, {5, 3, 3}};
    // In the case {0, 1, 0} nothing was recorded, so the count stays 0 although the position moves
    // to 2. The full step of 255 shows that shortening makes room to record again.
    for (const auto& g : gevallen) {
        OngedaanGeschiedenis h;
        h.StartStap(StapSoort::Vakken);
        // Numbers from 101 up cannot be confused with the 0 of a cleared entry or the 9 recorded
        // later.
        for (int n = 1; n <= g.eerder; ++n) h.NoteerVak(100 + n, 7);
        h.Verkort(g.aantal);
        const TOngedaanStap& s = h.Nieuwste();
        EXPECT_EQ(s.AantalWijzigingen, g.over) << g.eerder;
        EXPECT_EQ(h.OngedaanPositie(), g.aantal + 1) << g.eerder;
        for (int i = g.aantal + 1; i <= MaxWijzigingen; ++i) {
            EXPECT_EQ(s.Entry(i).Nummer, 0) << g.eerder << " entry " << i;
            EXPECT_EQ(s.Entry(i).Oud, StapWaarde{}) << g.eerder << " entry " << i;
        }
        h.NoteerVak(9, 7);
        EXPECT_EQ(s.Entry(g.aantal + 1).Nummer, 9) << g.eerder;
        // The count follows the entry written, not the number of calls: in the case without
        // earlier entries, one change at entry 2 makes it 2.
        EXPECT_EQ(s.AantalWijzigingen, g.aantal + 1) << g.eerder;
    }
}

// Each cell's colour code and palette index.
std::vector<std::pair<VakInhoud, std::uint8_t>> Cellen(const Puzzel& p)
{
    // Both fields are taken because undo must restore the palette index together with the colour
    // code.
    std::vector<std::pair<VakInhoud, std::uint8_t>> cellen;
    for (const TVak& v : p.Vakken) cellen.emplace_back(v.Kleur, v.PuzzelKleur);
    return cellen;
}

TEST(Geschiedenis, TerugnemenEnTerugbrengenZijnElkaarsOmgekeerde)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 1);
    Puzzel& p = o.t.puzzel;
    Bewerking& b = o.t.bewerking;
    OngedaanGeschiedenis& h = b.geschiedenis;
    // Cell 3 is in both snapshots, so undo must leave it coloured.
    ZetVak(p, b, 3, VakInhoud::A);  // before any step: not recorded
    const auto voor = Cellen(p);
    h.StartStap(StapSoort::Vakken);
    ZetVak(p, b, 1, VakInhoud::A);
    // Cell 1 goes from empty to A to Stip, which gives two entries. Undo must run from the last to
    // the first: Stip to A, then A to empty. The other way round would leave A behind.
    ZetVak(p, b, 1, VakInhoud::Stip);  // the same cell twice
    ZetVak(p, b, 2, VakInhoud::A);
    const auto na = Cellen(p);
    // A copy, not a reference, because undo and redo below change the history's own steps.
    const TOngedaanStap opgenomen = h.Nieuwste();
    ASSERT_NE(voor, na);

    EXPECT_TRUE(h.HerstelOngedaanStap(p));
    EXPECT_EQ(Cellen(p), voor);
    EXPECT_FALSE(h.KanOngedaan());
    EXPECT_TRUE(h.KanOpnieuw());

    EXPECT_TRUE(h.HerhaalOpnieuwStap(p));
    EXPECT_EQ(Cellen(p), na);
    EXPECT_TRUE(h.KanOngedaan());
    EXPECT_FALSE(h.KanOpnieuw());
    // Redo must rebuild the step entry by entry, old values included, or the second undo at the
    // end could not restore the board.
    EXPECT_EQ(h.Nieuwste().AantalWijzigingen, opgenomen.AantalWijzigingen);
    for (int i = 1; i <= opgenomen.AantalWijzigingen; ++i) {
        EXPECT_EQ(h.Nieuwste().Entry(i).Nummer, opgenomen.Entry(i).Nummer) << i;
        EXPECT_EQ(h.Nieuwste().Entry(i).Oud, opgenomen.Entry(i).Oud) << i;
    }
    // Three entries are filled, so 4 is next: redo leaves the step open, unlike undo.
    EXPECT_EQ(h.OngedaanPositie(), 4) << "a change that follows joins the step";
    EXPECT_FALSE(h.HerhaalOpnieuwStap(p));
    EXPECT_EQ(Cellen(p), na);

    // Taken back once more, it ends as before the gesture again.
    EXPECT_TRUE(h.HerstelOngedaanStap(p));
    EXPECT_EQ(Cellen(p), voor);
}

TEST(Geschiedenis, TwintigStappenEnTwintigOmOpnieuwTeDoen)
{
    BewerkOpzet o;
    // 21 cells, one for each gesture, so every step can be recognised by its cell number.
    o.Maak(Modus::Oplossen, 7, 3);
    Puzzel& p = o.t.puzzel;
    OngedaanGeschiedenis& h = o.t.bewerking.geschiedenis;
    for (int k = 1; k <= AantalOngedaanStappen + 1; ++k) {
        h.StartStap(StapSoort::Vakken);
        ZetVak(p, o.t.bewerking, k, VakInhoud::A);
    }
    EXPECT_EQ(h.Nieuwste().Entry(1).Nummer, AantalOngedaanStappen + 1);
    EXPECT_EQ(h.OngedaanStappen().back().Entry(1).Nummer, 2) << "the first gesture is lost";
    // Counts the steps until the history refuses. Cell 1 keeps its colour, as the step that could
    // clear it was pushed out by the last gesture.
    int teruggenomen = 0;
    while (h.HerstelOngedaanStap(p)) ++teruggenomen;
    EXPECT_EQ(teruggenomen, AantalOngedaanStappen);
    EXPECT_EQ(h.OpnieuwStappen().size(), static_cast<std::size_t>(AantalOngedaanStappen));
    EXPECT_EQ(p.Vak(1).Kleur, VakInhoud::A) << "the first cell stays";
    EXPECT_NE(p.Vak(2).Kleur, VakInhoud::A);
    h.WisOpnieuw();
    EXPECT_FALSE(h.KanOpnieuw());
}

}  // namespace
}  // namespace tr::test
