// The board in the real window with the other ways of using it: the wheel
// sideways and with Shift, a touchpad's pixel movement and pinch, cells
// that grow with the window, the keyboard cursor's frames, the live line
// check, and the colour bar in a narrow window. Real events throughout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "SpelOpzet.h"
#include "board/Geometrie.h"
#include "support/QtGebruiker.h"

namespace tr {
namespace {

// Drives the main window with synthetic wheel, pinch, key and mouse events and checks the scroll
// bars, the zoom level, the cell size and the pixels of the drawn board. The tests open an example
// puzzle and read the outcome from the view state in t().weergave, from the widgets, or from the
// board's image. The helpers that resize the window or send it an event run the event queue
// afterwards, so that layout and painting have caught up before a check looks. Scroll and pinch
// checks first bring both bars to the middle, because a bar at its end would cut a step short.
constexpr int kBeeldMenu = 2;
// Red without its alpha byte. QImage::pixel() returns alpha in the top byte, so every comparison
// masks with 0xFFFFFF first.
constexpr QRgb kRood = 0xFF0000;

struct Gebaren : SpelOpzet {
    // Looks the entry up by the action's own text and goes through the menu instead of triggering
    // the action. The menu can take the activation away, so the window is made active again and
    // waited for: shortcuts sent later need an active window.
    void Kies(Commando c)
    {
        KiesInMenu(v.get(), kBeeldMenu, {v->actie(c)->text()});
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == v.get(); }));
    }
    void Maat(int breedte, int hoogte)
    {
        v->resize(breedte, hoogte);
        QApplication::processEvents();
    }
    // Sends one wheel event to the middle of the board area. The angle is in eighths of a degree,
    // so 120 is one notch of 15 degrees. With null pixels the event looks like a plain mouse wheel
    // without a scroll phase; with pixels it counts as an update within a running touchpad scroll.
    void Wiel(QPoint pixels, QPoint hoek, Qt::KeyboardModifiers toetsen = {})
    {
        const QPointF p(vlak()->width() / 2, vlak()->height() / 2);
        QWheelEvent e(p, vlak()->mapToGlobal(p), pixels, hoek, Qt::NoButton, toetsen,
                      pixels.isNull() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
        QApplication::sendEvent(vlak(), &e);
        QApplication::processEvents();
    }
    // Sends one native gesture with two fingers at a point in the board area's own coordinates.
    // The value matters for the zoom gesture, where it is the change in scale since the previous
    // event; begin and end leave it at 0.
    void Knijp(Qt::NativeGestureType soort, QPoint punt, double waarde = 0)
    {
        QNativeGestureEvent e(soort, QPointingDevice::primaryPointingDevice(), 2, punt, punt, vlak()->mapToGlobal(punt),
                              waarde, QPointF());
        QApplication::sendEvent(vlak(), &e);
        QApplication::processEvents();
    }
    int H() { return v->horizontaleBalk()->value(); }
    int V() { return v->verticaleBalk()->value(); }
    // Both bars to the middle of their range.
    void Midden()
    {
        for (QScrollBar* b : {v->horizontaleBalk(), v->verticaleBalk()}) {
            ASSERT_TRUE(b->isVisible());
            b->setValue(b->maximum() / 2);
        }
        QApplication::processEvents();
    }
    // The cell (row-major, from 1) under a point of the board area.
    int VakOnder(QPoint punt)
    {
        // The board's place shifts with the scroll bars, so subtracting it turns a point of the
        // widget into a point of the board at any scroll position. The geometry is built from the
        // current cell size on each call, which lets a test compare the cell before and after a
        // zoom.
        const QPoint b = punt - vlak()->BordPlek();
        return Rooster::Van(t().puzzel, t().weergave.VakGrootte).VakOnder(b.x(), b.y());
    }
    // Pure red pixels in the row's band of the left clue strip, inside the
    // frame the pointer's row gets.
    int RoodInRijGetallen(int rij)
    {
        const Rooster r = Rooster::Van(t().puzzel, t().weergave.VakGrootte);
        const QImage& beeld = v->bordBeeld();
        int n = 0;
        for (int y = r.RijY(rij) + 2; y < r.RijY(rij) + r.S - 2; ++y)
            for (int x = 4; x < r.RoosterX() - 5; ++x) n += (beeld.pixel(x, y) & 0xFFFFFF) == kRood;
        return n;
    }
};

