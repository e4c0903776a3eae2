#pragma once
// The mode switch: one request sets the mode, the command states, the titles
// and the colour tool bar, rebuilds the lists, lays out and repaints.

#include "model/Scherm.h"

namespace tr {

struct Toepassing;

// Requests 1..7; any other value does nothing.
void ZetModus(Toepassing& t, int verzoek);

// Enables or disables a command on screen and remembers its state in
// weergave.CommandoAan, so that a long command can put it back afterwards.
void ZetCommando(Toepassing& t, Commando c, bool aan);

}  // namespace tr
