#include "model/Getallen.h"

#include <charconv>

namespace tr {

std::optional<int> GetalVanTekst(std::string_view tekst)
{
    if (tekst.empty() || tekst.front() < '0' || tekst.front() > '9') return std::nullopt;
    int n = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [p, fout] = std::from_chars(tekst.data(), eind, n);
    if (fout != std::errc{} || p != eind) return std::nullopt;
    return n;
}

std::vector<LijnGetal> ReeksenVan(std::span<const VakInhoud> cellen, std::vector<std::size_t>* begin)
{
    std::vector<LijnGetal> reeksen;
    for (std::size_t i = 0; i < cellen.size();) {
        const VakInhoud kleur = cellen[i];
        if (!Gekleurd(kleur)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < cellen.size() && cellen[j] == kleur) ++j;
        reeksen.push_back({kleur, static_cast<int>(j - i)});
        if (begin) begin->push_back(i);
        i = j;
    }
    return reeksen;
}

}  // namespace tr
