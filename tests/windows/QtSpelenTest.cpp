// Solving by hand in the real window: real mouse, wheel and key events on the
// board, then the model and the painted pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "model/Palet.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHelpVenster.h"
#include "windows/QtHoofdVenster.h"
#include "SpelOpzet.h"
#include "support/QtGebruiker.h"

#include <QTextBrowser>
#include <filesystem>
#include <fstream>

namespace tr {
namespace {

// Plays a puzzle as a user would: the tests put a puzzle in the window, send input to the window
// or its board, and read the outcome from the application behind t(), in places also from the
// painted board. The puzzle has to be open before any click, because positions on the board follow
// from its layout. Ctrl+Z doubles as a measuring tool: whatever a single undo takes back counts as
// one gesture. Messages that wait for an answer get their reply arranged before the click that
// raises them. The help test stands apart, building its own window on a small program folder.
struct Spelen : SpelOpzet {};

// Two clicks make two undo steps, taken back newest first: the dot at (2, 1) goes while the A at
// (1, 1) stays, and the second undo clears that too. Redo then returns them in the order they were
// made.
TEST_F(Spelen, KlikkenMetBeideKnoppenEnOngedaanMakenEnOpnieuw)
{
    Open("tulp.trfe");
    Klik(Qt::LeftButton, Vak(1, 1));
    EXPECT_EQ(Kleur(1, 1), VakInhoud::A);
    // The mask drops the top byte, so only red, green and blue are compared.
    EXPECT_EQ(Pixel(1, 1), PuzzelKleurRGB(t().puzzel.KleurA) & 0xFFFFFFu);
    Klik(Qt::RightButton, Vak(2, 1));
    EXPECT_EQ(Kleur(2, 1), VakInhoud::Stip);
    EXPECT_TRUE(v->actie(Commando::OngedaanMaken)->isEnabled());

    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Kleur(2, 1), VakInhoud::Wit);
    EXPECT_EQ(Kleur(1, 1), VakInhoud::A);
    EXPECT_TRUE(v->actie(Commando::Opnieuw)->isEnabled());
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Kleur(1, 1), VakInhoud::Wit);
    EXPECT_EQ(Pixel(1, 1), 0xFFFFFFu);

    QTest::keyClick(v.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Kleur(1, 1), VakInhoud::A);
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Kleur(2, 1), VakInhoud::Stip) << "Ctrl+Shift+Z redoes too";
}

TEST_F(Spelen, SlepenMetTerugtrekkenEnEenShiftLijn)
{
    Open("tulp.trfe");
    QTest::mousePress(vlak(), Qt::LeftButton, {}, Vak(3, 2));
    // The pointer jumps from column 2 to 6 with no event over the cells between. Column 3 never
    // gets an event of its own, yet must end up painted, so the board has to fill in skipped
    // cells.
    QTest::mouseMove(vlak(), Vak(3, 6));
    QTest::mouseMove(vlak(), Vak(3, 4));  // back: cells 5 and 6 return to white
    QTest::mouseRelease(vlak(), Qt::LeftButton, {}, Vak(3, 4));
    QApplication::processEvents();
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(Kleur(3, k), VakInhoud::A) << k;
    for (int k : {1, 5, 6}) EXPECT_EQ(Kleur(3, k), VakInhoud::Wit) << k;

    // One gesture, one undo.
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Kleur(3, k), VakInhoud::Wit) << k;

    // A Shift-press paints the line from the anchor (the last cell pressed).
    Klik(Qt::LeftButton, Vak(5, 1));
    Klik(Qt::LeftButton, Vak(5, 5), Qt::ShiftModifier);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Kleur(5, k), VakInhoud::A) << k;
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(Kleur(5, k), VakInhoud::Wit) << "the Shift-line is one gesture: " << k;
    EXPECT_EQ(Kleur(5, 1), VakInhoud::A) << "the anchor's own press is the gesture before";
}

