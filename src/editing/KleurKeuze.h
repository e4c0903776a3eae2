#pragma once
// The colour tools: which colour each mouse button paints with. A left click
// on a picking button (or its letter key) gives the left mouse button that
// colour, a right click the right mouse button; the display button of that
// mouse button then shows the colour's picture.

namespace tr {

struct Puzzel;
struct Bewerking;
class CommandoScherm;

enum class KleurKnop { A, B, C, Stip, Wit };

void KiesKleur(const Puzzel& p, Bewerking& b, CommandoScherm& s, KleurKnop knop, bool rechts);

// Colour B or C is part of the puzzle (the letter keys pick only those).
bool KleurAanwezig(const Puzzel& p, KleurKnop knop);

}  // namespace tr
