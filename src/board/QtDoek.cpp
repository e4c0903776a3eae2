#include "board/QtDoek.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tr {
namespace {

constexpr std::uint32_t Pixel(Rgb kleur) { return 0xFF000000u | (kleur & 0xFFFFFFu); }

// Filling runs of pixels is nearly all a repaint does: store four at a time.
inline void VulLoop(std::uint32_t* p, int n, std::uint32_t kleur)
{
#if defined(__GNUC__) || defined(__clang__)
    typedef std::uint32_t Vier __attribute__((vector_size(16)));
    const Vier vier = {kleur, kleur, kleur, kleur};
    for (; n >= 8; n -= 8, p += 8) {
        std::memcpy(p, &vier, sizeof vier);
        std::memcpy(p + 4, &vier, sizeof vier);
    }
    if (n >= 4) {
        std::memcpy(p, &vier, sizeof vier);
        n -= 4;
        p += 4;
    }
#endif
    for (; n > 0; --n) *p++ = kleur;
}

}  // namespace

QtDoek::QtDoek() = default;
QtDoek::~QtDoek() = default;

int QtDoek::PuntenNaarPixels(int punten) { return (punten * 96 + 36) / 72; }

void QtDoek::Nieuw(int breedte, int hoogte)
{
    breedte_ = std::max(breedte, 0);
    hoogte_ = std::max(hoogte, 0);
    if (breedte_ == 0 || hoogte_ == 0) {
        beeld_ = QImage();
        breedte_ = hoogte_ = 0;
    } else {
        // The same size again: reuse the memory rather than map it afresh.
        if (beeld_.width() != breedte_ || beeld_.height() != hoogte_ || !beeld_.isDetached())
            beeld_ = QImage(breedte_, hoogte_, QImage::Format_RGB32);
        beeld_.fill(0xFFFFFFFFu);
    }
    pixels_ = nullptr;
    stap_ = 0;
    getoond_ = true;
}

const QImage& QtDoek::Beeld()
{
    getoond_ = true;
    return beeld_;
}

// Before the first drawing after the picture was handed out: take the pixels
// afresh, so that a copy the window may still hold is not drawn into.
void QtDoek::Open()
{
    getoond_ = false;
    if (beeld_.isNull()) {
        pixels_ = nullptr;
        return;
    }
    pixels_ = reinterpret_cast<std::uint32_t*>(beeld_.bits());
    stap_ = beeld_.bytesPerLine() / 4;
}

void QtDoek::ZetPen(Rgb kleur, int breedte)
{
    pen_ = Pixel(kleur);
    penBreedte_ = std::max(breedte, 1);
}

void QtDoek::ZetKwast(Rgb kleur, KwastStijl stijl)
{
    kwast_ = Pixel(kleur);
    stijl_ = stijl;
}

void QtDoek::ZetLetter(int punten, Rgb kleur)
{
    letterKleur_ = Pixel(kleur);
    const int px = std::max(PuntenNaarPixels(punten), 1);
    auto it = letters_.find(px);
    if (it == letters_.end()) {
        Letter l;
        l.font = QGuiApplication::font();
        l.font.setPixelSize(px);
        l.font.setStyleStrategy(QFont::NoAntialias);
        l.font.setWeight(QFont::Normal);
        l.font.setItalic(false);
        l.font.setUnderline(false);
        l.maat = std::make_unique<QFontMetrics>(l.font);
        it = letters_.emplace(px, std::move(l)).first;
    }
    if (letter_ != &it->second) {
        letter_ = &it->second;
        laatsteGezet_ = nullptr;
    }
}

void QtDoek::Vul(int x1, int y1, int x2, int y2, std::uint32_t kleur)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, breedte_);
    y2 = std::min(y2, hoogte_);
    if (x1 >= x2 || y1 >= y2) return;
    if (getoond_) Open();
    for (int y = y1; y < y2; ++y) VulLoop(Rij(y) + x1, x2 - x1, kleur);
}

void QtDoek::Arceer(int x1, int y1, int x2, int y2, std::uint32_t kleur)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, breedte_);
    y2 = std::min(y2, hoogte_);
    if (x1 >= x2 || y1 >= y2) return;
    if (getoond_) Open();
    for (int y = y1; y < y2; ++y) {
        std::uint32_t* rij = Rij(y);
        for (int x = x1; x < x2; ++x)
            if (((x - y) & 7) == 0 || ((x + y + 1) & 7) == 0) rij[x] = kleur;
    }
}

