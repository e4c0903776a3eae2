#pragma once
// The library: the collections of puzzles to play, with what the player has
// done in each, the next unsolved puzzle, and the statistics.
//
// What is read from files (LeesBibliotheekBestand, ScanMap) touches nothing
// but its arguments, so the window runs it on its worker threads; what reads
// the progress store (VulStanden) runs where the store lives.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/VreemdePuzzel.h"
#include "model/Palet.h"
#include "state/VoortgangOpslag.h"

namespace tr {

struct Toepassing;
struct Teksten;
class Instellingenopslag;

enum class CollectieSoort : std::uint8_t { Dag, Eigen, Map, Recent };
enum class PuzzelStaat : std::uint8_t { Nieuw, Bezig, Opgelost };

// One puzzle of the library.
struct BibliotheekPuzzel {
    std::string pad;  // its file; empty for a daily puzzle
    std::string dag;  // a daily puzzle's date, YYYY-MM-DD
    int lid = 0;      // a bundle's member, from 1; 0: the file holds one puzzle
    std::string titel;
    int kolommen = 0;
    int rijen = 0;
    int kleuren = 1;
    std::array<Rgb, 3> rgb{};  // the colours A, B and C
    std::string sleutel;       // files/PuzzelSleutel
    int moeilijkheid = 0;      // 1-4; 0 not known yet
    bool moeilijkheidGezocht = false;  // decided once, or known to be beyond the bound (kept as 0)
    PuzzelStaat staat = PuzzelStaat::Nieuw;
    double aandeel = 0;        // the share of cells set, 0..1
    std::int64_t seconden = 0;
    std::optional<std::int64_t> besteTijd;
    bool metHulp = false;
    std::vector<std::uint8_t> vakken;  // the kept board, row by row; empty when none
};

struct Collectie {
    CollectieSoort soort = CollectieSoort::Eigen;
    std::string naam;
    std::string map;  // its folder (Eigen, Map)
    std::vector<BibliotheekPuzzel> puzzels;
    int Opgelost() const;
};

// ---- Reading files (any thread)

// The puzzles of one file: ours a single one, a bundle each member that can
// be opened. Nothing for a file that cannot be read.
std::vector<BibliotheekPuzzel> LeesBibliotheekBestand(const std::string& pad, XmlOntleder xml);

// Every puzzle file under `map`, its subfolders included, in the order of
// their paths; files that cannot be read are passed over. `stoppen` set
// ends the scan early.
std::vector<BibliotheekPuzzel> ScanMap(const std::string& map, XmlOntleder xml,
                                       const std::atomic<bool>* stoppen = nullptr);

// The program's own collection in `map` with the titles of its index
// (titels.tsv) in the language asked (1 Dutch, 2 English) and its difficulties.
std::vector<BibliotheekPuzzel> LeesEigenCollectie(const std::string& map, int taal);

// The difficulty the full solver gives the puzzle (1-4), within the full
// solver's work limit; 0 when it is not decided within it or the file is gone.
int BerekenMoeilijkheid(const BibliotheekPuzzel& p, XmlOntleder xml, const std::atomic<bool>* stoppen = nullptr);

// The full solver's bound of work for a difficulty in the library (some
// seconds at most); a puzzle beyond it is kept as not decided (0), so that
// it costs this once.
inline constexpr std::uint64_t BibliotheekWerkLimiet = 100'000'000;

// ---- The progress store (where it lives)

// The state, share, time and best time of each puzzle from the store, and a
// difficulty it keeps.
void VulStanden(VoortgangOpslag* opslag, std::vector<BibliotheekPuzzel>& puzzels);
// The same from the store's list read once (`alle`, Lijst); the difficulties
// from `opslag`, which may be null.
void VulStanden(const std::vector<VoortgangStand>& alle, VoortgangOpslag* opslag, std::vector<BibliotheekPuzzel>& puzzels);
// The state of a kept board.
void VulStand(const VoortgangStand& s, BibliotheekPuzzel& p);

// "Recently played": of the boards `alle` (the store's list, latest first)
// those that name a file, at most `hoeveel`, each read from its file as it
// is now (a bundle's member found by its key). Reads files only.
std::vector<BibliotheekPuzzel> RecentGespeeld(const std::vector<VoortgangStand>& alle, XmlOntleder xml,
                                              std::size_t hoeveel = 30);

// The daily puzzle of a date as a line of the library (no file: its key is
// known once it is made); nothing for a date that does not exist.
std::optional<BibliotheekPuzzel> DagPuzzelRegel(int jaar, int maand, int dag, const Teksten& teksten);

// The name the daily puzzle of a date opens as: daily-YYYY-MM-DD.
std::string DagNaam(int jaar, int maand, int dag);

// The line of today's puzzle (the local date), with its state when the store
// keeps a board of that name.
std::vector<BibliotheekPuzzel> DagLijn(const std::vector<VoortgangStand>& alle, const Teksten& teksten);

// ---- Sorting, filtering, finding

enum class SorteerVeld : std::uint8_t { Volgorde, Titel, Grootte, Kleuren, Moeilijkheid, Staat, BesteTijd };

struct BibliotheekFilter {
    std::string zoek;                    // part of the title, in any case
    std::optional<PuzzelStaat> staat;    // only this state
    int moeilijkheid = 0;                // only this difficulty; 0 any
    int kleuren = 0;                     // only this many colours; 0 any
    SorteerVeld sorteer = SorteerVeld::Volgorde;
    bool aflopend = false;
};

// The places in `puzzels` to show, in order.
std::vector<std::size_t> Selectie(const std::vector<BibliotheekPuzzel>& puzzels, const BibliotheekFilter& f);

// ---- The next unsolved puzzle

// The first unsolved puzzle after `huidig` (the place of the puzzle now
// open, or none) going round; nothing when all are solved.
std::optional<std::size_t> VolgendeOnopgelost(const std::vector<BibliotheekPuzzel>& puzzels,
                                              std::optional<std::size_t> huidig);

// ---- The player's folders, kept under library/Folders

std::vector<std::string> LeesBibliotheekMappen(Instellingenopslag& opslag);
void SchrijfBibliotheekMappen(Instellingenopslag& opslag, const std::vector<std::string>& mappen);

// ---- Statistics

struct Statistiek {
    struct PerCollectie {
        std::string naam;
        int opgelost = 0;
        int totaal = 0;
    };
    std::vector<PerCollectie> collecties;
    std::array<int, 5> opgelostPerMoeilijkheid{};  // [0] not known
    std::array<int, 5> totaalPerMoeilijkheid{};
    std::int64_t totaleTijd = 0;  // seconds, over every board kept
    int opgelost = 0;             // boards kept solved
    int metHulp = 0;              // of those, solved with help
    struct Beste {
        std::string titel;
        std::int64_t seconden = 0;
        bool metHulp = false;
    };
    std::vector<Beste> besteTijden;  // fastest first
};

// From the collections and the store's list (`alle`, Lijst).
Statistiek BerekenStatistiek(const std::vector<Collectie>& collecties, const std::vector<VoortgangStand>& alle);

// The statistics page as text lines (for the window and the tests).
std::vector<std::string> StatistiekRegels(const Statistiek& s, const Teksten& teksten);

// The short name of a difficulty 1-4 for the library's lists.
std::string KorteMoeilijkheid(const Teksten& teksten, int niveau);

// A number of seconds as m:ss or h:mm:ss.
std::string TijdTekst(std::int64_t seconden);

// ---- Opening

// Opens `p` as every other way of opening does (OpenEnOnthoud; a bundle's
// member without the question which), after the question about unsaved
// changes; the daily puzzle is made from the date's seed.
void OpenBibliotheekPuzzel(Toepassing& t, const BibliotheekPuzzel& p);

// Opens today's puzzle (the local date), or that of a date, as the random
// puzzle opens (commands/Willekeurig OpenGegenereerd) under the name DagNaam;
// false when it was cancelled or the date does not exist.
bool OpenDagPuzzel(Toepassing& t);
bool OpenDagPuzzel(Toepassing& t, int jaar, int maand, int dag);

// ---- The commands

void BibliotheekClick(Toepassing& t);
void VolgendeOnopgelostClick(Toepassing& t);
void StatistiekenClick(Toepassing& t);

}  // namespace tr
