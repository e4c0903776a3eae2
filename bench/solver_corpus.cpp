// Solves every puzzle of the shared corpus headless and prints the time per
// puzzle (the best of several runs), the total, and how many were solved
// with exactly their example picture. Then a fixed set of random puzzles of
// two and three colours, 20 to 80 cells a side, each solved with the steps of
// the passes alone (strict) and with the final phase of complete line logic:
// time and cells decided.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "state/Toepassing.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "state/StilScherm.h"
#include "commands/Oplossen.h"

namespace {

using namespace tr;

// A dot on the board matches a white example cell; any other value must be equal. A cell still Wit
// on the board also matches a white example cell, so true does not mean that Beslist would count
// every cell.
bool GelijkAanVoorbeeld(const Puzzel& p)
{
    // The sizes must agree before one index can walk both arrays.
    if (!p.VoorbeeldAanwezig || p.Voorbeeld.size() != p.Vakken.size()) return false;
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const VakInhoud v = p.Vakken[k].Kleur, w = p.Voorbeeld[k].Kleur;
        if (v == VakInhoud::Stip ? w != VakInhoud::Wit : v != w) return false;
    }
    return true;
}

// The runs of a line of letters (A, B, C; '.' empty) as clue lines.
std::vector<std::string> Getallen(const std::string& lijn)
{
    std::vector<std::string> uit;
    // The loop has no step of its own: i jumps to j, the end of the run. "AAB..A" gives A2, B1 and
    // A1; runs of different letters stay apart even when they touch, and an empty line gives no
    // clues.
    for (std::size_t i = 0; i < lijn.size();) {
        std::size_t j = i;
        while (j < lijn.size() && lijn[j] == lijn[i]) ++j;
        if (lijn[i] != '.') uit.push_back(lijn[i] + std::to_string(j - i));
        i = j;
    }
    return uit;
}

// A random picture as a puzzle file with its clues and example, or empty
// when a line would get more than 20 numbers. The picture is made of
// blocks of a few cells (so that long lines keep to 20 numbers), with now
// and then a cell changed.
std::string WillekeurigePuzzel(std::mt19937& rng, int rijen, int kolommen, int kleuren, double dichtheid)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // Blocks are 2 to 5 cells high and wide, drawn once for the whole picture.
    const int bh = 2 + static_cast<int>(rng() % 4), bw = 2 + static_cast<int>(rng() % 4);
    // The extra row and column of blocks covers a remainder: 20 rows in blocks of 3 need index 19
    // / 3 = 6, so 20 / 3 + 1 = 7 block rows. When the size divides evenly, the last one goes
    // unused.
    std::vector<std::string> blokken(static_cast<std::size_t>(rijen / bh + 1), std::string(static_cast<std::size_t>(kolommen / bw + 1), '.'));
    for (auto& r : blokken)
        for (auto& c : r)
            if (u(rng) < dichtheid) c = static_cast<char>('A' + rng() % static_cast<unsigned>(kleuren));
    std::vector<std::string> plaatje(static_cast<std::size_t>(rijen), std::string(static_cast<std::size_t>(kolommen), '.'));
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c) {
            char& v = plaatje[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            v = blokken[static_cast<std::size_t>(r / bh)][static_cast<std::size_t>(c / bw)];
            // About 2 cells in 100 are drawn anew: half of those become empty, the rest get a
            // random letter, possibly the one they had.
            if (u(rng) < 0.02) v = u(rng) < 0.5 ? '.' : static_cast<char>('A' + rng() % static_cast<unsigned>(kleuren));
        }
    // Rows go in first, then columns; the [Numbers] section is written in that order.
    std::vector<std::vector<std::string>> lijnen;
    for (const auto& r : plaatje) lijnen.push_back(Getallen(r));
    for (int c = 0; c < kolommen; ++c) {
        std::string kolom;
        for (const auto& r : plaatje) kolom += r[static_cast<std::size_t>(c)];
        lijnen.push_back(Getallen(kolom));
    }
    // With two colours the letters stop at B, and ColourC is written as -1.
    std::string f = "Version=01\nPuzzleEmpty=true\nExample=true\nColourA=0\nColourB=249\nColourC=";
    f += kleuren == 3 ? "5" : "-1";
    f += "\nRow=" + std::to_string(rijen) + "\nColumn=" + std::to_string(kolommen) + "\n[Numbers]\n";
    for (const auto& l : lijnen) {
        // One line over the limit rejects the whole picture; the caller recognises that by the
        // empty string and draws another.
        if (l.size() > static_cast<std::size_t>(MaxGetallen)) return {};
        for (const auto& g : l) f += g + "\n";
        // Written after every line, also one without runs, so there are rijen + kolommen of these
        // marks.
        f += "R\n";
    }
    f += "[Example]\n";
    // One letter per line, row by row, with W for an empty cell.
    for (const auto& r : plaatje)
        for (char c : r) f += std::string(1, c == '.' ? 'W' : c) + "\n";
    return f;
}

