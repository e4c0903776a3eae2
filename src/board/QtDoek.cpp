#include "board/QtDoek.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/Weergave.h"

namespace tr {
namespace {

// Boxes and slanted lines up to this size (pen included) are drawn from a
// kept image; larger ones are drawn directly, which costs little next to
// their pixels and keeps the caches small.
constexpr int MaxStuk = 64;
constexpr std::size_t MaxGekend = 256;  // cache entries before a cache starts afresh

constexpr QRgb Kleur(Rgb kleur) { return 0xFF000000u | (kleur & 0xFFFFFFu); }

// [x1, x2) x [y1, y2) as a QRect.
QRect Vlak(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

// The bounds of both, where an empty one adds nothing.
QRect Samen(const QRect& a, const QRect& b)
{
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a.united(b);
}

}  // namespace

std::size_t QtDoek::SleutelHash::operator()(const Sleutel& s) const
{
    std::size_t h = static_cast<std::size_t>(s.a) * 0x9E3779B1u;
    h = (h ^ static_cast<std::size_t>(s.b)) * 0x85EBCA77u;
    h = (h ^ static_cast<std::size_t>(s.breedte)) * 0xC2B2AE3Du;
    h = (h ^ s.kleur1) * 0x27D4EB2Fu;
    return h ^ (static_cast<std::size_t>(s.kleur2) << 7);
}

QtDoek::QtDoek() = default;
QtDoek::~QtDoek() { Sluit(); }

int QtDoek::PuntenNaarPixels(int punten) { return LetterPixels(punten); }

QImage QtDoek::MaakBeeld(int b, int h) const
{
    if (!Geschaald()) return QImage(b, h, QImage::Format_RGB32);
    QImage beeld(static_cast<int>(std::ceil(b * schaal_)), static_cast<int>(std::ceil(h * schaal_)),
                 QImage::Format_RGB32);
    beeld.setDevicePixelRatio(schaal_);
    return beeld;
}

void QtDoek::ZetSchaal(double schaal)
{
    if (!(schaal > 0) || schaal == schaal_) return;
    Sluit();
    schaal_ = schaal;
    // Texts were rendered at the old scale; the picture is made afresh.
    letters_.clear();
    letter_ = nullptr;
    laatsteGezet_ = nullptr;
    beeld_ = QImage();
}

void QtDoek::Nieuw(int breedte, int hoogte)
{
    Sluit();
    breedte_ = std::max(breedte, 0);
    hoogte_ = std::max(hoogte, 0);
    if (breedte_ == 0 || hoogte_ == 0) {
        beeld_ = QImage();
        breedte_ = hoogte_ = 0;
    } else {
        // The same size again: reuse the memory rather than map it afresh.
        if (beeld_.deviceIndependentSize() != QSizeF(breedte_, hoogte_) || !beeld_.isDetached())
            beeld_ = MaakBeeld(breedte_, hoogte_);
        beeld_.fill(0xFFFFFFFFu);
    }
    venster_ = klem_ = {0, 0, breedte_, hoogte_};
}

void QtDoek::Venster(const DoekVlak& deel, int ruimteB, int ruimteH)
{
    Sluit();
    const int b = std::max(deel.x2 - deel.x1, 0), h = std::max(deel.y2 - deel.y1, 0);
    // The picture's size in board pixels.
    const int bb = static_cast<int>(beeld_.deviceIndependentSize().width());
    const int bh = static_cast<int>(beeld_.deviceIndependentSize().height());
    if (b > bb || h > bh || !beeld_.isDetached()) {
        const int nb = std::max({b, ruimteB, bb}), nh = std::max({h, ruimteH, bh});
        beeld_ = nb > 0 && nh > 0 ? MaakBeeld(nb, nh) : QImage();
        if (!beeld_.isNull()) beeld_.fill(0xFFFFFFFFu);
    }
    breedte_ = b;
    hoogte_ = h;
    venster_ = klem_ = b > 0 && h > 0 ? deel : DoekVlak{};
}

void QtDoek::Klem(const DoekVlak& deel)
{
    Sluit();
    klem_ = deel.Binnen(venster_);
    if (klem_.Leeg()) klem_ = {};
}

void QtDoek::Wis() { Vul(klem_.x1, klem_.y1, klem_.x2, klem_.y2, 0xFFFFFFFFu); }

const QImage& QtDoek::Beeld()
{
    Sluit();
    return beeld_;
}

void QtDoek::Sluit()
{
    if (schilder_.isActive()) schilder_.end();
}

// Opened at the first drawing after the picture was handed out, so that a
// copy the window may still hold is detached from rather than drawn into.
// Only fills and images are drawn: the pen stays off.
QPainter& QtDoek::Schilder()
{
    if (!schilder_.isActive()) {
        schilder_.begin(&beeld_);
        schilder_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                                 false);
        schilder_.setPen(Qt::NoPen);
        schilder_.translate(-venster_.x1, -venster_.y1);
        if (klem_ != venster_ || breedte_ != beeld_.width() || hoogte_ != beeld_.height() || Geschaald())
            schilder_.setClipRect(Vlak(klem_.x1, klem_.y1, klem_.x2, klem_.y2));
    }
    return schilder_;
}

void QtDoek::ZetPen(Rgb kleur, int breedte)
{
    pen_ = Kleur(kleur);
    penBreedte_ = std::max(breedte, 1);
}

void QtDoek::ZetKwast(Rgb kleur, KwastStijl stijl)
{
    kwast_ = Kleur(kleur);
    stijl_ = stijl;
}

void QtDoek::ZetLetter(int punten, Rgb kleur)
{
    letterKleur_ = Kleur(kleur);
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
        if (Geschaald()) {
            l.apparaat = l.font;
            l.apparaat.setPixelSize(std::max(static_cast<int>(std::lround(px * schaal_)), 1));
            l.apparaatMaat = std::make_unique<QFontMetrics>(l.apparaat);
        }
        it = letters_.emplace(px, std::move(l)).first;
    }
    if (letter_ != &it->second) {
        letter_ = &it->second;
        laatsteGezet_ = nullptr;
    }
}