TEST_F(Gebaren, ElkeManierVanSchuiven)
{
    Open("vuurtoren.trfe");
    Maat(700, 500);
    // The expected distances come from the bars themselves, so the table holds for whatever step
    // the window has chosen at this size.
    const int stapH = v->horizontaleBalk()->singleStep(), stapV = v->verticaleBalk()->singleStep();
    ASSERT_GT(stapH, 1);
    struct Geval {
        const char* naam;
        QPoint pixels, hoek;
        Qt::KeyboardModifiers toetsen;
        int dH, dV;
    };
    // Wheel and bars run in opposite directions: a delta of -120 raises the bar by one step. Pixel
    // movement goes over one to one with its sign turned, so {-5, 3} gives 5 across and -3 down.
    // Shift moves the vertical part to the horizontal bar, so {0, -9} gives 9 across.
    const Geval gevallen[] = {
        {"the wheel down, as always", {}, {0, -120}, {}, 0, stapV},
        {"the wheel up", {}, {0, 120}, {}, 0, -stapV},
        {"the wheel to the right", {}, {-120, 0}, {}, stapH, 0},
        {"the wheel to the left", {}, {120, 0}, {}, -stapH, 0},
        {"Shift and the wheel down", {}, {0, -120}, Qt::ShiftModifier, stapH, 0},
        {"Shift and the wheel up", {}, {0, 120}, Qt::ShiftModifier, -stapH, 0},
        {"a touchpad up by 7 pixels", {0, -7}, {0, -56}, {}, 0, 7},
        {"a touchpad across and down", {-5, 3}, {-40, 24}, {}, 5, -3},
        {"a touchpad with Shift", {0, -9}, {0, -72}, Qt::ShiftModifier, 9, 0},
        {"Alt and the wheel, as always nothing", {}, {0, -120}, Qt::AltModifier, 0, 0},
    };
    for (const Geval& g : gevallen) {
        Midden();
        const int h = H(), vv = V(), niveau = t().weergave.ZoomNiveau;
        Wiel(g.pixels, g.hoek, g.toetsen);
        EXPECT_EQ(H() - h, g.dH) << g.naam;
        EXPECT_EQ(V() - vv, g.dV) << g.naam;
        EXPECT_EQ(t().weergave.ZoomNiveau, niveau) << g.naam;
        // The picture follows the bars.
        EXPECT_EQ(vlak()->BordPlek().x(), t().weergave.LinksMarge - H()) << g.naam;
    }
    const int niveau = t().weergave.ZoomNiveau;
    // The one wheel case that does change the zoom: a single notch of 120 with Ctrl raises the
    // level by exactly one.
    Wiel({}, {0, 120}, Qt::ControlModifier);
    EXPECT_EQ(t().weergave.ZoomNiveau, niveau + 1) << "Ctrl and the wheel zoom as always";
}

TEST_F(Gebaren, KnijpenZoomtRondDeAanwijzer)
{
    Open("vuurtoren.trfe");
    Maat(700, 500);
    // The board has to outgrow the small window in both directions, since Midden requires both
    // bars to be visible. The extra levels also leave room to zoom out further on.
    for (int i = 0; i < 4; ++i) v->actie(Commando::ZoomIn)->trigger();
    Midden();
    const int niveau = t().weergave.ZoomNiveau;
    ASSERT_GT(niveau, 1);
    // The point lies off the centre, so keeping its cell in place is something else than keeping
    // the middle of the view in place.
    const QPoint punt(vlak()->width() / 2 + 13, vlak()->height() / 2 + 7);
    const int vak = VakOnder(punt);
    ASSERT_GT(vak, 0);
    Knijp(Qt::BeginNativeGesture, punt);
    // The amounts of one gesture add up: a first 0.1 changes nothing, and a second 0.1 completes a
    // step. Judging each event by itself would lose slow pinches.
    Knijp(Qt::ZoomNativeGesture, punt, 0.1);
    EXPECT_EQ(t().weergave.ZoomNiveau, niveau) << "not yet a whole step";
    Knijp(Qt::ZoomNativeGesture, punt, 0.1);
    EXPECT_EQ(t().weergave.ZoomNiveau, niveau + 1) << "one step opened";
    EXPECT_EQ(VakOnder(punt), vak) << "the cell under the pointer stays under it";
    Knijp(Qt::EndNativeGesture, punt);
    Knijp(Qt::BeginNativeGesture, punt);
    // One event can hold several steps: -0.35 takes the level from niveau + 1 down to niveau - 1.
    Knijp(Qt::ZoomNativeGesture, punt, -0.35);
    EXPECT_EQ(t().weergave.ZoomNiveau, niveau - 1) << "two steps closed";
    EXPECT_EQ(VakOnder(punt), vak);
    Knijp(Qt::EndNativeGesture, punt);
}

