#include "windows/QtBordVlak.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "board/Weergave.h"

namespace tr {

BordVlak::BordVlak(QWidget* ouder) : QWidget(ouder)
{
    setObjectName("BordVlak");
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // exposed rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the row and column under the mouse are framed

    hBalk_ = new QScrollBar(Qt::Horizontal, this);
    hBalk_->setObjectName("HorizontalScrollBar");
    vBalk_ = new QScrollBar(Qt::Vertical, this);
    vBalk_->setObjectName("VerticalScrollBar");
    for (QScrollBar* b : {hBalk_, vBalk_}) {
        // Clicking a bar must not take the keyboard focus, or keys would stop reaching
        // keyPressEvent here.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        const bool verticaal = b == vBalk_;
        connect(b, &QScrollBar::valueChanged, this, [this, verticaal](int positie) {
            if (bijScrollen) bijScrollen(verticaal, positie);
        });
        // The large step of a bar is its own, not the page size.
        connect(b, &QScrollBar::actionTriggered, this, [this, b, verticaal](int actie) {
            // Qt emits this signal after moving the slider position but before changing the value,
            // so value() is still the old one and the position set here replaces Qt's page step.
            // From 10 with groteStap 5 the bar goes to 15, whatever its page step, within its
            // range.
            const SchuifbalkStand& s = verticaal ? vStand_ : hStand_;
            if (actie == QAbstractSlider::SliderPageStepAdd) b->setSliderPosition(b->value() + s.groteStap);
            if (actie == QAbstractSlider::SliderPageStepSub) b->setSliderPosition(b->value() - s.groteStap);
        });
    }

    hoek_ = new QWidget(this);
    hoek_->setObjectName("SchuifbalkHoek");
    hoek_->setAutoFillBackground(true);
    hoek_->setBackgroundRole(QPalette::Window);
    hoek_->hide();
}

void BordVlak::ZetBordPlek(QPoint plek)
{
    bordPlek_ = plek;
    update();
}

void BordVlak::ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand)
{
    QScrollBar* b = Balk(verticaal);
    (verticaal ? vStand_ : hStand_) = stand;
    // Without the blocker setRange and setValue would report the owner's own change back through
    // bijScrollen. The range must come before the value, which Qt clamps to it: maximum 20 and
    // page 5 allow 0..16.
    const QSignalBlocker blok(b);
    // The layout lets the position run up to maximum - page + 1; Qt's bar
    // stops at its maximum, so that is where its range ends.
    b->setRange(0, std::max(0, stand.maximum - stand.pagina + 1));
    b->setPageStep(std::max(1, stand.pagina));
    b->setSingleStep(std::max(1, stand.kleineStap));
    b->setValue(stand.positie);
    b->setVisible(stand.zichtbaar);
    // Showing or hiding one bar changes the length of the other and whether the corner is needed.
    PlaatsBalken(stripHoogte_);
}

void BordVlak::PlaatsBalken(int stripHoogte)
{
    stripHoogte_ = stripHoogte;
    const int b = width();
    const int h = height();
    // isVisibleTo gives the bar's own state even while the window is not yet shown, when isVisible
    // would be false.
    const bool hZicht = hBalk_->isVisibleTo(this);
    const bool vZicht = vBalk_->isVisibleTo(this);
    hBalk_->setGeometry(0, h - SchuifbalkDikte, b - (vZicht ? SchuifbalkDikte : 0), SchuifbalkDikte);
    // The vertical bar starts below the strip: height 300 and strip 40 leave 260, less
    // SchuifbalkDikte when the horizontal bar shows.
    vBalk_->setGeometry(b - SchuifbalkDikte, stripHoogte, SchuifbalkDikte,
                        h - stripHoogte - (hZicht ? SchuifbalkDikte : 0));
    hoek_->setGeometry(b - SchuifbalkDikte, h - SchuifbalkDikte, SchuifbalkDikte, SchuifbalkDikte);
    hoek_->setVisible(hZicht && vZicht);
}

