// The progress store on SQLite, on real databases in a scratch folder: what
// is written is read back, by a second connection too; a folder that cannot
// be written, a damaged file, a newer schema, a full disk and a process
// killed mid-write each leave a store that says why and loses nothing kept.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "files/Hulp.h"
#include "files/SqliteVoortgang.h"
#include "state/GeheugenVoortgang.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

VoortgangStand Stand(const std::string& sleutel, int n)
{
    VoortgangStand s;
    s.sleutel = sleutel;
    s.kolommen = 3 + n % 5;
    s.rijen = 2;
    s.vakken.assign(static_cast<std::size_t>(s.kolommen * s.rijen), static_cast<std::uint8_t>(1 + n % 5));
    s.vinkjes = {1, 0, static_cast<std::uint8_t>(n % 2)};
    s.seconden = 100 + n;
    s.opgelost = n % 2 == 1;
    if (n % 3 == 0) s.besteTijd = 40 + n;
    s.metHulp = n % 4 == 1;
    s.gewijzigd = 1'800'000'000 + n;
    return s;
}

// A large board (80 x 80 cells), written until the disk is full.
VoortgangStand GrootStand(int n)
{
    VoortgangStand s = Stand("groot" + std::to_string(n), 1);
    s.vakken.assign(6400, 2);
    return s;
}

// After a disk filled up: the first board written and every one that fitted
// after it are there.
void WatPasteIsEr(SqliteVoortgang& o, int gelukt)
{
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("eerst", uit), VoortgangReden::Gelukt);
    ASSERT_TRUE(uit.has_value());
    EXPECT_EQ(*uit, Stand("eerst", 0));
    std::vector<VoortgangStand> lijst;
    ASSERT_EQ(o.Lijst(lijst), VoortgangReden::Gelukt);
    EXPECT_EQ(static_cast<int>(lijst.size()), 1 + gelukt);
}

// A raw connection beside the store, to set up and look at the file itself.
struct Ruw {
    explicit Ruw(const std::string& pad) { EXPECT_EQ(sqlite3_open(pad.c_str(), &db), SQLITE_OK); }
    ~Ruw() { sqlite3_close(db); }
    void Doe(const std::string& sql) { EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    int Getal(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
        const int uit = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return uit;
    }
    sqlite3* db = nullptr;
};

class VoortgangTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string sjabloon = (fs::temp_directory_path() / "tr-voortgang-XXXXXX").string();
        ASSERT_NE(mkdtemp(sjabloon.data()), nullptr);
        map = sjabloon;
        pad = (map / "tegelraadsel" / "voortgang.sqlite").string();
    }
    void TearDown() override
    {
        std::error_code f;
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::add, f);
        fs::remove_all(map, f);
    }
    std::vector<fs::path> ApartGezet() const
    {
        std::vector<fs::path> uit;
        for (const auto& e : fs::directory_iterator(fs::path(pad).parent_path()))
            if (e.path().filename().string().starts_with("voortgang.sqlite.damaged-") &&
                !e.path().filename().string().ends_with("-wal") && !e.path().filename().string().ends_with("-shm"))
                uit.push_back(e.path());
        return uit;
    }

    fs::path map;
    std::string pad;
};

