#include "editing/BordContext.h"

#include <algorithm>
#include <utility>

#include "board/Tekenen.h"
#include "board/Weergave.h"

namespace tr {

// VoorbeeldWeergave: what the preview window shows.
enum : int { VoorbeeldFouten = 1, VoorbeeldHuidig = 2 };

void MarkeerBord(BordContext& c) { c.bewerking.vernieuwen.bord = true; }

void MarkeerVoorbeeld(BordContext& c, bool alleenHuidig)
{
    std::uint8_t& v = c.bewerking.vernieuwen.voorbeeld;
    v = std::max(v, alleenHuidig ? VoorbeeldAlleenHuidig : VoorbeeldHuidigOfFouten);
}

void TekenVeranderingen(BordContext& c)
{
    const Vernieuwen v = c.bewerking.vernieuwen;
    c.bewerking.vernieuwen = {};
    if (v.bord) TekenBord(c.puzzel, c.weergave, c.bord);
    const int toont = c.weergave.VoorbeeldWeergave;
    if ((v.voorbeeld >= VoorbeeldAlleenHuidig && toont == VoorbeeldHuidig) ||
        (v.voorbeeld >= VoorbeeldHuidigOfFouten && toont == VoorbeeldFouten))
        c.scherm.VernieuwVoorbeeld();
}

PopupKeuze NeemPopupKeuze(Bewerking& b) { return std::exchange(b.popupKeuze, PopupKeuze::Geen); }

}  // namespace tr
