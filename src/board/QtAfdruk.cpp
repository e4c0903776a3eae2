#include "board/QtAfdruk.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "board/Afdruk.h"
#include "board/Weergave.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// The printed page's face at a height in the device's pixels; the toolkit's
// sans-serif face stands in for Arial.
QFont AfdrukLetter(int pixels)
{
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixels));
    return f;
}

// A canvas over a QPainter on any device. Printing needs no pixel-exact
// outlines: pens are Qt's, square, centred on the path, with a rectangle's
// outline through the centres of its first and last pixels as on screen.
class SchilderDoek final : public AfdrukDoek {
public:
    explicit SchilderDoek(QPainter& p) : p_(p) {}

    void ZetPen(Rgb kleur, int breedte) override
    {
        QPen pen{QColor::fromRgb(kleur)};
        pen.setWidth(std::max(1, breedte));
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
        p_.setPen(pen);
    }
    void ZetKwast(Rgb kleur, KwastStijl stijl) override
    {
        switch (stijl) {
        case KwastStijl::Vol: p_.setBrush(QColor::fromRgb(kleur)); break;
        case KwastStijl::Leeg: p_.setBrush(Qt::NoBrush); break;
        case KwastStijl::Kruis: p_.setBrush(QBrush(QColor::fromRgb(kleur), Qt::DiagCrossPattern)); break;
        }
    }
    void ZetLetterPixels(int pixels, Rgb kleur) override
    {
        p_.setFont(AfdrukLetter(pixels));
        letterKleur_ = QColor::fromRgb(kleur);
    }
    // Points of the device, 1/72 inch.
    void ZetLetter(int punten, Rgb kleur) override
    {
        ZetLetterPixels((punten * p_.device()->logicalDpiY() + 36) / 72, kleur);
    }
    void Rechthoek(int x1, int y1, int x2, int y2) override
    {
        const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        p_.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    void Lijn(int x1, int y1, int x2, int y2) override { p_.drawLine(x1, y1, x2, y2); }
    void Tekst(int x, int y, const std::string& tekst) override
    {
        const QPen pen = p_.pen();
        p_.setPen(letterKleur_);
        const QFontMetrics m(p_.font(), p_.device());
        p_.drawText(x, y + m.ascent(), QString::fromStdString(tekst));
        p_.setPen(pen);
    }
    std::pair<int, int> TekstMaat(const std::string& tekst) override
    {
        const QFontMetrics m(p_.font(), p_.device());
        return {m.horizontalAdvance(QString::fromStdString(tekst)), m.height()};
    }

private:
    QPainter& p_;
    QColor letterKleur_ = Qt::black;
};

}  // namespace

TekstMeter AfdrukMeter(const QPaintDevice* apparaat)
{
    return [apparaat](int pixels, const std::string& tekst) {
        const QFontMetrics m(AfdrukLetter(pixels), apparaat);
        return std::pair{m.horizontalAdvance(QString::fromStdString(tekst)), m.height()};
    };
}

void ZetAfdrukRichting(QPrinter& printer, const Puzzel& p)
{
    printer.setPageOrientation(AfdrukLiggend(p) ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool DrukAf(QPrinter& printer, const Puzzel& p, const Weergave& w, const std::string& titel)
{
    printer.setDocName(QString::fromStdString(titel));
    printer.setFullPage(true);  // the page's own pixels: the margins are ours
    QPainter schilder;
    if (!schilder.begin(&printer)) return false;
    TekenPagina(schilder, printer, p, w, titel);
    return schilder.end();
}

void TekenPagina(QPainter& schilder, QPrinter& printer, const Puzzel& p, const Weergave& w, const std::string& titel)
{
    const QRect pagina = printer.pageLayout().fullRectPixels(printer.resolution());
    TekenPagina(schilder, AfdrukPagina{printer.logicalDpiX(), printer.logicalDpiY(), pagina.width(), pagina.height()},
                p, w, titel);
}

void TekenPagina(QPainter& schilder, const AfdrukPagina& maten, const Puzzel& p, const Weergave& w,
                 const std::string& titel)
{
    // Work on a copy: a board too large for the page is laid out anew.
    Weergave weergave = w;
    // The page shows every number in its own colour: the live line check is the screen's.
    weergave.Opties.LijnControle = false;
    const AfdrukIndeling a = KiesAfdrukBord(p, weergave, maten, titel, AfdrukMeter(schilder.device()));

    schilder.save();
    if (a.verkleining < 1.0) {
        schilder.translate(a.L, a.boven);
        schilder.scale(a.verkleining, a.verkleining);
        schilder.translate(-a.L, -a.boven);
    }
    SchilderDoek doek(schilder);
    TekenAfdruk(doek, p, weergave, a, titel);
    schilder.restore();
}

}  // namespace tr