TEST_F(Gebaren, VakkenGroeienMetHetVenster)
{
    Open("huis.trfe");
    Maat(1800, 1150);
    EXPECT_EQ(t().weergave.VakGrootte, 28) << "without the option the cells stop at 28";
    EXPECT_EQ(v->vakGrootteBox()->count(), 10);

    Kies(Commando::GroeiendeVakken);
    ASSERT_TRUE(t().weergave.Opties.GroeiendeVakken);
    EXPECT_EQ(v->vakGrootteBox()->count(), AantalGroeiNiveaus);
    EXPECT_EQ(v->vakGrootteBox()->itemText(AantalGroeiNiveaus - 1), "64");
    const int groot = t().weergave.VakGrootte;
    EXPECT_GE(groot, 56) << "a 10 x 10 board in a large window";
    EXPECT_EQ(v->vakGrootteBox()->currentText().toInt(), groot);
    // Best fit: the board fits, and would not at the next size.
    const Rooster r = Rooster::Van(t().puzzel, groot);
    // The board shares the widget's height with a strip, so the room it has to fit in is the
    // height less StripHoogte.
    EXPECT_LE(r.Hoogte(), vlak()->height() - t().weergave.StripHoogte);
    EXPECT_FALSE(v->verticaleBalk()->isVisible());

    struct Stap {
        int breedte, hoogte;
    };
    int vorige = groot;
    // Each size is compared with the one before it: 1200 and 900 are steps down, so the cells must
    // shrink, and 1500 is a step up from 900, so they must grow. The width below 1500 picks the
    // direction of the check.
    for (const Stap s : {Stap{1200, 800}, Stap{900, 650}, Stap{1500, 1000}}) {
        Maat(s.breedte, s.hoogte);
        const int nu = t().weergave.VakGrootte;
        if (s.breedte < 1500) EXPECT_LT(nu, vorige) << s.breedte << " x " << s.hoogte;
        else EXPECT_GT(nu, vorige) << s.breedte << " x " << s.hoogte;
        EXPECT_GT(nu, 28) << "still larger than the usual sizes";
        EXPECT_FALSE(v->verticaleBalk()->isVisible()) << "the whole board in view";
        vorige = nu;
    }
    // Zoom in goes on past 28 too, up to 64.
    for (int i = 0; i < AantalGroeiNiveaus; ++i) v->actie(Commando::ZoomIn)->trigger();
    QApplication::processEvents();
    // There are as many zoom steps as there are sizes, enough to reach the top from any level. The
    // steps left over must not go past it.
    EXPECT_EQ(t().weergave.VakGrootte, 64);

    Kies(Commando::GroeiendeVakken);
    EXPECT_EQ(v->vakGrootteBox()->count(), 10);
    // The size of 64 does not exist in the usual list, so switching the option off has to choose a
    // new level as well as refill the box.
    EXPECT_EQ(t().weergave.VakGrootte, 28) << "back to the largest usual size that fits";
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), t().weergave.ZoomNiveau);
}

// Both options under their own keys: read at start-up, the growing sizes in
// the cell-size box at once, and written at shut-down.
TEST_F(Gebaren, DeTweeOptiesInDeInstellingen)
{
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // and the window made below must find the values there.
        QSettings s(map.filePath("i.conf"), QSettings::IniFormat);
        s.setValue("view/GrowingCells", "1");
        s.setValue("view/LiveLineCheck", "1");
    }
    v = NieuwVenster(map.filePath("i.conf"), 1800, 1150);
    OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();
    EXPECT_TRUE(v->actie(Commando::GroeiendeVakken)->isChecked());
    EXPECT_TRUE(v->actie(Commando::LijnControle)->isChecked());
    EXPECT_EQ(v->vakGrootteBox()->count(), AantalGroeiNiveaus);
    EXPECT_GT(t().weergave.VakGrootte, 28);
    EXPECT_EQ(v->vakGrootteBox()->currentText().toInt(), t().weergave.VakGrootte);
    // Switching this option off makes its stored value differ from the "1" it was read as, which
    // shows that closing writes the current state. The growing cells stay on and must come back as
    // "1".
    Kies(Commando::LijnControle);
    v->close();
    v.reset();
    QSettings s(map.filePath("i.conf"), QSettings::IniFormat);
    EXPECT_EQ(s.value("view/GrowingCells").toString(), "1");
    EXPECT_EQ(s.value("view/LiveLineCheck").toString(), "0");
    EXPECT_EQ(s.value("view/StickyClues").toString(), "0") << "the other options keep their own keys";
}

