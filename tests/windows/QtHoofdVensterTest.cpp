// The main window as a user meets it: real widgets on the offscreen platform,
// a settings file of its own, the real language libraries.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <QFileInfo>
#include <fstream>
#include <sys/stat.h>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "board/Indeling.h"
#include "commands/BestandCommandos.h"
#include "commands/CommandoTabel.h"
#include "commands/Opstarten.h"
#include "text/Taal.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHelpVenster.h"
#include "windows/QtVoorbeeldVenster.h"
#include "support/QtGebruiker.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtVensterNaam.h"

namespace tr {
namespace {

// Ends in a slash, so the tests append a file name directly. They also compare it unchanged with
// the remembered folders, which keep their trailing slash too.
const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

// Plays the user while modal dialogs run: every 10 ms `stap` gets the active
// modal widget (or null). After five seconds whatever is open is closed, so
// a test whose dialogs went another way never hangs the run.
class Gebruiker {
public:
    explicit Gebruiker(std::function<void(QWidget*)> stap) : stap_(std::move(stap))
    {
        // The timer fires only while an event loop runs. That suits its use here: a modal dialog
        // blocks the test's own code but spins a loop of its own, and the ticks arrive inside it.
        // The lambda holds this, and the connection ends with timer_, a member of the same object,
        // so it cannot outlive what it points to.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modaal = QApplication::activeModalWidget();
            // The count runs over the whole life of the object and does not start again for the
            // next dialog: 500 ticks of 10 ms make the five seconds. From tick 501 on the step is
            // not called any more, and one modal widget is closed per tick, so nested dialogs go
            // one after the other.
            if (++tikken_ > 500) {
                if (modaal) modaal->close();
                return;
            }
            stap_(modaal);
        });
        timer_.start(10);
    }
    // To be called once the blocking call under test has returned. Otherwise the step, which works
    // on the test's locals by reference, would go on acting in later event loops.
    void Stop() { timer_.stop(); }

private:
    std::function<void(QWidget*)> stap_;
    QTimer timer_;
    int tikken_ = 0;
};

// GoogleTest makes a new fixture for each test, so each test has a temporary folder and a settings
// file of its own, while windows opened one after the other within a test share that file. Windows
// are locals of the test body and so are gone before the folder is removed.
struct Venster : ::testing::Test {
    QTemporaryDir map;
    QString instellingen() const { return map.filePath("instellingen.conf"); }

    // Call it before Open, which reads the language at start-up. The QSettings object is a local
    // because its destructor writes the value out, so the file is complete when this returns.
    void ZetTaal(const char* taal)
    {
        QSettings s(instellingen(), QSettings::IniFormat);
        s.setValue("language/language", taal);
    }

    // The default folder holds the built language libraries. A test passes another folder to see
    // the window start without them.
    std::unique_ptr<THoofdForm> Open(const std::string& programmaMap = TR_BIN_DIR)
    {
        return NieuwVenster(instellingen(), 900, 700, programmaMap);
    }

    // Presses the button of the next modal message as soon as it shows.
    static void DrukStraks(THoofdForm& v, BerichtKnop knop)
    {
        // Must be set up before the call that shows the message, since that call does not return
        // until the message is answered. The zero timer fires in the message's own event loop. The
        // window is the timer's context, so the click is dropped if the window goes first, and
        // knop is copied because this function has returned by then.
        QTimer::singleShot(0, &v, [&v, knop] {
            if (QPushButton* b = v.berichtVenster()->Knop(knop)) b->click();
        });
    }
};

TEST_F(Venster, StartZonderPuzzelEnMetDeCommandostandenVanHetOpstarten)
{
    auto v = Open();
    EXPECT_EQ(v->toepassing().weergave.Modus, Modus::GeenPuzzel);
    // Commands that need a puzzle start disabled, while those that bring one in, checked below,
    // start enabled.
    for (Commando c : {Commando::Opslaan, Commando::Sluiten, Commando::Afdrukken, Commando::ZoomIn, Commando::ZoomUit})
        EXPECT_FALSE(v->actie(c)->isEnabled()) << v->actie(c)->objectName().toStdString();
    EXPECT_TRUE(v->actie(Commando::Invoeren)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Ontwerpen)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Openen)->isEnabled());
    EXPECT_FALSE(v->vakGrootteBox()->isEnabled());
    EXPECT_FALSE(v->puzzelBalk()->isVisible());
    // Asks the menu's action, because the QMenu itself is a popup that counts as invisible
    // whenever it is not open, so its own isVisible would prove nothing.
    EXPECT_FALSE(v->debugMenu()->menuAction()->isVisible());
    EXPECT_FALSE(v->debugMenu()->isEnabled());
    EXPECT_FALSE(v->recentScheiding()->isVisible());
    EXPECT_EQ(v->windowTitle().toStdString(), v->toepassing().teksten.Geef(1102));
    EXPECT_EQ(v->toepassingsTitel(), v->toepassing().teksten.Geef(1103));
    EXPECT_EQ(v->bestandMenu()->title(), "&File");  // English by default
}

TEST_F(Venster, NederlandsOpVerzoekEnIngebouwdNederlandsZonderBibliotheken)
{
    {
        // The braces around this matter: the value reaches the file when s is destroyed, before
        // Open reads it.
        QSettings s(instellingen(), QSettings::IniFormat);
        s.setValue("language/language", "NLNL");
    }
    auto nl = Open();
    EXPECT_EQ(nl->toepassing().teksten.Taal, 1);
    EXPECT_EQ(nl->bestandMenu()->title(), "&Bestand");
    EXPECT_EQ(nl->actie(Commando::Openen)->text(), "&Openen ...");
    nl.reset();

    // The settings still ask for Dutch, but this folder has no language libraries. The captions
    // must then come from the texts built into the program, and the program title, which has no
    // built-in text, stays empty.
    auto zonder = Open("/bestaat/niet");
    EXPECT_EQ(zonder->bestandMenu()->title(), "&Bestand");
    EXPECT_EQ(zonder->toepassing().teksten.ProgrammaTitel, "");
    EXPECT_EQ(zonder->knopActie(Knop::KleurRechtsTekst)->text(), "       Rechtermuisknop:");
}

