#pragma once
// The client area of the main window: the board picture at the place the
// layout gives it, the two scroll bars along its edges and the tool bar strip
// on top (placed by the window). Its events go to the window through the
// callbacks; it decides nothing itself.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "board/BordScherm.h"

class QImage;
class QScrollBar;

namespace tr {

class BordVlak : public QWidget {
public:
    explicit BordVlak(QWidget* ouder);

    // The picture to show, or nullptr when there is none (no puzzle); it
    // holds the part `deel` of the board (board pixels) at its top-left.
    std::function<const QImage*(QRect& deel)> beeld;
    // The area changed size.
    std::function<void()> bijGrootte;
    // A bar moved to a new position by the user.
    std::function<void(bool verticaal, int positie)> bijScrollen;
    // The wheel turned one notch up or down.
    std::function<void(bool omhoog, Qt::KeyboardModifiers toetsen, Qt::MouseButtons knoppen)> bijWiel;
    // The wheel turned sideways, or turned with Shift held: one step left or right.
    std::function<void(bool naarLinks)> bijWielOpzij;
    // A touchpad's two-finger movement, in pixels (smooth scrolling).
    std::function<void(int dx, int dy)> bijPixels;
    // A pinch went one step further: +1 in, -1 out, around the pointer.
    std::function<void(int stap, QPoint punt)> bijKnijp;
    // Mouse buttons and moves, at a point of this widget.
    std::function<void(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt)> bijMuisNeer;
    std::function<void(QPoint punt, Qt::MouseButtons knoppen)> bijMuisBeweeg;
    std::function<void(Qt::MouseButton knop)> bijMuisOp;
    // The pointer left the area (for the window, a menu or another program).
    std::function<void()> bijVerlaten;
    // A key went down while the board has the keyboard; true when it was used.
    std::function<bool(const QKeyEvent& e)> bijToets;
    // A key went up while the board has the keyboard.
    std::function<void(const QKeyEvent& e)> bijToetsLos;

    // Top-left corner of the board picture in this widget.
    void ZetBordPlek(QPoint plek);
    QPoint BordPlek() const { return bordPlek_; }

    // Range, page, steps, position and visibility of one bar, as the layout
    // set them up.
    void ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand);
    // Puts the bars below a strip of this height, the corner between them
    // covered when both show.
    void PlaatsBalken(int stripHoogte);

    QScrollBar* Balk(bool verticaal) const { return verticaal ? vBalk_ : hBalk_; }
    QWidget* Hoek() const { return hoek_; }

    // How far a pinch has to open or close for one zoom level.
    static constexpr double KnijpStap = 0.15;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QPoint bordPlek_;
    QScrollBar* hBalk_ = nullptr;
    QScrollBar* vBalk_ = nullptr;
    // The square between the two bars, which would otherwise show the board.
    QWidget* hoek_ = nullptr;
    SchuifbalkStand hStand_, vStand_;
    int stripHoogte_ = 0;
    double knijp_ = 0;  // how far the pinch in progress went since its last step
};

}  // namespace tr
