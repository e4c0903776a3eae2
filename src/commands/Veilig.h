#pragma once
// The boundary of every command: a fault inside the program must not end it
// and take the user's board with it.

#include <functional>

#include "text/Berichten.h"

namespace tr {

struct Toepassing;

// Runs one command. When a fault inside the program (an index past the end of
// a table, a broken invariant: any exception) stops it, the puzzle, the display
// state and the editing state are put back as they were before the command,
// the board is laid out and painted again, and message 937 says that an
// internal error stopped the command. False when that happened. Otherwise
// what the editing rules marked for repainting is painted once at the end.
bool VoerUit(Toepassing& t, const std::function<void()>& opdracht);

}  // namespace tr
