#pragma once
// The keyboard on the board. The window turns a key-down event into a key
// code: the digit '0'..'9' (top row or keypad), the capital letter 'A'..'Z'
// of a letter key whatever Shift or Ctrl, or one of the keys below.

namespace tr {

struct BordContext;

enum Toets : int {
    ToetsBackspace = 0x100,
    ToetsDelete,
    ToetsLinks,
    ToetsRechts,
    ToetsOmhoog,
    ToetsOmlaag,
    ToetsEscape,
    ToetsMenu,  // the context-menu key
    ToetsHome,
    ToetsEnd,
    ToetsSpatie,
    ToetsEnter,  // Return or the keypad's Enter
};

// The modifier keys held with a key.
struct ToetsStand {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// A key went down.
void ToetsNeer(BordContext& c, int toets, ToetsStand stand);
// A key went down; `alt`: the Alt key is held.
void ToetsNeer(BordContext& c, int toets, bool alt);
// Shift went up: a Shift-move of the cell cursor (a drag of the keyboard) ends.
void ShiftLos(BordContext& c);

// A place of the cell cursor, row and column from 1.
struct CursorPlek {
    int rij = 1;
    int kolom = 1;
    bool operator==(const CursorPlek&) const = default;
};

// Where a key moves the cell cursor on a board of `rijen` x `kolommen`:
// arrows one cell (with Ctrl five), stopping at the edge; Home and End to the
// first and last cell of the row (with Ctrl of the board). Any other key
// leaves it where it is.
CursorPlek VolgendeCursorPlek(CursorPlek van, int rijen, int kolommen, int toets, bool ctrl);

// Scrolls, as ToonHuidigVak does, until the cell with the cursor is in view.
void ToonCursor(BordContext& c);

// Scrolls the board, in whole large steps of the scroll bars, until the clue
// box with the keyboard cursor (HuidigVak) is fully in view.
void ToonHuidigVak(BordContext& c);

}  // namespace tr
