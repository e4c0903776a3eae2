// The full solver on small puzzles made from the fuzzer's bytes: every
// outcome must agree with counting the solutions by brute force, and every
// solution it reports must satisfy the clues. A first byte with its high bit
// set makes a tall board of one to three columns instead, whose columns can
// hold more numbers than the line solver's tables; it is counted row by row. Run again with a small limit
// of work, it never passes the limit and answers as without one, or says
// it did not decide, with only cells every solution has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "solver/BruteKracht.h"
#include "solver/Volledig.h"

namespace {

using namespace tr;

// The solutions of the puzzle, found by trying every picture.
std::vector<std::vector<std::uint8_t>> AlleOplossingen(const VolPuzzel& p)
{
    const int vakken = p.breedte * p.hoogte;
    const int inhouden = p.kleuren + 1;
    std::vector<std::uint8_t> beeld(static_cast<std::size_t>(vakken), 0);
    std::vector<std::vector<std::uint8_t>> gevonden;
    while (true) {
        if (VoldoetAanGetallen(p, beeld)) gevonden.push_back(beeld);
        int i = 0;
        while (i < vakken && ++beeld[static_cast<std::size_t>(i)] == inhouden) beeld[static_cast<std::size_t>(i++)] = 0;
        if (i == vakken) return gevonden;
    }
}

// A tall board: columns of 21 to 52 cells, each cell a byte of the input
// (the content of the cell above when the bytes run out).
int Hoog(const std::uint8_t* data, std::size_t size)
{
    const int breedte = 1 + data[0] % 3, hoogte = 21 + data[1] % 32, kleuren = 1 + data[2] % 3;
    std::vector<std::uint8_t> beeld(static_cast<std::size_t>(breedte * hoogte), 0);
    for (std::size_t i = 0; i < beeld.size(); ++i)
        beeld[i] = 3 + i < size ? static_cast<std::uint8_t>(data[3 + i] % (kleuren + 1)) : i >= static_cast<std::size_t>(breedte) ? beeld[i - static_cast<std::size_t>(breedte)] : 0;
    VolPuzzel p = VolPuzzelUitBeeld(breedte, hoogte, beeld);
    p.kleuren = kleuren;
    const std::size_t extra = 3 + beeld.size();
    if (extra + 1 < size) {
        auto& lijn = p.kolommen[data[extra] % p.kolommen.size()];
        if (!lijn.empty()) lijn[data[extra + 1] % lijn.size()].lengte = 1 + data[extra + 1] % 3;
    }
    const VolResultaat r = LosVolledig(p);
    for (const auto& oplossing : r.oplossingen)
        if (!VoldoetAanGetallen(p, oplossing)) std::abort();
    BruteKracht bk(p);
    const int aantal = bk.Tel();
    const bool klopt = (aantal == 0 && r.uitkomst == VolUitkomst::Geen) ||
                       (aantal == 1 && r.uitkomst == VolUitkomst::Uniek && r.oplossingen.size() == 1) ||
                       (aantal == 2 && r.uitkomst == VolUitkomst::Meerdere && r.oplossingen.size() == 2 &&
                        r.oplossingen[0] != r.oplossingen[1]);
    if (!klopt) std::abort();
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    if (data[0] & 0x80) return Hoog(data, size);
    const int breedte = 1 + data[0] % 4, hoogte = 1 + data[1] % 4, kleuren = 1 + data[2] % 3;
    // Up to 3^16 pictures at 4 x 4 with three colours would be slow: keep the count small.
    int beelden = 1;
    for (int i = 0; i < breedte * hoogte && beelden <= 70000; ++i) beelden *= kleuren + 1;
    if (beelden > 70000) return 0;
    std::vector<std::uint8_t> beeld(static_cast<std::size_t>(breedte * hoogte), 0);
    for (std::size_t i = 0; i < beeld.size(); ++i)
        beeld[i] = 3 + i < size ? static_cast<std::uint8_t>(data[3 + i] % (kleuren + 1)) : 0;
    VolPuzzel p = VolPuzzelUitBeeld(breedte, hoogte, beeld);
    p.kleuren = kleuren;
    // A byte past the picture changes one clue, so that contradictions come up too.
    const std::size_t extra = 3 + beeld.size();
    if (extra + 1 < size && !p.rijen.empty()) {
        auto& lijn = p.rijen[data[extra] % p.rijen.size()];
        if (!lijn.empty()) lijn.front().lengte = 1 + data[extra + 1] % breedte;
    }
    const VolResultaat r = LosVolledig(p);
    for (const auto& oplossing : r.oplossingen)
        if (!VoldoetAanGetallen(p, oplossing)) std::abort();
    const auto alle = AlleOplossingen(p);
    const int aantal = static_cast<int>(std::min<std::size_t>(alle.size(), 2));
    const bool klopt = (aantal == 0 && r.uitkomst == VolUitkomst::Geen) ||
                       (aantal == 1 && r.uitkomst == VolUitkomst::Uniek) ||
                       (aantal == 2 && r.uitkomst == VolUitkomst::Meerdere && r.oplossingen.size() == 2 &&
                        r.oplossingen[0] != r.oplossingen[1]);
    if (!klopt) std::abort();

    // Restarts of the search with the other branch rule (puzzles with colours),
    // forced by a tiny budget, keep the verdict exact.
    VolOpties h;
    h.herstartWerk = 1 + data[size - 1] % 64;
    const VolResultaat hr = LosVolledig(p, h);
    if (hr.uitkomst != r.uitkomst) std::abort();
    for (const auto& oplossing : hr.oplossingen)
        if (!VoldoetAanGetallen(p, oplossing)) std::abort();
    if (hr.uitkomst == VolUitkomst::Meerdere && (hr.oplossingen.size() != 2 || hr.oplossingen[0] == hr.oplossingen[1]))
        std::abort();

    // The last byte picks a limit from one line's work to the whole run's.
    VolOpties o;
    o.werkLimiet = 1 + static_cast<std::uint64_t>(data[size - 1]) * (r.werk + 1) / 255;
    const VolResultaat b = LosVolledig(p, o);
    if (b.werk > o.werkLimiet) std::abort();
    for (const auto& oplossing : b.oplossingen)
        if (!VoldoetAanGetallen(p, oplossing)) std::abort();
    if (o.werkLimiet >= r.werk) {
        if (b.uitkomst != r.uitkomst || b.oplossingen != r.oplossingen || b.werk != r.werk) std::abort();
        return 0;
    }
    if (b.uitkomst != VolUitkomst::Gestopt || b.oplossingen.size() > 1) std::abort();
    if (b.bord.size() != beeld.size()) std::abort();
    for (std::size_t v = 0; v < b.bord.size(); ++v)
        for (const auto& oplossing : alle)
            if (b.bord[v] != VolOnbeslist && b.bord[v] != oplossing[v]) std::abort();
    return 0;
}
