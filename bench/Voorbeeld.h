#pragma once
// The biggest example (80 x 80), read for the benchmarks that work on a puzzle.
#include <cstdio>
#include <string>

#include "files/PuzzelBestand.h"
#include "model/Puzzel.h"

namespace tr {

// False (with a line on stderr) when it cannot be read.
inline bool LeesVuurtoren(Puzzel& p)
{
    const std::string pad = std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe";
    std::string inhoud;
    if (!LeesBestand(pad, inhoud).Gelukt() || LeesPuzzelInhoud(p, inhoud) != 0) {
        std::fprintf(stderr, "cannot read %s\n", pad.c_str());
        return false;
    }
    return true;
}

}  // namespace tr