TEST_F(Spelen, DeMuisKaderRijEnKolomEnCtrlWielZoomt)
{
    Open("tulp.trfe");
    QTest::mouseMove(vlak(), Vak(4, 7));
    QApplication::processEvents();
    EXPECT_EQ(t().weergave.MuisRij, 4);
    EXPECT_EQ(t().weergave.MuisKolom, 7);
    // The pointer leaves the window straight from the board: the frames go.
    QEvent weg(QEvent::Leave);
    // sendEvent delivers at once, so the results can be read without processing the queue first.
    QApplication::sendEvent(vlak(), &weg);
    // Rows and columns count from 1, which leaves 0 to mean that no cell is under the pointer.
    EXPECT_EQ(t().weergave.MuisRij, 0);
    EXPECT_EQ(t().weergave.MuisKolom, 0);
    EXPECT_EQ(t().bewerking.LaatsteVak, 0);
    QTest::mouseMove(vlak(), Vak(5, 7));
    QApplication::processEvents();
    ASSERT_EQ(t().weergave.MuisRij, 5);

    const int niveau = t().weergave.ZoomNiveau;
    // The wheel turn below goes one level down, so there must be a level left beneath the current
    // one.
    ASSERT_GT(niveau, 0);
    // An angle of -120 is one notch of an ordinary wheel, towards the user; with Ctrl held it must
    // change the zoom by exactly one level.
    QWheelEvent wiel(QPointF(Vak(4, 7)), QPointF(vlak()->mapToGlobal(Vak(4, 7))), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vlak(), &wiel);
    EXPECT_EQ(t().weergave.ZoomNiveau, niveau - 1);
}

TEST_F(Spelen, LettertoetsenKiezenDeKleurVanDeLinkerknop)
{
    Open("tulp.trfe");
    vlak()->setFocus();
    QTest::keyClick(vlak(), Qt::Key_B);
    EXPECT_EQ(t().bewerking.KleurLinks, t().puzzel.KleurB);
    Klik(Qt::LeftButton, Vak(1, 1));
    EXPECT_EQ(Kleur(1, 1), VakInhoud::B);
    QTest::keyClick(vlak(), Qt::Key_A);
    EXPECT_EQ(t().bewerking.KleurLinks, t().puzzel.KleurA);
}

TEST_F(Spelen, GetallenAfvinkenDoorKlikkenEnSlepen)
{
    Open("tulp.trfe");
    const auto& g = t().puzzel.GetalVakken;
    const int h = t().weergave.VakGrootte / 2;
    // Gives the middle of a clue box in the board widget's coordinates: GetalPlekken is relative
    // to the board, so BordPlek is added, and h is half a cell.
    auto box = [&](std::size_t i) { return v->bordVlak()->BordPlek() + QPoint(t().weergave.GetalPlekken[i].Links + h, t().weergave.GetalPlekken[i].Boven + h); };
    // The numbers of the first row with several stand side by side: drag over all of them.
    std::size_t eerste = 0;
    int n = 0;
    // Finds the first row with two or more numbers, adding up the numbers of the rows before it to
    // get an index in GetalVakken. With rows of 1, 0 and 3 numbers, eerste becomes 1, n stays 3
    // and laatste is 3. This relies on the row numbers standing first in GetalVakken, in row order
    // from index 0, while RijInfo is read from index 1.
    for (int r = 1; r <= t().puzzel.Rijen && n < 2; ++r) {
        n = t().puzzel.RijInfo[static_cast<std::size_t>(r)].Aantal;
        if (n < 2) eerste += static_cast<std::size_t>(n);
    }
    ASSERT_GE(n, 2);
    const std::size_t laatste = eerste + static_cast<std::size_t>(n) - 1;
    QTest::mousePress(vlak(), Qt::LeftButton, {}, box(eerste));
    for (std::size_t i = eerste + 1; i <= laatste; ++i) QTest::mouseMove(vlak(), box(i));  // over each box
    QTest::mouseRelease(vlak(), Qt::LeftButton, {}, box(laatste));
    QApplication::processEvents();
    for (std::size_t i = eerste; i <= laatste; ++i) EXPECT_TRUE(g[i].Gevinkt) << i;
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    for (std::size_t i = eerste; i <= laatste; ++i) EXPECT_FALSE(g[i].Gevinkt) << i;
}

