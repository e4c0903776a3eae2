// The undo history of gestures, and redo.

#include <gtest/gtest.h>

#include "editing/Ongedaan.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// The clicks fill the board row by row, so the 21st pushes out the step of the first. Twenty undos
// then empty the history, and cell (1, 1) keeps its colour because no step remembers it.
TEST(Ongedaan, TwintigVanEenentwintigKlikkenZijnOngedaanTeMaken)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 7, 3);
    for (int i = 0; i < 21; ++i) o.Klik(i / 7 + 1, i % 7 + 1);
    EXPECT_EQ(o.Beeld(), "AAAAAAA/AAAAAAA/AAAAAAA");
    for (int i = 0; i < 20; ++i) {
        // Asked before each undo, so undo must still be on offer with one step left and go off
        // only after the twentieth.
        EXPECT_EQ(o.Ongedaan(), true) << "undo " << i + 1;
        o.OngedaanMaken();
    }
    EXPECT_EQ(o.Ongedaan(), false);
    EXPECT_EQ(o.Beeld(), "A....../......./.......");
    o.OngedaanMaken();  // nothing left: the first click stays
    EXPECT_EQ(o.Beeld(), "A....../......./.......");
}

// Whatever a drag paints between press and release is one step, in the straight runs of solving as
// well as in the free-hand lines of designing.
TEST(Ongedaan, EenKeerOngedaanMakenNeemtEenHeelGebaarTerug)
{
    struct Geval {
        const char* naam;
        Modus modus;
        std::vector<std::pair<int, int>> sleep;
        const char* na;
    } gevallen[] = {
        {"a run of six after the start cell", Modus::Oplossen, {{1, 1}, {1, 4}, {1, 7}}, "AAAAAAA/B....../......."},
        {"a free-hand drag crossing a cell twice", Modus::Ontwerpen, {{1, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {2, 2}},
         "BAA..../BAA..../......."},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(g.modus, 7, 3);
        // Some cells on both paths start as B, so undo has to bring back the old colour of each
        // cell and not merely make it white. In the second case (1, 2) is B at the first visit and
        // A at the second; the undo must end on B.
        o.ZetBeeld("BB...../B....../.......");
        o.Sleep(g.sleep);
        EXPECT_EQ(o.Beeld(), g.na) << g.naam;
        o.OngedaanMaken();
        EXPECT_EQ(o.Beeld(), "BB...../B....../.......") << g.naam;
        EXPECT_EQ(o.Ongedaan(), false) << g.naam;
    }
}

// Ticks are recorded like cells, but only for boxes that change. The second drag passes boxes 2,
// 3, 4 and then 1, which the first gesture ticked: three entries, and undoing the drag leaves box
// 1 ticked.
TEST(Ongedaan, VinkenSlepenIsEenStap)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 3, 4, 1);  // row 1 holds boxes 1..4
    auto neer = [&](int plaats) { o.Druk(MuisKnop::Links, false, o.RijGetal(1, plaats).first, o.RijGetal(1, plaats).second); };
    auto naar = [&](int plaats) { o.Beweeg(o.RijGetal(1, plaats).first, o.RijGetal(1, plaats).second); };
    neer(1);  // an earlier gesture: ticks box 1
    o.Op();
    neer(2);
    for (int plaats = 3; plaats <= 4; ++plaats) naar(plaats);
    naar(1);  // already ticked: stays, no entry
    o.Op();
    const Puzzel& p = o.t.puzzel;
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(p.GetalVak(n).Gevinkt) << n;
    EXPECT_EQ(o.Stap().Soort, StapSoort::Vinkjes);
    EXPECT_EQ(o.Stap().AantalWijzigingen, 3);
    o.OngedaanMaken();
    EXPECT_TRUE(p.GetalVak(1).Gevinkt);
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(p.GetalVak(n).Gevinkt) << n;
    o.OngedaanMaken();
    EXPECT_FALSE(p.GetalVak(1).Gevinkt);
}

