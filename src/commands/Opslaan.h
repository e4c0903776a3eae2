#pragma once
// Saving: Opslaan, Opslaan als and Voorbeeld opslaan of the Bestand menu.
// Every file goes through the atomic save, so a failed save leaves the old
// file as it was and the puzzle still marked changed.

#include <string>

#include "text/Berichten.h"

namespace tr {

struct Toepassing;

// Opslaan: writes the puzzle to its current file, or asks for one first.
void OpslaanClick(Toepassing& t);

// Opslaan als: asks for a file and writes the puzzle there.
void OpslaanAlsClick(Toepassing& t);

// Voorbeeld opslaan: stores the board as it stands as the example (solution)
// of the puzzle's empty (.trfe) file.
void VoorbeeldOpslaanClick(Toepassing& t);

// Writes the puzzle as its flags say (SchrijfPuzzel) to `pad`; on failure
// shows message 938 with the reason and returns false.
bool SchrijfPuzzelBestand(Toepassing& t, const std::string& pad);

}  // namespace tr
