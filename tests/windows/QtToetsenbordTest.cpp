// Playing from the keyboard in the real window, scrolling while a drag is
// held at the edge of the view, and the size the window first opens at:
// real key and mouse events on the board, then the model and the pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "model/Palet.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtVensterMaat.h"
#include "SpelOpzet.h"
#include "support/Plekken.h"

namespace tr {
namespace {

// Fixture for a window opened on a copy of a puzzle. The geometry helpers read the display state
// at the moment of the call, so a rectangle taken before a zoom or a scroll does not describe the
// cell afterwards.
struct Toetsenbord : SpelOpzet {
    // Sends the press and the release together, straight to the board area. Undo keys go to the
    // window itself instead, and a held key needs keyPress and keyRelease.
    void Toets(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(vlak(), k, m); }
    std::pair<int, int> Cursor() { return {t().weergave.CursorRij, t().weergave.CursorKolom}; }
    Plek Cel(int rij, int kolom) { return VakPlek(t().puzzel, t().weergave, rij, kolom); }
    // A pixel where the cursor's frame has its yellow ring.
    QRgb Rand(int rij, int kolom) { return v->bordBeeld().pixel(Cel(rij, kolom).Links + 1, Cel(rij, kolom).Boven + 5) & 0xFFFFFFu; }
    // The board area's view: below the tool bar strip, beside the bars.
    QRect View()
    {
        // In the coordinates of the board area. A scroll bar takes its thickness off only while it
        // shows, and the corner points of a QRect are inclusive, hence the minus one: 800 pixels
        // wide without a bar ends at x = 799.
        const Weergave& w = t().weergave;
        const int rechts = vlak()->width() - (w.Verticaal.zichtbaar ? SchuifbalkDikte : 0);
        const int onder = vlak()->height() - (w.Horizontaal.zichtbaar ? SchuifbalkDikte : 0);
        return QRect(QPoint(0, w.StripHoogte), QPoint(rechts - 1, onder - 1));
    }
    QRect CelRect(int rij, int kolom)
    {
        // Cel gives a place within the board, and BordPlek moves it to the coordinates of the
        // board area, so that the result can be compared with View().
        const int S = t().weergave.VakGrootte;
        return QRect(vlak()->BordPlek() + QPoint(Cel(rij, kolom).Links, Cel(rij, kolom).Boven), QSize(S, S));
    }
    // Zooms in only, one step per trigger. The level asked for must be reachable, or the loop does
    // not end.
    void Zoom(int niveau)
    {
        while (t().weergave.ZoomNiveau < niveau) v->actie(Commando::ZoomIn)->trigger();
        // Lets pending layout and paint events run before a caller reads the scroll bars or the
        // cell positions.
        QApplication::processEvents();
    }
};

TEST_F(Toetsenbord, DeCursorVerschijntPasNaGebruikVanHetToetsenbord)
{
    Open("tulp.trfe");
    EXPECT_EQ(Cursor(), std::make_pair(1, 1)) << "a puzzle opens with the cursor on the first cell";
    // A deep copy, so that later painting cannot change the picture compared against.
    const QImage voor = v->bordBeeld().copy();
    // The mouse alone paints and frames nothing of the cursor.
    QTest::mouseClick(vlak(), Qt::LeftButton, {}, Vak(2, 3));
    QTest::mouseClick(vlak(), Qt::LeftButton, {}, Vak(2, 3));  // and back to white
    QApplication::processEvents();
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Wit);
    QTest::mouseMove(vlak(), Vak(2, 3));
    QEvent weg(QEvent::Leave);  // the pointer leaves: the hover frames of the clicks go
    QApplication::sendEvent(vlak(), &weg);
    EXPECT_TRUE(v->bordBeeld() == voor) << "the board is pixel for pixel as before";
    EXPECT_EQ(Cursor(), std::make_pair(2, 3)) << "the click moved the cursor, unseen";

    // The step starts from the cell the mouse left the cursor on, (2, 3), and not from the first
    // cell.
    Toets(Qt::Key_Right);
    EXPECT_EQ(Cursor(), std::make_pair(2, 4));
    EXPECT_EQ(Rand(2, 4), 0xFFFF00u) << "the frame shows once the keyboard moved it";
    EXPECT_EQ(Rand(2, 3), 0xFFFFFFu);
    EXPECT_FALSE(v->bordBeeld() == voor);

