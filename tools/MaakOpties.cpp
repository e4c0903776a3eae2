/*
 * Reads the arguments of tegelraadsel-make into MakeOpties and decides whether they make a run.
 * LeesMaakOpties lets LeesArgumenten walk the arguments, with LeesOptie storing each option and
 * EenNaam storing SOURCE. Values are checked for form and range as they are read; combinations are
 * checked by Tegenstrijdig only afterwards, so the order of the options does not matter. The
 * options may be partly filled when the answer is anything but Vraag::Uitvoeren.
 */
#include "MaakOpties.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "commands/Willekeurig.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// Printed as it stands by BeantwoordKop. The ranges and defaults in it are written by hand, so a
// changed limit in LeesMaat or LeesOptie has to be changed here and in the error texts too.
constexpr const char* Gebruik =
    "Usage: tegelraadsel-make [-o OUT.trfe|OUT.non|OUT.xml] [--force] [--trim] [--size CxR]\n"
    "                         [--colours N] SOURCE[#N]\n"
    "       tegelraadsel-make --list SOURCE\n"
    "       tegelraadsel-make --random CxR [--colours N] [--difficulty D]\n"
    "                         [--seed S] [--count K] [--force] [-o OUT|DIR]\n"
    "\n"
    "Makes a puzzle of the Tegelraadsel program from a picture. SOURCE is an\n"
    "image (PNG, JPEG, BMP, GIF) or a puzzle file (.trfe or .trfm), whose\n"
    "example picture, or else its board, is the picture; a puzzle file keeps\n"
    "its colours.\n"
    "\n"
    "Converting: a SOURCE in .non (.nonpack) or webpbn XML, or a puzzle file\n"
    "written to OUT.non or OUT.xml, is converted as it is: its clues, colours\n"
    "(each to the nearest palette colour) and its goal or example picture.\n"
    "The format of SOURCE is told by its contents, then its extension;\n"
    "SOURCE#N is puzzle N, from 1, of a bundle or set, and --list prints the\n"
    "puzzles SOURCE holds. The format of OUT follows its extension (.non,\n"
    ".xml or .pbn, else .trfe).\n"
    "\n"
    "An image drawn a few pixels per cell (every block of k x k pixels one\n"
    "colour) is taken cell for cell; then it is scaled down to fit 80 cells a\n"
    "side, or the given size, keeping its aspect (a smaller picture is never\n"
    "enlarged). Its colours become white and up to N colours of the palette:\n"
    "the nearest palette colours to the picture's main colours, each cell the\n"
    "nearest of those or the background, which becomes white. The background\n"
    "is white in a picture with some white in it, and otherwise the lighter\n"
    "part of the picture (of a photograph, say).\n"
    "\n"
    "The clues are derived from the picture and the solver of the program\n"
    "tries to solve them, as the program's design test does. The puzzle is\n"
    "written as an empty puzzle with the picture as its example, and one line\n"
    "tells whether it was solved: then it has exactly one solution. When line\n"
    "logic leaves cells open, the full solver (trying out cells and search,\n"
    "10 seconds at the most) tells whether the clues still have exactly one\n"
    "solution (and how hard it is, 1 to 4), more than one (and in how many\n"
    "cells two of them differ), or that it could not decide in time.\n"
    "\n"
    "Random puzzles: --random makes puzzles of C columns and R rows with\n"
    "exactly one solution from a seed: a picture of shapes, mended until the\n"
    "full solver finds exactly one solution at the difficulty asked (1 to 4,\n"
    "as above). Each is written as an empty puzzle with its picture as the\n"
    "example, in black, then crimson, then forest green, and one line tells\n"
    "its file, seed, size, colours and difficulty. The same arguments always\n"
    "give the same files. When no picture reaches the difficulty asked within\n"
    "its attempts or its bound of solver work (counted, not timed, so that it\n"
    "is the same on every machine; about ten seconds at most on a fast one),\n"
    "the puzzle nearest to it is written and the line says so.\n"
    "\n"
    "Options:\n"
    "  -o OUT.trfe  the puzzle file to write; without it the name of SOURCE\n"
    "               with the extension .trfe, or NAME-made.trfe when SOURCE\n"
    "               is a .trfe file itself, which must not exist yet. SOURCE\n"
    "               is never written over. A file named with -o is replaced\n"
    "               only once the new one is complete.\n"
    "  --force      without -o, replace the file of that name if it exists\n"
    "  --trim       leave out the empty rows and columns at the border\n"
    "  --size CxR   fit an image into C columns and R rows (1..80); default\n"
    "               80x80\n"
    "  --colours N  the number of colours of an image or a random puzzle,\n"
    "               1..3; default 1\n"
    "  --list       print the puzzles SOURCE holds, one a line: SOURCE#N,\n"
    "               the title, columns x rows and the number of colours, and\n"
    "               why for one that cannot be opened (exit status 1 then)\n"
    "  --random CxR make random puzzles of C columns and R rows (1..80)\n"
    "  --difficulty D  with --random: 1 easy, 2 moderate, 3 hard (trying out\n"
    "               cells), 4 very hard (search); default 1\n"
    "  --seed S     with --random: the seed, 0..18446744073709551615; without\n"
    "               it one is drawn, and printed so the puzzle can be made again\n"
    "  --count K    with --random: make K puzzles (1..1000), with the seeds S,\n"
    "               S+1, ...\n"
    "  -h, --help   show this text\n"
    "  --version    show the version\n"
    "\n"
    "--size and --colours apply to images; a puzzle file keeps its size and\n"
    "colours. With --random, -o names the file of one puzzle, or a folder\n"
    "(made if need be when K > 1) for random-SEED.trfe files; without -o they\n"
    "go to the current folder. A file named random-SEED.trfe that exists\n"
    "already is replaced only with --force.\n"
    "\n"
    "Exit status: 0 the puzzle has exactly one solution, 1 it has more than\n"
    "one or that could not be decided (the file is written all the same, to be\n"
    "edited in the program; the line tells how many cells line logic leaves\n"
    "open), or with --random a puzzle did not reach the difficulty asked (it\n"
    "is written all the same), 2 SOURCE could\n"
    "not be read (the message names the cause) or gives no puzzle (no colour\n"
    "at all, or a line with more than 20 numbers), OUT.trfe exists already\n"
    "(without -o or --force) or could not be written, or the arguments are\n"
    "wrong.\n";

