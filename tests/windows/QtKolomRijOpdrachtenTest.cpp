// The commands that use the properties dialog, through the real main window:
// keys and clicks on the window, the dialog and the messages over it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <typeinfo>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "model/Palet.h"
#include "text/Bericht.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtHelpVenster.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtKolomRijVenster.h"

namespace tr {
namespace {

// Runs `stap` on the modal window of type W as soon as it shows. What the
// step leaves open is closed after it, so a failing test cannot hang.
// The wait ends with `ouder`.
template <class W>
void BijModaal(QObject* ouder, std::function<void(W&)> stap, int pogingen = 200)
{
    QTimer::singleShot(pogingen == 200 ? 0 : 5, ouder, [ouder, stap, pogingen] {
        auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) {
            if (pogingen > 0) BijModaal<W>(ouder, stap, pogingen - 1);
            else ADD_FAILURE() << "no " << typeid(W).name() << " showed";
            return;
        }
        // Keys go where a user's would: into the active window.
        // Activation arrives as an event of its own.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
        stap(*w);
        if (!w->isVisible()) return;
        ADD_FAILURE() << typeid(W).name() << " left open";
        if (auto* d = qobject_cast<TKolomRijForm*>(w)) d->reject();
        else w->done(0);
    });
}

void Typ(QDialog& d, const QString& tekst) { QTest::keyClicks(d.focusWidget(), tekst); }
void Toets(QDialog& d, Qt::Key toets, int keer = 1)
{
    for (int i = 0; i < keer; ++i) QTest::keyClick(d.focusWidget(), toets);
}
QString Veld(QDialog& d, const char* naam) { return d.findChild<QLineEdit*>(naam)->text(); }

struct KolomRijOpdrachten : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    void SetUp() override
    {
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
    }
    Toepassing& t() { return v->toepassing(); }

    // Ctrl+N: "Molen", 5 columns, 4 rows, maxima 2 and 3; colour A red
    // (list item 6), B green (item 10 of list B), C red as well.
    void NieuwePuzzel()
    {
        BijModaal<TKolomRijForm>(v.get(), [](TKolomRijForm& d) {
            Typ(d, "Molen");
            for (const char* getal : {"5", "4", "2", "3"}) {
                Toets(d, Qt::Key_Tab);
                Typ(d, getal);
            }
            Toets(d, Qt::Key_Tab);
            Toets(d, Qt::Key_Home);
            Toets(d, Qt::Key_Down, 6);
            Toets(d, Qt::Key_Tab);
            Toets(d, Qt::Key_Home);
            Toets(d, Qt::Key_Down, 10);
            Toets(d, Qt::Key_Tab);
            Toets(d, Qt::Key_Home);
            Toets(d, Qt::Key_Down, 7);
            Toets(d, Qt::Key_Return);
        });
        Sneltoets(Qt::Key_N);
    }