TEST_F(Venster, OpentEenPuzzelVanDeOpdrachtregelEnToontHem)
{
    auto v = Open();
    const std::string pad = kVoorbeelden + "huis.trfe";
    OpenOpdrachtregel(v->toepassing(), pad);
    // Lets the posted layout and paint events run, so that visibility and the board image are up
    // to date before they are looked at.
    QApplication::processEvents();
    const Toepassing& t = v->toepassing();
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(v->windowTitle().toStdString(), t.teksten.ProgrammaTitel + " - huis.trfe");
    EXPECT_TRUE(v->vakGrootteBox()->isEnabled());
    EXPECT_TRUE(v->puzzelBalk()->isVisible());
    EXPECT_TRUE(v->recentActie(1)->isVisible());
    EXPECT_EQ(v->recentActie(1)->text(), "&1. huis.trfe");
    // A .trfe file sets the folder for its own kind as well as the general one. For a .trfm file
    // the closing test below finds the folder under RecentModified instead.
    EXPECT_EQ(t.instellingen.RecentEmpty, kVoorbeelden);
    EXPECT_EQ(t.instellingen.RecentPath, kVoorbeelden);

    // The board is shown: cell 1 is an outlined white square at its place.
    const QImage& beeld = v->bordBeeld();
    ASSERT_FALSE(beeld.isNull());
    const Plek vak = t.weergave.VakPlek(1);
    // The corner pixel of the cell belongs to its black outline. Three pixels further in both
    // directions is clear of the line and shows the white inside.
    EXPECT_EQ(beeld.pixelColor(vak.Links, vak.Boven), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(vak.Links + 3, vak.Boven + 3), QColor(Qt::white));
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), t.weergave.ZoomNiveau);
}

TEST_F(Venster, ZoomcommandosEnHetVakgroottevakKomenOvereen)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    const int niveau = v->vakGrootteBox()->currentIndex();
    // Zooming out needs a level below this one. At level 0 the index niveau - 1 further on would
    // fall outside VakGroottes, so the test stops here instead.
    ASSERT_GT(niveau, 0);
    v->actie(Commando::ZoomUit)->trigger();
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), niveau - 1);
    EXPECT_EQ(v->toepassing().weergave.VakGrootte, VakGroottes[niveau - 1]);
    v->actie(Commando::ZoomIn)->trigger();
    EXPECT_EQ(v->toepassing().weergave.VakGrootte, VakGroottes[niveau]);
}

TEST_F(Venster, EenGrotePuzzelInEenKleinVensterKrijgtSchuifbalken)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vuurtoren.trfe");
    v->resize(500, 400);
    QApplication::processEvents();
    // Level 0 is the lowest, so zooming out cannot make the board fit and the rest has to be
    // reached by scrolling.
    EXPECT_EQ(v->toepassing().weergave.ZoomNiveau, 0);
    EXPECT_TRUE(v->horizontaleBalk()->isVisible());
    EXPECT_TRUE(v->verticaleBalk()->isVisible());
    // Sets the bar as a drag would and checks that the view's position follows. QScrollBar clamps
    // a value to its range, so the board must overflow by at least 40 for this number to come
    // through.
    v->verticaleBalk()->setValue(40);
    EXPECT_EQ(v->toepassing().weergave.Verticaal.positie, 40);
}

TEST_F(Venster, EenKapotBestandWordtGemeldEnLaatEenLeegVensterAchter)
{
    auto v = Open();
    // A good puzzle is opened first, so that the empty window at the end shows that the failed
    // file cleared it, not that nothing was ever open.
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    const QString kapot = map.filePath("kapot.trfe");
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before the program reads it.
    std::ofstream(kapot.toStdString()) << "Version=01\r\nrubbish\r\n";
    // Comes before the open, because OpenOpdrachtregel returns only after the message has been
    // answered.
    DrukStraks(*v, BerichtKnop::Ok);
    OpenOpdrachtregel(v->toepassing(), kapot.toStdString());
    EXPECT_EQ(v->toepassing().teksten.BerichtAntwoord, Antwoord::Ok);
    EXPECT_EQ(v->berichtVenster()->Label()->text().toStdString(), v->toepassing().teksten.Geef(6001));
    EXPECT_EQ(v->toepassing().weergave.Modus, Modus::GeenPuzzel);
    EXPECT_FALSE(v->actie(Commando::Sluiten)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Openen)->isEnabled());
}

// A missing file or a folder named on the command line: the window says so
// as Openen says it, and starts without a puzzle.
TEST_F(Venster, EenOntbrekendBestandOfEenMapOpDeOpdrachtregelWordtGemeld)
{
    for (const QString& pad : {map.filePath("weg.trfe"), map.path()}) {
        SCOPED_TRACE(pad.toStdString());
        // A new window for each path, since the start-up state without a puzzle is part of what is
        // checked.
        auto v = Open();
        QString gezien;
        QTimer::singleShot(0, v.get(), [&] {
            // Reads and clicks only if the program's own message is the active modal widget. With
            // anything else gezien stays empty and the expectations below fail.
            if (QApplication::activeModalWidget() != v->berichtVenster()) return;
            gezien = v->berichtVenster()->Label()->text();
            v->berichtVenster()->Knop(BerichtKnop::Ok)->click();
        });
        v->OpenBijStart(pad.toStdString());
        EXPECT_TRUE(gezien.contains(pad)) << gezien.toStdString();
        EXPECT_TRUE(gezien.contains(QString::fromStdString(v->toepassing().teksten.Geef(5019)))) << gezien.toStdString();
        EXPECT_EQ(v->toepassing().weergave.Modus, Modus::GeenPuzzel);
    }
}

