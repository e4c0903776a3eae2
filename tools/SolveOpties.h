#pragma once
// The command line of tegelraadsel-solve, read into its options.

#include <string>
#include <vector>

#include "Kop.h"

namespace tr {

extern const Kop SolveKop;

struct SolveOpties {
    std::string puzzel;   // PUZZLE[#N]
    std::string uitvoer;  // -o; "-" is standard output
    bool uitgebreid = false;  // -v
    bool strikt = false;      // --strict
    bool lijst = false;       // --list
    bool volledig = false;    // --full
    bool tip = false;         // --hint
    double limiet = 60;       // --limit, in seconds
};

Ontleding LeesSolveOpties(const std::vector<std::string>& argumenten, SolveOpties& opties);

}  // namespace tr