TEST(VoortgangPad, XdgAndersThuismap)
{
    struct Geval {
        const char* xdg;
        const char* home;
        std::string pad;
    };
    const Geval gevallen[] = {
        {"/data", "/home/a", "/data/tegelraadsel/voortgang.sqlite"},
        {"relatief", "/home/a", "/home/a/.local/share/tegelraadsel/voortgang.sqlite"},
        {"", "/home/a", "/home/a/.local/share/tegelraadsel/voortgang.sqlite"},
        {nullptr, "/home/a", "/home/a/.local/share/tegelraadsel/voortgang.sqlite"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(VoortgangPad(g.xdg, g.home), g.pad) << (g.xdg ? g.xdg : "null") << " " << (g.home ? g.home : "null");
}

// Every reason but Gelukt has a text of its own in both languages.
TEST(VoortgangReden, TekstInBeideTalen)
{
    const VoortgangReden redenen[] = {VoortgangReden::GeenMap, VoortgangReden::Vol, VoortgangReden::Beschadigd,
                                      VoortgangReden::Nieuwer, VoortgangReden::Bezet, VoortgangReden::Gesloten,
                                      VoortgangReden::Fout};
    EXPECT_EQ(VoortgangTekst(VoortgangReden::Gelukt), 0);
    for (int taal : {1, 2}) {
        Teksten t;
        ASSERT_TRUE(LaadTaal(t, taal, TR_BIN_DIR));
        std::set<std::string> gezien;
        for (VoortgangReden r : redenen) {
            const int id = VoortgangTekst(r);
            EXPECT_GE(id, 5700);
            EXPECT_LE(id, 5719);
            EXPECT_FALSE(t.Geef(id).empty()) << taal << " " << id;
            EXPECT_TRUE(gezien.insert(t.Geef(id)).second) << taal << " " << id;
        }
    }
}

// The same calls on the fake and on the database give the same answers.
template <class Opslag>
void SchrijfEnLees(Opslag& o)
{
    std::optional<VoortgangStand> uit;
    EXPECT_EQ(o.Lees("geen", uit), VoortgangReden::Gelukt);
    EXPECT_FALSE(uit.has_value());
    for (int n = 0; n < 4; ++n) ASSERT_EQ(o.Schrijf(Stand("k" + std::to_string(n), n)), VoortgangReden::Gelukt);
    for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(o.Lees("k" + std::to_string(n), uit), VoortgangReden::Gelukt);
        ASSERT_TRUE(uit.has_value());
        EXPECT_EQ(*uit, Stand("k" + std::to_string(n), n)) << n;
    }
    // Written over: the newest board, and first in the list though older by its time.
    VoortgangStand nieuw = Stand("k1", 9);
    nieuw.vakken.clear();
    nieuw.vinkjes.clear();
    nieuw.gewijzigd = 1'800'000'003;
    ASSERT_EQ(o.Schrijf(nieuw), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Lees("k1", uit), VoortgangReden::Gelukt);
    EXPECT_EQ(*uit, nieuw);
    std::vector<VoortgangStand> lijst;
    ASSERT_EQ(o.Lijst(lijst), VoortgangReden::Gelukt);
    std::vector<std::string> volgorde;
    for (const auto& s : lijst) volgorde.push_back(s.sleutel);
    EXPECT_EQ(volgorde, (std::vector<std::string>{"k1", "k3", "k2", "k0"}));
}

TEST(GeheugenVoortgang, SchrijfEnLees)
{
    GeheugenVoortgang g;
    SchrijfEnLees(g);
    g.storing = VoortgangReden::Vol;
    EXPECT_EQ(g.Schrijf(Stand("x", 1)), VoortgangReden::Vol);
    std::optional<VoortgangStand> uit;
    EXPECT_EQ(g.Lees("k1", uit), VoortgangReden::Vol);
    EXPECT_FALSE(uit.has_value());
}

TEST_F(VoortgangTest, SchrijfEnLees)
{
    SqliteVoortgang o;
    std::optional<VoortgangStand> uit;
    EXPECT_EQ(o.Lees("k1", uit), VoortgangReden::Gesloten);
    EXPECT_EQ(o.Schrijf(Stand("k1", 1)), VoortgangReden::Gesloten);
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    EXPECT_TRUE(fs::is_regular_file(pad));
    SchrijfEnLees(o);
    o.Sluit();
    // Kept across a reopen, in WAL mode, at the schema's version.
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Lees("k2", uit), VoortgangReden::Gelukt);
    EXPECT_EQ(*uit, Stand("k2", 2));
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("PRAGMA user_version"), VoortgangSchemaVersie);
    EXPECT_EQ(ruw.Getal("SELECT count(*) FROM voortgang"), 4);
    EXPECT_TRUE(fs::exists(pad + "-wal"));
}

// Two instances: each sees what the other wrote at its next look.
TEST_F(VoortgangTest, TweeVerbindingen)
{
    SqliteVoortgang a, b;
    ASSERT_EQ(a.Open(pad), VoortgangReden::Gelukt);
    ASSERT_EQ(b.Open(pad), VoortgangReden::Gelukt);
    std::optional<VoortgangStand> uit;
    for (int n = 0; n < 6; ++n) {
        SqliteVoortgang& schrijver = n % 2 == 0 ? a : b;
        SqliteVoortgang& lezer = n % 2 == 0 ? b : a;
        ASSERT_EQ(schrijver.Schrijf(Stand("gedeeld", n)), VoortgangReden::Gelukt);
        ASSERT_EQ(lezer.Lees("gedeeld", uit), VoortgangReden::Gelukt);
        ASSERT_TRUE(uit.has_value());
        EXPECT_EQ(uit->seconden, 100 + n);
    }
    ASSERT_EQ(b.Schrijf(Stand("alleen-b", 7)), VoortgangReden::Gelukt);
    std::vector<VoortgangStand> lijst;
    ASSERT_EQ(a.Lijst(lijst), VoortgangReden::Gelukt);
    EXPECT_EQ(lijst.size(), 2u);
}

