// The window as a desktop program: its place, size, state and zoom kept
// between runs, the help window's keys, the toolkit's own options on the
// command line, the desktop entry, and two runs of the program at once.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <map>
#include <memory>

#include "app/Opdrachtregel.h"
#include "app/QtInstellingen.h"
#include "app/QtProgramma.h"
#include "windows/QtHelpVenster.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtVensterMaat.h"

namespace tr {
namespace {

// Checks what the main window keeps from one run to the next, and how the program behaves when
// started as a process. The window tests build a window on an INI file in a temporary folder, show
// it, close it so that it stores its state, and build another on the same file. Two table tests
// call plain functions directly: one puts a rectangle on a screen, the other splits the toolkit's
// options from the program's own. The process tests start an executable with its own home folders
// and read the key=value lines it prints. A window must have closed, or a run have ended, before
// the stored values are compared.
const QString kVoorbeelden = QStringLiteral(TR_SOURCE_DIR "/examples/");

// GoogleTest makes a new fixture for each test, so each starts with an empty folder and no
// settings file. Within one test all windows share that file, which is how a next run is imitated.
struct Bureaublad : ::testing::Test {
    QTemporaryDir map;
    QString instellingen() const { return map.filePath("instellingen.conf"); }

    // The window as the program makes it, not yet shown.
    std::unique_ptr<THoofdForm> Maak() const
    {
        // The window takes ownership of its settings object, so each call reads the file afresh.
        return std::make_unique<THoofdForm>(std::make_unique<QtInstellingen>(instellingen()), TR_BIN_DIR);
    }
    static void Toon(THoofdForm& v)
    {
        v.show();
        QApplication::processEvents();
    }
    void Zet(const std::map<QString, QString>& waarden) const
    {
        // The temporary QSettings writes its file when it goes out of scope, so the values are
        // there once Zet returns. Keys that are not named stay as they were.
        QSettings s(instellingen(), QSettings::IniFormat);
        for (const auto& [sleutel, waarde] : waarden) s.setValue(sleutel, waarde);
    }
    QString Waarde(const QString& sleutel) const
    {
        // Opens the file anew for each question, so the answer is what was stored and not what a
        // window still holds. A key that is missing reads as an empty string.
        return QSettings(instellingen(), QSettings::IniFormat).value(sleutel).toString();
    }
    static QRect Beschikbaar() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// ---- the help window ----

TEST_F(Bureaublad, HetHulpvensterSluitMetEscapeEnMetCtrlW)
{
    // The last case is the counterpart: W without Ctrl must leave the help open, so the modifier
    // really counts.
    const struct {
        const char* wat;
        Qt::Key toets;
        Qt::KeyboardModifiers toetsen;
        bool sluit;
    } gevallen[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier, true},
                    {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, true},
                    {"W alone", Qt::Key_W, Qt::NoModifier, false}};
    auto v = Maak();
    Toon(*v);
    v->OpenBijStart((kVoorbeelden + "huis.trfe").toStdString());
    // A window becomes active some time after it asks for it, so this waits for the activation
    // instead of checking it at once.
    const auto actief = [](QWidget* w) { return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }); };
    for (const auto& g : gevallen) {
        v->activateWindow();
        ASSERT_TRUE(actief(v.get())) << g.wat;
        QTest::keyClick(v.get(), Qt::Key_F1);
        THelpForm* help = v->helpVenster();
        ASSERT_NE(help, nullptr) << g.wat;
        ASSERT_TRUE(actief(help)) << g.wat << ": the help comes to the front";
        // On the page itself, where the reader's focus is.
        QTest::keyClick(help->browser(), g.toets, g.toetsen);
        EXPECT_EQ(help->isVisible(), !g.sluit) << g.wat;
        EXPECT_TRUE(v->isVisible()) << g.wat << ": the main window stays";
        EXPECT_EQ(v->toepassing().weergave.Modus, Modus::Oplossen) << g.wat << ": its puzzle stays open";
        // After "W alone" the help is still open. Closing it here lets every round begin with the
        // main window in front.
        help->close();
    }
}

// ---- the window's place, size, state and zoom ----

