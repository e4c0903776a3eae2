#pragma once
// Mouse and keyboard state of the board and the undo history.

#include <cstdint>

namespace tr {

struct Bewerking {
    int LaatsteVak = 0;
    int AnkerVak = 0;
    bool LinksIngedrukt = false;
    bool RechtsIngedrukt = false;
    bool CijferGetypt = false;
    bool SolverBezig = false;  // the automatic solver is running
};

}  // namespace tr
