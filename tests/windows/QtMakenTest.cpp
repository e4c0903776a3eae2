// Making puzzles in the real window from start to end, as a user does it:
// the properties dialog filled in with keys, clues typed on the board, a
// picture drawn with the mouse, the solver's questions answered by clicking
// their buttons and the save dialog filled in by typing. Then the files on
// disk, byte for byte, and nothing left behind in the scratch folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NieuwVenster.h"
#include "commands/OplosCommando.h"
#include "app/QtInstellingen.h"
#include "files/PuzzelBestand.h"
#include "model/Palet.h"
#include "text/Bericht.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtKolomRijVenster.h"
#include "support/Plekken.h"

namespace tr {
namespace {

// The lines of a file as the writer ends them.
std::string Regels(std::initializer_list<const char*> regels)
{
    std::string uit;
    for (const char* r : regels) uit += std::string(r) + "\r\n";
    return uit;
}

std::string Inhoud(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return "<cannot read " + pad.toStdString() + ">";
    return f.readAll().toStdString();
}

QStringList Bestanden(const QString& map)
{
    return QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A user at the screen. Each step waits for the window it expects and acts
// on it; the steps run in turn while the command that opens those windows
// runs. An action is posted, so that the watching timer keeps ticking while
// the window the action opens runs its own event loop. A window that does
// not come is a failure, and whatever is open is then closed, so a failing
// test never hangs.
class Gebruiker {
public:
    explicit Gebruiker(THoofdForm& v) : v_(v)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Kijk(); });
    }

    // Fills in the properties dialog.
    void Eigenschappen(std::function<void(TKolomRijForm&)> doe)
    {
        stappen_.push_back({"the properties dialog", [](Gebruiker&) -> QWidget* {
                                return dynamic_cast<TKolomRijForm*>(QApplication::activeModalWidget());
                            },
                            [doe](QWidget* w) {
                                auto* d = static_cast<TKolomRijForm*>(w);
                                d->activateWindow();
                                EXPECT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }));
                                doe(*d);
                            }});
    }

    // Answers message `soort` (with its text argument) by clicking `knop`.
    void Antwoord(BerichtSoort soort, BerichtKnop knop, const std::string& t1 = {})
    {
        const std::string tekst = BerichtTekst(v_.toepassing().teksten, soort, t1).value_or("?");
        stappen_.push_back({"message " + std::to_string(soort),
                            [tekst](Gebruiker& g) -> QWidget* {
                                TBerichtForm* b = g.v_.berichtVenster();
                                return b->isVisible() && b->isModal() && b->Label()->text().toStdString() == tekst
                                           ? b
                                           : nullptr;
                            },
                            [knop](QWidget* w) {
                                QTest::mouseClick(static_cast<TBerichtForm*>(w)->Knop(knop), Qt::LeftButton);
                            }});
    }

    // Types `naam` over the name in the save dialog and presses Enter.
    void SlaOpAls(const QString& naam)
    {
        stappen_.push_back({"the save dialog", &Gebruiker::Bestandsdialoog, [this, naam](QWidget* w) {
                                auto* d = static_cast<QFileDialog*>(w);
                                mappen.push_back(d->directory().absolutePath());
                                if (bijBestandsdialoog) bijBestandsdialoog();
                                auto* veld = d->findChild<QLineEdit*>("fileNameEdit");
                                ASSERT_NE(veld, nullptr);
                                veld->setFocus();
                                QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
                                QTest::keyClicks(veld, naam);
                                QTest::keyClick(veld, Qt::Key_Return);
                            }});
    }

    // Clicks Cancel in the save dialog.
    void AnnuleerOpslaan()
    {
        stappen_.push_back({"the save dialog", &Gebruiker::Bestandsdialoog, [this](QWidget* w) {
                                if (bijBestandsdialoog) bijBestandsdialoog();
                                auto* knoppen = w->findChild<QDialogButtonBox*>("buttonBox");
                                ASSERT_NE(knoppen, nullptr);
                                QTest::mouseClick(knoppen->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                            }});
    }

    // Starts a command with `begin` (a key press or a click) and comes back
    // when it has ended; by then every step must have been taken.
    void Doe(const std::function<void()>& begin)
    {
        tikken_ = 0;
        getoond_.clear();
        timer_.start();
        begin();
        QApplication::processEvents();
        timer_.stop();
        for (const Stap& s : stappen_) ADD_FAILURE() << "never came: " << s.wat;
        stappen_.clear();
    }

    // Every modal message as it showed, in order.
    std::vector<std::string> berichten;
    // The folder each save dialog opened in.
    std::vector<QString> mappen;
    // Looks around while a save dialog is open, before it is answered.
    std::function<void()> bijBestandsdialoog;

private:
    struct Stap {
        std::string wat;
        std::function<QWidget*(Gebruiker&)> klaar;
        std::function<void(QWidget*)> doe;
    };

    QWidget* Bestandsdialoog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

    void Kijk()
    {
        TBerichtForm* b = v_.berichtVenster();
        const std::string tekst = b->isVisible() && b->isModal() ? b->Label()->text().toStdString() : "";
        if (!tekst.empty() && tekst != getoond_) berichten.push_back(tekst);
        getoond_ = tekst;
        if (bezig_) return;

        if (!stappen_.empty()) {
            if (QWidget* w = stappen_.front().klaar(*this)) {
                auto doe = stappen_.front().doe;
                stappen_.pop_front();
                tikken_ = 0;
                bezig_ = true;
                QTimer::singleShot(0, w, [this, doe, w] {
                    bezig_ = false;
                    doe(w);
                });
                return;
            }
        }
        // A modal window the script does not expect, or one that never
        // comes: stop waiting and close what is open.
        QWidget* open = QApplication::activeModalWidget();
        const bool onverwacht = open && stappen_.empty();
        if (onverwacht || ++tikken_ > 1000) {
            ADD_FAILURE() << (stappen_.empty() ? std::string("unexpected window")
                                                : "waited in vain for " + stappen_.front().wat)
                          << (tekst.empty() ? "" : ": " + tekst);
            stappen_.clear();
            if (b->isVisible() && b->isModal()) {
                for (BerichtKnop k : {BerichtKnop::Annuleer, BerichtKnop::Ok, BerichtKnop::Nee})
                    if (QPushButton* knop = b->Knop(k); knop && knop->isVisible()) {
                        knop->click();
                        break;
                    }
            } else if (auto* d = qobject_cast<QDialog*>(open)) {
                d->reject();
            }
        }
    }

    THoofdForm& v_;
    QTimer timer_;
    std::deque<Stap> stappen_;
    int tikken_ = 0;
    bool bezig_ = false;
    std::string getoond_;  // the message open at the last tick
};