// "CxR" with both in 1..80.
bool LeesMaat(const std::optional<std::string>& tekst, OntwerpMaat& maat)
{
    // A missing value is treated like one without an "x". The split is at the first one: "4x5x6"
    // gives "4" and "5x6", and the second part is then refused as too long.
    const auto x = tekst ? tekst->find_first_of("xX") : std::string::npos;
    if (x == std::string::npos) return false;
    const auto getal = [](const std::string& s, int& n) {
        // At most two characters, all digits, so std::stoi below can neither throw nor overflow.
        // Signs and spaces are refused, while "05" passes as 5. The unsigned char matters:
        // std::isdigit is undefined for a negative char.
        if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        n = std::stoi(s);
        return n >= 1 && n <= MaxLijnen;
    };
    // Writes straight into `maat`, even when it fails: "90x10" leaves 90 in kolommen and returns
    // false. Callers must not use `maat` after a failure.
    return getal(tekst->substr(0, x), maat.kolommen) && getal(tekst->substr(x + 1), maat.rijen);
}

// A whole decimal number in [min, max], read as the window reads a seed.
template <class Getal>
bool LeesGetal(const std::optional<std::string>& tekst, std::uint64_t min, std::uint64_t max, std::optional<Getal>& n)
{
    // The range is checked on the full 64 bits, before the cast. For --count, 4294967297 is
    // refused here, where a cast to a 32-bit int first could have made it 1. On failure `n` keeps
    // what it had.
    const auto getal = tekst ? LeesZaad(*tekst) : std::nullopt;
    if (!getal || *getal < min || *getal > max) return false;
    n = static_cast<Getal>(*getal);
    return true;
}

