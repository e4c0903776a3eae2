#include "files/PuzzelSleutel.h"

#include "solver/Volledig.h"

namespace tr {

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash)
{
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string PuzzelSleutel(const Puzzel& p)
{
    // The clues as the full solver reads them: every layout of the clue list
    // (compact or with all slots) and every reader come down to the same lines.
    const VolPuzzel v = VolPuzzelUitGetallen(p);
    const std::uint8_t palet[3] = {p.KleurA, p.KleurB, p.KleurC};
    // A plain text with separators, so that no two puzzles give one text.
    std::string tekst = "1:" + std::to_string(v.breedte) + "x" + std::to_string(v.hoogte) + ":";
    for (int k = 0; k < v.kleuren && k < 3; ++k) tekst += std::to_string(palet[k]) + ",";
    auto lijnen = [&](const std::vector<VolLijnGetallen>& alle, char soort) {
        for (const VolLijnGetallen& lijn : alle) {
            tekst += soort;
            for (const auto& g : lijn) tekst += std::to_string(g.lengte) + "." + std::to_string(g.kleur) + " ";
        }
    };
    lijnen(v.rijen, 'r');
    lijnen(v.kolommen, 'k');
    static constexpr char hex[] = "0123456789abcdef";
    std::uint64_t h = Fnv1a64(tekst);
    std::string uit(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) uit[static_cast<std::size_t>(i)] = hex[h & 0xf];
    return uit;
}

}  // namespace tr
