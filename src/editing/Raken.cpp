/*
 * Turns picture points into cell or clue box numbers, first mapping a point on a strip kept in
 * view back to that strip's own place in the grid geometry.
 */
#include "editing/Raken.h"

#include "board/Geometrie.h"
#include "board/Indeling.h"
#include "board/Weergave.h"
#include "model/Puzzel.h"

namespace tr {

Rooster RoosterVan(const Puzzel& p, const Weergave& w) { return Rooster::Van(p, w.VakGrootte); }

// Zero, the answer for no cell, fails the first test; with 12 cells, 12 passes and 13 does not.
bool GeldigVak(const Puzzel& p, int k) { return k >= 1 && static_cast<std::size_t>(k) <= p.AantalVakken(); }
bool GeldigGetalVak(const Puzzel& p, int n) { return n >= 1 && static_cast<std::size_t>(n) <= p.AantalGetalVakken(); }

int VakOnderMuis(const Puzzel& p, Weergave& w, int x, int y)
{
    const Rooster r = RoosterVan(p, w);
    // A cell under a clue strip kept in view is covered by it.
    TerugNaarStroken(r, VasteStroken(p, w), x, y);
    w.MuisKolom = r.KolomVanX(x);
    w.MuisRij = r.RijVanY(y);
    const int vak = r.VakOnder(x, y);
    // Column and row are looked up separately, so both are cleared when they give no cell.
    if (vak == 0) {
        w.MuisKolom = 0;
        w.MuisRij = 0;
    }
    return vak;
}

int GetalVakOnderMuis(const Puzzel& p, const Weergave& w, int x, int y)
{
    const Rooster r = RoosterVan(p, w);
    TerugNaarStroken(r, VasteStroken(p, w), x, y);
    return GetalVakOnder(r, p, !p.GetallenCompact, x, y);
}

}  // namespace tr
