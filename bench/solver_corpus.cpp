// Solves every puzzle of the shared corpus headless and prints the time per
// puzzle (the best of several runs), the total, and how many were solved
// with exactly their example picture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/Toepassing.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "state/StilScherm.h"
#include "solver/Oplosser.h"

namespace {

using namespace tr;

bool GelijkAanVoorbeeld(const Puzzel& p)
{
    if (!p.VoorbeeldAanwezig || p.Voorbeeld.size() != p.Vakken.size()) return false;
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const int v = p.Vakken[k].Kleur, w = p.Voorbeeld[k].Kleur;
        if (v == 4 ? w != 5 : v != w) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path map =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(TR_SOURCE_DIR) / ".." / "shared" / "corpus";
    const int herhalingen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    if (!std::filesystem::is_directory(map)) {
        std::printf("no corpus at %s; skipped\n", map.string().c_str());
        return 0;
    }
    std::vector<std::filesystem::path> bestanden;
    for (const auto& e : std::filesystem::directory_iterator(map))
        if (e.path().extension() == ".trfe" || e.path().extension() == ".trfm") bestanden.push_back(e.path());
    std::sort(bestanden.begin(), bestanden.end());

    double totaal = 0, slechtste = 0;
    int opgelost = 0, gelijk = 0;
    std::printf("%-36s %7s %9s %9s  %s\n", "puzzle", "size", "best ms", "mean ms", "result");
    for (const auto& pad : bestanden) {
        std::ifstream in(pad, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string inhoud = ss.str();

        StilScherm scherm;
        Toepassing t(scherm);
        if (LeesPuzzelTekst(t, inhoud, pad.string()) != Gelukt) {
            std::printf("%-36s could not be read\n", pad.filename().string().c_str());
            continue;
        }
        const Puzzel begin = t.puzzel;
        OplosOpties opties;
        opties.tekenen = false;
        double beste = 1e30, som = 0;
        int r = 0;
        for (int i = 0; i < herhalingen; ++i) {
            t.puzzel = begin;
            const auto a = std::chrono::steady_clock::now();
            r = PuzzelOplossen(t, opties);
            const auto b = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(b - a).count();
            beste = std::min(beste, ms);
            som += ms;
        }
        const bool zelfde = GelijkAanVoorbeeld(t.puzzel);
        opgelost += r == OplossenOpgelost;
        gelijk += zelfde;
        totaal += beste;
        slechtste = std::max(slechtste, beste);
        char maat[16];
        std::snprintf(maat, sizeof maat, "%dx%d", t.puzzel.Kolommen, t.puzzel.Rijen);
        std::printf("%-36s %7s %9.3f %9.3f  %s%s\n", pad.filename().string().c_str(), maat, beste, som / herhalingen,
                    r == OplossenOpgelost ? "solved" : "not solved", zelfde ? "" : " (board differs from example)");
    }
    std::printf("\n%zu puzzles, %d solved, %d equal to their example; total %.3f ms, slowest %.3f ms\n",
                bestanden.size(), opgelost, gelijk, totaal, slechtste);
    return 0;
}