void BordVlak::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), palette().window());
    QRect deel;
    const QImage* b = beeld ? beeld(deel) : nullptr;
    if (b && !b->isNull() && !deel.isEmpty()) {
        const double schaal = b->devicePixelRatio();
        if (schaal == 1.0) {
            p.drawImage(bordPlek_ + deel.topLeft(), *b, QRect(QPoint(0, 0), deel.size()));
        } else {
            // The picture holds device pixels: the part's share of them.
            const QRectF bron(0, 0, deel.width() * schaal, deel.height() * schaal);
            p.drawImage(QRectF(bordPlek_ + deel.topLeft(), deel.size()), *b, bron);
        }
    }
}

void BordVlak::resizeEvent(QResizeEvent*)
{
    if (bijGrootte) bijGrootte();
}

// The vertical wheel and Ctrl with the wheel go on as they always did (a
// notch a step, Ctrl zooms); a touchpad's pixel movement scrolls smoothly
// both ways; the sideways wheel, and the wheel with Shift alone, scroll
// across.
void BordVlak::wheelEvent(QWheelEvent* e)
{
    const QPoint hoek = e->angleDelta(), pixels = e->pixelDelta();
    const Qt::KeyboardModifiers toetsen = e->modifiers();
    const bool ctrl = toetsen & Qt::ControlModifier;
    const bool shift = (toetsen & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    const bool vrij = e->buttons() == Qt::NoButton && (shift || (toetsen & ~Qt::KeypadModifier) == Qt::NoModifier);
    e->accept();
    if (!ctrl && vrij && !pixels.isNull()) {
        // Shift turns a movement along the board into one across it.
        const QPoint d = shift && pixels.x() == 0 ? QPoint(pixels.y(), 0) : pixels;
        if (bijPixels) bijPixels(d.x(), d.y());
        return;
    }
    if (!ctrl && shift && vrij && hoek.x() == 0 && hoek.y() != 0) {
        if (bijWielOpzij) bijWielOpzij(hoek.y() > 0);
        return;
    }
    if (!ctrl && vrij && hoek.x() != 0 && bijWielOpzij) bijWielOpzij(hoek.x() > 0);
    if (hoek.y() == 0) {
        if (hoek.x() == 0) e->ignore();
        return;
    }
    if (bijWiel) bijWiel(hoek.y() > 0, toetsen, e->buttons());
}

// A touchpad's pinch: each time it has opened or closed by KnijpStap since
// the last step, the board zooms one level around the pointer.
bool BordVlak::event(QEvent* e)
{
    if (e->type() != QEvent::NativeGesture) return QWidget::event(e);
    auto* g = static_cast<QNativeGestureEvent*>(e);
    if (g->gestureType() == Qt::BeginNativeGesture || g->gestureType() == Qt::EndNativeGesture) {
        knijp_ = 0;
    } else if (g->gestureType() != Qt::ZoomNativeGesture) {
        return QWidget::event(e);  // rotating, swiping: not the board's
    } else {
        knijp_ += g->value();
        const QPoint punt = g->position().toPoint();
        while (knijp_ >= KnijpStap || knijp_ <= -KnijpStap) {
            const int stap = knijp_ > 0 ? 1 : -1;
            knijp_ -= stap * KnijpStap;
            if (bijKnijp) bijKnijp(stap, punt);
        }
    }
    e->accept();
    return true;
}

void BordVlak::mousePressEvent(QMouseEvent* e)
{
    if (bijMuisNeer) bijMuisNeer(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

void BordVlak::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking also sends moves with no button held, so buttons may be empty here.
    if (bijMuisBeweeg) bijMuisBeweeg(e->position().toPoint(), e->buttons());
    e->accept();
}

void BordVlak::leaveEvent(QEvent* e)
{
    if (bijVerlaten) bijVerlaten();
    QWidget::leaveEvent(e);
}

void BordVlak::mouseReleaseEvent(QMouseEvent* e)
{
    if (bijMuisOp) bijMuisOp(e->button());
    e->accept();
}

void BordVlak::keyPressEvent(QKeyEvent* e)
{
    // Only a key that bijToets reports as handled stops here; others get Qt's default treatment.
    if (bijToets && bijToets(*e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void BordVlak::keyReleaseEvent(QKeyEvent* e)
{
    if (bijToetsLos) bijToetsLos(*e);
    QWidget::keyReleaseEvent(e);
}

}  // namespace tr
