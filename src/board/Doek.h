#pragma once
// A drawing surface that keeps a current pen, brush and font, set before the
// shapes that use them. The board painting draws through it; the screen, the
// preview and the printer each supply one.

#include <algorithm>
#include <string>
#include <utility>

#include "model/Palet.h"

namespace tr {

enum class KwastStijl { Vol, Leeg, Kruis };  // solid, clear, diagonal cross-hatch

// A rectangle of board pixels, right and bottom edges exclusive.
struct DoekVlak {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Leeg() const { return x1 >= x2 || y1 >= y2; }
    bool Raakt(int a1, int b1, int a2, int b2) const { return a1 < x2 && x1 < a2 && b1 < y2 && y1 < b2; }
    // The bounds of both; an empty one adds nothing.
    DoekVlak Samen(const DoekVlak& v) const
    {
        if (v.Leeg()) return *this;
        if (Leeg()) return v;
        return {std::min(x1, v.x1), std::min(y1, v.y1), std::max(x2, v.x2), std::max(y2, v.y2)};
    }
    DoekVlak Binnen(const DoekVlak& v) const
    {
        return {std::max(x1, v.x1), std::max(y1, v.y1), std::min(x2, v.x2), std::min(y2, v.y2)};
    }
    bool operator==(const DoekVlak&) const = default;
};

// Everything: the canvas of a whole board.
inline constexpr DoekVlak HeelVlak{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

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

    // The part of the board this canvas keeps; drawing elsewhere is lost, so
    // the painting skips what lies wholly outside it.
    virtual DoekVlak Zichtbaar() const { return HeelVlak; }
};

}  // namespace tr