// Two windows on one file: the other one saved it after this one read it.
// Ctrl+S here asks before writing over it; No leaves the other's file and
// this puzzle's changes.
TEST_F(Venster, OpslaanOverEenBestandDatIntussenVeranderdeVraagtEerst)
{
    const QString pad = map.filePath("vis.trfm");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kVoorbeelden + "vis.trfm"), pad));
    // QFile::copy takes the permissions of the source along. With a read-only source tree the copy
    // could not be written, neither by the save nor by the test itself.
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), pad.toStdString());
    QApplication::processEvents();
    ASSERT_EQ(v->toepassing().puzzel.BestandExtensie, ".trfm");
    const Plek c = v->toepassing().weergave.VakPlek(1);
    const int h = v->toepassing().weergave.VakGrootte / 2;
    // The middle of cell 1 in widget coordinates: the board's origin in the widget, plus the
    // cell's place on the board, plus half a cell. With cells of 20 pixels h is 10. The right
    // click must change the puzzle, which the next line asserts, or there would be nothing to
    // save.
    QTest::mouseClick(v->bordVlak(), Qt::RightButton, {}, v->bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h));
    ASSERT_EQ(v->toepassing().puzzel.Gewijzigd, Bewaarstaat::Veranderd);
    std::string ander;
    {
        // Read and written in binary so that the line ends stay as they are. The other window's
        // version is the same text with one more line end, enough to make the file differ from
        // what this window read.
        std::ifstream in(pad.toStdString(), std::ios::binary);
        ander = std::string(std::istreambuf_iterator<char>(in), {}) + "\r\n";
    }
    std::ofstream(pad.toStdString(), std::ios::binary) << ander;

    QString gezien;
    // The answer is planned before the key press, because the key click below does not return
    // until the question is answered. No is pressed here, and the text is kept for the checks.
    QTimer::singleShot(0, v.get(), [&] {
        if (QApplication::activeModalWidget() != v->berichtVenster()) return;
        gezien = v->berichtVenster()->Label()->text();
        v->berichtVenster()->Knop(BerichtKnop::Nee)->click();
    });
    // Qt matches shortcuts against the active window, so Ctrl+S would do nothing if sent before
    // the window is active.
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(gezien.contains(QString::fromStdString(v->toepassing().teksten.Geef(5622)))) << gezien.toStdString();
    EXPECT_TRUE(gezien.contains(pad)) << gezien.toStdString();
    // The file must still hold the other version to the byte, and the puzzle must still count as
    // changed, so that the user can save it again.
    std::ifstream in(pad.toStdString(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ander);
    EXPECT_EQ(v->toepassing().puzzel.Gewijzigd, Bewaarstaat::Veranderd);
}

TEST_F(Venster, EscapeOveralVraagtOmTeStoppen)
{
    auto v = Open();
    // A release without a press, sent straight to the board: the release alone must set the flag.
    // sendEvent handles the event before it returns and does not take ownership, so it can live on
    // the stack.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v->bordVlak(), &los);
    EXPECT_TRUE(v->toepassing().Afbreken);
}

TEST_F(Venster, SluitenBewaartRecenteBestandenEnMappen)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vis.trfm");
    EXPECT_TRUE(v->close());
    // Destroys the window with its settings object before the file is read back, so that the
    // values come from what was written at closing.
    v.reset();
    QSettings s(instellingen(), QSettings::IniFormat);
    EXPECT_EQ(s.value("mru/1").toString().toStdString(), kVoorbeelden + "vis.trfm");
    EXPECT_EQ(s.value("path/RecentModified").toString().toStdString(), kVoorbeelden);
    // A language nobody chose is not written, so the default stays a default and does not turn
    // into a choice.
    EXPECT_FALSE(s.contains("language/language"));
}

// A settings file that is no file is not opened (a FIFO would keep the
// program from starting) and is reported at start-up; settings that cannot
// be written are reported once at closing.
TEST_F(Venster, OnbruikbareOfOnschrijfbareInstellingenWordenEenKeerGemeld)
{
    // A plain file used as if it were a folder: nothing can be created below it, so the settings
    // path in the second case cannot be written.
    std::ofstream(map.filePath("bestand").toStdString()) << "x";
    ASSERT_EQ(::mkfifo(map.filePath("fifo.conf").toLocal8Bit().constData(), 0644), 0);
    const struct {
        QString pad;
        bool bijStart;  // reported at start-up, else at closing
    } gevallen[] = {
        {map.filePath("fifo.conf"), true},
        {map.filePath("bestand/instellingen.conf"), false},  // its folder is a file
    };
    for (const auto& g : gevallen) {
        std::vector<std::string> meldingen;
        // Answers whatever modal widget shows up by noting the text of its first label and
        // pressing its first button. It is made before the window so that a message during
        // start-up is answered too.
        Gebruiker gebruiker([&](QWidget* modaal) {
            if (!modaal) return;
            auto* label = modaal->findChild<QLabel*>();
            meldingen.push_back(label ? label->text().toStdString() : std::string());
            if (auto* knop = modaal->findChild<QPushButton*>()) knop->click();
        });
        // Built directly, because Open always passes the fixture's own settings path.
        auto v = std::make_unique<THoofdForm>(std::make_unique<QtInstellingen>(g.pad), TR_BIN_DIR);
        v->show();
        QApplication::processEvents();
        EXPECT_EQ(meldingen.size(), g.bijStart ? 1u : 0u) << g.pad.toStdString();
        // Opening a puzzle adds a recent file, so there is something to write at closing.
        OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vis.trfm");
        EXPECT_TRUE(v->close());
        gebruiker.Stop();
        // Checked over the whole run. The FIFO case has one message after start-up and must have
        // no second at closing, while the unwritable case goes from none to one.
        ASSERT_EQ(meldingen.size(), 1u) << g.pad.toStdString();
        EXPECT_NE(meldingen[0].find(g.pad.toStdString()), std::string::npos) << meldingen[0];
        v.reset();
    }
    QFileInfo fifo(map.filePath("fifo.conf"));
    // isFile holds for regular files only, so it would turn true if saving had put a normal file
    // in the FIFO's place.
    EXPECT_FALSE(fifo.isFile()) << "the FIFO was left as it was";
}