TEST_F(Gebaren, DeCursorKrijgtDeRodeKaders)
{
    Open("huis.trfe");
    vlak()->setFocus();
    const int S = t().weergave.VakGrootte;
    // Samples one pixel on the column's left edge, at height 10 in the strip above the grid. Row 1
    // is passed just to obtain that edge; rijKader does the same for a row, at x = 2 and half a
    // cell down.
    auto kolomKader = [&](int kolom) {
        const Plek p = VakPlek(t().puzzel, t().weergave, 1, kolom);
        return v->bordBeeld().pixel(p.Links, 10) & 0xFFFFFF;
    };
    auto rijKader = [&](int rij) {
        const Plek p = VakPlek(t().puzzel, t().weergave, rij, 1);
        return v->bordBeeld().pixel(2, p.Boven + S / 2) & 0xFFFFFF;
    };
    EXPECT_NE(kolomKader(3), kRood);
    struct Toets {
        Qt::Key toets;
        int rij, kolom;
    };
    // The keys build on each other from cell (1, 1): right to column 2, right to 3, down to row 2,
    // and End to the last column, 10. Changing one entry shifts the expected places of those after
    // it.
    for (const Toets k : {Toets{Qt::Key_Right, 1, 2}, Toets{Qt::Key_Right, 1, 3}, Toets{Qt::Key_Down, 2, 3},
                          Toets{Qt::Key_End, 2, 10}}) {
        QTest::keyClick(vlak(), k.toets);
        QApplication::processEvents();
        EXPECT_EQ(t().weergave.CursorRij, k.rij);
        EXPECT_EQ(t().weergave.CursorKolom, k.kolom);
        // The keyboard cursor also sets the pointer's row and column, so keyboard and mouse share
        // one pair of frames.
        EXPECT_EQ(t().weergave.MuisRij, k.rij);
        EXPECT_EQ(t().weergave.MuisKolom, k.kolom);
        EXPECT_EQ(kolomKader(k.kolom), kRood) << "column " << k.kolom;
        EXPECT_EQ(rijKader(k.rij), kRood) << "row " << k.rij;
        EXPECT_NE(kolomKader(k.kolom == 1 ? 2 : 1), kRood) << "no frame left behind";
    }
    // The mouse takes the frames back.
    QTest::mouseMove(vlak(), Vak(5, 6));
    QApplication::processEvents();
    // End had left the cursor in column 10, so that frame must go when the mouse enters column 6.
    EXPECT_EQ(kolomKader(6), kRood);
    EXPECT_NE(kolomKader(10), kRood);
}

TEST_F(Gebaren, LijnControleInHetVenster)
{
    Open("huis.trfe");
    // Row 1 holds one run of 2, row 2 the runs 4 1.
    ASSERT_EQ(t().puzzel.GetalVakken[0].Tekst, "2");
    // Cells 1 and 4 span four cells, which a single run of 2 can never cover.
    Klik(Qt::LeftButton, Vak(1, 1));
    Klik(Qt::LeftButton, Vak(1, 4));
    EXPECT_EQ(RoodInRijGetallen(1), 0) << "without the option nothing is red";

    Kies(Commando::LijnControle);
    ASSERT_TRUE(t().weergave.Opties.LijnControle);
    EXPECT_GT(RoodInRijGetallen(1), 0) << "cells 1 and 4 cannot be one run of 2";
    // The same two cells are fine in row 2: the 4 takes cells 1 to 4, and the 1 still fits from
    // cell 6 on.
    Klik(Qt::LeftButton, Vak(2, 1));
    Klik(Qt::LeftButton, Vak(2, 4));
    EXPECT_EQ(RoodInRijGetallen(2), 0) << "one run of 4 covers cells 1 and 4";
    // Cell 1 is filled and must belong to the first run, so the 4 can lie only on cells 1 to 4. A
    // dot in cell 2 rules that out.
    Klik(Qt::RightButton, Vak(2, 2));
    EXPECT_GT(RoodInRijGetallen(2), 0) << "a dot inside the only place for the 4";
    // Undo with the keyboard: the dot goes, and so does the red.
    vlak()->setFocus();
    // The undo takes back the last move only, so row 2 can be solved again while row 1 keeps its
    // conflict and its red.
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(RoodInRijGetallen(2), 0);
    EXPECT_GT(RoodInRijGetallen(1), 0);
    Kies(Commando::LijnControle);
    EXPECT_EQ(RoodInRijGetallen(1), 0) << "the option off";
}

