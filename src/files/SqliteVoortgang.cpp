/*
 * Keeps boards, difficulties and running sessions in one SQLite file under the user's data
 * directory. Open comes first: it makes the folder, connects, checks the file, brings its schema
 * forward, and sets a damaged file aside to start a fresh one; without a connection the reading
 * and writing calls answer Gesloten. Saving a board and starting a session run between BEGIN
 * IMMEDIATE and COMMIT, with a ROLLBACK on failure. SQLite's failures go through Mislukt, which
 * stores code_ and errno_ and turns them into a VoortgangReden, so it has to run before a later
 * call changes errno.
 */
#include "files/SqliteVoortgang.h"

#include <sqlite3.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tr {

namespace {

namespace fs = std::filesystem;

// These two names are part of where saved boards live: after a change to either, the boards kept
// so far are no longer found.
constexpr const char* MapNaam = "tegelraadsel";
constexpr const char* BestandNaam = "voortgang.sqlite";

// Step k brings a database at version k to version k + 1. Steps are only
// ever added: a file of any earlier version is brought forward by the rest.
constexpr const char* Migraties[VoortgangSchemaVersie] = {
    "CREATE TABLE voortgang ("
    " sleutel TEXT PRIMARY KEY NOT NULL,"
    " kolommen INTEGER NOT NULL,"
    " rijen INTEGER NOT NULL,"
    " vakken BLOB NOT NULL,"
    " vinkjes BLOB NOT NULL,"
    " seconden INTEGER NOT NULL DEFAULT 0,"
    " opgelost INTEGER NOT NULL DEFAULT 0,"
    " beste INTEGER,"
    " met_hulp INTEGER NOT NULL DEFAULT 0,"
    " gewijzigd INTEGER NOT NULL DEFAULT 0,"
    " beurt INTEGER NOT NULL DEFAULT 0)",
    // 2: where a board was last opened from and its title, for lists; the
    // fastest solve with help; the difficulties found; the running sessions.
    "ALTER TABLE voortgang ADD COLUMN pad TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE voortgang ADD COLUMN titel TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE voortgang ADD COLUMN beste_hulp INTEGER;"
    "CREATE TABLE moeilijkheid (sleutel TEXT PRIMARY KEY NOT NULL, niveau INTEGER NOT NULL);"
    "CREATE TABLE sessie (pid INTEGER PRIMARY KEY NOT NULL, sinds INTEGER NOT NULL)",
};

// Reduces an SQLite result and the system's errno to the reason the caller gets. The errno counts
// only for I/O errors; the other codes say enough by themselves.
VoortgangReden RedenVan(int code, int systeem)
{
    // The low byte is the primary result code, the higher bits the extended detail that Verbind
    // switches on. SQLITE_IOERR_WRITE, for one, is 778, or 10 + 3 * 256, and 778 & 0xff gives 10,
    // which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return VoortgangReden::Gelukt;
    case SQLITE_FULL:
        return VoortgangReden::Vol;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return VoortgangReden::Bezet;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return VoortgangReden::Beschadigd;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return VoortgangReden::GeenMap;
    case SQLITE_IOERR:
        // A write the size limit or the disk cut short is an I/O error to
        // SQLite unless the system said ENOSPC.
        if (systeem == ENOSPC || systeem == EFBIG || systeem == EDQUOT) return VoortgangReden::Vol;
        if (systeem == EROFS || systeem == EACCES || systeem == EPERM) return VoortgangReden::GeenMap;
        return VoortgangReden::Fout;
    default:
        return VoortgangReden::Fout;
    }
}

// For failures of the file system calls in Open, where no SQLite code exists. Whatever is not a
// lack of room counts as a folder that cannot be used.
VoortgangReden RedenVanSysteem(const std::error_code& fout)
{
    const int e = fout.value();
    if (e == ENOSPC || e == EFBIG || e == EDQUOT) return VoortgangReden::Vol;
    return VoortgangReden::GeenMap;
}

// One step of a statement, with errno cleared first so that what it holds
// afterwards comes from this step.
int Stap(sqlite3_stmt* s)
{
    errno = 0;
    return sqlite3_step(s);
}

