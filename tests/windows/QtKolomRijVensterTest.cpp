// The properties dialog on its own: real widgets on the offscreen platform,
// filled in and closed with real key and mouse events while it runs modally.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "model/Palet.h"
#include "text/Taal.h"
#include "windows/QtKolomRijVenster.h"

namespace tr {
namespace {

// Builds a new table per call, so a test may overwrite an entry without touching another test's
// texts. The library is looked for in the build directory unless `map` names another place. The
// result of LaadTaal is not looked at here: one test passes a folder that does not exist, on
// purpose, and a test that needs real texts has to check for them itself.
Teksten LaadTeksten(int taal, const std::string& map = TR_BIN_DIR)
{
    Teksten t;
    t.Taal = static_cast<std::uint8_t>(taal);
    LaadTaal(t, taal, map);
    return t;
}

// Searches the whole widget tree under `d` by object name and type. A wrong name or type is
// reported with the name but still returns null, so the names used in these tests must stay equal
// to the object names the dialog sets.
template <class W>
W* Deel(const QWidget& d, const char* naam)
{
    W* w = d.findChild<W*>(naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

// The result of one run of Toon: what the dialog answered, and the contents of its controls as it
// closed. `velden` is filled after a cancel too, whereas `okMet` then stays empty, because the
// check runs for an Ok press only.
struct Showing {
    DialoogUitkomst antwoord = DialoogUitkomst::Annuleer;
    EigenschappenVelden velden;
    std::vector<EigenschappenVelden> okMet;  // what each Ok press handed to the check
};

// Shows the dialog modally and runs `handelingen` as soon as it is open; the
// check answers `okAntwoord` to every Ok press.
Showing Toon(TKolomRijForm& d, const EigenschappenVraag& vraag, const std::function<void()>& handelingen,
             DialoogUitkomst okAntwoord = DialoogUitkomst::Ok)
{
    // The lambdas below hold `s`, `open` and `handelingen` by reference. That works because d.Toon
    // returns only once the dialog has closed, so these are still there when the timer and the
    // check use them.
    Showing s;
    bool open = false;
    // d.Toon blocks, so the steps have to be queued before it. The zero timer goes off in the
    // dialog's own event loop, which is when the dialog is open and can take keys and clicks.
    QTimer::singleShot(0, &d, [&] {
        open = QApplication::activeModalWidget() == &d && d.isVisible();
        handelingen();
        // Whatever the steps left open is cancelled, so a failing test ends.
        if (d.isVisible()) d.reject();
    });
    // The check keeps a copy of what it was handed and then gives the fixed answer. With Opnieuw
    // the dialog closes as well, leaving it to the caller to show it again, so one call of Toon is
    // one showing.
    s.antwoord = d.Toon(
        vraag,
        [&](const EigenschappenVelden& v) {
            s.okMet.push_back(v);
            return okAntwoord;
        },
        s.velden);
    // `open` was noted inside the event loop, since by now the dialog has gone. Were the steps
    // never run, it would still be false and the test would fail here.
    EXPECT_TRUE(open);
    EXPECT_FALSE(d.isVisible());
    return s;
}

// One set of starting values for these tests. Colours are list positions, not palette colours: A's
// list starts with a colour, B's and C's with "no colour". So 6 in A is colour position 6, 0 in B
// is none, and 2 in C is colour position 1.
EigenschappenVraag Vraag(bool maxima, int help, EigenschapVeld focus = EigenschapVeld::Naam)
{
    EigenschappenVraag v;
    v.velden.naam = "Huis";
    v.velden.kolommen = "10";
    v.velden.rijen = "12";
    v.velden.maxKolom = "3";
    v.velden.maxRij = "4";
    v.velden.kleurA = 6;
    v.velden.kleurB = 0;
    v.velden.kleurC = 2;
    v.maxima = maxima;
    v.helpContext = help;
    v.focus = focus;
    return v;
}

TEST(KolomRijVenster, TekstenKomenUitDeTaalVanHetProgramma)
{
    for (int taal : {1, 2}) {
        SCOPED_TRACE(taal);
        const Teksten t = LaadTeksten(taal);
        // Stops the test when the library did not load; the comparisons below would otherwise run
        // against empty texts and say nothing about the language.
        ASSERT_FALSE(t.Geef(3000).empty());
        TKolomRijForm d(t, nullptr);
        EXPECT_EQ(d.windowTitle().toStdString(), t.Geef(3000));
        const std::pair<const char*, int> captions[] = {
            {"NaamLabel", 3001},   {"KolomLabel", 3004},  {"RijLabel", 3006},       {"MaxKolomLabel", 3008},
            {"MaxRijLabel", 3010}, {"KleurALabel", 3015}, {"KleurBLabel", 3016},    {"KleurCLabel", 3017},
        };
        for (const auto& [naam, id] : captions) {
            auto* label = Deel<QLabel>(d, naam);
            EXPECT_EQ(label->text().toStdString(), t.Geef(id)) << naam;
            // The whole caption is seen: the label holds its text and the dialog the label.
            EXPECT_GE(label->width(), label->sizeHint().width()) << naam;
            // QRect::right() is the last column inside the rectangle, so in a dialog 382 wide the
            // furthest a label may reach is 381.
            EXPECT_LE(label->geometry().right(), d.width() - 1) << naam;
        }
        const std::pair<const char*, int> knoppen[] = {{"OkButton", 3018}, {"AnnuleerButton", 3019}, {"HelpButton", 3020}};
        for (const auto& [naam, id] : knoppen) EXPECT_EQ(Deel<QPushButton>(d, naam)->text().toStdString(), t.Geef(id));
        const std::pair<const char*, int> hints[] = {{"NaamEdit", 3003},     {"KolomEdit", 3005}, {"RijEdit", 3007},
                                                     {"MaxKolomEdit", 3009}, {"MaxRijEdit", 3011}, {"ComboBoxA", 3012},
                                                     {"ComboBoxB", 3013},    {"ComboBoxC", 3014}};
        for (const auto& [naam, id] : hints) EXPECT_EQ(Deel<QWidget>(d, naam)->toolTip().toStdString(), t.Geef(id)) << naam;

        // Labels with a mnemonic lead to their field.
        EXPECT_EQ(Deel<QLabel>(d, "RijLabel")->buddy(), Deel<QLineEdit>(d, "RijEdit"));
        EXPECT_EQ(Deel<QLabel>(d, "KleurCLabel")->buddy(), Deel<QComboBox>(d, "ComboBoxC"));

        // A: the thirty colours in list order; B and C: "no colour" first.
        auto* a = Deel<QComboBox>(d, "ComboBoxA");
        auto* c = Deel<QComboBox>(d, "ComboBoxC");
        ASSERT_EQ(a->count(), 30);
        ASSERT_EQ(c->count(), 31);
        // Text 3056 stands at item 6 here and at item 7 in C, because the "no colour" entry moves
        // the colours of C down by one. The same shift applies when a chosen index is turned into
        // a colour.
        EXPECT_EQ(a->itemText(6).toStdString(), t.Geef(3056));
        EXPECT_EQ(c->itemText(0).toStdString(), t.Geef(3080));
        EXPECT_EQ(c->itemText(7).toStdString(), t.Geef(3056));
    }
}

TEST(KolomRijVenster, ZonderBibliotheekHoudtHetZijnNederlandseTekstenEnHeeftHetGeenKleuren)
{
    // The folder does not exist, so the table stays without texts. The captions expected below are
    // the ones the dialog carries itself, with & marking the mnemonic letter as Qt does.
    const Teksten t = LaadTeksten(1, "/bestaat/niet");
    TKolomRijForm d(t, nullptr);
    EXPECT_EQ(d.windowTitle(), "Tegelraadsel eigenschappen");
    EXPECT_EQ(Deel<QLabel>(d, "MaxRijLabel")->text(), "Ma&ximum aantal in rij");
    EXPECT_EQ(Deel<QPushButton>(d, "AnnuleerButton")->text(), "Annu&leer");
    for (const char* lijst : {"ComboBoxA", "ComboBoxB", "ComboBoxC"}) EXPECT_EQ(Deel<QComboBox>(d, lijst)->count(), 0);

    // Ok then hands back no selected colour.
    const Showing s = Toon(d, Vraag(true, 21), [&] { Deel<QPushButton>(d, "OkButton")->click(); });
    // Vraag asked for items 6 and 2, but an empty combo box has no current item and reports index
    // -1. Code behind the check must therefore expect -1 next to real positions.
    ASSERT_EQ(s.okMet.size(), 1u);
    EXPECT_EQ(s.okMet[0].kleurA, -1);
    EXPECT_EQ(s.okMet[0].kleurC, -1);
}

TEST(KolomRijVenster, ToontWatGevraagdWordtEnVerbergtDeMaximaVoorEenOntwerp)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    EXPECT_GE(d.width(), 382);  // wider where a caption needs it
    EXPECT_EQ(d.height(), 300);
    EXPECT_EQ(d.minimumSize(), d.maximumSize());

    // Both showings use the same dialog object, the one with maxima first. The second thus also
    // proves that controls already shown are hidden again, and that the help topic follows the new
    // question.
    for (bool maxima : {true, false}) {
        SCOPED_TRACE(maxima);
        EigenschappenVelden gezien;
        std::vector<bool> zichtbaar;
        QWidget* focus = nullptr;
        const Showing s = Toon(d, Vraag(maxima, maxima ? 21 : 31, EigenschapVeld::Kolommen), [&] {
            // The fields, the visibility and the focus are read while the dialog is open: once it
            // has closed, isVisible() is false for its children as well.
            gezien = d.Velden();
            for (const char* naam : {"KolomEdit", "KolomUpDown", "MaxKolomLabel", "MaxKolomEdit", "MaxKolomUpDown",
                                     "MaxRijLabel", "MaxRijEdit", "MaxRijUpDown"})
                zichtbaar.push_back(Deel<QWidget>(d, naam)->isVisible());
            focus = d.focusWidget();
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(s.antwoord, DialoogUitkomst::Annuleer);
        EXPECT_TRUE(s.okMet.empty());
        EXPECT_EQ(gezien.naam, "Huis");
        EXPECT_EQ(gezien.kolommen, "10");
        EXPECT_EQ(gezien.maxRij, "4");
        EXPECT_EQ(gezien.kleurA, 6);
        EXPECT_EQ(gezien.kleurB, 0);
        EXPECT_EQ(gezien.kleurC, 2);
        // The first two names are the column field and its up-down, which a design needs too. The
        // other six belong to the maxima and follow the flag.
        EXPECT_EQ(zichtbaar, (std::vector<bool>{true, true, maxima, maxima, maxima, maxima, maxima, maxima}));
        EXPECT_EQ(focus, Deel<QWidget>(d, "KolomEdit"));
        EXPECT_EQ(d.HelpContext(), maxima ? 21 : 31);
        EXPECT_EQ(s.velden.kolommen, "10");  // the controls on closing, also after cancel
    }
}

TEST(KolomRijVenster, DePijlenStappenHetGetalBinnenHunBereik)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    // `stappen` gives the direction by its sign and the number of presses by its size. Rows at 79
    // with three clicks up stop at 80, and columns at 2 with four presses down stop at 1. A
    // maximum goes no further than 50: 49 with four presses up ends there, and so does 81 after
    // one click down, not at 80. An empty field ends at 1 after one click up.
    struct Geval {
        const char* veld;
        const char* updown;
        const char* begin;
        bool muis;  // the up-down's buttons, else the arrow keys in the field
        int stappen;
        const char* eind;
    } gevallen[] = {
        {"KolomEdit", "KolomUpDown", "10", true, 2, "12"},     {"RijEdit", "RijUpDown", "12", false, -3, "9"},
        {"RijEdit", "RijUpDown", "79", true, 3, "80"},         {"KolomEdit", "KolomUpDown", "2", false, -4, "1"},
        {"MaxRijEdit", "MaxRijUpDown", "49", false, 4, "50"},  {"MaxKolomEdit", "MaxKolomUpDown", "81", true, -1, "50"},
        {"KolomEdit", "KolomUpDown", "", true, 1, "1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.veld) + " " + g.begin);
        // The maxima are asked for in each case, since two of the cases work on their fields and
        // hidden controls cannot be clicked or typed in by a user.
        const Showing s = Toon(d, Vraag(true, 21), [&] {
            auto* veld = Deel<QLineEdit>(d, g.veld);
            auto* updown = Deel<TUpDown>(d, g.updown);
            veld->setText(g.begin);
            for (int i = 0; i < std::abs(g.stappen); ++i) {
                if (g.muis) QTest::mouseClick(g.stappen > 0 ? updown->Omhoog() : updown->Omlaag(), Qt::LeftButton);
                else QTest::keyClick(veld, g.stappen > 0 ? Qt::Key_Up : Qt::Key_Down);
            }
            // Return in the field counts as Ok, so the value is judged as the check receives it
            // and not as the field displays it.
            QTest::keyClick(veld, Qt::Key_Return);
        });
        EXPECT_EQ(s.antwoord, DialoogUitkomst::Ok);
        ASSERT_EQ(s.okMet.size(), 1u);
        const EigenschappenVelden& v = s.okMet[0];
        // Picks the member that belongs to the field under test; MaxKolomEdit is what remains
        // after the other three names. A case for another field needs its own branch here.
        const std::string waarde = std::string(g.veld) == "KolomEdit" ? v.kolommen
                                   : std::string(g.veld) == "RijEdit" ? v.rijen
                                   : std::string(g.veld) == "MaxRijEdit" ? v.maxRij : v.maxKolom;
        EXPECT_EQ(waarde, g.eind);
    }
}

TEST(KolomRijVenster, GetypteGetallenBereikenDeControleOnbegrensdEnAlleenCijfersTellen)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    // The check refuses once (the dialog closes for another showing), then accepts.
    for (DialoogUitkomst antwoord : {DialoogUitkomst::Opnieuw, DialoogUitkomst::Ok}) {
        // Each showing starts again from Vraag, so the second round begins with "12" rows and not
        // with the "81" of the first. The values are chosen outside the range the arrows keep: 81
        // rows is above 80 and 0 columns is below 1, and both must reach the check as typed,
        // because refusing them is its job.
        const Showing s = Toon(
            d, Vraag(true, 21, EigenschapVeld::Naam),
            [&] {
                QTest::keyClicks(Deel<QLineEdit>(d, "NaamEdit"), "Molen");
                auto* rij = Deel<QLineEdit>(d, "RijEdit");
                rij->selectAll();
                // The x is dropped while typing, which leaves "81".
                QTest::keyClicks(rij, "8x1");
                auto* max = Deel<QLineEdit>(d, "MaxRijEdit");
                max->selectAll();
                QTest::keyClicks(max, "25");
                auto* kolom = Deel<QLineEdit>(d, "KolomEdit");
                kolom->selectAll();
                QTest::keyClicks(kolom, "0");
                // Key_Enter is the key on the numeric pad, a different code from Key_Return, and
                // has to press Ok as well.
                QTest::keyClick(kolom, Qt::Key_Enter);
            },
            antwoord);
        EXPECT_EQ(s.antwoord, antwoord);
        ASSERT_EQ(s.okMet.size(), 1u);
        EXPECT_EQ(s.okMet[0].naam, "Molen");  // the proposed name was selected, so typing replaced it
        EXPECT_EQ(s.okMet[0].rijen, "81");
        EXPECT_EQ(s.okMet[0].maxRij, "25");
        EXPECT_EQ(s.okMet[0].kolommen, "0");
        EXPECT_EQ(s.velden.rijen, "81");
    }
}

TEST(KolomRijVenster, KleurenWordenMetHetToetsenbordGekozen)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    const Showing s = Toon(d, Vraag(true, 21), [&] {
        auto* a = Deel<QComboBox>(d, "ComboBoxA");
        QTest::keyClick(a, Qt::Key_Down);  // 6 -> 7
        auto* b = Deel<QComboBox>(d, "ComboBoxB");
        // The list of B has 31 items, "no colour" and thirty colours, so End lands on index 30.
        // Home in C goes from 2 to 0, which is "no colour".
        QTest::keyClick(b, Qt::Key_End);
        auto* c = Deel<QComboBox>(d, "ComboBoxC");
        QTest::keyClick(c, Qt::Key_Home);
        // Return is sent to a combo box here, not to a text field, and must still close the dialog
        // with Ok.
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_EQ(s.antwoord, DialoogUitkomst::Ok);
    ASSERT_EQ(s.okMet.size(), 1u);
    EXPECT_EQ(s.okMet[0].kleurA, 7);
    EXPECT_EQ(s.okMet[0].kleurB, 30);
    EXPECT_EQ(s.okMet[0].kleurC, 0);
}

TEST(KolomRijVenster, HelpToontHetOnderwerpVanDeDialoogEnF1DatVanHetVeld)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    std::vector<std::pair<int, int>> gevraagd;
    // The dialog does not open help itself; it passes the topic asked for and a second topic to
    // fall back on. Recording the pairs keeps the help window out of this test.
    d.bijHelp = [&](int context, int terugval) { gevraagd.emplace_back(context, terugval); };
    bool open = false;
    for (int help : {21, 31}) {
        Toon(d, Vraag(help == 21, help), [&] {
            QTest::mouseClick(Deel<QPushButton>(d, "HelpButton"), Qt::LeftButton);
            for (const char* naam : {"RijEdit", "ComboBoxB"}) {
                QWidget* w = Deel<QWidget>(d, naam);
                w->setFocus();
                QTest::keyClick(w, Qt::Key_F1);
            }
            // Noted after the last F1: asking for help must leave the dialog open.
            open = d.isVisible();
        });
        EXPECT_TRUE(open);
    }
    // Three requests per showing, in the order of the steps. The Help button gives the dialog's
    // topic twice, the rows field gives its own topic 10 with the dialog's as fallback, and the
    // list of B gives the dialog's topic again. Hence 21, 10, 21 for a puzzle and 31, 10, 31 for a
    // design.
    EXPECT_EQ(gevraagd, (std::vector<std::pair<int, int>>{{21, 21}, {10, 21}, {21, 21}, {31, 31}, {10, 31}, {31, 31}}));
}

// The application font for one test, put back afterwards.
struct LetterGrootte {
    // Initialised before the constructor body runs, so it holds the font from before the change.
    QFont oud = QApplication::font();
    explicit LetterGrootte(double schaal)
    {
        QFont f = oud;
        // A font has its size either in points or in pixels, and pointSizeF() is -1 for one set in
        // pixels. Scaling that -1 would give no usable size, so the pixel size is scaled instead.
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * schaal);
        else f.setPixelSize(static_cast<int>(f.pixelSize() * schaal));
        QApplication::setFont(f);
    }
    // Runs on an early return from a failed ASSERT too, so a large font does not leak into later
    // tests.
    ~LetterGrootte() { QApplication::setFont(oud); }
};

// What the open dialog shows of its controls: every text whole, no control
// over another, and the rows in their order.
void ControleerIndeling(const TKolomRijForm& d)
{
    EXPECT_GE(d.width(), 382);
    EXPECT_GE(d.height(), 300);
    EXPECT_EQ(d.minimumSize(), d.maximumSize());  // not resizable by the user
    const QRect binnen = d.rect();
    for (const QLabel* label : d.findChildren<QLabel*>()) {
        // The captions of the maxima are hidden for a design and are not measured then.
        if (!label->isVisible()) continue;
        const QSize nodig = label->sizeHint();
        EXPECT_GE(label->width(), nodig.width()) << label->objectName().toStdString();
        EXPECT_GE(label->height(), nodig.height()) << label->objectName().toStdString();
        EXPECT_TRUE(binnen.contains(label->geometry())) << label->objectName().toStdString();
    }
    for (const QPushButton* knop : d.findChildren<QPushButton*>()) {
        EXPECT_GE(knop->width(), knop->sizeHint().width()) << knop->objectName().toStdString();
        EXPECT_GE(knop->height(), knop->sizeHint().height()) << knop->objectName().toStdString();
        EXPECT_TRUE(binnen.contains(knop->geometry())) << knop->objectName().toStdString();
    }
    for (const QLineEdit* veld : d.findChildren<QLineEdit*>()) {
        if (!veld->isVisible()) continue;
        EXPECT_GE(veld->height(), veld->sizeHint().height()) << veld->objectName().toStdString();
        // A number of two digits fits beside the frame.
        EXPECT_GE(veld->width(), veld->minimumSizeHint().width() + veld->fontMetrics().horizontalAdvance("80"))
            << veld->objectName().toStdString();
    }
    for (const char* naam : {"ComboBoxA", "ComboBoxB", "ComboBoxC"}) {
        const auto* lijst = Deel<TKleurLijst>(d, naam);
        // initFrom copies the state, rectangle and font metrics of the list into the option. The
        // style can then tell how much of the closed box is left for the item once the frame and
        // the arrow are taken off.
        QStyleOptionComboBox optie;
        optie.initFrom(lijst);
        const QRect veld = lijst->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, lijst);
        int langste = 0;
        for (int i = 0; i < lijst->count(); ++i)
            langste = std::max(langste, lijst->fontMetrics().horizontalAdvance(lijst->itemText(i)));
        // The name starts KleurTekstLinks from the left, after the swatch, so the longest name
        // needs that much more than its own width.
        EXPECT_GE(veld.width(), KleurTekstLinks + langste) << naam;
        EXPECT_GE(veld.height(), lijst->fontMetrics().height()) << naam;
        // A row follows the font when the letters are large, but never gets lower than
        // KleurItemHoogte, the height the swatch is drawn for.
        EXPECT_GE(lijst->view()->sizeHintForRow(0), lijst->fontMetrics().height()) << naam;
        EXPECT_GE(lijst->view()->sizeHintForRow(0), KleurItemHoogte) << naam;
    }

    // No control lies over another.
    std::vector<const QWidget*> delen;
    // Direct children only: their geometries share the dialog's coordinates and can be compared.
    // Parts inside a combo box or an up-down lie within their parent and would count as overlap.
    for (const QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) delen.push_back(w);
    for (std::size_t i = 0; i < delen.size(); ++i)
        for (std::size_t j = i + 1; j < delen.size(); ++j)
            EXPECT_FALSE(delen[i]->geometry().intersects(delen[j]->geometry()))
                << delen[i]->objectName().toStdString() << " " << delen[j]->objectName().toStdString();

    // Each caption above its field or left of its list, the up-down right of
    // its field, the rows top to bottom and the buttons along the bottom.
    auto geo = [&](const char* naam) { return Deel<QWidget>(d, naam)->geometry(); };
    // The first of each pair must end no lower than the second begins. bottom() is the last row
    // inside, so equality would still let two controls share one row; the overlap check above
    // rules that out for visible ones.
    const std::pair<const char*, const char*> boven[] = {
        {"NaamLabel", "NaamEdit"},  {"NaamEdit", "KolomLabel"}, {"KolomLabel", "KolomEdit"}, {"KolomEdit", "RijLabel"},
        {"RijLabel", "RijEdit"},    {"RijEdit", "ComboBoxA"},   {"ComboBoxA", "ComboBoxB"},  {"ComboBoxB", "ComboBoxC"},
        {"ComboBoxC", "OkButton"},
    };
    for (const auto& [hoger, lager] : boven) EXPECT_LE(geo(hoger).bottom(), geo(lager).top()) << hoger << " " << lager;
    // Hidden controls keep a geometry, so the pairs with MaxKolomEdit and MaxRijEdit are also
    // checked when a design is shown.
    const std::pair<const char*, const char*> links[] = {
        {"KolomEdit", "KolomUpDown"}, {"KolomUpDown", "MaxKolomEdit"}, {"RijUpDown", "MaxRijEdit"},
        {"KleurALabel", "ComboBoxA"}, {"OkButton", "AnnuleerButton"},  {"AnnuleerButton", "HelpButton"},
    };
    for (const auto& [l, r] : links) EXPECT_LE(geo(l).right(), geo(r).left()) << l << " " << r;
    for (const char* naam : {"NaamLabel", "NaamEdit", "KolomLabel", "KolomEdit", "RijEdit", "KleurALabel", "KleurCLabel"})
        EXPECT_EQ(geo(naam).left(), geo("NaamEdit").left()) << naam;
    EXPECT_EQ(geo("MaxKolomEdit").left(), geo("MaxRijEdit").left());
    EXPECT_EQ(geo("ComboBoxA").left(), geo("ComboBoxC").left());
    EXPECT_EQ(geo("KolomUpDown").height(), geo("KolomEdit").height());
    EXPECT_EQ(geo("HelpButton").right(), geo("NaamEdit").right());
}

TEST(KolomRijVenster, TekstenInBeideTalenEnGroteLettersPassenZonderOverlap)
{
    // The first four cases are both languages at normal and double letter size. The others stretch
    // one caption at a time: 3010 beside the second number column, 3001 above the name, 3016 left
    // of a list and 3019 on a button, since each of these pushes the layout in a different place.
    struct Geval {
        int taal;
        double schaal;
        int langeTekst;  // this caption made far longer than any language's, 0 for none
    } gevallen[] = {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {2, 2, 0}, {1, 2.5, 3010}, {2, 1, 3001}, {1, 1, 3016}, {2, 1, 3019}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.taal) + " x" + std::to_string(g.schaal) + " " + std::to_string(g.langeTekst));
        // Declared before the dialog, so the dialog is built with the scaled font and is destroyed
        // before the old font returns.
        const LetterGrootte letters(g.schaal);
        Teksten t = LaadTeksten(g.taal);
        // Has to happen before the dialog is constructed. `t` is loaded anew for each case, so the
        // long text is gone in the next one.
        if (g.langeTekst) t.Tekst[g.langeTekst] = "Een bijzonder lange tekst die niet in 382 beeldpunten past";
        TKolomRijForm d(t, nullptr);
        std::vector<QSize> maten;
        for (bool maxima : {true, false}) {
            SCOPED_TRACE(maxima);
            const Showing s = Toon(d, Vraag(maxima, maxima ? 21 : 31), [&] {
                ControleerIndeling(d);
                // The size is taken while the dialog is open, once per showing, so that the two
                // can be compared after the loop.
                maten.push_back(d.size());
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            });
            EXPECT_EQ(s.antwoord, DialoogUitkomst::Annuleer);
        }
        // A design shows the same dialog, only without the maxima.
        ASSERT_EQ(maten.size(), 2u);
        EXPECT_EQ(maten[0], maten[1]);
        if (g.langeTekst) {
            EXPECT_GT(d.width(), 382);
        }
        if (g.schaal > 1) {
            EXPECT_GT(d.height(), 300);
        }
    }
}

