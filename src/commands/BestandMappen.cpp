/*
 * Picks the first usable remembered folder for a file dialog, and stores a file's folder in the
 * puzzle and the settings for the next dialog.
 */
#include "commands/BestandMappen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/PuzzelBestand.h"
#include "state/Toepassing.h"

namespace tr {

std::string StartMap(std::initializer_list<const std::string*> mappen)
{
    std::error_code ec;
    // With an error_code, a folder that is gone or unreadable is passed over instead of throwing.
    for (const std::string* m : mappen)
        if (!m->empty() && std::filesystem::is_directory(*m, ec)) return *m;
    const char* thuis = std::getenv("HOME");
    return thuis ? thuis : "";
}

void OnthoudMap(Toepassing& t, const std::string& pad)
{
    const PadDelen delen = SplitsPad(pad);
    t.puzzel.BestandPad = delen.map;
    t.instellingen.RecentPath = delen.map;
    std::string ext = delen.extensie;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    // Compared in upper case, so .trfe counts too; any other extension, or none, goes to
    // RecentModified.
    if (ext == ".TRFE") t.instellingen.RecentEmpty = delen.map;
    else t.instellingen.RecentModified = delen.map;
}

}  // namespace tr
