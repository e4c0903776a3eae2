#pragma once
// The mode switch: one request (a ModusVerzoek) sets the mode, the command
// states, the titles and the colour tool bar, resets what belonged to the old
// situation, rebuilds the lists, lays out and marks the board for the repaint
// at the end of the event. What each request
// does is the table in board/Modus.h; the command states it sets, the table
// in commands/CommandoTabel.h.

#include <cstdint>

#include "board/CommandoScherm.h"
#include "board/Modus.h"

namespace tr {

struct Puzzel;
struct Toepassing;

// The colour buttons A, B and C show the puzzle's colours in use; the others are hidden.
void ToonPuzzelKleuren(const Puzzel& p, CommandoScherm& s);

// A colour button shows the colour's picture, or is hidden when it is absent.
void ZetKleurKnop(CommandoScherm& s, Knop knop, std::uint8_t kleur);

// The colour buttons of a design show its colour set: A always, B and C
// only when present.
void ToonOntwerpKleuren(const Puzzel& p, CommandoScherm& s);

// Requests 1..7; any other value does nothing.
void ZetModus(Toepassing& t, ModusVerzoek verzoek);

}  // namespace tr
