#pragma once
// The progress store in an SQLite database in the user's data folder: WAL
// mode and a wait for locks so that two instances share it, each write one
// transaction so that a crash mid-write leaves the last committed write, a
// schema version (user_version) migrated forward, a newer one left alone, a
// damaged file renamed aside (never deleted) and a new one begun.

#include <string>
#include <vector>

#include "state/VoortgangOpslag.h"

struct sqlite3;

namespace tr {

inline constexpr int VoortgangSchemaVersie = 2;
// How long a call waits by default for another instance's lock before it says Bezet.
inline constexpr int VoortgangWachtMs = 5000;

// The store's file: `xdgData`/tegelraadsel/voortgang.sqlite when that is an
// absolute path, else `home`/.local/share/tegelraadsel/voortgang.sqlite;
// empty when neither is usable. Either may be null.
std::string VoortgangPad(const char* xdgData, const char* home);
// The same from the environment (XDG_DATA_HOME, HOME).
std::string VoortgangPadUitOmgeving();

class SqliteVoortgang : public VoortgangOpslag {
public:
    SqliteVoortgang() = default;
    ~SqliteVoortgang() override;
    SqliteVoortgang(const SqliteVoortgang&) = delete;
    SqliteVoortgang& operator=(const SqliteVoortgang&) = delete;

    // Opens the database at `pad`, making its folder, and brings its schema
    // up to date. Gelukt leaves it open, and so does Beschadigd when the
    // damaged file was put aside (ApartGezet) and a new one begun; any other
    // reason leaves it closed. `wachtMs`: how long each call waits for
    // another instance's lock.
    VoortgangReden Open(const std::string& pad, int wachtMs = VoortgangWachtMs);
    void Sluit();
    bool IsOpen() const { return db_ != nullptr; }
    // Where the last Open put a damaged file; empty when it did not.
    const std::string& ApartGezet() const { return apart_; }
    // SQLite's extended code and the system's errno of the last failure, for a log.
    int LaatsteCode() const { return code_; }
    int LaatsteErrno() const { return errno_; }

    VoortgangReden Lees(const std::string& sleutel, std::optional<VoortgangStand>& uit) override;
    VoortgangReden Schrijf(const VoortgangStand& stand) override;
    VoortgangReden Lijst(std::vector<VoortgangStand>& uit) override;
    VoortgangReden LeesMoeilijkheid(const std::string& sleutel, std::optional<int>& uit) override;
    VoortgangReden SchrijfMoeilijkheid(const std::string& sleutel, int moeilijkheid) override;

    // The sessions of the program that use the store, so that the next start
    // knows which boards an instance left behind when it was killed or
    // crashed. BeginSessie registers process `pid` from time `nu` (seconds
    // since 1970) and gives, in `achtergelaten`, the boards that sessions of
    // processes no longer running wrote; their rows go. EindSessie: a clean end.
    VoortgangReden BeginSessie(long pid, std::int64_t nu, std::vector<VoortgangStand>& achtergelaten);
    VoortgangReden EindSessie(long pid);

private:
    VoortgangReden OpenBestand(const std::string& pad, bool& beschadigd);
    VoortgangReden Verbind(const std::string& pad);
    VoortgangReden Controleer(bool& beschadigd, int& versie);
    VoortgangReden Migreer();
    VoortgangReden Uitvoeren(const char* sql);
    VoortgangReden Mislukt(int code);

    sqlite3* db_ = nullptr;
    std::string apart_;
    int code_ = 0;
    int errno_ = 0;
    int wachtMs_ = VoortgangWachtMs;
};

}  // namespace tr
