// The cell cursor of the keyboard in designing and solving, and scrolling
// while a drag is held at the edge of the view.

#include <gtest/gtest.h>

#include "editing/Schuiven.h"
#include "editing/Toetsen.h"
#include "text/Berichten.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// Checks keyboard painting and edge scrolling by feeding events into a board fixture and comparing
// what they leave behind. A table first tests the bare cursor step, which needs no board. The
// tests in between send keys through the fixture and read the cells as a string, rows split by
// slashes, along with the cursor, the drag flags and the result of undo. The last two take the
// scroll step by itself, then within a held mouse drag, where scrolling must also extend the
// painted run.
TEST(VolgendeCursorPlek, PijlenCtrlHomeEndStoppenAanDeRand)
{
    // A board of 8 rows and 10 columns.
    struct Geval {
        // Row comes first and both count from 1, so on this board {1, 1} and {8, 10} are opposite
        // corners.
        CursorPlek van;
        int toets;
        bool ctrl;
        CursorPlek naar;
    } gevallen[] = {
        {{3, 4}, ToetsRechts, false, {3, 5}},
        {{3, 4}, ToetsLinks, false, {3, 3}},
        {{3, 4}, ToetsOmhoog, false, {2, 4}},
        {{3, 4}, ToetsOmlaag, false, {4, 4}},
        {{1, 1}, ToetsLinks, false, {1, 1}},    // the edge stops it: no wrap
        {{1, 1}, ToetsOmhoog, false, {1, 1}},
        {{8, 10}, ToetsRechts, false, {8, 10}},
        {{8, 10}, ToetsOmlaag, false, {8, 10}},
        {{3, 4}, ToetsRechts, true, {3, 9}},    // Ctrl: five cells
        {{3, 7}, ToetsRechts, true, {3, 10}},   // ... stopping at the edge
        {{3, 4}, ToetsLinks, true, {3, 1}},
        {{7, 4}, ToetsOmhoog, true, {2, 4}},
        {{6, 4}, ToetsOmlaag, true, {8, 4}},
        {{3, 4}, ToetsHome, false, {3, 1}},
        {{3, 4}, ToetsEnd, false, {3, 10}},
        {{3, 4}, ToetsHome, true, {1, 1}},      // Ctrl: the board's first and last cell
        {{3, 4}, ToetsEnd, true, {8, 10}},
        {{3, 4}, 'A', false, {3, 4}},
    };
    // A Ctrl step that would overshoot is cut short, not refused: from column 7, five to the right
    // would be 12, so the cursor lands on 10.
    for (const auto& g : gevallen) {
        const CursorPlek naar = VolgendeCursorPlek(g.van, 8, 10, g.toets, g.ctrl);
        EXPECT_EQ(naar, g.naar) << g.van.rij << "," << g.van.kolom << " key " << g.toets << " ctrl " << g.ctrl
                                << " gave " << naar.rij << "," << naar.kolom;
    }
}

// Sends each key press and the release of Shift as an event of its own. The release needs a
// separate call because a Shift-move stays open between presses. Mind the order of the sizes: the
// constructor takes columns before rows, while a CursorPlek holds the row first.
struct Cursor : BewerkOpzet {
    explicit Cursor(Modus modus = Modus::Oplossen, int C = 6, int R = 5) { Maak(modus, C, R); }
    void Druk(int toets, ToetsStand stand = {}) { Gebeurtenis([&](BordContext& b) { ToetsNeer(b, toets, stand); }); }
    void ShiftOp() { Gebeurtenis([](BordContext& b) { ShiftLos(b); }); }
    CursorPlek Plek() const { return {t.weergave.CursorRij, t.weergave.CursorKolom}; }
};

TEST(CelCursor, SpatieEnEnterKlikkenMetDeLinkerEnDeRechterknop)
{
    Cursor o;
    EXPECT_FALSE(o.t.weergave.CursorGetoond);
    // The cursor starts on {1, 1} while still hidden, and the first arrow already moves it: one
    // right and one down give {2, 2}.
    o.Druk(ToetsRechts);
    o.Druk(ToetsOmlaag);
    EXPECT_TRUE(o.t.weergave.CursorGetoond) << "moving shows the cursor";
    EXPECT_EQ(o.Plek(), (CursorPlek{2, 2}));

    o.Druk(ToetsSpatie);
    EXPECT_EQ(o.Beeld(), "....../.A..../....../....../......");
    EXPECT_EQ(o.Stap().AantalWijzigingen, 1);
    EXPECT_FALSE(o.t.bewerking.LinksIngedrukt) << "the click is over";
    o.Druk(ToetsSpatie);  // as a click on a cell of the button's colour: white
    EXPECT_EQ(o.Beeld(), "....../....../....../....../......");
    o.Druk(ToetsRechts);
    o.Druk(ToetsEnter);
    EXPECT_EQ(o.Beeld(), "....../..X.../....../....../......");

    // Three gestures were made: A, white, X. The first undo removes the X, the second brings back
    // the A that the second Space had wiped.
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "....../....../....../....../......");
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "....../.A..../....../....../......") << "each key was a gesture of its own";
}