// Another instance in the middle of a write: this one still opens and reads,
// and a write of its own that cannot wait long enough says Bezet.
TEST_F(VoortgangTest, BezetDoorAnder)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
        ASSERT_EQ(o.Schrijf(Stand("k", 1)), VoortgangReden::Gelukt);
    }
    Ruw ander(pad);
    ander.Doe("BEGIN IMMEDIATE");
    ander.Doe("UPDATE voortgang SET seconden = 5");
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad, 20), VoortgangReden::Gelukt);
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("k", uit), VoortgangReden::Gelukt);
    EXPECT_EQ(uit->seconden, 101);
    EXPECT_EQ(o.Schrijf(Stand("k2", 2)), VoortgangReden::Bezet);
    ander.Doe("COMMIT");
    EXPECT_EQ(o.Schrijf(Stand("k2", 2)), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Lees("k", uit), VoortgangReden::Gelukt);
    EXPECT_EQ(uit->seconden, 5);
}

// A folder that cannot be made or written: a reason, nothing open.
TEST_F(VoortgangTest, MapNietTeMaken)
{
    SchrijfBestand(map / "tegelraadsel", "a file where the folder should be");
    SqliteVoortgang o;
    EXPECT_EQ(o.Open(pad), VoortgangReden::GeenMap);
    EXPECT_FALSE(o.IsOpen());
    EXPECT_EQ(o.Open(""), VoortgangReden::GeenMap);
}

TEST_F(VoortgangTest, MapAlleenLezen)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder";
    fs::create_directories(fs::path(pad).parent_path());
    fs::permissions(fs::path(pad).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    SqliteVoortgang o;
    EXPECT_EQ(o.Open(pad), VoortgangReden::GeenMap);
    EXPECT_FALSE(o.IsOpen());
}

// A real file system of its own: a small tmpfs mounted for one test and
// taken away after it. Mounting needs the right to (root, as CI runs); where
// it is refused there is none, and the test skips.
class EigenSchijf {
public:
    EigenSchijf(const fs::path& waar, unsigned long vlaggen, const char* opties) : waar_(waar)
    {
        fs::create_directories(waar_);
        gelukt_ = mount("tmpfs", waar_.c_str(), "tmpfs", vlaggen, opties) == 0;
    }
    ~EigenSchijf()
    {
        if (gelukt_) umount2(waar_.c_str(), MNT_DETACH);
    }
    EigenSchijf(const EigenSchijf&) = delete;
    EigenSchijf& operator=(const EigenSchijf&) = delete;
    bool Gelukt() const { return gelukt_; }

private:
    fs::path waar_;
    bool gelukt_ = false;
};

// On a read-only file system, where root cannot write either, no store can
// be begun: one reason, and nothing open.
TEST_F(VoortgangTest, AlleenLezenBestandssysteem)
{
    const EigenSchijf schijf(fs::path(pad).parent_path(), MS_RDONLY, "size=64k");
    if (!schijf.Gelukt()) GTEST_SKIP() << "this process may not mount a file system";
    SqliteVoortgang o;
    EXPECT_EQ(o.Open(pad), VoortgangReden::GeenMap);
    EXPECT_FALSE(o.IsOpen());
}

// A small file system that fills up: the write that does not fit fails with
// Vol, and what was written before it is still there.
TEST_F(VoortgangTest, KleineSchijfLooptVol)
{
    const EigenSchijf schijf(fs::path(pad).parent_path(), 0, "size=256k");
    if (!schijf.Gelukt()) GTEST_SKIP() << "this process may not mount a file system";
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Schrijf(Stand("eerst", 0)), VoortgangReden::Gelukt);
    VoortgangReden r = VoortgangReden::Gelukt;
    int gelukt = 0;
    for (int n = 0; n < 1000 && r == VoortgangReden::Gelukt; ++n) {
        r = o.Schrijf(GrootStand(n));
        if (r == VoortgangReden::Gelukt) ++gelukt;
    }
    EXPECT_EQ(r, VoortgangReden::Vol);
    EXPECT_GT(gelukt, 0);
    WatPasteIsEr(o, gelukt);
}