    // Now a click takes the frame along.
    QTest::mouseClick(vlak(), Qt::LeftButton, {}, Vak(5, 6));
    QApplication::processEvents();
    EXPECT_EQ(Rand(5, 6), 0xFFFF00u);
    EXPECT_NE(Rand(2, 4), 0xFFFF00u);
}

TEST_F(Toetsenbord, PijlenCtrlHomeEnd)
{
    Open("tulp.trfe");  // 15 x 15
    // Each step starts where the previous one ended, so adding, removing or swapping a row changes
    // the expected cells of those after it. With Ctrl an arrow moves five cells: column 2 to 7,
    // row 1 to 6, column 15 back to 10.
    struct Stap {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        std::pair<int, int> naar;
    } stappen[] = {
        {Qt::Key_Right, {}, {1, 2}},
        {Qt::Key_Down, {}, {2, 2}},
        {Qt::Key_Up, {}, {1, 2}},
        {Qt::Key_Up, {}, {1, 2}},  // the edge
        {Qt::Key_Right, Qt::ControlModifier, {1, 7}},
        {Qt::Key_Down, Qt::ControlModifier, {6, 7}},
        {Qt::Key_End, {}, {6, 15}},
        {Qt::Key_Right, {}, {6, 15}},
        {Qt::Key_Left, Qt::ControlModifier, {6, 10}},
        {Qt::Key_Home, {}, {6, 1}},
        {Qt::Key_Left, {}, {6, 1}},
        {Qt::Key_Down, Qt::ControlModifier, {11, 1}},
        {Qt::Key_Down, Qt::ControlModifier, {15, 1}},  // five would pass the edge: it stops there
        {Qt::Key_End, Qt::ControlModifier, {15, 15}},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
    };
    for (const Stap& s : stappen) {
        Toets(s.toets, s.mods);
        EXPECT_EQ(Cursor(), s.naar) << QKeySequence(s.toets | s.mods).toString().toStdString();
    }
    for (int r = 1; r <= 15; ++r)
        for (int k = 1; k <= 15; ++k) ASSERT_EQ(Kleur(r, k), VakInhoud::Wit) << "moving paints nothing";
}

TEST_F(Toetsenbord, SpatieEnEnterVerfenEnCtrlZMaaktOngedaan)
{
    Open("tulp.trfe");
    // The cursor starts at (1, 1), so this brings it to (2, 1), the first cell painted.
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Space);
    EXPECT_EQ(Kleur(2, 1), VakInhoud::A);
    Toets(Qt::Key_Right);
    Toets(Qt::Key_Return);
    EXPECT_EQ(Kleur(2, 2), VakInhoud::Stip) << "Enter paints the right button's colour";
    Toets(Qt::Key_Right);
    Toets(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Stip) << "so does the keypad's Enter";
    Toets(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Wit) << "a second press on a cell of that colour makes it white, as a click";

    // The paint gestures so far are Space on (2, 1), Return on (2, 2) and Enter twice on (2, 3);
    // cursor moves add none. The first undo takes back only the second Enter, so the dot returns.
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Stip);
    // These two take back the dots on (2, 3) and (2, 2), which leaves only the cell painted with
    // Space.
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Kleur(2, 2), VakInhoud::Wit);
    EXPECT_EQ(Kleur(2, 1), VakInhoud::A);
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Kleur(2, 1), VakInhoud::Wit);
    EXPECT_FALSE(v->actie(Commando::OngedaanMaken)->isEnabled()) << "four keys, four gestures";
}

TEST_F(Toetsenbord, ShiftBewegenIsEenGebaar)
{
    Open("tulp.trfe");
    Toets(Qt::Key_Down, Qt::ControlModifier);  // row 6
    // Shift is held over all the arrow presses, because its release is what closes the gesture.
    QTest::keyPress(vlak(), Qt::Key_Shift);
    for (int i = 0; i < 4; ++i) {
        QTest::keyPress(vlak(), Qt::Key_Right, Qt::ShiftModifier);
        // Released without the modifier: given Shift here, QTest would send a release of Shift as
        // well and end the drag after one step.
        QTest::keyRelease(vlak(), Qt::Key_Right);
    }
    // Four moves paint five cells, since the cell the cursor started on, column 1, is painted too.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Kleur(6, k), VakInhoud::A) << k;
    EXPECT_EQ(Kleur(6, 6), VakInhoud::Wit);
    QTest::keyRelease(vlak(), Qt::Key_Shift);
    EXPECT_FALSE(t().bewerking.LinksIngedrukt) << "Shift up ends the drag";

    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Kleur(6, k), VakInhoud::Wit) << "one undo takes back the move: " << k;
    EXPECT_FALSE(v->actie(Commando::OngedaanMaken)->isEnabled());
}

