/*
 * Ties each command to the routine it runs, as a constant table of function pointers indexed by
 * the value of Commando. Routines that already take the whole Toepassing are entered directly; the
 * others get a small adapter in `uit` that picks out the parts they need. A compile-time check
 * keeps the order, so UitvoeringVan can index without searching.
 */
#include "commands/CommandoUitvoering.h"

#include <cstddef>
#include <iterator>

#include "board/Indeling.h"
#include "board/Modus.h"
#include "commands/Aanpassen.h"
#include "commands/BeeldOpties.h"
#include "commands/Bibliotheek.h"
#include "commands/BestandCommandos.h"
#include "commands/Eigenschappen.h"
#include "commands/Help.h"
#include "commands/OplosCommando.h"
#include "commands/Opslaan.h"
#include "commands/VanAfbeelding.h"
#include "commands/VoorbeeldCommandos.h"
#include "commands/Voortgang.h"
#include "commands/Willekeurig.h"
#include "editing/Ongedaan.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// The commands whose routine takes less than the whole application, or asks the window.
namespace uit {

// Undo and redo work on a BordContext, so the adapter builds one from the application for the
// length of the call.
void OngedaanMaken(Toepassing& t)
{
    BordContext c = Context(t);
    OngedaanMakenClick(c);
}

void Opnieuw(Toepassing& t)
{
    BordContext c = Context(t);
    OpnieuwClick(c);
}

// Printing is for a board with cells: designing and solving.
void Afdrukken(Toepassing& t)
{
    // The mode is tested here as well as in the command states, so a call in a mode without cells
    // does nothing.
    if (ToontVakken(t.weergave.Modus)) t.scherm.Afdrukken();
}

void Afsluiten(Toepassing& t) { t.scherm.Afsluiten(); }
void ZoomIn(Toepassing& t) { ZoomInClick(t.puzzel, t.weergave, t.scherm); }
void ZoomUit(Toepassing& t) { ZoomUitClick(t.puzzel, t.weergave, t.scherm); }

}  // namespace uit

using enum Commando;

// `using enum` makes names such as ZoomIn enumerators here, which is why the adapters of the same
// name are written with `uit::`.
constexpr CommandoUitvoering kUitvoeren[] = {
    {Invoeren, InvoerenClick},
    {Ontwerpen, OntwerpenClick},
    {VanAfbeelding, VanAfbeeldingClick},
    {Willekeurig, WillekeurigClick},
    {Openen, OpenenClick},
    {Bibliotheek, BibliotheekClick},
    {VolgendeOnopgelost, VolgendeOnopgelostClick},
    {Statistieken, StatistiekenClick},
    {Opslaan, OpslaanClick},
    {Opslaanals, OpslaanAlsClick},
    {Voorbeeldopslaan, VoorbeeldOpslaanClick},
    {Exporteren, ExporterenClick},
    {Sluiten, SluitenClick},
    {Afdrukken, uit::Afdrukken},
    {Afsluiten, uit::Afsluiten},
    {OngedaanMaken, uit::OngedaanMaken},
    {Opnieuw, uit::Opnieuw},
    {VanVoorAf, VanVoorAfClick},
    {GegevensAanpassen, GegevensAanpassenClick},
    {OntwerpAanpassen, OntwerpAanpassenClick},
    {ZoomIn, uit::ZoomIn},
    {ZoomUit, uit::ZoomUit},
    {ToonOplossing, ToonOplossingClick},
    {ToonHuidig, ToonHuidigClick},
    {VasteGetallen, VasteGetallenClick},
    {FoutenOpBord, FoutenOpBordClick},
    {AutoAfvinken, AutoAfvinkenClick},
    {KlokTonen, KlokTonenClick},
    {GroeiendeVakken, GroeiendeVakkenClick},
    {LijnControle, LijnControleClick},
    {VakGrootteComboBox, nullptr},
    {TegelraadselHelp, TegelraadselHelpClick},
    {ZoekFouten, ZoekFoutenClick},
    {OplossenZonder, OplossenZonderClick},
    {VolledigOplossen, VolledigOplossenClick},
    // A second press fills in what the hint shows.
    {Tip, TipClick},
    {Info, InfoClick},
};

// The same proof as for kTabel, needed separately because this table is indexed on its own.
consteval bool EenRoutinePerCommando()
{
    if (std::size(kUitvoeren) != static_cast<std::size_t>(Aantal)) return false;
    for (std::size_t i = 0; i < std::size(kUitvoeren); ++i)
        if (kUitvoeren[i].commando != static_cast<Commando>(i)) return false;
    return true;
}
static_assert(EenRoutinePerCommando(), "one row per command, in the order of Commando");

}  // namespace

std::span<const CommandoUitvoering> CommandoUitvoeringen() { return kUitvoeren; }

// Test `uitvoeren` before calling it: the row of VakGrootteComboBox holds null. c must be below
// Aantal, as nothing checks it.
const CommandoUitvoering& UitvoeringVan(Commando c) { return kUitvoeren[static_cast<std::size_t>(c)]; }

}  // namespace tr
