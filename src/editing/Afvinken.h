#pragma once
// Finished lines ticked: with the option on, the end of every gesture in
// solving mode ticks the numbers of each line the gesture made match its
// clue, and unticks those of each line it made stop matching. Only lines
// whose state the gesture changed are touched, all their numbers at once: a
// tick set by hand on a line that is not finished stays, and so does a
// finished line's number the user unticked. The ticks join the gesture's
// undo step, so one undo takes back the cells and the ticks together.

#include "model/Opgelost.h"

namespace tr {

struct BordContext;

// Run where a gesture ends, after its last change: by the mouse's release,
// and by any other gesture that paints cells in an undo step of its own.
void VinkKlareLijnenAf(BordContext& c);

}  // namespace tr
