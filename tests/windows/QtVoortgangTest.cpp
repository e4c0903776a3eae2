// The progress kept, in the window, with real mouse, key and window events:
// a click is written and found again by a new window, start again and its
// undo, the time paused while the window is inactive or minimised, the clock
// on the board, the solved moment's clean picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>

#include "NieuwVenster.h"
#include "commands/Opstarten.h"
#include "commands/Voortgang.h"
#include "files/PuzzelSleutel.h"
#include "model/Palet.h"
#include "state/GeheugenVoortgang.h"
#include "support/Plekken.h"
#include "windows/QtBordVlak.h"
#include "windows/QtSpeelKlok.h"

namespace tr {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

struct VoortgangVenster : ::testing::Test {
    QTemporaryDir map;
    GeheugenVoortgang opslag;
    std::int64_t nu = 5'000'000;
    std::unique_ptr<THoofdForm> v;

    void NieuwVensterMetOpslag()
    {
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800, TR_BIN_DIR, &opslag);
        t().gevolgd.klok = [this] { return nu; };
    }
    // A copy of an example in the test's folder, opened as from the command line.
    void Open(const std::string& voorbeeld, const QString& naam)
    {
        const QString pad = map.filePath(naam);
        if (!QFile::exists(pad)) QFile::copy(QString::fromStdString(kVoorbeelden + voorbeeld), pad);
        OpenOpdrachtregel(t(), pad.toStdString());
        QApplication::processEvents();
    }
    Toepassing& t() { return v->toepassing(); }
    QPoint Vak(int rij, int kolom)
    {
        const Plek c = VakPlek(t().puzzel, t().weergave, rij, kolom);
        const int h = t().weergave.VakGrootte / 2;
        return v->bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h);
    }
    VakInhoud Kleur(int rij, int kolom) { return t().puzzel.Vak(rij, kolom).Kleur; }
    void Klik(int rij, int kolom, Qt::MouseButton knop = Qt::LeftButton)
    {
        QTest::mouseClick(v->bordVlak(), knop, {}, Vak(rij, kolom));
        QApplication::processEvents();
    }
    // The write the window planned after the paint has run.
    void WachtOpSchrijven()
    {
        QTimer* timer = v->speelKlok()->schrijfTimer();
        for (int i = 0; i < 300 && timer->isActive(); ++i) QTest::qWait(10);
        ASSERT_FALSE(timer->isActive());
    }
    std::optional<VoortgangStand> Bewaard()
    {
        std::optional<VoortgangStand> uit;
        opslag.Lees(PuzzelSleutel(t().puzzel), uit);
        return uit;
    }
    void Stuur(QEvent::Type soort)
    {
        QEvent e(soort);
        QApplication::sendEvent(v.get(), &e);
    }
};

TEST_F(VoortgangVenster, EenKlikWordtBewaardEnEenNieuwVensterGaatErMeeVerder)
{
    NieuwVensterMetOpslag();
    Open("huis.trfe", "huis.trfe");
    QTest::mouseClick(v->bordVlak(), Qt::LeftButton, {}, Vak(1, 1));
    EXPECT_EQ(opslag.schrijfbeurten, 0) << "written after the paint, not during the event";
    EXPECT_TRUE(v->speelKlok()->schrijfTimer()->isActive());
    Klik(2, 3, Qt::RightButton);
    WachtOpSchrijven();
    ASSERT_TRUE(Bewaard());
    EXPECT_EQ(Bewaard()->vakken[0], Nummer(VakInhoud::A));
    EXPECT_EQ(Bewaard()->vakken[12], Nummer(VakInhoud::Stip));

    // A new window, the same puzzle from another file.
    v.reset();
    NieuwVensterMetOpslag();
    Open("huis.trfe", "kopie.trfe");
    EXPECT_EQ(Kleur(1, 1), VakInhoud::A);
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Stip);
    // Its own empty board is one Undo away.
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Kleur(1, 1), VakInhoud::Wit);
    EXPECT_EQ(Kleur(2, 3), VakInhoud::Wit);
}

