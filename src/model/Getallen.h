#pragma once
// What the numbers of a line are: a clue box's text read as a number, and the
// runs a line of cells shows. Every rule that needs either asks here, so that
// a text that is no number and a run mean one thing everywhere.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/Puzzel.h"

namespace tr {

// The number a clue text holds: decimal digits only, no sign or spaces, at
// most what an int holds. Anything else (an empty slot included) is no number.
std::optional<int> GetalVanTekst(std::string_view tekst);

// One run of a line, or one number of its clue: colour (A, B or C) and length.
struct LijnGetal {
    VakInhoud kleur = VakInhoud::A;
    int lengte = 0;
    bool operator==(const LijnGetal&) const = default;
};

// Calls reeks(kleur, begin, lengte) for each run of a line, in order: its
// cells 0 .. lengte - 1 read by cel(i) as colour numbers, 1 to 3 a colour
// (A, B, C), anything else a gap; two colours side by side are two runs.
// The one count of runs: every encoding of a line's cells reads through it.
template <class CelVan, class Reeks>
void VoorElkeReeks(int lengte, CelVan cel, Reeks reeks)
{
    for (int i = 0; i < lengte;) {
        const int kleur = cel(i);
        if (kleur < 1 || kleur > 3) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < lengte && cel(j) == kleur) ++j;
        reeks(kleur, i, j - i);
        i = j;
    }
}

// The runs of a line of cells, in order: a dot and white are gaps, two colours
// side by side are two runs. `begin`, when given, receives each run's first
// cell (0-based).
std::vector<LijnGetal> ReeksenVan(std::span<const VakInhoud> cellen, std::vector<std::size_t>* begin = nullptr);

}  // namespace tr
