#pragma once
// Saving: Opslaan, Opslaan als and Voorbeeld opslaan of the Bestand menu.
// Every file goes through the atomic save, so a failed save leaves the old
// file as it was and the puzzle still marked changed.

#include <string>

#include "text/Berichten.h"

namespace tr {

struct OpslagUitkomst;
struct Puzzel;
struct Toepassing;

// Opslaan: writes the puzzle to its current file, or asks for one first.
void OpslaanClick(Toepassing& t);

// Opslaan als: asks for a file and writes the puzzle there.
void OpslaanAlsClick(Toepassing& t);

// Voorbeeld opslaan: stores the board as it stands as the example (solution)
// of the puzzle's empty (.trfe) file.
void VoorbeeldOpslaanClick(Toepassing& t);

// Writes the puzzle as its flags say (SchrijfPuzzel) to `pad`; on failure
// shows message 938 with the reason and returns false. When `pad` is the file
// last read or written here and it has changed on disk since, asks first
// (message 990); No returns false and writes nothing.
bool SchrijfPuzzelBestand(Toepassing& t, const std::string& pad);

// The file `pad` as it is now, remembered after the puzzle was read from it
// or saved to it, for the question of SchrijfPuzzelBestand.
void OnthoudStempel(Toepassing& t, const std::string& pad);

// A file that could not be written, and why: message 938 when the puzzle has
// unsaved changes, 991 (no word of changes) when it has none.
void MeldNietOpgeslagen(Toepassing& t, const std::string& pad, const OpslagUitkomst& u);

// Whether the board holds anything the player set: a colour or a dot (ticks
// of the clue numbers are not counted).
bool HeeftVoortgang(const Puzzel& p);

}  // namespace tr