TEST_F(Gebaren, KleurbalkInEenSmalVenster)
{
    Open("tulp.trfe");
    QToolBar* balk = v->puzzelBalk();
    ASSERT_TRUE(balk->isVisible());
    for (const int breedte : {1000, 560, 420, 260}) {
        Maat(breedte, 600);
        // Qt gives a tool bar's overflow button this object name. The lookup may yield null, hence
        // the test for it before asking whether it is visible.
        auto* meer = balk->findChild<QToolButton*>("qt_toolbar_ext_button");
        const bool overloop = meer && meer->isVisible();
        const int rand = vlak()->width();
        // Every colour button lies in the window, or behind the bar's shown overflow button.
        for (const Knop k : {Knop::KleurA, Knop::KleurB, Knop::KleurC, Knop::Stip, Knop::Wit}) {
            QWidget* knop = balk->widgetForAction(v->knopActie(k));
            // An action that is itself hidden has no button to place, so it is passed over before
            // a widget is demanded for it.
            if (!v->knopActie(k)->isVisible()) continue;
            ASSERT_NE(knop, nullptr);
            const int rechts = knop->mapTo(vlak(), QPoint(knop->width(), 0)).x();
            EXPECT_TRUE((knop->isVisible() && rechts <= rand) || (!knop->isVisible() && overloop))
                << breedte << " px: button " << static_cast<int>(k);
        }
        if (breedte == 1000) EXPECT_FALSE(overloop) << "room for every button";
        if (breedte <= 420) {
            // Both bars in the window, each with its overflow button.
            const QRect strook = balk->parentWidget()->geometry();
            EXPECT_LE(strook.right() + 1, rand);
            // The bar's geometry is relative to its parent, so it is held against the strip's
            // width and not against the window's edge. QRect::right() is the last pixel inside,
            // and the + 1 gives the edge itself.
            EXPECT_LE(balk->geometry().right() + 1, strook.width()) << breedte;
            auto* hoofd = v->findChild<QToolBar*>("StandaardToolBar");
            EXPECT_LE(hoofd->geometry().right() + 1, balk->geometry().left()) << breedte;
            auto* hoofdMeer = hoofd->findChild<QToolButton*>("qt_toolbar_ext_button");
            EXPECT_TRUE(hoofdMeer && hoofdMeer->isVisible()) << breedte;
        }
        if (breedte == 420) {
            ASSERT_TRUE(overloop);
            EXPECT_LE(meer->mapTo(vlak(), QPoint(meer->width(), 0)).x(), rand) << "the overflow button in view";
            // A click on it opens a menu with the buttons that did not fit.
            QList<QAction*> inMenu;
            // The open menu runs its own event loop, so the click below does not return until the
            // menu closes. The timer must therefore be set before the click: it fires inside that
            // loop, notes the actions and closes the menu.
            QTimer::singleShot(0, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    inMenu = menu->actions();
                    menu->close();
                }
            });
            QTest::mouseClick(meer, Qt::LeftButton);
            QApplication::processEvents();
            int verborgen = 0;
            for (const Knop k : {Knop::KleurA, Knop::KleurB, Knop::KleurC, Knop::Stip, Knop::Wit}) {
                QAction* a = v->knopActie(k);
                // Counts just the buttons that are wanted but did not fit: the action is visible
                // while its widget is not. The menu has to hold the same QAction objects, since
                // contains() compares pointers.
                if (!a->isVisible() || balk->widgetForAction(a)->isVisible()) continue;
                ++verborgen;
                EXPECT_TRUE(inMenu.contains(a)) << "button " << static_cast<int>(k) << " in the overflow menu";
            }
            // Without at least one hidden button the loop above would have checked nothing.
            EXPECT_GT(verborgen, 0);
        }
    }
}

}  // namespace
}  // namespace tr