// A damaged file is renamed aside with its contents whole, and a new store begun.
TEST_F(VoortgangTest, BeschadigdApart)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
        for (int n = 0; n < 40; ++n) ASSERT_EQ(o.Schrijf(Stand("k" + std::to_string(n), n)), VoortgangReden::Gelukt);
    }
    std::string heel = LeesBestandInhoud(pad);
    ASSERT_GT(heel.size(), 4096u * 2);
    struct Geval {
        const char* wat;
        std::string inhoud;
    };
    std::string kapot = heel;
    for (std::size_t i = 4096; i < 8192; ++i) kapot[i] = static_cast<char>(0x5a);
    const Geval gevallen[] = {
        {"not a database", std::string(5000, 'x')},
        {"a page overwritten", kapot},
    };
    for (const Geval& g : gevallen) {
        for (const auto& e : ApartGezet()) fs::remove(e);
        fs::remove(pad + "-wal");
        fs::remove(pad + "-shm");
        SchrijfBestand(pad, g.inhoud);
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Beschadigd) << g.wat;
        EXPECT_TRUE(o.IsOpen()) << g.wat;
        const auto apart = ApartGezet();
        ASSERT_EQ(apart.size(), 1u) << g.wat;
        EXPECT_EQ(o.ApartGezet(), apart[0].string());
        EXPECT_EQ(LeesBestandInhoud(apart[0]), g.inhoud) << g.wat;
        ASSERT_EQ(o.Schrijf(Stand("na", 2)), VoortgangReden::Gelukt) << g.wat;
        std::vector<VoortgangStand> lijst;
        ASSERT_EQ(o.Lijst(lijst), VoortgangReden::Gelukt);
        EXPECT_EQ(lijst.size(), 1u) << g.wat;
        o.Sluit();
        // The new store is sound: opened again, nothing more is put aside.
        EXPECT_EQ(o.Open(pad), VoortgangReden::Gelukt) << g.wat;
        EXPECT_EQ(ApartGezet().size(), 1u) << g.wat;
    }
}

// A newer program's file is left as it is and not used.
TEST_F(VoortgangTest, NieuwerSchemaGeweigerd)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
        ASSERT_EQ(o.Schrijf(Stand("k", 1)), VoortgangReden::Gelukt);
    }
    {
        Ruw ruw(pad);
        ruw.Doe("PRAGMA user_version=" + std::to_string(VoortgangSchemaVersie + 1));
    }
    SqliteVoortgang o;
    EXPECT_EQ(o.Open(pad), VoortgangReden::Nieuwer);
    EXPECT_FALSE(o.IsOpen());
    EXPECT_TRUE(ApartGezet().empty());
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("PRAGMA user_version"), VoortgangSchemaVersie + 1);
    EXPECT_EQ(ruw.Getal("SELECT count(*) FROM voortgang"), 1);
}

// A database of an earlier version (here 0: made, never set up) is brought forward.
TEST_F(VoortgangTest, OuderSchemaBijgewerkt)
{
    fs::create_directories(fs::path(pad).parent_path());
    {
        Ruw ruw(pad);
        ruw.Doe("CREATE TABLE iets_anders (x INTEGER)");
        ruw.Doe("INSERT INTO iets_anders VALUES (7)");
    }
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Schrijf(Stand("k", 1)), VoortgangReden::Gelukt);
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("PRAGMA user_version"), VoortgangSchemaVersie);
    EXPECT_EQ(ruw.Getal("SELECT x FROM iets_anders"), 7);
}

