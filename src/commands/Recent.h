#pragma once
// The nine most recent puzzle files of the Bestand menu.

#include <string>

namespace tr {

struct Toepassing;
class Instellingenopslag;

inline constexpr int RecentToevoegen = 1;
inline constexpr int RecentVerwijderen = 2;
inline constexpr int AantalRecent = 9;

// Loads the list from the store and shows its items (and the separator when
// at least one entry was loaded).
void LaadRecent(Toepassing& t, Instellingenopslag& opslag);

// hoe 1: put the path at the top; hoe 2: remove it.
void BijwerkenRecent(Toepassing& t, const std::string& pad, int hoe);

// Writes the list back, packed from "1", and deletes stale values after it.
void BewaarRecent(const Toepassing& t, Instellingenopslag& opslag);

// Full path of entry n; empty for a free entry.
std::string RecentPad(const Toepassing& t, int n);

}  // namespace tr
