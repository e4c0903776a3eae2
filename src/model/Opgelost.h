#pragma once
// Whether a board is solved: each line against its numbers, and the whole
// board against the example picture. A board whose every row and column shows
// exactly its numbers is solved, whether or not an example is stored; one that
// also differs from a stored example is a second solution of the clues.

#include <cstddef>
#include <span>
#include <vector>

#include "model/Getallen.h"
#include "model/Puzzel.h"

namespace tr {

// Whether the cells of a line show exactly its numbers: the runs of a colour
// (a dot and white are gaps; two colours side by side are two runs), in
// order, with their colours and lengths. A line without numbers is finished
// when it has no coloured cell.
bool LijnKlaar(std::span<const VakInhoud> cellen, std::span<const LijnGetal> getallen);

// Where a line's cells and clue boxes are (0-based), in the clue layout in use.
struct LijnPlaats {
    std::size_t eersteVak, stap, lengte;
    std::size_t eersteBox, boxen;
};
LijnPlaats PlaatsVanLijn(const Puzzel& p, LijnSoort soort, int nummer);

// The numbers of a line, from its clue boxes; a box that holds no number
// above 0 is no run (a 0 is a line without runs).
std::vector<LijnGetal> GetallenVanLijn(const Puzzel& p, const LijnPlaats& l);

// Whether the line's cells on the given board (one entry per cell) show its numbers.
bool LijnKlaarOpBord(const Puzzel& p, std::span<const VakInhoud> bord, LijnSoort soort, int nummer);

// Every row and column of the puzzle's own board shows exactly its numbers.
bool AlleLijnenKlaar(const Puzzel& p);

// The board matches the stored example cell for cell (a dot counts as white).
bool PuzzelOpgelost(const Puzzel& p);

}  // namespace tr