TEST_F(Bureaublad, ZonderBewaardePlekOpentHetVensterAlsVoorheen)
{
    auto v = Maak();
    // The default of 1040 x 740 gives way to a smaller screen, so the expected size is worked out
    // for the screen the test runs on.
    const QSize verwacht = PasInBeschikbaar(QSize(1040, 740), Beschikbaar());
    EXPECT_EQ(v->size(), verwacht);
    EXPECT_FALSE(v->windowState() & Qt::WindowMaximized);
    Toon(*v);
    EXPECT_EQ(v->size(), verwacht);
    // Made smaller to fit, it starts in the corner of the screen's room.
    if (verwacht != QSize(1040, 740)) {
        EXPECT_EQ(v->pos(), Beschikbaar().topLeft());
    }
    EXPECT_EQ(v->toepassing().weergave.Modus, Modus::GeenPuzzel);
}

// The place is where the frame's corner is (as move() takes it), the size
// what is inside the frame; the offscreen platform draws a frame of a few pixels.
TEST_F(Bureaublad, PlekEnMaatWordenBijHetSluitenBewaardEnBijDeVolgendeStartTeruggezet)
{
    const QPoint plek(40, 30);
    const QSize maat(620, 470);
    QRect binnen;
    {
        auto v = Maak();
        Toon(*v);
        v->resize(maat);
        v->move(plek);
        QApplication::processEvents();
        // The stored numbers below are compared with the asked place, which makes sense only if
        // the platform put the window exactly there.
        ASSERT_EQ(v->pos(), plek);
        binnen = v->geometry();
        // The place is written on closing, so the window has to be closed, and not merely
        // destroyed, before the file is read.
        EXPECT_TRUE(v->close());
    }
    EXPECT_EQ(Waarde("window/left"), "40");
    EXPECT_EQ(Waarde("window/top"), "30");
    EXPECT_EQ(Waarde("window/width"), "620");
    EXPECT_EQ(Waarde("window/height"), "470");
    EXPECT_EQ(Waarde("window/maximized"), "false");
    auto v = Maak();
    // The size is already right on construction, so the window does not first appear at the
    // default size and then jump.
    EXPECT_EQ(v->size(), maat) << "before it shows";
    Toon(*v);
    EXPECT_EQ(v->pos(), plek);
    EXPECT_EQ(v->geometry(), binnen);
    EXPECT_FALSE(v->isMaximized());
}

TEST_F(Bureaublad, EenGemaximaliseerdVensterKomtGemaximaliseerdTerugMetZijnGewoneMaat)
{
    QRect gewoon;
    {
        auto v = Maak();
        Toon(*v);
        // The normal size and place are set before maximising, because these are what must be
        // stored beside the maximised state.
        v->resize(500, 400);
        v->move(60, 50);
        QApplication::processEvents();
        gewoon = v->geometry();
        v->showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(v->isMaximized());
        // If maximising left the size as it was, the checks on the stored width could not tell the
        // two apart.
        ASSERT_NE(v->size(), gewoon.size());
        EXPECT_TRUE(v->close());
    }
    EXPECT_EQ(Waarde("window/maximized"), "true");
    EXPECT_EQ(Waarde("window/left"), "60");
    EXPECT_EQ(Waarde("window/width"), "500") << "the normal size, not the maximised one";
    auto v = Maak();
    Toon(*v);
    EXPECT_TRUE(v->isMaximized());
    // Leaving the maximised state shows whether the normal place was restored underneath it.
    v->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(v->geometry(), gewoon) << "un-maximised it has its own place and size again";
}

TEST_F(Bureaublad, EenBewaardePlekBuitenHetSchermKomtOpHetSchermTerug)
{
    const QRect b = Beschikbaar();
    // QRect::right() is the last pixel inside, so a window of 400 that ends at the screen's edge
    // starts at right() - 399. On a screen from 0 to 799 that is 400, covering 400 to 799. The
    // window moves no further than needed: in the half-off case the top stays as it was. A window
    // larger than the screen takes the screen's whole room.
    const struct {
        const char* wat;
        QRect bewaard, verwacht;
    } gevallen[] = {
        {"right of and below the screen", {b.right() + 2000, b.bottom() + 1500, 400, 300},
         {b.right() - 399, b.bottom() - 299, 400, 300}},
        {"left of and above it", {b.left() - 3000, b.top() - 900, 400, 300}, {b.left(), b.top(), 400, 300}},
        {"half off its right edge", {b.right() - 99, b.top() + 20, 400, 300}, {b.right() - 399, b.top() + 20, 400, 300}},
        {"larger than the screen", {b.left() + 10, b.top() + 10, b.width() + 900, b.height() + 700}, b},
        {"wholly on it: left as it was", {b.left() + 30, b.top() + 40, 300, 200}, {b.left() + 30, b.top() + 40, 300, 200}},
    };
    for (const auto& g : gevallen) {
        // All four keys are overwritten in every round, so no case sees the place of the one
        // before.
        Zet({{"window/left", QString::number(g.bewaard.x())}, {"window/top", QString::number(g.bewaard.y())},
             {"window/width", QString::number(g.bewaard.width())}, {"window/height", QString::number(g.bewaard.height())}});
        auto v = Maak();
        Toon(*v);
        // Combines the frame's corner with the inner size, the same pair that the settings hold.
        EXPECT_EQ(QRect(v->pos(), v->size()), g.verwacht) << g.wat;
    }
}