// Undo leaves Gewijzigd as it finds it, whether that is Ongewijzigd or Veranderd. Clearing the
// history touches no cells: the click on (3, 3) stays painted and can no longer be undone.
TEST(Ongedaan, GeleegdeGeschiedenisMaaktNietsOngedaanEnHoudtDeWijzigstaat)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 4, 4);
    o.Klik(1, 1);
    o.Klik(2, 2);
    o.t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;  // as after saving
    o.OngedaanMaken();
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);  // an undo is not a save
    o.t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    o.OngedaanMaken();
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);

    o.Klik(3, 3);
    WisOngedaan(o.c);
    EXPECT_EQ(o.Ongedaan(), false);
    EXPECT_EQ(o.Opnieuw(), false);
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "..../..../..A./....");
}

// ZetVak paints at any time but adds an entry only while a gesture is recording.
TEST(Ongedaan, WijzigingenBuitenEenGebaarWordenNietVastgelegd)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 4, 2);
    o.Klik(1, 1);
    o.OngedaanMaken();
    // With the only click undone there is no current step, so an entry found in the loop below
    // could only come from the ZetVak call.
    ASSERT_EQ(o.t.bewerking.geschiedenis.OngedaanPositie(), 0);
    ZetVak(o.t.puzzel, o.t.bewerking, o.Vak(2, 4), VakInhoud::B);  // painted, not recorded
    EXPECT_EQ(o.Beeld(), "..../...B");
    for (const TOngedaanStap& s : o.t.bewerking.geschiedenis.OngedaanStappen()) {
        EXPECT_EQ(s.Soort, StapSoort::Leeg);
        EXPECT_EQ(s.AantalWijzigingen, 0);
    }
    // After a mode switch, too.
    o.Klik(1, 2);
    // Clearing must also end the link with the click's step, or this second ZetVak would still be
    // counted in it.
    WisOngedaan(o.c);
    ZetVak(o.t.puzzel, o.t.bewerking, o.Vak(2, 1), VakInhoud::B);
    EXPECT_EQ(o.Stap().AantalWijzigingen, 0);
}

// When a step is full, further cells are painted but not recorded. Such an overflow may change
// neither the kind of the step nor the older step before it.
TEST(Ongedaan, EenVolleStapLegtNietsMeerVastMaarHetSlepenKleurtDoor)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 10, 10);
    o.Klik(10, 10);  // an older gesture that must stay intact
    // A copy, not a reference: the drag starts a new step, after which this one is reached as
    // Stap(1).
    const TOngedaanStap ouder = o.Stap();
    // Back and forth over row 1: 1 press entry + 299 moves, more than a step holds.
    o.Neer(1, 1);
    // Odd i goes to (1, 2), even i back to (1, 1). Re-entering a cell that already has the colour
    // still costs an entry, which is how two cells fill the step; the last move, i = 299, ends on
    // (1, 2).
    for (int i = 1; i < 300; ++i) o.Naar(1, 1 + (i % 2));
    o.Naar(2, 5);  // beyond the limit, still painted: (1, 3), (2, 4) and (2, 5) on the way there
    o.Op();
    EXPECT_EQ(o.Stap().AantalWijzigingen, MaxWijzigingen);
    EXPECT_EQ(o.Stap().Soort, StapSoort::Vakken);
    EXPECT_EQ(o.Stap(1).AantalWijzigingen, ouder.AantalWijzigingen);
    EXPECT_EQ(o.Stap(1).Entry(1).Nummer, ouder.Entry(1).Nummer);
    EXPECT_EQ(o.Beeld().substr(0, 21), "AAA......./...AA.....");
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld().substr(0, 21), "..A......./...AA.....");  // the unrecorded cells stay painted
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld().back(), '.');
}

// An empty step uses up one undo: the first call only drops it and leaves the board alone, the
// second takes back the click.
TEST(Ongedaan, OngedaanMakenVanEenLegeStapLaatHemVallen)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 1);
    o.Klik(1, 1);
    StartOngedaanStap(o.c, StapSoort::Vakken);  // a gesture that recorded nothing
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "A..");
    EXPECT_EQ(o.Ongedaan(), true);
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "...");
}

