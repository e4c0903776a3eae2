#include "commands/OplosCommando.h"

#include "solver/Oplosser.h"
#include "state/Toepassing.h"

namespace tr {

void OplossenZonderClick(Toepassing& t)
{
    if (t.weergave.Modus != ModusOplossen) return;
    const int r = PuzzelOplossen(t);
    if (r == OplossenOpgelost) Bericht(t, 2, 908, 6, 100);
    else if (r == OplossenNietOpgelost) Bericht(t, 2, 909, 6, 100);
}

}  // namespace tr
