#include "board/Indeling.h"

#include <algorithm>
#include <cstdint>

#include "app/Toepassing.h"
#include "board/Tekenen.h"

namespace tr {
namespace {

using u16 = std::uint16_t;

constexpr u16 U16(int v) { return static_cast<u16>(v); }

bool ToontGetallen(int modus)
{
    return modus == ModusInvoeren || modus == ModusOntwerpen || modus == ModusOplossen || modus == ModusOntwerpTest;
}

bool ToontVakken(int modus)
{
    return modus == ModusOntwerpen || modus == ModusOplossen || modus == ModusOntwerpTest;
}

// A window smaller than its own scroll bars has no room left, not a
// wrapped-around 16-bit amount of room.
int Ruimte(int v) { return std::clamp(v, 0, 0xFFFF); }

int HoogstePositie(const SchuifbalkStand& b) { return std::max(0, b.maximum - b.pagina + 1); }

// Sets a bar up for an extent and a visible length: page, range, steps, shown.
void ZetOp(SchuifbalkStand& b, int extent, int zicht, int vak)
{
    b.pagina = 0;
    b.maximum = extent + 5;
    b.pagina = zicht;
    b.kleineStap = vak + 1;
    int groot = std::min(zicht, extent - zicht);
    if (groot == zicht) groot -= vak;
    b.groteStap = std::max(groot, 1);  // a window narrower than a cell would give a step backwards
    b.zichtbaar = true;
}

void Plaats(Toepassing& t, int links, int boven)
{
    t.weergave.BordLinks = links;
    t.weergave.BordBoven = boven;
    t.scherm.PlaatsBord(links, boven);
}

// Both scroll handlers: clamp the position, then place the picture on that axis.
void Schuif(Toepassing& t, bool verticaal, int positie)
{
    Weergave& w = t.weergave;
    SchuifbalkStand& b = verticaal ? w.Verticaal : w.Horizontaal;
    if (b.zichtbaar) {
        const int geklemd = std::clamp(positie, 0, HoogstePositie(b));
        b.positie = geklemd;
        if (geklemd != positie) t.scherm.ZetSchuifbalk(verticaal, b);
    } else {
        b.positie = std::max(positie, 0);
    }
    if (verticaal) {
        const int boven = w.BovenMarge + w.StripHoogte - (b.zichtbaar ? b.positie : 0);
        Plaats(t, w.BordLinks, boven);
    } else {
        const int links = w.LinksMarge - (b.zichtbaar ? b.positie : 0);
        Plaats(t, links, w.BordBoven);
    }
}

}  // namespace

int KiesVakGrootte(const Toepassing& t, bool vers)
{
    const Weergave& w = t.weergave;
    const Puzzel& p = t.puzzel;
    int breedte = w.ClientBreedte - 5;
    int hoogte = w.ClientHoogte - w.StripHoogte - 5;
    if (!vers) {
        if (w.Verticaal.zichtbaar) breedte -= SchuifbalkDikte;
        if (w.Horizontaal.zichtbaar) hoogte -= SchuifbalkDikte;
    }
    const int C = p.Kolommen, R = p.Rijen;
    for (int niveau = AantalZoomNiveaus - 1; niveau >= 1; --niveau) {
        const int s = VakGroottes[niveau];
        const int nodigBreed = U16((C / 5) * 2 + (C + p.MaxRij) * s + 4);
        const int nodigHoog = U16((R / 5) * 2 + (p.MaxKolom + R) * s + 4);
        if (nodigBreed <= breedte && nodigHoog <= hoogte) return niveau;
    }
    return 0;
}

void ZetVakGrootte(Toepassing& t, int niveau)
{
    niveau = std::clamp(niveau, 0, AantalZoomNiveaus - 1);
    Weergave& w = t.weergave;
    w.ZoomNiveau = niveau;
    w.VakGrootte = static_cast<std::uint8_t>(VakGroottes[niveau]);
    w.LetterGrootte = static_cast<std::uint8_t>(LetterGroottes[niveau]);
    t.scherm.ZetZoomNiveau(niveau);
}

void BerekenPuzzelGrootte(Toepassing& t)
{
    Weergave& w = t.weergave;
    const Puzzel& p = t.puzzel;
    if (ToontGetallen(w.Modus)) {
        const int S = w.VakGrootte, C = p.Kolommen, R = p.Rijen;
        w.PuzzelBreedte = U16((p.MaxRij + C) * S + (C / 5) * 2 + 4);
        w.PuzzelHoogte = U16((p.MaxKolom + R) * S + (R / 5) * 2 + 4);
    } else {
        w.PuzzelBreedte = 0;
        w.PuzzelHoogte = 0;
    }
    t.scherm.NieuwBord(w.PuzzelBreedte, w.PuzzelHoogte);
}

void BerekenVakPosities(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    const int C = p.Kolommen;
    if (C == 0) return;
    const int S = t.weergave.VakGrootte, MR = p.MaxRij, MK = p.MaxKolom;
    const std::size_t n = p.Vakken.size();
    std::size_t k = 0;
    for (int r = 0; k < n; ++r) {
        const u16 boven = U16((MK + r) * S + (r / 5) * 2 + 4);
        for (int c = 0; c < C && k < n; ++c, ++k) {
            TVak& v = p.Vakken[k];
            v.Links = U16((MR + c) * S + (c / 5) * 2 + 4);
            v.Boven = boven;
        }
    }
}

void BerekenGetalPosities(Toepassing& t)
{
    const Weergave& w = t.weergave;
    if (!ToontGetallen(w.Modus)) return;
    const bool compact = w.Modus == ModusOplossen || (w.Modus == ModusOntwerpTest && w.GetallenCompact);
    Puzzel& p = t.puzzel;
    const int S = w.VakGrootte, MR = p.MaxRij, MK = p.MaxKolom, C = p.Kolommen, R = p.Rijen;
    auto& lijst = p.GetalVakken;
    const std::size_t n = lijst.size();
    std::size_t i = 0;
    for (int r = 1; r <= R; ++r) {
        const int aantal = compact ? (r <= MaxLijnen ? p.RijInfo[static_cast<std::size_t>(r)].Aantal : 0) : MR;
        const int eerste = compact ? MR - aantal : 0;
        const u16 boven = U16((MK + r - 1) * S + ((r + 4) / 5) * 2 + 2);
        for (int j = 1; j <= aantal; ++j, ++i) {
            if (i >= n) return;
            lijst[i].Links = U16((eerste + j - 1) * S + 2);
            lijst[i].Boven = boven;
        }
    }
    for (int c = 1; c <= C; ++c) {
        const int aantal = compact ? (c <= MaxLijnen ? p.KolomInfo[static_cast<std::size_t>(c)].Aantal : 0) : MK;
        const int eerste = compact ? MK - aantal : 0;
        const u16 links = U16((MR + c - 1) * S + ((c + 4) / 5) * 2 + 2);
        for (int j = 1; j <= aantal; ++j, ++i) {
            if (i >= n) return;
            lijst[i].Links = links;
            lijst[i].Boven = U16((eerste + j - 1) * S + 2);
        }
    }
}

void BerekenMarges(Toepassing& t)
{
    Weergave& w = t.weergave;
    const u16 breedte = U16(Ruimte(w.ClientBreedte - (w.Verticaal.zichtbaar ? SchuifbalkDikte : 0)));
    w.LinksMarge = breedte > w.PuzzelBreedte ? U16((breedte - w.PuzzelBreedte) / 2) : u16{5};
    const u16 hoogte =
        U16(Ruimte(w.ClientHoogte - w.StripHoogte - (w.Horizontaal.zichtbaar ? SchuifbalkDikte : 0)));
    w.BovenMarge = hoogte > w.PuzzelHoogte ? U16((hoogte - w.PuzzelHoogte) / 2) : u16{5};
}

void ZetSchuifbalken(Toepassing& t)
{
    Weergave& w = t.weergave;
    SchuifbalkStand& V = w.Verticaal;
    SchuifbalkStand& H = w.Horizontaal;
    const int S = w.VakGrootte;
    const int hoogteNodig = w.BovenMarge + w.PuzzelHoogte;
    const int breedteNodig = w.LinksMarge + w.PuzzelBreedte;
    bool verticaalNieuw = false;
    bool horizontaalNieuw = false;

    int zichtHoog = Ruimte(w.ClientHoogte - w.StripHoogte - (H.zichtbaar ? SchuifbalkDikte : 0));
    if (zichtHoog < hoogteNodig) {
        verticaalNieuw = !V.zichtbaar;
        ZetOp(V, hoogteNodig, zichtHoog, S);
    } else {
        V.zichtbaar = false;
    }

    const int zichtBreed = Ruimte(w.ClientBreedte - (V.zichtbaar ? SchuifbalkDikte : 0));
    if (zichtBreed < breedteNodig) {
        horizontaalNieuw = !H.zichtbaar;
        ZetOp(H, breedteNodig, zichtBreed, S);
    } else {
        H.zichtbaar = false;
    }

    // A bar that has just appeared takes room from the other direction.
    if (horizontaalNieuw) {
        zichtHoog = Ruimte(zichtHoog - SchuifbalkDikte);
        if (zichtHoog < hoogteNodig) {
            ZetOp(V, hoogteNodig, zichtHoog, S);
            verticaalNieuw = true;
        } else {
            V.zichtbaar = false;
            verticaalNieuw = false;
        }
    }
    if (verticaalNieuw) {
        const int breed = Ruimte(w.ClientBreedte - SchuifbalkDikte);
        if (breed < breedteNodig)
            ZetOp(H, breedteNodig, breed, S);
        else
            H.zichtbaar = false;
    }

    t.scherm.ZetSchuifbalk(true, V);
    t.scherm.ZetSchuifbalk(false, H);
    Plaats(t, w.LinksMarge, w.StripHoogte + w.BovenMarge);
}

void HorizontalScrollBarChange(Toepassing& t, int positie) { Schuif(t, false, positie); }
void VerticalScrollBarChange(Toepassing& t, int positie) { Schuif(t, true, positie); }
void HorizontalScrollBarChange(Toepassing& t) { Schuif(t, false, t.weergave.Horizontaal.positie); }
void VerticalScrollBarChange(Toepassing& t) { Schuif(t, true, t.weergave.Verticaal.positie); }

void ZoomNaar(Toepassing& t, int niveau)
{
    ZetVakGrootte(t, niveau);
    const int modus = t.weergave.Modus;
    if (ToontGetallen(modus)) BerekenGetalPosities(t);
    if (ToontVakken(modus)) BerekenVakPosities(t);
    BerekenPuzzelGrootte(t);
    BerekenMarges(t);
    ZetSchuifbalken(t);
    HorizontalScrollBarChange(t);
    VerticalScrollBarChange(t);
    // Clue boxes first; cells and boxes never overlap, the lines and frame go over both.
    TekenGetallen(t);
    if (ToontVakken(modus)) TekenVakken(t);
    TekenBlokLijnen(t);
    TekenRand(t);
    t.scherm.Herteken();
}

void ZoomInClick(Toepassing& t)
{
    if (t.weergave.ZoomNiveau < AantalZoomNiveaus - 1) ZoomNaar(t, t.weergave.ZoomNiveau + 1);
}

void ZoomUitClick(Toepassing& t)
{
    if (t.weergave.ZoomNiveau > 0) ZoomNaar(t, t.weergave.ZoomNiveau - 1);
}

void VakGrootteComboBoxChange(Toepassing& t, int index)
{
    if (index < 0 || index >= AantalZoomNiveaus) return;  // e.g. a box without a selection
    ZoomNaar(t, index);
}

void FormResize(Toepassing& t)
{
    const int niveau = KiesVakGrootte(t, false);
    const int modus = t.weergave.Modus;
    if (niveau != t.weergave.ZoomNiveau) {
        ZetVakGrootte(t, niveau);
        BerekenPuzzelGrootte(t);
        if (ToontGetallen(modus)) BerekenGetalPosities(t);
        if (ToontVakken(modus)) BerekenVakPosities(t);
    }
    BerekenMarges(t);
    ZetSchuifbalken(t);
    HorizontalScrollBarChange(t);
    VerticalScrollBarChange(t);
    if (modus != ModusGeenPuzzel) TekenBord(t);
}

void ControlBarResize(Toepassing& t)
{
    ZetSchuifbalken(t);
    // ZetSchuifbalken places the picture unscrolled; let it follow the bars'
    // positions again, as after every other re-layout.
    HorizontalScrollBarChange(t);
    VerticalScrollBarChange(t);
}

void MuisWiel(Toepassing& t, bool omhoog, bool ctrl, bool andersGehouden)
{
    Weergave& w = t.weergave;
    if (w.Modus != ModusInvoeren && w.Modus != ModusOntwerpen && w.Modus != ModusOplossen) return;
    if (ctrl) {
        if (omhoog)
            ZoomInClick(t);
        else
            ZoomUitClick(t);
        return;
    }
    if (andersGehouden || !w.Verticaal.zichtbaar) return;
    SchuifbalkStand& b = w.Verticaal;
    const int positie = std::clamp(b.positie + (omhoog ? -b.kleineStap : b.kleineStap), 0, HoogstePositie(b));
    b.positie = positie;
    t.scherm.ZetSchuifbalk(true, b);
    VerticalScrollBarChange(t, positie);
}

}  // namespace tr
