#pragma once
// Within the hint: the board's cells as masks of the contents they may still
// hold, shared by the line rules and by trying out; and trying out itself,
// for when no line alone decides a cell.

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/Kern.h"
#include "solver/Tip.h"

namespace tr {

// A cell as a mask: bit k set while content k (0 empty, 1..3 a colour) may
// still be there; a board cell not known yet may hold any of the puzzle's.
inline std::uint8_t Masker(std::uint8_t cel, int kleuren)
{
    return cel == VolOnbeslist ? AlleInhouden(kleuren) : Bit(cel);
}

inline bool Onbekend(std::uint8_t cel) { return cel == VolOnbeslist; }

// The line's number l (rows first, then columns) as the hint names it.
inline void ZetLijn(Tip& tip, int l, int H)
{
    tip.lijnSoort = l < H ? LijnSoort::Rijen : LijnSoort::Kolommen;
    tip.lijn = l < H ? l : l - H;
}

// No line alone decides a cell: try out the contents of undecided cells, each
// followed by line logic over the board, until one content is left for a cell.
// Within opties.werkLimiet; the hint's werk is what it took.
Tip Proberen(const VolPuzzel& pz, const std::vector<std::uint8_t>& bord, const TipOpties& opties);

}  // namespace tr
