// The batch solver program, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Hulp.h"
#include "SolveProgramma.h"
#include "Versie.h"
#include "files/PuzzelBestand.h"
#include "model/Puzzel.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

struct Uitvoer {
    int status = -1;
    std::string uit, fout;
};

std::string Lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SolveProgramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        map = fs::temp_directory_path() / ("tegelraadsel-solve-test-" + std::to_string(::getpid()));
        fs::create_directories(map);
    }
    void TearDown() override { fs::remove_all(map); }

    Uitvoer Start(const std::string& argumenten)
    {
        const fs::path fouten = map / "stderr.txt";
        const std::string opdracht = std::string("'") + TR_BIN_DIR + "/tegelraadsel-solve' " + argumenten + " 2>'" +
                                     fouten.string() + "'";
        Uitvoer u;
        FILE* p = ::popen(opdracht.c_str(), "r");
        if (!p) return u;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) u.uit.append(buf, n);
        const int s = ::pclose(p);
        u.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        u.fout = Lees(fouten);
        fs::remove(fouten);
        return u;
    }
    static std::string Fixture(const char* naam) { return std::string("'") + TR_FIXTURES + "/" + naam + "'"; }

    fs::path map;
};

TEST_F(SolveProgramma, LostOpEnDruktHetBordAf)
{
    const Uitvoer u = Start(Fixture("twee_kleuren.trfe"));
    EXPECT_EQ(u.status, 0);
    EXPECT_EQ(u.uit, "AABXX\nXABXX\nXXBBA\nAXXXA\nAAXAA\n");
    EXPECT_EQ(u.fout, "The puzzle is solved!\n");
}

// Row 2 is B1 and column 3 is A1: only line logic over both lines empties
// their common cell; --strict leaves it to the steps alone.
TEST_F(SolveProgramma, StriktZonderLijnlogica)
{
    struct Geval {
        std::string argumenten;
        std::string bord;
    };
    for (const Geval& g : {Geval{"", "WWWXWW\nWWXXWX\nWWWXWW\n"}, Geval{"--strict ", "WWWXWW\nWWWXWX\nWWWXWW\n"}}) {
        const Uitvoer u = Start(g.argumenten + Fixture("lijnlogica.trfe"));
        EXPECT_EQ(u.status, 1) << g.argumenten;
        EXPECT_EQ(u.uit, g.bord) << g.argumenten;
    }
}

TEST_F(SolveProgramma, Uitkomsten)
{
    struct Geval {
        const char* bestand;
        int status;
        std::string eersteFout;  // first line on standard error
    };
    const std::vector<Geval> gevallen = {
        {"meerdere_oplossingen.trfe", 1, "The puzzle could not be solved completely."},
        {"fout_vak.trfm", 1, "Row 5: the numbers no longer fit in the line."},
        {"te_veel_getallen.trfe", 2,
         "Row 1 has 21 numbers, and the step-by-step solver works with at most 20 numbers a line. The full solver "
         "solves such puzzles: use --full."},
        {"kapot.trfe", 2, "The file is not in the form of a puzzle file."},
        {"bestaat_niet.trfe", 2, ""},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Start(Fixture(g.bestand));
        EXPECT_EQ(u.status, g.status) << g.bestand;
        if (!g.eersteFout.empty()) {
            EXPECT_EQ(u.fout.substr(0, u.fout.find('\n')), g.eersteFout) << g.bestand;
        }
        EXPECT_FALSE(u.fout.empty()) << g.bestand;
        if (g.status == 2) {
            EXPECT_EQ(u.uit, "") << g.bestand;
        }
    }
}

