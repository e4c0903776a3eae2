// The preview window's views and commands, and where it opens.
#include <gtest/gtest.h>

#include "board/QtDoek.h"
#include "board/Voorbeeld.h"
#include "commands/VoorbeeldCommandos.h"
#include "files/Hulp.h"

namespace tr::test {
namespace {

TEST(VoorbeeldPlaats, Opent12ProVakNaastHetBordOfTegenDeRand)
{
    VoorbeeldRuimte r;
    r.werkBreedte = 1920;
    r.werkHoogte = 1080;
    r.vensterLinks = 10;
    r.vensterBoven = 20;
    r.bordLinks = 5;
    r.bordBreedte = 400;
    r.stripHoogte = 30;
    r.linksMarge = 5;
    r.bovenMarge = 5;
    // Around the cells the window needs a fixed 50 across and 110 down: 12 * 30 + 50 = 410 and 12
    // * 20 + 110 = 350.
    VoorbeeldPlaats v = KiesVoorbeeldPlaats(r, 30, 20);
    EXPECT_EQ(v.vak, 12);
    EXPECT_EQ(v.breedte, 410);
    EXPECT_EQ(v.hoogte, 350);
    EXPECT_EQ(v.links, 10 + 5 + 400 + 20);
    EXPECT_EQ(v.boven, 20 + 30 + 70);

    // No room beside a wide board: the smallest cells, against the right edge.
    r.bordBreedte = 1800;
    // Beside this board the window would start at 10 + 5 + 1800 + 20 = 1835, leaving 85 pixels,
    // while even cells of 4 need 4 * 30 + 50 = 170. It therefore starts at 1750, over the board.
    v = KiesVoorbeeldPlaats(r, 30, 20);
    EXPECT_EQ(v.vak, 4);
    EXPECT_EQ(v.links, 1920 - 4 * 30 - 50);
    EXPECT_EQ(v.breedte, 4 * 30 + 50);
}

TEST(VoorbeeldPlaats, NaVergrotenDeKleinsteVerhouding)
{
    // The sum above run backwards: (410 - 50) / 30 and (350 - 110) / 20 both give 12.
    EXPECT_EQ(VoorbeeldVakNaMaat(410, 350, 30, 20), 12);
    EXPECT_EQ(VoorbeeldVakNaMaat(50 + 30 * 7, 350, 30, 20), 7);
    // The width has room for cells of (2000 - 50) / 30 = 65, but the height only for (210 - 110) /
    // 20 = 5, and the smaller counts.
    EXPECT_EQ(VoorbeeldVakNaMaat(2000, 110 + 20 * 5, 30, 20), 5);
    // However small or large the window, the cell size stays within 4 to 12.
    EXPECT_EQ(VoorbeeldVakNaMaat(10, 10, 30, 20), 4);
    EXPECT_EQ(VoorbeeldVakNaMaat(5000, 5000, 30, 20), 12);
}

class VoorbeeldTest : public BestandTest {
protected:
    void SetUp() override
    {
        BestandTest::SetUp();
        ASSERT_EQ(LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/huis.trfe"), Verloop::Gelukt);
    }
    // Cell k (from 1) of the board, set to a colour code.
    void Zet(std::size_t k, VakInhoud code)
    {
        // The code and the palette colour are set together, so that the cell never holds a colour
        // that contradicts its code.
        p.Vak(k).Kleur = code;
        p.Vak(k).PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    // The first cell the example leaves white, and the first it colours.
    std::size_t EersteVoorbeeld(bool wit) const
    {
        // Comparing the test with wit lets one loop serve both searches: true stops at the first
        // white cell, false at the first that is not white.
        for (std::size_t k = 1; k <= p.AantalVoorbeeldVakken(); ++k)
            if ((p.VoorbeeldVak(k).Kleur == VakInhoud::Wit) == wit) return k;
        // Cells count from 1, so 0 can stand for "none found".
        return 0;
    }
};

TEST_F(VoorbeeldTest, WatEenFoutIs)
{
    const std::size_t leeg = EersteVoorbeeld(true), vol = EersteVoorbeeld(false);
    ASSERT_NE(leeg, 0u);
    ASSERT_NE(vol, 0u);
    EXPECT_EQ(AantalFouten(p), 0) << "a blank board has no errors";
    Zet(leeg, VakInhoud::Stip);
    EXPECT_FALSE(VakFout(p, leeg)) << "a dot where the example is white";
    Zet(vol, VakInhoud::Stip);
    EXPECT_TRUE(VakFout(p, vol)) << "a dot on a coloured example cell";
    Zet(vol, VakInhoud::A);
    EXPECT_FALSE(VakFout(p, vol));
    Zet(leeg, VakInhoud::A);
    EXPECT_TRUE(VakFout(p, leeg)) << "colour where the example is white";
    // The coloured cell was put right with A above, so only the blank one still counts.
    EXPECT_EQ(AantalFouten(p), 1);
}

TEST_F(VoorbeeldTest, FoutenKrijgenEenKruis)
{
    const std::size_t vol = EersteVoorbeeld(false);
    Zet(vol, VakInhoud::Stip);
    const int s = 12, C = p.Kolommen;
    QtDoek d;
    d.Nieuw(C * s + 50, p.Rijen * s + 110);
    EXPECT_EQ(VoorbeeldFoutenTekenen(d, p, s), 1);
    // Turns the cell number into a column and row from 1: with 10 columns, cell 23 gives 22 % 10 +
    // 1 = 3 and 22 / 10 + 1 = 3.
    const int kolom = static_cast<int>((vol - 1) % C) + 1, rij = static_cast<int>((vol - 1) / C) + 1;
    const int x = VoorbeeldX(kolom, s), y = VoorbeeldY(rij, s);
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    auto px = [&](int a, int b) { return d.Beeld().pixel(a, b) & 0xFFFFFFu; };
    EXPECT_EQ(px(x + 2, y + 2), 0x000000u) << "black cross over the wrong dot";
    EXPECT_EQ(px(x + s - 3, y + 2), 0x000000u);
    // This point lies halfway down near the left edge, beside both strokes of the cross.
    EXPECT_EQ(px(x + 3, y + 6), 0xFFFFFFu) << "a dot cell is white inside";
}

TEST_F(VoorbeeldTest, DeOplossingsknopWisseltEnVervangtAndereWeergaven)
{
    ToonOplossingClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Oplossing);
    EXPECT_TRUE(scherm.voorbeeldGetoond);
    EXPECT_EQ(scherm.oplossingKnop, true);
    ToonOplossingClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Dicht);
    EXPECT_FALSE(scherm.voorbeeldGetoond);
    EXPECT_EQ(scherm.oplossingKnop, false);

