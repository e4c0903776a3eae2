// Bestand > Nieuw > Willekeurige puzzel in the window, as a user meets it:
// the menu by its letters, the dialog by the keyboard and the mouse.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "commands/Willekeurig.h"
#include "support/QtGebruiker.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtWillekeurigVenster.h"

namespace tr {
namespace {

// Drives the random puzzle dialog from menu to result and checks what is left in the window, the
// open puzzle and the settings. A test first lists its steps in a Gebruiker, as pairs of a
// function that finds a window and one that acts on it, and only then calls KiesWillekeurig, so
// the steps are ready when the dialog appears. It then waits until no steps are left and the
// window has settled, and compares values the steps copied into locals. Three tests open huis
// first, so its name shows whether the puzzle was replaced.
const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

// Gives a test its own window on a settings file in a fresh temporary directory, so choices
// remembered by one test do not reach the next. The order of the fields matters: v is declared
// after map and so destroyed before it, while the directory still exists.
struct WillekeurigVenster : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    void SetUp() override
    {
        v = NieuwVenster(map.filePath("i.conf"), 900, 700);
        t().instellingen.RecentPath = map.path().toStdString() + "/";
    }
    Toepassing& t() { return v->toepassing(); }

    // Bestand on the menu bar, then Nieuw and Willekeurige puzzel.
    void KiesWillekeurig()
    {
        // Both labels are looked up, one in the text table and one on the action itself, so the
        // path follows the texts the window is using.
        KiesInBestandMenu(v.get(), {QString::fromStdString(t().teksten.Geef(1001)), v->actie(Commando::Willekeurig)->text()});
    }
};

// The user types a size, picks colours and difficulty with the keyboard,
// types a seed and presses Enter: the puzzle of those settings opens.
TEST_F(WillekeurigVenster, DeToetsenbordKeuzeMaaktDiePuzzel)
{
    OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
    ASSERT_EQ(t().puzzel.BestandNaam, "huis");
    QString getrokken, titel;
    Gebruiker gebruiker({{&Modaal<TWillekeurigForm>, [&](QWidget* w) {
                              auto* d = static_cast<TWillekeurigForm*>(w);
                              titel = d->windowTitle();
                              // Read before anything is typed, to check below that the dialog
                              // opens with a seed already filled in.
                              getrokken = d->Zaad()->text();
                              // Each field's text selected first, as a user does
                              // who does not wait for Tab to select it.
                              QTest::keyClick(d->Kolommen(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClicks(d->Kolommen(), "15");
                              QTest::keyClick(d->Kolommen(), Qt::Key_Tab);
                              QTest::keyClick(d->Rijen(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClicks(d->Rijen(), "10");
                              QTest::keyClick(d->Rijen(), Qt::Key_Tab);
                              // Up here and Down on the difficulty are single steps from the
                              // values the dialog opens with. The 2 expected for both further down
                              // therefore depends on the starting values that go with new
                              // settings.
                              QTest::keyClick(d->Kleuren(), Qt::Key_Up);
                              QTest::keyClick(d->Kleuren(), Qt::Key_Tab);
                              QTest::keyClick(d->Moeilijkheid(), Qt::Key_Down);
                              QTest::keyClick(d->Moeilijkheid(), Qt::Key_Tab);
                              QTest::keyClick(d->Zaad(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClicks(d->Zaad(), "x5");  // the letter is not taken
                              // Enter is posted rather than sent, so this step returns before the
                              // dialog is accepted and the making begins. With the field as
                              // context, the timer is dropped if the field is gone by then.
                              QTimer::singleShot(0, d->Zaad(), [z = d->Zaad()] { QTest::keyClick(z, Qt::Key_Return); });
                          }}});
    KiesWillekeurig();
    // No steps left is not enough: Enter is still to come when the last step ends. The changed
    // name shows that the new puzzle has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && t().puzzel.BestandNaam != "huis"; }));

    EXPECT_EQ(titel.toStdString(), t().teksten.Geef(5320));
    EXPECT_FALSE(getrokken.isEmpty());
    const Puzzel& p = t().puzzel;
    // The 5 is what remained of the typed "x5", and it returns in the puzzle's name.
    EXPECT_EQ(p.BestandNaam, "random-5");
    EXPECT_EQ(p.Kolommen, 15);
    EXPECT_EQ(p.Rijen, 10);
    EXPECT_EQ(p.AantalKleuren, 2);
    EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    EXPECT_TRUE(p.VoorbeeldAanwezig);
    EXPECT_TRUE(v->actie(Commando::ToonOplossing)->isEnabled());
    EXPECT_TRUE(v->windowTitle().contains("random-5")) << v->windowTitle().toStdString();
    // The choices must also be stored in the settings, not just used for this puzzle.
    const WillekeurigKeuze& k = t().instellingen.Willekeurig;
    EXPECT_EQ(k.kolommen, 15);
    EXPECT_EQ(k.rijen, 10);
    EXPECT_EQ(k.kleuren, 2);
    EXPECT_EQ(k.moeilijkheid, 2);
}

// Another seed draws a new number; Escape then makes nothing.
TEST_F(WillekeurigVenster, AnderGetalEnEscape)
{
    OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
    QString voor, na;
    Gebruiker gebruiker({{&Modaal<TWillekeurigForm>, [&](QWidget* w) {
                              auto* d = static_cast<TWillekeurigForm*>(w);
                              voor = d->Zaad()->text();
                              // A new draw may happen to equal the old one, so up to three clicks
                              // are allowed before the comparison below fails.
                              for (int i = 0; i < 3 && d->Zaad()->text() == voor; ++i)
                                  QTest::mouseClick(d->AnderZaadKnop(), Qt::LeftButton);
                              na = d->Zaad()->text();
                              QTest::keyClick(d, Qt::Key_Escape);
                          }}});
    KiesWillekeurig();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

    EXPECT_NE(voor, na);
    EXPECT_TRUE(LeesZaad(na.toStdString()).has_value());
    EXPECT_EQ(t().puzzel.BestandNaam, "huis");
}

// While a large, hard puzzle is made the progress window says so in its
// title; its Annuleer button stops the making and the open puzzle stays.
TEST_F(WillekeurigVenster, DeVoortgangHeetPuzzelMakenEnAnnuleerStopt)
{
    OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
    QString titel, tekst;
    Gebruiker gebruiker({{&Modaal<TWillekeurigForm>, [&](QWidget* w) {
                              auto* d = static_cast<TWillekeurigForm*>(w);
                              // 80 by 80 gives 6400 cells, with three colours and the last
                              // difficulty, to keep the making busy long enough for its progress
                              // window to appear and be clicked.
                              for (QSpinBox* veld : {d->Kolommen(), d->Rijen()}) {
                                  QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClicks(veld, "80");
                              }
                              QTest::keyClick(d->Kleuren(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClicks(d->Kleuren(), "3");
                              d->Moeilijkheid()->setFocus();
                              QTest::keyClick(d->Moeilijkheid(), Qt::Key_End);
                              QTest::keyClick(d->Zaad(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClicks(d->Zaad(), "1");
                              QTimer::singleShot(0, d->Zaad(), [z = d->Zaad()] { QTest::keyClick(z, Qt::Key_Return); });
                          }},
                         {[this]() -> QWidget* {
                              // Taken from the main window instead of the active modal widget;
                              // null as long as the message window is absent or hidden.
                              TBerichtForm* b = v->berichtVenster();
                              return b && b->isVisible() ? b : nullptr;
                          },
                          [&](QWidget* w) {
                              auto* b = static_cast<TBerichtForm*>(w);
                              titel = b->windowTitle();
                              // A missing label leaves tekst empty for the check below, while
                              // Annuleer is still clicked and the making does not run on.
                              if (auto* label = b->findChild<QLabel*>("BerichtLabel")) tekst = label->text();
                              QTest::mouseClick(b->Knop(BerichtKnop::Annuleer), Qt::LeftButton);
                          }}});
    KiesWillekeurig();
    // Waits for the solver to stop as well, since the click on Annuleer is only a request; 20
    // seconds replaces the default of five.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !t().bewerking.SolverBezig; }, 20000));

    EXPECT_EQ(titel.toStdString(), t().teksten.Geef(5550));
    // Would fail if texts 5550 and 1302 were the same, a case the line above cannot notice.
    EXPECT_NE(titel.toStdString(), t().teksten.Geef(1302));
    EXPECT_TRUE(tekst.startsWith(QString::fromStdString(t().teksten.Geef(5331)))) << tekst.toStdString();
    EXPECT_EQ(t().puzzel.BestandNaam, "huis");
    // The choices are kept even though the making was stopped; End on the difficulty is stored as
    // 4.
    EXPECT_EQ(t().instellingen.Willekeurig.kolommen, 80);
    EXPECT_EQ(t().instellingen.Willekeurig.moeilijkheid, 4);
}

// An empty seed is refused with its message, and the dialog comes back.
TEST_F(WillekeurigVenster, EenLeegZaadWordtGeweigerd)
{
    QString melding;
    bool terug = false;
    Gebruiker gebruiker({{&Modaal<TWillekeurigForm>, [&](QWidget* w) {
                              auto* d = static_cast<TWillekeurigForm*>(w);
                              QTest::keyClick(d->Zaad(), Qt::Key_A, Qt::ControlModifier);
                              QTest::keyClick(d->Zaad(), Qt::Key_Delete);
                              QTest::mouseClick(d->MaakKnop(), Qt::LeftButton);
                          }},
                         {[] {
                              // Checked by name, because the puzzle dialog can be the active modal
                              // widget too and must not be taken for the message.
                              QWidget* w = QApplication::activeModalWidget();
                              return w && w->objectName() == "BerichtForm" ? w : nullptr;
                          }, [&](QWidget* w) {
                              auto* label = w->findChild<QLabel*>("BerichtLabel");
                              // Inside a lambda this leaves just the step, not the test.
                              ASSERT_NE(label, nullptr);
                              melding = label->text();
                              QTest::keyClick(w, Qt::Key_Return);
                          }},
                         {&Modaal<TWillekeurigForm>, [&](QWidget* w) {
                              // True only if the field is still empty when the dialog returns, so
                              // the refused input was not replaced by a newly drawn seed.
                              terug = static_cast<TWillekeurigForm*>(w)->Zaad()->text().isEmpty();
                              QTest::keyClick(w, Qt::Key_Escape);
                          }}});
    KiesWillekeurig();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

    EXPECT_EQ(melding.toStdString(), t().teksten.Geef(5332));
    EXPECT_TRUE(terug);
    // No example was opened in this test, so the refusal must leave the window without a puzzle.
    EXPECT_EQ(t().weergave.Modus, Modus::GeenPuzzel);
}

}  // namespace
}  // namespace tr
