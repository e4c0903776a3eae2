// The hint in the real window: its explanation in the panel below the board,
// which never covers the framed line and leaves the keys free; a second
// Ctrl+H, Fill in, Close, Escape and a click each end it as they say; a
// solved board is said to be solved; trying out on a large board runs under
// a progress line that Escape stops while the window keeps painting.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>

#include "SpelOpzet.h"
#include "commands/Opstarten.h"
#include "support/Dambord.h"
#include "support/QtGebruiker.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtTipPaneel.h"
#include "support/Plekken.h"

namespace tr {
namespace {

struct TipVenster : SpelOpzet {
    void OpenPad(const std::string& pad)
    {
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
        OpenOpdrachtregel(v->toepassing(), pad);
        QApplication::processEvents();
    }
    void CtrlH()
    {
        QTest::keyClick(v.get(), Qt::Key_H, Qt::ControlModifier);
        QApplication::processEvents();
    }
    TTipPaneel* paneel() { return v->tipPaneel(); }
    bool PaneelGetoond() { return paneel() && paneel()->isVisible(); }
    // The framed line on the screen, from its first cell to its last.
    QRect LijnOpScherm()
    {
        const auto& tip = t().weergave.TipOpBord;
        const bool rij = tip.soort == LijnSoort::Rijen;
        const Puzzel& p = t().puzzel;
        const Weergave& w = t().weergave;
        const Plek a = rij ? VakPlek(p, w, tip.lijn, 1) : VakPlek(p, w, 1, tip.lijn);
        const Plek z = rij ? VakPlek(p, w, tip.lijn, p.Kolommen) : VakPlek(p, w, p.Rijen, tip.lijn);
        const int s = t().weergave.VakGrootte;
        const QPoint plek = vlak()->BordPlek();
        return QRect(vlak()->mapToGlobal(plek + QPoint(a.Links - 1, a.Boven - 1)),
                     vlak()->mapToGlobal(plek + QPoint(z.Links + s + 2, z.Boven + s + 2)));
    }
    QRect PaneelOpScherm() { return QRect(paneel()->mapToGlobal(QPoint(0, 0)), paneel()->size()); }
    std::vector<VakInhoud> Bord()
    {
        std::vector<VakInhoud> b;
        for (const TVak& c : t().puzzel.Vakken) b.push_back(c.Kleur);
        return b;
    }
};

// On a big board and on a 5 x 5 one the explanation lies beside the framed
// line, never over it, and the line stays inside the board area.
TEST_F(TipVenster, UitlegBedektDeLijnNiet)
{
    for (const std::string& pad : {kVoorbeelden + "huis.trfe", std::string(TR_SOURCE_DIR) + "/tests/solver/fixtures/bezig.trfm"}) {
        OpenPad(pad);
        CtrlH();
        ASSERT_NE(t().weergave.TipOpBord.soort, LijnSoort::Geen) << pad;
        ASSERT_TRUE(PaneelGetoond()) << pad;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << pad;
        EXPECT_FALSE(paneel()->uitleg()->text().isEmpty());
        const QRect lijn = LijnOpScherm(), uitleg = PaneelOpScherm();
        EXPECT_FALSE(lijn.intersects(uitleg)) << pad << ": line " << lijn.x() << "," << lijn.y() << " " << lijn.width() << "x"
                                              << lijn.height() << ", panel " << uitleg.x() << "," << uitleg.y() << " "
                                              << uitleg.width() << "x" << uitleg.height();
        EXPECT_TRUE(QRect(vlak()->mapToGlobal(QPoint(0, 0)), vlak()->size()).contains(lijn)) << pad;
    }
}

// While the explanation shows, the window takes keys and clicks: each way
// out does what it says, and the panel goes with the hint.
TEST_F(TipVenster, TweedeDrukInvullenSluitenEscapeEnKlik)
{
    const struct {
        const char* wat;
        std::function<void(TipVenster&)> doe;
        bool ingevuld;
    } gevallen[] = {
        {"Ctrl+H again", [](TipVenster& f) { f.CtrlH(); }, true},
        {"Fill in", [](TipVenster& f) { QTest::mouseClick(f.paneel()->invullenKnop(), Qt::LeftButton); }, true},
        {"Close", [](TipVenster& f) { QTest::mouseClick(f.paneel()->sluitenKnop(), Qt::LeftButton); }, false},
        {"Escape", [](TipVenster& f) { QTest::keyClick(f.v.get(), Qt::Key_Escape); }, false},
        {"a click on the board", [](TipVenster& f) { f.Klik(Qt::LeftButton, f.Vak(1, 1)); }, false},
    };
    for (const auto& g : gevallen) {
        Open("huis.trfe");
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        const auto leeg = Bord();
        CtrlH();
        ASSERT_TRUE(PaneelGetoond()) << g.wat;
        const auto markering = t().weergave.TipOpBord;
        ASSERT_FALSE(markering.vakken.empty()) << g.wat;
        g.doe(*this);
        QApplication::processEvents();
        EXPECT_EQ(t().weergave.TipOpBord.soort, LijnSoort::Geen) << g.wat;
        EXPECT_FALSE(PaneelGetoond()) << g.wat;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << g.wat;
        for (const auto& [k, inhoud] : markering.vakken) {
            if (g.ingevuld) {
                EXPECT_EQ(t().puzzel.Vak(k).Kleur, inhoud) << g.wat << " " << k;
            } else if (k != 1) {  // the click paints cell 1
                EXPECT_EQ(t().puzzel.Vak(k).Kleur, leeg[static_cast<std::size_t>(k - 1)]) << g.wat << " " << k;
            }
        }
    }
}

// Every line showing its numbers: the hint says the puzzle is solved and
// puts no dots on the white cells.
TEST_F(TipVenster, OpgelostBordZegtOpgelost)
{
    Open("huis.trfe");
    Puzzel& p = t().puzzel;
    for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
        const VakInhoud k = p.Voorbeeld[i].Kleur;
        if (k == VakInhoud::Wit || k == VakInhoud::Stip) continue;
        p.Vakken[i].Kleur = k;
        p.Vakken[i].PuzzelKleur = p.Voorbeeld[i].PuzzelKleur;
    }
    const auto bord = Bord();
    std::string tekst;
    Gebruiker gebruiker({{[] {
                              QWidget* w = QApplication::activeModalWidget();
                              return w && w->objectName() == "BerichtForm" ? w : nullptr;
                          },
                          [&](QWidget* w) {
                              tekst = w->findChild<QLabel*>("BerichtLabel")->text().toStdString();
                              QTest::keyClick(w, Qt::Key_Return);
                          }}});
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    CtrlH();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(tekst, "The puzzle is solved: every row and column shows exactly its numbers.");
    EXPECT_EQ(t().weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_FALSE(PaneelGetoond());
    EXPECT_EQ(Bord(), bord);
}

// Counts the paint events a widget gets.
struct Verven : QObject {
    int keer = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++keer;
        return false;
    }
};

// A 40 x 40 checkerboard, where the hint must try out cells: its progress
// line shows, the board area still paints, and Escape stops it with nothing
// on the board, nothing more said, and Hint on again.
TEST_F(TipVenster, ProberenOnderVoortgangsregelEscapeStopt)
{
    const std::string pad = map.filePath("dambord.trfe").toStdString();
    {
        std::ofstream uit(pad, std::ios::binary);
        uit << test::DambordBestand(40);
    }
    OpenPad(pad);
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    const auto bord = Bord();
    Verven verven;
    bool geschilderd = false;
    bool tipUit = false;
    auto voortgang = [this]() -> QWidget* {
        QWidget* w = v->berichtVenster();
        return w && w->isVisible() && !QApplication::activeModalWidget() ? w : nullptr;
    };
    Gebruiker gebruiker({{voortgang,
                          [&](QWidget*) {
                              tipUit = !v->actie(Commando::Tip)->isEnabled();
                              vlak()->installEventFilter(&verven);
                              vlak()->update();
                          }},
                         {[&]() -> QWidget* { return verven.keer > 0 ? voortgang() : nullptr; },
                          [&](QWidget*) {
                              geschilderd = true;
                              QTest::keyClick(v.get(), Qt::Key_Escape);
                          }}});
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    CtrlH();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t().bewerking.SolverBezig; }));
    QApplication::processEvents();
    vlak()->removeEventFilter(&verven);
    EXPECT_EQ(gebruiker.Over(), 0u);
    EXPECT_TRUE(tipUit) << "Hint is off while it tries out";
    EXPECT_TRUE(geschilderd) << "the board area painted during the trying out";
    EXPECT_FALSE(v->berichtVenster()->isVisible()) << "the progress line is closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing said after Escape";
    EXPECT_EQ(t().weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_FALSE(PaneelGetoond());
    EXPECT_EQ(Bord(), bord);
    EXPECT_TRUE(v->actie(Commando::Tip)->isEnabled());
}

}  // namespace
}  // namespace tr
