/*
 * Turns the command line of the solver into a SolveOpties and an Ontleding that says whether to
 * run. LeesSolveOpties lets LeesArgumenten walk the arguments, with LeesOptie handling the options
 * and EenNaam the single puzzle name. LeesOptie only records what was asked; SolveProgramma later
 * picks the mode from the flags. The options are meant to be used only when the outcome is
 * Uitvoeren, since a refused argument can leave them partly filled.
 */
#include "SolveOpties.h"

#include <cstdlib>

namespace tr {
namespace {

// The default of 60 seconds named in this text is the initial value of SolveOpties::limiet, and
// the exit statuses are those SolveProgramma's modes return, so a change there needs a change
// here.
constexpr const char* Gebruik =
    "Usage: tegelraadsel-solve [-o OUTPUT] [-v] [--strict] PUZZLE[#N]\n"
    "       tegelraadsel-solve --full [--limit SECONDS] [-o OUTPUT] PUZZLE[#N]\n"
    "       tegelraadsel-solve --hint PUZZLE[#N]\n"
    "       tegelraadsel-solve --list PUZZLE\n"
    "       tegelraadsel-solve --version\n"
    "\n"
    "Solves the puzzle file PUZZLE (.trfe or .trfm, .non or .nonpack, webpbn\n"
    "XML; the format is told by the contents, then the extension; PUZZLE#N is\n"
    "puzzle N, from 1, of a bundle or set) with the solver of the\n"
    "Tegelraadsel program, starting from the board as the file holds it, and\n"
    "prints the board: one line per row, one letter per cell (A, B, C a colour,\n"
    "X a dot, W a cell still blank).\n"
    "\n"
    "Every message of the solver is printed to standard error, one line each,\n"
    "in English (from tren_uk.dll beside this program).\n"
    "\n"
    "Options:\n"
    "  -o OUTPUT  also save the result as a puzzle in progress (.trfm), as the\n"
    "             program saves a puzzle being solved. An existing OUTPUT is\n"
    "             replaced only once the new file is completely written; it\n"
    "             keeps its permissions, and a symbolic link stays a link to\n"
    "             the file that gets the result. A read-only file, a folder,\n"
    "             a FIFO or a device is refused. With -o - the result file is\n"
    "             written to standard output instead of the board.\n"
    "  --list     print the puzzles PUZZLE holds, one a line: PUZZLE#N, the\n"
    "             title, columns x rows and the number of colours; a puzzle that\n"
    "             cannot be opened also says why. Exit status 0 every puzzle can\n"
    "             be opened, 1 one or more cannot, 2 as below\n"
    "  -v         also print the solver's progress line to standard error\n"
    "  --strict   solve with the solver's steps alone, without its final phase\n"
    "             of complete line logic, which otherwise decides every cell\n"
    "             the lines decide together (for comparison)\n"
    "  --full     solve completely from the clues alone, with the full solver\n"
    "             (line logic, trying out cells, search): prints a solution, or\n"
    "             the cells it was sure of when it stopped, and says on standard\n"
    "             error whether the puzzle has exactly one solution, more than\n"
    "             one (and in how many cells two of them differ) or none, and how\n"
    "             hard it is (1 to 4). Exit status 0 exactly one solution, 1 none,\n"
    "             more than one or stopped, 2 as below\n"
    "  --hint     give one hint for the board as the file holds it: the line\n"
    "             whose own logic decides cells not yet on the board, with the\n"
    "             simplest reason (\"Row 7\"; then the cells it decides as\n"
    "             ROW,COLUMN=LETTER, from 1, A..C a colour and . empty; then why).\n"
    "             Exit status 0 a line decides cells (or nothing is left), 1 no\n"
    "             single line does (the hint then names a cell that trying out\n"
    "             decides, or says that search is needed), the board cannot be,\n"
    "             or it has cells that differ from the solution the file\n"
    "             carries; 2 as below\n"
    "  --limit SECONDS  with --full, stop after this many seconds (default 60;\n"
    "             0: no limit)\n"
    "  -h, --help show this text\n"
    "  --version  show the version and stop\n"
    "\n"
    "Exit status: 0 the puzzle is solved, 1 it is not solved (the solver got\n"
    "stuck or found a contradiction), 2 the file could not be read, the puzzle\n"
    "was refused, the board or OUTPUT could not be written (standard output\n"
    "included, as on a full disk) or the arguments are wrong.\n";

// A number of seconds from 0 to a million.
bool LeesLimiet(const std::optional<std::string>& tekst, double& limiet)
{
    // No value followed the option, so limiet keeps what it had.
    if (!tekst) return false;
    char* einde = nullptr;
    // strtod reads as far as it can and leaves einde at the first character it did not use. The
    // result goes straight into limiet, even when the test below then refuses it.
    limiet = std::strtod(tekst->c_str(), &einde);
    // The whole text must be a number: "1.5" and "1e3" pass, "12s" stops at the s, and an empty
    // text leaves einde at its start. NaN fails both comparisons and infinity fails the upper one.
    // The bound also keeps the later conversion to milliseconds small: 1e6 seconds becomes
    // 1,000,000,000.
    return einde != tekst->c_str() && *einde == '\0' && limiet >= 0 && limiet <= 1e6;
}

// One option of the tool, with its value if it takes one.
std::optional<std::string> LeesOptie(const std::string& a, ArgumentLezer& lezer, SolveOpties& o)
{
    // Flags are not checked against each other. SolveProgramma tests lijst, then tip, then
    // volledig, so --list wins over --hint, and --hint over --full.
    if (a == "-v") {
        o.uitgebreid = true;
    } else if (a == "--list") {
        o.lijst = true;
    } else if (a == "--strict") {
        o.strikt = true;
    } else if (a == "--hint") {
        o.tip = true;
    } else if (a == "--full") {
        o.volledig = true;
    } else if (a == "--limit") {
        // When --limit is repeated the last value counts. Only the --full mode is handed the
        // limit.
        if (!LeesLimiet(lezer.Waarde(), o.limiet)) return "--limit needs a number of seconds";
    } else if (a == "-o") {
        // Whatever LeesUitvoer answers, an error text or nothing, is passed on as this option's
        // own answer.
        return LeesUitvoer(lezer, o.uitvoer);
    } else {
        return OnbekendeOptie(a);
    }
    return std::nullopt;
}

}  // namespace

// SolveProgramma also hands this to Fout and UitvoerGeschreven, so the same object serves the
// command line and the later error reports.
const Kop SolveKop{"tegelraadsel-solve", Gebruik, true};

Ontleding LeesSolveOpties(const std::vector<std::string>& argumenten, SolveOpties& o)
{
    // The option callback and EenNaam both write into o while LeesArgumenten runs, so o may have
    // changed even when the outcome is not Uitvoeren.
    const Ontleding r = LeesArgumenten(
        argumenten, [&o](const std::string& a, ArgumentLezer& lezer) { return LeesOptie(a, lezer, o); },
        EenNaam(o.puzzel, "only one puzzle file can be given"));
    // Other outcomes must leave before the test for a puzzle, which would otherwise turn them into
    // Gebruik when no name was given.
    if (r.vraag != Vraag::Uitvoeren) return r;
    // An empty puzzel is the sign that no name was given, so valid options alone, such as --full,
    // give Gebruik, and so does an empty name.
    return {o.puzzel.empty() ? Vraag::Gebruik : Vraag::Uitvoeren, {}};
}

}  // namespace tr