TEST_F(VoortgangVenster, VanVoorAfMaaktHetBordLeegEnCtrlZBrengtHetTerug)
{
    NieuwVensterMetOpslag();
    Open("huis.trfe", "huis.trfe");
    for (int k = 1; k <= 6; ++k) Klik(3, k);
    ASSERT_TRUE(v->actie(Commando::VanVoorAf)->isEnabled());
    v->actie(Commando::VanVoorAf)->trigger();
    QApplication::processEvents();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Kleur(3, k), VakInhoud::Wit) << k;
    WachtOpSchrijven();
    EXPECT_EQ(Bewaard()->vakken[20], Nummer(VakInhoud::Wit));
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Kleur(3, k), VakInhoud::A) << k;
    // Without a puzzle there is nothing to start again.
    v.reset();
    NieuwVensterMetOpslag();
    EXPECT_FALSE(v->actie(Commando::VanVoorAf)->isEnabled());
}

TEST_F(VoortgangVenster, DeTijdStaatStilAlsHetVensterNietActiefOfGeminimaliseerdIs)
{
    NieuwVensterMetOpslag();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    Open("huis.trfe", "huis.trfe");
    nu += 4000;
    Stuur(QEvent::WindowDeactivate);
    nu += 60'000;
    EXPECT_EQ(SpeelSeconden(t()), 4);
    Stuur(QEvent::WindowActivate);
    nu += 2000;
    EXPECT_EQ(SpeelSeconden(t()), 6);

    v->showMinimized();
    QApplication::processEvents();
    nu += 50'000;
    EXPECT_EQ(SpeelSeconden(t()), 6) << "minimised";
    v->showNormal();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    Stuur(QEvent::WindowActivate);
    nu += 1000;
    EXPECT_EQ(SpeelSeconden(t()), 7);

    // The clock on the board: off at first, then the time played.
    QLabel* klok = v->speelKlok()->klok();
    v->speelKlok()->WerkBij();
    EXPECT_FALSE(klok->isVisible());
    v->actie(Commando::KlokTonen)->trigger();
    QApplication::processEvents();
    v->speelKlok()->WerkBij();
    EXPECT_TRUE(klok->isVisible());
    EXPECT_TRUE(klok->text().endsWith("0:07")) << klok->text().toStdString();
}

TEST_F(VoortgangVenster, HetOpgelosteMomentToontHetSchoneBeeldMetDeTijd)
{
    NieuwVensterMetOpslag();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    Open("huis.trfe", "huis.trfe");
    const Puzzel& p = t().puzzel;
    // A dot where the picture is empty, to see that the picture leaves it out.
    Klik(1, 1, Qt::RightButton);
    nu += 83'000;
    v->speelKlok()->toonMs = 500;
    // The message that says it is solved is answered with Enter.
    QTimer antwoord;
    QObject::connect(&antwoord, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Return);
    });
    antwoord.start(20);
    for (int r = 1; r <= p.Rijen; ++r)
        for (int k = 1; k <= p.Kolommen; ++k)
            if (Gekleurd(p.VoorbeeldVak((r - 1) * p.Kolommen + k).Kleur) && Kleur(r, k) != VakInhoud::A) Klik(r, k);
    antwoord.stop();
    QApplication::processEvents();

    QWidget* beeld = v->speelKlok()->opgelostBeeld();
    ASSERT_TRUE(beeld->isVisible());
    EXPECT_NE(KlokRegel(t()).find("1:23"), std::string::npos) << KlokRegel(t());
    // Only the white ground and the puzzle's colour in the picture: no dots, no grid.
    const QImage plaat = beeld->grab().toImage();
    std::set<QRgb> kleuren;
    for (int y = 10; y < plaat.height() * 2 / 3; ++y)
        for (int x = 0; x < plaat.width(); ++x) kleuren.insert(plaat.pixel(x, y) & 0xFFFFFFu);
    const QRgb a = PuzzelKleurRGB(p.KleurA) & 0xFFFFFFu;
    EXPECT_TRUE(kleuren.count(a));
    for (QRgb k : kleuren) EXPECT_TRUE(k == a || k == 0xFFFFFFu) << std::hex << k;
    // It goes after a moment.
    QTest::qWait(600);
    EXPECT_FALSE(beeld->isVisible());
    WachtOpSchrijven();
    ASSERT_TRUE(Bewaard());
    EXPECT_TRUE(Bewaard()->opgelost);
    EXPECT_EQ(Bewaard()->besteTijd, 83);
    EXPECT_FALSE(Bewaard()->metHulp);
}

}  // namespace
}  // namespace tr