// Counts every cell that is not Wit, so dots count as decided too.
int Beslist(const Puzzel& p)
{
    int n = 0;
    for (const auto& v : p.Vakken) n += v.Kleur != VakInhoud::Wit;
    return n;
}

// Solves each puzzle in both modes from the same starting board. In all arrays of two, index 0 is
// the run with the final phase and index 1 the strict one. The repeat count must be at least 1,
// otherwise the best time stays at its starting value; main passes no less.
void WillekeurigePuzzels(int herhalingen)
{
    struct Uitkomst {
        double ms = 0;
        int beslist = 0;
        bool opgelost = false;
    };
    // A fixed seed gives the same number sequence on each run, so timings can be compared between
    // builds that use the same standard library.
    std::mt19937 rng(20240607);
    const int aantal = 200;
    double tijd[2] = {0, 0}, traagsteVol80 = 0;
    long beslist[2] = {0, 0}, vakken = 0;
    int opgelost[2] = {0, 0}, meer = 0, vol80 = 0;
    std::printf("\n%d random puzzles of 2 and 3 colours, 20 to 80 cells a side (best of %d runs each)\n", aantal,
                herhalingen);
    // i goes up only once a picture is accepted, so a rejected one is retried for the same i, with
    // the same colours and size class but fresh random numbers.
    for (int i = 0; i < aantal;) {
        // Both sizes are drawn even when an 80 x 80 puzzle ignores them; leaving that out would
        // shift the random sequence and change the puzzles that follow.
        const int rijen = 20 + static_cast<int>(rng() % 61), kolommen = 20 + static_cast<int>(rng() % 61);
        // Even i gives two colours and odd i three. The 80 x 80 puzzles fall on multiples of 4, so
        // they all have two.
        const int kleuren = 2 + i % 2;
        const double dichtheid = 0.45 + 0.25 * std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        // Every fourth puzzle is 80 x 80.
        const bool groot = i % 4 == 0;
        const std::string bestand =
            WillekeurigePuzzel(rng, groot ? 80 : rijen, groot ? 80 : kolommen, kleuren, dichtheid);
        if (bestand.empty()) continue;
        ++i;
        StilScherm scherm;
        Toepassing t(scherm);
        if (LeesPuzzelTekst(t, bestand, "willekeurig.trfe") != Verloop::Gelukt) {
            std::printf("puzzle %d could not be read\n", i);
            continue;
        }
        // The board as read, copied back before each run because solving changes t.puzzel. The
        // copying stays outside the timed part.
        const Puzzel begin = t.puzzel;
        Uitkomst uit[2];
        for (int strikt = 0; strikt < 2; ++strikt) {
            OplosOpties opties;
            opties.tekenen = false;
            opties.strict = strikt == 1;
            double beste = 1e30;
            for (int h = 0; h < herhalingen; ++h) {
                t.puzzel = begin;
                const auto a = std::chrono::steady_clock::now();
                const auto r = PuzzelOplossen(t, opties);
                const auto b = std::chrono::steady_clock::now();
                beste = std::min(beste, std::chrono::duration<double, std::milli>(b - a).count());
                uit[strikt].opgelost = r == OplosUitkomst::Opgelost;
            }
            uit[strikt].ms = beste;
            // Reads the board that the last repeat left behind; the next mode overwrites it.
            uit[strikt].beslist = Beslist(t.puzzel);
        }
        // Counted once per puzzle, as the shared divisor for the decided cells of both modes.
        vakken += static_cast<long>(t.puzzel.Vakken.size());
        for (int k = 0; k < 2; ++k) {
            tijd[k] += uit[k].ms;
            beslist[k] += uit[k].beslist;
            opgelost[k] += uit[k].opgelost;
        }
        // Compares the number of decided cells, not which cells they are.
        meer += uit[0].beslist > uit[1].beslist;
        // Only 80 x 80 puzzles solved with the final phase count here, so unsolved ones do not
        // affect the slowest time.
        if (groot && uit[0].opgelost) {
            ++vol80;
            traagsteVol80 = std::max(traagsteVol80, uit[0].ms);
        }
    }
    std::printf("%-30s %12s %12s\n", "", "final phase", "strict");
    std::printf("%-30s %12.1f %12.1f\n", "total ms", tijd[0], tijd[1]);
    std::printf("%-30s %12d %12d\n", "solved", opgelost[0], opgelost[1]);
    std::printf("%-30s %11.1f%% %11.1f%%\n", "cells decided", 100.0 * static_cast<double>(beslist[0]) / static_cast<double>(vakken),
                100.0 * static_cast<double>(beslist[1]) / static_cast<double>(vakken));
    std::printf("%d puzzles gained cells from the final phase; %d of the 80 x 80 puzzles are solved by line logic, "
                "the slowest in %.3f ms\n",
                meer, vol80, traagsteVol80);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path map =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(TR_SOURCE_DIR) / ".." / "shared" / "corpus";
    // Text that is not a number reads as 0 and is raised to 1, so the loops below run at least
    // once and the mean never divides by zero.
    const int herhalingen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    // A missing corpus is not a failure: the random puzzles still run and the exit status is 0.
    if (!std::filesystem::is_directory(map)) {
        std::printf("no corpus at %s; skipped\n", map.string().c_str());
        WillekeurigePuzzels(std::max(1, herhalingen / 3));
        return 0;
    }
    std::vector<std::filesystem::path> bestanden;
    for (const auto& e : std::filesystem::directory_iterator(map))
        if (e.path().extension() == ".trfe" || e.path().extension() == ".trfm") bestanden.push_back(e.path());
    // A directory iterator gives no fixed order; sorting keeps the table the same from run to run.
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
        if (LeesPuzzelTekst(t, inhoud, pad.string()) != Verloop::Gelukt) {
            std::printf("%-36s could not be read\n", pad.filename().string().c_str());
            continue;
        }
        const Puzzel begin = t.puzzel;
        OplosOpties opties;
        opties.tekenen = false;
        double beste = 1e30, som = 0;
        OplosUitkomst r = OplosUitkomst::Geweigerd;
        for (int i = 0; i < herhalingen; ++i) {
            // Each repeat must start from the unsolved board, or later runs would time a board
            // that is already filled in.
            t.puzzel = begin;
            const auto a = std::chrono::steady_clock::now();
            r = PuzzelOplossen(t, opties);
            const auto b = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(b - a).count();
            beste = std::min(beste, ms);
            som += ms;
        }
        // Checks the board of the last repeat, and does so apart from r: a puzzle can be reported
        // as not solved and still match its example where white cells were left open.
        const bool zelfde = GelijkAanVoorbeeld(t.puzzel);
        opgelost += r == OplosUitkomst::Opgelost;
        gelijk += zelfde;
        // The total adds up the best times, not the means, and the slowest puzzle is chosen by its
        // best time too.
        totaal += beste;
        slechtste = std::max(slechtste, beste);
        char maat[16];
        std::snprintf(maat, sizeof maat, "%dx%d", t.puzzel.Kolommen, t.puzzel.Rijen);
        std::printf("%-36s %7s %9.3f %9.3f  %s%s\n", pad.filename().string().c_str(), maat, beste, som / herhalingen,
                    r == OplosUitkomst::Opgelost ? "solved" : "not solved", zelfde ? "" : " (board differs from example)");
    }
    std::printf("\n%zu puzzles, %d solved, %d equal to their example; total %.3f ms, slowest %.3f ms\n",
                bestanden.size(), opgelost, gelijk, totaal, slechtste);
    // The random set gets a third of the repeats, at least 1: the default 7 gives 2.
    WillekeurigePuzzels(std::max(1, herhalingen / 3));
    return 0;
}
