// Painting, read back from the pixels of the Qt board picture.
#include <gtest/gtest.h>

#include <QImage>

#include "BeeldScherm.h"
#include "BordOpzet.h"
#include "board/QtDoek.h"
#include "board/Tekenen.h"
#include "support/Plekken.h"

namespace tr::test {
namespace {

constexpr Rgb Wit = 0xFFFFFF, Zwart = 0x000000, Blauw = 0x0000FF, Geel = 0xFFFF00, Kastanje = 0x800000,
              Grijs = 0x808080, Rood = 0xFF0000, Groen = 0x008000;

struct Bord : BordOpzetMet<BeeldScherm> {
    using BordOpzetMet::BordOpzetMet;
    Rgb Px(int x, int y) { return scherm.beeld.Beeld().pixel(x, y) & 0xFFFFFFu; }

    // Pixels of one colour in [x1, x2) x [y1, y2).
    int Tel(int x1, int y1, int x2, int y2, Rgb kleur)
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Px(x, y) == kleur;
        return n;
    }
    int S() const { return t.weergave.VakGrootte; }
};

Rgb Px(QtDoek& d, int x, int y) { return d.Beeld().pixel(x, y) & 0xFFFFFFu; }

// ---- The canvas rules the painting relies on ----

TEST(QtDoek, RechthoekMetDunnePen)
{
    QtDoek d;
    d.Nieuw(10, 10);
    d.ZetPen(Grijs, 1);
    d.ZetKwast(Grijs, KwastStijl::Vol);
    d.Rechthoek(0, 0, 10, 10);
    d.ZetPen(Zwart, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Rechthoek(2, 2, 6, 5);
    for (int x = 2; x <= 5; ++x) {
        EXPECT_EQ(Px(d, x, 2), Zwart) << x;
        EXPECT_EQ(Px(d, x, 4), Zwart) << x;
    }
    EXPECT_EQ(Px(d, 2, 3), Zwart);
    EXPECT_EQ(Px(d, 5, 3), Zwart);
    EXPECT_EQ(Px(d, 3, 3), Wit);
    EXPECT_EQ(Px(d, 4, 3), Wit);
    EXPECT_EQ(Px(d, 6, 3), Grijs) << "right edge exclusive";
    EXPECT_EQ(Px(d, 3, 5), Grijs) << "bottom edge exclusive";
}

TEST(QtDoek, BredePenLigtOmDeRand)
{
    QtDoek d;
    d.Nieuw(10, 8);
    d.ZetPen(Grijs, 1);
    d.ZetKwast(Grijs, KwastStijl::Vol);
    d.Rechthoek(0, 0, 10, 8);
    d.ZetPen(Blauw, 3);
    d.ZetKwast(Rood, KwastStijl::Leeg);
    d.Rechthoek(0, 0, 10, 8);
    // Centred on the outline pixels 0 and 9 (x), 0 and 7 (y): two of three pixels show.
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(Px(d, 0, y), Blauw);
        EXPECT_EQ(Px(d, 1, y), Blauw);
        EXPECT_EQ(Px(d, 8, y), Blauw);
        EXPECT_EQ(Px(d, 9, y), Blauw);
    }
    EXPECT_EQ(Px(d, 4, 0), Blauw);
    EXPECT_EQ(Px(d, 4, 1), Blauw);
    EXPECT_EQ(Px(d, 4, 6), Blauw);
    EXPECT_EQ(Px(d, 4, 7), Blauw);
    EXPECT_EQ(Px(d, 2, 2), Grijs) << "a clear brush leaves the inside alone";
    EXPECT_EQ(Px(d, 7, 5), Grijs);
}

TEST(QtDoek, LijnZonderEindpunt)
{
    QtDoek d;
    d.Nieuw(12, 12);
    d.ZetPen(Blauw, 2);
    d.Lijn(1, 5, 8, 5);
    for (int x = 1; x <= 7; ++x) {
        EXPECT_EQ(Px(d, x, 4), Blauw) << x;
        EXPECT_EQ(Px(d, x, 5), Blauw) << x;
        EXPECT_EQ(Px(d, x, 6), Wit) << x;
    }
    EXPECT_EQ(Px(d, 8, 5), Wit) << "end point not drawn";
    EXPECT_EQ(Px(d, 0, 5), Wit);
    d.ZetPen(Zwart, 1);
    d.Lijn(0, 11, 11, 0);  // a diagonal, 1 pixel wide
    EXPECT_EQ(Px(d, 0, 11), Zwart);
    EXPECT_EQ(Px(d, 10, 1), Zwart);
    EXPECT_EQ(Px(d, 11, 0), Wit);
}

TEST(QtDoek, ArceringLaatDeGrondStaan)
{
    QtDoek d;
    d.Nieuw(16, 16);
    d.ZetPen(Groen, 1);
    d.ZetKwast(Groen, KwastStijl::Vol);
    d.Rechthoek(0, 0, 16, 16);
    d.ZetKwast(Geel, KwastStijl::Kruis);
    d.Rechthoek(0, 0, 16, 16);
    int geel = 0, groen = 0;
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            geel += Px(d, x, y) == Geel;
            groen += Px(d, x, y) == Groen;
        }
    EXPECT_EQ(Px(d, 8, 8), Geel);
    EXPECT_EQ(Px(d, 3, 4), Geel);
    EXPECT_EQ(Px(d, 5, 7), Groen);
    EXPECT_GT(geel, 20);
    EXPECT_GT(groen, 2 * geel);  // two pattern pixels in eight
    EXPECT_EQ(geel + groen, 14 * 14);
}

