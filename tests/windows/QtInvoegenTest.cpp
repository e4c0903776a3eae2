// Inserting and deleting lines in the real window: a right click on a clue
// strip or the context-menu key opens the popup, the keyboard chooses an
// item, and the board has changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "commands/ModusWissel.h"
#include "model/Palet.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"

namespace tr {
namespace {

struct Invoegen : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    // What the popup showed when the keyboard chose from it.
    struct Gezien {
        bool open = false;
        std::vector<std::string> items;
        std::vector<bool> aan;
        QPoint plek;
    } gezien;

    void SetUp() override
    {
        v = NieuwVenster(map.filePath("i.conf"), 900, 700);
    }
    Toepassing& t() { return v->toepassing(); }
    Puzzel& p() { return t().puzzel; }
    BordVlak* vlak() { return v->bordVlak(); }

    // The centre of clue box `nummer` in the board area's coordinates.
    QPoint Getal(int nummer)
    {
        const Plek g = t().weergave.GetalPlek(nummer);
        const int h = t().weergave.VakGrootte / 2;
        return vlak()->BordPlek() + QPoint(g.Links + h, g.Boven + h);
    }

    // Once the popup is open, moves down to item `item` (1 Invoegen, 2
    // Verwijderen) with the arrow key and presses Return. The menu runs its own
    // event loop, so this waits for it from a timer.
    void KiesStraks(int item)
    {
        gezien = {};
        kijker_ = [this, item](int rest) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (rest > 0) QTimer::singleShot(10, v.get(), [this, rest] { kijker_(rest - 1); });
                return;
            }
            gezien.open = true;
            gezien.plek = menu->geometry().topLeft();
            for (QAction* a : menu->actions()) {
                gezien.items.push_back(a->text().toStdString());
                gezien.aan.push_back(a->isEnabled());
            }
            for (int i = 0; i < item; ++i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        };
        QTimer::singleShot(0, v.get(), [this] { kijker_(500); });
    }

    // Once a message shows, notes its text and presses Ok.
    void OkStraks()
    {
        melding_ = [this](int rest) {
            TBerichtForm* b = v->berichtVenster();
            if (!b->isVisible()) {
                if (rest > 0) QTimer::singleShot(10, v.get(), [this, rest] { melding_(rest - 1); });
                return;
            }
            bericht = b->Label()->text().toStdString();
            b->Knop(BerichtKnop::Ok)->click();
        };
        QTimer::singleShot(0, v.get(), [this] { melding_(500); });
    }
    std::string bericht;

    void Klik(Qt::MouseButton knop, QPoint punt)
    {
        QTest::mouseClick(vlak(), knop, {}, punt);
        QApplication::processEvents();
    }
    void MenuToets()
    {
        vlak()->setFocus();
        QTest::keyClick(vlak(), Qt::Key_Menu);
        QApplication::processEvents();
    }

    // Entering clues, 3 columns and 4 rows of two slots: row r holds "r1 r2".
    void Invoer()
    {
        p().Kolommen = 3;
        p().Rijen = 4;
        p().MaxRij = 2;
        p().MaxKolom = 2;
        ZetModus(t(), ModusVerzoek::Invoeren);
        for (int r = 1; r <= 4; ++r)
            for (int i = 1; i <= 2; ++i) {
                TGetalVak& g = p().GetalVak((r - 1) * 2 + i);
                g.Tekst = std::to_string(10 * r + i);
                g.Kleur = VakInhoud::A;
                g.PuzzelKleur = p().KleurA;
            }
        QApplication::processEvents();
    }
    // The first number of each row, "" for an empty row.
    std::vector<std::string> Rijen()
    {
        std::vector<std::string> uit;
        for (int r = 1; r <= p().Rijen; ++r) uit.push_back(p().GetalVak((r - 1) * 2 + 1).Tekst);
        return uit;
    }

    // A design of 6 columns and 5 rows; row r's first cell has colour A when r is odd.
    void Ontwerp()
    {
        p().Kolommen = 6;
        p().Rijen = 5;
        ZetModus(t(), ModusVerzoek::Ontwerpen);
        for (int r = 1; r <= 5; r += 2) {
            p().Vak(r, 1).Kleur = VakInhoud::A;
            p().Vak(r, 1).PuzzelKleur = p().KleurA;
        }
        QApplication::processEvents();
    }
    // The colour of every row's first cell, top to bottom: 'A' or '.'.
    std::string EersteKolom()
    {
        std::string uit;
        for (int r = 1; r <= p().Rijen; ++r) uit += p().Vak(r, 1).Kleur == VakInhoud::A ? 'A' : '.';
        return uit;
    }
    // Selects header lines `van`..`tot` by dragging on the strip.
    void Selecteer(int van, int tot)
    {
        QTest::mousePress(vlak(), Qt::LeftButton, {}, Getal(van));
        QTest::mouseMove(vlak(), Getal(tot));
        QTest::mouseRelease(vlak(), Qt::LeftButton, {}, Getal(tot));
        QApplication::processEvents();
    }

private:
    std::function<void(int)> kijker_, melding_;
};