// --full: the full solver from the clues alone, its outcome and difficulty on
// standard error, a solution as the board.
TEST_F(SolveProgramma, VolledigOplossen)
{
    const auto schrijf = [&](const char* naam, const std::string& getallen, int rijen, int kolommen) {
        std::ofstream(map / naam, std::ios::binary)
            << "Version=01\r\nPuzzleEmpty=true\r\nExample=false\r\nColourA=0\r\nColourB=-1\r\nColourC=-1\r\nRow="
            << rijen << "\r\nColumn=" << kolommen << "\r\n[Numbers]\r\n" << getallen;
        return "'" + (map / naam).string() + "'";
    };
    // The letter A: line logic leaves its top corners open.
    const std::string letter = schrijf("letter.trfe",
                                       "A3\r\nR\r\nA1\r\nA1\r\nR\r\nA5\r\nR\r\nA1\r\nA1\r\nR\r\nA1\r\nA1\r\nR\r\n"
                                       "A4\r\nR\r\nA1\r\nA1\r\nR\r\nA1\r\nA1\r\nR\r\nA1\r\nA1\r\nR\r\nA4\r\nR\r\n",
                                       5, 5);
    // One cell whose row wants it and whose column does not.
    const std::string tegenspraak = schrijf("tegenspraak.trfe", "A1\r\nR\r\nR\r\n", 1, 1);
    struct Geval {
        std::string argumenten;
        int status;
        std::string bord, fout;
    };
    const Geval gevallen[] = {
        {Fixture("twee_kleuren.trfe"), 0, "AABXX\nXABXX\nXXBBA\nAXXXA\nAAXAA\n",
         "The puzzle has exactly one solution. Difficulty: 1, easy (line logic in a few passes).\n"},
        {letter, 0, "XAAAX\nAXXXA\nAAAAA\nAXXXA\nAXXXA\n",
         "The puzzle has exactly one solution. Difficulty: 3, hard (needs trying out cells).\n"},
        {"--limit 5 " + tegenspraak, 1, "W\n", "The clues contradict each other: the puzzle has no solution.\n"},
    };
    for (const Geval& g : gevallen) {
        const Uitvoer u = Start("--full " + g.argumenten);
        EXPECT_EQ(u.status, g.status) << g.argumenten;
        EXPECT_EQ(u.uit, g.bord) << g.argumenten;
        EXPECT_EQ(u.fout, g.fout) << g.argumenten;
    }
    const Uitvoer meer = Start("--full " + Fixture("meerdere_oplossingen.trfe"));
    EXPECT_EQ(meer.status, 1);
    EXPECT_EQ(meer.fout.rfind("The puzzle has more than one solution: two of them differ in ", 0), 0u) << meer.fout;
    for (const char* fout : {"--limit", "--limit x", "--limit -1"}) {
        const Uitvoer u = Start(std::string("--full ") + fout + " " + Fixture("twee_kleuren.trfe"));
        EXPECT_EQ(u.status, 2) << fout;
        EXPECT_EQ(u.uit, "") << fout;
    }
}

// -o writes the result as the program saves a puzzle being solved; the file
// reads back to the same board, example and ticks.
TEST_F(SolveProgramma, SchrijftDeUitkomst)
{
    const fs::path doel = map / "uit.trfm";
    std::ofstream(doel) << "an older file";
    const Uitvoer u = Start("-o '" + doel.string() + "' " + Fixture("bezig.trfm"));
    ASSERT_EQ(u.status, 0) << u.fout;
    const std::string inhoud = Lees(doel);
    EXPECT_NE(inhoud.find("PuzzleEmpty=false\r\n"), std::string::npos);
    EXPECT_NE(inhoud.find("[Picture]\r\n"), std::string::npos);
    EXPECT_NE(inhoud.find("[Example]\r\n"), std::string::npos);
    int bestanden = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(map)) ++bestanden;
    EXPECT_EQ(bestanden, 1);  // no temporary file left behind

    Omgeving o;
    ASSERT_EQ(LeesPuzzel(o.t, doel.string()), Verloop::Gelukt);
    EXPECT_EQ(Bord(o.t.puzzel), (std::vector<std::string>{"AABXX", "XABXX", "XXBBA", "AXXXA", "AAXAA"}));
    EXPECT_TRUE(o.t.puzzel.VoorbeeldAanwezig);
    for (const auto& b : o.t.puzzel.GetalVakken) EXPECT_TRUE(b.Gevinkt);
}

