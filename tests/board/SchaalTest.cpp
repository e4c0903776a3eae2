// The canvas at the screen's scale factors: a picture of device pixels that
// carries the ratio, boxes at their scaled place, texts rendered at the
// device resolution (a 7-pixel number at 1.75 has the glyphs of a 12-pixel
// one, not those of a 7-pixel one blown up), and at scale 1 every pixel as
// before.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "board/QtDoek.h"
#include "board/Tekenen.h"
#include "board/Weergave.h"
#include "BordOpzet.h"
#include "model/Palet.h"

namespace tr {
namespace {

constexpr Rgb Zwart = 0x000000, Wit = 0xFFFFFF;

// The black pixels of a picture as a mask cut to their bounds.
QImage Glyphen(const QImage& beeld)
{
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    QRect vlak;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) & 0xFFFFFF) == Zwart) vlak |= QRect(x, y, 1, 1);
    QImage masker(vlak.size(), QImage::Format_RGB32);
    masker.fill(0xFFFFFFFFu);
    for (int y = 0; y < vlak.height(); ++y)
        for (int x = 0; x < vlak.width(); ++x)
            if ((b.pixel(vlak.x() + x, vlak.y() + y) & 0xFFFFFF) == Zwart) masker.setPixel(x, y, 0xFF000000u);
    return masker;
}

QImage Tekst(double schaal, int punten, const std::string& tekst, int x, int y)
{
    QtDoek d;
    d.ZetSchaal(schaal);
    d.Nieuw(40, 40);
    d.ZetLetter(punten, Zwart);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Tekst(x, y, tekst);
    return d.Beeld();
}

TEST(Schaal, BeeldVanApparaatPixels)
{
    for (const double s : {1.25, 1.5, 1.75, 2.0}) {
        QtDoek d;
        d.ZetSchaal(s);
        d.Nieuw(40, 20);
        const QImage& b = d.Beeld();
        EXPECT_EQ(b.width(), static_cast<int>(std::ceil(40 * s))) << s;
        EXPECT_EQ(b.height(), static_cast<int>(std::ceil(20 * s))) << s;
        EXPECT_EQ(b.devicePixelRatio(), s);
    }
}

// Small numbers at each fractional scale: the glyphs of the letter as large
// as the device pixels allow (LetterPixels(5) = 7 board pixels, so 9, 10 or
// 12 device pixels, the sizes of 7, 8 and 9 points at scale 1), wherever the
// text lies.
TEST(Schaal, CijfersOpApparaatResolutie)
{
    struct Geval {
        double schaal;
        int punten;  // at scale 1, the letter of that many device pixels
    };
    for (const Geval g : {Geval{1.25, 7}, Geval{1.5, 8}, Geval{1.75, 9}}) {
        ASSERT_EQ(LetterPixels(g.punten), static_cast<int>(std::lround(LetterPixels(5) * g.schaal)));
        for (const std::string t : {"6", "8", "10", "3"}) {
            const QImage scherp = Glyphen(Tekst(1.0, g.punten, t, 4, 4));
            for (const int plek : {3, 4, 7}) {
                const QImage geschaald = Glyphen(Tekst(g.schaal, 5, t, plek, plek));
                EXPECT_EQ(geschaald, scherp) << t << " at " << g.schaal << ", placed at " << plek;
            }
        }
    }
}

TEST(Schaal, RechthoekOpDeGeschaaldePlek)
{
    QtDoek d;
    d.ZetSchaal(1.5);
    d.Nieuw(20, 20);
    d.ZetPen(Zwart, 1);
    d.ZetKwast(0x00FF00, KwastStijl::Vol);
    d.Rechthoek(2, 2, 12, 12);  // board pixels 2..11, so device pixels 3..17
    const QImage& b = d.Beeld();
    auto px = [&](int x, int y) { return b.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(px(2, 10), Wit);
    EXPECT_EQ(px(3, 10), Zwart) << "the left edge";
    EXPECT_EQ(px(10, 10), 0x00FF00u) << "the inside";
    EXPECT_EQ(px(17, 10), Zwart) << "the right edge";
    EXPECT_EQ(px(18, 10), Wit);
}

// At scale 1 (and after going back to it) the canvas is what it always was.
TEST(Schaal, BijEenGeenVerschil)
{
    const QImage gewoon = Tekst(1.0, 5, "16", 3, 3);
    QtDoek d;
    d.ZetSchaal(1.75);
    d.Nieuw(40, 40);
    d.ZetLetter(5, Zwart);
    d.Tekst(3, 3, "16");
    d.ZetSchaal(1.0);
    d.Nieuw(40, 40);
    d.ZetLetter(5, Zwart);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Tekst(3, 3, "16");
    EXPECT_EQ(d.Beeld().devicePixelRatio(), 1.0);
    EXPECT_EQ(d.Beeld().convertToFormat(QImage::Format_RGB32), gewoon.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace tr

namespace tr {
namespace {

// The dot keeps its proportion to the cell: 2 pixels at the usual sizes (as
// always), larger in the cells that grow with the window.
TEST(Schaal, StipInVerhoudingTotHetVak)
{
    struct Geval {
        int niveau, stip;
    };
    for (const Geval g : {Geval{0, 2}, Geval{9, 2}, Geval{12, 3}, Geval{16, 5}}) {
        test::BordOpzet o(2000, 2000);
        o.t.weergave.Opties.GroeiendeVakken = true;
        o.Maak(Modus::Oplossen, 3, 3, 1, 1);
        o.t.puzzel.Vak(2, 2).Kleur = VakInhoud::Stip;
        o.t.puzzel.Vak(2, 2).PuzzelKleur = PaletStip;
        o.Indelen(g.niveau);
        const int S = o.t.weergave.VakGrootte;
        ASSERT_EQ(S, GroeiVakGroottes[g.niveau]);
        QtDoek d;
        d.Nieuw(o.t.weergave.PuzzelBreedte, o.t.weergave.PuzzelHoogte);
        TekenLagen(d, o.t.puzzel, o.t.weergave);
        const Plek v = o.t.weergave.VakPlek(5);
        int zwart = 0;
        for (int y = v.Boven + 2; y < v.Boven + S - 2; ++y)
            for (int x = v.Links + 2; x < v.Links + S - 2; ++x) zwart += (d.Beeld().pixel(x, y) & 0xFFFFFF) == Zwart;
        EXPECT_EQ(zwart, g.stip * g.stip) << "cells of " << S;
    }
}

}  // namespace
}  // namespace tr
