#pragma once
// What the window shows of the board: a canvas as large as the view that
// keeps only the visible part, painted when it is shown. A full repaint is
// only marked (Verouderd); a change to part of the board marks that part
// (Vuil); Bijwerken then paints what is marked and what a scroll or a new
// layout brought into view, with the same routines that paint whole boards.

#include <QImage>
#include <vector>

#include "board/Doek.h"
#include "board/QtDoek.h"

namespace tr {

struct Puzzel;
struct Weergave;

class QtZicht {
public:
    // A board of this size: everything is painted afresh at the next showing.
    void NieuwBord(int breedte, int hoogte);
    int Breedte() const { return breedte_; }
    int Hoogte() const { return hoogte_; }

    void Verouderd() { verouderd_ = true; }
    // The screen's device pixels per board pixel (QtDoek::ZetSchaal); a
    // change paints everything afresh at the next showing.
    void ZetSchaal(double schaal)
    {
        if (schaal == doek_.Schaal()) return;
        doek_.ZetSchaal(schaal);
        verouderd_ = true;
    }
    void Vuil(const DoekVlak& deel);

    // Brings the part `zicht` (board pixels, clipped to the board) up to
    // date and returns it: the picture holds it at its top-left corner.
    const QImage& Bijwerken(const Puzzel& p, const Weergave& w, const DoekVlak& zicht);
    // The part the picture holds after the last Bijwerken.
    const DoekVlak& Getoond() const { return getoond_; }

private:
    QtDoek doek_;
    int breedte_ = 0, hoogte_ = 0;
    bool verouderd_ = true;
    std::vector<DoekVlak> vuil_;
    DoekVlak getoond_;
};

}  // namespace tr
