/*
 * Creates, clears and numbers the lists of a puzzle and finds where a line's clue boxes begin.
 * Sizes come from the dimensions and maxima in the puzzle, so those must be set before a list is
 * made. In both clue layouts all row boxes precede the column boxes.
 */
#include "model/Puzzel.h"

namespace tr {

void MaakVakken(Puzzel& p)
{
    p.Vakken.assign(static_cast<std::size_t>(p.Kolommen) * p.Rijen, TVak{});
}

void WisVakken(Puzzel& p)
{
    p.Vakken.clear();
    p.Vakken.shrink_to_fit();
}

void MaakGetalVakken(Puzzel& p)
{
    const std::size_t aantal = static_cast<std::size_t>(p.Kolommen) * p.MaxKolom +
                               static_cast<std::size_t>(p.Rijen) * p.MaxRij;
    // Clearing first makes resize build every box anew; otherwise the boxes already there would
    // keep their text and colours.
    p.GetalVakken.clear();
    p.GetalVakken.resize(aantal);
    p.GetallenCompact = false;
    for (std::size_t i = 0; i < aantal; ++i) p.GetalVakken[i].Nummer = static_cast<std::uint16_t>(i + 1);
}

void WisGetalVakken(Puzzel& p)
{
    p.GetalVakken.clear();
    p.GetalVakken.shrink_to_fit();
    p.GetallenCompact = false;
}

void NummerGetalVakken(Puzzel& p)
{
    const std::size_t n = p.GetalVakken.size();
    // Uses one box per line: with 3 rows, boxes 0 to 2 get the row numbers and column 1 starts at
    // box 3. A shorter list simply ends the numbering.
    for (int r = 1; r <= p.Rijen && static_cast<std::size_t>(r) <= n; ++r)
        p.GetalVakken[static_cast<std::size_t>(r - 1)].Tekst = std::to_string(r);
    for (int c = 1; c <= p.Kolommen; ++c) {
        const std::size_t i = static_cast<std::size_t>(p.Rijen + c - 1);
        if (i >= n) break;
        p.GetalVakken[i].Tekst = std::to_string(c);
    }
}

void MaakVoorbeeld(Puzzel& p)
{
    p.Voorbeeld.assign(static_cast<std::size_t>(p.Kolommen) * p.Rijen, TVoorbeeldVak{});
}

void WisVoorbeeld(Puzzel& p)
{
    p.Voorbeeld.clear();
    p.Voorbeeld.shrink_to_fit();
}

// k counts from 1; 0 makes at() throw.
VakInhoud KleurVanVak(const Puzzel& p, std::size_t k) { return p.Vak(k).Kleur; }

std::size_t EersteBoxVanRij(const Puzzel& p, int rij, bool compact)
{
    if (!compact) return static_cast<std::size_t>(rij - 1) * p.MaxRij;
    std::size_t n = 0;
    // With row counts 2, 1, 3, row 3 starts at box 3. The counts must match the list as it was
    // built.
    for (int r = 1; r < rij; ++r) n += p.RijInfo[static_cast<std::size_t>(r)].Aantal;
    return n;
}

std::size_t EersteBoxVanKolom(const Puzzel& p, int kolom, bool compact)
{
    if (!compact)
        return static_cast<std::size_t>(p.Rijen) * p.MaxRij + static_cast<std::size_t>(kolom - 1) * p.MaxKolom;
    // Asking for the row after the last gives the total of all row boxes, which is where the
    // columns begin.
    std::size_t n = EersteBoxVanRij(p, p.Rijen + 1, true);
    for (int c = 1; c < kolom; ++c) n += p.KolomInfo[static_cast<std::size_t>(c)].Aantal;
    return n;
}

}  // namespace tr