void QtDoek::Rechthoek(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;

    if (stijl_ == KwastStijl::Vol) {
        if (penBreedte_ == 1 && pen_ == kwast_) {
            Vul(x1, y1, x2, y2, kwast_);
            return;
        }
        Vul(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kwast_);  // the pen covers the rest
    } else if (stijl_ == KwastStijl::Kruis) {
        Arceer(x1, y1, x2, y2, kwast_);
    }

    // The outline through the pixel centres x1, x2 - 1, y1, y2 - 1.
    const int voor = penBreedte_ / 2, na = (penBreedte_ - 1) / 2;
    const int l = x1 - voor, r = x2 - 1 + na + 1;  // outer bounds, exclusive on the right
    const int b = y1 - voor, o = y2 - 1 + na + 1;
    Vul(l, b, r, y1 + na + 1, pen_);             // top
    Vul(l, y2 - 1 - voor, r, o, pen_);           // bottom
    Vul(l, b, x1 + na + 1, o, pen_);             // left
    Vul(x2 - 1 - voor, b, r, o, pen_);           // right
}

void QtDoek::Punt(int x, int y)
{
    if (penBreedte_ == 1) {
        if (x >= 0 && y >= 0 && x < breedte_ && y < hoogte_) {
            if (getoond_) Open();
            Rij(y)[x] = pen_;
        }
        return;
    }
    const int voor = penBreedte_ / 2;
    Vul(x - voor, y - voor, x - voor + penBreedte_, y - voor + penBreedte_, pen_);
}

void QtDoek::Lijn(int x1, int y1, int x2, int y2)
{
    const int voor = penBreedte_ / 2;
    if (y1 == y2) {
        if (x1 == x2) return;
        const int van = x1 < x2 ? x1 : x2 + 1, tot = x1 < x2 ? x2 : x1 + 1;
        Vul(van, y1 - voor, tot, y1 - voor + penBreedte_, pen_);
        return;
    }
    if (x1 == x2) {
        const int van = y1 < y2 ? y1 : y2 + 1, tot = y1 < y2 ? y2 : y1 + 1;
        Vul(x1 - voor, van, x1 - voor + penBreedte_, tot, pen_);
        return;
    }
    // Bresenham, the end point left out.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int fout = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        Punt(x, y);
        const int f2 = 2 * fout;
        if (f2 >= dy) {
            fout += dy;
            x += sx;
        }
        if (f2 <= dx) {
            fout += dx;
            y += sy;
        }
    }
}

const QtDoek::Gezet& QtDoek::Zet(const std::string& tekst)
{
    if (!letter_) ZetLetter(8, 0);
    if (laatsteGezet_ && tekst == laatsteTekst_) return *laatsteGezet_;
    auto it = letter_->teksten.find(tekst);
    if (it == letter_->teksten.end()) {
        const QString q = QString::fromStdString(tekst);
        const QFontMetrics& fm = *letter_->maat;
        Gezet g;
        g.breedte = fm.horizontalAdvance(q);
        g.hoogte = fm.height();
        // Render once in black on white with room around the cell for
        // glyphs that overhang it, and keep the black pixels as runs.
        const int marge = letter_->font.pixelSize() + 4;
        QImage proef(g.breedte + 2 * marge, g.hoogte + 2 * marge, QImage::Format_RGB32);
        proef.fill(0xFFFFFFFFu);
        {
            QPainter p(&proef);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(letter_->font);
            p.setPen(QColor(0, 0, 0));
            p.drawText(marge, marge + fm.ascent(), q);
        }
        for (int y = 0; y < proef.height(); ++y) {
            const auto* rij = reinterpret_cast<const std::uint32_t*>(proef.constScanLine(y));
            for (int x = 0; x < proef.width();) {
                if (qGray(rij[x]) >= 128) {
                    ++x;
                    continue;
                }
                const int begin = x;
                while (x < proef.width() && qGray(rij[x]) < 128) ++x;
                g.lopen.push_back({y - marge, begin - marge, x - begin});
            }
        }
        it = letter_->teksten.emplace(tekst, std::move(g)).first;
    }
    laatsteTekst_ = tekst;
    laatsteGezet_ = &it->second;
    return it->second;
}

std::pair<int, int> QtDoek::TekstMaat(const std::string& tekst)
{
    const Gezet& g = Zet(tekst);
    return {g.breedte, g.hoogte};
}

void QtDoek::Tekst(int x, int y, const std::string& tekst)
{
    if (tekst.empty()) return;
    const Gezet& g = Zet(tekst);
    if (stijl_ == KwastStijl::Vol) Vul(x, y, x + g.breedte, y + g.hoogte, kwast_);
    for (const Loop& l : g.lopen) Vul(x + l.dx, y + l.dy, x + l.dx + l.lengte, y + l.dy + 1, letterKleur_);
}

}  // namespace tr
