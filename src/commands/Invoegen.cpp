#include "commands/Invoegen.h"

#include <string>

#include "commands/ModusWissel.h"
#include "model/Lijnen.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// The selected lines of a design as the cell operations number them
// (columns from 1, not from R + 1), or false when no whole selection of one
// kind is shown.
bool Selectie(const Toepassing& t, LijnSoort& soort, int& a, int& n)
{
    const Puzzel& p = t.puzzel;
    const Weergave& w = t.weergave;
    if (w.HuidigVak == 0 || w.SelectieBegin > w.SelectieEinde) return false;
    soort = w.SelectieSoort;
    n = w.SelectieEinde - w.SelectieBegin + 1;
    if (soort == LijnSoort::Rijen) {
        a = w.SelectieBegin;
        return a >= 1 && w.SelectieEinde <= p.Rijen;
    }
    a = w.SelectieBegin - p.Rijen;
    return soort == LijnSoort::Kolommen && a >= 1 && w.SelectieEinde <= p.Rijen + p.Kolommen;
}

// The design has new lines or lost some: back to designing with the picture
// kept, which rebuilds the line headers, clears the selection and empties
// the undo history. The picture is not what was last saved any more, so
// closing must ask before it is lost.
void OntwerpVeranderd(Toepassing& t)
{
    t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    ZetModus(t, ModusVerzoek::OntwerpAanpassen);
}

// Entering clues: the line of the cursor loses its highlight, which the
// popup had put on it, and the numbers move.
void SchuifGetallen(Toepassing& t, bool invoegen)
{
    Weergave& w = t.weergave;
    const auto soort = w.SelectieSoort;
    (soort == LijnSoort::Rijen ? w.RijVak : w.KolomVak) = 0;
    const bool anders = invoegen ? SchuifGetallenIn(t.puzzel, soort, w.HuidigVak)
                                 : SchuifGetallenTerug(t.puzzel, soort, w.HuidigVak);
    if (anders) t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    MarkeerBord(t);
}

// Both popup commands: the numbers of clue entry move, or the design gains
// or loses the selected lines unless that passes a limit.
void LijnenAanpassen(Toepassing& t, bool invoegen)
{
    if (t.weergave.Modus == Modus::Invoeren) {
        SchuifGetallen(t, invoegen);
        return;
    }
    LijnSoort soort = LijnSoort::Geen;
    int a = 0, n = 0;
    if (t.weergave.Modus != Modus::Ontwerpen || !Selectie(t, soort, a, n)) return;
    const int lijnen = soort == LijnSoort::Rijen ? t.puzzel.Rijen : t.puzzel.Kolommen;
    if (invoegen && lijnen + n > MaxLijnen) {
        Bericht(t, soort == LijnSoort::Rijen ? BerichtTeVeelRijen : BerichtTeVeelKolommen,
                std::to_string(MaxLijnen));
        return;
    }
    // A design keeps at least one row and one column: there would be nothing
    // left to draw on, show or save.
    if (!invoegen && n >= lijnen) {
        Bericht(t, BerichtAlleLijnenWeg);
        return;
    }
    if (invoegen ? VoegLijnenIn(t.puzzel, soort, a, n) : VerwijderLijnen(t.puzzel, soort, a, n))
        OntwerpVeranderd(t);
}

}  // namespace

void InvoegenClick(Toepassing& t) { LijnenAanpassen(t, true); }

void VerwijderenClick(Toepassing& t) { LijnenAanpassen(t, false); }

}  // namespace tr
