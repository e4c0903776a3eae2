#pragma once
// Saving a file so that it is never lost: the new contents go to a complete,
// flushed temporary file beside the target, which then replaces the target
// in one rename. A reader sees the old file or the new one, never a part.

#include <string>
#include <string_view>

namespace tr {

struct Teksten;

enum class OpslagCode {
    Gelukt,
    GeenNaam,          // the name is empty
    GeenMap,           // the folder of the file does not exist
    IsMap,             // the name is a folder
    GeenGewoonBestand, // a FIFO, a device or a socket
    AlleenLezen,       // the file may not be written
    SchijfAlleenLezen, // the file system is mounted read-only
    Onbereikbaar,      // the name cannot be followed (no access, a loop of links, too long)
    Schrijven,         // the temporary file could not be made, written or flushed
    Vervangen,         // the temporary file could not replace the target
};

struct OpslagUitkomst {
    OpslagCode code = OpslagCode::Gelukt;
    int systeem = 0;  // errno of the failure, 0 when the system did not fail

    bool Gelukt() const { return code == OpslagCode::Gelukt; }
};

// Writes `inhoud` as the file `pad`.
// - A symbolic link is followed to its final target, which gets the contents;
//   the link stays a link.
// - An existing file keeps its permission bits, and its owner and group where
//   this process may set them; when the group cannot be kept the group bits
//   are dropped, so the file is never open to more people than before. A new
//   file gets 0666 less the umask.
// - A read-only file (for us, or with no write bit at all), a folder, a FIFO,
//   a device or socket, an empty name and a missing folder are refused before
//   anything is touched.
// On any failure the target is as it was and no temporary file is left.
OpslagUitkomst SlaBestandOp(const std::string& pad, std::string_view inhoud);

// Why a file could not be saved, in the user's language, with the system's
// own reason appended where it has one.
std::string OpslagReden(const Teksten& teksten, const OpslagUitkomst& u);

}  // namespace tr