// Every message Qt writes while a test runs, to look for its complaints.
struct QtMeldingen {
    // Qt hands back the handler that was in force, and the destructor restores it, so the capture
    // lasts exactly as long as the object. Meanwhile messages are collected and not passed on.
    QtMeldingen() { vorige = qInstallMessageHandler(&Vang); }
    ~QtMeldingen() { qInstallMessageHandler(vorige); }
    static void Vang(QtMsgType, const QMessageLogContext&, const QString& tekst) { alle().push_back(tekst); }
    // Qt takes a plain function pointer as handler, so Vang has no object to write to and the list
    // is static. It outlives each instance, which is why a test clears it before it starts to
    // listen.
    static std::vector<QString>& alle()
    {
        static std::vector<QString> v;
        return v;
    }
    QtMessageHandler vorige;
};

TEST_F(Venster, ZoomtoetsenStappenElkEenNiveau)
{
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        int stap;
    };
    const Geval gevallen[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, +1},   // Ctrl+Shift with the "+" key
        {Qt::Key_Equal, Qt::ControlModifier, +1},                      // Ctrl+=
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, +1},  // Ctrl with the keypad's "+"
        {Qt::Key_Minus, Qt::ControlModifier, -1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
    };
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    Toepassing& t = v->toepassing();
    // Starts in the middle so that no step meets an end of the ten sizes, indices 0 to 9. The five
    // presses take the level from 5 to 6, 7, 8 and back to 7 and 6.
    VakGrootteComboBoxChange(t.puzzel, t.weergave, *v, 5);
    QtMeldingen::alle().clear();
    const QtMeldingen meldingen;
    for (const Geval& g : gevallen) {
        const int voor = t.weergave.ZoomNiveau;
        QTest::keyClick(v.get(), g.toets, g.mods);
        EXPECT_EQ(t.weergave.ZoomNiveau, voor + g.stap) << QKeySequence(g.toets | g.mods).toString().toStdString();
        EXPECT_EQ(v->vakGrootteBox()->currentIndex(), t.weergave.ZoomNiveau);
    }
    // When two shortcuts claim one key press Qt triggers neither and logs an ambiguous shortcut,
    // so the log names the cause if a step above did not happen.
    for (const QString& m : QtMeldingen::alle())
        EXPECT_FALSE(m.contains("Ambiguous")) << m.toStdString();

    // The menu shows Ctrl+Shift with "+".
    EXPECT_EQ(v->actie(Commando::ZoomIn)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus));
    EXPECT_EQ(v->actie(Commando::ZoomUit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
}

// On X11 a key press reads as several key combinations at once; Qt triggers
// nothing when two shortcuts match one press. Each press below, as X11 reads
// it, must match exactly one shortcut of the whole window: zoom in.
TEST_F(Venster, GeenZoomtoetsPastOpTweeSneltoetsen)
{
    const std::vector<std::vector<QKeyCombination>> drukken = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus},     // Ctrl+Shift on a "=/+" key
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, Qt::CTRL | Qt::Key_Asterisk},  // Ctrl+Shift on a "+/*" key
        {Qt::CTRL | Qt::Key_Plus},                                           // Ctrl on a "+/*" key, or the keypad
        {Qt::CTRL | Qt::Key_Equal},                                          // Ctrl on a "=/+" key
    };
    auto v = Open();
    const QList<QAction*> acties = v->findChildren<QAction*>();
    for (const auto& lezingen : drukken) {
        // Gets an entry for each pair of shortcut and reading that agree. An action with two
        // shortcuts that both match one press is therefore counted twice and fails the size check,
        // just as two different actions would.
        std::vector<QAction*> treffers;
        for (QAction* a : acties)
            for (const QKeySequence& k : a->shortcuts())
                for (QKeyCombination l : lezingen)
                    if (k == QKeySequence(l)) treffers.push_back(a);
        ASSERT_EQ(treffers.size(), 1u) << QKeySequence(lezingen.front()).toString().toStdString();
        EXPECT_EQ(treffers.front(), v->actie(Commando::ZoomIn));
    }
}

TEST_F(Venster, KnopHintsOverlevenWisselendeCommandostandenInBeideTalen)
{
    for (const char* taal : {"NLNL", "ENUK"}) {
        ZetTaal(taal);
        auto v = Open();
        // Every command changes state on opening and closing; the colour
        // buttons change their pictures.
        OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
        // A QToolButton copies its tool tip from its action whenever the action changes. Enabling
        // and disabling commands could thus overwrite a hint that was set on the button itself, so
        // the hints are compared after a full round of opening and closing.
        v->actie(Commando::Sluiten)->trigger();
        ASSERT_EQ(v->toepassing().weergave.Modus, Modus::GeenPuzzel);
        int gezien = 0;
        for (const VensterTekst& tekst : HoofdvensterTeksten()) {
            const std::string doel(tekst.doel);
            // The hints of the two tool bars' controls.
            if (doel.rfind("hint:", 0) != 0 || tekst.id < 1200 || tekst.id > 1223) continue;
            // What follows the five characters of "hint:" is the object name of the control, by
            // which it is found in the window.
            auto* knop = v->findChild<QWidget*>(QString::fromStdString(doel.substr(5)));
            ASSERT_NE(knop, nullptr) << doel;
            EXPECT_EQ(knop->toolTip().toStdString(), TekstOf(v->toepassing().teksten, tekst.id, tekst.standaard))
                << taal << " " << doel;
            ++gezien;
        }
        // Guards against a loop that skips everything and so passes without checking a hint: 12
        // and 7 make the 19 controls that must have been seen.
        EXPECT_EQ(gezien, 12 + 7);  // the standard tool bar's buttons and box, the colour tool bar's buttons
    }
}

