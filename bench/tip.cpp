// The hint on the biggest example (80 x 80) from several board states: the
// empty board, the board after a quarter, half and nearly all of the hints
// that line logic gives have been applied. Prints the mean and worst time
// per hint in each state. Then the hint that must try out cells, on empty
// checkerboards up to 40 x 40, where no line decides anything alone: its
// time and the work it counted against its limit, and once without one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Voorbeeld.h"
#include "files/PuzzelBestand.h"
#include "solver/Tip.h"
#include "solver/Volledig.h"

namespace {

using namespace tr;
using Klok = std::chrono::steady_clock;

double Ms(Klok::time_point begin) { return std::chrono::duration<double, std::milli>(Klok::now() - begin).count(); }

const char* SoortNaam(TipSoort s)
{
    switch (s) {
    case TipSoort::MeerdereLijnen: return "a cell tried out";
    case TipSoort::Grens: return "the limit";
    case TipSoort::Zoeken: return "search needed";
    default: return "other";
    }
}

void Dambord(int zijde, bool zonderGrens = false)
{
    std::vector<std::uint8_t> beeld(static_cast<std::size_t>(zijde * zijde));
    for (int r = 0; r < zijde; ++r)
        for (int k = 0; k < zijde; ++k) beeld[static_cast<std::size_t>(r * zijde + k)] = (r + k) % 2 == 0 ? 1 : VolLeeg;
    const VolPuzzel pz = VolPuzzelUitBeeld(zijde, zijde, beeld);
    const std::vector<std::uint8_t> bord(beeld.size(), VolOnbeslist);
    TipOpties opties;
    if (zonderGrens) opties.werkLimiet = std::numeric_limits<std::uint64_t>::max();
    double slechtst = 0;
    Tip tip;
    for (int keer = 0; keer < (zonderGrens ? 1 : 3); ++keer) {
        const auto t0 = Klok::now();
        tip = ZoekTip(pz, bord, beeld, opties);
        slechtst = std::max(slechtst, Ms(t0));
    }
    std::printf("  checkerboard %dx%d%s: %s, work %llu of %llu, worst %.1f ms\n", zijde, zijde, zonderGrens ? " without a limit" : "",
                SoortNaam(tip.soort), static_cast<unsigned long long>(tip.werk), static_cast<unsigned long long>(TipWerkLimiet), slechtst);
}

}  // namespace

int main()
{
    Puzzel p;
    if (!LeesVuurtoren(p)) return 1;
    const VolPuzzel pz = VolPuzzelUitGetallen(p);
    const std::vector<std::uint8_t> oplossing = TipOplossing(p);
    std::vector<std::uint8_t> bord(oplossing.size(), VolOnbeslist);

    // Apply hints until none is left, keeping the boards on the way.
    std::vector<std::vector<std::uint8_t>> borden;
    for (Tip tip = ZoekTip(pz, bord, oplossing); tip.soort == TipSoort::Lijn; tip = ZoekTip(pz, bord, oplossing)) {
        borden.push_back(bord);
        for (const TipVak& v : tip.vakken) bord[static_cast<std::size_t>(v.vak)] = v.waarde;
    }
    const std::size_t open = static_cast<std::size_t>(std::count(bord.begin(), bord.end(), VolOnbeslist));
    std::printf("vuurtoren 80x80: %zu hints, %zu cells left open\n", borden.size(), open);
    if (borden.empty()) return 1;

    const struct {
        const char* naam;
        double deel;
    } standen[] = {{"empty", 0.0}, {"a quarter", 0.25}, {"half", 0.5}, {"nearly solved", 0.95}};
    for (const auto& s : standen) {
        const auto begin = static_cast<std::size_t>(s.deel * static_cast<double>(borden.size() - 1));
        const std::size_t eind = std::min(borden.size(), begin + 20);
        double som = 0, slechtst = 0;
        int aantal = 0;
        for (int keer = 0; keer < 5; ++keer)
            for (std::size_t i = begin; i < eind; ++i) {
                const auto t0 = Klok::now();
                const Tip tip = ZoekTip(pz, borden[i], oplossing);
                const double ms = Ms(t0);
                if (tip.soort != TipSoort::Lijn) return 1;
                som += ms;
                slechtst = std::max(slechtst, ms);
                ++aantal;
            }
        std::printf("  %-14s (hints %zu..%zu): mean %.2f ms, worst %.2f ms\n", s.naam, begin + 1, eind, som / aantal, slechtst);
    }
    std::printf("trying out, with its limit of work:\n");
    for (const int zijde : {10, 20, 30, 40}) Dambord(zijde);
    Dambord(40, true);
    return 0;
}