// -o goes through the program's safe save: what it may not replace is
// refused with exit 2 and left as it was.
TEST_F(SolveProgramma, UitvoerDoelen)
{
    const fs::path bestand = map / "prive.trfm";
    std::ofstream(bestand) << "an older file";
    fs::permissions(bestand, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path alleenLezen = map / "alleen_lezen.trfm";
    std::ofstream(alleenLezen) << "an older file";
    fs::permissions(alleenLezen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("prive.trfm", map / "link.trfm");
    ASSERT_EQ(::mkfifo((map / "fifo.trfm").c_str(), 0644), 0);

    struct Geval {
        fs::path doel;
        int status;
        std::string fout;  // the reason on standard error, empty when saved
    };
    const std::vector<Geval> gevallen = {
        {map / "link.trfm", 0, ""},
        {bestand, 0, ""},
        {alleenLezen, 2, "the file is read-only"},
        {map / "fifo.trfm", 2, "it is not a regular file (a FIFO, a device or a socket)"},
        {map, 2, "it is a folder"},
        {map / "geen_map" / "uit.trfm", 2, "its folder does not exist"},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Start("-o '" + g.doel.string() + "' " + Fixture("twee_kleuren.trfe"));
        EXPECT_EQ(u.status, g.status) << g.doel << ": " << u.fout;
        if (g.fout.empty()) continue;
        EXPECT_NE(u.fout.find("cannot write " + g.doel.string() + ": " + g.fout + "\n"), std::string::npos)
            << g.doel << ": " << u.fout;
        // The board is printed all the same.
        EXPECT_EQ(u.uit, "AABXX\nXABXX\nXXBBA\nAXXXA\nAAXAA\n") << g.doel;
    }
    // Both saves landed in the private file, which stayed private; the link is a link.
    EXPECT_EQ(Lees(bestand).rfind("Version=01\r\nPuzzleEmpty=false\r\n", 0), 0u);
    EXPECT_EQ(fs::status(bestand).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(map / "link.trfm"));
    EXPECT_EQ(Lees(alleenLezen), "an older file");
    EXPECT_EQ(fs::status(map / "fifo.trfm").type(), fs::file_type::fifo);
    int bestanden = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(map)) ++bestanden;
    EXPECT_EQ(bestanden, 4);  // no temporary file left behind
}

TEST_F(SolveProgramma, VolleSchijfIsEenFout)
{
    // The shell sends standard output to a device that is always full.
    const Uitvoer u = Start(Fixture("twee_kleuren.trfe") + " >/dev/full");
    EXPECT_EQ(u.status, 2);
    EXPECT_NE(u.fout.find("tegelraadsel-solve: cannot write to standard output"), std::string::npos) << u.fout;
    const Uitvoer hulp = Start("--help >/dev/full");
    EXPECT_EQ(hulp.status, 2);
}

// A file that cannot be read is named with its cause, not called a puzzle
// file of the wrong form.
TEST_F(SolveProgramma, EenOnleesbaarBestandMetNaamEnOorzaak)
{
    fs::create_directory(map / "map.trfe");
    ASSERT_EQ(::mkfifo((map / "fifo.trfe").c_str(), 0644), 0);
    std::ofstream(map / "leeg.trfe").flush();
    const struct {
        fs::path pad;
        std::string oorzaak;  // the line on standard error, after the file's name
    } gevallen[] = {
        {map / "weg.trfe", " does not exist."},
        {map / "map.trfe", " is a folder, not a file."},
        {map / "fifo.trfe", " is not a regular file (a FIFO, a device or a socket)."},
        {"/dev/zero", " is not a regular file (a FIFO, a device or a socket)."},
        {map / "leeg.trfe" / "x.trfe", " may not be read: Not a directory."},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Start("'" + g.pad.string() + "'");
        EXPECT_EQ(u.status, 2) << g.pad;
        EXPECT_EQ(u.fout, "The file could not be opened: " + g.pad.string() + g.oorzaak + "\n") << g.pad;
    }
    // An empty file is simply no puzzle file.
    EXPECT_EQ(Start("'" + (map / "leeg.trfe").string() + "'").fout, "The file is not in the form of a puzzle file.\n");
}

// --list marks each member that cannot be opened with the reason, and then
// exits with 1; a list of members that all open exits with 0.
TEST_F(SolveProgramma, LijstMarkeertWatNietOpent)
{
    const std::string goed = "title \"Goed\"\nwidth 1\nheight 1\ngoal \"1\"\n";
    std::ofstream(map / "b.nonpack") << goed << "====\ntitle \"Groot\"\nwidth 81\nheight 81\n"
                                     << "====\ntitle \"Vier\"\nwidth 4\nheight 1\ncolor a #ff0000\ncolor b #00ff00\n"
                                     << "color c #0000ff\ncolor d #ffff00\ngoal \"abcd\"\n"
                                     << "====\ntitle \"Breed\"\nwidth 99999999999\nheight 1\n";
    std::ofstream(map / "g.nonpack") << goed << "====\n" << goed;
    const std::string b = (map / "b.nonpack").string(), g = (map / "g.nonpack").string();
    const Uitvoer slecht = Start("--list '" + b + "'");
    EXPECT_EQ(slecht.status, 1);
    EXPECT_EQ(slecht.uit, b + "#1: Goed, 1x1, 1 colour\n" +
                          b + "#2: Groot, 81x81, 0 colours, cannot be opened: has more than 80 rows\n" +
                          b + "#3: Vier, 4x1, 4 colours, cannot be opened: uses more than three colours; a puzzle has three at the most\n" +
                          b + "#4: Breed, 0x0, 0 colours, cannot be opened: is damaged: it is not in the form of its format\n");
    const Uitvoer goede = Start("--list '" + g + "'");
    EXPECT_EQ(goede.status, 0);
    EXPECT_EQ(goede.uit, g + "#1: Goed, 1x1, 1 colour\n" + g + "#2: Goed, 1x1, 1 colour\n");
}

TEST_F(SolveProgramma, UitkomstNaarStandaardUitvoerEnVersie)
{
    const Uitvoer u = Start("-o - " + Fixture("twee_kleuren.trfe"));
    EXPECT_EQ(u.status, 0);
    EXPECT_FALSE(fs::exists("-"));
    EXPECT_EQ(u.uit.rfind("Version=", 0), 0u) << "the result file, not the board";
    Puzzel p;
    ASSERT_EQ(LeesPuzzelInhoud(p, u.uit), 0);
    EXPECT_FALSE(p.PuzzelLeeg);
    EXPECT_EQ(Start("-o - " + Fixture("twee_kleuren.trfe") + " >/dev/full").status, 2);

    const Uitvoer v = Start("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.uit, std::string("tegelraadsel-solve ") + Versie + "\n");
}

TEST_F(SolveProgramma, HulpEnVerkeerdeArgumenten)
{
    const Uitvoer hulp = Start("--help");
    EXPECT_EQ(hulp.status, 0);
    EXPECT_EQ(hulp.uit.rfind("Usage: tegelraadsel-solve [-o OUTPUT] [-v] [--strict] PUZZLE", 0), 0u);
    const std::string puzzel = Fixture("twee_kleuren.trfe");
    for (const std::string& a :
         {std::string(), "-x " + puzzel, puzzel + " -o", "-o '' " + puzzel, puzzel + " " + puzzel}) {
        const Uitvoer u = Start(a);
        EXPECT_EQ(u.status, 2) << a;
        EXPECT_EQ(u.uit, "") << a;
    }
    // With -v the progress line is printed too.
    const Uitvoer v = Start("-v " + Fixture("twee_kleuren.trfe"));
    EXPECT_EQ(v.status, 0);
    EXPECT_NE(v.fout.find("Pass 1"), std::string::npos);
}

}  // namespace
}  // namespace tr::test