TEST_F(Spelen, DeLaatsteKlikMeldtDatDePuzzelOpgelostIs)
{
    Open("huis.trfe");
    Puzzel& p = t().puzzel;
    // Everything but one cell of the solution, set as a solver would.
    int rij = 0, kolom = 0;
    for (int r = 1; r <= p.Rijen; ++r)
        for (int k = 1; k <= p.Kolommen; ++k) {
            // VoorbeeldVak takes a single cell number, counted row by row from 1: on a board 10
            // wide, row 2, column 3 is cell 13.
            const VakInhoud oplossing = p.VoorbeeldVak((r - 1) * p.Kolommen + k).Kleur;
            // The cell left open must be an A, because the left button paints A in the final
            // click. Only the first one is skipped; rij stays 0 until it is found.
            if (oplossing == VakInhoud::A && rij == 0) {
                rij = r;
                kolom = k;
                continue;
            }
            p.Vak(r, k).Kleur = oplossing;
            // The content and its puzzle colour are separate fields, so writing straight into the
            // model means setting both.
            p.Vak(r, k).PuzzelKleur = KleurNaarPuzzelKleur(p, oplossing);
        }
    ASSERT_NE(rij, 0);
    std::string gezien;
    // Queued before the click, because the message must be read and answered while it is open. The
    // timer fires once events are processed again.
    QTimer::singleShot(0, v.get(), [&] {
        gezien = v->berichtVenster()->Label()->text().toStdString();
        if (QPushButton* b = v->berichtVenster()->Knop(BerichtKnop::Ok)) b->click();
    });
    Klik(Qt::LeftButton, Vak(rij, kolom));
    EXPECT_EQ(gezien, t().teksten.Geef(5101));
}

// A clue-only .non file, and one whose stored goal is the other diagonal of
// the 2 x 2 board with 1 in every line: clicking one diagonal with the mouse
// says solved, and with the other goal stored that its picture differs.
TEST_F(Spelen, OpgelostVolgensDeGetallenMetOfZonderHetPlaatje)
{
    // doel is appended to the file as it stands. Read row by row, "0110" fills (1, 2) and (2, 1),
    // while the clicks fill (1, 1) and (2, 2); both satisfy a 1 in every line. tekst is the number
    // of a text the message must contain.
    struct Geval {
        const char* naam;
        const char* doel;
        int tekst;
    } gevallen[] = {{"zonder.non", "", 5101}, {"ander.non", "goal \"0110\"\n", 5620}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new window for each case, so no board or undo history carries over from the one
        // before.
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
        const std::string pad = map.filePath(g.naam).toStdString();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is opened below.
        std::ofstream(pad) << "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n" << g.doel;
        OpenOpdrachtregel(t(), pad);
        QApplication::processEvents();
        ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
        Klik(Qt::LeftButton, Vak(1, 1));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "one cell solves nothing yet";
        QString gezien;
        Gebruiker gebruiker({{&Modaal<QDialog>, [&](QWidget* w) {
                                  // A failing ASSERT leaves only this lambda, not the test; the
                                  // message is then not answered here.
                                  ASSERT_EQ(w, v->berichtVenster());
                                  gezien = v->berichtVenster()->Label()->text();
                                  v->berichtVenster()->Knop(BerichtKnop::Ok)->click();
                              }}});
        Klik(Qt::LeftButton, Vak(2, 2));
        // Waits until the step has run and the message is gone, since the lambda writes to locals
        // of this loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(gezien.startsWith(QString::fromStdString(t().teksten.Geef(5101)))) << gezien.toStdString();
        EXPECT_TRUE(gezien.contains(QString::fromStdString(t().teksten.Geef(g.tekst)))) << gezien.toStdString();
        // Works both ways: the text about a differing picture must appear with the other goal and
        // be absent without one.
        EXPECT_EQ(gezien.contains(QString::fromStdString(t().teksten.Geef(5620))), g.tekst == 5620);
    }
}

