/*
 * Undo and redo run in a fixed order around the history kept in Bewerking: the running gesture's
 * recording stops, the hint goes, the history changes the puzzle, wrong-cell marks go, the board
 * and preview are marked for repaint, and the commands are set to match what the history still
 * holds. A gesture must call StartOngedaanStap before ZetVak, so that the old cell values land in
 * its own step.
 */
#include "editing/Ongedaan.h"

#include "board/Modus.h"
#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// An undo or redo during a drag ends what the drag records: the step it
// would now find at the top belongs to another gesture.
void StopGebaar(Bewerking& b)
{
    b.GebaarStap = false;
    b.LijnenBewaard = false;
    // Only the two ticking drags end here; a drag that paints cells keeps its SleepSoort.
    if (b.SleepSoort == Sleep::Vinken || b.SleepSoort == Sleep::Ontvinken) b.SleepSoort = Sleep::Geen;
}

void Vernieuw(BordContext& c)
{
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
}

// The wrong cells marked by Zoek fouten hold until the board changes.
void WisFoutMarkering(BordContext& c)
{
    if (!c.weergave.FoutenGemarkeerd) return;
    c.weergave.FoutenGemarkeerd = false;
    MarkeerBord(c);
}

void ZetOngedaan(BordContext& c, bool aan) { ZetCommando(c.weergave, c.commandos, Commando::OngedaanMaken, aan); }
void ZetOpnieuw(BordContext& c, bool aan) { ZetCommando(c.weergave, c.commandos, Commando::Opnieuw, aan); }

}  // namespace

void StartOngedaanStap(BordContext& c, StapSoort soort)
{
    c.bewerking.geschiedenis.StartStap(soort);
    ZetOngedaan(c, true);
    WisOpnieuw(c);
}

void VergeetTip(BordContext& c)
{
    if (c.weergave.TipOpBord.soort == LijnSoort::Geen) return;
    c.weergave.TipOpBord = {};
    MarkeerBord(c);
}

void ZetVak(Puzzel& p, Bewerking& b, int k, VakInhoud kleurCode)
{
    TVak& v = p.Vak(k);
    // The old index is noted before it is overwritten; the other way round, undo would put back
    // the new colour.
    b.geschiedenis.NoteerVak(k, v.PuzzelKleur);
    v.PuzzelKleur = KleurNaarPuzzelKleur(p, kleurCode);
    v.Kleur = kleurCode;
}

void OngedaanMakenClick(BordContext& c)
{
    Bewerking& b = c.bewerking;
    if (b.SolverBezig) return;
    StopGebaar(b);
    VergeetTip(c);
    const bool opnieuw = b.geschiedenis.HerstelOngedaanStap(c.puzzel);
    WisFoutMarkering(c);
    if (opnieuw) ZetOpnieuw(c, true);
    Vernieuw(c);
    // Asked after the step has been taken back: undoing the only step left turns the command off.
    if (!b.geschiedenis.KanOngedaan()) ZetOngedaan(c, false);
}

void OpnieuwClick(BordContext& c)
{
    Bewerking& b = c.bewerking;
    // With nothing to redo, this returns before StopGebaar, so a running gesture keeps recording.
    if (b.SolverBezig || !b.geschiedenis.KanOpnieuw()) return;
    StopGebaar(b);
    VergeetTip(c);
    b.geschiedenis.HerhaalOpnieuwStap(c.puzzel);
    WisFoutMarkering(c);
    Vernieuw(c);
    ZetOngedaan(c, true);
    ZetOpnieuw(c, b.geschiedenis.KanOpnieuw());
}

void WisOngedaan(BordContext& c)
{
    c.bewerking.geschiedenis.Wis();
    ZetOngedaan(c, false);
    WisOpnieuw(c);
}

void WisOpnieuw(BordContext& c)
{
    WisFoutMarkering(c);
    c.bewerking.geschiedenis.WisOpnieuw();
    ZetOpnieuw(c, false);
    VergeetTip(c);
}

}  // namespace tr