TEST_F(Venster, DeHoekTussenDeSchuifbalkenIsBedektAlsBeideZichtbaarZijn)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vuurtoren.trfe");
    v->resize(500, 400);
    QApplication::processEvents();
    BordVlak* vlak = v->bordVlak();
    ASSERT_TRUE(v->horizontaleBalk()->isVisible() && v->verticaleBalk()->isVisible());
    // The square where the two bars would meet, in the coordinates of the board widget. For a
    // widget of 480 by 360 and bars 16 thick it starts at 464, 344.
    const QRect hoek(vlak->width() - SchuifbalkDikte, vlak->height() - SchuifbalkDikte, SchuifbalkDikte,
                     SchuifbalkDikte);
    EXPECT_TRUE(vlak->Hoek()->isVisible());
    EXPECT_EQ(vlak->Hoek()->geometry(), hoek);
    const QImage beeld = vlak->grab().toImage();
    const QColor achtergrond = vlak->palette().color(QPalette::Window);
    // QRect's bottomRight is the last pixel inside the rectangle, so the three points lie within
    // the grabbed image.
    for (QPoint p : {hoek.topLeft(), hoek.center(), hoek.bottomRight()})
        EXPECT_EQ(beeld.pixelColor(p), achtergrond) << p.x() << "," << p.y();

    v->resize(1600, 1400);
    QApplication::processEvents();
    // At most one bar may be left in the large window. With one bar or none there is no corner to
    // cover, so the cover must be hidden as well.
    EXPECT_FALSE(v->horizontaleBalk()->isVisible() && v->verticaleBalk()->isVisible());
    EXPECT_FALSE(vlak->Hoek()->isVisible());
}

TEST_F(Venster, HetOpgeschovenBordSchijntNietDoorDeWerkbalkstrook)
{
    auto v = Open();
    v->resize(1400, 700);  // room on the strip beyond both tool bars
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vuurtoren.trfe");
    Toepassing& t = v->toepassing();
    VakGrootteComboBoxChange(t.puzzel, t.weergave, *v, 3);
    QApplication::processEvents();
    ASSERT_TRUE(v->verticaleBalk()->isVisible());
    v->verticaleBalk()->setValue(v->verticaleBalk()->maximum());
    // The board's origin now lies above the top of the widget, so part of it runs under the strip.
    // Without this the pixel check below would pass with nothing behind the strip.
    ASSERT_LT(v->bordVlak()->BordPlek().y(), 0);
    // The strip's free end, right of the colour tool bar: under it lies the board.
    const int strip = t.weergave.StripHoogte;
    // QRect's right is the last column inside the rectangle, so one more is the first free one: a
    // bar from x 600 that is 200 wide has its right at 799, and vrij is 800.
    const int vrij = v->puzzelBalk()->geometry().right() + 1;
    ASSERT_LT(vrij, v->bordVlak()->width());
    const QImage beeld = v->bordVlak()->grab().toImage();
    const QColor achtergrond = v->bordVlak()->palette().color(QPalette::Window);
    // Samples every third pixel both ways, which is enough to hit a board showing through. ASSERT
    // stops at the first wrong pixel instead of reporting hundreds.
    for (int x = vrij; x < beeld.width(); x += 3)
        for (int y = 0; y < strip; y += 3) ASSERT_EQ(beeld.pixelColor(x, y), achtergrond) << x << "," << y;
}

// At least forty pixels wide, and the same width with a puzzle open.
TEST_F(Venster, HetVakgroottevakIsMinstensVeertigPixelsBreed)
{
    auto v = Open();
    const int breedte = v->vakGrootteBox()->width();
    EXPECT_GE(breedte, 40);
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();
    EXPECT_EQ(v->vakGrootteBox()->width(), breedte);
}

// Every size in the cell-size box shows whole: the widest fits the text
// field the style leaves beside the arrow.
TEST_F(Venster, HetVakgroottevakToontElkeGrootteHeel)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();
    QComboBox* box = v->vakGrootteBox();
    // QComboBox keeps its own way of filling this option protected, so the test sets the parts
    // that decide the size of the edit field itself: the frame and whether the box is editable.
    QStyleOptionComboBox optie;
    optie.initFrom(box);
    optie.frame = box->hasFrame();
    optie.editable = false;
    const QRect veld = box->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, box);
    ASSERT_EQ(box->count(), 10);
    // Each text needs its own width plus two pixels of room: a size drawn 20 pixels wide asks for
    // a field of at least 22.
    for (int i = 0; i < box->count(); ++i)
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)) + 2, veld.width())
            << box->itemText(i).toStdString() << " in a field of " << veld.width() << " of " << box->width();
}

// An icon that draws: some pixel of its 16 x 16 picture is not transparent.
int ZichtbarePixels(const QIcon& icoon)
{
    // The loops use the size of the image that comes back, since an icon may give a smaller
    // picture than asked for. A null icon gives an empty image and so the count 0.
    const QImage beeld = icoon.pixmap(16, 16).toImage();
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) n += qAlpha(beeld.pixel(x, y)) > 0;
    return n;
}

