// Placeholder until the mode switch is written: only records the mode.
#include "board/Modus.h"

#include "app/Toepassing.h"

namespace tr {

void ZetModus(Toepassing& t, int verzoek)
{
    switch (verzoek) {
    case 1: case 2: t.weergave.Modus = ModusInvoeren; break;
    case 3: case 7: t.weergave.Modus = ModusGeenPuzzel; break;
    case 4: case 5: t.weergave.Modus = ModusOntwerpen; break;
    case 6: t.weergave.Modus = ModusOplossen; break;
    default: break;
    }
}

}  // namespace tr

namespace tr {

void ZetCommando(Toepassing& t, Commando c, bool aan)
{
    t.weergave.CommandoAan[static_cast<int>(c)] = aan;
    t.scherm.ZetCommando(c, aan);
}

}  // namespace tr
