#pragma once
// What the program keeps between runs: the recent files, the folders the
// file dialogs start in, and the last settings of a random puzzle.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/WillekeurigScherm.h"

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
    std::string ProgrammaMap;  // the program's own folder: language files and help
    std::string InstellingenPlek;  // where the settings are kept (shown by the information message)
    std::array<RecentBestand, 10> RecenteBestanden{};  // entries 1..9; 0 unused
    // The list as the store held it when last read or written: what else the
    // store holds when the list is written again, another run put there.
    // Absent until the list has been read.
    std::optional<std::vector<std::string>> RecentGelezen;
    WillekeurigKeuze Willekeurig;  // its seed is not kept: each puzzle draws its own
    std::vector<std::string> BibliotheekMappen;  // the player's folders in the library (library/Folders)
};

}  // namespace tr
