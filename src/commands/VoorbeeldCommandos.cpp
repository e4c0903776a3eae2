/*
 * Switches the preview window between the solution, the current board and the errors.
 * VoorbeeldWeergave holds the view and is set before ToonVoorbeeld; the solution button is on only
 * for the solution view.
 */
#include "commands/VoorbeeldCommandos.h"

#include "board/Voorbeeld.h"
#include "state/Toepassing.h"

namespace tr {

void VoorbeeldGesloten(Toepassing& t)
{
    t.weergave.VoorbeeldWeergave = VoorbeeldStand::Dicht;
    t.scherm.ZetOplossingKnop(false);
}

void SluitVoorbeeldVenster(Toepassing& t)
{
    // The state and the button are reset even when no window shows, so they cannot stay behind on
    // an old view.
    if (t.scherm.VoorbeeldGetoond()) t.scherm.SluitVoorbeeld();
    VoorbeeldGesloten(t);
}

void ToonOplossingClick(Toepassing& t)
{
    Weergave& w = t.weergave;
    switch (w.VoorbeeldWeergave) {
    case VoorbeeldStand::Fouten:
    case VoorbeeldStand::Huidig:
        // Another view is open: the solution takes its place.
        SluitVoorbeeldVenster(t);
        // Closing has set the view to Dicht, so opening continues as from a closed window. Closing
        // after the new view was set would wipe it.
        [[fallthrough]];
    case VoorbeeldStand::Dicht:
        w.VoorbeeldWeergave = VoorbeeldStand::Oplossing;
        t.scherm.ToonVoorbeeld();
        t.scherm.ZetOplossingKnop(true);
        break;
    case VoorbeeldStand::Oplossing: SluitVoorbeeldVenster(t); break;
    default: break;
    }
}

void ToonHuidigClick(Toepassing& t)
{
    t.weergave.VoorbeeldWeergave = VoorbeeldStand::Huidig;
    t.scherm.ZetOplossingKnop(false);
    t.scherm.ToonVoorbeeld();
}

void ZoekFoutenClick(Toepassing& t)
{
    if (AantalFouten(t.puzzel) > 0) {
        t.weergave.VoorbeeldWeergave = VoorbeeldStand::Fouten;
        t.scherm.ZetOplossingKnop(false);
        t.scherm.ToonVoorbeeld();
        // The marks go with the next change of the board (editing/Ongedaan).
        if (t.weergave.Opties.FoutenOpBord) {
            t.weergave.FoutenGemarkeerd = true;
            MarkeerBord(t);
        }
        return;
    }
    // Only an open error view is closed here; the solution or the current board stays open.
    if (t.weergave.VoorbeeldWeergave == VoorbeeldStand::Fouten) SluitVoorbeeldVenster(t);
    Bericht(t, BerichtGeenFouten);
}

}  // namespace tr
