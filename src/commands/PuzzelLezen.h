#pragma once
// Reading a puzzle file into the application: the parsed puzzle becomes the
// current one and the window switches to solving it; a file that cannot be
// read gets its message and leaves the window without a puzzle.

#include <string>
#include <string_view>

#include "commands/Verloop.h"
#include "model/Puzzel.h"
#include "text/Berichten.h"

namespace tr {

struct Toepassing;
struct Puzzel;

// Gelukt on success; Gestopt on failure, after its message has been shown.
Verloop LeesPuzzel(Toepassing& t, const std::string& pad);

// As LeesPuzzel, with the file's contents already in memory; `pad` names the
// file that becomes the current file.
Verloop LeesPuzzelTekst(Toepassing& t, std::string_view inhoud, const std::string& pad);

// A puzzle read without fault becomes the current one, read from `pad`, and
// the window solves it. `naam` set: read from a file of another format, the
// puzzle takes that name and is not yet saved anywhere. Gelukt.
Verloop NeemPuzzel(Toepassing& t, Puzzel gelezen, const std::string& pad, const std::string* naam);

// A refused file: the puzzle goes, the window shows no puzzle, then the
// message `fout` with the file and the cause. Gestopt.
Verloop PuzzelGeweigerd(Toepassing& t, BerichtSoort fout, const std::string& bestand = {}, const std::string& reden = {});

}  // namespace tr