// Neighbouring hatched cells must join up: the pattern follows the picture,
// not the rectangle it is drawn in.
TEST(QtDoek, ArceringVolgtHetBeeld)
{
    QtDoek d;
    d.Nieuw(20, 20);
    d.ZetPen(Groen, 1);
    d.ZetKwast(Geel, KwastStijl::Kruis);
    d.Rechthoek(3, 5, 17, 19);
    for (int y = 6; y < 18; ++y)
        for (int x = 4; x < 16; ++x) {
            const bool lijn = (x - y) % 8 == 0 || (x + y + 1) % 8 == 0;
            EXPECT_EQ(Px(d, x, y), lijn ? Geel : Wit) << x << "," << y;
        }
    EXPECT_EQ(Px(d, 3, 10), Groen);
    EXPECT_EQ(Px(d, 16, 10), Groen);
}

TEST(QtDoek, TweePixelPenLigtLinksEnBoven)
{
    QtDoek d;
    d.Nieuw(12, 12);
    d.ZetPen(Blauw, 2);
    d.ZetKwast(Geel, KwastStijl::Vol);
    d.Rechthoek(3, 3, 9, 9);  // outline through columns and rows 3 and 8
    for (int i = 2; i <= 8; ++i)
        for (int rand : {2, 3, 7, 8}) {
            EXPECT_EQ(Px(d, i, rand), Blauw) << i << "," << rand;
            EXPECT_EQ(Px(d, rand, i), Blauw) << rand << "," << i;
        }
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(Px(d, 1, i), Wit) << i;
        EXPECT_EQ(Px(d, 9, i), Wit) << i;
        EXPECT_EQ(Px(d, i, 1), Wit) << i;
        EXPECT_EQ(Px(d, i, 9), Wit) << i;
    }
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x) EXPECT_EQ(Px(d, x, y), Geel) << x << "," << y;
}

TEST(QtDoek, TekstOpDeKwastkleur)
{
    QtDoek d;
    d.Nieuw(40, 40);
    d.ZetLetter(12, Zwart);
    const auto [w, h] = d.TekstMaat("8");
    ASSERT_GT(w, 3);
    ASSERT_GT(h, 8);
    EXPECT_EQ(QtDoek::PuntenNaarPixels(12), 16);
    EXPECT_EQ(QtDoek::PuntenNaarPixels(5), 7);
    d.ZetKwast(Geel, KwastStijl::Vol);
    d.Tekst(5, 5, "8");
    int zwart = 0, geel = 0;
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 5; x < 5 + w; ++x) {
            zwart += Px(d, x, y) == Zwart;
            geel += Px(d, x, y) == Geel;
        }
    EXPECT_GT(zwart, 5);
    EXPECT_EQ(zwart + geel, w * h) << "cell filled, no antialiased shades";
    EXPECT_EQ(Px(d, 4, 5), Wit);
    EXPECT_EQ(Px(d, 5 + w, 5), Wit);
    // With a clear brush only the glyph is drawn.
    d.ZetKwast(Geel, KwastStijl::Leeg);
    d.Tekst(25, 5, "8");
    int achter = 0;
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 25; x < 25 + w; ++x) achter += Px(d, x, y) == Geel;
    EXPECT_EQ(achter, 0);
}

TEST(QtDoek, BuitenHetBeeldWordtGeknipt)
{
    QtDoek d;
    d.Nieuw(5, 5);
    d.ZetPen(Blauw, 3);
    d.ZetKwast(Rood, KwastStijl::Vol);
    d.Rechthoek(-10, -10, 100, 100);
    d.Lijn(-5, -5, 50, 50);
    d.ZetLetter(12, Zwart);
    d.Tekst(-3, 2, "88");
    EXPECT_EQ(d.Beeld().width(), 5);
    d.Nieuw(0, 0);
    d.Rechthoek(0, 0, 10, 10);
    EXPECT_TRUE(d.Beeld().isNull());
}


