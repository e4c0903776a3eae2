#pragma once
// The hint in the user's words: what the solver's hint found, its reason and
// numbers, told in one or two sentences.

#include <array>
#include <string>

#include "model/Puzzel.h"
#include "solver/Tip.h"
#include "text/Teksten.h"

namespace tr {

// The list positions of the puzzle's colours A, B and C (-1: not known), by
// which the sentences name them.
struct TipKleuren {
    std::array<int, 3> positie{-1, -1, -1};
};

TipKleuren TipKleurenVan(const Puzzel& p);

// The line's name, 1-based: "Row 7", "Column 3" (klein: "row 7").
std::string TipLijnNaam(const Teksten& teksten, LijnSoort soort, int lijn, bool klein = false);
// The hint in one or two sentences. Colours go by their names when kleuren
// knows them, else by their letters; lines by their place from the top or
// from the left.
std::string TipUitleg(const Teksten& teksten, const Tip& tip, const TipKleuren& kleuren = {});

}  // namespace tr