TEST_F(Bureaublad, EenOnvolledigeOfOnzinnigeBewaardePlekGeldtAlsGeen)
{
    const QSize eerste = PasInBeschikbaar(QSize(1040, 740), Beschikbaar());
    // A place counts only as a whole: all four keys present, each a plain number, and the size not
    // empty. One bad value also discards the three good ones.
    const std::map<QString, QString> gevallen[] = {
        {{"window/left", "10"}, {"window/top", "10"}, {"window/width", "300"}},                        // no height
        {{"window/left", "10"}, {"window/top", "10"}, {"window/width", "0"}, {"window/height", "300"}},  // empty
        {{"window/left", "tien"}, {"window/top", "10"}, {"window/width", "300"}, {"window/height", "300"}},
        {{"window/left", "10"}, {"window/top", "10"}, {"window/width", "300px"}, {"window/height", "300"}},
    };
    for (const auto& g : gevallen) {
        // Zet leaves other keys alone, so without the removal a value from an earlier case could
        // fill the gap in a later one.
        QFile::remove(instellingen());
        Zet(g);
        auto v = Maak();
        EXPECT_EQ(v->size(), eerste) << g.begin()->second.toStdString();
    }
}

TEST_F(Bureaublad, DePuzzelVanDeStartOpentOpDeZoomVanDeVorigeKeer)
{
    int niveau = 0;
    {
        auto v = Maak();
        Toon(*v);
        v->OpenBijStart((kVoorbeelden + "huis.trfe").toStdString());
        const int passend = v->toepassing().weergave.ZoomNiveau;
        // The zoom is about to go down two levels, so the fitted level must be at least 2.
        ASSERT_GE(passend, 2);
        // Going two levels below the fitted zoom makes the stored level differ from what a fresh
        // fit would give. The last run can then reach it only by reading it back.
        QTest::keyClick(v.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(v.get(), Qt::Key_Minus, Qt::ControlModifier);
        niveau = v->toepassing().weergave.ZoomNiveau;
        ASSERT_EQ(niveau, passend - 2);
        EXPECT_TRUE(v->close());
    }
    EXPECT_EQ(Waarde("window/zoom"), QString::number(niveau));
    {
        // A run without a puzzle at its end leaves the zoom kept as it was.
        auto v = Maak();
        Toon(*v);
        EXPECT_TRUE(v->close());
    }
    EXPECT_EQ(Waarde("window/zoom"), QString::number(niveau));
    auto v = Maak();
    Toon(*v);
    v->OpenBijStart((kVoorbeelden + "huis.trfe").toStdString());
    EXPECT_EQ(v->toepassing().weergave.ZoomNiveau, niveau);
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), niveau);
}

TEST_F(Bureaublad, DeZoomVanDeStartHoudtStandTotHetVensterOpHetSchermStaat)
{
    // The desktop gives a window its size (maximised, say) between its
    // showing and its first picture: that resize keeps the zoom; a resize
    // after it fits the board again, as always.
    Zet({{"window/zoom", "2"}});
    auto v = Maak();
    // Toon is not used here because it runs the event queue. With show() alone the window is not
    // yet exposed, the state this test is about.
    v->show();
    ASSERT_FALSE(v->windowHandle()->isExposed());
    v->OpenBijStart((kVoorbeelden + "huis.trfe").toStdString());
    ASSERT_EQ(v->toepassing().weergave.ZoomNiveau, 2);
    // This resize comes before the first exposure, so it must not replace the stored level with a
    // fitted one.
    v->resize(760, 560);
    EXPECT_EQ(v->toepassing().weergave.ZoomNiveau, 2);
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), 2);
    // From the first exposure on, a resize counts as the user's own, and the next one fits the
    // board again.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    v->resize(700, 520);
    QApplication::processEvents();
    EXPECT_GT(v->toepassing().weergave.ZoomNiveau, 2) << "fitted to the window again";
}

