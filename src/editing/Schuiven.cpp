#include "editing/Schuiven.h"

#include <algorithm>
#include <utility>

#include "board/Indeling.h"
#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "editing/Muis.h"

namespace tr {
namespace {

// How far (a multiple of `stap`) to move an edge at `begin`..`eind` (window
// coordinates) so that it lies within 0..`ruimte`, the start first.
int Verschuiving(int begin, int eind, int ruimte, int stap)
{
    stap = std::max(stap, 1);  // a step that goes nowhere could never bring the place into view
    if (begin < 0) return (-begin + stap - 1) / stap * stap;
    if (eind > ruimte) return -((eind - ruimte + stap - 1) / stap * stap);
    return 0;
}

// Moves the picture by d pixels (positive: toward the right or down, so the
// bar's position goes down).
void Schuif(BordScherm& s, Weergave& w, bool verticaal, int d)
{
    SchuifbalkStand& b = verticaal ? w.Verticaal : w.Horizontaal;
    if (d == 0) return;
    const int positie = d < 0 ? std::min(b.maximum, b.positie - d) : std::max(0, b.positie - d);
    b.positie = positie;
    s.ZetSchuifbalk(verticaal, b);
    if (verticaal)
        VerticalScrollBarChange(w, s, positie);
    else
        HorizontalScrollBarChange(w, s, positie);
}

// The view of the board in the client area: below the tool bar strip, left
// of and above the bars that show.
int ViewRechts(const Weergave& w) { return w.ClientBreedte - (w.Verticaal.zichtbaar ? SchuifbalkDikte : 0); }
int ViewOnder(const Weergave& w) { return w.ClientHoogte - (w.Horizontaal.zichtbaar ? SchuifbalkDikte : 0); }

constexpr int Rand = 4;  // pixels inside the view that count as its edge

// The point kept inside the view along each axis the board scrolls on.
std::pair<int, int> InBeeld(const Weergave& w, int x, int y)
{
    if (w.Horizontaal.zichtbaar) x = std::clamp(x, 0, std::max(0, ViewRechts(w) - 1));
    if (w.Verticaal.zichtbaar) y = std::clamp(y, w.StripHoogte, std::max(w.StripHoogte, ViewOnder(w) - 1));
    return {x, y};
}

}  // namespace

void SleepBeweeg(BordContext& c, int x, int y)
{
    const Weergave& w = c.weergave;
    // Only a drag that paints cells is held at the edge; ticking numbers and
    // selecting lines go on wherever the pointer is.
    const auto [bx, by] = c.bewerking.SleepSoort == Sleep::Vakken ? InBeeld(w, x, y) : std::pair{x, y};
    MuisBeweeg(c, bx - w.BordLinks, by - w.BordBoven);
}

void ToonPlek(BordContext& c, int links, int boven)
{
    Weergave& w = c.weergave;
    const int S = w.VakGrootte;
    // A bar that is not shown has the whole board in view on its axis.
    if (w.Horizontaal.zichtbaar) {
        const int x = w.BordLinks + links;
        Schuif(c.bord, w, false, Verschuiving(x, x + S, ViewRechts(w), w.Horizontaal.groteStap));
    }
    if (w.Verticaal.zichtbaar) {
        const int y = w.BordBoven + boven - w.StripHoogte;
        Schuif(c.bord, w, true, Verschuiving(y, y + S, ViewOnder(w) - w.StripHoogte, w.Verticaal.groteStap));
    }
}

int SleepSchuifStap(int punt, int begin, int eind, int vakGrootte)
{
    int afstand = 0, richting = 0;
    if (punt < begin + Rand) {
        afstand = begin + Rand - punt;
        richting = -1;
    } else if (punt >= eind - Rand) {
        afstand = punt - (eind - Rand) + 1;
        richting = 1;
    } else {
        return 0;
    }
    const int S = std::max(vakGrootte, 1);
    // Four cells a second at the edge, two more for every cell further out, at most forty.
    const int vakkenPerSeconde = std::min(40, 4 + 2 * ((afstand - 1) / S));
    return richting * std::max(1, S * vakkenPerSeconde * SleepTikMs / 1000);
}

bool SchuifTijdensSlepen(BordContext& c, int x, int y)
{
    Weergave& w = c.weergave;
    const Bewerking& b = c.bewerking;
    const bool vakken = w.Modus == Modus::Oplossen || w.Modus == Modus::Ontwerpen;
    if (b.SolverBezig || !vakken || b.ToetsSleep || b.SleepSoort != Sleep::Vakken || b.StartVak == 0 ||
        (!b.LinksIngedrukt && !b.RechtsIngedrukt))
        return false;
    const int rechts = ViewRechts(w), onder = ViewOnder(w);
    const int dx = w.Horizontaal.zichtbaar ? SleepSchuifStap(x, 0, rechts, w.VakGrootte) : 0;
    const int dy = w.Verticaal.zichtbaar ? SleepSchuifStap(y, w.StripHoogte, onder, w.VakGrootte) : 0;
    if (dx == 0 && dy == 0) return false;
    Schuif(c.bord, w, false, -dx);
    Schuif(c.bord, w, true, -dy);
    // Clue strips kept in view move with the board.
    if (w.Opties.VasteGetallen) MarkeerBord(c);
    SleepBeweeg(c, x, y);  // the cell now at the edge, in line with the pointer
    return true;
}

}  // namespace tr
