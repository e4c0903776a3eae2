/*
 * Turns clue text into a number by strict parsing, and a line's cells into coloured runs through
 * VoorElkeReeks.
 */
#include "model/Getallen.h"

#include <charconv>

namespace tr {

std::optional<int> GetalVanTekst(std::string_view tekst)
{
    // from_chars itself would take a leading minus, so "-3" has to be stopped here.
    if (tekst.empty() || tekst.front() < '0' || tekst.front() > '9') return std::nullopt;
    int n = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [p, fout] = std::from_chars(tekst.data(), eind, n);
    // "12a" stops before the end; a number too large for int sets fout.
    if (fout != std::errc{} || p != eind) return std::nullopt;
    return n;
}

std::vector<LijnGetal> ReeksenVan(std::span<const VakInhoud> cellen, std::vector<std::size_t>* begin)
{
    std::vector<LijnGetal> reeksen;
    VoorElkeReeks(
        static_cast<int>(cellen.size()), [&](int i) { return Nummer(cellen[static_cast<std::size_t>(i)]); },
        [&](int kleur, int start, int lengte) {
            reeksen.push_back({VakInhoudVan(kleur), lengte});
            // Appends without clearing: indices match the result's only if the list came in empty.
            if (begin) begin->push_back(static_cast<std::size_t>(start));
        });
    return reeksen;
}

}  // namespace tr
