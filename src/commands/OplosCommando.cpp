#include "commands/OplosCommando.h"

#include "editing/Ongedaan.h"
#include "solver/Oplosser.h"
#include "state/Toepassing.h"

namespace tr {

void OplossenZonderClick(Toepassing& t)
{
    if (t.weergave.Modus != ModusOplossen) return;
    // What the solver changes is not one gesture: nothing can be redone after it.
    BordContext ctx = Context(t);
    WisOpnieuw(ctx);
    OplosOpties opties;
    // The endgame step's cell goes into the undo history.
    opties.zetVak = [](Toepassing& a, int vak, int kleur) { ZetVak(a.puzzel, a.bewerking, vak, kleur); };
    const int r = PuzzelOplossen(t, opties);
    if (r == OplossenOpgelost) Bericht(t, 2, 908, 6, 100);
    else if (r == OplossenNietOpgelost) Bericht(t, 2, 909, 6, 100);
}

}  // namespace tr
