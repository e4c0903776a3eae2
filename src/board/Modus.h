#pragma once
// The mode switch: one request sets the mode, the command states, the titles
// and the colour tool bar, rebuilds the lists, lays out and repaints.

namespace tr {

struct Toepassing;

// Requests 1..7; any other value does nothing.
void ZetModus(Toepassing& t, int verzoek);

}  // namespace tr
