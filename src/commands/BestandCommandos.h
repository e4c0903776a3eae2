#pragma once
// The file commands of the Bestand menu.

#include <initializer_list>
#include <cstdint>
#include <string>

namespace tr {

struct Toepassing;

// Answers of VraagOpslaan.
enum class OpslaanKeuze : std::uint8_t { Stop = 1, Doorgaan = 7 };

// The unsaved-changes question before the puzzle is replaced or closed:
// OpslaanStop stops the command, OpslaanDoorgaan lets it go on.
OpslaanKeuze VraagOpslaan(Toepassing& t);

// The folder a file dialog starts in: the first of `mappen` that is set and
// exists, else the home folder.
std::string StartMap(std::initializer_list<const std::string*> mappen);

// After a file was opened: its folder becomes BestandPad and RecentPath, and
// RecentEmpty or RecentModified by its extension.
void OnthoudMap(Toepassing& t, const std::string& pad);

// Openen: asks for a puzzle file and reads it; on success the file goes to
// the top of the recent files and its folder becomes the folder to start in.
void OpenenClick(Toepassing& t);

// Sluiten: closes the puzzle, leaving the window without one.
void SluitenClick(Toepassing& t);

}  // namespace tr
