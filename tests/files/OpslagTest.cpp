// Saving a file: what replaces what, which names are refused untouched, and
// that a failed save leaves neither a damaged target nor a temporary file.

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Hulp.h"
#include "files/Opslag.h"
#include "text/Taal.h"
#include "text/Teksten.h"

namespace tr {
// Failures name the code by its number rather than its bytes.
void PrintTo(OpslagCode code, std::ostream* uit) { *uit << "OpslagCode " << static_cast<int>(code); }
}  // namespace tr

namespace tr::test {
namespace {

// The language files as the program loads them.
const Teksten& TaalTeksten(int taal)
{
    static Teksten teksten[2];
    Teksten& t = teksten[taal - 1];
    if (t.Tekst.empty()) {
        EXPECT_TRUE(LaadTaal(t, taal, TR_BIN_DIR));
    }
    return t;
}
const Teksten& Nederlands() { return TaalTeksten(1); }
const Teksten& Engels() { return TaalTeksten(2); }

namespace fs = std::filesystem;

constexpr const char* Nieuw = "Version=01\r\nnew contents\r\n";

struct stat Stat(const fs::path& pad)
{
    struct stat st {};
    EXPECT_EQ(lstat(pad.c_str(), &st), 0) << pad;
    return st;
}

mode_t Rechten(const fs::path& pad) { return Stat(pad).st_mode & 07777; }

// Everything in a folder as one comparable picture: each name with its kind,
// permission bits and contents or link target. A save that touched nothing
// leaves it as it was; a temporary file left behind shows as an extra name.
std::map<std::string, std::string> Stand(const fs::path& map)
{
    std::map<std::string, std::string> stand;
    for (const auto& e : fs::directory_iterator(map)) {
        const struct stat st = Stat(e.path());
        std::string wat = std::to_string(st.st_mode) + " ";
        if (S_ISREG(st.st_mode)) wat += LeesBestandInhoud(e.path());
        if (S_ISLNK(st.st_mode)) wat += fs::read_symlink(e.path()).string();
        stand[e.path().filename().string()] = wat;
    }
    return stand;
}

// Runs `werk` in a child process and returns its exit status, for what must
// not change the test process itself (limits, user ids).
int InKind(const std::function<int()>& werk)
{
    const pid_t kind = fork();
    if (kind == 0) _exit(werk());
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A device to save over. A faulty save as root would replace a device for
// good, so it is a null device made in the scratch folder where we may; the
// system's own only where its folder is closed to us anyway. Empty when
// neither is safe.
std::string Apparaat(const fs::path& map)
{
    const fs::path eigen = map / "apparaat.trfm";
    if (mknod(eigen.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return eigen.string();
    if (access("/dev", W_OK) != 0) return "/dev/null";
    return {};
}

class OpslagTest : public BestandTest {
protected:
    void TearDown() override
    {
        umask(oudMasker);
        BestandTest::TearDown();
    }
    const mode_t oudMasker = umask(022);
};

TEST_F(OpslagTest, NieuwBestandVolgtDeUmask)
{
    for (const mode_t masker : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        umask(masker);
        const fs::path doel = map / ("nieuw" + std::to_string(masker) + ".trfm");
        const OpslagUitkomst u = SlaBestandOp(doel.string(), Nieuw);
        ASSERT_TRUE(u.Gelukt()) << u.systeem;
        EXPECT_EQ(u.systeem, 0);
        EXPECT_EQ(LeesBestandInhoud(doel), Nieuw);
        EXPECT_EQ(Rechten(doel), 0666 & ~masker) << "umask " << masker;
    }
    EXPECT_EQ(Stand(map).size(), 3u);  // nothing beside the three files
}

TEST_F(OpslagTest, BestaandBestandHoudtZijnRechten)
{
    // The umask is ignored: it would widen 0600 and narrow 0666.
    for (const mode_t rechten : {mode_t{0600}, mode_t{0640}, mode_t{0666}, mode_t{0200}}) {
        const fs::path doel = map / "oud.trfm";
        SchrijfBestand(doel, "old");
        ASSERT_EQ(chmod(doel.c_str(), rechten), 0);
        const OpslagUitkomst u = SlaBestandOp(doel.string(), Nieuw);
        ASSERT_TRUE(u.Gelukt()) << u.systeem;
        EXPECT_EQ(Rechten(doel), rechten) << std::oct << rechten;
        ASSERT_EQ(chmod(doel.c_str(), 0600), 0);
        EXPECT_EQ(LeesBestandInhoud(doel), Nieuw);
        EXPECT_EQ(Stand(map).size(), 1u);
    }
}

TEST_F(OpslagTest, DoorEenKoppelingNaarHaarDoel)
{
    fs::create_directory(map / "sub");
    SchrijfBestand(map / "sub" / "echt.trfm", "old");
    ASSERT_EQ(chmod((map / "sub" / "echt.trfm").c_str(), 0640), 0);
    struct Geval {
        const char* link;
        std::string naar;   // as the link holds it
        fs::path doel;      // the file that must get the contents
    };
    const Geval gevallen[] = {
        {"relatief", "sub/echt.trfm", map / "sub" / "echt.trfm"},
        {"absoluut", (map / "sub" / "echt.trfm").string(), map / "sub" / "echt.trfm"},
        {"via_link", "relatief", map / "sub" / "echt.trfm"},      // a link to a link
        {"hangend", "sub/nog_niet.trfm", map / "sub" / "nog_niet.trfm"},  // made through the link
    };
    for (const Geval& g : gevallen) {
        fs::create_symlink(g.naar, map / g.link);
        SchrijfBestand(map / "sub" / "echt.trfm", "old");
        const OpslagUitkomst u = SlaBestandOp((map / g.link).string(), Nieuw);
        ASSERT_TRUE(u.Gelukt()) << g.link << ": " << u.systeem;
        EXPECT_TRUE(fs::is_symlink(map / g.link)) << g.link;
        EXPECT_EQ(fs::read_symlink(map / g.link).string(), g.naar) << g.link;
        EXPECT_EQ(LeesBestandInhoud(g.doel), Nieuw) << g.link;
    }
    EXPECT_EQ(Rechten(map / "sub" / "echt.trfm"), 0640u);
    // Only the links, the folder and the two files: no temporary file anywhere.
    EXPECT_EQ(Stand(map).size(), 5u);
    EXPECT_EQ(Stand(map / "sub").size(), 2u);
}

TEST_F(OpslagTest, WeigertZonderIetsAanTeRaken)
{
    // Things a save must not replace, each made in the scratch folder.
    SchrijfBestand(map / "alleen_lezen.trfm", "old");
    ASSERT_EQ(chmod((map / "alleen_lezen.trfm").c_str(), 0444), 0);
    SchrijfBestand(map / "geen_rechten.trfm", "old");
    ASSERT_EQ(chmod((map / "geen_rechten.trfm").c_str(), 0), 0);
    fs::create_directory(map / "map.trfm");
    ASSERT_EQ(mkfifo((map / "fifo.trfm").c_str(), 0644), 0);
    const int sok = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sok, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const std::string sokPad = (map / "sok.trfm").string();
    ASSERT_LT(sokPad.size(), sizeof adres.sun_path);
    std::strcpy(adres.sun_path, sokPad.c_str());
    ASSERT_EQ(bind(sok, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    const std::string apparaat = Apparaat(map);
    if (!apparaat.empty()) fs::create_symlink(apparaat, map / "naar_apparaat.trfm");
    fs::create_symlink("lus_b", map / "lus_a");
    fs::create_symlink("lus_a", map / "lus_b");

    struct Geval {
        std::string pad;
        OpslagCode code;
    };
    std::vector<Geval> gevallen = {
        {"", OpslagCode::GeenNaam},
        {(map / "bestaat_niet" / "uit.trfm").string(), OpslagCode::GeenMap},
        {(map / "alleen_lezen.trfm" / "uit.trfm").string(), OpslagCode::GeenMap},
        {(map / "alleen_lezen.trfm").string(), OpslagCode::AlleenLezen},
        {(map / "geen_rechten.trfm").string(), OpslagCode::AlleenLezen},
        {(map / "map.trfm").string(), OpslagCode::IsMap},
        {(map / "fifo.trfm").string(), OpslagCode::GeenGewoonBestand},
        {sokPad, OpslagCode::GeenGewoonBestand},
        {(map / "lus_a").string(), OpslagCode::Onbereikbaar},
    };
    if (apparaat.empty()) {
        ADD_FAILURE() << "no device that is safe to try";
    } else {
        gevallen.push_back({apparaat, OpslagCode::GeenGewoonBestand});
        gevallen.push_back({(map / "naar_apparaat.trfm").string(), OpslagCode::GeenGewoonBestand});
    }
    const auto voor = Stand(map);
    for (const Geval& g : gevallen) {
        const OpslagUitkomst u = SlaBestandOp(g.pad, Nieuw);
        EXPECT_EQ(u.code, g.code) << "'" << g.pad << "': " << u.systeem;
        // The reason is told in the user's language: every word of it from
        // the language texts, and only the system's own reason after them.
        const std::string nl = OpslagReden(Nederlands(), u), en = OpslagReden(Engels(), u);
        EXPECT_NE(nl.substr(0, nl.find(": ")), en.substr(0, en.find(": "))) << g.pad;
        EXPECT_FALSE(nl.empty() || nl.starts_with(": ")) << g.pad;
        EXPECT_EQ(nl.find(": ") != std::string::npos, u.systeem != 0) << nl;
        EXPECT_EQ(Stand(map), voor) << g.pad;
    }
    if (!apparaat.empty()) {
        EXPECT_TRUE(S_ISCHR(Stat(apparaat).st_mode));
    }
    close(sok);
}

TEST_F(OpslagTest, MisluktSchrijvenLaatNiksAchter)
{
    // A file size limit of nothing makes every write fail, as a full disk
    // would; the child ignores the signal that would otherwise end it.
    SchrijfBestand(map / "oud.trfm", "old");
    const auto voor = Stand(map);
    for (const char* naam : {"oud.trfm", "nieuw.trfm"}) {
        const std::string doel = (map / naam).string();
        const int code = InKind([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit grens{0, 0};
            if (setrlimit(RLIMIT_FSIZE, &grens) != 0) return 100;
            return static_cast<int>(SlaBestandOp(doel, Nieuw).code);
        });
        EXPECT_EQ(code, static_cast<int>(OpslagCode::Schrijven)) << naam;
        EXPECT_EQ(Stand(map), voor) << naam;
    }
}

TEST_F(OpslagTest, EigenaarEnGroepBlijven)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to someone else";
    const fs::path doel = map / "van_een_ander.trfm";
    SchrijfBestand(doel, "old");
    ASSERT_EQ(chown(doel.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(doel.c_str(), 0640), 0);
    ASSERT_TRUE(SlaBestandOp(doel.string(), Nieuw).Gelukt());
    const struct stat st = Stat(doel);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(LeesBestandInhoud(doel), Nieuw);
}

TEST_F(OpslagTest, EenGroepDieNietBlijftVerliestZijnRechten)
{
    // An ordinary user saving a file of a group they are not in: the new
    // file gets their own group, which must not get the old group's access.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up a file of a foreign group";
    constexpr uid_t Gebruiker = 65534;
    constexpr gid_t EigenGroep = 65534;
    constexpr gid_t VreemdeGroep = 4242;
    ASSERT_EQ(chmod(map.c_str(), 0777), 0);
    const fs::path doel = map / "gedeeld.trfm";
    SchrijfBestand(doel, "old");
    ASSERT_EQ(chown(doel.c_str(), Gebruiker, VreemdeGroep), 0);
    ASSERT_EQ(chmod(doel.c_str(), 0666), 0);
    const int code = InKind([&] {
        if (setgroups(0, nullptr) != 0 || setgid(EigenGroep) != 0 || setuid(Gebruiker) != 0) return 100;
        return static_cast<int>(SlaBestandOp(doel.string(), Nieuw).code);
    });
    ASSERT_EQ(code, static_cast<int>(OpslagCode::Gelukt));
    const struct stat st = Stat(doel);
    EXPECT_EQ(st.st_uid, Gebruiker);
    EXPECT_EQ(st.st_gid, EigenGroep);
    EXPECT_EQ(st.st_mode & 07777, 0606u);
    EXPECT_EQ(LeesBestandInhoud(doel), Nieuw);
}

}  // namespace
}  // namespace tr::test
