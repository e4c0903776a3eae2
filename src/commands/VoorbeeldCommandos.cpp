/*
 * Switches the preview window between the solution, the current board and the errors.
 * VoorbeeldWeergave holds the view and is set before each ToonVoorbeeld, and the solution button
 * is on only with the solution view.
 */
#include "commands/VoorbeeldCommandos.h"

#include "board/Voorbeeld.h"
#include "state/Toepassing.h"

namespace tr {

void VoorbeeldGesloten(Toepassing& t)
{
    t.weergave.VoorbeeldWeergave = VoorbeeldDicht;
    t.scherm.ZetOplossingKnop(false);
}

void SluitVoorbeeldVenster(Toepassing& t)
{
    // The state is reset even when no window shows; doing it twice does no harm, as it sets fixed
    // values.
    if (t.scherm.VoorbeeldGetoond()) t.scherm.SluitVoorbeeld();
    VoorbeeldGesloten(t);
}

void ToonOplossingClick(Toepassing& t)
{
    Weergave& w = t.weergave;
    switch (w.VoorbeeldWeergave) {
    case VoorbeeldFouten:
    case VoorbeeldHuidig:
        // Another view is open: the solution takes its place.
        SluitVoorbeeldVenster(t);
        // The view is now VoorbeeldDicht, so the solution opens as from a closed window.
        [[fallthrough]];
    case VoorbeeldDicht:
        w.VoorbeeldWeergave = VoorbeeldOplossing;
        t.scherm.ToonVoorbeeld();
        t.scherm.ZetOplossingKnop(true);
        break;
    case VoorbeeldOplossing: SluitVoorbeeldVenster(t); break;
    default: break;
    }
}

void ToonHuidigClick(Toepassing& t)
{
    t.weergave.VoorbeeldWeergave = VoorbeeldHuidig;
    t.scherm.ZetOplossingKnop(false);
    t.scherm.ToonVoorbeeld();
}

void ZoekFoutenClick(Toepassing& t)
{
    if (AantalFouten(t.puzzel) > 0) {
        t.weergave.VoorbeeldWeergave = VoorbeeldFouten;
        t.scherm.ZetOplossingKnop(false);
        t.scherm.ToonVoorbeeld();
        // The marks go with the next change of the board (editing/Ongedaan).
        if (t.weergave.Opties.FoutenOpBord) {
            t.weergave.FoutenGemarkeerd = true;
            TekenBord(t);
        }
        return;
    }
    // An error view from an earlier search would now be out of date; the other views stay open.
    if (t.weergave.VoorbeeldWeergave == VoorbeeldFouten) SluitVoorbeeldVenster(t);
    Bericht(t, BerichtGeenFouten);
}

}  // namespace tr
