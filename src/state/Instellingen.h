#pragma once
// What the program keeps between runs: the recent files and the folders the
// file dialogs start in.

#include <array>
#include <string>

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
};

}  // namespace tr