TEST_F(Venster, ElkCommandoEnHetVensterHebbenDeEigenPictogrammenVanHetProgramma)
{
    auto v = Open();
    for (int i = 0; i < static_cast<int>(Commando::Aantal); ++i) {
        const auto c = static_cast<Commando>(i);
        // The cell-size box has a place among the commands but is a combo box on the tool bar, so
        // it has no icon to check.
        if (c == Commando::VakGrootteComboBox) continue;
        QAction* a = v->actie(c);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        // An icon can be non-null and still draw nothing, for example when its picture cannot be
        // loaded, so the pixels are counted as well.
        EXPECT_GT(ZichtbarePixels(a->icon()), 0) << a->objectName().toStdString();
    }
    EXPECT_GT(ZichtbarePixels(v->windowIcon()), 0);
}

TEST_F(Venster, DeEigenTekstenVanQtZijnNederlandsAlsHetProgrammaDatIs)
{
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(map + "/qtbase_nl.qm")) GTEST_SKIP() << "Qt's Dutch texts are not installed";
    // The state before any window: Qt's own text must still be English here, or a translator left
    // behind by an earlier test would make the Dutch check pass by itself.
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    ASSERT_EQ(open, "&Open");
    ZetTaal("NLNL");
    {
        // The Dutch window is gone at the end of this block. The English one after it must then
        // find Qt's texts in English again, though both ran in the same process.
        auto nl = Open();
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
    }
    ZetTaal("ENUK");
    auto en = Open();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
}

TEST_F(Venster, EenOntbrekendBestandGetyptInDeOpenDialoogKrijgtHetBerichtVanHetProgramma)
{
    auto v = Open();
    Toepassing& t = v->toepassing();
    // The open dialog starts in this folder, so the bare name typed below is looked up in the
    // empty temporary folder.
    t.instellingen.RecentPath = map.path().toStdString() + "/";

    // What the user does, in turn: type a name that is not there and press
    // Enter; read the message and press Ok; cancel the dialog shown again.
    int stap = 0;
    QFileDialog::FileMode modus = QFileDialog::ExistingFile;
    std::string melding;
    int help = 0;
    Gebruiker gebruiker([&](QWidget* modaal) {
        auto* dialoog = qobject_cast<QFileDialog*>(modaal);
        if (stap == 0 && dialoog) {
            modus = dialoog->fileMode();
            // The name Qt gives the file name field in its own dialog. The field exists because
            // the dialog is Qt's and not that of the platform.
            auto* naam = dialoog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(naam, nullptr);
            QTest::keyClicks(naam, "bestaatniet.trfe");
            // Moved on before Enter is posted, so that the next tick does not type the name a
            // second time.
            stap = 1;
            // Posted, so that this timer keeps ticking while the dialogs it opens run.
            QTimer::singleShot(0, naam, [naam] { QTest::keyClick(naam, Qt::Key_Return); });
        } else if (stap == 1 && v->berichtVenster()->isVisible()) {
            // The message is read while it is on screen and before Ok is pressed, as the click
            // lets the program go on.
            melding = v->berichtVenster()->Label()->text().toStdString();
            help = v->berichtVenster()->HelpContext();
            stap = 2;
            v->berichtVenster()->Knop(BerichtKnop::Ok)->click();
        } else if (stap == 2 && dialoog) {
            stap = 3;
            dialoog->reject();
        }
    });
    // Blocks until the last step rejects the dialog. By then the whole exchange has taken place in
    // the ticks above.
    v->actie(Commando::Openen)->trigger();
    gebruiker.Stop();

    EXPECT_EQ(stap, 3);
    // In this mode Qt accepts a name that does not exist. With ExistingFile the dialog would show
    // a warning of its own and the program's message would never get its turn.
    EXPECT_EQ(modus, QFileDialog::AnyFile);
    EXPECT_NE(melding.find("bestaatniet.trfe"), std::string::npos) << melding;
    EXPECT_EQ(help, 218);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
}

TEST_F(Venster, DeAfdrukdialoogHeeftHulpBijAfdrukkenViaKnopEnF1)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();

    // In the print dialog: press Help, then (with the help closed) F1; each
    // must show the page on printing while the dialog stays; then cancel.
    int stap = 0;
    std::vector<QString> paginas;
    Gebruiker gebruiker([&](QWidget* dialoog) {
        if (!dialoog || dialoog->objectName() != "PrintDialog") return;
        THelpForm* help = v->helpVenster();
        if (stap == 0) {
            auto* knop = dialoog->findChild<QPushButton*>("PrintHelpButton");
            ASSERT_NE(knop, nullptr);
            // The step is raised before the click, so that ticks during the click or after it wait
            // for the help window and do not press the button again.
            stap = 1;
            QTest::mouseClick(knop, Qt::LeftButton);
        } else if (stap == 1 && help && help->isVisible()) {
            paginas.push_back(help->browser()->source().fileName());
            // The help is closed before F1 is pressed, so the second page can only come from that
            // key and not from the window the button opened.
            help->close();
            stap = 2;
            dialoog->activateWindow();
            QApplication::processEvents();
            QTest::keyClick(dialoog, Qt::Key_F1);
        } else if (stap == 2 && help && help->isVisible()) {
            paginas.push_back(help->browser()->source().fileName());
            stap = 3;
            qobject_cast<QDialog*>(dialoog)->reject();
        }
    });
    QTest::keyClick(v.get(), Qt::Key_P, Qt::ControlModifier);
    gebruiker.Stop();

    EXPECT_EQ(stap, 3);
    EXPECT_EQ(paginas, (std::vector<QString>{"4.html", "4.html"}));
}