struct Maken : ::testing::Test {
    QTemporaryDir map;   // the settings and the user's puzzles
    QTemporaryDir temp;  // what TEMP names
    QByteArray oudeTemp;
    bool hadTemp = false;
    QString puzzels;
    std::unique_ptr<THoofdForm> v;
    std::unique_ptr<Gebruiker> gebruiker;

    void SetUp() override
    {
        hadTemp = qEnvironmentVariableIsSet("TEMP");
        oudeTemp = qgetenv("TEMP");
        qputenv("TEMP", temp.path().toLocal8Bit());
        puzzels = map.filePath("puzzels");
        ASSERT_TRUE(QDir().mkpath(puzzels));
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
        // Empty puzzles are saved in the user's own folder.
        t().instellingen.RecentEmpty = puzzels.toStdString() + "/";
        gebruiker = std::make_unique<Gebruiker>(*v);
    }
    void TearDown() override
    {
        EXPECT_EQ(Bestanden(temp.path()), QStringList()) << "a scratch file was left behind";
        gebruiker.reset();
        v.reset();
        if (hadTemp) qputenv("TEMP", oudeTemp);
        else qunsetenv("TEMP");
    }

    Toepassing& t() { return v->toepassing(); }
    Puzzel& p() { return t().puzzel; }
    BordVlak* vlak() { return v->bordVlak(); }