// The window's canvas is made once for its view: parts that scrolling and
// zooming bring, up to the view's size, reuse the picture (a new picture of
// a few megabytes costs a visible stall); a larger view makes it grow.
TEST(QtDoek, VensterHoudtZijnBeeld)
{
    QtDoek d;
    d.Venster({0, 0, 300, 200}, 400, 300);
    const uchar* eerst = d.Beeld().constBits();
    EXPECT_EQ(d.Beeld().size(), QSize(400, 300));
    for (const DoekVlak& deel : {DoekVlak{500, 700, 900, 1000}, DoekVlak{0, 0, 400, 300}, DoekVlak{10, 20, 60, 80}}) {
        d.Venster(deel, 400, 300);
        d.ZetPen(Rood, 1);
        d.ZetKwast(Rood, KwastStijl::Vol);
        d.Rechthoek(deel.x1, deel.y1, deel.x2, deel.y2);
        EXPECT_EQ(d.Beeld().constBits(), eerst);
        EXPECT_EQ(Px(d, 0, 0), Rood) << deel.x1;
    }
    d.Venster({0, 0, 500, 300}, 500, 300);
    EXPECT_EQ(d.Beeld().size(), QSize(500, 300));
}
// ---- The board ----

TEST(Tekenen, StipEnKleur)
{
    Bord b;
    b.Maak(Modus::Oplossen, 5, 5, 1, 1);
    b.t.puzzel.Vak(2, 3) = TVak{PaletStip, VakInhoud::Stip};
    b.t.puzzel.Vak(1, 1) = TVak{12, VakInhoud::A};  // green
    b.Indelen(5);
    const int S = b.S(), h = S / 2;
    const Plek stip = VakPlek(b.t.puzzel, b.t.weergave, 2, 3);
    const int x = stip.Links, y = stip.Boven;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(b.Px(x + h - 1 + dx, y + h - 1 + dy), Zwart);
    EXPECT_EQ(b.Tel(x + 1, y + 1, x + S - 1, y + S - 1, Zwart), 4) << "only the 2 x 2 dot inside";
    EXPECT_EQ(b.Px(x, y + 5), Zwart);
    EXPECT_EQ(b.Px(x + S - 1, y + 5), Zwart);
    const Plek groen = VakPlek(b.t.puzzel, b.t.weergave, 1, 1);
    EXPECT_EQ(b.Tel(groen.Links, groen.Boven, groen.Links + S, groen.Boven + S, Groen), S * S);
}

TEST(Tekenen, AfgevinktGetal)
{
    Bord b;
    b.Maak(Modus::Oplossen, 5, 5, 1, 1);
    TGetalVak& g = b.t.puzzel.GetalVakken[2];
    g.Gevinkt = true;
    b.Indelen(5);
    const int S = b.S(), L = b.t.weergave.GetalPlek(3).Links, B = b.t.weergave.GetalPlek(3).Boven;
    // From (L + 2, B + S - 2) towards (L + S - 2, B + 2), 2 pixels wide.
    for (int i = 0; i < S - 4; ++i) EXPECT_EQ(b.Px(L + 2 + i, B + S - 2 - i), Zwart) << i;
    EXPECT_EQ(b.Px(L + 2 + 1, B + S - 2 - 2), Zwart) << "second pixel of the width";
    EXPECT_EQ(b.Px(L + S - 2, B + 2), Wit) << "end point not drawn";
    EXPECT_EQ(b.Px(L + 3, B + 3), Wit);
    EXPECT_EQ(b.Px(L + S - 3, B + S - 3), Wit);
    // The unticked box next to it has no stroke at that place.
    const Plek ander = b.t.weergave.GetalPlek(2);
    EXPECT_EQ(b.Px(ander.Links + 3, ander.Boven + S - 3), Wit);
}