TEST_F(Venster, F1InEenBestandsdialoogToontDeHulpVanHetVensterWaarbijHijHoort)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();

    QString pagina;
    bool bijDialoog = false;
    Gebruiker gebruiker([&](QWidget* modaal) {
        auto* dialoog = qobject_cast<QFileDialog*>(modaal);
        if (!dialoog) return;
        THelpForm* help = v->helpVenster();
        // Presses F1 again on each tick until the help window shows, so no step counter is needed.
        // Once the page has been read the dialog is rejected, which ends the blocking key click
        // below.
        if (pagina.isEmpty() && !(help && help->isVisible())) {
            dialoog->activateWindow();
            QApplication::processEvents();
            QTest::keyClick(dialoog, Qt::Key_F1);
        } else if (help && help->isVisible()) {
            pagina = help->browser()->source().fileName();
            // A modal dialog blocks other windows but not its own children, so the help can be
            // read and scrolled only if the dialog is its parent.
            bijDialoog = help->parentWidget() == dialoog;
            dialoog->reject();
        }
    });
    QTest::keyClick(v.get(), Qt::Key_O, Qt::ControlModifier);
    gebruiker.Stop();

    EXPECT_EQ(pagina, "41.html") << "solving: the topic of the main window's F1";
    EXPECT_TRUE(bijDialoog) << "readable while the dialog is open";
}

TEST_F(Venster, F1InHetVoorbeeldvensterIsDeF1VanHetHoofdvenster)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    QApplication::processEvents();
    auto* knop = v->findChild<QToolButton*>("ToonOplossingToolButton");
    ASSERT_NE(knop, nullptr);
    QTest::mouseClick(knop, Qt::LeftButton);
    QWidget* voorbeeld = v->voorbeeldVenster();
    ASSERT_TRUE(voorbeeld->isVisible());
    // The preview is a window of its own, so it must be active before its F1 can be pressed. The
    // expected page is the same one the file dialog test finds while solving.
    voorbeeld->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(voorbeeld));
    QTest::keyClick(voorbeeld, Qt::Key_F1);
    ASSERT_NE(v->helpVenster(), nullptr);
    EXPECT_TRUE(v->helpVenster()->isVisible());
    EXPECT_EQ(v->helpVenster()->browser()->source().fileName(), "41.html");
}

TEST_F(Venster, VanAfbeeldingInHetMenuNieuwOpentDeAfbeeldingAlsOntwerp)
{
    // Eight by six cells of 7 x 7 pixels in navy and orange.
    const char* rijen[] = {"..AAAA..", ".AABBAA.", "AABBBBAA", "..BBBB..", "..B..B..", ".AA..AA."};
    QImage beeld(56, 42, QImage::Format_RGB32);
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 56; ++x) {
            // Dividing by the cell size of 7 turns a pixel into a cell: x 20, y 9 gives column 2
            // of row 1, an A and so navy. The picture is 8 x 7 = 56 by 6 x 7 = 42 pixels.
            const char c = rijen[y / 7][x / 7];
            beeld.setPixel(x, y, c == 'A' ? 0x000080 : c == 'B' ? 0xFFA500 : 0xFFFFFF);
        }
    const QString pad = map.filePath("vos.png");
    ASSERT_TRUE(beeld.save(pad));

    auto v = Open();
    Toepassing& t = v->toepassing();
    t.instellingen.RecentPath = map.path().toStdString() + "/";
    // The user types the image's name in the open dialog and presses Enter.
    bool getypt = false;
    Gebruiker gebruiker([&](QWidget* modaal) {
        auto* dialoog = qobject_cast<QFileDialog*>(modaal);
        // The name is typed once. After that the ticks do nothing and the posted Enter accepts the
        // dialog.
        if (getypt || !dialoog) return;
        auto* naam = dialoog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(naam, nullptr);
        QTest::keyClicks(naam, "vos.png");
        getypt = true;
        QTimer::singleShot(0, naam, [naam] { QTest::keyClick(naam, Qt::Key_Return); });
    });
    // The Bestand menu opened on the menu bar, then Nieuw and Van afbeelding.
    KiesInBestandMenu(v.get(), {QString::fromStdString(t.teksten.Geef(1001)), v->actie(Commando::VanAfbeelding)->text()});
    gebruiker.Stop();

    EXPECT_TRUE(getypt);
    const Puzzel& p = t.puzzel;
    // Must hold before the cells are read, since without a design Vakken need not have the 48
    // entries indexed below.
    ASSERT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    EXPECT_EQ(p.Kolommen, 8);
    EXPECT_EQ(p.Rijen, 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            const char letter = rijen[r][c];
            // The cells are stored row by row, so row 1, column 2 is entry 10. Navy must come out
            // as colour A, orange as B and the white background as an empty cell.
            const VakInhoud verwacht = letter == 'A' ? VakInhoud::A : letter == 'B' ? VakInhoud::B : VakInhoud::Wit;
            EXPECT_EQ(p.Vakken[static_cast<std::size_t>(r * 8 + c)].Kleur, verwacht) << r << "," << c;
        }
    // The design exists only in memory so far, so it counts as changed and the title shows the
    // image's name without an extension.
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    EXPECT_EQ(v->windowTitle().toStdString(), t.teksten.ProgrammaTitel + " - vos");
    EXPECT_TRUE(v->puzzelBalk()->isVisible());
    EXPECT_EQ(v->actie(Commando::VanAfbeelding)->text().toStdString(), t.teksten.Geef(1030));
}

// The text a shortcut of the command table reads as, spelled out by hand.
QKeySequence AlsTekst(const Sneltoets& k)
{
    QString s = QString(k.ctrl ? "Ctrl+" : "") + (k.shift ? "Shift+" : "");
    // Function keys are numbered upward from FunctieToets(1), above the characters: three past it
    // reads as F4. Lower values are the character itself, so O with ctrl becomes Ctrl+O. This
    // route by text keeps the expectation apart from the program's own conversion.
    s += k.toets >= FunctieToets(1) ? QString("F%1").arg(k.toets - FunctieToets(1) + 1) : QString(QChar(k.toets));
    return QKeySequence::fromString(s, QKeySequence::PortableText);
}

