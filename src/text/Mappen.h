#pragma once
// Where the program finds its data: the language files, the help pages and
// the collection of puzzles.

#include <string>
#include <vector>

namespace tr {

// The folders to look in, in order: beside the program (a build folder or a
// copy run from anywhere), the data folder of an installation relative to
// the program (bin/../share/tegelraadsel), and the data folder of the
// installation this program was built for. No folder appears twice.
std::vector<std::string> DataMappen(const std::string& programmaMap);

// The folder of the program's own collection of puzzles: the subfolder
// "collectie" of the first data folder that has one; empty when none has.
std::string CollectieMap(const std::string& programmaMap);

}  // namespace tr