    // A key combination of the main window, pressed once it is active again.
    void Sneltoets(Qt::Key toets, Qt::KeyboardModifiers mod = Qt::ControlModifier)
    {
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return v->isActiveWindow(); }));
        gebruiker->Doe([&] {
            QWidget* w = QApplication::focusWidget();
            QTest::keyClick(w ? w : v.get(), toets, mod);
        });
    }

    // Chooses the menu item of `c` with the keyboard: Alt and the menu's
    // underlined letter, then the item's.
    void KiesMetToetsen(Commando c)
    {
        auto letter = [](const QString& tekst) {
            const qsizetype i = tekst.indexOf('&');
            return static_cast<Qt::Key>(i >= 0 && i + 1 < tekst.size() ? tekst.at(i + 1).toUpper().unicode() : 0);
        };
        QAction* a = v->actie(c);
        ASSERT_TRUE(a->isEnabled());
        // The menu of the menu bar that holds the item: Alt opens only those.
        QMenu* menu = nullptr;
        for (QAction* titel : v->menuBar()->actions())
            if (titel->menu() && titel->menu()->actions().contains(a)) menu = titel->menu();
        ASSERT_NE(menu, nullptr);
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return v->isActiveWindow(); }));
        QTest::keyClick(v.get(), letter(menu->title()), Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        gebruiker->Doe([&] { QTest::keyClick(menu, letter(a->text())); });
    }

    // Keys on the board as a user types them: a digit is its key, > < ^ v
    // the arrows, X switches strips, A B C pick the colour, - is Delete.
    void Typ(const std::string& toetsen)
    {
        // A dialog over the window has gone; the desktop gives the window
        // back the keyboard, which the offscreen platform leaves to us.
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return v->isActiveWindow(); }));
        QWidget* f = QApplication::focusWidget();
        ASSERT_EQ(f, vlak()) << "the keys would not reach the board but "
                             << (f ? f->metaObject()->className() + (" " + f->objectName().toStdString()) : "nothing");
        for (char c : toetsen) {
            Qt::Key k;
            switch (c) {
            case '>': k = Qt::Key_Right; break;
            case '<': k = Qt::Key_Left; break;
            case '^': k = Qt::Key_Up; break;
            case 'v': k = Qt::Key_Down; break;
            case '-': k = Qt::Key_Delete; break;
            default: k = static_cast<Qt::Key>(c); break;  // digits and capitals are their own key codes
            }
            QTest::keyClick(QApplication::focusWidget(), k);
        }
        QApplication::processEvents();
    }

    // The centre of cell (rij, kolom) in the board area.
    QPoint Vak(int rij, int kolom)
    {
        const Plek c = VakPlek(p(), t().weergave, rij, kolom);
        const int h = t().weergave.VakGrootte / 2;
        return vlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h);
    }

    // Draws with the left button through the cells in `pad`: pressed on the
    // first, moved over the others, released on the last.
    void Teken(std::initializer_list<std::pair<int, int>> pad)
    {
        const auto eerste = *pad.begin();
        QTest::mousePress(vlak(), Qt::LeftButton, {}, Vak(eerste.first, eerste.second));
        QPoint laatste = Vak(eerste.first, eerste.second);
        for (auto [r, k] : pad) {
            laatste = Vak(r, k);
            QTest::mouseMove(vlak(), laatste);
        }
        QTest::mouseRelease(vlak(), Qt::LeftButton, {}, laatste);
        QApplication::processEvents();
    }

    void KlikKnop(Knop k)
    {
        QWidget* knop = v->puzzelBalk()->widgetForAction(v->knopActie(k));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The cells as letters, row by row: A B C, . white, x a dot.
    std::string Plaatje()
    {
        std::string uit;
        for (int r = 1; r <= p().Rijen; ++r) {
            if (r > 1) uit += '/';
            for (int k = 1; k <= p().Kolommen; ++k) uit += ".ABCx."[Nummer(p().Vak(r, k).Kleur) % 6];
        }
        return uit;
    }
    std::string Voorbeeld()
    {
        std::string uit;
        for (std::size_t i = 0; i < p().Voorbeeld.size(); ++i) {
            if (i > 0 && i % p().Kolommen == 0) uit += '/';
            uit += ".ABCx."[Nummer(p().Voorbeeld[i].Kleur) % 6];
        }
        return uit;
    }

    // The colour buttons of the puzzle tool bar: which show, and their swatches.
    std::vector<int> KleurKnoppen()
    {
        std::vector<int> uit;
        for (Knop k : {Knop::KleurA, Knop::KleurB, Knop::KleurC}) {
            QAction* a = v->knopActie(k);
            uit.push_back(a->isVisible() ? a->data().toInt() : -1);
        }
        return uit;
    }

    // Ctrl+N: a clue puzzle "Letter" of 5 x 5 with at most two numbers a
    // line, colour A red (list item 6) and no other colours.
    void NieuwePuzzel()
    {
        gebruiker->Eigenschappen([](TKolomRijForm& d) {
            QTest::keyClicks(d.focusWidget(), "Letter");
            for (const char* getal : {"5", "5", "2", "2"}) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(d.focusWidget(), getal);
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(d.focusWidget(), Qt::Key_Home);
            for (int i = 0; i < 6; ++i) QTest::keyClick(d.focusWidget(), Qt::Key_Down);
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        });
        Sneltoets(Qt::Key_N);
        ASSERT_EQ(t().weergave.Modus, Modus::Invoeren);
    }

    // Ctrl+D: a design "Vlag" of 5 columns and 4 rows in black (A), red (B,
    // item 7 of its list) and orange (C, item 19), then the picture
    //   . . . . .
    //   A A B C C
    //   A B B B C
    //   . . B . .
    // drawn with B chosen by its key, C by its button and A by its key.
    void TekenOntwerp()
    {
        gebruiker->Eigenschappen([](TKolomRijForm& d) {
            QTest::keyClicks(d.focusWidget(), "Vlag");
            for (const char* getal : {"5", "4"}) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(d.focusWidget(), getal);
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);  // colour A stays black
            for (int item : {7, 19}) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                QTest::keyClick(d.focusWidget(), Qt::Key_Home);
                for (int i = 0; i < item; ++i) QTest::keyClick(d.focusWidget(), Qt::Key_Down);
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        });
        Sneltoets(Qt::Key_D);
        ASSERT_EQ(t().weergave.Modus, Modus::Ontwerpen);
        ASSERT_EQ(p().Kolommen, 5);
        ASSERT_EQ(p().Rijen, 4);

        Teken({{2, 1}});  // the first click puts the keyboard on the board
        Typ("B");
        Teken({{2, 3}, {3, 3}, {4, 3}});
        Teken({{3, 2}});
        Teken({{3, 4}});
        KlikKnop(Knop::KleurC);
        Teken({{2, 4}, {2, 5}, {3, 5}});
        Typ("A");
        Teken({{2, 2}});
        Teken({{3, 1}});
        ASSERT_EQ(Plaatje(), ontwerp);
    }
    const std::string ontwerp = "...../AABCC/ABBBC/..B..";
};

