#pragma once
// A drawing surface that keeps a current pen, brush and font, set before the
// shapes that use them. The board painting draws through it; the screen, the
// preview and the printer each supply one.

#include <string>
#include <utility>

#include "model/Palet.h"

namespace tr {

enum class KwastStijl { Vol, Leeg, Kruis };  // solid, clear, diagonal cross-hatch

class Doek {
public:
    virtual ~Doek() = default;

    virtual void ZetPen(Rgb kleur, int breedte) = 0;
    virtual void ZetKwast(Rgb kleur, KwastStijl stijl) = 0;
    virtual void ZetLetter(int punten, Rgb kleur) = 0;

    // Outlined with the pen and filled with the brush; right and bottom
    // edges exclusive.
    virtual void Rechthoek(int x1, int y1, int x2, int y2) = 0;
    // From (x1, y1) to (x2, y2), the end point not drawn.
    virtual void Lijn(int x1, int y1, int x2, int y2) = 0;
    // Text with its top-left at (x, y), on the brush colour when the brush is solid.
    virtual void Tekst(int x, int y, const std::string& tekst) = 0;
    // Width and height of a text in the current font.
    virtual std::pair<int, int> TekstMaat(const std::string& tekst) = 0;
};

}  // namespace tr
