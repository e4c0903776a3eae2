// Opening a file for reading: every cause named, nothing waited on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Hulp.h"
#include "files/Inlezen.h"
#include "text/Taal.h"
#include "text/Teksten.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

class InlezenTest : public BestandTest {};

TEST_F(InlezenTest, ElkeOorzaakKrijgtZijnEigenCode)
{
    // Ten characters plus "\r\n" give the length of 12 expected in the table.
    SchrijfBestand(map / "puzzel.trfe", "Version=01\r\n");
    SchrijfBestand(map / "leeg.trfe", "");
    // One byte more than the limit of 100 passed to LeesHeelBestand below.
    SchrijfBestand(map / "groot.trfe", std::string(101, 'x'));
    fs::create_directory(map / "map.trfe");
    // A FIFO nobody writes to: opening it the ordinary way would wait forever.
    ASSERT_EQ(mkfifo((map / "fifo.trfe").c_str(), 0644), 0);
    // The link itself exists but its target is not made, so it must count as a file that does not
    // exist.
    fs::create_symlink("weg.trfe", map / "naar_niets.trfe");

    const struct {
        fs::path pad;
        LeesCode code;
        std::size_t lengte;
    } gevallen[] = {
        {map / "puzzel.trfe", LeesCode::Gelukt, 12},
        {map / "leeg.trfe", LeesCode::Leeg, 0},
        {map / "groot.trfe", LeesCode::TeGroot, 0},
        {map / "weg.trfe", LeesCode::BestaatNiet, 0},
        {map / "naar_niets.trfe", LeesCode::BestaatNiet, 0},
        {map / "map.trfe", LeesCode::IsMap, 0},
        {map / "fifo.trfe", LeesCode::GeenGewoonBestand, 0},
        {"/dev/null", LeesCode::GeenGewoonBestand, 0},
        {map / "puzzel.trfe" / "onder", LeesCode::GeenToegang, 0},  // a file taken for a folder
        {"", LeesCode::GeenNaam, 0},
    };
    for (const auto& g : gevallen) {
        // Old contents show whether a failed read clears the string: the expected length is then
        // 0, not the 3 of "oud".
        std::string inhoud = "oud";
        const LeesUitkomst u = LeesHeelBestand(g.pad.string(), inhoud, 100);
        EXPECT_EQ(static_cast<int>(u.code), static_cast<int>(g.code)) << g.pad;
        EXPECT_EQ(inhoud.size(), g.lengte) << g.pad;
        // ControleerLeesbaar gets no size limit and does not report an empty file, so the cases
        // Leeg and TeGroot must come out as Gelukt here. The other codes must match those of the
        // full read.
        EXPECT_EQ(static_cast<int>(ControleerLeesbaar(g.pad.string()).code),
                  static_cast<int>(g.code == LeesCode::Leeg || g.code == LeesCode::TeGroot ? LeesCode::Gelukt : g.code))
            << g.pad;
    }
}

TEST_F(InlezenTest, DeRedenInDeTaalVanDeGebruikerMetDieVanHetSysteem)
{
    Teksten nl, en;
    ASSERT_TRUE(LaadTaal(nl, 1, TR_BIN_DIR));
    ASSERT_TRUE(LaadTaal(en, 2, TR_BIN_DIR));
    std::string inhoud;
    const LeesUitkomst weg = LeesHeelBestand((map / "weg").string(), inhoud, 100);
    EXPECT_EQ(LeesReden(nl, weg), "bestaat niet");
    EXPECT_EQ(LeesReden(en, weg), "does not exist");
    // A missing folder on the way gives the same reason as a missing file.
    const LeesUitkomst onder = LeesHeelBestand((map / "weg" / "x").string(), inhoud, 100);
    EXPECT_EQ(LeesReden(en, onder), "does not exist");
    SchrijfBestand(map / "f", "x");
    const LeesUitkomst geenMap = LeesHeelBestand((map / "f" / "x").string(), inhoud, 100);
    // Here the parent is a regular file, so the system reports ENOTDIR. That reason is the
    // language text followed by ": " and the system's own message, whereas "does not exist" stands
    // without such a tail.
    EXPECT_EQ(geenMap.systeem, ENOTDIR);
    EXPECT_EQ(LeesReden(nl, geenMap), nl.Geef(5115) + ": " + std::strerror(ENOTDIR));
}

}  // namespace
}  // namespace tr::test
