#pragma once
// Any puzzle file, ours or of another format (.non, webpbn XML), into the
// application; the members of a bundle; the puzzle written as .non or XML.
// Each shows its own messages; the caller only stops.

#include <optional>
#include <string>
#include <vector>

#include "commands/Verloop.h"
#include "files/VreemdePuzzel.h"

namespace tr {

struct Toepassing;

// Member `nummer` (1-based) of the puzzle file `pad`, whatever its format,
// becomes the current puzzle, as LeesPuzzel does for our own files. A puzzle
// whose row and column totals differ is opened with message 961. `xml` is
// the XML parser (OntleedXml where Qt is at hand). Gelukt, or Gestopt after
// the message and with no puzzle left.
Verloop LeesPuzzelBestand(Toepassing& t, const std::string& pad, XmlOntleder xml, int nummer = 1);

// What the file holds: one entry per puzzle, ours a single one. The current
// puzzle is left alone; nullopt after a message when it cannot be read.
std::optional<std::vector<LidInfo>> LeesLeden(Toepassing& t, const std::string& pad, XmlOntleder xml);

// The current puzzle's clues, colours and example (when it has one), its
// name as the title, saved as `pad` in .non (vorm Non) or webpbn XML.
// Gelukt, or Gestopt after message 938.
Verloop SchrijfVreemdBestand(Toepassing& t, const std::string& pad, PuzzelVorm vorm);

// The name a puzzle read from another format takes: its title, or else the
// file's name, without characters a file name cannot hold.
std::string VreemdeNaam(const std::string& titel, const std::string& pad);

}  // namespace tr
