// What lies under a point of the board picture.

#include <gtest/gtest.h>

#include "editing/Raken.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

TEST(Raken, PixelsVanRoosterrandEnTussenruimte)
{
    // Three clue positions per row at cell size 16: the grid starts at x = 52.
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 10, 10, 3, 1);
    ASSERT_EQ(o.t.weergave.VakGrootte, 16);
    const int y = o.Y(1);
    struct Geval {
        int x, kolom;
    } gevallen[] = {{52, 0}, {53, 1}, {131, 5}, {132, 6}, {133, 6}, {134, 6}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(VakOnderMuis(o.t.puzzel, o.t.weergave, g.x, y), g.kolom) << "x " << g.x;
        EXPECT_EQ(o.t.weergave.MuisKolom, g.kolom) << "x " << g.x;
        EXPECT_EQ(o.t.weergave.MuisRij, g.kolom == 0 ? 0 : 1) << "x " << g.x;
    }
}

TEST(Raken, BuitenHetRoosterVerdwijnenBeideMuislijnen)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 6, 6);
    Weergave& w = o.t.weergave;
    EXPECT_EQ(VakOnderMuis(o.t.puzzel, w, o.X(2), o.Y(3)), o.Vak(3, 2));
    EXPECT_EQ(w.MuisKolom, 2);
    EXPECT_EQ(w.MuisRij, 3);
    // Column 4's x, but in the top strip: neither line is under the mouse.
    EXPECT_EQ(VakOnderMuis(o.t.puzzel, w, o.X(4), 3), 0);
    EXPECT_EQ(w.MuisKolom, 0);
    EXPECT_EQ(w.MuisRij, 0);
    // Left of the board, or past its right end, at row 3's height.
    EXPECT_EQ(VakOnderMuis(o.t.puzzel, w, -40, o.Y(3)), 0);
    EXPECT_EQ(w.MuisRij, 0);
    EXPECT_EQ(VakOnderMuis(o.t.puzzel, w, 5000, o.Y(3)), 0);
    EXPECT_EQ(w.MuisRij, 0);
}

TEST(Raken, GepakteStrokenSlaanLegePlaatsenOver)
{
    // Solving, four positions per row; row 2 has only two numbers.
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 6, 6, {4, 2, 4, 4, 4, 4}, {1, 1, 1, 1, 1, 1});
    const Puzzel& p = o.t.puzzel;
    const Weergave& w = o.t.weergave;
    struct Geval {
        int rij, plaats, nummer;
    } gevallen[] = {{2, 1, 0}, {2, 2, 0}, {2, 3, 5}, {2, 4, 6}, {1, 1, 1}, {3, 1, 7}};
    for (const auto& g : gevallen) {
        const auto [x, y] = o.RijGetal(g.rij, g.plaats);
        EXPECT_EQ(GetalVakOnderMuis(p, w, x, y), g.nummer) << "row " << g.rij << " position " << g.plaats;
    }
    // The column numbers come after all 22 row numbers.
    const auto [x, y] = o.KolomGetal(3, 1);
    EXPECT_EQ(GetalVakOnderMuis(p, w, x, y), 22 + 3);
}

TEST(Raken, TussenruimteNaDeVijfdeRijHoortBijRijZes)
{
    BewerkOpzet o;
    o.Maak(Modus::Oplossen, 7, 7, 2, 1);
    const Rooster r = o.R();
    const int gap = r.RijY(6) - 1;  // the second gap pixel above row 6
    EXPECT_EQ(r.RijVanY(gap), 6);
    EXPECT_EQ(GetalVakOnderMuis(o.t.puzzel, o.t.weergave, o.RijGetal(6, 1).first, gap), 11);
    EXPECT_EQ(GetalVakOnderMuis(o.t.puzzel, o.t.weergave, o.RijGetal(6, 2).first, gap), 12);
}

TEST(Raken, SleufstrokenGevenSleufnummersEnOntwerplijnen)
{
    struct Geval {
        Modus modus;
        int rijGetal, kolomGetal;  // box of row 2 position 1, of column 3 position 1
    } gevallen[] = {
        {Modus::Invoeren, 2 * 2 + 1 - 2, 4 * 2 + 2 * 2 + 1},  // R = 4, MR = 2, MK = 2
        {Modus::Ontwerpen, 2, 4 + 3},                         // one box per line: the line number
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        const int per = g.modus == Modus::Ontwerpen ? 1 : 2;
        o.Maak(g.modus, 5, 4, per, per);
        const auto [rx, ry] = o.RijGetal(2, 1);
        const auto [kx, ky] = o.KolomGetal(3, 1);
        EXPECT_EQ(GetalVakOnderMuis(o.t.puzzel, o.t.weergave, rx, ry), g.rijGetal) << "mode " << static_cast<int>(g.modus);
        EXPECT_EQ(GetalVakOnderMuis(o.t.puzzel, o.t.weergave, kx, ky), g.kolomGetal) << "mode " << static_cast<int>(g.modus);
    }
}

TEST(Raken, VasteStrokenDekkenDeVakkenEronder)
{
    // Scrolled 100 pixels to the right and 60 down: the left strip (up to the
    // grid at x = 52) then stands at x = 100..151, the top strip (up to y =
    // 20) at y = 60..79, and the corner where they meet is blank.
    struct Geval {
        const char* naam;
        int x, y;
        int vak;    // with the strips kept in view
        int getal;
    } gevallen[] = {
        {"row 5, third number", 100 + 34 + 8, 92, 0, 15},
        {"column 8's number", 174, 70, 0, 38},
        {"the corner", 110, 70, 0, 0},
        {"a cell beside the strips", 174, 92, 48, 0},
    };
    for (const bool aan : {false, true}) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 10, 10, 3, 1);
        o.t.weergave.Opties.VasteGetallen = aan;
        o.t.weergave.BordLinks = -100;
        o.t.weergave.BordBoven = -60;
        for (const auto& g : gevallen) {
            const int vak = VakOnderMuis(o.t.puzzel, o.t.weergave, g.x, g.y);
            const int getal = GetalVakOnderMuis(o.t.puzzel, o.t.weergave, g.x, g.y);
            if (aan) {
                EXPECT_EQ(vak, g.vak) << g.naam;
                EXPECT_EQ(getal, g.getal) << g.naam;
            } else {
                // In place, the same points are cells of the grid.
                EXPECT_EQ(vak, o.R().VakOnder(g.x, g.y)) << g.naam;
                EXPECT_NE(vak, 0) << g.naam;
                EXPECT_EQ(getal, 0) << g.naam;
            }
        }
    }
}

}  // namespace
}  // namespace tr::test
