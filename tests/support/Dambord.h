#pragma once
// A checkerboard puzzle with its picture as the example: no line decides a
// cell on its own and no single cell tried out decides one either, so the
// hint tries out every cell until its limit.

#include <cstdint>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "solver/Generator.h"

namespace tr::test {

inline Puzzel DambordPuzzel(int zijde)
{
    Generatie g;
    g.uitkomst = GeneratorUitkomst::Gelukt;
    g.breedte = g.hoogte = zijde;
    g.cellen.assign(static_cast<std::size_t>(zijde * zijde), 0);
    for (int r = 0; r < zijde; ++r)
        for (int k = 0; k < zijde; ++k) g.cellen[static_cast<std::size_t>(r * zijde + k)] = (r + k) % 2 == 0 ? 1 : 0;
    return PuzzelVanGeneratie(g);
}

// The same as the text of a puzzle file.
inline std::string DambordBestand(int zijde) { return SchrijfPuzzel(DambordPuzzel(zijde)); }

}  // namespace tr::test