TEST_F(Maken, OpHetBordGetypteGetallenWordenVolgensHetFormaatBewaardEnTeruggelezenOmOpTeLossen)
{
    QStringList kladTijdensOpslaan;
    gebruiker->bijBestandsdialoog = [&] { kladTijdensOpslaan = Bestanden(temp.path()); };
    NieuwePuzzel();
    // The letter A:   . # # # .     rows 3, 1 1, 5, 1 1, 1 1
    //                 # . . . #     columns 4, 1 1, 1 1, 1 1, 4
    //                 # # # # #
    //                 # . . . #
    //                 # . . . #
    // Rows from the cursor on the first row's slot next to the grid, the
    // numbers of a row set against the grid; a 7 typed by mistake is deleted.
    Typ("3>1>1>>7-5>1>1>1>1");
    Typ("X4v1v1v1v1v1v1vv4");
    gebruiker->SlaOpAls("letter");
    Sneltoets(Qt::Key_S);

    const QString pad = puzzels + "/letter.trfe";
    EXPECT_EQ(Inhoud(pad), Regels({"Version=01", "PuzzleEmpty=true", "Example=false", "ColourA=249", "ColourB=-1",
                                   "ColourC=-1", "Row=5", "Column=5", "[Numbers]",
                                   // rows
                                   "A3", "R", "A1", "A1", "R", "A5", "R", "A1", "A1", "R", "A1", "A1", "R",
                                   // columns
                                   "A4", "R", "A1", "A1", "R", "A1", "A1", "R", "A1", "A1", "R", "A4", "R"}));
    EXPECT_EQ(gebruiker->berichten, std::vector<std::string>{}) << "the clues pass every check";
    // The checked clues waited in the scratch folder, under a name of their own.
    ASSERT_EQ(kladTijdensOpslaan.size(), 1);
    EXPECT_TRUE(kladTijdensOpslaan[0].startsWith("tegelraadsel-")) << kladTijdensOpslaan[0].toStdString();
    EXPECT_EQ(gebruiker->mappen, (std::vector<QString>{puzzels}));
    EXPECT_EQ(Bestanden(puzzels), QStringList{"letter.trfe"});

    EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p().BestandPad + p().BestandNaam + p().BestandExtensie, pad.toStdString());
    EXPECT_EQ(p().BestandSoort, BestandSoort::Leeg);
    EXPECT_EQ(p().Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(p().Rijen, 5);
    EXPECT_EQ(p().AantalGetalVakken(), 16u) << "the compact clue list of the file";
    EXPECT_TRUE(v->windowTitle().endsWith(" - letter.trfe")) << v->windowTitle().toStdString();

    // Back to the clues from the Edit menu, two changed, and Ctrl+S writes
    // them over the same file without asking for a name.
    gebruiker->Eigenschappen([](TKolomRijForm& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); });
    KiesMetToetsen(Commando::GegevensAanpassen);
    ASSERT_EQ(t().weergave.Modus, Modus::Invoeren);
    Typ("1<1X3");  // row 1 becomes 1 1, column 1 becomes 3
    Sneltoets(Qt::Key_S);
    EXPECT_EQ(Inhoud(pad), Regels({"Version=01", "PuzzleEmpty=true", "Example=false", "ColourA=249", "ColourB=-1",
                                   "ColourC=-1", "Row=5", "Column=5", "[Numbers]",
                                   // rows
                                   "A1", "A1", "R", "A1", "A1", "R", "A5", "R", "A1", "A1", "R", "A1", "A1", "R",
                                   // columns
                                   "A3", "R", "A1", "A1", "R", "A1", "A1", "R", "A1", "A1", "R", "A4", "R"}));
    EXPECT_EQ(gebruiker->mappen.size(), 1u) << "no second save dialog";
    EXPECT_EQ(Bestanden(puzzels), QStringList{"letter.trfe"});
    EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p().AantalGetalVakken(), 17u);
}