TEST(CelCursor, DeOplosmeldingNaEenSpatieDieHetBeeldAfmaakt)
{
    // Two cells in one row, with the cursor on the first. The example wants colour A there and
    // white in the second, so a single Space completes the picture.
    Cursor o(Modus::Oplossen, 2, 1);
    o.t.puzzel.VoorbeeldAanwezig = true;
    o.t.puzzel.Voorbeeld.assign(2, TVoorbeeldVak{});
    o.t.puzzel.Voorbeeld[0].PuzzelKleur = o.t.puzzel.KleurA;
    o.t.puzzel.Voorbeeld[1].PuzzelKleur = PaletWit;
    o.Druk(ToetsSpatie);
    EXPECT_EQ(o.scherm.LaatsteSoort(), BerichtOpgelost) << "solved, as after a click";
}

TEST(CelCursor, ShiftBewegenIsEenSleepInEenGebaar)
{
    Cursor o;
    ToetsStand shift{.shift = true};
    // The first Shift-arrow paints the cell it leaves as well as the one it enters, so three moves
    // from column 1 colour four cells.
    o.Druk(ToetsRechts, shift);
    o.Druk(ToetsRechts, shift);
    o.Druk(ToetsRechts, shift);
    EXPECT_EQ(o.Beeld(), "AAAA../....../....../....../......");
    EXPECT_TRUE(o.t.bewerking.ToetsSleep);
    // Solving: the run follows the start cell's row or column, as with the mouse.
    o.Druk(ToetsOmlaag, shift);
    // The cursor is now on {2, 4}, off the row of the run, which shrinks to its start cell. Going
    // back up restores all four cells, so the run is worked out anew from the start cell at each
    // move and cells that drop out get their old content back.
    EXPECT_EQ(o.Beeld(), "A...../....../....../....../......");
    o.Druk(ToetsOmhoog, shift);
    o.ShiftOp();
    EXPECT_FALSE(o.t.bewerking.ToetsSleep);
    EXPECT_FALSE(o.t.bewerking.LinksIngedrukt);
    EXPECT_EQ(o.Beeld(), "AAAA../....../....../....../......");

    // Ctrl+Shift: five cells at a time, a second gesture.
    o.Druk(ToetsHome);
    // Home put the cursor back on {1, 1}. Five down would be row 6, so the move stops at row 5 and
    // the column is painted from top to bottom.
    o.Druk(ToetsOmlaag, {.ctrl = true, .shift = true});
    o.ShiftOp();
    EXPECT_EQ(o.Beeld(), "AAAA../A...../A...../A...../A.....");
    // Only the column goes; {1, 1} stays A because the first gesture had already coloured it.
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "AAAA../....../....../....../......");
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "....../....../....../....../......") << "one undo takes the whole Shift-move back";
}

TEST(CelCursor, EenAndereToetsOfDeMuisBeeindigtDeShiftBeweging)
{
    Cursor o;
    ToetsStand shift{.shift = true};
    o.Druk(ToetsRechts, shift);
    o.Druk(ToetsRechts);  // without Shift: the move ends, this one paints nothing
    EXPECT_FALSE(o.t.bewerking.ToetsSleep);
    EXPECT_EQ(o.Beeld(), "AA..../....../....../....../......");
    // This move starts where the plain arrow left the cursor, on column 3, and colours columns 3
    // and 4 in A.
    o.Druk(ToetsRechts, shift);
    o.Druk('B');  // a colour key ends it too
    EXPECT_FALSE(o.t.bewerking.ToetsSleep);
    // Starts on column 4, which turns from A to B, and goes on to column 5. That gives the AAABB
    // in the final board.
    o.Druk(ToetsRechts, shift);  // a new move, now in colour B
    o.Klik(5, 6);                // and the mouse ends that one
    EXPECT_FALSE(o.t.bewerking.ToetsSleep);
    EXPECT_EQ(o.Beeld(), "AAABB./....../....../....../.....B");
    EXPECT_EQ(o.Plek(), (CursorPlek{5, 6})) << "the click put the cursor on its cell";
}

