#pragma once
// Reading a puzzle file into the application: the parsed puzzle becomes the
// current one and the window switches to solving it; a file that cannot be
// read gets its message and leaves the window without a puzzle.

#include <string>
#include <string_view>

#include "model/Puzzel.h"

namespace tr {

struct Toepassing;

// Gelukt on success; Gestopt on failure, after its message has been shown.
Verloop LeesPuzzel(Toepassing& t, const std::string& pad);

// As LeesPuzzel, with the file's contents already in memory; `pad` names the
// file that becomes the current file.
Verloop LeesPuzzelTekst(Toepassing& t, std::string_view inhoud, const std::string& pad);

}  // namespace tr
