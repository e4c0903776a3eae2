/*
 * Splits a path at its last '/', and uses that to remember the folder of an opened file. MapVan
 * keeps the slash and NaamVan takes what follows, so the two joined give the path back.
 */
#include "app/Bestandsnamen.h"

#include <algorithm>
#include <cctype>

#include "app/Toepassing.h"

namespace tr {

std::string MapVan(const std::string& pad)
{
    const auto slash = pad.find_last_of('/');
    return slash == std::string::npos ? std::string() : pad.substr(0, slash + 1);
}

std::string NaamVan(const std::string& pad)
{
    const auto slash = pad.find_last_of('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

void OnthoudMap(Toepassing& t, const std::string& pad)
{
    t.puzzel.BestandPad = MapVan(pad);
    t.instellingen.RecentPath = t.puzzel.BestandPad;
    const std::string naam = NaamVan(pad);
    // Searched in the name alone, so a dot in a folder does not pass for an extension.
    const auto punt = naam.find_last_of('.');
    std::string ext = punt == std::string::npos ? std::string() : naam.substr(punt);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext == ".TRFE") t.instellingen.RecentEmpty = t.puzzel.BestandPad;
    else t.instellingen.RecentModified = t.puzzel.BestandPad;
}


}  // namespace tr