TEST_F(Maken, EenGetekendOntwerpWordtGetestBijgesnedenBewaardEnOpgelost)
{
    TekenOntwerp();
    EXPECT_EQ(KleurKnoppen(), (std::vector<int>{AfbeeldingVanKleur(PaletZwart),
                                                AfbeeldingVanKleur(*PositieNaarPuzzelKleur(6)),
                                                AfbeeldingVanKleur(*PositieNaarPuzzelKleur(18))}));

    gebruiker->Antwoord(BerichtOntwerpOpgelost, BerichtKnop::Ja);   // solved: save it?
    gebruiker->Antwoord(BerichtLegeRand, BerichtKnop::Nee);  // the empty border row goes
    gebruiker->SlaOpAls("vlag");
    Sneltoets(Qt::Key_F9, Qt::NoModifier);

    const QString pad = puzzels + "/vlag.trfe";
    // Orange has a file code from 10 up, which needs version 02.
    EXPECT_EQ(Inhoud(pad), Regels({"Version=02", "PuzzleEmpty=true", "Example=true", "ColourA=0", "ColourB=249",
                                   "ColourC=10", "Row=3", "Column=5", "[Numbers]",
                                   // rows
                                   "A2", "B1", "C2", "R", "A1", "B3", "C1", "R", "B1", "R",
                                   // columns
                                   "A2", "R", "A1", "B1", "R", "B3", "R", "C1", "B1", "R", "C2", "R",
                                   // the picture without its empty first row
                                   "[Example]", "A", "A", "B", "C", "C", "A", "B", "B", "B", "C", "W", "W", "B", "W",
                                   "W"}));
    EXPECT_EQ(Bestanden(puzzels), QStringList{"vlag.trfe"});
    EXPECT_EQ(gebruiker->mappen, (std::vector<QString>{puzzels}));

    // Read back as an empty puzzle to solve, the file its own.
    EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p().BestandPad + p().BestandNaam + p().BestandExtensie, pad.toStdString());
    EXPECT_EQ(Plaatje(), "...../...../.....");
    EXPECT_EQ(Voorbeeld(), "AABCC/ABBBC/..B..");

    gebruiker->Antwoord(BerichtOpgelost, BerichtKnop::Ok);
    Sneltoets(Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(Plaatje(), "AABCC/ABBBC/xxBxx");
}