TEST(CelCursor, OntwerpenShiftBewegenTekentVrijeHand)
{
    Cursor o(Modus::Ontwerpen);
    ToetsStand shift{.shift = true};
    // The path runs {1, 1}, {1, 2}, {2, 2}, {3, 2}. Each cell entered keeps its colour after the
    // turn, where solving would have pulled the run back to one line.
    o.Druk(ToetsRechts, shift);
    o.Druk(ToetsOmlaag, shift);
    o.Druk(ToetsOmlaag, shift);
    o.ShiftOp();
    EXPECT_EQ(o.Beeld(), "AA..../.A..../.A..../....../......");
    o.OngedaanMaken();
    EXPECT_EQ(o.Beeld(), "....../....../....../....../......");
}

TEST(CelCursor, DeMuisTijdensEenShiftBewegingSleeptNiet)
{
    Cursor o;
    o.Druk(ToetsRechts, {.shift = true});
    o.Naar(4, 4);  // the pointer hovers while the keyboard drags
    o.Op();        // nor does a release of the mouse end the keyboard's move
    EXPECT_TRUE(o.t.bewerking.ToetsSleep);
    EXPECT_EQ(o.Beeld(), "AA..../....../....../....../......");
}

TEST(CelCursor, InvoerenHoudtZijnEigenToetsen)
{
    Cursor o(Modus::Invoeren);
    o.t.weergave.HuidigVak = 1;
    o.t.weergave.SelectieSoort = LijnSoort::Rijen;
    // None of these may act on a board cell or show the cell cursor in this mode, and the selected
    // slot must stay put.
    for (int toets : {ToetsSpatie, ToetsEnter, ToetsHome, ToetsEnd}) o.Druk(toets);
    EXPECT_EQ(o.t.weergave.HuidigVak, 1);
    EXPECT_FALSE(o.t.weergave.CursorGetoond);
    o.Druk(ToetsRechts, {.ctrl = true});
    EXPECT_EQ(o.t.weergave.HuidigVak, 2) << "arrows still walk the clue slots, Ctrl or not";
}

TEST(CelCursor, HetBordSchuiftMetDeCursorMee)
{
    Cursor o(Modus::Oplossen, 40, 40);
    o.t.weergave.ClientBreedte = 300;
    o.t.weergave.ClientHoogte = 250;
    o.Indelen(9);
    const Weergave& w = o.t.weergave;
    // Without both scroll bars the whole board could fit, and the checks below would hold even if
    // nothing ever scrolled.
    ASSERT_TRUE(w.Horizontaal.zichtbaar && w.Verticaal.zichtbaar);
    // Tells whether the cursor's cell lies wholly in view. The board offset turns its place into
    // view coordinates; the strip's height is taken off both y and the lower limit, and the scroll
    // bars take their thickness from the right and the bottom.
    auto inBeeld = [&] {
        const Plek v = w.VakPlek(o.Vak(w.CursorRij, w.CursorKolom));
        const int x = w.BordLinks + v.Links, y = w.BordBoven + v.Boven - w.StripHoogte;
        return x >= 0 && x + w.VakGrootte <= w.ClientBreedte - SchuifbalkDikte && y >= 0 &&
               y + w.VakGrootte <= w.ClientHoogte - SchuifbalkDikte - w.StripHoogte;
    };
    // The jumps go to {40, 40}, {40, 1} and {1, 1}, so the board must scroll both ways on both
    // axes. Three steps of five then reach column 16 and two reach row 11.
    for (auto [toets, ctrl] : {std::pair{ToetsEnd, true}, {ToetsHome, false}, {ToetsHome, true}, {ToetsRechts, true},
                               {ToetsRechts, true}, {ToetsRechts, true}, {ToetsOmlaag, true}, {ToetsOmlaag, true}}) {
        o.Druk(toets, {.ctrl = ctrl});
        EXPECT_TRUE(inBeeld()) << w.CursorRij << "," << w.CursorKolom;
        // The screen must have been given the same offset as the state holds, or the board would
        // be drawn elsewhere than where clicks are looked up.
        EXPECT_EQ(o.scherm.bordLinks, w.BordLinks);
        EXPECT_EQ(o.scherm.bordBoven, w.BordBoven);
    }
    EXPECT_EQ(o.Plek(), (CursorPlek{11, 16}));
}

