// The generator on seeded batches: time to make a puzzle by size, colours
// and difficulty (median and worst), the share that reached the difficulty
// asked, and a check that every puzzle has exactly one solution. Then the
// settings that once ran for many minutes, now held to the bound of work:
// the time, the share of the bound used and the difficulty reached.
//
//   bench_generator [puzzles-per-set]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/Generator.h"

namespace {

using namespace tr;

// Times the puzzle generator and has the full solver confirm each result. main first passes a
// table of settings to Meet, which makes a batch per row and prints one summary line, then runs a
// few heavy seeds one by one and prints the work each used. Both parts build their options through
// Opties and add mismatches to the shared count fouten, which decides the exit status.
struct Set {
    int breedte, hoogte, kleuren, moeilijkheid, aantal;
};

int fouten = 0;

// The seed is the only thing that differs within a batch, so a puzzle reported as wrong can be
// made again from its seed and its row. Options not set here keep their defaults.
GeneratorOpties Opties(std::uint64_t zaad, const Set& s)
{
    GeneratorOpties o;
    o.zaad = zaad;
    o.breedte = s.breedte;
    o.hoogte = s.hoogte;
    o.kleuren = s.kleuren;
    o.moeilijkheid = s.moeilijkheid;
    return o;
}

// Needs s.aantal to be at least 1: the averages divide by it and the median indexes the list of
// times. Seeds run from 1000 upwards in every set, so rows differ by their settings and not by
// their seeds.
void Meet(const Set& s)
{
    std::vector<double> tijden;
    int raak = 0, pogingen = 0;
    std::array<int, 5> niveaus{};
    for (int i = 0; i < s.aantal; ++i) {
        const GeneratorOpties o = Opties(1000 + static_cast<std::uint64_t>(i), s);
        const auto begin = std::chrono::steady_clock::now();
        const Generatie g = Genereer(o);
        tijden.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        pogingen += g.pogingen;
        raak += g.uitkomst == GeneratorUitkomst::Gelukt;
        // The clamp keeps the index inside the five counters. Level 0 is counted but not printed,
        // so the four printed levels can add up to less than the batch.
        ++niveaus[static_cast<std::size_t>(std::clamp(g.moeilijkheid, 0, 4))];
        VolPuzzel p = VolPuzzelUitBeeld(g.breedte, g.hoogte, g.cellen);
        p.kleuren = g.kleuren;
        // Solving happens after the time is taken, so the check does not count towards the
        // generator's time.
        const VolResultaat r = LosVolledig(p);
        if (r.uitkomst != VolUitkomst::Uniek || r.moeilijkheid != g.moeilijkheid) {
            ++fouten;
            std::printf("  WRONG seed %llu: solver says %d, level %d; generator said level %d\n",
                        static_cast<unsigned long long>(o.zaad), static_cast<int>(r.uitkomst), r.moeilijkheid,
                        g.moeilijkheid);
        }
    }
    // Sorting puts the worst time last and the median at size / 2; with 20 times that is index 10,
    // the upper of the two middle ones.
    std::sort(tijden.begin(), tijden.end());
    std::printf("%2dx%-2d %d colour%s level %d: %3d puzzles  reached %3d%%  levels %d/%d/%d/%d  solver runs %6.1f  "
                "median %7.3f s  worst %7.3f s\n",
                s.breedte, s.hoogte, s.kleuren, s.kleuren == 1 ? " " : "s", s.moeilijkheid, s.aantal,
                100 * raak / s.aantal, niveaus[1], niveaus[2], niveaus[3], niveaus[4],
                static_cast<double>(pogingen) / s.aantal, tijden[tijden.size() / 2], tijden.back());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0 from atoi, which is raised to 1 here.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::vector<Set> sets = {
        {20, 20, 1, 1, n}, {20, 20, 1, 2, n}, {20, 20, 2, 1, n}, {20, 20, 3, 2, n},
        {30, 30, 1, 1, n}, {30, 30, 1, 2, n}, {30, 30, 2, 2, n},
        {80, 80, 1, 1, std::max(1, n / 2)}, {80, 80, 1, 2, std::max(1, n / 2)}, {80, 80, 3, 2, std::max(1, n / 4)},
        {15, 15, 1, 3, n}, {15, 15, 1, 4, n}, {20, 20, 1, 3, n}, {20, 20, 1, 4, n}, {20, 20, 2, 3, n},
        {15, 15, 3, 4, n}, {20, 20, 3, 4, n},
    };
    for (const Set& s : sets) Meet(s);

    struct Zwaar {
        std::uint64_t zaad;
        Set s;
    };
    const Zwaar zwaar[] = {{517113758, {80, 80, 1, 4, 1}}, {1, {80, 80, 3, 4, 1}}, {2, {80, 80, 3, 4, 1}},
                           {7, {30, 30, 2, 4, 1}}};
    for (const Zwaar& z : zwaar) {
        const GeneratorOpties o = Opties(z.zaad, z.s);
        const auto begin = std::chrono::steady_clock::now();
        const Generatie g = Genereer(o);
        const double tijd = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        VolPuzzel p = VolPuzzelUitBeeld(g.breedte, g.hoogte, g.cellen);
        p.kleuren = g.kleuren;
        const VolResultaat r = LosVolledig(p);
        const bool goed = r.uitkomst == VolUitkomst::Uniek && r.moeilijkheid == g.moeilijkheid;
        fouten += goed ? 0 : 1;
        std::printf("bound: %dx%d %d colour%s level %d seed %llu: %7.2f s  work %5.1f%% of %llu  level %d%s\n",
                    o.breedte, o.hoogte, o.kleuren, o.kleuren == 1 ? " " : "s", o.moeilijkheid,
                    static_cast<unsigned long long>(z.zaad), tijd, 100.0 * static_cast<double>(g.werk) / GeneratorWerk,
                    static_cast<unsigned long long>(GeneratorWerk), g.moeilijkheid, goed ? "" : "  WRONG");
        std::fflush(stdout);
    }
    std::printf("%d wrong\n", fouten);
    // A non-zero status lets a calling script notice a mismatch without reading the output.
    return fouten == 0 ? 0 : 1;
}
