#pragma once
// The mode switch: one request (a ModusVerzoek) sets the mode, the command
// states, the titles and the colour tool bar, resets what belonged to the old
// situation, rebuilds the lists, lays out and repaints. What each request
// does is the table in board/Modus.h.

namespace tr {

class CommandoScherm;
struct Puzzel;
struct Toepassing;

// The colour buttons A, B and C show the puzzle's colours; absent ones are hidden.
void ToonPuzzelKleuren(const Puzzel& p, CommandoScherm& s);

// Requests 1..7; any other value does nothing.
void ZetModus(Toepassing& t, int verzoek);

}  // namespace tr
