#include "app/Opdrachtregel.h"

#include "Versie.h"

namespace tr {

namespace {

const char* const kGebruik =
    "Usage: tegelraadsel [PUZZLE]\n"
    "Solve nonograms by hand or automatically, and make your own, in a window.\n"
    "PUZZLE is a puzzle file to open at start: an empty puzzle (.trfe), a\n"
    "puzzle in progress (.trfm), or a puzzle of another program (.non,\n"
    ".nonpack, webpbn .xml or .pbn); from a file of several you choose one.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "  --             take the next argument as PUZZLE, even if it starts with '-'\n"
    "\n"
    "In the terminal: tegelraadsel-solve, tegelraadsel-print, tegelraadsel-make.\n";

Opdrachtregel Fout(const std::string& reden)
{
    Opdrachtregel r;
    r.status = 2;
    r.fout = "tegelraadsel: " + reden + "\n" + kGebruik;
    return r;
}

}  // namespace

Opdrachtregel LeesOpdrachtregel(const std::vector<std::string>& argumenten)
{
    std::vector<std::string> bestanden;
    bool optiesVoorbij = false;
    for (const std::string& a : argumenten) {
        // A lone "-" is a name like any other, as "--" makes every later argument.
        if (optiesVoorbij || a.size() < 2 || a[0] != '-') {
            bestanden.push_back(a);
        } else if (a == "--") {
            optiesVoorbij = true;
        } else if (a == "-h" || a == "--help") {
            Opdrachtregel r;
            r.uit = kGebruik;
            return r;
        } else if (a == "--version") {
            Opdrachtregel r;
            r.uit = std::string("tegelraadsel ") + Versie + "\n";
            return r;
        } else {
            return Fout("unknown option '" + a + "'");
        }
    }
    if (bestanden.size() > 1) return Fout("one puzzle at a time");
    Opdrachtregel r;
    r.venster = true;
    if (!bestanden.empty()) r.puzzel = bestanden.front();
    return r;
}

}  // namespace tr