TEST_F(Venster, MenusWerkbalkEnSneltoetsenVolgenDeCommandotabelInBeideTalen)
{
    // The menus' own captions, by MenuPlek.
    const int menuTekst[] = {0, 1001, 1000, 1021, 1041, 1061};
    for (const auto& [taal, nummer] : {std::pair{"NLNL", 1}, std::pair{"ENUK", 2}}) {
        ZetTaal(taal);
        auto v = Open();
        const Teksten& tk = v->toepassing().teksten;
        ASSERT_EQ(tk.Taal, nummer);
        auto* balk = v->findChild<QToolBar*>("StandaardToolBar");
        ASSERT_NE(balk, nullptr);
        // The last position seen per menu, as the table mixes nothing across menus that the test
        // could rely on. A menu not met yet counts as -1, so its first command may stand at 0.
        std::map<QMenu*, int> laatsteInMenu;
        int laatsteOpBalk = -1;
        for (const CommandoRegel& r : CommandoTabel()) {
            SCOPED_TRACE(std::string(taal) + " " + r.naam);
            if (r.commando == Commando::VakGrootteComboBox) {
                EXPECT_EQ(v->vakGrootteBox()->toolTip().toStdString(), tk.Geef(r.hint));
                continue;
            }
            QAction* a = v->actie(r.commando);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->objectName().toStdString(), r.naam);
            // Without this an unknown text id would give an empty string that equals an empty
            // caption.
            ASSERT_FALSE(tk.Geef(r.tekst).empty());
            EXPECT_EQ(a->text().toStdString(), tk.Geef(r.tekst));
            // A key of 0 marks an unused slot in the table row and is skipped. The order is
            // compared as well, since the first shortcut is the one the menu shows.
            QList<QKeySequence> toetsen;
            for (const Sneltoets& k : r.toetsen)
                if (k.toets != 0) toetsen.append(AlsTekst(k));
            EXPECT_EQ(a->shortcuts(), toetsen);
            // In its menu, below the commands before it in the table.
            QMenu* menu = nullptr;
            // An action is also tied to the tool bar and possibly the window, so the cast picks
            // out the menu.
            for (QObject* o : a->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title().toStdString(), tk.Geef(menuTekst[static_cast<int>(r.menu)]));
            const int plek = static_cast<int>(menu->actions().indexOf(a));
            EXPECT_GT(plek, laatsteInMenu.contains(menu) ? laatsteInMenu[menu] : -1);
            laatsteInMenu[menu] = plek;
            // On the tool bar where the table puts it, with the hint of its text id.
            QWidget* knop = balk->widgetForAction(a);
            // widgetForAction gives null for an action that is not on the bar, so this checks both
            // ways: a place above 0 means a button, and any other means none.
            EXPECT_EQ(knop != nullptr, r.knopPlek > 0);
            if (!knop) continue;
            EXPECT_EQ(knop->objectName().toStdString(), r.knopNaam);
            EXPECT_EQ(knop->toolTip().toStdString(), tk.Geef(r.hint));
        }
        // The tool bar in the order of the table's places.
        std::vector<const CommandoRegel*> knoppen;
        for (const CommandoRegel& r : CommandoTabel())
            if (r.knopPlek > 0 && r.commando != Commando::VakGrootteComboBox) knoppen.push_back(&r);
        std::sort(knoppen.begin(), knoppen.end(), [](auto* a, auto* b) { return a->knopPlek < b->knopPlek; });
        for (const CommandoRegel* r : knoppen) {
            // Separators and the cell-size box take positions too, so the places need not be
            // consecutive, only rising.
            const int plek = static_cast<int>(balk->actions().indexOf(v->actie(r->commando)));
            EXPECT_GT(plek, laatsteOpBalk) << r->naam;
            laatsteOpBalk = plek;
        }
    }
}

TEST_F(Venster, EenSneltoetsOpHetVensterVoertZijnCommandoUit)
{
    auto v = Open();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    Toepassing& t = v->toepassing();
    t.instellingen.RecentPath = map.path().toStdString() + "/";

    // Ctrl+O: the open dialog, which the user cancels.
    QString geopend;
    Gebruiker gebruiker([&](QWidget* modaal) {
        // Rejects the first dialog and keeps its object name, which tells the open dialog from the
        // other file dialogs.
        if (auto* dialoog = qobject_cast<QFileDialog*>(modaal); dialoog && geopend.isEmpty()) {
            geopend = dialoog->objectName();
            dialoog->reject();
        }
    });
    QTest::keyClick(v.get(), Qt::Key_O, Qt::ControlModifier);
    gebruiker.Stop();
    EXPECT_EQ(geopend, "FileOpenDialog");
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);

    // Ctrl+W closes the puzzle that is open.
    OpenOpdrachtregel(t, kVoorbeelden + "huis.trfe");
    ASSERT_EQ(t.weergave.Modus, Modus::Oplossen);
    v->activateWindow();  // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
}

TEST(VensterNaam, AlleenEenLegeTitelOpX11SchrijftHetVensterZelf)
{
    // The platform name is a parameter, so the X11 rule can be checked while the tests run on
    // another platform. An empty title needs the special treatment on xcb alone, and a title with
    // text never does.
    struct Geval {
        const char* platform;
        const char* titel;
        bool zelf;
    };
    const Geval gevallen[] = {
        {"xcb", "", true},
        {"xcb", "Tegelraadsel - huis.trfe", false},
        {"offscreen", "", false},
        {"wayland", "", false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(SchrijftLegeNaamZelf(g.platform, g.titel), g.zelf) << g.platform << " '" << g.titel << "'";
}

}  // namespace
}  // namespace tr
