// The options of the Beeld menu in the real window: chosen on the menu bar by
// their underlined letters, then real clicks, scroll bars and keys.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "board/Geometrie.h"
#include "board/Indeling.h"
#include "commands/Opstarten.h"
#include "model/Palet.h"
#include "support/QtGebruiker.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"
#include "support/Plekken.h"

namespace tr {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";
constexpr int kBeeldMenu = 2, kHelpMenu = 3;

struct BeeldOpties : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    // Opens a puzzle of the examples (none for an empty name) in a window of that size.
    void Start(const std::string& puzzel, int breedte = 1000, int hoogte = 800)
    {
        v = NieuwVenster(map.filePath("i.conf"), breedte, hoogte);
        if (!puzzel.empty()) OpenOpdrachtregel(t(), kVoorbeelden + puzzel);
        QApplication::processEvents();
    }
    Toepassing& t() { return v->toepassing(); }
    QWidget* vlak() { return v->bordVlak(); }
    // The menu item of a command, chosen by its underlined letter.
    void Kies(int menu, Commando c)
    {
        KiesInMenu(v.get(), menu, {v->actie(c)->text()});
        // The window has the keyboard again once the menu is gone, as after a
        // user's choice (the offscreen platform does not give it back itself).
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == v.get(); }));
    }
    QPoint Plek(int x, int y) { return v->bordVlak()->BordPlek() + QPoint(x, y); }
    QPoint Vak(int rij, int kolom)
    {
        const tr::Plek c = VakPlek(t().puzzel, t().weergave, rij, kolom);
        const int h = t().weergave.VakGrootte / 2;
        return Plek(c.Links + h, c.Boven + h);
    }
    void Klik(QPoint p, Qt::MouseButton knop = Qt::LeftButton)
    {
        QTest::mouseClick(vlak(), knop, {}, p);
        QApplication::processEvents();
    }
    QRgb Pixel(int x, int y) { return v->bordBeeld().pixel(x, y) & 0xFFFFFFu; }
    // Scrolls both bars by `stappen` pages, as clicks beside their sliders do.
    void Scroll(int stappen)
    {
        for (QScrollBar* b : {v->horizontaleBalk(), v->verticaleBalk()}) {
            ASSERT_TRUE(b->isVisible());
            for (int i = 0; i < stappen; ++i) b->triggerAction(QAbstractSlider::SliderPageStepAdd);
        }
        QApplication::processEvents();
    }
};

