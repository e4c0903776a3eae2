#pragma once
// The nine most recent puzzle files of the Bestand menu.

#include <string>
#include <vector>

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
// What another run of the program wrote to the store since this one read
// it is merged in first (VoegRecentSamen).
void BewaarRecent(Toepassing& t, Instellingenopslag& opslag);

// The list to write when this run's list is `eigen`, the store holds
// `anders` now, and held `gelezen` when this run last read or wrote it:
// first what this run opened since, then what the other run opened since,
// then the rest of this run's list, each path once; no more than
// AantalRecent. What this run removed stays away; with no other
// writer the result is `eigen` itself.
std::vector<std::string> VoegRecentSamen(const std::vector<std::string>& eigen, const std::vector<std::string>& anders,
                                         const std::vector<std::string>& gelezen);

// Full path of entry n; empty for a free entry.
std::string RecentPad(const Toepassing& t, int n);

}  // namespace tr
