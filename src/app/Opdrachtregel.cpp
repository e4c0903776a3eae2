/*
 * Sorts the program's arguments in two steps that print nothing and open nothing themselves.
 * ScheidToolkitOpties parts the toolkit's options from the program's own, and LeesOpdrachtregel
 * turns arguments into a result: text to show, an error with its status, or a window with perhaps
 * a puzzle. The split has to come first, because LeesOpdrachtregel refuses a toolkit option such
 * as -style as unknown. Both follow the same rule for "--" and a lone "-", and must keep doing so
 * to agree on what is a file name.
 */
#include "app/Opdrachtregel.h"

#include <string_view>

#include "Versie.h"

namespace tr {

namespace {

// Shown as it is for --help and put after the reason for an error; it ends its own last line.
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

// The options the toolkit takes from a command line on this system (its
// core, its GUI and widget parts, the X11 platform), without their dash;
// `waarde`: the next argument is its value, whatever it looks like.
struct ToolkitOptie {
    std::string_view naam;
    bool waarde;
};
constexpr ToolkitOptie kToolkitOpties[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"geometry", true},
    {"title", true},      {"icon", true},               {"session", true},       {"style", true},
    {"stylesheet", true}, {"display", true},            {"name", true},          {"visual", true},
    {"reverse", false},   {"widgetcount", false},       {"testability", false},  {"nograb", false},
    {"dograb", false},
};
// Those written with their value after '=' in the same argument.
constexpr std::string_view kToolkitMetIs[] = {"style=", "stylesheet=", "qmljsdebugger="};

Opdrachtregel Fout(const std::string& reden)
{
    Opdrachtregel r;
    r.status = 2;
    r.fout = "tegelraadsel: " + reden + "\n" + kGebruik;
    return r;
}

}  // namespace

// Goes from left to right and stops at the first help, version or unknown option, so "--help
// --bad" shows the help and "--bad --help" is an error. Only a run that reaches the end asks for a
// window.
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
    // Checked after the loop, so --help still works behind two file names.
    if (bestanden.size() > 1) return Fout("one puzzle at a time");
    Opdrachtregel r;
    r.venster = true;
    if (!bestanden.empty()) r.puzzel = bestanden.front();
    return r;
}

// Keeps the order of the arguments within each of the two lists.
GescheidenOpties ScheidToolkitOpties(const std::vector<std::string>& argumenten)
{
    GescheidenOpties r;
    bool optiesVoorbij = false;
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        const std::string& a = argumenten[i];
        // Set before the test below, so "--" itself also lands in r.eigen, where LeesOpdrachtregel
        // needs it to see that a name such as "-x.trfe" is no option.
        if (a == "--") optiesVoorbij = true;
        if (optiesVoorbij || a.size() < 2 || a[0] != '-') {
            r.eigen.push_back(a);
            continue;
        }
        // One dash or two makes no difference: "-style" and "--style" both become "style".
        const std::string_view naam = std::string_view(a).substr(a[1] == '-' ? 2 : 1);
        bool vanToolkit = false;
        for (std::string_view begin : kToolkitMetIs) vanToolkit = vanToolkit || naam.starts_with(begin);
        if (vanToolkit) {
            r.toolkit.push_back(a);
            continue;
        }
        for (const ToolkitOptie& o : kToolkitOpties) {
            if (naam != o.naam) continue;
            vanToolkit = true;
            r.toolkit.push_back(a);
            // Takes the value along unseen and moves i past it: in "-title --help" both go to the
            // toolkit and no help is shown. As the last argument, the option goes alone.
            if (o.waarde && i + 1 < argumenten.size()) r.toolkit.push_back(argumenten[++i]);
            break;
        }
        // Unknown options stay with the program's own, so that LeesOpdrachtregel can report them.
        if (!vanToolkit) r.eigen.push_back(a);
    }
    return r;
}

}  // namespace tr
