#pragma once
// The folders of the file dialogs: where one starts, and what is remembered
// of a file opened or saved. Shared by opening and saving alike.

#include <initializer_list>
#include <string>

namespace tr {

struct Toepassing;

// The folder a file dialog starts in: the first of `mappen` that is set and
// exists, else the home folder.
std::string StartMap(std::initializer_list<const std::string*> mappen);

// After a file was opened: its folder becomes BestandPad and RecentPath, and
// RecentEmpty or RecentModified by its extension.
void OnthoudMap(Toepassing& t, const std::string& pad);

}  // namespace tr
