#pragma once
// The commands of the preview window: the solution, the board as it stands,
// and the error search.

namespace tr {

struct Toepassing;

// ToonOplossing: opens the solution view, or closes it when it is open.
void ToonOplossingClick(Toepassing& t);

// ToonHuidig: the board as it stands.
void ToonHuidigClick(Toepassing& t);

// Zoek fouten: the board's wrong cells crossed in the preview (and, with the
// option, on the board until it next changes), or message 902 when there
// are none.
void ZoekFoutenClick(Toepassing& t);

// The preview window was closed (its Ok button, its close box, or closed
// by the program).
void VoorbeeldGesloten(Toepassing& t);

// Closes the preview window when it shows.
void SluitVoorbeeldVenster(Toepassing& t);

}  // namespace tr
