#pragma once
// The window's side of the progress kept: the timer that writes a changed
// board after the paint (at most once a second), the time that runs only
// while the window is active and not minimised, the clock shown on the board
// (Beeld option KlokTonen) and the finished picture shown clean with its
// time at the solved moment.

#include <QEvent>
#include <QObject>

class QLabel;
class QTimer;
class QWidget;

namespace tr {

struct Toepassing;

// How long the finished picture stays over the board.
inline constexpr int OpgelostToonMs = 3000;

class TSpeelKlok : public QObject {
public:
    // `venster` the main window, `vlak` the board area the clock sits on;
    // `strookHoogte` where the board area's own tool strip ends.
    TSpeelKlok(Toepassing& t, QWidget* venster, QWidget* vlak);

    // An event of the main window: activation, minimising, showing.
    void VensterGebeurtenis(QEvent::Type soort);
    // The clock's text and place, after anything that may change them.
    void WerkBij();

    QLabel* klok() const { return klok_; }
    QWidget* opgelostBeeld() const { return beeld_; }
    QTimer* schrijfTimer() const { return schrijf_; }
    // How long the finished picture stays.
    int toonMs = OpgelostToonMs;

private:
    void ToonOpgelost();

    Toepassing& t_;
    QWidget* venster_;
    QWidget* vlak_;
    QLabel* klok_ = nullptr;
    QWidget* beeld_ = nullptr;
    QTimer* schrijf_ = nullptr;
    QTimer* tik_ = nullptr;
    QTimer* beeldWeg_ = nullptr;
    bool actief_ = false;
};

}  // namespace tr
