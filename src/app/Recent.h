#pragma once
// The nine most recent puzzle files of the Bestand menu.

#include <string>

namespace tr {

struct Toepassing;
class Instellingenopslag;

inline constexpr int RecentToevoegen = 1;
inline constexpr int RecentVerwijderen = 2;

// hoe 1: put the path at the top; hoe 2: remove it.
void BijwerkenRecent(Toepassing& t, const std::string& pad, int hoe);

}  // namespace tr