// A prepared statement, finalized with its holder.
class Opdracht {
public:
    // When preparing fails, s_ stays null and code holds the error, so callers test code before
    // they bind or step. Finalizing a null statement does nothing, which lets the destructor run
    // in either case.
    Opdracht(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Opdracht() { sqlite3_finalize(s_); }
    Opdracht(const Opdracht&) = delete;
    Opdracht& operator=(const Opdracht&) = delete;
    sqlite3_stmt* operator*() const { return s_; }
    int code = SQLITE_OK;

private:
    sqlite3_stmt* s_ = nullptr;
};

// Copies the column's bytes, because SQLite's pointer is good only until the next step or the
// finalize. The blob is asked for before its length, so that the length belongs to the form the
// pointer shows. NULL and an empty blob both give an empty vector.
std::vector<std::uint8_t> BlobVan(sqlite3_stmt* s, int kolom)
{
    const auto* begin = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, kolom));
    const int lengte = sqlite3_column_bytes(s, kolom);
    if (begin == nullptr || lengte <= 0) return {};
    return {begin, begin + lengte};
}

int BindBlob(sqlite3_stmt* s, int plaats, const std::vector<std::uint8_t>& b)
{
    // A null pointer would bind NULL; an empty blob is wanted.
    static constexpr std::uint8_t niets = 0;
    // The columns vakken and vinkjes are NOT NULL, so a bound NULL would make the whole write of a
    // board without cells fail. SQLITE_TRANSIENT has SQLite take its own copy, so b may go before
    // the step.
    return sqlite3_bind_blob(s, plaats, b.empty() ? &niets : b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

// StandVan reads these by position, from 0 for sleutel to 12 for beste_hulp, and Schrijf binds the
// same order from 1 to 13. A column added or moved here has to change in both. The column beurt is
// left out, as it serves only to sort.
constexpr const char* Kolommen =
    "sleutel, kolommen, rijen, vakken, vinkjes, seconden, opgelost, beste, met_hulp, gewijzigd, pad, titel, beste_hulp";

std::string TekstVan(sqlite3_stmt* s, int kolom)
{
    const auto* t = sqlite3_column_text(s, kolom);
    return t ? reinterpret_cast<const char*>(t) : "";
}

void BindTekst(sqlite3_stmt* s, int plaats, const std::string& t)
{
    sqlite3_bind_text(s, plaats, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// Builds a board from the current row of a SELECT over Kolommen; call it only after a step that
// gave SQLITE_ROW.
VoortgangStand StandVan(sqlite3_stmt* s)
{
    VoortgangStand st;
    st.sleutel = TekstVan(s, 0);
    st.kolommen = sqlite3_column_int(s, 1);
    st.rijen = sqlite3_column_int(s, 2);
    st.vakken = BlobVan(s, 3);
    st.vinkjes = BlobVan(s, 4);
    st.seconden = sqlite3_column_int64(s, 5);
    st.opgelost = sqlite3_column_int(s, 6) != 0;
    // A NULL read as an integer would come out as 0, a best time nobody can beat, so the field is
    // left unset instead. The same holds for besteMetHulp below.
    if (sqlite3_column_type(s, 7) != SQLITE_NULL) st.besteTijd = sqlite3_column_int64(s, 7);
    st.metHulp = sqlite3_column_int(s, 8) != 0;
    st.gewijzigd = sqlite3_column_int64(s, 9);
    st.pad = TekstVan(s, 10);
    st.titel = TekstVan(s, 11);
    if (sqlite3_column_type(s, 12) != SQLITE_NULL) st.besteMetHulp = sqlite3_column_int64(s, 12);
    return st;
}

// The name a damaged file is given: the file's own name, the UTC time, and a
// number when that name is taken.
std::string ApartNaam(const std::string& pad)
{
    const std::time_t nu = std::time(nullptr);
    std::tm t{};
    gmtime_r(&nu, &t);
    char tijd[32];
    std::strftime(tijd, sizeof tijd, "%Y%m%dT%H%M%SZ", &t);
    std::string naam = pad + ".damaged-" + tijd;
    std::error_code fout;
    // The -wal name is tested too, since a rename would replace a journal kept from an earlier
    // rescue. With the plain name taken the next tries end in -2, -3 and so on.
    for (int n = 2; fs::exists(naam, fout) || fs::exists(naam + "-wal", fout); ++n)
        naam = pad + ".damaged-" + tijd + "-" + std::to_string(n);
    return naam;
}

}  // namespace

// Picks the database's path from the two environment values. A relative or empty xdgData is passed
// over; with home /home/a the result is then /home/a/.local/share/tegelraadsel/voortgang.sqlite.
// With neither usable the path is empty, which Open answers with GeenMap.
std::string VoortgangPad(const char* xdgData, const char* home)
{
    fs::path basis;
    if (xdgData != nullptr && fs::path(xdgData).is_absolute())
        basis = xdgData;
    else if (home != nullptr && *home != '\0')
        basis = fs::path(home) / ".local" / "share";
    else
        return {};
    return (basis / MapNaam / BestandNaam).string();
}

std::string VoortgangPadUitOmgeving() { return VoortgangPad(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

SqliteVoortgang::~SqliteVoortgang() { Sluit(); }

// May be called at any time, also twice. It leaves code_ and errno_ alone, so the cause of a
// failed Open can still be read after the connection is closed.
void SqliteVoortgang::Sluit()
{
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Records a failure and gives its reason. Call it directly after the failing call, with the
// statement still alive and the connection still open.
VoortgangReden SqliteVoortgang::Mislukt(int code)
{
    code_ = code;
    // SQLite does not always keep the errno of a failed write (one cut short
    // by the file size limit); the errno Stap cleared says it then.
    const int systeem = errno;
    // This call comes after errno was copied, as it could change it. The copy is used only for an
    // I/O error for which SQLite itself has no errno; elsewhere it could be left from something
    // unrelated.
    errno_ = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    if (errno_ == 0 && (code & 0xff) == SQLITE_IOERR) errno_ = systeem;
    return RedenVan(code, errno_);
}

// Runs each statement in sql in turn and stops at the first failure. Each gets a single step, so
// this suits statements whose rows nobody needs. It opens and undoes no transaction itself: what
// ran before the failure stays until the caller rolls back.
VoortgangReden SqliteVoortgang::Uitvoeren(const char* sql)
{
    // Stepped here rather than by sqlite3_exec, so that the system's errno
    // is read before the statement is finalized.
    // A migration step may hold several statements, one after the other.
    while (sql != nullptr && *sql != '\0') {
        sqlite3_stmt* s = nullptr;
        const char* rest = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &s, &rest);
        if (code == SQLITE_OK && s == nullptr) break;  // only white space was left
        if (code == SQLITE_OK) code = Stap(s);
        if (code != SQLITE_DONE && code != SQLITE_ROW) {
            const VoortgangReden r = Mislukt(code);
            sqlite3_finalize(s);
            return r;
        }
        sqlite3_finalize(s);
        // SQLite prepares one statement at a time and points rest just past it. The second
        // migration step thus goes round five times: three ALTER TABLE and two CREATE TABLE.
        sql = rest;
    }
    return VoortgangReden::Gelukt;
}

// Connects to the database at pad, creating folder and file where needed; wachtMs is how long a
// call waits for another instance's lock. A connection that was open is closed first, and the
// state of the last failure is cleared.
VoortgangReden SqliteVoortgang::Open(const std::string& pad, int wachtMs)
{
    Sluit();
    wachtMs_ = wachtMs;
    apart_.clear();
    code_ = errno_ = 0;
    if (pad.empty()) return VoortgangReden::GeenMap;
    std::error_code fout;
    fs::create_directories(fs::path(pad).parent_path(), fout);
    if (fout) {
        errno_ = fout.value();
        return RedenVanSysteem(fout);
    }
    bool beschadigd = false;
    VoortgangReden r = OpenBestand(pad, beschadigd);
    if (!beschadigd) return r;
    // Kept aside for the player or a rescue, never deleted; the journal goes
    // with it, as it belongs to that file alone.
    const std::string naam = ApartNaam(pad);
    // OpenBestand has closed the connection by now, so the file is moved with no handle of this
    // object on it. If the move fails the damaged file stays where it is and no database is open.
    fs::rename(pad, naam, fout);
    if (fout) {
        errno_ = fout.value();
        return VoortgangReden::Beschadigd;
    }
    // A journal left under the old name would be taken by SQLite for that of the new file. Either
    // file may be absent, hence the test.
    for (const char* bij : {"-wal", "-shm"}) {
        std::error_code f;
        if (fs::exists(pad + bij, f)) fs::rename(pad + bij, naam + bij, f);
    }
    apart_ = naam;
    r = OpenBestand(pad, beschadigd);
    // A fresh database that opened well is still reported as Beschadigd, so that the caller learns
    // the old boards were set aside, under the name in apart_. The connection is open and can be
    // used.
    return r == VoortgangReden::Gelukt ? VoortgangReden::Beschadigd : r;
}

// Opens, checks and brings the schema up to date; closed again unless all
// went well. `beschadigd` tells a file that is no sound database.
VoortgangReden SqliteVoortgang::OpenBestand(const std::string& pad, bool& beschadigd)
{
    int versie = 0;
    VoortgangReden r = Verbind(pad);
    if (r == VoortgangReden::Gelukt) r = Controleer(beschadigd, versie);
    if (beschadigd) r = VoortgangReden::Beschadigd;
    // Only an old file takes the write lock here, so that an instance opens
    // while another one writes.
    if (r == VoortgangReden::Gelukt && versie < VoortgangSchemaVersie) r = Migreer();
    if (r != VoortgangReden::Gelukt) Sluit();
    return r;
}

VoortgangReden SqliteVoortgang::Verbind(const std::string& pad)
{
    // NOMUTEX leaves out SQLite's own locking of the connection, so one object must not be used by
    // two threads at once. Opening hardly reads the file; that it is no database shows at the
    // first query, in Controleer.
    const int code = sqlite3_open_v2(pad.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite mostly gives a handle even when opening fails: Mislukt reads the errno from it,
        // after which it must still be closed.
        const VoortgangReden r = Mislukt(code);
        Sluit();
        return r;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, wachtMs_);
    return VoortgangReden::Gelukt;
}

// Whether the file is a sound database of a version this program knows.
// Sets `beschadigd` for a file that is not one (then returns Gelukt).
VoortgangReden SqliteVoortgang::Controleer(bool& beschadigd, int& versie)
{
    beschadigd = false;
    versie = 0;
    {
        Opdracht o(db_, "PRAGMA user_version");
        int code = o.code;
        if (code == SQLITE_OK) code = Stap(*o);
        // A file just created reads as version 0, so that Migreer runs all the steps on it.
        if (code == SQLITE_ROW) versie = sqlite3_column_int(*o, 0);
        else {
            const VoortgangReden r = Mislukt(code);
            beschadigd = r == VoortgangReden::Beschadigd;
            return beschadigd ? VoortgangReden::Gelukt : r;
        }
    }
    // Tested before the check and the journal mode, so that a file of a later schema is left as it
    // was found.
    if (versie > VoortgangSchemaVersie) return VoortgangReden::Nieuwer;
    {
        Opdracht o(db_, "PRAGMA quick_check");
        int code = o.code;
        if (code == SQLITE_OK) code = Stap(*o);
        // The check answers with one row holding ok, or with rows that describe the damage. The
        // first row therefore decides.
        if (code == SQLITE_ROW) {
            const auto* tekst = sqlite3_column_text(*o, 0);
            beschadigd = tekst == nullptr || std::string(reinterpret_cast<const char*>(tekst)) != "ok";
        } else {
            const VoortgangReden r = Mislukt(code);
            beschadigd = r == VoortgangReden::Beschadigd;
            if (!beschadigd) return r;
        }
    }
    if (beschadigd) return VoortgangReden::Gelukt;
    {
        // WAL lets one instance read while the other writes.
        Opdracht o(db_, "PRAGMA journal_mode=WAL");
        int code = o.code;
        if (code == SQLITE_OK) code = Stap(*o);
        if (code != SQLITE_ROW) return Mislukt(code);
    }
    // This setting belongs to the connection and is not kept in the file, so each opening sets it
    // again. In WAL mode FULL syncs the journal at every commit, so that a saved board outlasts a
    // power cut.
    return Uitvoeren("PRAGMA synchronous=FULL");
}

VoortgangReden SqliteVoortgang::Migreer()
{
    // Under the write lock, so two instances starting together migrate once.
    VoortgangReden r = Uitvoeren("BEGIN IMMEDIATE");
    if (r != VoortgangReden::Gelukt) return r;
    int versie = 0;
    {
        Opdracht o(db_, "PRAGMA user_version");
        int code = o.code;
        if (code == SQLITE_OK) code = Stap(*o);
        if (code != SQLITE_ROW) {
            r = Mislukt(code);
            Uitvoeren("ROLLBACK");
            return r;
        }
        // Read again now that the lock is held: another instance may have migrated between
        // Controleer and here. The loop below then has no step left and the transaction commits
        // without a change.
        versie = sqlite3_column_int(*o, 0);
    }
    if (versie > VoortgangSchemaVersie) {
        Uitvoeren("ROLLBACK");
        return VoortgangReden::Nieuwer;
    }
    // A file at version 1 starts at Migraties[1] and skips the CREATE TABLE of step 0, which would
    // fail on it. The version number is written in the same transaction, so steps and number take
    // effect together or not at all.
    for (int v = versie; v < VoortgangSchemaVersie && r == VoortgangReden::Gelukt; ++v) r = Uitvoeren(Migraties[v]);
    if (r == VoortgangReden::Gelukt && versie < VoortgangSchemaVersie)
        r = Uitvoeren(("PRAGMA user_version=" + std::to_string(VoortgangSchemaVersie)).c_str());
    if (r == VoortgangReden::Gelukt) r = Uitvoeren("COMMIT");
    if (r != VoortgangReden::Gelukt) {
        // SQLite may have rolled back by itself, on a full disk for example. ROLLBACK then fails,
        // and Uitvoeren would put that error over the one that matters, so the first is kept and
        // restored.
        const int code = code_, e = errno_;
        Uitvoeren("ROLLBACK");
        code_ = code;
        errno_ = e;
    }
    return r;
}

// Looks up one board by its key. An unknown key is no failure: the answer is Gelukt with uit
// empty, so callers test both.
VoortgangReden SqliteVoortgang::Lees(const std::string& sleutel, std::optional<VoortgangStand>& uit)
{
    uit.reset();
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    Opdracht o(db_, (std::string("SELECT ") + Kolommen + " FROM voortgang WHERE sleutel = ?1").c_str());
    if (o.code != SQLITE_OK) return Mislukt(o.code);
    sqlite3_bind_text(*o, 1, sleutel.c_str(), static_cast<int>(sleutel.size()), SQLITE_TRANSIENT);
    const int code = Stap(*o);
    if (code == SQLITE_ROW) {
        uit = StandVan(*o);
        return VoortgangReden::Gelukt;
    }
    return code == SQLITE_DONE ? VoortgangReden::Gelukt : Mislukt(code);
}

VoortgangReden SqliteVoortgang::Lijst(std::vector<VoortgangStand>& uit)
{
    uit.clear();
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    // Last changed first. Boards with the same time in gewijzigd are ordered by beurt, which puts
    // the one written last on top.
    Opdracht o(db_, (std::string("SELECT ") + Kolommen + " FROM voortgang ORDER BY gewijzigd DESC, beurt DESC").c_str());
    if (o.code != SQLITE_OK) return Mislukt(o.code);
    int code;
    while ((code = Stap(*o)) == SQLITE_ROW) uit.push_back(StandVan(*o));
    if (code == SQLITE_DONE) return VoortgangReden::Gelukt;
    // A list broken off halfway is dropped, so that it is not taken for the whole.
    uit.clear();
    return Mislukt(code);
}

// Inserts the board or overwrites the one with the same key, all columns at once: what st leaves
// unset, such as a best time, becomes NULL in the row. The caller passes on the old values it
// wants to keep.
VoortgangReden SqliteVoortgang::Schrijf(const VoortgangStand& st)
{
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    // IMMEDIATE takes the write lock first, so a wait for another instance
    // happens here and not halfway.
    VoortgangReden r = Uitvoeren("BEGIN IMMEDIATE");
    if (r != VoortgangReden::Gelukt) return r;
    int code;
    {
        // The new beurt is one above the highest in the table. With boards at 1, 2 and 3, saving
        // the first again gives it 4. The write lock is already held, so two instances cannot
        // arrive at the same number.
        Opdracht o(db_,
                   "INSERT INTO voortgang (sleutel, kolommen, rijen, vakken, vinkjes, seconden, opgelost, beste,"
                   " met_hulp, gewijzigd, pad, titel, beste_hulp, beurt)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13,"
                   " (SELECT coalesce(max(beurt), 0) + 1 FROM voortgang))"
                   " ON CONFLICT(sleutel) DO UPDATE SET kolommen = excluded.kolommen, rijen = excluded.rijen,"
                   " vakken = excluded.vakken, vinkjes = excluded.vinkjes, seconden = excluded.seconden,"
                   " opgelost = excluded.opgelost, beste = excluded.beste, met_hulp = excluded.met_hulp,"
                   " gewijzigd = excluded.gewijzigd, pad = excluded.pad, titel = excluded.titel,"
                   " beste_hulp = excluded.beste_hulp, beurt = excluded.beurt");
        code = o.code;
        if (code == SQLITE_OK) {
            sqlite3_bind_text(*o, 1, st.sleutel.c_str(), static_cast<int>(st.sleutel.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(*o, 2, st.kolommen);
            sqlite3_bind_int(*o, 3, st.rijen);
            BindBlob(*o, 4, st.vakken);
            BindBlob(*o, 5, st.vinkjes);
            sqlite3_bind_int64(*o, 6, st.seconden);
            sqlite3_bind_int(*o, 7, st.opgelost ? 1 : 0);
            if (st.besteTijd) sqlite3_bind_int64(*o, 8, *st.besteTijd);
            else sqlite3_bind_null(*o, 8);
            sqlite3_bind_int(*o, 9, st.metHulp ? 1 : 0);
            sqlite3_bind_int64(*o, 10, st.gewijzigd);
            BindTekst(*o, 11, st.pad);
            BindTekst(*o, 12, st.titel);
            if (st.besteMetHulp) sqlite3_bind_int64(*o, 13, *st.besteMetHulp);
            else sqlite3_bind_null(*o, 13);
            code = Stap(*o);
        }
        // Read the system's errno before the statement is finalized.
        if (code != SQLITE_DONE) r = Mislukt(code);
    }
    if (code == SQLITE_DONE) r = Uitvoeren("COMMIT");
    // A COMMIT that fails can leave the transaction open, and the next BEGIN would then be
    // refused. The ROLLBACK covers that case as well as a failed insert; its own result is
    // ignored.
    if (r != VoortgangReden::Gelukt) {
        const int c = code_, e = errno_;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        code_ = c;
        errno_ = e;
    }
    return r;
}

// Difficulties have their own table under the same key, so one can be known for a puzzle without a
// saved board. No row gives Gelukt with uit empty.
VoortgangReden SqliteVoortgang::LeesMoeilijkheid(const std::string& sleutel, std::optional<int>& uit)
{
    uit.reset();
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    Opdracht o(db_, "SELECT niveau FROM moeilijkheid WHERE sleutel = ?1");
    if (o.code != SQLITE_OK) return Mislukt(o.code);
    BindTekst(*o, 1, sleutel);
    const int code = Stap(*o);
    if (code == SQLITE_ROW) uit = sqlite3_column_int(*o, 0);
    return code == SQLITE_ROW || code == SQLITE_DONE ? VoortgangReden::Gelukt : Mislukt(code);
}

VoortgangReden SqliteVoortgang::SchrijfMoeilijkheid(const std::string& sleutel, int moeilijkheid)
{
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    // One statement is its own transaction.
    Opdracht o(db_, "INSERT INTO moeilijkheid (sleutel, niveau) VALUES (?1, ?2)"
                    " ON CONFLICT(sleutel) DO UPDATE SET niveau = excluded.niveau");
    if (o.code != SQLITE_OK) return Mislukt(o.code);
    BindTekst(*o, 1, sleutel);
    sqlite3_bind_int(*o, 2, moeilijkheid);
    const int code = Stap(*o);
    return code == SQLITE_DONE ? VoortgangReden::Gelukt : Mislukt(code);
}

// Registers this process as a running session and gathers in achtergelaten the boards changed
// since the start of sessions whose process is gone. All of it happens under one write lock, so
// two instances starting together do not both report the same ended session. The time nu must be
// in the unit of gewijzigd, as the two are compared later.
VoortgangReden SqliteVoortgang::BeginSessie(long pid, std::int64_t nu, std::vector<VoortgangStand>& achtergelaten)
{
    achtergelaten.clear();
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    VoortgangReden r = Uitvoeren("BEGIN IMMEDIATE");
    if (r != VoortgangReden::Gelukt) return r;
    // The ended sessions are collected first and deleted after the scan, as deleting from a table
    // while a SELECT still walks it makes the remaining rows unpredictable.
    std::vector<std::pair<long, std::int64_t>> weg;
    {
        Opdracht o(db_, "SELECT pid, sinds FROM sessie");
        int code = o.code;
        while (code == SQLITE_OK && (code = Stap(*o)) == SQLITE_ROW) {
            // Signal 0 is not delivered; kill then only tells whether the process exists. Only
            // ESRCH means it is gone: EPERM, for a process of another user, counts as running. A
            // row with our own pid is a leftover too, since this session has yet to be entered.
            const long p = static_cast<long>(sqlite3_column_int64(*o, 0));
            // A process that no longer runs ended without closing its session.
            if (p == pid || (kill(static_cast<pid_t>(p), 0) != 0 && errno == ESRCH))
                weg.emplace_back(p, sqlite3_column_int64(*o, 1));
            // The loop runs on while code is SQLITE_OK, so a row handled sets it back. It ends
            // with SQLITE_DONE or with the error, and a failed prepare skips it.
            code = SQLITE_OK;
        }
        if (code != SQLITE_DONE) r = Mislukt(code);
    }
    for (const auto& [p, sinds] : weg) {
        if (r != VoortgangReden::Gelukt) break;
        if (p != pid) {
            // The table does not say which session wrote a board, so time alone decides. For a
            // session begun at 100, boards changed at 120 and 100 are taken, in that order, and
            // one changed at 90 is not.
            Opdracht o(db_, (std::string("SELECT ") + Kolommen + " FROM voortgang WHERE gewijzigd >= ?1"
                             " ORDER BY gewijzigd DESC, beurt DESC").c_str());
            int code = o.code;
            if (code == SQLITE_OK) sqlite3_bind_int64(*o, 1, sinds);
            while (code == SQLITE_OK && (code = Stap(*o)) == SQLITE_ROW) {
                VoortgangStand st = StandVan(*o);
                // Sessions overlap: with two ended ones begun at 100 and 200, a board changed at
                // 250 turns up for both. Its first appearance is kept.
                const bool al = std::any_of(achtergelaten.begin(), achtergelaten.end(),
                                            [&](const VoortgangStand& a) { return a.sleutel == st.sleutel; });
                if (!al) achtergelaten.push_back(std::move(st));
                code = SQLITE_OK;
            }
            if (code != SQLITE_DONE) r = Mislukt(code);
        }
        Opdracht o(db_, "DELETE FROM sessie WHERE pid = ?1");
        if (r == VoortgangReden::Gelukt && o.code == SQLITE_OK) {
            sqlite3_bind_int64(*o, 1, p);
            const int code = Stap(*o);
            if (code != SQLITE_DONE) r = Mislukt(code);
        }
    }
    if (r == VoortgangReden::Gelukt) {
        // A plain INSERT is enough, as a leftover row with this pid was among those removed above.
        Opdracht o(db_, "INSERT INTO sessie (pid, sinds) VALUES (?1, ?2)");
        int code = o.code;
        if (code == SQLITE_OK) {
            sqlite3_bind_int64(*o, 1, pid);
            sqlite3_bind_int64(*o, 2, nu);
            code = Stap(*o);
        }
        if (code != SQLITE_DONE) r = Mislukt(code);
    }
    if (r == VoortgangReden::Gelukt) r = Uitvoeren("COMMIT");
    if (r != VoortgangReden::Gelukt) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // After the rollback the ended sessions are still in the table, so the next call finds the
        // same boards again; none are handed out now.
        achtergelaten.clear();
    }
    return r;
}

// Called when the program closes normally, so that a later BeginSessie does not take this session
// for one broken off. Deleting a row that is not there also gives Gelukt.
VoortgangReden SqliteVoortgang::EindSessie(long pid)
{
    if (db_ == nullptr) return VoortgangReden::Gesloten;
    Opdracht o(db_, "DELETE FROM sessie WHERE pid = ?1");
    if (o.code != SQLITE_OK) return Mislukt(o.code);
    sqlite3_bind_int64(*o, 1, pid);
    const int code = Stap(*o);
    return code == SQLITE_DONE ? VoortgangReden::Gelukt : Mislukt(code);
}

}  // namespace tr