// Undo takes the newest gesture first, here the dot and then the drag; redo goes the other way, so
// the drag returns before the dot.
TEST(Opnieuw, OpnieuwVoertOngedaneGebarenOpVolgordeWeerUit)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 5, 2);
    o.Klik(1, 1);
    o.Sleep({{2, 1}, {2, 2}, {2, 3}, {2, 2}});  // cell (2,2) twice
    o.Klik(1, 5, MuisKnop::Rechts);  // the right button: a dot
    const std::string na = o.Beeld();
    o.OngedaanMaken();
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "A..../.....");
    EXPECT_EQ(o.Opnieuw(), true);
    o.OpnieuwMaken();
    EXPECT_EQ(o.Beeld(), "A..../AAA..");
    // A redone gesture goes back on the undo history at once, even while another is still waiting
    // to be redone.
    EXPECT_EQ(o.Ongedaan(), true);
    o.OpnieuwMaken();
    EXPECT_EQ(o.Beeld(), na);
    EXPECT_EQ(o.Opnieuw(), false);
    o.OpnieuwMaken();  // nothing left to redo
    EXPECT_EQ(o.Beeld(), na);
    // A redone gesture can be undone again.
    o.OngedaanMaken();
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "A..../.....");
}

// With two boxes per row, row 2 holds boxes 3 and 4. Both sit at the same height, so the drag
// reuses y.
TEST(Opnieuw, OpnieuwVanVinkjes)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 3, 3, 2, 1);
    const auto [x, y] = o.RijGetal(2, 1);
    o.Druk(MuisKnop::Links, false, x, y);
    o.Beweeg(o.RijGetal(2, 2).first, y);
    o.Op();
    o.OngedaanMaken();
    EXPECT_FALSE(o.t.puzzel.GetalVak(3).Gevinkt);
    o.OpnieuwMaken();
    EXPECT_TRUE(o.t.puzzel.GetalVak(3).Gevinkt);
    EXPECT_TRUE(o.t.puzzel.GetalVak(4).Gevinkt);
}

// Redo is only valid on the board the undo left behind, so each of these events must drop it. The
// mode switch and the solver run are represented by the clearing call alone.
TEST(Opnieuw, GewistDoorEenNieuwGebaarEenModuswisselOfEenOplosrun)
{
    struct Geval {
        const char* naam;
        std::function<void(BewerkOpzet&)> doe;
    } gevallen[] = {
        {"a new gesture", [](BewerkOpzet& o) { o.Klik(2, 2); }},
        {"a mode switch", [](BewerkOpzet& o) { WisOngedaan(o.c); }},
        {"a solver run", [](BewerkOpzet& o) { WisOpnieuw(o.c); }},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 3, 3);
        o.Klik(1, 1);
        o.OngedaanMaken();
        // Without a redo on offer here, the check after the event would pass for nothing.
        ASSERT_EQ(o.Opnieuw(), true);
        g.doe(o);
        EXPECT_EQ(o.Opnieuw(), false) << g.naam;
        o.OpnieuwMaken();
        // The new gesture clicks (2, 2), so cell 1 can only be coloured by a redo that should have
        // been gone.
        EXPECT_EQ(o.t.puzzel.Vak(1).Kleur, VakInhoud::Wit) << g.naam;
    }
}

// Undo in mid-drag takes back the running step and makes the older click the newest one. If
// recording went on, the next move would add its cells to that click's step; its first entry must
// still be cell (2, 6), number 12.
TEST(Opnieuw, OngedaanMakenTijdensHetSlepenBeeindigtHetVastleggen)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 6, 2);
    o.Klik(2, 6);
    o.Neer(1, 1);
    o.Naar(1, 3);
    o.OngedaanMaken();  // Ctrl+Z with the button still down
    o.Naar(1, 5);             // paints nothing more, and touches no other step
    o.Op();
    EXPECT_EQ(o.Beeld(), "....../.....A");
    EXPECT_EQ(o.Stap().Entry(1).Nummer, o.Vak(2, 6));
}

}  // namespace
}  // namespace tr::test
