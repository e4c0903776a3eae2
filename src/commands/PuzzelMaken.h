#pragma once
// Making a puzzle ready to be saved: the clues of a drawn picture, the check
// of typed clues and the question about empty border lines. Each shows its
// own messages; the caller only stops on a refusal.

#include <array>
#include <cstdint>
#include <string>

#include "commands/Verloop.h"
#include "model/Puzzel.h"

namespace tr {

struct Toepassing;
struct Teksten;
class TijdelijkBestand;

// ZoekLegeRanden's answers.
enum class RandenKeuze : std::uint8_t { Gestopt = 1, Weg = 3, Houden = 5 };

// Derives the clues from the picture (compact list, colours renumbered from
// A). Gestopt after message 913 (no colour) or 929 (a line of more than 20
// numbers); the design is then put back as it was.
Verloop GetallenUitOntwerp(Toepassing& t);

// Checks the typed clues: 913 without any number, 933/934 for a line whose
// numbers need more cells than it has, 914 when the colour totals of rows and
// columns differ (Ja saves anyway). Accepted clues are written, as an empty
// puzzle file, to `bestand`, which the caller holds and so always removes.
// Gestopt on a refusal; the model may then be changed and is for the caller
// to put back.
Verloop ControleerInvoer(Toepassing& t, TijdelijkBestand& bestand);

// The colours whose totals of rows and of columns differ, one line each;
// indexed by colour code (1..3).
std::string TotalenVerslag(const Teksten& teksten, const std::array<int, 4>& rijen, const std::array<int, 4>& kolommen);

// Empty border lines after a derivation: none, or message 930 asks.
// RandenHouden (none, or Ja), RandenWeg (Nee), RandenGestopt (Annuleer).
RandenKeuze ZoekLegeRanden(Toepassing& t);

}  // namespace tr
