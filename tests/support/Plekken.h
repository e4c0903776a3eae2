#pragma once
// Where a test finds a cell or clue box on the board picture: in the display
// state's layout, by row and column or by list place.

#include "board/Weergave.h"
#include "model/Puzzel.h"

namespace tr {

inline Plek VakPlek(const Puzzel& p, const Weergave& w, int rij, int kolom)
{
    return w.VakPlek((rij - 1) * p.Kolommen + kolom);
}

}  // namespace tr