    // A shortcut of the main window, pressed once it is active again.
    void Sneltoets(Qt::Key toets)
    {
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return v->isActiveWindow(); }));
        QTest::keyClick(v.get(), toets, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Clicks the item of `c` in its menu, as a user does.
    void KiesUitMenu(Commando c)
    {
        QAction* a = v->actie(c);
        ASSERT_TRUE(a->isEnabled());
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        ASSERT_NE(menu, nullptr);
        menu->popup(v->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        QApplication::processEvents();
    }
};

TEST_F(KolomRijOpdrachten, CtrlNMaaktEenGetallenroosterMetDeCursorOpDeLaatsteSleufVanDeEersteRij)
{
    NieuwePuzzel();
    const Puzzel& p = t().puzzel;
    const Weergave& w = t().weergave;
    EXPECT_EQ(w.Modus, Modus::Invoeren);
    EXPECT_EQ(p.BestandNaam, "Molen");
    EXPECT_EQ(p.Kolommen, 5);
    EXPECT_EQ(p.Rijen, 4);
    EXPECT_EQ(p.MaxKolom, 2);
    EXPECT_EQ(p.MaxRij, 3);
    EXPECT_EQ(p.KleurA, *PositieNaarPuzzelKleur(6));
    EXPECT_EQ(p.KleurB, *PositieNaarPuzzelKleur(9));
    EXPECT_EQ(p.KleurC, PaletGeen);  // the same as A, so dropped
    EXPECT_FALSE(v->knopActie(Knop::KleurC)->isVisible());
    EXPECT_TRUE(v->knopActie(Knop::KleurB)->isVisible());
    EXPECT_EQ(w.HuidigVak, 3);
    EXPECT_EQ(w.SelectieSoort, LijnSoort::Rijen);
    EXPECT_EQ(w.DialoogSoort, DialoogSoort::Geen);
    EXPECT_FALSE(v->bordBeeld().isNull());
    EXPECT_TRUE(v->windowTitle().contains("Molen"));
}

TEST_F(KolomRijOpdrachten, EenGeweigerdeInvoerToontZijnBerichtEnDeDialoogOpnieuwOpHetGeweigerdeVeld)
{
    QString bericht;
    int help = 0;
    QString rijen, naam;
    bool focusOpRijen = false;
    BijModaal<TKolomRijForm>(v.get(), [&](TKolomRijForm& d) {
        Typ(d, "Molen");
        Toets(d, Qt::Key_Tab, 2);
        Typ(d, "81");
        BijModaal<TBerichtForm>(v.get(), [&](TBerichtForm& b) {
            bericht = b.Label()->text();
            help = b.HelpContext();
            QTest::mouseClick(b.Knop(BerichtKnop::Ok), Qt::LeftButton);
        });
        Toets(d, Qt::Key_Enter);
        // Shown again after the message.
        BijModaal<TKolomRijForm>(v.get(), [&](TKolomRijForm& d) {
            rijen = Veld(d, "RijEdit");
            naam = Veld(d, "NaamEdit");
            focusOpRijen = d.focusWidget() == d.findChild<QLineEdit*>("RijEdit");
            Toets(d, Qt::Key_Escape);
        });
    });
    Sneltoets(Qt::Key_N);

    EXPECT_EQ(bericht.toStdString(), BerichtTekst(t().teksten, BerichtRijenTeGroot, "80").value_or("?"));
    EXPECT_EQ(help, 214);
    EXPECT_EQ(rijen, "1");
    EXPECT_EQ(naam, "Molen");
    EXPECT_TRUE(focusOpRijen);
    // Cancelled: nothing was made.
    EXPECT_EQ(t().weergave.Modus, Modus::GeenPuzzel);
    EXPECT_EQ(t().weergave.DialoogSoort, DialoogSoort::Geen);
}

TEST_F(KolomRijOpdrachten, CtrlDMaaktEenOntwerpEnZijnDialoogHelptMetOntwerpOnderwerpen)
{
    std::vector<QString> paginas;
    bool maximaVerborgen = false;
    bool helpBijDialoog = false;
    BijModaal<TKolomRijForm>(v.get(), [&](TKolomRijForm& d) {
        maximaVerborgen = !d.findChild<QWidget*>("MaxRijEdit")->isVisible();
        auto pagina = [&] {
            paginas.push_back(v->helpVenster() ? v->helpVenster()->browser()->source().fileName() : QString());
        };
        Toets(d, Qt::Key_Tab);
        Toets(d, Qt::Key_F1);
        pagina();
        Typ(d, "7");
        Toets(d, Qt::Key_Tab);
        Typ(d, "6");
        QTest::mouseClick(d.findChild<QPushButton*>("HelpButton"), Qt::LeftButton);
        pagina();
        // The help belongs to the dialog while it is open, or the dialog
        // would block it: it could be seen but not scrolled or followed.
        helpBijDialoog = v->helpVenster() && v->helpVenster()->parentWidget() == &d;
        QTest::mouseClick(d.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    });
    Sneltoets(Qt::Key_D);
    EXPECT_TRUE(helpBijDialoog);
    ASSERT_NE(v->helpVenster(), nullptr);
    EXPECT_EQ(v->helpVenster()->parentWidget(), v.get()) << "back with the main window when the dialog closes";
    EXPECT_TRUE(v->helpVenster()->isVisible());

    EXPECT_TRUE(maximaVerborgen);
    EXPECT_EQ(paginas, (std::vector<QString>{"9.html", "31.html"}));
    EXPECT_EQ(t().weergave.Modus, Modus::Ontwerpen);
    EXPECT_EQ(t().puzzel.Kolommen, 7);
    EXPECT_EQ(t().puzzel.Rijen, 6);
    EXPECT_EQ(t().puzzel.AantalVakken(), 42u);
}

TEST_F(KolomRijOpdrachten, HetMenuBewerkenOpentDeDialoogOpnieuwMetDeWaardenVanDePuzzel)
{
    NieuwePuzzel();
    ASSERT_EQ(t().weergave.Modus, Modus::Invoeren);

    std::vector<QString> gezien;
    std::vector<int> kleuren;
    int help = 0;
    BijModaal<TKolomRijForm>(v.get(), [&](TKolomRijForm& d) {
        for (const char* veld : {"NaamEdit", "KolomEdit", "RijEdit", "MaxKolomEdit", "MaxRijEdit"})
            gezien.push_back(Veld(d, veld));
        for (const char* lijst : {"ComboBoxA", "ComboBoxB", "ComboBoxC"})
            kleuren.push_back(d.findChild<QComboBox*>(lijst)->currentIndex());
        help = d.HelpContext();
        Toets(d, Qt::Key_Up);  // the focus is on the columns
        Toets(d, Qt::Key_Return);
    });
    KiesUitMenu(Commando::GegevensAanpassen);
    EXPECT_EQ(gezien, (std::vector<QString>{"Molen", "5", "4", "2", "3"}));
    EXPECT_EQ(kleuren, (std::vector<int>{6, 10, 0}));
    EXPECT_EQ(help, 21);
    EXPECT_EQ(t().weergave.Modus, Modus::Invoeren);
    EXPECT_EQ(t().puzzel.Kolommen, 6);

    // A design, then its own command.
    BijModaal<TKolomRijForm>(v.get(), [](TKolomRijForm& d) {
        Toets(d, Qt::Key_Tab);
        Typ(d, "3");
        Toets(d, Qt::Key_Tab);
        Typ(d, "2");
        Toets(d, Qt::Key_Return);
    });
    BijModaal<TBerichtForm>(v.get(), [](TBerichtForm& b) { b.Knop(BerichtKnop::Nee)->click(); });  // not saved
    Sneltoets(Qt::Key_D);
    ASSERT_EQ(t().weergave.Modus, Modus::Ontwerpen);

    gezien.clear();
    bool maximaVerborgen = false;
    BijModaal<TKolomRijForm>(v.get(), [&](TKolomRijForm& d) {
        for (const char* veld : {"KolomEdit", "RijEdit"}) gezien.push_back(Veld(d, veld));
        maximaVerborgen = !d.findChild<QWidget*>("MaxKolomEdit")->isVisible();
        help = d.HelpContext();
        Toets(d, Qt::Key_Tab);  // to the rows
        Typ(d, "4");
        Toets(d, Qt::Key_Return);
    });
    KiesUitMenu(Commando::OntwerpAanpassen);
    EXPECT_EQ(gezien, (std::vector<QString>{"3", "2"}));
    EXPECT_TRUE(maximaVerborgen);
    EXPECT_EQ(help, 31);
    EXPECT_EQ(t().weergave.Modus, Modus::Ontwerpen);
    EXPECT_EQ(t().puzzel.Rijen, 4);
    EXPECT_EQ(t().puzzel.AantalVakken(), 12u);
}

}  // namespace
}  // namespace tr
