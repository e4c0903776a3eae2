#include "commands/BeeldOpties.h"

#include "board/Indeling.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

constexpr const char* BeeldSleutel = "view";

struct Optie {
    Commando commando;
    const char* naam;  // its value under the key
    bool BeeldOpties::*veld;
};

constexpr Optie kOpties[] = {
    {Commando::VasteGetallen, "StickyClues", &BeeldOpties::VasteGetallen},
    {Commando::FoutenOpBord, "ErrorsOnBoard", &BeeldOpties::FoutenOpBord},
    {Commando::AutoAfvinken, "AutoTick", &BeeldOpties::AutoAfvinken},
    {Commando::KlokTonen, "ShowTimer", &BeeldOpties::KlokTonen},
    {Commando::GroeiendeVakken, "GrowingCells", &BeeldOpties::GroeiendeVakken},
    {Commando::LijnControle, "LiveLineCheck", &BeeldOpties::LijnControle},
};

const Optie& OptieVan(Commando c)
{
    for (const Optie& o : kOpties)
        if (o.commando == c) return o;
    return kOpties[0];
}

// Flips the option and shows its new state; returns it.
bool Wissel(Toepassing& t, Commando c)
{
    bool& aan = t.weergave.Opties.*OptieVan(c).veld;
    aan = !aan;
    t.scherm.ZetAangevinkt(c, aan);
    return aan;
}

}  // namespace

void VasteGetallenClick(Toepassing& t)
{
    Wissel(t, Commando::VasteGetallen);
    MarkeerBord(t);
}

void FoutenOpBordClick(Toepassing& t)
{
    if (!Wissel(t, Commando::FoutenOpBord) && t.weergave.FoutenGemarkeerd) {
        t.weergave.FoutenGemarkeerd = false;
        MarkeerBord(t);
    }
}

// Takes effect at the end of the next gesture: turning it on changes no tick
// by itself, so that nothing happens that one undo could not take back.
void AutoAfvinkenClick(Toepassing& t) { Wissel(t, Commando::AutoAfvinken); }

void KlokTonenClick(Toepassing& t) { Wissel(t, Commando::KlokTonen); }

void GroeiendeVakkenClick(Toepassing& t)
{
    Wissel(t, Commando::GroeiendeVakken);
    GroeiendeVakkenGewisseld(t.puzzel, t.weergave, t.scherm);
    MarkeerBord(t);
}

void LijnControleClick(Toepassing& t)
{
    Wissel(t, Commando::LijnControle);
    MarkeerBord(t);
}

void LeesBeeldOpties(Toepassing& t, Instellingenopslag& opslag)
{
    for (const Optie& o : kOpties) {
        const bool aan = opslag.Lees(BeeldSleutel, o.naam) == "1";
        t.weergave.Opties.*o.veld = aan;
        t.scherm.ZetAangevinkt(o.commando, aan);
    }
    // The cell-size box lists the growing sizes too; the window's first
    // resize then fits the board among them.
    if (t.weergave.Opties.GroeiendeVakken) t.scherm.ZetZoomLijst(ZoomLijst(t.weergave));
}

void BewaarBeeldOpties(const Toepassing& t, Instellingenopslag& opslag)
{
    for (const Optie& o : kOpties) opslag.Schrijf(BeeldSleutel, o.naam, t.weergave.Opties.*o.veld ? "1" : "0");
}

}  // namespace tr