// Runs `kind` in a child process and returns its exit status (-1 when killed).
template <class Kind>
int InKind(Kind kind)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(kind());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A disk that fills up: the file may grow no further in a child process. The
// write that does not fit fails with Vol, and every write before it is kept.
TEST_F(VoortgangTest, SchijfVol)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
        ASSERT_EQ(o.Schrijf(Stand("eerst", 0)), VoortgangReden::Gelukt);
    }
    int pijp[2];
    ASSERT_EQ(pipe(pijp), 0);
    const int status = InKind([&] {
        close(pijp[0]);
        signal(SIGXFSZ, SIG_IGN);
        SqliteVoortgang o;
        if (o.Open(pad) != VoortgangReden::Gelukt) return 100;
        rlimit grens{256 * 1024, 256 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &grens) != 0) return 101;
        for (int n = 0; n < 1000; ++n) {
            const VoortgangReden r = o.Schrijf(GrootStand(n));
            if (r != VoortgangReden::Gelukt) return static_cast<int>(r);
            if (write(pijp[1], &n, sizeof n) != sizeof n) return 102;
        }
        return 103;
    });
    close(pijp[1]);
    int gelukt = 0, n = 0;
    while (read(pijp[0], &n, sizeof n) == sizeof n) ++gelukt;
    close(pijp[0]);
    EXPECT_EQ(status, static_cast<int>(VoortgangReden::Vol));
    EXPECT_GT(gelukt, 0);
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    WatPasteIsEr(o, gelukt);
}

// A process killed in the middle of its writes: the store opens with the
// last write it committed (or the one it was committing when it died).
TEST_F(VoortgangTest, GedodeSchrijver)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    }
    int pijp[2];
    ASSERT_EQ(pipe(pijp), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pijp[0]);
        SqliteVoortgang o;
        if (o.Open(pad) != VoortgangReden::Gelukt) _exit(1);
        VoortgangStand s = Stand("teller", 0);
        s.vakken.assign(3000, 1);
        for (int n = 1;; ++n) {
            s.seconden = n;
            s.vakken[static_cast<std::size_t>(n) % s.vakken.size()] = static_cast<std::uint8_t>(n);
            if (o.Schrijf(s) != VoortgangReden::Gelukt) _exit(2);
            if (write(pijp[1], &n, sizeof n) != sizeof n) _exit(3);
        }
    }
    close(pijp[1]);
    int laatste = 0, n = 0;
    while (laatste < 40 && read(pijp[0], &n, sizeof n) == sizeof n) laatste = n;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(pijp[0], &n, sizeof n) == sizeof n) laatste = n;
    close(pijp[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("teller", uit), VoortgangReden::Gelukt);
    ASSERT_TRUE(uit.has_value());
    EXPECT_GE(uit->seconden, laatste);
    EXPECT_LE(uit->seconden, laatste + 1);
    EXPECT_EQ(uit->vakken.size(), 3000u);
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1);
}

}  // namespace
}  // namespace tr::test

namespace tr::test {
namespace {

// Version 2 keeps where a board was opened from, its title and the best time
// with help, on the fake and on the database alike.
template <class Opslag>
void SchrijfEnLeesVersie2(Opslag& o)
{
    VoortgangStand s = Stand("k7", 7);
    s.pad = "/home/speler/puzzels/huis.trfe";
    s.titel = "huis \xe2\x80\x93 klein";
    s.besteMetHulp = 93;
    ASSERT_EQ(o.Schrijf(s), VoortgangReden::Gelukt);
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("k7", uit), VoortgangReden::Gelukt);
    ASSERT_TRUE(uit);
    EXPECT_EQ(*uit, s);
    std::optional<int> m;
    ASSERT_EQ(o.LeesMoeilijkheid("k7", m), VoortgangReden::Gelukt);
    EXPECT_FALSE(m);
    ASSERT_EQ(o.SchrijfMoeilijkheid("k7", 3), VoortgangReden::Gelukt);
    ASSERT_EQ(o.SchrijfMoeilijkheid("k8", 1), VoortgangReden::Gelukt);
    ASSERT_EQ(o.SchrijfMoeilijkheid("k7", 4), VoortgangReden::Gelukt);
    ASSERT_EQ(o.LeesMoeilijkheid("k7", m), VoortgangReden::Gelukt);
    EXPECT_EQ(m, 4);
    ASSERT_EQ(o.LeesMoeilijkheid("k8", m), VoortgangReden::Gelukt);
    EXPECT_EQ(m, 1);
}

TEST(GeheugenVoortgang, Versie2)
{
    GeheugenVoortgang g;
    SchrijfEnLeesVersie2(g);
}

TEST_F(VoortgangTest, Versie2BlijftBewaardNaSluiten)
{
    {
        SqliteVoortgang o;
        ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
        SchrijfEnLeesVersie2(o);
    }
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    std::optional<int> m;
    ASSERT_EQ(o.LeesMoeilijkheid("k7", m), VoortgangReden::Gelukt);
    EXPECT_EQ(m, 4);
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("k7", uit), VoortgangReden::Gelukt);
    EXPECT_EQ(uit->titel, "huis \xe2\x80\x93 klein");
}