// F1 opens the help at the page of the situation: solving here.
TEST(Help, F1OpentDeHelpBijHetOplossen)
{
    namespace fs = std::filesystem;
    QTemporaryDir map;
    const fs::path programma = map.filePath("programma").toStdString();
    // Creates programma as well as the help folder in it; copy_file would fail without that
    // folder.
    fs::create_directories(programma / "tegelraadsel-help-en");
    fs::copy_file(fs::path(TR_BIN_DIR) / "tren_uk.dll", programma / "tren_uk.dll");
    std::ofstream(programma / "tegelraadsel-help-en" / "index.html") << "<title>Contents</title><p>contents</p>";
    // The title differs from that of index.html, so the window title checked at the end also tells
    // which page was loaded.
    std::ofstream(programma / "tegelraadsel-help-en" / "41.html") << "<title>Solving</title><p>solving</p>";

    THoofdForm v(std::make_unique<QtInstellingen>(map.filePath("i.conf")), programma.string());
    v.show();
    QApplication::processEvents();
    OpenOpdrachtregel(v.toepassing(), kVoorbeelden + "huis.trfe");
    QTest::keyClick(&v, Qt::Key_F1);
    ASSERT_NE(v.helpVenster(), nullptr);
    EXPECT_TRUE(v.helpVenster()->isVisible());
    EXPECT_TRUE(v.helpVenster()->browser()->source().toLocalFile().endsWith("/41.html"));
    EXPECT_EQ(v.helpVenster()->windowTitle(), "Solving");
}

// The hint by its key: its line framed in orange on the board while its
// explanation shows beside it, no question waiting; the tool button fills
// it in, and one undo takes it all back.
TEST_F(Spelen, TipMetToetsKnopEnOngedaanMaken)
{
    Open("huis.trfe");
    const auto oranje = [this] {
        const QImage b = v->bordBeeld();
        int n = 0;
        // The comparison counts as 1 or 0, so n is the number of pixels in exactly this orange.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += (b.pixel(x, y) & 0xFFFFFFu) == 0xFF8C00u;
        return n;
    };
    const int ervoor = oranje();
    v->activateWindow();
    // Keyboard shortcuts only work in the active window, so Ctrl+H has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_H, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const int tijdens = oranje();

    EXPECT_EQ(ervoor, 0);
    EXPECT_GT(tijdens, 0);
    // A copy, so the hint's cells can still be checked after the button has filled them in and the
    // marking has gone from the board.
    const auto markering = t().weergave.TipOpBord;
    // With no cells in the hint, the loops below would pass without checking anything.
    ASSERT_FALSE(markering.vakken.empty());
    for (const auto& [k, inhoud] : markering.vakken) EXPECT_EQ(t().puzzel.Vak(k).Kleur, VakInhoud::Wit);

    auto* knop = v->findChild<QToolButton*>("TipToolButton");
    ASSERT_NE(knop, nullptr);
    QTest::mouseClick(knop, Qt::LeftButton);
    QApplication::processEvents();
    for (const auto& [k, inhoud] : markering.vakken) EXPECT_EQ(t().puzzel.Vak(k).Kleur, inhoud);
    EXPECT_EQ(oranje(), 0);

    auto* terug = v->findChild<QToolButton*>("OngedaanMakenToolButton");
    ASSERT_NE(terug, nullptr);
    // A disabled button ignores the click, so this shows that filling in the hint did leave
    // something to undo.
    ASSERT_TRUE(terug->isEnabled());
    QTest::mouseClick(terug, Qt::LeftButton);
    QApplication::processEvents();
    for (const auto& [k, inhoud] : markering.vakken) EXPECT_EQ(t().puzzel.Vak(k).Kleur, VakInhoud::Wit);
}

}  // namespace
}  // namespace tr
