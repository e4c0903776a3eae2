// The progress store's key of a puzzle: the same puzzle in every format has
// one key, any change to its clues, size or colours another.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/PuzzelSleutel.h"
#include "files/QtXml.h"
#include "files/VreemdePuzzel.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// One small picture, X.X over XXX, written by hand in each format.
const std::string Trfe =
    "Version=01\nPuzzleEmpty=true\nExample=true\nColourA=0\nColourB=-1\nColourC=-1\nRow=2\nColumn=3\n"
    "[Numbers]\nA1\nA1\nR\nA3\nR\nA2\nR\nA1\nR\nA2\nR\n[Example]\nA\nW\nA\nA\nA\nA";
const std::string Non = "title \"Bridge\"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n";
const std::string Xml =
    "<puzzleset><puzzle type=\"grid\" defaultcolor=\"black\" backgroundcolor=\"white\">"
    "<title>Another name</title>"
    "<color name=\"white\" char=\".\">fff</color><color name=\"black\" char=\"X\">000</color>"
    "<clues type=\"columns\"><line><count>2</count></line><line><count>1</count></line><line><count>2</count></line></clues>"
    "<clues type=\"rows\"><line><count>1</count><count>1</count></line><line><count>3</count></line></clues>"
    "</puzzle></puzzleset>";

Puzzel LeesEigen(const std::string& inhoud)
{
    Puzzel p;
    EXPECT_EQ(LeesPuzzelInhoud(p, inhoud), 0);
    return p;
}

Puzzel LeesVreemd(const std::string& inhoud, PuzzelVorm vorm)
{
    Puzzel p;
    Totalen totalen;
    std::string titel;
    EXPECT_TRUE(LeesVreemdeInhoud(inhoud, vorm, OntleedXml, 1, p, totalen, titel).Gelukt());
    return p;
}

TEST(PuzzelSleutel, ZelfdePuzzelInElkFormaat)
{
    const std::string sleutel = PuzzelSleutel(LeesEigen(Trfe));
    EXPECT_EQ(sleutel.size(), 16u);
    EXPECT_EQ(sleutel.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(PuzzelSleutel(LeesVreemd(Non, PuzzelVorm::Non)), sleutel);
    EXPECT_EQ(PuzzelSleutel(LeesVreemd(Xml, PuzzelVorm::Xml)), sleutel);
}

// The name, the file and the board the player made do not change the key.
TEST(PuzzelSleutel, NaamBestandEnBordTellenNiet)
{
    Puzzel p = LeesEigen(Trfe);
    const std::string sleutel = PuzzelSleutel(p);
    p.BestandNaam = "elders";
    p.BestandPad = "/tmp/";
    p.Herkomst.auteur = "someone";
    p.Vak(1).Kleur = VakInhoud::A;
    p.Vak(2).Kleur = VakInhoud::Stip;
    EXPECT_EQ(PuzzelSleutel(p), sleutel);
}

TEST(PuzzelSleutel, AndereGetallenAndereSleutel)
{
    struct Geval {
        const char* wat;
        std::string non;
    };
    const Geval gevallen[] = {
        {"one clue", "width 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n1\n"},
        {"clues swapped", "width 3\nheight 2\nrows\n3\n1,1\ncolumns\n2\n1\n2\n"},
        {"a clue split", "width 3\nheight 2\nrows\n1,1\n1,1\ncolumns\n2\n1\n2\n"},
        {"wider", "width 4\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n0\n"},
    };
    std::set<std::string> gezien = {PuzzelSleutel(LeesEigen(Trfe))};
    for (const Geval& g : gevallen)
        EXPECT_TRUE(gezien.insert(PuzzelSleutel(LeesVreemd(g.non, PuzzelVorm::Non))).second) << g.wat;

    Puzzel rood = LeesEigen(Trfe);
    rood.KleurA = 14;
    EXPECT_NE(PuzzelSleutel(rood), PuzzelSleutel(LeesEigen(Trfe))) << "another colour";
}

// Our examples written out as .non and XML and read back keep their key,
// and no two examples share one.
TEST(PuzzelSleutel, VoorbeeldenRondgang)
{
    std::set<std::string> sleutels;
    int gelezen = 0;
    for (const auto& e : fs::directory_iterator(fs::path(TR_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".trfe" && e.path().extension() != ".trfm") continue;
        const Puzzel eigen = LeesEigen(LeesBestandInhoud(e.path()));
        const std::string sleutel = PuzzelSleutel(eigen);
        const VreemdePuzzel v = BeschrijfPuzzel(eigen, "x");
        EXPECT_EQ(PuzzelSleutel(LeesVreemd(SchrijfNon(v), PuzzelVorm::Non)), sleutel) << e.path();
        EXPECT_EQ(PuzzelSleutel(LeesVreemd(SchrijfPbn(v), PuzzelVorm::Xml)), sleutel) << e.path();
        EXPECT_TRUE(sleutels.insert(sleutel).second) << e.path();
        ++gelezen;
    }
    EXPECT_GE(gelezen, 3);
}

// Published FNV-1a 64 test vectors.
TEST(PuzzelSleutel, Fnv1a64)
{
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}

}  // namespace
}  // namespace tr::test
