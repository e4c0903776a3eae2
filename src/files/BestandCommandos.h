#pragma once
// The file commands of the Bestand menu.

namespace tr {

struct Toepassing;

// The unsaved-changes question before the puzzle is replaced or closed:
// 1 stop the command, 7 go on.
int VraagOpslaan(Toepassing& t);

// Openen: asks for a puzzle file and reads it; on success the file goes to
// the top of the recent files and its folder becomes the folder to start in.
void OpenenClick(Toepassing& t);

// Sluiten: closes the puzzle, leaving the window without one.
void SluitenClick(Toepassing& t);

}  // namespace tr