TEST_F(Invoegen, RechtsKlikkenOpDeRijstrookBijHetInvoerenVanGetallen)
{
    Invoer();
    // Row 2, its second slot: insert pushes the bottom row out.
    KiesStraks(1);
    Klik(Qt::RightButton, Getal(4));
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(gezien.items, (std::vector<std::string>{t().teksten.Geef(1505), t().teksten.Geef(1507)}));
    EXPECT_EQ(gezien.aan, (std::vector<bool>{true, true}));
    // Top to bottom from the lower right corner of the box.
    const Plek g = t().weergave.GetalPlek(4);
    const QPoint hoek = vlak()->mapToGlobal(vlak()->BordPlek() + QPoint(g.Links + t().weergave.VakGrootte,
                                                                        g.Boven + t().weergave.VakGrootte));
    EXPECT_EQ(gezien.plek, hoek);
    EXPECT_EQ(Rijen(), (std::vector<std::string>{"11", "", "21", "31"}));
    EXPECT_EQ(t().weergave.RijVak, 0) << "the highlight goes when the menu has closed";

    KiesStraks(2);
    Klik(Qt::RightButton, Getal(3));
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(Rijen(), (std::vector<std::string>{"11", "21", "31", ""}));
    EXPECT_EQ(p().Gewijzigd, Bewaarstaat::Veranderd);
}

TEST_F(Invoegen, DeMenutoetsOpentHetMenuVanDeLijnVanDeCursor)
{
    Invoer();
    Klik(Qt::LeftButton, Getal(5));  // the cursor into row 3
    ASSERT_EQ(t().weergave.HuidigVak, 5);
    KiesStraks(2);
    MenuToets();
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(Rijen(), (std::vector<std::string>{"11", "21", "41", ""}));
}

TEST_F(Invoegen, OpDeKopstrookGeselecteerdeOntwerprijenWordenIngevoegdEnVerwijderd)
{
    Ontwerp();
    ASSERT_EQ(EersteKolom(), "A.A.A");
    Selecteer(2, 3);
    ASSERT_EQ(t().weergave.SelectieBegin, 2);
    ASSERT_EQ(t().weergave.SelectieEinde, 3);

    // Inside the selection: the texts for several rows, two blank rows in front.
    KiesStraks(1);
    Klik(Qt::RightButton, Getal(3));
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(gezien.items[0], t().teksten.Geef(1525));
    EXPECT_EQ(p().Rijen, 7);
    EXPECT_EQ(EersteKolom(), "A...A.A");
    EXPECT_EQ(t().weergave.HuidigVak, 0) << "the selection is gone";
    EXPECT_EQ(p().AantalGetalVakken(), 13u) << "a header for every line";

    // Outside any selection a right click selects that one row; delete it.
    KiesStraks(2);
    Klik(Qt::RightButton, Getal(1));
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(gezien.items[1], t().teksten.Geef(1507));
    EXPECT_EQ(EersteKolom(), "...A.A");
    EXPECT_EQ(p().Gewijzigd, Bewaarstaat::Veranderd);
}

TEST_F(Invoegen, DeMenutoetsVerwijdertDeGeselecteerdeOntwerpkolommen)
{
    Ontwerp();
    Selecteer(5 + 1, 5 + 2);  // columns 1 and 2
    KiesStraks(2);
    MenuToets();
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(gezien.items[1], t().teksten.Geef(1523));
    EXPECT_EQ(p().Kolommen, 4);
    EXPECT_EQ(EersteKolom(), ".....") << "the coloured first column went";
    EXPECT_EQ(v->bordBeeld().width(), t().weergave.PuzzelBreedte) << "the board picture was laid out again";
}

TEST_F(Invoegen, AlleRijenVanEenOntwerpVerwijderenWordtMetEenBerichtGeweigerd)
{
    Ontwerp();
    Selecteer(1, 5);
    KiesStraks(2);
    OkStraks();
    Klik(Qt::RightButton, Getal(3));
    ASSERT_TRUE(gezien.open);
    EXPECT_EQ(bericht, t().teksten.Geef(5064));
    EXPECT_EQ(p().Rijen, 5);
    EXPECT_EQ(EersteKolom(), "A.A.A");
    EXPECT_EQ(t().weergave.SelectieEinde, 5) << "the selection stays";
}

}  // namespace
}  // namespace tr
