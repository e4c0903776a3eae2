/*
 * Gathers repaint requests in the Weergave until one call paints them, a full repaint taking
 * precedence over separate parts.
 */
#include "board/Vernieuwen.h"

#include <utility>

#include "board/BordScherm.h"
#include "board/LijnControle.h"
#include "board/Tekenen.h"
#include "board/Weergave.h"

namespace tr {

void MarkeerBord(Weergave& w)
{
    w.vernieuwen.bord = true;
    w.vernieuwen.vlakken.clear();
}

void MarkeerVlak(Weergave& w, const DoekVlak& v)
{
    if (!w.vernieuwen.bord) w.vernieuwen.vlakken.push_back(v);
}

void TekenBordNu(const Puzzel& p, Weergave& w, BordScherm& s)
{
    // Runs before the marks are cleared, since the full paint covers any it adds.
    WerkLijnControleBij(p, w);
    w.vernieuwen.bord = false;
    w.vernieuwen.vlakken.clear();
    TekenBord(p, w, s);
}

Vernieuwen TekenGemarkeerdBord(const Puzzel& p, Weergave& w, BordScherm& s)
{
    // A change of the board may change which lines are red, and marks them.
    if (w.vernieuwen.bord || !w.vernieuwen.vlakken.empty()) WerkLijnControleBij(p, w);
    // Taken after the line check, so its marks are included, and returned to tell the caller what
    // was painted.
    Vernieuwen v = std::exchange(w.vernieuwen, {});
    if (v.bord)
        TekenBord(p, w, s);
    else if (!v.vlakken.empty())
        s.HertekenVlakken(p, w, v.vlakken);
    return v;
}

}  // namespace tr
