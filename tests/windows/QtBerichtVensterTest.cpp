// The message dialog on the offscreen platform: buttons and geometry per
// set, the Enter and Esc roles, focus, and the non-modal progress line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "text/Teksten.h"
#include "windows/QtBerichtVenster.h"

namespace tr {
namespace {

// Puts a TBerichtForm through Toon, WerkBij and Sluit and checks what a user would meet: button
// rectangles, texts, focus and the resulting Antwoord. Verzoek builds the requests, and Toets
// delivers keys directly to the form. A modal Toon blocks until it is answered, so ToonModaal
// queues the user's action first and lets it run inside the dialog. Several tests show one message
// after another on the same form, because text, width and buttons can carry over between calls.
BerichtVerzoek Verzoek(int knoppen, const std::string& tekst, bool modaal = false, int help = 100)
{
    BerichtVerzoek v;
    v.soort = 1000;
    v.titel = "Titel";
    v.tekst = tekst;
    v.knoppen = knoppen;
    v.help = help;
    v.modaal = modaal;
    return v;
}

// Sends a key to the widget that holds the dialog's focus, as typing would.
void Toets(TBerichtForm& f, int toets)
{
    // With no focused child the key goes to the form itself. sendEvent delivers at once, so the
    // effect is there when Toets returns.
    QWidget* doel = f.focusWidget() ? f.focusWidget() : &f;
    QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(doel, &druk);
    // The release goes to the widget that got the press, even if the press closed the dialog or
    // moved the focus.
    QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier);
    QApplication::sendEvent(doel, &los);
}

// Shows a modal message and, once it is up, runs `actie` on it.
Antwoord ToonModaal(TBerichtForm& f, int knoppen, std::function<void()> actie)
{
    // Queued before Toon, since a modal Toon returns only once the dialog is answered; the zero
    // timer fires in the event loop that runs meanwhile.
    QTimer::singleShot(0, &f, [&f, actie] {
        actie();
        // Whatever the action did, make sure the test cannot hang.
        if (f.isVisible()) QTimer::singleShot(0, &f, [&f] { f.done(0); });
    });
    return f.Toon(Verzoek(knoppen, "Vraag?", true));
}

TEST(BerichtVenster, KnoppenStaanVolgensDeSet)
{
    Teksten t;
    TBerichtForm f(t);
    using enum BerichtKnop;
    struct Geval {
        int set, breedte;
        // Each pair is a button and its left edge; a button not listed must be hidden. In set 1
        // the single button is centred: (350 - 75) / 2 = 137.5, rounded to 138.
        std::vector<std::pair<BerichtKnop, int>> zichtbaar;
    } gevallen[] = {
        {4, 550, {{Ja, 73}, {Nee, 183}, {Annuleer, 293}, {Help, 403}}},
        {5, 450, {{Ja, 75}, {Nee, 188}, {Help, 299}}},
        {1, 350, {{Annuleer, 138}}},
    };
    for (const auto& g : gevallen) {
        // Not modal, so Toon returns at once and the open form can be measured.
        f.Toon(Verzoek(g.set, "Een regel"));
        EXPECT_EQ(f.width(), g.breedte) << g.set;
        EXPECT_EQ(f.Label()->width(), g.breedte - 10) << g.set;
        EXPECT_EQ(f.Label()->y(), 9);
        // The label starts at 9 and the buttons stand 20 below its lower edge: a label 16 high
        // puts them at 45.
        const int boven = f.Label()->height() + 9 + 20;
        for (BerichtKnop k : {Ja, Nee, Annuleer, Ok, Help}) {
            const auto it = std::find_if(g.zichtbaar.begin(), g.zichtbaar.end(), [k](auto& p) { return p.first == k; });
            QPushButton* knop = f.Knop(k);
            EXPECT_EQ(knop->isVisible(), it != g.zichtbaar.end()) << g.set << " " << static_cast<int>(k);
            if (it == g.zichtbaar.end()) continue;
            EXPECT_EQ(knop->geometry(), QRect(it->second, boven, 75, 25)) << g.set << " " << static_cast<int>(k);
        }
        f.Sluit();
    }
}

TEST(BerichtVenster, HoogteVolgtDeTekst)
{
    Teksten t;
    TBerichtForm f(t);
    f.Toon(Verzoek(6, "Een"));
    const int eenRegel = f.Label()->height();
    f.Toon(Verzoek(6, "Een\ntwee\ndrie"));
    const int drieRegels = f.Label()->height();
    // Two pixels of slack, as a label's height need not be an exact multiple of its lines: 16 for
    // one line asks at least 46 for three.
    EXPECT_GE(drieRegels, 3 * eenRegel - 2);
    EXPECT_EQ(f.Knop(BerichtKnop::Ok)->pos(), QPoint(138, drieRegels + 29));
    // The 79 that remain are 9 above the label, 20 down to the buttons, 25 for a button and 25
    // below it.
    EXPECT_EQ(f.height(), drieRegels + 109 - 30);  // the client area, without title bar and frame

    // An unknown set keeps width and buttons; the text keeps its lines.
    f.WerkBij("Nieuw");
    EXPECT_EQ(f.Label()->text(), "Nieuw");
    BerichtVerzoek v = Verzoek(9, "");
    // An absent text or title leaves the one already shown, so "Nieuw" and "Titel" must survive
    // this request.
    v.tekst.reset();
    v.titel.reset();
    f.Toon(v);
    EXPECT_EQ(f.width(), 350);
    EXPECT_EQ(f.windowTitle(), "Titel");
    EXPECT_EQ(f.Label()->text(), "Nieuw");
    EXPECT_TRUE(f.Knop(BerichtKnop::Ok)->isVisible());
    f.Sluit();
    EXPECT_FALSE(f.isVisible());
}

TEST(BerichtVenster, TekstenUitDeBibliotheekOfDeStandaard)
{
    Teksten leeg;
    TBerichtForm nl(leeg);
    EXPECT_EQ(nl.windowTitle(), "Bericht");
    EXPECT_EQ(nl.Knop(BerichtKnop::Annuleer)->text(), "&Annuleer");
    EXPECT_EQ(nl.Knop(BerichtKnop::Ja)->text(), "&Ja");
    EXPECT_EQ(nl.Knop(BerichtKnop::Nee)->text(), "&Nee");
    EXPECT_EQ(nl.Knop(BerichtKnop::Ok)->text(), "&Ok");

    Teksten en;
    en.Tekst = {{2000, "Message"}, {2003, "&Yes"}, {2005, "&OK"}};
    // Loads the texts into a form that is already built, so captions set by the constructor must
    // be replaced too.
    nl.LaadTeksten(en);
    EXPECT_EQ(nl.windowTitle(), "Message");
    EXPECT_EQ(nl.Knop(BerichtKnop::Ja)->text(), "&Yes");
    EXPECT_EQ(nl.Knop(BerichtKnop::Ok)->text(), "&OK");
    EXPECT_EQ(nl.Knop(BerichtKnop::Nee)->text(), "&Nee");  // not in the library
}

TEST(BerichtVenster, FocusOpJaDanOkDanAnnuleer)
{
    Teksten t;
    TBerichtForm f(t);
    struct Geval {
        int set;
        BerichtKnop focus;
    } gevallen[] = {{2, BerichtKnop::Ja}, {4, BerichtKnop::Ja}, {8, BerichtKnop::Ok}, {1, BerichtKnop::Annuleer}};
    for (const auto& g : gevallen) {
        f.Toon(Verzoek(g.set, "x"));
        // focusWidget() is the form's own focus child, so this holds even when the window is not
        // the active one.
        EXPECT_EQ(f.focusWidget(), f.Knop(g.focus)) << g.set;
        f.Sluit();
    }
}

TEST(BerichtVenster, EnterEnEscDrukkenDeStandaardknoppen)
{
    Teksten t;
    TBerichtForm f(t);
    int annuleringen = 0;
    f.bijAnnuleren = [&] { ++annuleringen; };
    struct Geval {
        int set, toets;
        Antwoord antwoord;
    } gevallen[] = {
        {2, Qt::Key_Return, Antwoord::Ja},  {6, Qt::Key_Return, Antwoord::Ok}, {7, Qt::Key_Enter, Antwoord::Ok},
        {2, Qt::Key_Escape, Antwoord::Nee}, {3, Qt::Key_Escape, Antwoord::Annuleer},
        {1, Qt::Key_Escape, Antwoord::Annuleer},
    };
    for (const auto& g : gevallen) {
        const int voor = annuleringen;
        EXPECT_EQ(ToonModaal(f, g.set, [&] { Toets(f, g.toets); }), g.antwoord) << g.set << " " << g.toets;
        EXPECT_FALSE(f.isVisible());
        // The counter runs on over the cases, hence the difference. Esc in set 2 answers Nee and
        // adds nothing; in sets 3 and 1 it answers Annuleer and adds exactly one.
        EXPECT_EQ(annuleringen - voor, g.antwoord == Antwoord::Annuleer ? 1 : 0) << g.set;
    }

    // With no cancel button Esc does nothing: the message waits for Ok.
    bool nogOpen = false;
    EXPECT_EQ(ToonModaal(f, 6,
                         [&] {
                             // A plain QDialog rejects itself on Esc, so the form has to keep that
                             // key from closing it here.
                             Toets(f, Qt::Key_Escape);
                             nogOpen = f.isVisible();
                             f.Knop(BerichtKnop::Ok)->click();
                         }),
              Antwoord::Ok);
    EXPECT_TRUE(nogOpen);
}

TEST(BerichtVenster, VoortgangsregelBlijftOpenTotAnnuleer)
{
    Teksten t;
    QWidget hoofd;
    // The parent is declared before the form, so the form is destroyed first; the other way round
    // the parent would delete a child that lives on the stack.
    TBerichtForm f(t, &hoofd);
    int annuleringen = 0;
    f.bijAnnuleren = [&] {
        ++annuleringen;
        EXPECT_FALSE(f.isVisible());  // closed before the solver is told to stop
    };
    EXPECT_EQ(f.Toon(Verzoek(1, "Ronde 1")), Antwoord::Geen);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    f.WerkBij("Ronde 2");
    QApplication::processEvents();
    EXPECT_EQ(f.Label()->text(), "Ronde 2");
    f.Knop(BerichtKnop::Annuleer)->click();
    EXPECT_EQ(annuleringen, 1);
    // Toon returned Geen long before the click, so the answer has to be read from the form
    // afterwards.
    EXPECT_EQ(f.GegevenAntwoord(), Antwoord::Annuleer);
    EXPECT_FALSE(f.isVisible());
}

TEST(BerichtVenster, ModaalBerichtSluitDeVoortgangsregelEerst)
{
    Teksten t;
    TBerichtForm f(t);
    // Left open on purpose: Qt applies a change of modality only when a window is shown anew, so
    // the question cannot simply take over the visible form.
    f.Toon(Verzoek(1, "Ronde 1"));
    ASSERT_TRUE(f.isVisible());
    bool modaal = false;
    EXPECT_EQ(ToonModaal(f, 6,
                         [&] {
                             // Recorded while the question is up, because after Toon returns the
                             // form is hidden.
                             modaal = f.isModal() && f.isVisible();
                             f.Knop(BerichtKnop::Ok)->click();
                         }),
              Antwoord::Ok);
    EXPECT_TRUE(modaal);
    EXPECT_FALSE(f.isVisible());
}

// The question that follows the progress line, grabbed from the screen the
// moment it is up: never the progress line's old picture, and once painted,
// the whole question as the dialog itself draws it.
TEST(BerichtVenster, VraagNaDeVoortgangsregelWordtHeelGetekend)
{
    Teksten t;
    QWidget hoofd;
    hoofd.resize(600, 400);
    hoofd.show();
    TBerichtForm f(t, &hoofd);
    f.Toon(Verzoek(1, "Ronde 1"));
    QApplication::processEvents();
    f.WerkBij("Ronde 2");
    QApplication::processEvents();
    f.Sluit();

    // Reads the pixels of the screen, while f.grab() below renders the widget afresh. Both become
    // RGB32 so that a different pixel format cannot make equal pictures differ.
    const auto opScherm = [&f] { return f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    QImage eerst, zelf, later;
    QTimer::singleShot(0, &f, [&] {
        // Taken before the wait below handles any events, or a stale first picture could already
        // be painted over.
        eerst = opScherm();
        zelf = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The result is not needed: after a timeout `later` still differs from `zelf` and the last
        // check fails.
        QTest::qWaitFor([&] { return opScherm() == zelf; }, 2000);
        later = opScherm();
        f.done(0);
    });
    f.Toon(Verzoek(5, "Het ontwerp is opgelost.\nAlleen met regels.\nOpslaan?", true, 35));

    // Also shows that the timer ran; two null images would compare equal and prove nothing.
    ASSERT_FALSE(zelf.isNull());
    EXPECT_TRUE(eerst.isNull() || eerst.size().isEmpty() || eerst == zelf)
        << "first on screen " << eerst.width() << " x " << eerst.height() << ", the question " << zelf.width() << " x "
        << zelf.height();
    EXPECT_EQ(later, zelf);
}

TEST(BerichtVenster, HelpToontHetOnderwerpEnLaatHetBerichtOpen)
{
    Teksten t;
    TBerichtForm f(t);
    std::vector<int> onderwerpen;
    f.bijHelp = [&](int c) { onderwerpen.push_back(c); };
    f.Toon(Verzoek(5, "Ontwerp niet opgelost", false, 35));
    f.Knop(BerichtKnop::Help)->click();
    EXPECT_TRUE(f.isVisible());
    Toets(f, Qt::Key_F1);
    // One entry from the button and one from F1, both with the 35 of the request instead of
    // Verzoek's default 100.
    EXPECT_EQ(onderwerpen, (std::vector<int>{35, 35}));
    EXPECT_EQ(f.HelpContext(), 35);
    f.Sluit();
}

}  // namespace
}  // namespace tr
