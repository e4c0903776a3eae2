#pragma once
// Splitting file paths the way the file commands need them.

#include <string>

namespace tr {

struct Toepassing;

// Folder of a path, ending in '/'; empty when the path has no folder.
std::string MapVan(const std::string& pad);
// File name with extension.
std::string NaamVan(const std::string& pad);

// After a file was opened: its folder becomes BestandPad and RecentPath, and
// RecentEmpty or RecentModified by its extension.
void OnthoudMap(Toepassing& t, const std::string& pad);

}  // namespace tr