TEST(Tekenen, GeelGetalOpKastanje)
{
    struct Geval {
        Modus modus;
        bool licht;
        Rgb rand, binnen;
    };
    const Geval gevallen[] = {
        {Modus::Oplossen, false, Kastanje, Kastanje},
        {Modus::Invoeren, false, Kastanje, Kastanje},
        {Modus::Invoeren, true, Geel, Kastanje},  // yellow outline over the maroon box
        {Modus::Ontwerpen, false, Wit, Wit},     // design mode has no maroon
        {Modus::Ontwerpen, true, Geel, Geel},
    };
    for (const auto& g : gevallen) {
        Bord b;
        b.Maak(g.modus, 5, 5, 1, 1);
        TGetalVak& vak = b.t.puzzel.GetalVakken[1];
        vak.PuzzelKleur = PaletGeel;
        if (g.licht) {
            b.t.weergave.HuidigVak = vak.Nummer;
            b.t.weergave.SelectieBegin = vak.Nummer;
            b.t.weergave.SelectieEinde = vak.Nummer;
        }
        b.Indelen(9);
        const int S = b.S(), L = b.t.weergave.GetalPlek(2).Links, B = b.t.weergave.GetalPlek(2).Boven;
        EXPECT_EQ(b.Px(L, B + S / 2), g.rand) << static_cast<int>(g.modus) << g.licht;
        EXPECT_EQ(b.Px(L + 1, B + 1), g.binnen) << static_cast<int>(g.modus) << g.licht;
        EXPECT_GT(b.Tel(L + 1, B + 1, L + S - 1, B + S - 1, Geel), 5) << "the yellow number shows";
    }
}

// C = 10, R = 5, MR = 2, MK = 1 at 20-pixel cells: 248 x 126.
TEST(Tekenen, BloklijnenEnRand)
{
    Bord b;
    b.Maak(Modus::Oplossen, 10, 5, 2, 1);
    b.Indelen(5);
    ASSERT_EQ(b.t.weergave.PuzzelBreedte, 248);
    ASSERT_EQ(b.t.weergave.PuzzelHoogte, 126);
    const int midden = 70;  // a row of cells
    for (int x : {42, 43, 144, 145, 246, 247}) EXPECT_EQ(b.Px(x, midden), Blauw) << x;
    EXPECT_EQ(b.Px(143, midden), Zwart) << "outline of column 5";
    EXPECT_EQ(b.Px(146, midden), Zwart) << "outline of column 6";
    // Two horizontal lines with 5 rows: the grid's top edge and one below the last row.
    for (int y : {22, 23, 124, 125}) EXPECT_EQ(b.Px(100, y), Blauw) << y;
    EXPECT_EQ(b.Px(100, 24), Zwart);
    EXPECT_EQ(b.Px(100, 123), Zwart);
    // The frame: two pixels of the 3-pixel pen fall inside the picture.
    for (int y : {10, 60, 120}) {
        EXPECT_EQ(b.Px(0, y), Blauw);
        EXPECT_EQ(b.Px(1, y), Blauw);
    }
    EXPECT_EQ(b.Px(100, 0), Blauw);
    EXPECT_EQ(b.Px(100, 1), Blauw);
    EXPECT_EQ(b.Px(2, 30), Wit) << "the left strip begins inside the frame";

    // Entering clues: no cells, the later lines only cross the clue strips.
    Bord i;
    i.Maak(Modus::Invoeren, 10, 5, 2, 1);
    i.Indelen(5);
    EXPECT_EQ(i.Px(145, 10), Blauw);
    EXPECT_EQ(i.Px(145, 60), Wit);
    EXPECT_EQ(i.Px(43, 60), Blauw) << "the first line runs across the board";
    EXPECT_EQ(i.Px(200, 23), Blauw);
}

