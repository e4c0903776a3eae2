#pragma once
// The printed page: the board as the screen lays it out, scaled up by a whole
// factor to fill the page between half-inch margins, under a title line.

#include <functional>
#include <string>
#include <utility>

#include "board/Doek.h"
#include "text/Berichten.h"

namespace tr {

struct Puzzel;
struct Weergave;

// The page as the printer gives it: pixels per inch and the page in pixels.
struct AfdrukPagina {
    int dx = 600, dy = 600;
    int breedte = 0, hoogte = 0;
};

struct AfdrukIndeling {
    int L = 0;          // left and right margin
    int boven = 0;      // top and bottom margin
    int U = 0, V = 0;   // the usable width and height
    int k = 1;          // printer pixels per screen pixel
    // When even the smallest cells do not fit at k = 1, the page shows the
    // board shrunk by this factor (1 otherwise); the printer applies it,
    // about the top-left corner of the usable area.
    double verkleining = 1.0;
};

// The page's canvas. Its fonts are given by their height in the page's own
// pixels, so that the page looks the same at any printer resolution.
class AfdrukDoek : public Doek {
public:
    virtual void ZetLetterPixels(int pixels, Rgb kleur) = 0;
};

// Width and height of a text in a font of the given height in page pixels.
using TekstMeter = std::function<std::pair<int, int>(int pixels, const std::string& tekst)>;

// A puzzle with fewer rows than columns prints across the page.
bool AfdrukLiggend(const Puzzel& p);

// Margins, usable area and scale for the board as laid out at cell size S.
AfdrukIndeling BerekenAfdruk(const Puzzel& p, int S, const AfdrukPagina& pagina);

// The clue numbers' font in page pixels: the screen's font scaled by k, so
// the numbers keep the proportion to their cells that they have on screen.
int AfdrukGetalLetter(const Weergave& w, int k);

// The title's font in page pixels: twice the clue numbers', smaller when the
// title would not fit within `breedte`.
int AfdrukTitelLetter(const std::string& titel, const Weergave& w, int k, int breedte, const TekstMeter& meet);

// Paints the page: the title, the cells, the clue numbers (no box outlines;
// a tick as a line), the blue block lines and the blue frame, from the cell
// and box positions laid out in `w` at its cell size. The board starts one
// and a half title lines below the top margin, and half the frame's pen
// inside the margins, so that the frame stays within them.
void TekenAfdruk(AfdrukDoek& d, const Puzzel& p, const Weergave& w, const AfdrukIndeling& a, const std::string& titel);

// Prepares a copy of the display state to print from: as shown,
// or, when the board does not fit the page at the cell size shown, laid out
// again at the smallest cell size; when even that does not fit, k is 1 and
// verkleining shrinks the page's board to fit. Returns the indeling to use.
// `meet` measures `titel` on the printer: the whole board, title and frame
// included, must stay within the margins.
AfdrukIndeling KiesAfdrukBord(const Puzzel& p, Weergave& w, const AfdrukPagina& pagina, const std::string& titel = {},
                              const TekstMeter& meet = {});

}  // namespace tr
