#pragma once
// The file commands of the Bestand menu.

#include <cstdint>
#include <string>

#include "files/VreemdePuzzel.h"

namespace tr {

struct Toepassing;

// Answers of VraagOpslaan.
enum class OpslaanKeuze : std::uint8_t { Stop = 1, Doorgaan = 7 };

// The unsaved-changes question before the puzzle is replaced or closed
// (message 905; 989 for a puzzle being solved that has no file of ours and
// nothing set on its board yet): OpslaanStop stops the command,
// OpslaanDoorgaan lets it go on.
OpslaanKeuze VraagOpslaan(Toepassing& t);

// Something the reader can be given: a path that exists and is no folder.
// Where it fails, the commands say so with message 904.
bool BestandBestaat(const std::string& pad);

// What became of opening a file.
enum class OpenUitkomst : std::uint8_t {
    Geopend,   // the puzzle is the current one
    Mislukt,   // refused, after its message; the window shows no puzzle
    Afgezien,  // the user cancelled the choice of a puzzle: nothing changed
};

// The one way a puzzle file is opened, from the open dialog, a recent file,
// the command line or a file dropped on the window: ours as LeesPuzzel reads
// it; a .non or webpbn XML file through LeesPuzzelBestand, after the user
// chose one puzzle when the file holds several. `lid` from 1: that member of
// a bundle, without the question (the library knows which it shows).
OpenUitkomst OpenPuzzelBestand(Toepassing& t, const std::string& pad, int lid = 0);

// After a file was opened: the folders remembered for it (OnthoudMap for
// ours; only RecentPath for another format, whose puzzle is saved as ours).
void OnthoudGeopend(Toepassing& t, const std::string& pad);

// Opens the file as OpenPuzzelBestand does; once it is open, its absolute
// path goes to the top of the recent files and its folders are remembered.
OpenUitkomst OpenEnOnthoud(Toepassing& t, const std::string& pad, int lid = 0);

// Openen: asks for a puzzle file and reads it; on success the file goes to
// the top of the recent files and its folder becomes the folder to start in.
void OpenenClick(Toepassing& t);

// A file dropped on the window: opened as Openen opens the file chosen,
// after the question about unsaved changes.
void BestandLosgelaten(Toepassing& t, const std::string& pad);

// Exporteren: writes the puzzle being solved as a .non or webpbn XML file,
// in the format the name asks for (ExportNaamVan); the puzzle, its file and
// its changed state stay.
void ExporterenClick(Toepassing& t);

// The file an export writes and its format: the extension typed decides
// (.non; .xml or .pbn for webpbn XML, in any case); a name without one of
// those takes the type chosen in the dialog, and a name without any
// extension gets that type's.
struct ExportNaam {
    std::string pad;
    PuzzelVorm vorm;
};
ExportNaam ExportNaamVan(const std::string& pad, PuzzelVorm gekozen);

// Sluiten: closes the puzzle, leaving the window without one.
void SluitenClick(Toepassing& t);

// Opens entry n (1..9) of the recent files; an entry whose file is gone
// leaves the list.
void RecentBestandClick(Toepassing& t, int n);

}  // namespace tr
