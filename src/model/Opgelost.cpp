/*
 * Decides in two independent ways whether a board is solved. By the clues, PlaatsVanLijn locates a
 * line's cells and boxes, the boxes are read into numbers, and these are compared with the runs
 * found in the cells. By the example, PuzzelOpgelost compares palette indices and does not look at
 * the clues.
 */
#include "model/Opgelost.h"

#include <algorithm>

namespace tr {

bool LijnKlaar(std::span<const VakInhoud> cellen, std::span<const LijnGetal> getallen)
{
    const std::vector<LijnGetal> reeksen = ReeksenVan(cellen);
    // Passing both ends makes lists of different length unequal, so a missing or extra run fails.
    return std::equal(reeksen.begin(), reeksen.end(), getallen.begin(), getallen.end());
}

LijnPlaats PlaatsVanLijn(const Puzzel& p, LijnSoort soort, int nummer)
{
    const bool compact = p.GetallenCompact;
    const auto n = static_cast<std::size_t>(nummer);
    if (soort == LijnSoort::Rijen)
        return {(n - 1) * p.Kolommen, 1, p.Kolommen, EersteBoxVanRij(p, nummer, compact),
                compact ? p.RijInfo.at(n).Aantal : std::size_t{p.MaxRij}};
    // A column steps one full row at a time: with 5 columns, column 2 visits elements 1, 6, 11,
    // while row 2 starts at 5 with step 1.
    return {n - 1, p.Kolommen, p.Rijen, EersteBoxVanKolom(p, nummer, compact),
            compact ? p.KolomInfo.at(n).Aantal : std::size_t{p.MaxKolom}};
}

std::vector<LijnGetal> GetallenVanLijn(const Puzzel& p, const LijnPlaats& l)
{
    std::vector<LijnGetal> getallen;
    for (std::size_t i = l.eersteBox; i < l.eersteBox + l.boxen && i < p.GetalVakken.size(); ++i) {
        const TGetalVak& g = p.GetalVakken[i];
        const int n = GetalVanTekst(g.Tekst).value_or(0);
        // Empty slots drop out here, so both clue layouts give the same list; a number without a
        // colour counts as A.
        if (n > 0) getallen.push_back({Gekleurd(g.Kleur) ? g.Kleur : VakInhoud::A, n});
    }
    return getallen;
}

bool LijnKlaarOpBord(const Puzzel& p, std::span<const VakInhoud> bord, LijnSoort soort, int nummer)
{
    const LijnPlaats l = PlaatsVanLijn(p, soort, nummer);
    std::vector<VakInhoud> cellen(l.lengte);
    for (std::size_t i = 0; i < l.lengte; ++i) cellen[i] = bord[l.eersteVak + i * l.stap];
    return LijnKlaar(cellen, GetallenVanLijn(p, l));
}

bool AlleLijnenKlaar(const Puzzel& p)
{
    if (p.Vakken.size() != std::size_t{p.Rijen} * p.Kolommen || p.Vakken.empty()) return false;
    std::vector<VakInhoud> bord(p.Vakken.size());
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) bord[k] = p.Vakken[k].Kleur;
    for (int r = 1; r <= p.Rijen; ++r)
        if (!LijnKlaarOpBord(p, bord, LijnSoort::Rijen, r)) return false;
    for (int k = 1; k <= p.Kolommen; ++k)
        if (!LijnKlaarOpBord(p, bord, LijnSoort::Kolommen, k)) return false;
    return true;
}

bool PuzzelOpgelost(const Puzzel& p)
{
    if (p.Voorbeeld.size() != p.Vakken.size()) return false;
    for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
        const int voorbeeld = p.Voorbeeld[i].PuzzelKleur, vak = p.Vakken[i].PuzzelKleur;
        // Where the example is white, anything but a puzzle colour will do; elsewhere the palette
        // index must match exactly.
        const bool fout = voorbeeld == PaletWit ? (vak == p.KleurA || vak == p.KleurB || vak == p.KleurC) : voorbeeld != vak;
        if (fout) return false;
    }
    return true;
}

}  // namespace tr
