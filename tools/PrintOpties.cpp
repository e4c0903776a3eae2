/*
 * Turns the command line of the print tool into a PrintOpties and an Ontleding that says what to
 * do next. LeesPrintOpties gives LeesArgumenten two callbacks: options go to LeesOptie, which sets
 * flags or the output name, and other names are collected as puzzles. A callback answers with an
 * error text, or with nothing when it accepts the argument.
 */
#include "PrintOpties.h"

#include <optional>

namespace tr {
namespace {

// The file name tegelraadsel.pdf in this text repeats the initial value of PrintOpties::uit, so
// change both together.
constexpr const char* Gebruik =
    "Usage: tegelraadsel-print [-o OUT.pdf] [--solution] PUZZLE[#N]...\n"
    "       tegelraadsel-print --list PUZZLE...\n"
    "\n"
    "Prints each puzzle file (.trfe or .trfm, .non or .nonpack, webpbn XML;\n"
    "PUZZLE#N is puzzle N, from 1, of a bundle or set) on its own page of one PDF file,\n"
    "as the Tegelraadsel program prints it: the title, the clues and the board,\n"
    "blank. OUT.pdf is tegelraadsel.pdf when -o is not given; it is replaced\n"
    "only once the new file is complete, and never when it is one of the\n"
    "puzzles.\n"
    "\n"
    "  -o OUT.pdf   the PDF file to write; -o - writes it to standard output\n"
    "  --list       print the puzzles each file holds, one a line (PUZZLE#N,\n"
    "               title, columns x rows, colours, and why for one that\n"
    "               cannot be opened), and print nothing else\n"
    "  --solution   after each puzzle a page with its solution filled in\n"
    "               (for puzzles that carry one)\n"
    "  -h, --help   show this text\n"
    "  --version    show the program's version\n"
    "\n"
    "Exit status: 0 every puzzle printed, 1 with --list a puzzle cannot be\n"
    "opened, 2 a file could not be read (each one\n"
    "is named), the PDF could not be written, or the arguments are wrong.\n";

// One option of the tool, with its value if it takes one.
std::optional<std::string> LeesOptie(const std::string& a, ArgumentLezer& lezer, PrintOpties& o)
{
    if (a == "--solution") {
        o.oplossing = true;
    } else if (a == "--list") {
        o.lijst = true;
    } else if (a == "-o") {
        return LeesUitvoer(lezer, o.uit);
    } else {
        return OnbekendeOptie(a);
    }
    return std::nullopt;
}

}  // namespace

// A const at namespace scope is local to its file unless an extern declaration comes first, so
// PrintOpties.h has to be included above for other files to link to it.
const Kop PrintKop{"tegelraadsel-print", Gebruik};

Ontleding LeesPrintOpties(const std::vector<std::string>& argumenten, PrintOpties& o)
{
    const Ontleding r = LeesArgumenten(
        argumenten, [&o](const std::string& a, ArgumentLezer& lezer) { return LeesOptie(a, lezer, o); },
        [&o](const std::string& naam) -> std::optional<std::string> {
            // Names are kept as typed and in order, repeats included; a #N at the end is not split
            // off here.
            o.puzzels.push_back(naam);
            return std::nullopt;
        });
    // Any other outcome goes back untouched, before the puzzles are counted; otherwise the check
    // below would replace it and its text would be lost.
    if (r.vraag != Vraag::Uitvoeren) return r;
    return {o.puzzels.empty() ? Vraag::Gebruik : Vraag::Uitvoeren, {}};
}

}  // namespace tr
