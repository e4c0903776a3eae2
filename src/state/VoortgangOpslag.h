#pragma once
// The role of the progress store: where the board of every puzzle the player
// works on is kept, under the puzzle's key (files/PuzzelSleutel). The core
// reaches the store only through this interface; the program's store is a
// database (files/SqliteVoortgang), tests use GeheugenVoortgang.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tr {

// Why the store did not do what was asked. Never thrown: every call returns it.
enum class VoortgangReden : std::uint8_t {
    Gelukt,
    GeenMap,     // the data folder cannot be made, or not written (read-only)
    Vol,         // the disk is full or the file may not grow
    Beschadigd,  // the file is not a sound database; it was put aside and a new one begun
    Nieuwer,     // made by a newer version of the program: left alone, not used
    Bezet,       // another instance held it locked longer than the wait
    Gesloten,    // the store is not open
    Fout,        // any other failure of the database or the system
};

// The text (lang/*.txt) that tells the player a reason, with the store's file
// or folder for %1; 0 for Gelukt.
constexpr int VoortgangTekst(VoortgangReden r)
{
    switch (r) {
    case VoortgangReden::Gelukt: return 0;
    case VoortgangReden::GeenMap: return 5701;
    case VoortgangReden::Vol: return 5702;
    case VoortgangReden::Beschadigd: return 5703;
    case VoortgangReden::Nieuwer: return 5704;
    case VoortgangReden::Bezet: return 5705;
    case VoortgangReden::Gesloten: return 5706;
    case VoortgangReden::Fout: return 5707;
    }
    return 5707;
}

// One kept board.
struct VoortgangStand {
    std::string sleutel;
    int kolommen = 0;
    int rijen = 0;
    std::vector<std::uint8_t> vakken;   // row by row, the numbers of VakInhoud
    std::vector<std::uint8_t> vinkjes;  // per clue box in list order: 1 ticked, 0 not
    std::int64_t seconden = 0;          // time spent on it
    bool opgelost = false;
    std::optional<std::int64_t> besteTijd;  // seconds of the fastest solve without help, if any
    bool metHulp = false;               // the solver or a hint helped on this board
    std::optional<std::int64_t> besteMetHulp;  // seconds of the fastest solve with help, if any
    std::int64_t gewijzigd = 0;         // the caller's time of this write, seconds since 1970
    std::string pad;                    // the file it was last opened from (for "recently played"); may be empty
    std::string titel;                  // its title as last shown, for lists
    bool operator==(const VoortgangStand&) const = default;
};

class VoortgangOpslag {
public:
    virtual ~VoortgangOpslag() = default;
    // The board kept under `sleutel`; `uit` empty when there is none.
    virtual VoortgangReden Lees(const std::string& sleutel, std::optional<VoortgangStand>& uit) = 0;
    // Keeps `stand` under its key, replacing what was kept: all or nothing.
    virtual VoortgangReden Schrijf(const VoortgangStand& stand) = 0;
    // Every kept board, the latest `gewijzigd` first (of equal ones, the last written).
    virtual VoortgangReden Lijst(std::vector<VoortgangStand>& uit) = 0;
    // The difficulty (1-4; 0 not decided) the full solver once gave the
    // puzzle under `sleutel`, kept so that it is computed only once.
    virtual VoortgangReden LeesMoeilijkheid(const std::string& sleutel, std::optional<int>& uit) = 0;
    virtual VoortgangReden SchrijfMoeilijkheid(const std::string& sleutel, int moeilijkheid) = 0;
};

}  // namespace tr