// A typed puzzle has no solution of its own: Ctrl+F9 solves it completely,
// says how hard it is and keeps the solution as its example.
TEST_F(Maken, VolledigOplossenGeeftEenGetyptePuzzelZijnOplossing)
{
    NieuwePuzzel();
    Typ("3>1>1>>5>1>1>1>1");
    Typ("X4v1v1v1v1v1v1vv4");
    gebruiker->SlaOpAls("letter");
    Sneltoets(Qt::Key_S);
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    ASSERT_FALSE(p().VoorbeeldAanwezig);

    // Line logic leaves the top corners open: trying out a cell decides them.
    gebruiker->Antwoord(BerichtVolledigUniek, BerichtKnop::Ok, MoeilijkheidNaam(t().teksten, 3));
    Sneltoets(Qt::Key_F9);
    EXPECT_EQ(Plaatje(), "xAAAx/AxxxA/AAAAA/AxxxA/AxxxA");
    EXPECT_TRUE(p().VoorbeeldAanwezig);
    EXPECT_EQ(Voorbeeld(), ".AAA./A...A/AAAAA/A...A/A...A");
    EXPECT_TRUE(t().weergave.CommandoAan[static_cast<int>(Commando::ToonOplossing)]);
    EXPECT_TRUE(t().weergave.CommandoAan[static_cast<int>(Commando::ZoekFouten)]);
    EXPECT_EQ(Bestanden(puzzels), QStringList{"letter.trfe"});
    EXPECT_NE(Inhoud(puzzels + "/letter.trfe").find("Example=false"), std::string::npos)
        << "nothing is written until the user saves";
}

// Every way out of saving a design before the file is written leaves the
// design as it was drawn, its colours and buttons too, and writes nothing.
TEST_F(Maken, HetBewarenVanEenOntwerpAnnulerenHoudtHetOntwerp)
{
    TekenOntwerp();
    const std::vector<int> knoppen = KleurKnoppen();
    const Puzzel getekend = p();

    struct Geval {
        const char* wat;
        Qt::Key toets;
        Qt::KeyboardModifiers mod;
        bool vraagOpslaan;       // the test asks 931 first
        BerichtKnop randen;      // the answer to 930
        bool dialoog;            // the save dialog comes, and is cancelled
    };
    const Geval gevallen[] = {
        {"test, Annuleer at the border question", Qt::Key_F9, Qt::NoModifier, true, BerichtKnop::Annuleer, false},
        {"test, the save dialog cancelled", Qt::Key_F9, Qt::NoModifier, true, BerichtKnop::Nee, true},
        {"Ctrl+S, Annuleer at the border question", Qt::Key_S, Qt::ControlModifier, false, BerichtKnop::Annuleer,
         false},
        {"Ctrl+S, the save dialog cancelled", Qt::Key_S, Qt::ControlModifier, false, BerichtKnop::Nee, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (g.vraagOpslaan) gebruiker->Antwoord(BerichtOntwerpOpgelost, BerichtKnop::Ja);
        gebruiker->Antwoord(BerichtLegeRand, g.randen);
        if (g.dialoog) gebruiker->AnnuleerOpslaan();
        Sneltoets(g.toets, g.mod);

        EXPECT_EQ(t().weergave.Modus, Modus::Ontwerpen);
        EXPECT_EQ(p().Kolommen, 5);
        EXPECT_EQ(p().Rijen, 4);
        EXPECT_EQ(Plaatje(), ontwerp);
        EXPECT_EQ(p().KleurA, getekend.KleurA);
        EXPECT_EQ(p().KleurB, getekend.KleurB);
        EXPECT_EQ(p().KleurC, getekend.KleurC);
        EXPECT_EQ(KleurKnoppen(), knoppen);
        EXPECT_EQ(p().AantalGetalVakken(), 9u) << "a header box for every line again";
        EXPECT_EQ(Bestanden(puzzels), QStringList());
    }
    // Still a design to draw on: the left button paints colour A.
    Teken({{1, 1}});
    EXPECT_EQ(p().Vak(1, 1).Kleur, VakInhoud::A);
}

// Two cells on a diagonal have two solutions, which line logic cannot choose
// between: Ja goes back to the drawing, Nee leaves the puzzle to solve by hand.
TEST_F(Maken, EenOntwerpDatDeOplosserNietOplostGaatTerugOfWordtMetDeHandOpgelost)
{
    struct Geval {
        BerichtKnop antwoord;
        Modus modus;
        std::string plaatje;
    };
    // Solving mode first: a new design is not offered while designing.
    const Geval gevallen[] = {
        {BerichtKnop::Nee, Modus::Oplossen, "../.."},
        {BerichtKnop::Ja, Modus::Ontwerpen, "A./.A"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.modus));
        // the last one is not kept
        if (p().Gewijzigd == Bewaarstaat::Veranderd) gebruiker->Antwoord(BerichtEerstOpslaan, BerichtKnop::Nee);
        gebruiker->Eigenschappen([](TKolomRijForm& d) {
            for (const char* getal : {"2", "2"}) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(d.focusWidget(), getal);
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        });
        Sneltoets(Qt::Key_D);
        ASSERT_EQ(t().weergave.Modus, Modus::Ontwerpen);
        Teken({{1, 1}});
        Teken({{2, 2}});
        const std::vector<int> knoppen = KleurKnoppen();

        // Line logic is stuck, and the full solver finds the other diagonal.
        gebruiker->Antwoord(BerichtOntwerpMeerdere, g.antwoord, "4");
        Sneltoets(Qt::Key_F9, Qt::NoModifier);
        EXPECT_EQ(t().weergave.Modus, g.modus);
        EXPECT_EQ(Plaatje(), g.plaatje);
        EXPECT_EQ(KleurKnoppen(), knoppen);
        EXPECT_EQ(Bestanden(puzzels), QStringList());
        EXPECT_EQ(Bestanden(temp.path()), QStringList()) << "the test's file went";
        if (g.modus == Modus::Ontwerpen) {
            // The cells in which the two solutions differ are marked until the next change.
            EXPECT_EQ(t().weergave.OntwerpVerschillen, (std::vector<int>{1, 2, 3, 4}));
            Teken({{1, 2}});
            EXPECT_TRUE(t().weergave.OntwerpVerschillen.empty());
        }
    }
}

