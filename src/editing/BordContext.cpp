/*
 * Turns changed rows, columns and cells into pixel rectangles and marks them in the display state,
 * without painting. TekenVeranderingen then paints what was marked and has the preview repainted
 * if the requested level suits the view it shows. Rules can therefore mark several times in one
 * event and still paint once.
 */
#include "editing/BordContext.h"

#include <algorithm>
#include <utility>

#include "board/BordScherm.h"
#include "board/Geometrie.h"
#include "board/Vernieuwen.h"
#include "board/Weergave.h"

namespace tr {

void MarkeerBord(BordContext& c) { MarkeerBord(c.weergave); }

namespace {

void Markeer(BordContext& c, const DoekVlak& v) { MarkeerVlak(c.weergave, v); }

}  // namespace

// The bands reach two pixels past the line on both sides, over the widest
// frame drawn around it.
void MarkeerRij(BordContext& c, int rij)
{
    // A hover row of 0 means no frame, so callers may pass one here without testing it.
    if (rij < 1 || rij > c.puzzel.Rijen) return;
    const Rooster r = Rooster::Van(c.puzzel, c.weergave.VakGrootte);
    Markeer(c, {0, r.RijY(rij) - 2, c.weergave.PuzzelBreedte, r.RijY(rij) + r.S + 2});
}

void MarkeerKolom(BordContext& c, int kolom)
{
    if (kolom < 1 || kolom > c.puzzel.Kolommen) return;
    const Rooster r = Rooster::Van(c.puzzel, c.weergave.VakGrootte);
    Markeer(c, {r.KolomX(kolom) - 2, 0, r.KolomX(kolom) + r.S + 2, c.weergave.PuzzelHoogte});
}

void MarkeerVakken(BordContext& c, int a, int b)
{
    const int C = c.puzzel.Kolommen;
    if (C == 0 || a < 1 || b < 1) return;
    const Rooster r = Rooster::Van(c.puzzel, c.weergave.VakGrootte);
    // Cells count from 1 along the rows. With 10 columns, cells 14 and 32 are row 2, column 4 and
    // row 4, column 2; neither is a top left corner, so each axis takes its own minimum and
    // maximum.
    const int r1 = (a - 1) / C + 1, k1 = (a - 1) % C + 1, r2 = (b - 1) / C + 1, k2 = (b - 1) % C + 1;
    Markeer(c, {r.KolomX(std::min(k1, k2)) - 2, r.RijY(std::min(r1, r2)) - 2, r.KolomX(std::max(k1, k2)) + r.S + 2,
                r.RijY(std::max(r1, r2)) + r.S + 2});
}

void MarkeerMuisKader(BordContext& c, int rij, int kolom)
{
    const Weergave& w = c.weergave;
    // The new and the old row are both marked, one to gain its frame and one to lose it.
    if (rij != w.MuisRij) {
        MarkeerRij(c, rij);
        MarkeerRij(c, w.MuisRij);
    }
    if (kolom != w.MuisKolom) {
        MarkeerKolom(c, kolom);
        MarkeerKolom(c, w.MuisKolom);
    }
}

void MarkeerVoorbeeld(BordContext& c, bool alleenHuidig)
{
    std::uint8_t& v = c.weergave.vernieuwen.voorbeeld;
    // A narrower request after a wider one leaves the wider one standing.
    v = std::max(v, alleenHuidig ? VoorbeeldAlleenHuidig : VoorbeeldHuidigOfFouten);
}

void TekenVeranderingen(BordContext& c)
{
    const Vernieuwen v = TekenGemarkeerdBord(c.puzzel, c.weergave, c.bord);
    // The one place that decides whether the preview follows the board: the
    // errors view only when the change asked for it.
    const VoorbeeldStand toont = c.weergave.VoorbeeldWeergave;
    if ((v.voorbeeld >= VoorbeeldAlleenHuidig && toont == VoorbeeldStand::Huidig) ||
        (v.voorbeeld >= VoorbeeldHuidigOfFouten && toont == VoorbeeldStand::Fouten))
        c.scherm.VernieuwVoorbeeld();
}

PopupKeuze NeemPopupKeuze(Bewerking& b) { return std::exchange(b.popupKeuze, PopupKeuze::Geen); }

}  // namespace tr
