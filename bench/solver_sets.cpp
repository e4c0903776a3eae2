// The full solver in process on folders of puzzles, one line a puzzle: the
// verdict, nodes, probes and time; then per folder the puzzles finished
// within the limit and the median and worst time. For setting our times
// beside other solvers' (their process times) and for finding the puzzles
// that are slow.
//
//   bench_solver_sets [--limit S] [--no-probing] [--quiet] FOLDER...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "model/Puzzel.h"
#include "UitkomstNaam.h"
#include "solver/Volledig.h"

using namespace tr;
namespace fs = std::filesystem;

// Reads all arguments before any solving, so one --limit or --no-probing holds for every set,
// wherever it stands among the folders. Each path is then run as a set of its own, and the boards
// asked for with --ones come last.
int main(int argc, char** argv)
{
    double seconden = 10;
    bool proberen = true, stil = false;
    std::vector<fs::path> mappen;
    std::vector<int> enen;  // n x n boards whose every clue is one 1
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--limit") && i + 1 < argc)
            seconden = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-probing"))
            proberen = false;
        else if (!std::strcmp(argv[i], "--quiet"))
            stil = true;
        else if (!std::strcmp(argv[i], "--ones") && i + 1 < argc)
            enen.push_back(std::atoi(argv[++i]));
        else
            mappen.emplace_back(argv[i]);
    }
    int fout = 0;
    for (const fs::path& map : mappen) {
        std::vector<fs::path> paden;
        std::error_code ec;
        // A path that is no folder is taken as a single puzzle file. The error_code overload keeps
        // a path that does not exist from throwing here; it goes on to LeesBestand like any other
        // file.
        if (fs::is_directory(map, ec)) {
            for (const auto& e : fs::directory_iterator(map))
                if (e.path().extension() == ".trfe" || e.path().extension() == ".trfm") paden.push_back(e.path());
        } else {
            paden.push_back(map);
        }
        // The order of a directory_iterator is unspecified, so sorting keeps the output lines of
        // two runs comparable.
        std::sort(paden.begin(), paden.end());
        std::vector<double> tijden;
        int klaar = 0;
        for (const fs::path& pad : paden) {
            std::string inhoud;
            // A file that cannot be read or parsed leaves no time behind, so it counts in neither
            // number of "finished" below.
            if (!LeesBestand(pad.string(), inhoud).Gelukt()) continue;
            Puzzel p;
            if (LeesPuzzelInhoud(p, inhoud) != 0) continue;
            const VolPuzzel vp = VolPuzzelUitGetallen(p);
            VolOpties o;
            o.proberen = proberen;
            // Multiplied before the cast, so fractions of a second survive: --limit 0.25 gives 250
            // ms.
            o.tijdslimiet = std::chrono::milliseconds(static_cast<long long>(seconden * 1000));
            const VolResultaat r = LosVolledig(vp, o);
            // Counts solutions, not puzzles: a puzzle with two bad solutions adds two.
            for (const auto& opl : r.oplossingen)
                if (!VoldoetAanGetallen(vp, opl)) ++fout;
            tijden.push_back(r.tijdMs);
            // Any outcome but a stop counts as finished, also the proof that there is no solution.
            klaar += r.uitkomst != VolUitkomst::Gestopt;
            if (!stil)
                std::printf("%-40s %3dx%-3d %-8s level %d nodes %9llu probes %10llu %10.1f ms\n",
                            pad.filename().string().c_str(), vp.breedte, vp.hoogte, UitkomstNaam(r.uitkomst), r.moeilijkheid,
                            static_cast<unsigned long long>(r.knopen), static_cast<unsigned long long>(r.proeven), r.tijdMs);
            std::fflush(stdout);
        }
        // Without times there is no s[0] or s.back() to read, so an empty set prints no summary.
        if (tijden.empty()) continue;
        std::vector<double> s = tijden;
        std::sort(s.begin(), s.end());
        double som = 0;
        for (double t : s) som += t;
        // For an even number of times the median is the upper of the middle two: with 4 times it
        // is s[2], the third smallest.
        std::printf("== %-30s %3d/%-3zu finished  median %9.1f ms  total %10.1f ms  worst %10.1f ms\n",
                    map.filename().string().c_str(), klaar, s.size(), s[s.size() / 2], som, s.back());
        std::fflush(stdout);
    }
    for (int n : enen) {
        VolPuzzel vp;
        vp.breedte = vp.hoogte = n;
        // One block of one cell in every row and column, so each way to pair rows with columns is
        // a solution: 6 of them for n = 3. These runs are only printed and do not touch the exit
        // code.
        vp.rijen.assign(static_cast<std::size_t>(n), {{1, 1}});
        vp.kolommen = vp.rijen;
        VolOpties o;
        o.proberen = proberen;
        o.tijdslimiet = std::chrono::milliseconds(static_cast<long long>(seconden * 1000));
        const VolResultaat r = LosVolledig(vp, o);
        std::printf("ones %dx%d %-8s nodes %9llu probes %10llu %10.1f ms\n", n, n, UitkomstNaam(r.uitkomst),
                    static_cast<unsigned long long>(r.knopen), static_cast<unsigned long long>(r.proeven), r.tijdMs);
    }
    if (fout) std::printf("%d solutions that break a clue\n", fout);
    return fout == 0 ? 0 : 1;
}