void QtDoek::Vul(int x1, int y1, int x2, int y2, QRgb kleur)
{
    if (x1 >= x2 || y1 >= y2 || !Raakt(x1, y1, x2, y2)) return;
    Schilder().fillRect(Vlak(x1, y1, x2, y2), QColor::fromRgb(kleur));
}

// The pen's outline of Rechthoek as four bands, the side bands only between
// the top and bottom ones.
void QtDoek::Rand(int x1, int y1, int x2, int y2)
{
    const int voor = penBreedte_ / 2, na = (penBreedte_ - 1) / 2;
    const int l = x1 - voor, r = x2 + na;  // outer bounds, right and bottom exclusive
    const int b = y1 - voor, o = y2 + na;
    const int binnenB = std::min(y1 + na + 1, o), binnenO = std::max(y2 - 1 - voor, binnenB);
    Vul(l, b, r, binnenB, pen_);                    // top
    Vul(l, binnenO, r, o, pen_);                    // bottom
    Vul(l, binnenB, x1 + na + 1, binnenO, pen_);    // left
    Vul(x2 - 1 - voor, binnenB, r, binnenO, pen_);  // right
}

// A breedte x hoogte box in the current pen and solid brush, as Rechthoek
// draws it: the pen's outer bounds in the pen colour, what the pen leaves of
// the inside in the brush colour. Opaque, so drawing it is a plain copy.
const QImage& QtDoek::Doos(int breedte, int hoogte)
{
    const Sleutel s{breedte, hoogte, penBreedte_, pen_, kwast_};
    auto it = dozen_.find(s);
    if (it != dozen_.end()) return it->second;
    if (dozen_.size() >= MaxGekend) dozen_.clear();
    const int w = penBreedte_;
    QImage doos(breedte + w - 1, hoogte + w - 1, QImage::Format_RGB32);
    {
        QPainter p(&doos);
        p.fillRect(doos.rect(), QColor::fromRgb(pen_));
        if (breedte - 1 > w && hoogte - 1 > w) p.fillRect(Vlak(w, w, breedte - 1, hoogte - 1), QColor::fromRgb(kwast_));
    }
    return dozen_.emplace(s, std::move(doos)).first->second;
}

// An 8 x 8 tile of the hatch in one colour, transparent between the lines,
// so that drawn over a picture it changes only the pattern pixels. The tile
// repeats from the picture's origin, which keeps the pattern continuous
// across neighbouring cells.
const QBrush& QtDoek::Arcering(QRgb kleur)
{
    for (const auto& [k, kwast] : arceringen_)
        if (k == kleur) return kwast;
    QImage tegel(8, 8, QImage::Format_ARGB32_Premultiplied);
    tegel.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (((x - y) & 7) == 0 || ((x + y + 1) & 7) == 0) tegel.setPixel(x, y, kleur);
    arceringen_.emplace_back(kleur, QBrush(tegel));
    return arceringen_.back().second;
}