namespace tr::test {
namespace {

// A fault inside the solver (here an index past a table's end, raised where
// the solver lets events run) ends the run with message 937 and exit status
// 2, not with the process killed.
TEST(SolveProgrammaFout, EenInterneFoutGeeftBericht937EnStatus2)
{
    const std::string puzzel = std::string(TR_FIXTURES) + "/twee_kleuren.trfe";
    std::string naam = "tegelraadsel-solve", pad = puzzel;
    char* argv[] = {naam.data(), pad.data(), nullptr};
    int keer = 0;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = tr::SolveProgramma(2, argv, [&] {
        if (++keer == 3) throw std::out_of_range("solver table index 81 outside 1..80");
    });
    const std::string uit = ::testing::internal::GetCapturedStdout();
    const std::string fout = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(keer, 3);
    EXPECT_NE(fout.find("An internal error stopped this command"), std::string::npos) << fout;
    EXPECT_NE(fout.find("solver table index 81 outside 1..80"), std::string::npos) << fout;
    EXPECT_EQ(uit, "") << "no board after a fault";
}

// --hint: the line, its cells and why; 1 when no line alone decides a cell or
// the board has a cell that differs from the file's solution; 2 when the file
// cannot be read. A board whose lines all show their numbers is solved, with
// no dots offered for its white cells.
TEST_F(SolveProgramma, TipMetRegelVakkenEnUitleg)
{
    struct Geval {
        const char* bestand;
        int status;
        std::string uit;
    };
    const Geval gevallen[] = {
        {"bezig.trfm", 0,
         "Row 5\n5,1=A 5,2=A\nRow 5 from the top: the numbers black 2, black 2 need all 5 cells from 1 to 5, so each of them "
         "has one place only: the black 2 covers cells 1 to 2.\n"},
        {"fout_vak.trfm", 1, "One cell on the board differs from the solution. Find errors shows it.\n"},
        {"tip_proberen.trfe", 1,
         "1,1=.\nNo line decides a cell on its own now. Try out the cell in row 1 from the top and column 1 from the left: if it "
         "were coloured, then row 1 from the top decides 3 cells, then column 1 from the left decides 3 cells, then column 2 from "
         "the left decides 3 cells, then column 4 from the left decides 3 cells, and then row 2 from the top has no way left to "
         "place its numbers. So it is empty.\n"},
        {"opgelost_wit.trfm", 0, "The puzzle is solved: every row and column shows exactly its numbers.\n"},
        {"bestaat_niet.trfe", 2, ""},
    };
    for (const Geval& g : gevallen) {
        const Uitvoer u = Start("--hint " + Fixture(g.bestand));
        EXPECT_EQ(u.status, g.status) << g.bestand;
        EXPECT_EQ(u.uit, g.uit) << g.bestand;
    }
}

}  // namespace
}  // namespace tr::test
