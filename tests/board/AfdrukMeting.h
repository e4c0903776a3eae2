#pragma once
// Measuring a printed page: painted on the recording device at a printer's
// resolution, then checked for numbers that leave their boxes and for
// anything outside the margins.

#include <gtest/gtest.h>

#include <QPainter>

#include <memory>
#include <string>

#include "OpnameApparaat.h"
#include "board/Afdruk.h"
#include "board/QtAfdruk.h"
#include "board/Weergave.h"
#include "model/Puzzel.h"

namespace tr::test {

// An A4 page at a resolution, across when the puzzle prints across.
inline AfdrukPagina A4(const Puzzel& p, int dpi)
{
    const int kort = dpi * 827 / 100, lang = dpi * 1169 / 100;
    return AfdrukLiggend(p) ? AfdrukPagina{dpi, dpi, lang, kort} : AfdrukPagina{dpi, dpi, kort, lang};
}

// The page as painted, kept by the recording device.
inline std::unique_ptr<OpnameApparaat> DrukOp(const Puzzel& p, const Weergave& w, const AfdrukPagina& pagina,
                                              const std::string& titel)
{
    auto apparaat = std::make_unique<OpnameApparaat>(pagina.dx, pagina.breedte, pagina.hoogte);
    QPainter schilder(apparaat.get());
    TekenPagina(schilder, pagina, p, w, titel);
    schilder.end();
    return apparaat;
}

// Every number of the page printed from (p, w) at the screen's proportion to
// its box and within it: no ink outside its box, none touching its neighbour's.
inline void GetallenInHunVakken(const OpnameApparaat& apparaat, const Puzzel& p0, const Weergave& w0,
                                const AfdrukPagina& pagina, const std::string& titel)
{
    Puzzel p = p0;
    Weergave w = w0;
    const AfdrukIndeling a = KiesAfdrukBord(p, w, pagina, titel, AfdrukMeter(&apparaat));
    ASSERT_EQ(a.verkleining, 1.0);
    const double doos = a.k * w.VakGrootte;
    std::size_t getallen = 0;
    for (const TGetalVak& g : p.GetalVakken) getallen += g.Tekst.empty() ? 0 : 1;
    const auto& teksten = apparaat.motor.teksten;
    ASSERT_EQ(teksten.size(), getallen + 1) << "the title and every number";
    for (std::size_t i = 1; i < teksten.size(); ++i) {
        const OpgenomenTekst& t = teksten[i];
        // The screen's proportion of font to cell, k times.
        ASSERT_EQ(t.pixels, a.k * LetterPixels(w.LetterGrootte));
        // The number is centred on its box: the box lies around the text's
        // centre, and the ink must stay inside it ...
        const QPointF midden = t.cel.center();
        const QRectF vak(midden.x() - doos / 2 - 1, midden.y() - doos / 2 - 1, doos + 2, doos + 2);
        ASSERT_TRUE(vak.contains(t.inkt)) << t.tekst.toStdString() << " " << t.inkt.width() << " wide in a box of "
                                          << doos;
        // ... and never reaches the number before it.
        const OpgenomenTekst& vorige = teksten[i - 1];
        if (i > 1) {
            ASSERT_FALSE(vorige.inkt.intersects(t.inkt)) << vorige.tekst.toStdString() << t.tekst.toStdString();
        }
    }
}

// Everything painted on the page, shapes with their pen and texts with their
// box and ink, lies within the half-inch margins.
inline void BinnenDeMarges(const OpnameApparaat& apparaat, const AfdrukPagina& pagina)
{
    const QRectF binnen(pagina.dx / 2, pagina.dy / 2, pagina.breedte - 2 * (pagina.dx / 2),
                        pagina.hoogte - 2 * (pagina.dy / 2));
    const auto& teksten = apparaat.motor.teksten;
    ASSERT_FALSE(teksten.empty());
    EXPECT_TRUE(binnen.contains(teksten.front().cel))
        << "the title's box " << teksten.front().cel.left() << "," << teksten.front().cel.top() << " "
        << teksten.front().cel.width() << " x " << teksten.front().cel.height() << " in " << binnen.left() << ","
        << binnen.top() << " " << binnen.width() << " x " << binnen.height();
    EXPECT_TRUE(binnen.contains(teksten.front().inkt)) << "the title's ink";
    for (const OpgenomenTekst& t : teksten) EXPECT_TRUE(binnen.contains(t.inkt)) << t.tekst.toStdString();
    const auto& vormen = apparaat.motor.vormen;
    ASSERT_FALSE(vormen.empty());
    const OpgenomenVorm& rand = vormen.back();
    EXPECT_TRUE(rand.rechthoek && rand.kleur == QColor(Qt::blue)) << "the frame comes last";
    EXPECT_TRUE(binnen.contains(rand.buiten)) << "the frame's outer edge";
    for (const OpgenomenVorm& v : vormen) ASSERT_TRUE(binnen.contains(v.buiten));
    // The title and the board do not meet.
    EXPECT_LE(teksten.front().cel.bottom(), rand.buiten.top());
}

}  // namespace tr::test
