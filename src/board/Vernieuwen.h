#pragma once
// What changed on the board that the screen does not show yet. Whatever
// changes the picture (a gesture, a zoom, a scroll, a resize, the mode
// switch, the solver) only marks it here; the end of the event, or the
// solver's pause between lines, paints it once.

#include <cstdint>
#include <vector>

#include "board/Doek.h"

namespace tr {

struct Puzzel;
struct Weergave;
class BordScherm;

struct Vernieuwen {
    bool bord = false;
    // Without `bord`: only these parts of the board (board pixels) changed.
    std::vector<DoekVlak> vlakken;
    // The preview follows: 0 no, 1 when it shows the current board, 2 when
    // it shows the current board or the errors.
    std::uint8_t voorbeeld = 0;
};
inline constexpr std::uint8_t VoorbeeldAlleenHuidig = 1, VoorbeeldHuidigOfFouten = 2;

// The whole board picture needs a repaint.
void MarkeerBord(Weergave& w);
// Only this part of it, unless the whole board is marked already.
void MarkeerVlak(Weergave& w, const DoekVlak& v);

// A full repaint now, in the middle of an event: what was marked for the
// board goes with it (the preview's mark stays for the end of the event).
void TekenBordNu(const Puzzel& p, Weergave& w, BordScherm& s);

// Paints the board as marked, once, and takes the marks: what they asked of
// the preview is the caller's to follow.
Vernieuwen TekenGemarkeerdBord(const Puzzel& p, Weergave& w, BordScherm& s);

}  // namespace tr