TEST_F(Maken, GetallenDieMeerVakkenVragenDanHunRijWordenGetyptMaarNietBewaardAlsDeGebruikerStopt)
{
    NieuwePuzzel();
    // 3 and 2 of one colour need 3 + 1 + 2 = 6 cells; the row has 5.
    Typ("<3>2");
    const std::vector<TGetalVak> getypt = p().GetalVakken;
    ASSERT_EQ(getypt[0].Tekst, "3");
    ASSERT_EQ(getypt[1].Tekst, "2");

    struct Geval {
        const char* wat;
        BerichtKnop antwoord;  // to message 934
        bool dialoog;          // the save dialog comes, and is cancelled
    };
    const Geval gevallen[] = {
        {"Nee to the message", BerichtKnop::Nee, false},
        {"Ja, then the save dialog cancelled", BerichtKnop::Ja, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        gebruiker->berichten.clear();
        gebruiker->Antwoord(BerichtRijTeKort, g.antwoord, "1");
        if (g.dialoog) gebruiker->AnnuleerOpslaan();
        Sneltoets(Qt::Key_S);

        EXPECT_EQ(gebruiker->berichten.size(), 1u);
        EXPECT_EQ(t().weergave.Modus, Modus::Invoeren);
        ASSERT_EQ(p().AantalGetalVakken(), getypt.size());
        for (std::size_t i = 0; i < getypt.size(); ++i) {
            EXPECT_EQ(p().GetalVakken[i].Tekst, getypt[i].Tekst) << i;
            EXPECT_EQ(p().GetalVakken[i].Kleur, getypt[i].Kleur) << i;
        }
        EXPECT_EQ(p().Gewijzigd, Bewaarstaat::Veranderd);
        EXPECT_EQ(Bestanden(puzzels), QStringList());
    }
    // The typing goes on where it was.
    Typ("-1");
    EXPECT_EQ(p().GetalVakken[1].Tekst, "1");
}

}  // namespace
}  // namespace tr
