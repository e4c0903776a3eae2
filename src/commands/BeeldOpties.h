#pragma once
// The options of the Beeld menu: clue strips kept in view, wrong cells marked
// on the board, finished lines ticked, the timer, growing cells, the live line check. Each is on or off, off by default, and
// kept in the settings under the key "view".

namespace tr {

struct Toepassing;
class Instellingenopslag;

void VasteGetallenClick(Toepassing& t);
void FoutenOpBordClick(Toepassing& t);
void AutoAfvinkenClick(Toepassing& t);
void KlokTonenClick(Toepassing& t);
void GroeiendeVakkenClick(Toepassing& t);
void LijnControleClick(Toepassing& t);

// At start-up: the options from the settings ("1" on, anything else off),
// shown in the menu.
void LeesBeeldOpties(Toepassing& t, Instellingenopslag& opslag);
// At shut-down: each option as "0" or "1".
void BewaarBeeldOpties(const Toepassing& t, Instellingenopslag& opslag);

}  // namespace tr