TEST_F(BeeldOpties, GetallenBlijvenInBeeldEnEenVastGetalVinktAf)
{
    Start("vuurtoren.trfe", 700, 600);
    ASSERT_EQ(t().puzzel.Kolommen, 80);
    const Puzzel& p = t().puzzel;
    const int S = t().weergave.VakGrootte;
    const Rooster r = Rooster::Van(p, S);
    const QImage ervoor = v->bordBeeld().copy();

    EXPECT_FALSE(v->actie(Commando::VasteGetallen)->isChecked());
    Kies(kBeeldMenu, Commando::VasteGetallen);
    EXPECT_TRUE(v->actie(Commando::VasteGetallen)->isChecked());
    EXPECT_TRUE(t().weergave.Opties.VasteGetallen);
    EXPECT_EQ(v->bordBeeld(), ervoor) << "nothing moves before the board is scrolled";

    Scroll(2);
    const int dx = -v->bordVlak()->BordPlek().x();
    const int dy = t().weergave.StripHoogte - v->bordVlak()->BordPlek().y();
    // The line with the most numbers among those in view beside and below
    // the moved strips: its first number stands at the strip's outer edge.
    const int breed = vlak()->width() - SchuifbalkDikte, hoog = vlak()->height() - SchuifbalkDikte;
    auto rijAantal = [&](int i) { return p.RijInfo[static_cast<std::size_t>(i)].Aantal; };
    auto kolomAantal = [&](int i) { return p.KolomInfo[static_cast<std::size_t>(i)].Aantal; };
    int rij = 0, kolom = 0;
    for (int i = 1; i <= 80; ++i) {
        const int y = r.RijY(i) - dy, x = r.KolomX(i) - dx;
        if (y >= r.RoosterY() + S && t().weergave.StripHoogte + y + S < hoog &&
            (rij == 0 || rijAantal(i) > rijAantal(rij)))
            rij = i;
        if (x >= r.RoosterX() + S && x + S < breed && (kolom == 0 || kolomAantal(i) > kolomAantal(kolom)))
            kolom = i;
    }
    ASSERT_NE(rij, 0);
    ASSERT_NE(kolom, 0);
    const std::size_t rijBox = EersteBoxVanRij(p, rij, true), kolomBox = EersteBoxVanKolom(p, kolom, true);
    const tr::Plek rijGetal = t().weergave.GetalPlekken.at(rijBox), kolomGetal = t().weergave.GetalPlekken.at(kolomBox);
    ASSERT_GT(dx, rijGetal.Links + S) << "the strip's place scrolled out of view";
    ASSERT_GT(dy, kolomGetal.Boven + S);
    // Each number shows at the view's edge as it showed in its place.
    const QRect rijVak(rijGetal.Links, rijGetal.Boven, S, S), kolomVak(kolomGetal.Links, kolomGetal.Boven, S, S);
    EXPECT_EQ(v->bordBeeld().copy(rijVak.translated(dx, 0)), ervoor.copy(rijVak));
    EXPECT_EQ(v->bordBeeld().copy(kolomVak.translated(0, dy)), ervoor.copy(kolomVak));
    // ... and on the screen, right at the left edge, below the tool bars.
    const QImage scherm = vlak()->grab().toImage();
    const QPoint opScherm = Plek(rijGetal.Links + dx, rijGetal.Boven);
    EXPECT_EQ(opScherm.x(), rijGetal.Links);
    EXPECT_EQ(scherm.copy(QRect(opScherm, QSize(S, S))).convertToFormat(ervoor.format()), ervoor.copy(rijVak));

    // A click on the number where it stands ticks it and paints no cell.
    const int x = rijGetal.Links + dx + S / 2, y = rijGetal.Boven + S / 2;
    const int vakEronder = r.VakOnder(x, y);
    ASSERT_NE(vakEronder, 0);
    const VakInhoud voor = t().puzzel.Vak(vakEronder).Kleur;
    Klik(Plek(x, y));
    EXPECT_TRUE(p.GetalVakken.at(rijBox).Gevinkt);
    EXPECT_EQ(t().puzzel.Vak(vakEronder).Kleur, voor);
    Klik(Plek(kolomGetal.Links + S / 2, kolomGetal.Boven + dy + S / 2));
    EXPECT_TRUE(p.GetalVakken.at(kolomBox).Gevinkt);

    // Off again: the picture is the usual one, scrolled.
    Kies(kBeeldMenu, Commando::VasteGetallen);
    EXPECT_FALSE(v->actie(Commando::VasteGetallen)->isChecked());
    EXPECT_NE(v->bordBeeld().copy(rijVak.translated(dx, 0)), ervoor.copy(rijVak));
}

TEST_F(BeeldOpties, ZoekFoutenKruistFouteVakkenAanTotDeVolgendeKlik)
{
    Start("huis.trfe");
    const Puzzel& p = t().puzzel;
    // Two cells that the solution leaves white.
    std::vector<int> wit;
    for (int k = 1; k <= 100 && wit.size() < 2; ++k)
        if (p.VoorbeeldVak(k).Kleur == VakInhoud::Wit) wit.push_back(k);
    ASSERT_EQ(wit.size(), 2u);
    Kies(kBeeldMenu, Commando::FoutenOpBord);
    ASSERT_TRUE(t().weergave.Opties.FoutenOpBord);
    const auto vak = [&](int k) { return Vak((k - 1) / p.Kolommen + 1, (k - 1) % p.Kolommen + 1); };
    Klik(vak(wit[0]));
    const tr::Plek fout = t().weergave.VakPlek(wit[0]);
    const int m = t().weergave.VakGrootte / 2;
    const QRgb kleur = Pixel(fout.Links + m, fout.Boven + m);
    ASSERT_EQ(kleur, PuzzelKleurRGB(p.KleurA) & 0xFFFFFFu);
    ASSERT_NE(kleur, 0xFF0000u);

    Kies(kHelpMenu, Commando::ZoekFouten);
    EXPECT_EQ(Pixel(fout.Links + m, fout.Boven + m), 0xFF0000u) << "a red cross over the wrong cell";

    Klik(vak(wit[1]), Qt::RightButton);  // a dot: the board changes
    EXPECT_EQ(Pixel(fout.Links + m, fout.Boven + m), kleur) << "the marks go with the next change";
}

