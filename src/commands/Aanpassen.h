#pragma once
// Changing the size and colours of the puzzle in hand through the properties
// dialog, keeping what still fits: clue slots for a clue puzzle, cells for a
// design.

namespace tr {

struct Toepassing;

// GegevensAanpassen: back to entering clues with the new sizes and colours.
void GegevensAanpassenClick(Toepassing& t);

// OntwerpAanpassen: back to designing with the new sizes and colours.
void OntwerpAanpassenClick(Toepassing& t);

}  // namespace tr