TEST_F(Bureaublad, MetRememberFalseWordtNietsBewaardOfTeruggezet)
{
    // A complete and valid place stands beside the switch, so the default size below can come only
    // from remember being false.
    Zet({{"window/remember", "false"}, {"window/left", "30"}, {"window/top", "30"}, {"window/width", "300"},
         {"window/height", "200"}});
    auto v = Maak();
    EXPECT_EQ(v->size(), PasInBeschikbaar(QSize(1040, 740), Beschikbaar()));
    Toon(*v);
    v->resize(450, 350);
    v->move(50, 50);
    QApplication::processEvents();
    EXPECT_TRUE(v->close());
    // The window closed at 450 wide, so the old 300 shows that nothing was written. The maximized
    // key was never set and must still be absent.
    EXPECT_EQ(Waarde("window/width"), "300");
    EXPECT_EQ(Waarde("window/maximized"), "");
}

TEST(SchermPlek, EenPlekKomtOpHetSchermDatHetMeesteErvanHeeft)
{
    // Two screens side by side of unequal height: the first covers x 0 to 799, the second x 800 to
    // 1799 and 100 pixels more downwards.
    const std::vector<QRect> schermen = {{0, 0, 800, 600}, {800, 0, 1000, 700}};
    // The screen with the larger share wins. At x = 700 a window of 400 has 100 pixels on the
    // first screen and 300 on the second, so it moves to 800. At x = 500 the shares are 300 and
    // 100, so it moves back to 400. With no share anywhere the first screen is taken.
    const struct {
        const char* wat;
        QRect plek, verwacht;
    } gevallen[] = {
        {"on the second screen: stays", {900, 100, 400, 300}, {900, 100, 400, 300}},
        {"mostly on the second: pulled into it", {700, 100, 400, 300}, {800, 100, 400, 300}},
        {"mostly on the first: pulled into it", {500, 100, 400, 300}, {400, 100, 400, 300}},
        {"on none (a screen that has gone): onto the first", {3000, 2000, 400, 300}, {400, 300, 400, 300}},
        {"below the second: up into the first", {100, 650, 300, 200}, {100, 400, 300, 200}},
        {"larger than the second", {850, 50, 1200, 900}, {800, 0, 1000, 700}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(PasOpScherm(g.plek, schermen), g.verwacht) << g.wat;
    // With an empty list there is nothing to fit to, so the rectangle comes back unchanged.
    EXPECT_EQ(PasOpScherm(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10)) << "no screen known";
}

// ---- the command line ----

TEST(ToolkitOpties, DeOptiesVanDeToolkitGaanApartMetHunWaarde)
{
    using L = std::vector<std::string>;
    // An option is recognised by its whole name after one or two dashes, which is why "-styles"
    // and "---reverse" stay with the program. A value may be joined with "=" or follow as the next
    // argument, and then it goes along. An option that lacks its value at the end of the line
    // still goes to the toolkit.
    const struct {
        L argumenten, toolkit, eigen;
    } gevallen[] = {
        {{"-reverse", "a.trfe"}, {"-reverse"}, {"a.trfe"}},
        {{"-style", "fusion", "--version"}, {"-style", "fusion"}, {"--version"}},
        {{"--style=fusion", "-stylesheet=s.qss", "a.trfe"}, {"--style=fusion", "-stylesheet=s.qss"}, {"a.trfe"}},
        {{"-platform", "offscreen", "-session", "1234_5", "-display", ":1", "x.trfm"},
         {"-platform", "offscreen", "-session", "1234_5", "-display", ":1"}, {"x.trfm"}},
        {{"--platformtheme", "gtk3", "-qwindowtitle", "T", "-name", "n", "-widgetcount"},
         {"--platformtheme", "gtk3", "-qwindowtitle", "T", "-name", "n", "-widgetcount"}, {}},
        // A value is the next argument, whatever it looks like, as the toolkit takes it.
        {{"-style", "--help"}, {"-style", "--help"}, {}},
        {{"-geometry"}, {"-geometry"}, {}},
        // The program's own options and names stay the program's.
        {{"-h", "--help", "--version", "--bogus", "-x", "-", "a.trfe"}, {},
         {"-h", "--help", "--version", "--bogus", "-x", "-", "a.trfe"}},
        {{"-styles", "---reverse", "-reversed"}, {}, {"-styles", "---reverse", "-reversed"}},
        // After "--" nothing is the toolkit's.
        {{"-reverse", "--", "-reverse"}, {"-reverse"}, {"--", "-reverse"}},
    };
    for (const auto& g : gevallen) {
        // Both lists keep the order of the command line, so a value still follows its option.
        const GescheidenOpties r = ScheidToolkitOpties(g.argumenten);
        EXPECT_EQ(r.toolkit, g.toolkit) << g.argumenten.front();
        EXPECT_EQ(r.eigen, g.eigen) << g.argumenten.front();
    }
}

// The program run as a process of its own, its settings and data in
// folders of the test.
struct Programma : ::testing::Test {
    QTemporaryDir thuis;
    QString programma = QStringLiteral(TR_BIN_DIR "/proef_tegelraadsel");
    // Lies under the folder that Start hands to the program as XDG_CONFIG_HOME, so the test and
    // the program use the same file.
    QString Conf() const { return thuis.filePath("config/Tile Riddle/Tegelraadsel.conf"); }

    void Start(QProcess& p, const QStringList& argumenten, bool wacht = false,
               const QString& platform = "offscreen") const
    {
        // Starts from the test's own environment and replaces what would lead to the user's files.
        // It has to be complete before p.start(), since a process gets its environment when it
        // starts.
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("HOME", thuis.path());
        omgeving.insert("XDG_CONFIG_HOME", thuis.filePath("config"));
        omgeving.insert("XDG_DATA_HOME", thuis.filePath("data"));
        omgeving.insert("XDG_CACHE_HOME", thuis.filePath("cache"));
        omgeving.insert("QT_QPA_PLATFORM", platform);
        // Without these two the run cannot connect to the display of the session the tests run in.
        omgeving.remove("DISPLAY");
        omgeving.remove("WAYLAND_DISPLAY");
        // The variable keeps the program open until its standard input brings something. An
        // inherited value is removed, or a plain run would wait as well and Klaar would run out of
        // time.
        if (wacht) omgeving.insert("TR_PROEF_WACHT", "1");
        else omgeving.remove("TR_PROEF_WACHT");
        p.setProcessEnvironment(omgeving);
        p.start(programma, argumenten);
        ASSERT_TRUE(p.waitForStarted(10000)) << programma.toStdString();
    }
    // What the run said about itself once its window was up.
    static std::map<std::string, std::string> Verslag(QProcess& p)
    {
        std::map<std::string, std::string> uit;
        // Reads until five different keys are in, or until no more data comes within 20 seconds or
        // before the output ends. canReadLine() goes first because a line that is already buffered
        // would not wake waitForReadyRead().
        while (uit.size() < 5 && (p.canReadLine() || p.waitForReadyRead(20000))) {
            while (p.canReadLine()) {
                const QString regel = QString::fromUtf8(p.readLine()).trimmed();
                const auto is = regel.indexOf('=');
                // Splits at the first "=", so "puzzel=huis.trfe" gives "puzzel" and "huis.trfe",
                // and a value may hold another "=". Lines without a key are skipped.
                if (is > 0) uit[regel.left(is).toStdString()] = regel.mid(is + 1).toStdString();
            }
        }
        return uit;
    }
    static void Klaar(QProcess& p)
    {
        ASSERT_TRUE(p.waitForFinished(20000));
        // The exit code means something only after a normal exit, so both are checked.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
};

TEST_F(Programma, DeOptiesVanDeToolkitKomenBijDeToolkitEnDePuzzelOpent)
{
    // The platform is asked for on the command line over another in the
    // environment, so the run shows that the option reached the toolkit.
    QProcess p;
    Start(p, {"-reverse", "--style=windows", "-platform", "offscreen", kVoorbeelden + "huis.trfe"}, false, "minimal");
    const auto verslag = Verslag(p);
    Klaar(p);
    // at() throws when the run did not report the key, so a report cut short fails the test here.
    EXPECT_EQ(verslag.at("richting"), "RightToLeft");
    EXPECT_EQ(QString::fromStdString(verslag.at("stijl")).toLower(), "windows");
    EXPECT_EQ(verslag.at("platform"), "offscreen");
    EXPECT_EQ(verslag.at("puzzel"), "huis.trfe");
    EXPECT_EQ(verslag.at("bureaublad"), BureaubladNaam);

    // Without them: the toolkit's own choices, and the puzzle all the same.
    QProcess q;
    // The counterpart run: the same puzzle without toolkit options must give the ordinary
    // direction, which ties the change above to the options.
    Start(q, {kVoorbeelden + "huis.trfe"});
    const auto gewoon = Verslag(q);
    Klaar(q);
    EXPECT_EQ(gewoon.at("richting"), "LeftToRight");
    EXPECT_EQ(gewoon.at("puzzel"), "huis.trfe");
}

TEST_F(Programma, DeEigenOptiesWordenNaDieVanDeToolkitGelezenAlsVoorheen)
{
    // Each case puts a toolkit option first, to show that it is taken out before the program reads
    // the rest. Version and help end with status 0 and write to standard output. A wrong command
    // line ends with 2 and a message on standard error.
    const struct {
        QStringList argumenten;
        int status;
        const char* uit;
        const char* fout;
    } gevallen[] = {
        {{"-reverse", "--version"}, 0, "tegelraadsel ", ""},
        {{"-style", "fusion", "-h"}, 0, "Usage: tegelraadsel [PUZZLE]", ""},
        {{"-platform", "offscreen", "--bogus"}, 2, "", "tegelraadsel: unknown option '--bogus'"},
        {{"-reverse", "a.trfe", "b.trfe"}, 2, "", "tegelraadsel: one puzzle at a time"},
    };
    for (const auto& g : gevallen) {
        QProcess p;
        Start(p, g.argumenten);
        ASSERT_TRUE(p.waitForFinished(20000));
        const std::string wat = g.argumenten.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), g.status) << wat;
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(g.uit)) << wat;
        EXPECT_TRUE(p.readAllStandardError().startsWith(g.fout)) << wat;
    }
}

