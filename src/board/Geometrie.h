#pragma once
// The grid geometry of the board picture, in one place: where cells, clue
// boxes, block lines and clue strips lie for a puzzle of C columns and R rows
// with MR clue positions per row and MK per column, at cell size S; and the
// inverse, from a point of the picture to the column, row, cell or clue box
// under it. Layout, painting, hit tests, the preview and printing all use it.
//
// The picture is, from the top-left: a 2-pixel margin, the clue strips (MR
// boxes wide on the left, MK boxes high on top), a 2-pixel edge, then the
// cells. After every fifth column and row there is a 2-pixel gap, where the
// blue block lines are drawn; the same gaps run through the clue strips.
// Cells and boxes are S x S squares with their right and bottom edges
// exclusive; columns, rows and clue positions count from 1.

namespace tr {

struct Puzzel;

struct Rooster {
    int C = 1;   // columns
    int R = 1;   // rows
    int MR = 0;  // clue positions per row (width of the left strip in boxes)
    int MK = 0;  // clue positions per column (height of the top strip in boxes)
    int S = 11;  // cell size in pixels

    static Rooster Van(const Puzzel& p, int vakGrootte);

    // ---- Positions ----

    // Width and height of the whole picture.
    int Breedte() const { return (MR + C) * S + (C / 5) * 2 + 4; }
    int Hoogte() const { return (MK + R) * S + (R / 5) * 2 + 4; }

    // Left edge of column `kolom` and top edge of row `rij` of the grid. The
    // boxes of a column's clue stand exactly above its cells, and those of a
    // row's clue exactly beside them, so these serve the strips as well.
    int KolomX(int kolom) const { return (MR + kolom - 1) * S + ((kolom - 1) / 5) * 2 + 4; }
    int RijY(int rij) const { return (MK + rij - 1) * S + ((rij - 1) / 5) * 2 + 4; }

    // Left edge of clue position `plaats` in the left strip, top edge of
    // position `plaats` in the top strip.
    int LinkerStrookX(int plaats) const { return (plaats - 1) * S + 2; }
    int BovenStrookY(int plaats) const { return (plaats - 1) * S + 2; }

    // The grid's first pixel column and row (left of column 1, above row 1).
    int RoosterX() const { return MR * S + 4; }
    int RoosterY() const { return MK * S + 4; }

    // The block line before column 5i + 1 and the one before row 5i + 1
    // (i = 0 is the grid's left and top edge): the centre pixel of a 2-pixel
    // pen, the pixel just before the gap.
    int VerticaleBlokLijnX(int i) const { return KolomX(5 * i + 1) - 1; }
    int HorizontaleBlokLijnY(int i) const { return RijY(5 * i + 1) - 1; }

    // ---- Inverses (for hit tests) ----

    // Grid column 1..C under picture x, 0 outside. The grid's left edge
    // counts as outside; the two gap pixels after every fifth column count
    // as the next column.
    int KolomVanX(int x) const;
    // Grid row 1..R under picture y, 0 outside; as KolomVanX.
    int RijVanY(int y) const;
    // Clue position 1..MR in the left strip under x, 0 outside.
    int PlaatsInLinkerStrook(int x) const;
    // Clue position 1..MK in the top strip under y, 0 outside.
    int PlaatsInBovenStrook(int y) const;
    // Cell number (row-major from 1) under the point, 0 outside the grid.
    int VakOnder(int x, int y) const;
};

// How far the clue strips are moved into view on a scrolled board: the left
// strip `x` pixels to the right, the top strip `y` pixels down (0: in place).
// They then cover the cells that scrolled under them, and the corner where
// they meet stays blank.
struct StrookVerschuiving {
    int x = 0;
    int y = 0;
};

// A point on a moved strip (or its corner), taken back to where that strip
// lies unmoved, so that the usual inverses find its clue box and no cell.
// Points elsewhere stay as they are.
void TerugNaarStroken(const Rooster& r, StrookVerschuiving v, int& x, int& y);

// `Nummer` of the clue box under the point, 0 for none. With `slots` every
// line has its full MR or MK boxes (entering clues, designing); otherwise the
// strips hold only the real numbers, right- and bottom-aligned, as many as
// the line records count.
int GetalVakOnder(const Rooster& r, const Puzzel& p, bool slots, int x, int y);

}  // namespace tr
