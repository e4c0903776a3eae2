#pragma once
// The one routine that opens a file for reading. Every file the program
// reads (puzzles, images, settings) comes through here, so that a FIFO or a
// device is never waited on, a folder is called a folder, and a file larger
// than anything we read is refused before it is read into memory.

#include <cstddef>
#include <string>

#include "text/Berichten.h"

namespace tr {

struct Teksten;

enum class LeesCode {
    Gelukt,
    GeenNaam,           // the name is empty
    BestaatNiet,        // nothing by that name (or a link to nothing)
    IsMap,              // a folder
    GeenGewoonBestand,  // a FIFO, a device or a socket
    GeenToegang,        // we may not read it, or the name cannot be followed
    Leeg,               // a regular file of 0 bytes
    TeGroot,            // larger than the caller's limit
    Leesfout,           // the system failed while reading
};

struct LeesUitkomst {
    LeesCode code = LeesCode::Gelukt;
    int systeem = 0;  // errno of the failure, 0 when the system did not fail

    bool Gelukt() const { return code == LeesCode::Gelukt; }
};

// Reads the whole regular file `pad` of at most `max` bytes into `inhoud`.
// The file is opened without blocking and checked on the open descriptor,
// so a name swapped for a FIFO between a check and the open cannot hang us.
// A 0-byte file gives Leeg with `inhoud` empty.
LeesUitkomst LeesHeelBestand(const std::string& pad, std::string& inhoud, std::size_t max);

// Only the checks of LeesHeelBestand, without reading: Gelukt for a regular
// file we may read, whatever its size.
LeesUitkomst ControleerLeesbaar(const std::string& pad);

// Why a file could not be read, in the user's language, with the system's
// own reason appended where it has one ("it may not be read: Permission denied").
std::string LeesReden(const Teksten& teksten, const LeesUitkomst& u);

// Language text `id`, then the system's reason for errno `systeem` (none for 0).
std::string RedenMetSysteem(const Teksten& teksten, int id, int systeem);

}  // namespace tr