// One option of the tool, with its value if it takes one.
std::optional<std::string> LeesOptie(const std::string& a, ArgumentLezer& lezer, MaakOpties& o)
{
    // Each branch that accepts its option falls through to the empty result at the end. An option
    // given twice is no error: the later value replaces the earlier one.
    if (a == "--trim") {
        o.bijsnijden = true;
    } else if (a == "--list") {
        o.lijst = true;
    } else if (a == "--force") {
        o.forceer = true;
    } else if (a == "-o") {
        return LeesUitvoer(lezer, o.uit);
    } else if (a == "--size") {
        if (!LeesMaat(lezer.Waarde(), o.maat)) return "--size needs columns x rows, each 1 to 80, as in 40x30";
        // Kept apart from `maat`, which holds a size even without --size, so that Tegenstrijdig
        // can tell a given size from the default.
        o.maatGegeven = true;
    } else if (a == "--random") {
        // Read into a local first, so that `willekeurig` is set only by a valid size and the size
        // in o.maat stays untouched. The colours of `m` are not used: EenWillekeurige takes them
        // from o.maat, where --colours puts them for images and random puzzles alike.
        OntwerpMaat m;
        if (!LeesMaat(lezer.Waarde(), m)) return "--random needs columns x rows, each 1 to 80, as in 20x15";
        o.willekeurig = m;
    } else if (a == "--difficulty") {
        // Stays empty when not given; the default of 1 is filled in by EenWillekeurige. That way
        // Tegenstrijdig can also object to "--difficulty 1" without --random.
        if (!LeesGetal(lezer.Waarde(), 1, 4, o.moeilijkheid)) return "--difficulty needs 1, 2, 3 or 4";
    } else if (a == "--count") {
        if (!LeesGetal(lezer.Waarde(), 1, 1000, o.aantal)) return "--count needs a number from 1 to 1000";
    } else if (a == "--seed") {
        // The whole 64-bit range is allowed, so only text that LeesZaad does not accept fails.
        // With --count the seeds wrap round: after the highest one comes 0.
        if (!LeesGetal(lezer.Waarde(), 0, UINT64_MAX, o.zaad))
            return "--seed needs a whole number from 0 to 18446744073709551615";
    } else if (a == "--colours") {
        // A missing value becomes "", which the next test refuses. What passes is a single digit,
        // so subtracting '0' gives its number; "02" is refused.
        const std::string n = lezer.Waarde().value_or("");
        if (n != "1" && n != "2" && n != "3") return "--colours needs 1, 2 or 3";
        o.maat.kleuren = n[0] - '0';
    } else {
        return OnbekendeOptie(a);
    }
    return std::nullopt;
}

// Options that do not go together.
std::optional<std::string> Tegenstrijdig(const MaakOpties& o)
{
    // -o, --force and --colours are not looked at here, since they go with a picture as well as
    // with --random.
    if (o.willekeurig) {
        if (!o.bron.empty()) return "--random makes puzzles without a SOURCE";
        if (o.lijst || o.bijsnijden || o.maatGegeven) return "--list, --trim and --size do not go with --random";
    } else if (o.moeilijkheid || o.aantal || o.zaad) {
        return "--difficulty, --seed and --count go with --random";
    }
    return std::nullopt;
}

}  // namespace

// meldUitvoerFout stays false, so UitvoerGeschreven prints nothing for this tool; MeldOordeel
// gives its own message instead.
const Kop MaakKop{"tegelraadsel-make", Gebruik};

Ontleding LeesMaakOpties(const std::vector<std::string>& argumenten, MaakOpties& o)
{
    // Both callbacks hold references into `o`, which is fine because they are used only during
    // this call.
    const Ontleding r = LeesArgumenten(
        argumenten, [&o](const std::string& a, ArgumentLezer& lezer) { return LeesOptie(a, lezer, o); },
        EenNaam(o.bron, "only one SOURCE can be given"));
    // Help, version or a wrong argument goes before any conflict: "--random 20x15 --trim --help"
    // still shows the help.
    if (r.vraag != Vraag::Uitvoeren) return r;
    // What goes together is judged once every argument is read.
    if (const auto fout = Tegenstrijdig(o)) return Verkeerd(*fout);
    // With neither SOURCE nor --random, as in "--list" alone, only the usage is shown. "--seed 5"
    // alone does not come this far: Tegenstrijdig has already said what is wrong with it.
    return {o.bron.empty() && !o.willekeurig ? Vraag::Gebruik : Vraag::Uitvoeren, {}};
}

}  // namespace tr