void QtDoek::Rechthoek(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2 || beeld_.isNull()) return;

    const int voor = penBreedte_ / 2, na = (penBreedte_ - 1) / 2;
    if (!Raakt(x1 - voor, y1 - voor, x2 + na, y2 + na)) return;
    switch (stijl_) {
    case KwastStijl::Vol:
        // A kept box is a picture of board pixels: on a scaled picture the
        // box is filled at its scaled place instead.
        if (!Geschaald() && x2 - x1 + penBreedte_ - 1 <= MaxStuk && y2 - y1 + penBreedte_ - 1 <= MaxStuk) {
            Schilder().drawImage(x1 - voor, y1 - voor, Doos(x2 - x1, y2 - y1));
        } else {
            Vul(x1 - voor, y1 - voor, x2 + na, y2 + na, pen_);
            if (kwast_ != pen_) Vul(x1 + na + 1, y1 + na + 1, x2 - 1 - voor, y2 - 1 - voor, kwast_);
        }
        return;
    case KwastStijl::Kruis: {
        // Only what the pen leaves of the inside: the pen covers the rest.
        const QRect binnen = Vlak(x1 + na + 1, y1 + na + 1, x2 - 1 - voor, y2 - 1 - voor);
        if (!binnen.isEmpty()) Schilder().fillRect(binnen, Arcering(kwast_));
        break;
    }
    case KwastStijl::Leeg:
        break;
    }
    Rand(x1, y1, x2, y2);
}

// The pen squares of the line from (x1, y1) towards (x2, y2), one on every
// pixel of the Bresenham line without its end point, into stempels_.
void QtDoek::Stempels(int x1, int y1, int x2, int y2)
{
    stempels_.clear();
    const int voor = penBreedte_ / 2;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int fout = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        stempels_.emplace_back(x - voor, y - voor, penBreedte_, penBreedte_);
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

// A slanted line from (0, 0) to (dx, dy) in the current pen, on transparent.
const QtDoek::Stuk& QtDoek::SchuineLijn(int dx, int dy)
{
    const Sleutel s{dx, dy, penBreedte_, pen_, 0};
    auto it = lijnen_.find(s);
    if (it != lijnen_.end()) return it->second;
    if (lijnen_.size() >= MaxGekend) lijnen_.clear();
    Stempels(0, 0, dx, dy);
    QRect vlak;
    for (const QRect& r : stempels_) vlak = Samen(vlak, r);
    Stuk stuk{vlak.topLeft(), QImage(vlak.size(), QImage::Format_ARGB32_Premultiplied)};
    stuk.beeld.fill(Qt::transparent);
    {
        QPainter p(&stuk.beeld);
        const QColor kleur = QColor::fromRgb(pen_);
        for (const QRect& r : stempels_) p.fillRect(r.translated(-vlak.topLeft()), kleur);
    }
    return lijnen_.emplace(s, std::move(stuk)).first->second;
}

void QtDoek::Lijn(int x1, int y1, int x2, int y2)
{
    if (beeld_.isNull()) return;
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
    const int dx = x2 - x1, dy = y2 - y1;
    if (!Raakt(std::min(x1, x2) - voor, std::min(y1, y2) - voor, std::max(x1, x2) + penBreedte_,
               std::max(y1, y2) + penBreedte_))
        return;
    if (!Geschaald() && std::abs(dx) + penBreedte_ <= MaxStuk && std::abs(dy) + penBreedte_ <= MaxStuk) {
        const Stuk& stuk = SchuineLijn(dx, dy);
        Schilder().drawImage(x1 + stuk.plek.x(), y1 + stuk.plek.y(), stuk.beeld);
        return;
    }
    Stempels(x1, y1, x2, y2);
    QPainter& p = Schilder();
    p.setBrush(QColor::fromRgb(pen_));
    p.drawRects(stempels_.data(), static_cast<int>(stempels_.size()));
}

// A text's cell in the pixels its glyphs are rendered in.
QSize QtDoek::CelMaat(const Gezet& g) const
{
    if (!Geschaald()) return {g.breedte, g.hoogte};
    return {static_cast<int>(std::lround(g.breedte * schaal_)), static_cast<int>(std::lround(g.hoogte * schaal_))};
}

QtDoek::Gezet& QtDoek::Zet(const std::string& tekst)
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
        // glyphs that overhang it, and keep the dark pixels as a mask of
        // their bounding box; on a scaled picture at the device resolution.
        const bool geschaald = Geschaald();
        const QFont& font = geschaald ? letter_->apparaat : letter_->font;
        const QFontMetrics& fa = geschaald ? *letter_->apparaatMaat : fm;
        const QSize cel = CelMaat(g);
        const int marge = font.pixelSize() + 4;
        QImage proef(cel.width() + 2 * marge, cel.height() + 2 * marge, QImage::Format_RGB32);
        proef.fill(0xFFFFFFFFu);
        {
            QPainter p(&proef);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.setPen(QColor(0, 0, 0));
            p.drawText(marge, marge + fa.ascent(), q);
        }
        auto donker = [&](int x, int y) {
            return qGray(reinterpret_cast<const QRgb*>(proef.constScanLine(y))[x]) < 128;
        };
        int links = proef.width(), rechts = -1, boven = proef.height(), onder = -1;
        for (int y = 0; y < proef.height(); ++y)
            for (int x = 0; x < proef.width(); ++x)
                if (donker(x, y)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    boven = std::min(boven, y);
                    onder = std::max(onder, y);
                }
        if (rechts >= 0) {
            g.glyphen = QRect(links - marge, boven - marge, rechts - links + 1, onder - boven + 1);
            g.masker = QImage(g.glyphen.size(), QImage::Format_Mono);
            g.masker.fill(0);
            for (int y = boven; y <= onder; ++y)
                for (int x = links; x <= rechts; ++x)
                    if (donker(x, y)) g.masker.setPixel(x - links, y - boven, 1);
        }
        it = letter_->teksten.emplace(tekst, std::move(g)).first;
    }
    laatsteTekst_ = tekst;
    laatsteGezet_ = &it->second;
    return it->second;
}

