// The full solver (line logic, probing, search) on sets of puzzles, with and
// without probing: puzzles finished within the time limit, outcome counts,
// median and worst time per set.
//
//   bench_solver_zoeken [search-folder] [limit-seconds]
//
// The search folder (also TR_ZOEKSET) holds puzzles that need search; a
// README.md table beside them ("| file | size | verdict | ...") gives the
// expected verdict of each, which is checked. Then the repository's
// examples, the corpus when it is there, and seeded random sets.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "model/Puzzel.h"
#include "UitkomstNaam.h"
#include "solver/Volledig.h"

namespace {

using namespace tr;
namespace fs = std::filesystem;

// One puzzle to measure, with the name it is printed under and the verdict to hold the solver to.
struct Geval {
    std::string naam;
    VolPuzzel puzzel;
    // Can also be "timeout", which Meet accepts with any outcome.
    std::string verwacht;  // "unique", "multiple" or empty
};

// Maps file name to expected verdict, read from the table rows in README.md. Without that file the
// first getline fails and the map is empty, so nothing is expected of the puzzles.
std::map<std::string, std::string> Oordelen(const fs::path& map)
{
    std::map<std::string, std::string> uit;
    std::ifstream in(map / "README.md");
    std::string regel;
    while (std::getline(in, regel)) {
        std::vector<std::string> velden;
        std::stringstream ss(regel);
        std::string veld;
        // A row starts with '|', so the first field is empty: "| a.trfe | 20x20 | unique |" splits
        // into "", "a.trfe", "20x20" and "unique". That is why the name is field 1, the verdict
        // field 3 and four fields are enough.
        while (std::getline(ss, veld, '|')) {
            const auto a = veld.find_first_not_of(' ');
            const auto b = veld.find_last_not_of(' ');
            // A field of only spaces has no first non-space, and substr from npos would throw, so
            // it becomes an empty string.
            velden.push_back(a == std::string::npos ? "" : veld.substr(a, b - a + 1));
        }
        // The heading and the dashes below it fall out here, as does a row with any other verdict;
        // such a puzzle runs without an expectation. If a file is listed twice, the last row wins.
        if (velden.size() >= 4 && velden[1].find(".tr") != std::string::npos &&
            (velden[3] == "unique" || velden[3] == "multiple" || velden[3] == "timeout"))
            uit[velden[1]] = velden[3];
    }
    return uit;
}

// Gives the puzzles of one folder in order of path, each joined to its verdict by file name. A
// missing folder gives an empty set, which Meet passes over in silence; this is how the corpus can
// be absent.
std::vector<Geval> LeesMap(const fs::path& map)
{
    std::vector<Geval> uit;
    std::error_code ec;
    if (!fs::is_directory(map, ec)) return uit;
    const auto oordelen = Oordelen(map);
    std::vector<fs::path> paden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".trfe" || e.path().extension() == ".trfm") paden.push_back(e.path());
    std::sort(paden.begin(), paden.end());
    for (const fs::path& pad : paden) {
        std::string inhoud;
        if (!LeesBestand(pad.string(), inhoud).Gelukt()) continue;
        Puzzel p;
        if (LeesPuzzelInhoud(p, inhoud) != 0) continue;
        const auto o = oordelen.find(pad.filename().string());
        uit.push_back({pad.filename().string(), VolPuzzelUitGetallen(p), o == oordelen.end() ? "" : o->second});
    }
    return uit;
}

// Makes puzzles by drawing a picture and taking the clues from it, so each has at least that
// picture as a solution. The generator is seeded once for the whole set: the same arguments give
// the same puzzles again with the same standard library, but puzzle i depends on all those drawn
// before it.
std::vector<Geval> Willekeurig(int aantal, int maat, int kleuren, std::uint32_t zaad)
{
    std::vector<Geval> uit;
    std::mt19937 rng(zaad);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::uniform_int_distribution<int> kleur(1, kleuren);
    for (int i = 0; i < aantal; ++i) {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(maat * maat));
        // About 55 in 100 cells are filled, some 220 of the 400 on a 20 x 20 board. A colour is
        // drawn only for a filled cell.
        for (auto& c : b) c = u(rng) < 0.55 ? static_cast<std::uint8_t>(kleur(rng)) : VolLeeg;
        VolPuzzel p = VolPuzzelUitBeeld(maat, maat, b);
        // The number of colours drawn from, whether or not each of them turned up in this picture.
        p.kleuren = kleuren;
        uit.push_back({"random-" + std::to_string(i), p, ""});
    }
    return uit;
}

// Added up over all calls of Meet; main turns it into the exit code.
int fouten = 0;