    // Without a wrong cell the search would report 902 instead of opening the errors view.
    Zet(EersteVoorbeeld(true), VakInhoud::A);
    ZoekFoutenClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Fouten);
    ToonOplossingClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Oplossing) << "the solution takes the errors' place";
    // One close came from switching the solution off, the other from replacing the errors view.
    EXPECT_EQ(scherm.voorbeeldGesloten, 2);
    EXPECT_TRUE(scherm.voorbeeldGetoond);
}

TEST_F(VoorbeeldTest, GeenFoutenGeeft902EnSluitAlleenDeFoutenweergave)
{
    // The board is still blank and so has no errors; the view opened here must survive the search.
    ToonHuidigClick(t);
    ZoekFoutenClick(t);
    EXPECT_EQ(scherm.LaatsteSoort(), 902);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Huidig) << "an open current view stays";
    EXPECT_TRUE(scherm.voorbeeldGetoond);

    const std::size_t k = EersteVoorbeeld(true);
    Zet(k, VakInhoud::A);
    ZoekFoutenClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Fouten);
    // With the cell white again the errors view has nothing left to show, and the next search
    // closes it.
    Zet(k, VakInhoud::Wit);
    ZoekFoutenClick(t);
    EXPECT_EQ(t.weergave.VoorbeeldWeergave, VoorbeeldStand::Dicht);
    EXPECT_FALSE(scherm.voorbeeldGetoond);
}

}  // namespace
}  // namespace tr::test
