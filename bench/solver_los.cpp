// The solver on its own: each corpus puzzle (or the bundled examples when the
// corpus is not there) is read into a bare Puzzel and solved with a silent
// observer, with no application, screen or mode switch around it. Prints the
// median and best time per puzzle and the total, so the cost of the solver
// alone can be set beside the headless run of bench_solver_corpus.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "solver/Oplosser.h"
#include "text/Teksten.h"

namespace {

using namespace tr;
namespace fs = std::filesystem;

std::vector<fs::path> Puzzels()
{
    std::vector<fs::path> uit;
    for (const fs::path map : {fs::path(TR_SOURCE_DIR) / "../shared/corpus", fs::path(TR_SOURCE_DIR) / "examples"}) {
        std::error_code ec;
        if (!fs::is_directory(map, ec)) continue;
        for (const auto& e : fs::directory_iterator(map))
            if (e.path().extension() == ".trfe" || e.path().extension() == ".trfm") uit.push_back(e.path());
        if (!uit.empty()) break;
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

}  // namespace

int main()
{
    const Teksten teksten;  // a silent run shows nothing, so it needs no texts
    OplosWaarnemer stil;
    OplosOpties opties;
    opties.tekenen = false;
    opties.gebeurtenisIntervalMs = 0;
    double totaal = 0;
    int opgelost = 0, aantal = 0;
    for (const fs::path& pad : Puzzels()) {
        std::string inhoud;
        if (!LeesBestand(pad.string(), inhoud).Gelukt()) continue;
        Puzzel bron;
        if (LeesPuzzelInhoud(bron, inhoud) != 0) continue;
        std::vector<double> tijden;
        OplosUitkomst r = OplosUitkomst::Geweigerd;
        for (int keer = 0; keer < 7; ++keer) {
            Puzzel p = bron;
            const auto begin = std::chrono::steady_clock::now();
            Oplosser oplosser(p, teksten, stil, opties);
            r = oplosser.PuzzelOplossen();
            tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        std::sort(tijden.begin(), tijden.end());
        ++aantal;
        opgelost += r == OplosUitkomst::Opgelost;
        totaal += tijden[tijden.size() / 2];
        std::printf("%-40s %4dx%-3d median %7.3f ms  best %7.3f ms  %s\n", pad.filename().string().c_str(),
                    static_cast<int>(bron.Kolommen), static_cast<int>(bron.Rijen), tijden[tijden.size() / 2], tijden[0],
                    r == OplosUitkomst::Opgelost ? "solved" : "not solved");
    }
    std::printf("%d puzzles, %d solved, %.2f ms in total (medians), no application around the solver\n", aantal, opgelost,
                totaal);
    return 0;
}