TEST_F(BeeldOpties, EenAfgemaakteLijnWordtAfgevinktEnCtrlZNeemtAllesTerug)
{
    Start("huis.trfe");
    const Puzzel& p = t().puzzel;
    ASSERT_EQ(p.KleurB, PaletGeen) << "one colour: the left button paints every run";
    // A row with a few coloured cells.
    int rij = 0;
    std::vector<int> kolommen;
    for (int r = 1; r <= p.Rijen && rij == 0; ++r) {
        kolommen.clear();
        for (int k = 1; k <= p.Kolommen; ++k)
            if (p.VoorbeeldVak((r - 1) * p.Kolommen + k).Kleur == VakInhoud::A) kolommen.push_back(k);
        if (kolommen.size() >= 2 && kolommen.size() <= 6) rij = r;
    }
    ASSERT_NE(rij, 0);
    const std::size_t eerste = EersteBoxVanRij(p, rij, true), aantal = p.RijInfo[static_cast<std::size_t>(rij)].Aantal;
    auto gevinkt = [&] {
        std::size_t n = 0;
        for (std::size_t i = eerste; i < eerste + aantal; ++i) n += p.GetalVakken[i].Gevinkt;
        return n;
    };

    Kies(kBeeldMenu, Commando::AutoAfvinken);
    for (std::size_t i = 0; i + 1 < kolommen.size(); ++i) Klik(Vak(rij, kolommen[i]));
    EXPECT_EQ(gevinkt(), 0u);
    Klik(Vak(rij, kolommen.back()));
    EXPECT_EQ(gevinkt(), aantal) << "row " << rij;

    ASSERT_TRUE(v->actie(Commando::OngedaanMaken)->isEnabled());
    QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(gevinkt(), 0u);
    EXPECT_EQ(t().puzzel.Vak(rij, kolommen.back()).Kleur, VakInhoud::Wit);
    EXPECT_EQ(t().puzzel.Vak(rij, kolommen.front()).Kleur, VakInhoud::A) << "one gesture taken back, not two";
}

TEST_F(BeeldOpties, DeOptiesBlijvenBewaardOverEenHerstart)
{
    Start("");
    for (Commando c : {Commando::VasteGetallen, Commando::FoutenOpBord, Commando::AutoAfvinken})
        EXPECT_FALSE(v->actie(c)->isChecked());
    Kies(kBeeldMenu, Commando::VasteGetallen);
    Kies(kBeeldMenu, Commando::AutoAfvinken);
    v->close();
    v.reset();
    {
        QSettings s(map.filePath("i.conf"), QSettings::IniFormat);
        EXPECT_EQ(s.value("view/StickyClues").toString(), "1");
        EXPECT_EQ(s.value("view/ErrorsOnBoard").toString(), "0");
        EXPECT_EQ(s.value("view/AutoTick").toString(), "1");
    }

    Start("");
    EXPECT_TRUE(v->actie(Commando::VasteGetallen)->isChecked());
    EXPECT_FALSE(v->actie(Commando::FoutenOpBord)->isChecked());
    EXPECT_TRUE(v->actie(Commando::AutoAfvinken)->isChecked());
    EXPECT_TRUE(t().weergave.Opties.VasteGetallen);
    EXPECT_TRUE(t().weergave.Opties.AutoAfvinken);
    EXPECT_FALSE(t().weergave.Opties.FoutenOpBord);
}

// The menu item of each option as the open Beeld menu paints it, off and
// then on after choosing it: no icon takes the place of the check mark, and
// the mark makes the difference.
TEST_F(BeeldOpties, HetMenuToontOfEenOptieAanStaat)
{
    Start("huis.trfe");
    QMenu* beeld = v->menuBar()->actions().value(kBeeldMenu)->menu();
    ASSERT_NE(beeld, nullptr);
    const auto item = [&](Commando c) {
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        v->menuBar()->setActiveAction(beeld->menuAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == beeld; }));
        const QImage beeldMenu = beeld->grab().toImage();
        beeld->close();
        QApplication::processEvents();
        return beeldMenu.copy(beeld->actionGeometry(v->actie(c)));
    };
    for (Commando c : {Commando::VasteGetallen, Commando::FoutenOpBord, Commando::AutoAfvinken}) {
        SCOPED_TRACE(v->actie(c)->objectName().toStdString());
        ASSERT_FALSE(v->actie(c)->isChecked());
        ASSERT_TRUE(v->actie(c)->isCheckable());
        // The styles draw an item's icon instead of its check box.
        EXPECT_FALSE(v->actie(c)->isIconVisibleInMenu());
        const QImage uit = item(c);
        Kies(kBeeldMenu, c);
        ASSERT_TRUE(v->actie(c)->isChecked());
        const QImage aan = item(c);
        ASSERT_FALSE(uit.isNull());
        EXPECT_NE(aan, uit) << "the item looks the same on and off";

    }
}

}  // namespace
}  // namespace tr
