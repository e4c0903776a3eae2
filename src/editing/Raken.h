#pragma once
// What lies under a point of the board picture: a cell of the grid or a clue
// box of a strip, where the strips are shown (kept in view when the board is
// scrolled, board/Indeling.h VasteStroken). Inverses of the one grid geometry (board/Geometrie.h) at
// the current cell size; nothing here looks at the stored positions.

namespace tr {

struct Puzzel;
struct Weergave;
struct Rooster;

Rooster RoosterVan(const Puzzel& p, const Weergave& w);

// Whether a number names a cell, or a clue box, of the puzzle (1..count).
bool GeldigVak(const Puzzel& p, int k);
bool GeldigGetalVak(const Puzzel& p, int n);

// Cell number under the point, 0 outside the grid. Also records the column
// and row under the mouse (MuisKolom, MuisRij), both 0 unless the point lies
// on a cell, for the hover frames.
int VakOnderMuis(const Puzzel& p, Weergave& w, int x, int y);

// Nummer of the clue box under the point, 0 for none, in the clue list in
// place: every line with its full strip while clues are entered or a picture
// designed (a line number in design mode), only the real numbers otherwise.
int GetalVakOnderMuis(const Puzzel& p, const Weergave& w, int x, int y);

}  // namespace tr