TEST(Tekenen, StrokenWordenGewist)
{
    Bord b;
    b.Maak(Modus::Oplossen, 5, 5, {3, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
    b.Indelen(9);
    const int S = b.S();
    auto& p = b.t.puzzel;
    const int eersteL = b.t.weergave.GetalPlek(1).Links, eersteB = b.t.weergave.GetalPlek(1).Boven;
    ASSERT_EQ(eersteL, 2);
    ASSERT_GT(b.Tel(eersteL, eersteB, eersteL + S, eersteB + S, Zwart), 0);
    // Row 1 loses a number: the first position must come out blank.
    p.GetalVakken.erase(p.GetalVakken.begin());
    p.RijInfo[1].Aantal = 2;
    BerekenGetalPosities(b.t.puzzel, b.t.weergave);
    TekenBord(b.t.puzzel, b.t.weergave, b.scherm);
    EXPECT_EQ(b.t.weergave.GetalPlek(1).Links, 2 + S);
    EXPECT_EQ(b.Tel(eersteL, eersteB, eersteL + S, eersteB + S, Wit), S * S);
}

// A canvas that measures every text as 20 x 12 and records where texts go.
class MeetDoek : public NepDoek {
public:
    std::pair<int, int> TekstMaat(const std::string&) override { return {20, 12}; }
    void Tekst(int x, int y, const std::string& t) override
    {
        if (!t.empty()) plekken.push_back({x, y});
    }
    std::vector<std::pair<int, int>> plekken;
};

class MeetScherm : public NepScherm {
public:
    MeetDoek meet;
    Doek& BordDoek() override { return meet; }
};

// Centred with division toward zero: a text wider and taller than the
// 11-pixel box starts (11 - 20) / 2 = -4 left of it and (11 - 12) / 2 = 0
// below its top; one pixel higher where boxes are typed into.
TEST(Tekenen, GetalGecentreerdOokAlsHetTeBreedIs)
{
    for (const auto& [modus, hoger] : {std::pair{Modus::Oplossen, 0}, std::pair{Modus::Invoeren, 1},
                                       std::pair{Modus::Ontwerpen, 1}}) {
        BordOpzetMet<MeetScherm> o;
        o.Maak(modus, 3, 3, 1, 1);
        o.Indelen(0);
        const auto& lijst = o.t.weergave.GetalPlekken;
        ASSERT_EQ(o.scherm.meet.plekken.size(), lijst.size());
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            EXPECT_EQ(o.scherm.meet.plekken[i].first, lijst[i].Links - 4) << static_cast<int>(modus);
            EXPECT_EQ(o.scherm.meet.plekken[i].second, lijst[i].Boven - hoger) << static_cast<int>(modus);
        }
    }
}

TEST(Tekenen, MuisKaderRondStrook)
{
    Bord b;
    b.Maak(Modus::Oplossen, 5, 5, 2, 2);
    b.t.weergave.MuisKolom = 3;
    b.t.weergave.MuisRij = 9;  // a row left over from a larger board: no frame, no crash
    b.Indelen(5);
    const int x = VakPlek(b.t.puzzel, b.t.weergave, 1, 3).Links, S = b.S();
    EXPECT_EQ(b.Px(x, 10), Rood);
    EXPECT_EQ(b.Px(x + S - 1, 10), Rood);
    EXPECT_EQ(b.Px(x + S / 2, 2), Rood);
    EXPECT_EQ(b.Px(x - 1, 10), Wit);
}

TEST(Tekenen, OntwerpSelectie)
{
    // 6 columns, 8 rows. Rows 3 to 5, then columns 2 to 3 (lines 10 and 11).
    for (LijnSoort soort : {LijnSoort::Rijen, LijnSoort::Kolommen}) {
        Bord b;
        b.Maak(Modus::Ontwerpen, 6, 8, 1, 1);
        NummerGetalVakken(b.t.puzzel);
        b.t.puzzel.Vak(4, 2) = TVak{15, VakInhoud::A};  // maroon, contrast white
        auto& w = b.t.weergave;
        w.HuidigVak = 1;
        w.SelectieSoort = soort;
        w.SelectieBegin = soort == LijnSoort::Rijen ? 3 : 8 + 2;
        w.SelectieEinde = soort == LijnSoort::Rijen ? 5 : 8 + 3;
        b.Indelen(5);
        const int S = b.S();
        auto arcering = [&](int rij, int kolom, Rgb kleur) {
            const Plek v = VakPlek(b.t.puzzel, b.t.weergave, rij, kolom);
            return b.Tel(v.Links + 1, v.Boven + 1, v.Links + S - 1, v.Boven + S - 1, kleur);
        };
        auto gekozen = [&](int rij, int kolom) { return soort == LijnSoort::Rijen ? (rij >= 3 && rij <= 5) : (kolom >= 2 && kolom <= 3); };
        for (int rij = 1; rij <= 8; ++rij)
            for (int kolom = 1; kolom <= 6; ++kolom) {
                if (rij == 4 && kolom == 2) continue;
                EXPECT_EQ(arcering(rij, kolom, Zwart) > 0, gekozen(rij, kolom)) << static_cast<int>(soort) << ": " << rij << "," << kolom;
            }
        EXPECT_GT(arcering(4, 2, Wit), 0) << "hatch in the contrast colour over the cell colour";
        EXPECT_GT(arcering(4, 2, Kastanje), arcering(4, 2, Wit));
        // Boxes of the selected lines are yellow.
        for (const TGetalVak& g : b.t.puzzel.GetalVakken) {
            const bool geel = g.Nummer >= w.SelectieBegin && g.Nummer <= w.SelectieEinde;
            const Plek plek = w.GetalPlek(static_cast<int>(&g - b.t.puzzel.GetalVakken.data()) + 1);
            EXPECT_EQ(b.Px(plek.Links + 1, plek.Boven + 1), geel ? Geel : Wit) << static_cast<int>(soort) << " box " << g.Nummer;
        }
    }
}

}  // namespace
}  // namespace tr::test