// The text in the current letter colour, on the brush colour when the brush
// is solid. The glyphs are drawn over the filled cell here once, so that
// drawing the text is one image; when they stay inside the cell that image
// is opaque and drawing it a plain copy.
const QtDoek::Gezet::Beeld& QtDoek::TekstBeeld(Gezet& g)
{
    const QRgb letter = letterKleur_;
    const bool vol = stijl_ == KwastStijl::Vol;
    const QRgb achter = vol ? kwast_ : 0;
    for (const Gezet::Beeld& b : g.beelden)
        if (b.letter == letter && b.vol == vol && b.achter == achter) return b;

    QImage glyphen;
    if (!g.glyphen.isEmpty()) {
        QImage masker = g.masker;
        masker.setColorTable({0u, letter});
        glyphen = masker.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    Gezet::Beeld b{letter, achter, vol, g.glyphen.topLeft(), glyphen};
    if (vol) {
        const QRect cel(QPoint(0, 0), CelMaat(g));
        const QRect vlak = Samen(cel, g.glyphen);
        b.plek = vlak.topLeft();
        if (!vlak.isEmpty()) {
            b.beeld = QImage(vlak.size(), QImage::Format_ARGB32_Premultiplied);
            b.beeld.fill(Qt::transparent);
            {
                QPainter p(&b.beeld);
                p.fillRect(cel.translated(-vlak.topLeft()), QColor::fromRgb(kwast_));
                if (!glyphen.isNull()) p.drawImage(g.glyphen.topLeft() - vlak.topLeft(), glyphen);
            }
            if (vlak == cel) b.beeld = b.beeld.convertToFormat(QImage::Format_RGB32);
        }
    }
    if (Geschaald()) b.beeld.setDevicePixelRatio(schaal_);
    g.beelden.push_back(std::move(b));
    return g.beelden.back();
}

std::pair<int, int> QtDoek::TekstMaat(const std::string& tekst)
{
    const Gezet& g = Zet(tekst);
    return {g.breedte, g.hoogte};
}

void QtDoek::Tekst(int x, int y, const std::string& tekst)
{
    if (tekst.empty() || beeld_.isNull()) return;
    Gezet& g = Zet(tekst);
    if (Geschaald()) {
        // The glyphs' bounds in board pixels, rounded outwards.
        const QRect r = Samen(QRect(QPoint(0, 0), CelMaat(g)), g.glyphen);
        const int l = static_cast<int>(std::floor(r.left() / schaal_)) + x, o = static_cast<int>(std::floor(r.top() / schaal_)) + y;
        const int rr = static_cast<int>(std::ceil((r.right() + 1) / schaal_)) + x;
        const int b = static_cast<int>(std::ceil((r.bottom() + 1) / schaal_)) + y;
        if (!Raakt(l, o, rr, b)) return;
        const Gezet::Beeld& beeld = TekstBeeld(g);
        if (!beeld.beeld.isNull())
            Schilder().drawImage(QPointF(x + beeld.plek.x() / schaal_, y + beeld.plek.y() / schaal_), beeld.beeld);
        return;
    }
    const QRect bereik = Samen(QRect(0, 0, g.breedte, g.hoogte), g.glyphen).translated(x, y);
    if (!Raakt(bereik.left(), bereik.top(), bereik.right() + 1, bereik.bottom() + 1)) return;
    const Gezet::Beeld& b = TekstBeeld(g);
    if (!b.beeld.isNull()) Schilder().drawImage(x + b.plek.x(), y + b.plek.y(), b.beeld);
}

}  // namespace tr
