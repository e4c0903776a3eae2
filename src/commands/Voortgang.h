#pragma once
// The progress kept for the player: every board played is kept in the store
// under its puzzle's key, found again when the puzzle is opened, with its time.

namespace tr {

struct Toepassing;

// Clears the board to start the puzzle again, as one undoable step.
void VanVoorAfClick(Toepassing& t);

}  // namespace tr
