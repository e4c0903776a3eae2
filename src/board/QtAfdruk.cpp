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

// The printed page's face at a point size; the toolkit's sans-serif face
// stands in for Arial.
QFont AfdrukLetter(int punten)
{
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(std::max(1, punten));
    return f;
}

// A canvas over a QPainter on any device, with the device's own resolution
// for fonts. Printing needs no pixel-exact outlines: pens are Qt's, square,
// centred on the path.
class SchilderDoek final : public Doek {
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
    void ZetLetter(int punten, Rgb kleur) override
    {
        p_.setFont(AfdrukLetter(punten));
        letterKleur_ = QColor::fromRgb(kleur);
    }
    void Rechthoek(int x1, int y1, int x2, int y2) override { p_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2))); }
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
    AfdrukPagina maten;
    maten.dx = printer.logicalDpiX();
    maten.dy = printer.logicalDpiY();
    maten.breedte = pagina.width();
    maten.hoogte = pagina.height();

    // Work on copies: a board too large for the page is laid out anew.
    Puzzel afdruk = p;
    Weergave weergave = w;
    const AfdrukIndeling a = KiesAfdrukBord(
        afdruk, weergave, maten, [&printer](int punten) { return QFontMetrics(AfdrukLetter(punten), &printer).height(); });

    schilder.save();
    if (a.verkleining < 1.0) {
        schilder.translate(a.L, a.boven);
        schilder.scale(a.verkleining, a.verkleining);
        schilder.translate(-a.L, -a.boven);
    }
    SchilderDoek doek(schilder);
    TekenAfdruk(doek, afdruk, weergave, a, titel);
    schilder.restore();
}

}  // namespace tr
