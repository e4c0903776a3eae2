/*
 * Collects changed parts of the board and, when the view is shown, repaints either the whole
 * visible part or just those parts, both through TekenLagen.
 */
#include "board/QtZicht.h"

#include "board/Tekenen.h"

namespace tr {

void QtZicht::NieuwBord(int breedte, int hoogte)
{
    breedte_ = std::max(breedte, 0);
    hoogte_ = std::max(hoogte, 0);
    verouderd_ = true;
}

void QtZicht::Vuil(const DoekVlak& deel)
{
    if (deel.Leeg()) return;
    // Past a few parts one painting of their bounds costs less.
    if (vuil_.size() >= 8) {
        // A ninth part folds all of them into one bounding rectangle, so the list never exceeds
        // eight.
        DoekVlak alles = deel;
        for (const DoekVlak& d : vuil_) alles = alles.Samen(d);
        vuil_.assign(1, alles);
        return;
    }
    vuil_.push_back(deel);
}

const QImage& QtZicht::Bijwerken(const Puzzel& p, const Weergave& w, const DoekVlak& zicht)
{
    const DoekVlak deel = zicht.Binnen({0, 0, breedte_, hoogte_});
    if (deel.Leeg()) {
        // With nothing in view the marks are still dropped below, but the empty getoond_ differs
        // from any later visible part and so forces a full paint.
        getoond_ = {};
        doek_.Venster({});
    } else if (verouderd_ || deel != getoond_) {
        doek_.Venster(deel, zicht.x2 - zicht.x1, zicht.y2 - zicht.y1);
        doek_.Wis();
        TekenLagen(doek_, p, w);
        getoond_ = deel;
    } else {
        // Each changed part painted afresh, every layer clipped to it.
        for (const DoekVlak& d : vuil_) {
            const DoekVlak v = d.Binnen(deel);
            if (v.Leeg()) continue;
            doek_.Klem(v);
            doek_.Wis();
            TekenLagen(doek_, p, w);
        }
        // Widens the clip from the last part back to everything shown.
        doek_.Klem(deel);
    }
    verouderd_ = false;
    vuil_.clear();
    return doek_.Beeld();
}

}  // namespace tr