TEST(SleepSchuifStap, NulBinnenHetBeeldSnellerVerderBuiten)
{
    // A view from 100 to 500, cells of 20 pixels.
    EXPECT_EQ(SleepSchuifStap(300, 100, 500, 20), 0);
    // The zone that scrolls is four pixels deep at each end: 100 to 103 and 496 to 499. Pixels 104
    // and 495 are the first still ones.
    EXPECT_EQ(SleepSchuifStap(104, 100, 500, 20), 0);
    EXPECT_EQ(SleepSchuifStap(495, 100, 500, 20), 0);
    const int rand = SleepSchuifStap(496, 100, 500, 20);
    EXPECT_GT(rand, 0) << "at the edge it scrolls on";
    EXPECT_LT(SleepSchuifStap(103, 100, 500, 20), 0) << "toward the start";
    EXPECT_EQ(SleepSchuifStap(103, 100, 500, 20), -rand);
    const int ver = SleepSchuifStap(600, 100, 500, 20);
    EXPECT_GT(ver, rand) << "faster further out";
    // Cell size times forty cells gives pixels a second; times the tick in milliseconds over 1000
    // gives pixels a tick.
    EXPECT_LE(SleepSchuifStap(5000, 100, 500, 20), 20 * 40 * SleepTikMs / 1000) << "at most forty cells a second";
    // With cells of one pixel the step could round down to 0, and a drag held at the edge would
    // stand still.
    EXPECT_GE(SleepSchuifStap(496, 100, 500, 1), 1) << "never a step that goes nowhere";
}

TEST(SchuifTijdensSlepen, SchuiftEnTekentTotDeRandVanHetBeeld)
{
    Cursor o(Modus::Oplossen, 40, 40);
    o.t.weergave.ClientBreedte = 300;
    o.t.weergave.ClientHoogte = 250;
    o.Indelen(9);
    Weergave& w = o.t.weergave;
    ASSERT_TRUE(w.Horizontaal.zichtbaar);
    // Press on the third cell of row 2, then hold the pointer past the right edge.
    o.Neer(2, 3);
    const int x = w.ClientBreedte + 30;  // beyond the vertical bar
    const int y = w.BordBoven + o.Y(2);
    const int S = w.VakGrootte;
    const int viewRechts = w.ClientBreedte - SchuifbalkDikte;
    int laatste = 3;
    // The pointer stays in one place for all the ticks, so only the scrolling can make the run
    // grow. The board must be wide enough to have room left to scroll at the last tick.
    for (int tik = 0; tik < 30; ++tik) {
        const int voor = w.Horizontaal.positie;
        bool verder = false;
        o.Gebeurtenis([&](BordContext& b) { verder = SchuifTijdensSlepen(b, x, y); });
        EXPECT_TRUE(verder);
        EXPECT_GT(w.Horizontaal.positie, voor) << "tick " << tik;
        // Ends as the highest painted column of row 2, since a later match replaces an earlier
        // one.
        int geverfd = 0;
        for (int k = 1; k <= 40; ++k)
            if (o.t.puzzel.Vak(o.Vak(2, k)).Kleur == VakInhoud::A) geverfd = k;
        const int links = w.BordLinks + w.VakPlek(o.Vak(2, geverfd)).Links;
        EXPECT_LT(links, viewRechts) << "no cell painted out of sight, tick " << tik;
        // The last painted cell is the one at the edge or its left neighbour. With S at 20 and
        // viewRechts at 280, links may be 240 to 279.
        EXPECT_GE(links + 2 * S, viewRechts) << "the run follows the edge, tick " << tik;
        EXPECT_GE(geverfd, laatste);
        laatste = geverfd;
    }
    EXPECT_GT(laatste, 14);
    o.Op();
    // Set to true first, so that the false below can only come from the call.
    bool verder = true;
    o.Gebeurtenis([&](BordContext& b) { verder = SchuifTijdensSlepen(b, x, y); });
    EXPECT_FALSE(verder) << "no drag, no scrolling";
    // Inside the view nothing scrolls.
    o.Neer(2, 3);
    o.Gebeurtenis([&](BordContext& b) { verder = SchuifTijdensSlepen(b, 100, 100); });
    EXPECT_FALSE(verder);
}

}  // namespace
}  // namespace tr::test
