#pragma once
// Turning a drawn picture into clue numbers, and cutting empty border lines
// off a derived puzzle. Pure model work: the commands that call these show
// the messages and restore the design when the result is refused.

#include "model/Puzzel.h"

namespace tr {

// Whether a picture became clue numbers.
enum class AfleidingUitkomst : std::uint8_t { Gestopt = 2, Gelukt = 7 };

struct Afleiding {
    AfleidingUitkomst uitkomst = AfleidingUitkomst::Gelukt;  // Gestopt when the picture cannot become a puzzle
    bool geenKleur = false;  // no coloured cell at all
    int overloopLijn = 0;    // > 0: the last line (in scan order) that raised the maximum above 20
    LijnSoort overloopSoort = LijnSoort::Geen;
};

// Builds the compact clue list and the line counts from the cells, sets
// MaxRij/MaxKolom and keeps the design's size and colours in Ontwerp*.
// On success the colour set is reduced to the used colours and renumbered
// (used colours become A, then B, then C, codes in cells, clue boxes and
// example follow). On Gestopt the caller restores the design's clue list.
Afleiding GetallenUitVakken(Puzzel& p);

// Moves the used colours to the front of the colour set (A, then B, then C),
// unused slots become "no colour", and rewrites the colour codes of cells,
// clue boxes and example to match, so the header and the letters agree.
// Sets the KleurXInGebruik flags to the new set.
void HernummerKleuren(Puzzel& p, bool aGebruikt, bool bGebruikt, bool cGebruikt);

// The example becomes a copy of the cells, a dot becoming white: the
// example holds only the picture.
void VoorbeeldUitVakken(Puzzel& p);

// Empty border lines: sets EersteRij/LaatsteRij/EersteKolom/LaatsteKolom;
// true when there are any.
bool VindLegeRanden(Puzzel& p);
// Removes the lines outside the trim window from the line records and the
// example; the cell list is left alone.
void SnijRandenAf(Puzzel& p);
// soort: LijnSoortKolom or LijnSoortRij; lines are 1-based. Removes `aantal`
// line records starting at `eerste`; the freed records at the end are reset.
void VerwijderRKInfo(Puzzel& p, LijnSoort soort, int eerste, int aantal);
// Removes `aantal` columns or rows starting at `eerste` from the example and
// shrinks Kolommen or Rijen by as much.
void VerwijderVoorbeeldLijnen(Puzzel& p, LijnSoort soort, int eerste, int aantal);

}  // namespace tr
