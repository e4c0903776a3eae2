#pragma once
// Inserting and deleting whole lines: the cells of a design (its size
// changes) and the clue slots of a puzzle being entered (only the numbers
// move; the sizes stay).

#include "model/Puzzel.h"

namespace tr {

// Inserts `n` blank (white) lines of cells in front of line `a` (1-based
// column or row). False, and nothing changed, when a is not a line or the
// result would pass the 80-line limit.
bool VoegLijnenIn(Puzzel& p, LijnSoort soort, int a, int n);

// Removes the lines a .. a + n - 1. False, and nothing changed, when they are
// not all lines of the puzzle.
bool VerwijderLijnen(Puzzel& p, LijnSoort soort, int a, int n);

// Entering clues, slot layout: the numbers of the row (LijnRijen) or column
// (LijnKolommen) that holds slot `h`, and those of every line after it, move
// one line on; the slot's own line becomes empty and the numbers of the last
// line are lost. True when a number moved or was lost; false, and nothing
// changed, when it did not or h is not a slot of that strip.
bool SchuifGetallenIn(Puzzel& p, LijnSoort soort, int h);

// The reverse: the numbers of every line after the one that holds slot `h`
// move one line back over it, and the last line becomes empty.
bool SchuifGetallenTerug(Puzzel& p, LijnSoort soort, int h);

}  // namespace tr
