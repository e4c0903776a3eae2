#pragma once
// The hint's explanation, docked below the board so that it never covers the
// framed line and the window stays free: Hint pressed again, or Fill in,
// puts the cells on the board; Close or Escape takes the hint away.

#include <QDockWidget>
#include <functional>

#include "state/TipScherm.h"

class QLabel;
class QPushButton;

namespace tr {

class TTipPaneel : public QDockWidget {
public:
    explicit TTipPaneel(QWidget* ouder);

    // Shows the panel with these words, without taking the focus from the board.
    void Toon(const TipPaneel& paneel);

    std::function<void()> bijInvullen;
    std::function<void()> bijSluiten;

    QLabel* uitleg() const { return uitleg_; }
    QPushButton* invullenKnop() const { return invullen_; }
    QPushButton* sluitenKnop() const { return sluiten_; }

private:
    QLabel* uitleg_ = nullptr;
    QLabel* vraag_ = nullptr;
    QPushButton* invullen_ = nullptr;
    QPushButton* sluiten_ = nullptr;
};

}  // namespace tr