TEST(Bureaubladbestand, DeNaamVanHetVensterIsDieVanHetMenubestand)
{
    // The program reports this same constant as its desktop name, and desktops match a window to
    // its menu entry by it. Renaming either the constant or the file alone breaks that link.
    EXPECT_TRUE(QFile::exists(QStringLiteral(TR_SOURCE_DIR "/packaging/") + BureaubladNaam + ".desktop.in"));
}

TEST_F(Programma, TweeRunsTegelijkVerliezenElkaarsRecenteBestandenNiet)
{
    {
        // Gives the list an older entry from before both runs. The scope makes sure that it is in
        // the file before the first run starts.
        QSettings s(Conf(), QSettings::IniFormat);
        s.setValue("mru/1", "/eerder/oud.trfe");
    }
    // The first run opens one puzzle and stays open while a second run opens
    // another and closes; then the first closes too.
    QProcess eerste;
    Start(eerste, {kVoorbeelden + "huis.trfe"}, true);
    // Waiting for the report fixes the order: the first run has its puzzle open before the second
    // one starts.
    ASSERT_EQ(Verslag(eerste).at("puzzel"), "huis.trfe");
    QProcess tweede;
    Start(tweede, {kVoorbeelden + "tulp.trfe"});
    ASSERT_EQ(Verslag(tweede).at("puzzel"), "tulp.trfe");
    Klaar(tweede);
    {
        QSettings s(Conf(), QSettings::IniFormat);
        // The second run has ended and put its puzzle on top while the first is still open, so the
        // file now holds something newer than the first run read at its start.
        ASSERT_EQ(s.value("mru/1").toString(), kVoorbeelden + "tulp.trfe");
    }
    // Input on its standard input ends the first run's wait, and it goes on to close.
    eerste.write("\n");
    eerste.closeWriteChannel();
    Klaar(eerste);

    QSettings s(Conf(), QSettings::IniFormat);
    // The run that closes last puts its own puzzle in front of what the file holds by then:
    // huis.trfe, then tulp.trfe from the other run, then the old entry. Writing back only the list
    // it had read at its start would lose tulp.trfe.
    EXPECT_EQ(s.value("mru/1").toString(), kVoorbeelden + "huis.trfe");
    EXPECT_EQ(s.value("mru/2").toString(), kVoorbeelden + "tulp.trfe");
    EXPECT_EQ(s.value("mru/3").toString(), "/eerder/oud.trfe");
    // Three files give three entries, so moving huis.trfe to the front must not leave a second
    // copy further down.
    EXPECT_FALSE(s.contains("mru/4"));
}

}  // namespace
}  // namespace tr
