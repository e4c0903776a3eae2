#pragma once
// A paint device of any resolution and size that keeps what is painted on it
// instead of pixels: every text with its box and the box of its ink, every
// rectangle and line with the room its pen takes. The printed page is
// measured on it at printer resolutions without a page-sized picture.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QTextItem>
#include <QTransform>

#include <climits>
#include <vector>

namespace tr::test {

struct OpgenomenTekst {
    QString tekst;
    QRectF cel;   // the advance width by the font's height, top-left at the text's top-left
    QRectF inkt;  // where its glyphs put ink
    double pixels = 0;
};

struct OpgenomenVorm {
    QRectF buiten;  // the outline widened by half the pen on each side (lines with their square caps)
    QColor kleur;
    double pen = 0;
    bool rechthoek = false;
};

class OpnameMotor final : public QPaintEngine {
public:
    OpnameMotor() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<OpgenomenTekst> teksten;
    std::vector<OpgenomenVorm> vormen;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen) pen_ = s.pen();
        if (s.state() & DirtyTransform) transform_ = s.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRect* r, int n) override
    {
        for (int i = 0; i < n; ++i) Rechthoek(QRectF(r[i]));
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i) Rechthoek(r[i]);
    }
    void drawLines(const QLine* l, int n) override
    {
        for (int i = 0; i < n; ++i) Lijn(QLineF(l[i]));
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i) Lijn(l[i]);
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override
    {
        // Whole pixels for the box, as the page's canvas places texts by them.
        const QFontMetrics m(ti.font());
        const QFontMetricsF mf(ti.font());
        OpgenomenTekst t;
        t.tekst = ti.text();
        t.pixels = ti.font().pixelSize();
        t.cel = transform_.mapRect(QRectF(p.x(), p.y() - m.ascent(), m.horizontalAdvance(t.tekst), m.height()));
        t.inkt = transform_.mapRect(mf.tightBoundingRect(t.tekst).translated(p));
        teksten.push_back(t);
    }

private:
    void Rechthoek(const QRectF& r)
    {
        const double h = pen_.style() == Qt::NoPen ? 0 : pen_.widthF() / 2;
        vormen.push_back({transform_.mapRect(r.normalized().adjusted(-h, -h, h, h)), pen_.color(), pen_.widthF(), true});
    }
    void Lijn(const QLineF& l)
    {
        const double h = pen_.widthF() / 2;  // square caps reach as far along the line as across it
        const QRectF r = QRectF(l.p1(), l.p2()).normalized().adjusted(-h, -h, h, h);
        vormen.push_back({transform_.mapRect(r), pen_.color(), pen_.widthF(), false});
    }

    QPen pen_;
    QTransform transform_;
};

class OpnameApparaat final : public QPaintDevice {
public:
    OpnameApparaat(int dpi, int breedte, int hoogte) : dpi_(dpi), breedte_(breedte), hoogte_(hoogte) {}
    ~OpnameApparaat() override = default;

    OpnameMotor motor;

    QPaintEngine* paintEngine() const override { return const_cast<OpnameMotor*>(&motor); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return breedte_;
        case PdmHeight: return hoogte_;
        case PdmWidthMM: return breedte_ * 254 / (10 * dpi_);
        case PdmHeightMM: return hoogte_ * 254 / (10 * dpi_);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    int dpi_, breedte_, hoogte_;
};

}  // namespace tr::test
