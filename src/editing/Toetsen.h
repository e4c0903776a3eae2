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
};

// A key went down; `alt`: the Alt key is held.
void ToetsNeer(BordContext& c, int toets, bool alt);

// Scrolls the board, in whole large steps of the scroll bars, until the clue
// box with the keyboard cursor (HuidigVak) is fully in view.
void ToonHuidigVak(BordContext& c);

}  // namespace tr