TEST_F(Toetsenbord, HetBordSchuiftOmDeCursorInBeeldTeHouden)
{
    Open("vuurtoren.trfe");  // 80 x 80
    Zoom(9);
    // Without both bars the whole board would fit in one direction, and the checks below would
    // prove nothing about scrolling.
    ASSERT_TRUE(v->horizontaleBalk()->isVisible() && v->verticaleBalk()->isVisible());
    Toets(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), std::make_pair(80, 80));
    EXPECT_TRUE(View().contains(CelRect(80, 80))) << "the last cell came into view";
    EXPECT_GT(v->horizontaleBalk()->value(), 0);
    EXPECT_GT(v->verticaleBalk()->value(), 0);
    Toets(Qt::Key_Home);
    EXPECT_TRUE(View().contains(CelRect(80, 1)));
    // Eight jumps of five go from column 1 to column 41. The view is checked after each one, so a
    // cursor that is out of sight only halfway is noticed too.
    for (int i = 0; i < 8; ++i) {
        Toets(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_TRUE(View().contains(CelRect(80, t().weergave.CursorKolom))) << t().weergave.CursorKolom;
    }
    Toets(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(View().contains(CelRect(1, 1)));
}

TEST_F(Toetsenbord, EenSleepVoorbijDeRandSchuiftEnVerft)
{
    Open("vuurtoren.trfe");
    Zoom(9);
    ASSERT_TRUE(v->horizontaleBalk()->isVisible());
    // The start at zero is what lets a value above zero count as proof of scrolling further on.
    ASSERT_EQ(v->horizontaleBalk()->value(), 0);
    const QRect view = View();
    // The last cell of row 3 that shows at the start.
    int zichtbaar = 1;
    while (zichtbaar < 80 && view.contains(CelRect(3, zichtbaar + 1))) ++zichtbaar;
    // Leaves more than half of the 80 columns out of sight to the right, so there is room to
    // scroll into.
    ASSERT_LT(zichtbaar, 40);

    // The drag begins in column 2, which is why the loops over the painted cells start there.
    QTest::mousePress(vlak(), Qt::LeftButton, {}, Vak(3, 2));
    // Forty pixels past the last visible column but at the height of row 3, so the drag stays in
    // that row.
    const QPoint buiten(view.right() + 40, Vak(3, 2).y());
    QTest::mouseMove(vlak(), buiten);
    // qWait keeps the event loop running, so timers can fire while the button is down and the
    // pointer stays put.
    QTest::qWait(600);
    QTest::mouseMove(vlak(), buiten);
    QTest::qWait(200);
    QTest::mouseRelease(vlak(), Qt::LeftButton, {}, buiten);
    QApplication::processEvents();

    EXPECT_GT(v->horizontaleBalk()->value(), 0) << "the board scrolled while the drag was held past the edge";
    // Ends as the highest painted column, even past a gap. With 2 to 30 and 32 painted it is 32,
    // and the loop from 2 to geverfd then fails at 31.
    int geverfd = 0;
    for (int k = 2; k <= 80; ++k)
        if (Kleur(3, k) == VakInhoud::A) geverfd = k;
    EXPECT_GT(geverfd, zichtbaar) << "cells that came into view were painted";
    for (int k = 2; k <= geverfd; ++k) EXPECT_EQ(Kleur(3, k), VakInhoud::A) << k;
    // Intersects rather than contains, as the last painted cell may be only partly in view.
    EXPECT_TRUE(View().intersects(CelRect(3, geverfd))) << "the last painted cell is in sight";
    // Read after the release, then compared after another wait: a scroll still running would
    // change the value.
    const int stand = v->horizontaleBalk()->value();
    QTest::qWait(200);
    EXPECT_EQ(v->horizontaleBalk()->value(), stand) << "the release stopped the scrolling";

    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int k = 2; k <= geverfd; ++k) ASSERT_EQ(Kleur(3, k), VakInhoud::Wit) << "one gesture: " << k;
}

TEST(EersteVenster, NietGroterDanHetScherm)
{
    // Declared before the window so that it is destroyed after it. The folder is new and has no
    // settings file, so no stored size can play a part.
    QTemporaryDir map;
    THoofdForm v(std::make_unique<QtInstellingen>(map.filePath("i.conf")), TR_BIN_DIR);
    const QRect beschikbaar = v.screen()->availableGeometry();
    EXPECT_LE(v.width(), beschikbaar.width());
    EXPECT_LE(v.height(), beschikbaar.height());
    // Width and height are limited separately: a free area of 1920 x 1040 gives 1040 x 740, one of
    // 800 x 600 gives 800 x 600.
    EXPECT_EQ(v.size(), QSize(std::min(1040, beschikbaar.width()), std::min(740, beschikbaar.height())));
}

TEST(EersteVenster, PasInBeschikbaar)
{
    // The area is given as x, y, width and height. In the third case only the width shrinks, to
    // 1000 and not 900, so the offset of 100 is not subtracted. An empty area leaves the wanted
    // size as it is instead of reducing it to nothing.
    struct Geval {
        QSize gewenst;
        QRect beschikbaar;
        QSize uit;
    } gevallen[] = {
        {{1040, 740}, {0, 0, 1920, 1040}, {1040, 740}},
        {{1040, 740}, {0, 0, 800, 600}, {800, 600}},
        {{1040, 740}, {100, 30, 1000, 1000}, {1000, 740}},
        {{2080, 1480}, {0, 0, 1280, 984}, {1280, 984}},  // a scale factor of two
        {{1040, 740}, {}, {1040, 740}},                   // no screen known
    };
    for (const auto& g : gevallen) EXPECT_EQ(PasInBeschikbaar(g.gewenst, g.beschikbaar), g.uit);
}

}  // namespace
}  // namespace tr
