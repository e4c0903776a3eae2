#pragma once
// The daily puzzle: what the generator is given on a date, the same for every
// player on that day. The seed comes from the date alone; the size, colours
// and difficulty from the day of the week, growing from an easy Monday to a
// hard weekend.

#include <cstdint>
#include <optional>

#include "solver/Generator.h"

namespace tr {

struct DagOpdracht {
    std::uint64_t zaad = 0;  // below a thousand million, like a seed drawn for the player
    int weekdag = 1;         // 1 Monday .. 7 Sunday
    int breedte = 0;
    int hoogte = 0;
    int kleuren = 1;
    int moeilijkheid = 1;
    bool operator==(const DagOpdracht&) const = default;
};

// The puzzle of the day `jaar`-`maand`-`dag` (Gregorian calendar); nothing
// for a date that does not exist.
std::optional<DagOpdracht> DagZaad(int jaar, int maand, int dag);

// What the generator is given for the day's puzzle.
inline GeneratorOpties DagOpties(const DagOpdracht& d)
{
    GeneratorOpties o;
    o.zaad = d.zaad;
    o.breedte = d.breedte;
    o.hoogte = d.hoogte;
    o.kleuren = d.kleuren;
    o.moeilijkheid = d.moeilijkheid;
    return o;
}

}  // namespace tr