// A file of version 1, as the program wrote it before, keeps its boards and
// gets the new columns and tables.
TEST_F(VoortgangTest, Versie1WordtVersie2)
{
    fs::create_directories(fs::path(pad).parent_path());
    {
        Ruw ruw(pad);
        ruw.Doe("CREATE TABLE voortgang (sleutel TEXT PRIMARY KEY NOT NULL, kolommen INTEGER NOT NULL,"
                " rijen INTEGER NOT NULL, vakken BLOB NOT NULL, vinkjes BLOB NOT NULL,"
                " seconden INTEGER NOT NULL DEFAULT 0, opgelost INTEGER NOT NULL DEFAULT 0, beste INTEGER,"
                " met_hulp INTEGER NOT NULL DEFAULT 0, gewijzigd INTEGER NOT NULL DEFAULT 0,"
                " beurt INTEGER NOT NULL DEFAULT 0)");
        ruw.Doe("INSERT INTO voortgang VALUES ('oud', 2, 1, x'0105', x'01', 77, 1, 70, 0, 1800000000, 1)");
        ruw.Doe("PRAGMA user_version=1");
    }
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    std::optional<VoortgangStand> uit;
    ASSERT_EQ(o.Lees("oud", uit), VoortgangReden::Gelukt);
    ASSERT_TRUE(uit);
    EXPECT_EQ(uit->vakken, (std::vector<std::uint8_t>{1, 5}));
    EXPECT_EQ(uit->seconden, 77);
    EXPECT_EQ(uit->besteTijd, 70);
    EXPECT_EQ(uit->pad, "");
    EXPECT_FALSE(uit->besteMetHulp);
    VoortgangStand nieuw = *uit;
    nieuw.titel = "oud";
    ASSERT_EQ(o.Schrijf(nieuw), VoortgangReden::Gelukt);
    ASSERT_EQ(o.SchrijfMoeilijkheid("oud", 2), VoortgangReden::Gelukt);
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("PRAGMA user_version"), 2);
    EXPECT_EQ(ruw.Getal("SELECT count(*) FROM voortgang"), 1);
}

// A session that ended without closing (killed) leaves the boards it wrote
// to be named at the next start, once; a running one or a clean end does not.
TEST_F(VoortgangTest, EenAchtergelatenSessieWordtEenKeerGenoemd)
{
    const pid_t dood = fork();
    if (dood == 0) _exit(0);
    waitpid(dood, nullptr, 0);  // a process that no longer runs
    SqliteVoortgang o;
    ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
    std::vector<VoortgangStand> achter;
    ASSERT_EQ(o.BeginSessie(dood, 1'800'000'000, achter), VoortgangReden::Gelukt);
    EXPECT_TRUE(achter.empty());
    VoortgangStand oud = Stand("voor", 1);
    oud.gewijzigd = 1'700'000'000;  // before the session began
    ASSERT_EQ(o.Schrijf(oud), VoortgangReden::Gelukt);
    ASSERT_EQ(o.Schrijf(Stand("tijdens", 2)), VoortgangReden::Gelukt);
    // This process's own session, still running, is not named by another start.
    ASSERT_EQ(o.BeginSessie(getpid(), 1'800'000'010, achter), VoortgangReden::Gelukt);
    ASSERT_EQ(achter.size(), 1u);
    EXPECT_EQ(achter[0].sleutel, "tijdens");
    SqliteVoortgang ander;
    ASSERT_EQ(ander.Open(pad), VoortgangReden::Gelukt);
    ASSERT_EQ(ander.BeginSessie(dood, 1'800'000'020, achter), VoortgangReden::Gelukt);
    EXPECT_TRUE(achter.empty()) << "named once";
    ASSERT_EQ(ander.EindSessie(dood), VoortgangReden::Gelukt);
    ASSERT_EQ(o.EindSessie(getpid()), VoortgangReden::Gelukt);
    Ruw ruw(pad);
    EXPECT_EQ(ruw.Getal("SELECT count(*) FROM sessie"), 0);
}

}  // namespace
}  // namespace tr::test
