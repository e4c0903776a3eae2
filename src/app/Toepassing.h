#pragma once
// The application object: owns the puzzle and every other piece of state,
// and the screen through which the core talks to the user.

#include <array>
#include <cassert>
#include <string>

#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "model/Puzzel.h"
#include "model/Scherm.h"
#include "text/Teksten.h"

namespace tr {

struct RecentBestand {
    std::string Pad;   // folder, ending in a separator
    std::string Naam;  // file name with extension; empty: the entry is free
};

struct Instellingen {
    std::string RecentPath;
    std::string RecentEmpty;
    std::string RecentModified;
    std::string TempMap;
    std::array<RecentBestand, 10> RecenteBestanden{};  // entries 1..9; 0 unused
};

struct Toepassing {
    explicit Toepassing(Scherm& s) : scherm(s) {}

    Puzzel puzzel;
    Weergave weergave;
    Bewerking bewerking;
    Teksten teksten;
    Instellingen instellingen;
    Scherm& scherm;
};

}  // namespace tr