TEST(KolomRijVenster, TabGaatDeVeldenInHunVolgordeLangs)
{
    const Teksten t = LaadTeksten(1);
    TKolomRijForm d(t, nullptr);
    for (bool maxima : {true, false}) {
        SCOPED_TRACE(maxima);
        std::vector<std::string> langs;
        Toon(d, Vraag(maxima, maxima ? 21 : 31), [&] {
            // There are eleven stops, so the twelfth name shows that Tab wraps from Help back to
            // the name field. The name is recorded before the key is pressed, which makes the
            // first entry the field that had the focus on opening.
            for (int i = 0; i < 12; ++i) {
                langs.push_back(d.focusWidget()->objectName().toStdString());
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        });
        std::vector<std::string> verwacht = {"NaamEdit",  "KolomEdit", "RijEdit",        "MaxKolomEdit",
                                             "MaxRijEdit", "ComboBoxA", "ComboBoxB",     "ComboBoxC",
                                             "OkButton",  "AnnuleerButton", "HelpButton", "NaamEdit"};
        // A design has no maxima to visit.
        if (!maxima) {
            // Without the maxima nine stops remain. Twelve steps then run three into the second
            // round: the closing NaamEdit already in the list, followed by KolomEdit and RijEdit.
            std::erase(verwacht, "MaxKolomEdit");
            std::erase(verwacht, "MaxRijEdit");
            verwacht.insert(verwacht.end(), {"KolomEdit", "RijEdit"});
        }
        EXPECT_EQ(langs, verwacht);
    }
}

// The colour of `punt` in an image of one item drawn by `lijst`.
QColor ItemPixel(const TKleurLijst& lijst, int item, bool geselecteerd, QPoint punt)
{
    // A new QImage has undefined contents; the gray fill makes a spot the item leaves unpainted
    // show up as gray and not as a chance value.
    QImage beeld(120, KleurItemHoogte, QImage::Format_RGB32);
    beeld.fill(Qt::gray);
    QPainter p(&beeld);
    lijst.TekenItem(p, beeld.rect(), item, geselecteerd);
    p.end();
    return beeld.pixelColor(punt);
}

TEST(KolomRijVenster, LijstitemsTonenHunStaalEnDeSelectiekleur)
{
    const Teksten t = LaadTeksten(2);
    TKolomRijForm d(t, nullptr);
    const auto* a = Deel<TKleurLijst>(d, "ComboBoxA");
    const auto* b = Deel<TKleurLijst>(d, "ComboBoxB");
    // Takes a colour position as in list A, 0 to 29. Items of B are therefore compared with the
    // position one lower: item 7 with rgb(6), item 30 with rgb(29).
    auto rgb = [](int positie) { return QColor::fromRgb(PuzzelKleurRGB(*PositieNaarPuzzelKleur(positie))); };
    struct Geval {
        const TKleurLijst* lijst;
        int item;
        QColor staal;  // inside the swatch at the item's top-left
    } gevallen[] = {
        {a, 0, rgb(0)},   {a, 6, rgb(6)},   {a, 29, rgb(29)},
        {b, 1, rgb(0)},   {b, 7, rgb(6)},   {b, 30, rgb(29)},
        {b, 0, QColor(Qt::white)},  // no colour: a white swatch (crossed out)
    };
    for (const Geval& g : gevallen) {
        for (bool gekozen : {false, true}) {
            SCOPED_TRACE(std::to_string(g.item) + (gekozen ? " selected" : ""));
            // The swatch keeps its colour when the item is selected; only the background around it
            // changes, which the next check covers.
            EXPECT_EQ(ItemPixel(*g.lijst, g.item, gekozen, {4, 4}), g.staal);
            // Between the swatch and the name lies the item's own background.
            const QColor achter =
                g.lijst->palette().color(gekozen ? QPalette::Highlight : QPalette::Base);
            // Two pixels left of where the name starts and on the bottom row, so neither the
            // swatch nor a letter covers the point.
            EXPECT_EQ(ItemPixel(*g.lijst, g.item, gekozen, {KleurTekstLinks - 2, KleurItemHoogte - 1}), achter);
        }
    }
    // This point lies on the cross, while {4, 4} in the same swatch is still white.
    EXPECT_NE(ItemPixel(*b, 0, false, {8, 7}), QColor(Qt::white));  // the cross of "no colour"

    // The list and its closed box draw the same swatch.
    EXPECT_EQ(a->view()->sizeHintForRow(0), KleurItemHoogte);
    auto* lijst = Deel<QComboBox>(d, "ComboBoxA");
    lijst->setCurrentIndex(6);
    // grab() draws the widget into a pixmap without the dialog having to be on screen.
    const QImage gesloten = lijst->grab().toImage();
    int rood = 0;
    for (int y = 0; y < gesloten.height(); ++y)
        for (int x = 0; x < gesloten.width(); ++x) rood += gesloten.pixelColor(x, y) == rgb(6);
    // At least 14 by 14 = 196 pixels of the exact colour, which means a filled swatch and not just
    // a coloured edge. Counting over the whole box keeps the check independent of where the style
    // places the item.
    EXPECT_GE(rood, 14 * 14);
}

}  // namespace
}  // namespace tr
