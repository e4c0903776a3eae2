#pragma once
// The live line check (the Beeld option LijnControle): while solving, the
// numbers of a line whose cells can no longer match them are painted red. It
// looks at the board alone, never at the solution or the example, and is
// never red without cause: a line is red only when no placement of its
// numbers fits its cells as they stand (a coloured cell covered by a run of
// its colour, a dot left empty, a white cell either).

#include <cstdint>
#include <vector>

#include "model/Getallen.h"
#include "model/Puzzel.h"

namespace tr {

struct Weergave;

// Whether some placement of the numbers fits the cells (in line order).
bool LijnKanKloppen(const std::vector<LijnGetal>& getallen, const std::vector<VakInhoud>& cellen);

// Brings Weergave::RodeLijnen up to date with the board: a line whose cells
// or numbers changed since its last check is checked again, and a line whose
// verdict changed is marked for a repaint (its band across the board).
// With the option off, or outside the solving modes, nothing is red.
void WerkLijnControleBij(const Puzzel& p, Weergave& w);

// Whether the clue box (list order, from 0) is painted red.
bool GetalRood(const Weergave& w, std::size_t box);

}  // namespace tr
