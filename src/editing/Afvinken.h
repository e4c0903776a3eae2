#pragma once
// Finished lines ticked: with the option on, the end of every gesture in
// solving mode ticks the numbers of each line the gesture made match its
// clue, and unticks those of each line it made stop matching. Only lines
// whose state the gesture changed are touched, all their numbers at once: a
// tick set by hand on a line that is not finished stays, and so does a
// finished line's number the user unticked. The ticks join the gesture's
// undo step, so one undo takes back the cells and the ticks together.

#include <cstdint>
#include <span>

#include "model/Puzzel.h"

namespace tr {

struct BordContext;

// One number of a line's clue: its colour (A, B or C) and its length.
struct LijnGetal {
    VakInhoud kleur = VakInhoud::A;
    int lengte = 0;
};

// Whether the cells of a line show exactly its numbers: the runs of a colour
// (a dot and white are gaps; two colours side by side are two runs), in
// order, with their colours and lengths. A line without numbers is finished
// when it has no coloured cell.
bool LijnKlaar(std::span<const VakInhoud> cellen, std::span<const LijnGetal> getallen);

// Run where a gesture ends, after its last change: by the mouse's release,
// and by any other gesture that paints cells in an undo step of its own.
void VinkKlareLijnenAf(BordContext& c);

}  // namespace tr
