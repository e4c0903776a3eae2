// The tools' command lines read into their options, and the head they share:
// what each argument sets, what is refused with which words, and what is
// printed where with which status.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Kop.h"
#include "MaakOpties.h"
#include "PrintOpties.h"
#include "SolveOpties.h"
#include "Versie.h"

namespace tr {
namespace {

using Args = std::vector<std::string>;

// Brackets around each argument keep empty ones visible in a failure message: {"-o", "", "p"}
// becomes "[-o][][p]".
std::string Samen(const Args& a)
{
    std::string s;
    for (const std::string& x : a) s += "[" + x + "]";
    return s;
}

TEST(SolveOpties, ElkArgumentZetZijnOptie)
{
    SolveOpties o;
    // Both options that take a value stand among plain flags, so a reader that took one argument
    // too many or too few would shift all that follows. The value "-" after -o must not be
    // mistaken for the puzzle.
    const Ontleding r = LeesSolveOpties({"-v", "--strict", "--list", "--full", "--hint", "--limit", "2.5", "-o", "-",
                                         "p.trfe#3"},
                                        o);
    EXPECT_EQ(r.vraag, Vraag::Uitvoeren);
    EXPECT_TRUE(o.uitgebreid && o.strikt && o.lijst && o.volledig && o.tip);
    // 2.5 has an exact binary form, so a plain equality check will do.
    EXPECT_EQ(o.limiet, 2.5);
    EXPECT_EQ(o.uitvoer, "-");
    // The "#3" stays part of the name; this reader does not split it off.
    EXPECT_EQ(o.puzzel, "p.trfe#3");

    SolveOpties standaard;
    // A lone "-" is a puzzle name, not an unknown option. With nothing else given, the checks
    // below see the defaults, such as a limit of 60.
    EXPECT_EQ(LeesSolveOpties({"-"}, standaard).vraag, Vraag::Uitvoeren);
    EXPECT_EQ(standaard.puzzel, "-");
    EXPECT_EQ(standaard.limiet, 60);
    EXPECT_TRUE(standaard.uitvoer.empty());
    EXPECT_FALSE(standaard.uitgebreid || standaard.strikt || standaard.lijst || standaard.volledig || standaard.tip);
}

// One row of the tables below. `fout` holds words just where `vraag` is Fout and is empty in the
// other rows, so a stray message fails as well.
struct Geval {
    Args argumenten;
    Vraag vraag;
    std::string fout;
};

// Each case read by `lees` into fresh options: what it asks and what is wrong.
template <class Opties, std::size_t N>
void Controleer(const Geval (&gevallen)[N], Ontleding (*lees)(const Args&, Opties&))
{
    for (const Geval& g : gevallen) {
        // Options kept from the row before could change the answer: with a puzzle name still set,
        // the "p" of the next row might count as a second file.
        Opties o;
        const Ontleding r = lees(g.argumenten, o);
        // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the joined
        // arguments tell which row it was.
        EXPECT_EQ(r.vraag, g.vraag) << Samen(g.argumenten);
        EXPECT_EQ(r.fout, g.fout) << Samen(g.argumenten);
    }
}

// The first argument that answers or is wrong ends the reading; an option's
// value is taken whatever it looks like.
const Geval kSolveGevallen[] = {
    {{}, Vraag::Gebruik, ""},
    {{"-v"}, Vraag::Gebruik, ""},
    {{"-h"}, Vraag::Hulp, ""},
    {{"p", "--help", "--bogus"}, Vraag::Hulp, ""},
    {{"--version", "-h"}, Vraag::Versie, ""},
    {{"--bogus", "--help"}, Vraag::Fout, "unknown option --bogus"},
    {{"-x", "p"}, Vraag::Fout, "unknown option -x"},
    {{"p", "q"}, Vraag::Fout, "only one puzzle file can be given"},
    {{"p", "-o"}, Vraag::Fout, "-o needs a file name"},
    {{"-o", "", "p"}, Vraag::Fout, "-o needs a file name"},
    {{"-o", "--help", "p"}, Vraag::Uitvoeren, ""},
    {{"--limit"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "", "p"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "5s", "p"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "-1", "p"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "1000001", "p"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "nan", "p"}, Vraag::Fout, "--limit needs a number of seconds"},
    {{"--limit", "1e6", "p"}, Vraag::Uitvoeren, ""},
    {{"--limit", "--help"}, Vraag::Fout, "--limit needs a number of seconds"},
};

// The option type is deduced from the reader's signature and the row count from the array, so a
// new row needs no other change. The limit's upper edge is held from both sides: 1e6 runs, 1000001
// is refused.
TEST(SolveOpties, WatStoptEnWatFoutIs) { Controleer(kSolveGevallen, LeesSolveOpties); }

TEST(MaakOpties, ElkArgumentZetZijnOptie)
{
    MaakOpties o;
    // The size is given as columns first, and a capital X separates them as well as a small one.
    EXPECT_EQ(LeesMaakOpties({"--colours", "3", "--size", "40X30", "--trim", "--force", "-o", "u.non", "b.png"}, o).vraag,
              Vraag::Uitvoeren);
    EXPECT_EQ(o.maat.kolommen, 40);
    EXPECT_EQ(o.maat.rijen, 30);
    // --colours came before --size, so this also checks that reading a size leaves the colour
    // count in the same struct alone.
    EXPECT_EQ(o.maat.kleuren, 3);
    EXPECT_TRUE(o.maatGegeven && o.bijsnijden && o.forceer);
    EXPECT_FALSE(o.lijst || o.willekeurig || o.moeilijkheid || o.aantal || o.zaad);
    EXPECT_EQ(o.uit, "u.non");
    EXPECT_EQ(o.bron, "b.png");

    MaakOpties w;
    // The seed is 2^64 - 1, the largest value of 64 unsigned bits, and 1000 is the highest count.
    // The table below refuses one more of each, so a seed of 2^64 may not wrap round to 0.
    EXPECT_EQ(LeesMaakOpties({"--random", "20x15", "--difficulty", "4", "--seed", "18446744073709551615", "--count",
                              "1000", "--colours", "2"},
                             w)
                  .vraag,
              Vraag::Uitvoeren);
    // Asserted, because the next lines dereference it.
    ASSERT_TRUE(w.willekeurig);
    EXPECT_EQ(w.willekeurig->kolommen, 20);
    EXPECT_EQ(w.willekeurig->rijen, 15);
    EXPECT_EQ(w.maat.kleuren, 2);
    EXPECT_EQ(w.moeilijkheid, 4);
    EXPECT_EQ(w.zaad, 18446744073709551615ULL);
    EXPECT_EQ(w.aantal, 1000);
    // The size given to --random lives in `willekeurig` alone: `maat` keeps its default of
    // MaxLijnen columns, while the colour count above does go into `maat`.
    EXPECT_FALSE(w.maatGegeven);
    EXPECT_EQ(w.maat.kolommen, MaxLijnen);
}

// Without a SOURCE the answer is usually Gebruik, but a forbidden combination goes first:
// {"--count", "2"} is Fout, whereas {"--trim", "--colours", "2"} is Gebruik. The order of --random
// and the option it clashes with makes no difference. In "0x5" the 0 is a column count below 1,
// not the start of a hexadecimal number.
const Geval kMaakGevallen[] = {
    {{}, Vraag::Gebruik, ""},
    {{"--trim", "--colours", "2"}, Vraag::Gebruik, ""},
    {{"--bogus", "--version"}, Vraag::Fout, "unknown option --bogus"},
    {{"b", "--version", "--bogus"}, Vraag::Versie, ""},
    {{"b", "c"}, Vraag::Fout, "only one SOURCE can be given"},
    {{"-o"}, Vraag::Fout, "-o needs a file name"},
    {{"--size", "0x5", "b"}, Vraag::Fout, "--size needs columns x rows, each 1 to 80, as in 40x30"},
    {{"--size", "81x5", "b"}, Vraag::Fout, "--size needs columns x rows, each 1 to 80, as in 40x30"},
    {{"--size", "005x5", "b"}, Vraag::Fout, "--size needs columns x rows, each 1 to 80, as in 40x30"},
    {{"--size", "5", "b"}, Vraag::Fout, "--size needs columns x rows, each 1 to 80, as in 40x30"},
    {{"--size", "80x80", "b"}, Vraag::Uitvoeren, ""},
    {{"--random", "20"}, Vraag::Fout, "--random needs columns x rows, each 1 to 80, as in 20x15"},
    {{"--colours", "4", "b"}, Vraag::Fout, "--colours needs 1, 2 or 3"},
    {{"--colours", "", "b"}, Vraag::Fout, "--colours needs 1, 2 or 3"},
    {{"--colours"}, Vraag::Fout, "--colours needs 1, 2 or 3"},
    {{"--random", "5x5", "--difficulty", "0"}, Vraag::Fout, "--difficulty needs 1, 2, 3 or 4"},
    {{"--random", "5x5", "--difficulty", "5"}, Vraag::Fout, "--difficulty needs 1, 2, 3 or 4"},
    {{"--random", "5x5", "--count", "0"}, Vraag::Fout, "--count needs a number from 1 to 1000"},
    {{"--random", "5x5", "--count", "1001"}, Vraag::Fout, "--count needs a number from 1 to 1000"},
    {{"--random", "5x5", "--seed", "18446744073709551616"},
     Vraag::Fout,
     "--seed needs a whole number from 0 to 18446744073709551615"},
    {{"--random", "5x5", "--seed", "-1"}, Vraag::Fout, "--seed needs a whole number from 0 to 18446744073709551615"},
    {{"--random", "5x5", "--seed", "0"}, Vraag::Uitvoeren, ""},
    {{"--random", "5x5", "b"}, Vraag::Fout, "--random makes puzzles without a SOURCE"},
    {{"--list", "--random", "5x5"}, Vraag::Fout, "--list, --trim and --size do not go with --random"},
    {{"--random", "5x5", "--trim"}, Vraag::Fout, "--list, --trim and --size do not go with --random"},
    {{"--size", "4x4", "--random", "5x5"}, Vraag::Fout, "--list, --trim and --size do not go with --random"},
    {{"--seed", "3", "b"}, Vraag::Fout, "--difficulty, --seed and --count go with --random"},
    {{"--count", "2"}, Vraag::Fout, "--difficulty, --seed and --count go with --random"},
    // What goes together is judged once every argument is read.
    {{"--random", "5x5", "b", "--bogus"}, Vraag::Fout, "unknown option --bogus"},
};

// The messages are compared word for word, so rewording one in the reader means changing its rows
// here too.
TEST(MaakOpties, WatStoptEnWatFoutIs) { Controleer(kMaakGevallen, LeesMaakOpties); }

TEST(PrintOpties, ArgumentenEnFouten)
{
    PrintOpties o;
    // Flags may stand between the puzzles; the names are collected in the order given, with "-" as
    // one of them.
    EXPECT_EQ(LeesPrintOpties({"a.trfe", "--solution", "b.non#2", "-", "--list"}, o).vraag, Vraag::Uitvoeren);
    EXPECT_EQ(o.puzzels, (Args{"a.trfe", "b.non#2", "-"}));
    // No -o was given, so this is the default name.
    EXPECT_EQ(o.uit, "tegelraadsel.pdf");
    EXPECT_TRUE(o.oplossing && o.lijst);

    // An output name alone is not enough to run: without a puzzle, {"-o", "x.pdf"} still answers
    // Gebruik.
    const Geval gevallen[] = {
        {{}, Vraag::Gebruik, ""},
        {{"-o", "x.pdf"}, Vraag::Gebruik, ""},
        {{"a", "--help"}, Vraag::Hulp, ""},
        {{"--bogus", "-h"}, Vraag::Fout, "unknown option --bogus"},
        {{"a", "-o", ""}, Vraag::Fout, "-o needs a file name"},
        {{"a", "-o"}, Vraag::Fout, "-o needs a file name"},
    };
    Controleer(gevallen, LeesPrintOpties);
}

// Standard output and standard error caught while the head answers.
struct Opvang {
    // These streams must be declared before the two pointers: members are initialised in order of
    // declaration, and the initialisers below already use the buffers of both. Each rdbuf call
    // installs the new buffer and returns the old one.
    std::ostringstream uit, fout;
    std::streambuf* oudUit = std::cout.rdbuf(uit.rdbuf());
    std::streambuf* oudFout = std::cerr.rdbuf(fout.rdbuf());
    // The body runs before the members are destroyed, so std::cout and std::cerr let go of the
    // string buffers while these still exist. Without it they would keep pointing at freed memory.
    ~Opvang()
    {
        std::cout.rdbuf(oudUit);
        std::cerr.rdbuf(oudFout);
    }
};

TEST(Kop, BeantwoordtWatDeOpdrachtregelVraagt)
{
    const Kop kop{"naam", "Usage: naam X\n"};
    struct Antwoord {
        Ontleding ontleding;
        // Empty means that the head had nothing to answer and gives no exit status.
        std::optional<int> status;
        std::string uit, fout;
    };
    // Text that was asked for goes to standard output with status 0; a mistake or a missing
    // argument goes to standard error with status 2. Only the Fout row puts the tool's name and
    // the message before the usage text.
    const Antwoord antwoorden[] = {
        {{Vraag::Uitvoeren, {}}, std::nullopt, "", ""},
        {{Vraag::Hulp, {}}, 0, "Usage: naam X\n", ""},
        {{Vraag::Versie, {}}, 0, std::string("naam ") + Versie + "\n", ""},
        {{Vraag::Fout, "-o needs a file name"}, 2, "", "naam: -o needs a file name\nUsage: naam X\n"},
        {{Vraag::Gebruik, {}}, 2, "", "Usage: naam X\n"},
    };
    for (const Antwoord& a : antwoorden) {
        // A fresh capture for each row, so the text compared is that of one answer.
        Opvang o;
        const std::optional<int> status = BeantwoordKop(kop, a.ontleding);
        EXPECT_EQ(status, a.status) << a.uit << a.fout;
        EXPECT_EQ(o.uit.str(), a.uit);
        EXPECT_EQ(o.fout.str(), a.fout);
    }
}

TEST(Kop, EenOnschrijfbareUitvoerGeeftStatus2)
{
    // The third field of Kop decides only whether the failed write is reported; the status is 2
    // either way.
    for (const bool meld : {false, true}) {
        const Kop kop{"naam", "Usage\n", meld};
        Opvang o;
        // This has to come after Opvang is made, since installing a buffer with rdbuf also clears
        // the stream's error state. Standard error stays usable, so the message can still be
        // caught.
        std::cout.setstate(std::ios::badbit);
        EXPECT_EQ(BeantwoordKop(kop, {Vraag::Versie, {}}), 2);
        // std::cout is shared by the whole test program, so the error state may not outlast this
        // round.
        std::cout.clear();
        EXPECT_EQ(o.fout.str(), meld ? "naam: cannot write to standard output\n" : "");
    }
}

}  // namespace
}  // namespace tr