// Solves one set in one mode, checks every result and prints the summary line. The checks fall
// outside the measured time, which is the solver's own tijdMs.
void Meet(const std::string& set, const std::vector<Geval>& gevallen, bool proberen, std::chrono::milliseconds limiet,
          bool uitvoerig)
{
    // The median and the worst time need at least one element.
    if (gevallen.empty()) return;
    std::vector<double> tijden;
    std::map<VolUitkomst, int> telling;
    std::array<int, 5> moeilijk{};
    std::uint64_t knopen = 0;
    for (const Geval& g : gevallen) {
        VolOpties o;
        o.proberen = proberen;
        o.tijdslimiet = limiet;
        const VolResultaat r = LosVolledig(g.puzzel, o);
        tijden.push_back(r.tijdMs);
        ++telling[r.uitkomst];
        // The clamp keeps the index inside the array. Slot 0 is counted but not printed, so the
        // four levels shown can add up to less than the set.
        ++moeilijk[static_cast<std::size_t>(std::clamp(r.moeilijkheid, 0, 4))];
        knopen += r.knopen;
        bool goed = true;
        for (const auto& opl : r.oplossingen) goed = goed && VoldoetAanGetallen(g.puzzel, opl);
        // "Multiple" has to be proven by exactly two solutions that differ; the same one twice
        // would prove nothing.
        if (r.uitkomst == VolUitkomst::Meerdere) goed = goed && r.oplossingen.size() == 2 && r.oplossingen[0] != r.oplossingen[1];
        // Without probing a stop at the limit is only slow, not wrong.
        const bool verwachtGoed = g.verwacht.empty() || g.verwacht == "timeout" || g.verwacht == UitkomstNaam(r.uitkomst) ||
                                  (!proberen && r.uitkomst == VolUitkomst::Gestopt);
        // Both checks are made in both modes, so one puzzle can be counted twice in a whole run.
        if (!goed || !verwachtGoed) {
            ++fouten;
            std::printf("  WRONG %s: %s (expected %s)%s\n", g.naam.c_str(), UitkomstNaam(r.uitkomst), g.verwacht.c_str(),
                        goed ? "" : ", solutions bad");
        }
        if (uitvoerig)
            std::printf("  %-24s %3dx%-3d %-9s level %d  nodes %8llu depth %3d probes %9llu %9.1f ms\n", g.naam.c_str(),
                        g.puzzel.breedte, g.puzzel.hoogte, UitkomstNaam(r.uitkomst), r.moeilijkheid,
                        static_cast<unsigned long long>(r.knopen), r.diepte, static_cast<unsigned long long>(r.proeven),
                        r.tijdMs);
    }
    std::sort(tijden.begin(), tijden.end());
    // Indexing the map adds a missing outcome as 0, so this also works when nothing was stopped.
    // With 30 puzzles and 2 stopped it gives 28.
    const int klaar = static_cast<int>(gevallen.size()) - telling[VolUitkomst::Gestopt];
    std::printf("%-22s %-13s %3d/%-3zu finished  unique %3d multiple %3d none %3d stopped %3d  levels %d/%d/%d/%d  "
                "nodes %llu  median %8.2f ms  worst %9.2f ms\n",
                set.c_str(), proberen ? "probing" : "no probing", klaar, gevallen.size(), telling[VolUitkomst::Uniek],
                telling[VolUitkomst::Meerdere], telling[VolUitkomst::Geen], telling[VolUitkomst::Gestopt], moeilijk[1],
                moeilijk[2], moeilijk[3], moeilijk[4], static_cast<unsigned long long>(knopen), tijden[tijden.size() / 2],
                tijden.back());
    std::fflush(stdout);
}

}  // namespace

// Builds all sets first and then measures them, first with probing and then without.
int main(int argc, char** argv)
{
    fs::path zoekMap = fs::path(TR_SOURCE_DIR) / "../shared/search";
    // The argument goes before TR_ZOEKSET, and that before the default folder.
    if (const char* e = std::getenv("TR_ZOEKSET")) zoekMap = e;
    if (argc > 1) zoekMap = argv[1];
    const double seconden = argc > 2 ? std::atof(argv[2]) : 10.0;
    const auto limiet = std::chrono::milliseconds(static_cast<long long>(seconden * 1000));
    // Only whether the variable exists counts; an empty value also turns the line per puzzle on.
    const bool uitvoerig = std::getenv("TR_UITVOERIG") != nullptr;

    // Built once and shared by both passes, so each mode gets the very same puzzles. The last
    // number of each random set is its seed.
    const std::vector<std::pair<std::string, std::vector<Geval>>> sets = {
        {"search", LeesMap(zoekMap)},
        {"examples", LeesMap(fs::path(TR_SOURCE_DIR) / "examples")},
        {"corpus", LeesMap(fs::path(TR_SOURCE_DIR) / "../shared/corpus")},
        {"random 30x30 1 colour", Willekeurig(30, 30, 1, 1)},
        {"random 20x20 2 colours", Willekeurig(30, 20, 2, 2)},
        {"random 20x20 3 colours", Willekeurig(30, 20, 3, 3)},
    };
    for (bool proberen : {true, false})
        for (const auto& [naam, gevallen] : sets) Meet(naam, gevallen, proberen, limiet, uitvoerig);
    std::printf("%d wrong\n", fouten);
    return fouten == 0 ? 0 : 1;
}
