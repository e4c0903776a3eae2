/*
 * Turns the window size, mode and zoom level into the stored positions of the picture, its cells
 * and its clue boxes, and into the state of both scroll bars. A full re-layout is a chain in
 * Weergave: cell size, then picture size and positions, then margins, then bars, then both scroll
 * handlers, with later links reading what earlier ones stored. Scrolling changes just a bar's
 * position and the picture's place, and marks a repaint only when the clue strips kept in view
 * shift. Wheel, touchpad and pinch end in these same two paths.
 */
#include "board/Indeling.h"

#include <algorithm>
#include <cstdint>

#include "board/Geometrie.h"
#include "board/Vernieuwen.h"
#include "board/Weergave.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

using u16 = std::uint16_t;

constexpr u16 U16(int v) { return static_cast<u16>(v); }

// A window smaller than its own scroll bars has no room left, not a
// wrapped-around 16-bit amount of room.
int Ruimte(int v) { return std::clamp(v, 0, 0xFFFF); }

// With the range set by ZetOp this is extent + 6 - page: an extent of 500 with 400 pixels visible
// scrolls to 106 at most, leaving 6 pixels free past the picture.
int HoogstePositie(const SchuifbalkStand& b) { return std::max(0, b.maximum - b.pagina + 1); }

// Sets a bar up for an extent and a visible length: page, range, steps, shown.
void ZetOp(SchuifbalkStand& b, int extent, int zicht, int vak)
{
    b.pagina = 0;
    b.maximum = extent + 5;
    b.pagina = zicht;
    b.kleineStap = vak + 1;
    // A page step is the part out of view, or the visible length less one cell when at least that
    // much is hidden, so that a cell stays in sight. With cells of 20 and 400 visible, an extent
    // of 500 gives 100 and one of 1000 gives 380.
    int groot = std::min(zicht, extent - zicht);
    if (groot == zicht) groot -= vak;
    b.groteStap = std::max(groot, 1);  // a window narrower than a cell would give a step backwards
    b.zichtbaar = true;
}

void Plaats(Weergave& w, BordScherm& s, int links, int boven)
{
    w.BordLinks = links;
    w.BordBoven = boven;
    s.PlaatsBord(links, boven);
}

// Both scroll handlers: clamp the position, then place the picture on that axis.
void Schuif(Weergave& w, BordScherm& s, bool verticaal, int positie)
{
    SchuifbalkStand& b = verticaal ? w.Verticaal : w.Horizontaal;
    if (b.zichtbaar) {
        const int geklemd = std::clamp(positie, 0, HoogstePositie(b));
        b.positie = geklemd;
        if (geklemd != positie) s.ZetSchuifbalk(verticaal, b);
    } else {
        // A hidden bar keeps its position without applying it: the picture stays at its margin,
        // and the position counts again once the bar returns.
        b.positie = std::max(positie, 0);
    }
    if (verticaal) {
        const int boven = w.BovenMarge + w.StripHoogte - (b.zichtbaar ? b.positie : 0);
        Plaats(w, s, w.BordLinks, boven);
    } else {
        const int links = w.LinksMarge - (b.zichtbaar ? b.positie : 0);
        Plaats(w, s, links, w.BordBoven);
    }
}

}  // namespace

int AantalNiveaus(const Weergave& w) { return w.Opties.GroeiendeVakken ? AantalGroeiNiveaus : AantalZoomNiveaus; }

std::vector<int> ZoomLijst(const Weergave& w)
{
    return {GroeiVakGroottes, GroeiVakGroottes + AantalNiveaus(w)};
}

void GroeiendeVakkenGewisseld(Puzzel& p, Weergave& w, BordScherm& s)
{
    s.ZetZoomLijst(ZoomLijst(w));
    // A level past the ten would be out of the list once the option is off.
    if (w.ZoomNiveau >= AantalNiveaus(w)) ZetVakGrootte(w, s, AantalNiveaus(w) - 1);
    s.ZetZoomNiveau(w.ZoomNiveau);
    FormResize(p, w, s);
    MarkeerBord(w);
}

bool ToontGetallen(Modus modus)
{
    return modus == Modus::Invoeren || modus == Modus::Ontwerpen || modus == Modus::Oplossen || modus == Modus::OntwerpTest;
}

bool ToontVakken(Modus modus)
{
    return modus == Modus::Ontwerpen || modus == Modus::Oplossen || modus == Modus::OntwerpTest;
}

// Measures the cell sizes from large to small without changing any state; level 0 is the fallback
// and is not measured. For 20 columns and 5 clue positions per row, size 15 takes 25 * 15 + 8 + 4
// = 387 pixels and fits a client width of 400 less 5, while size 16 takes 412.
int KiesVakGrootte(const Puzzel& p, const Weergave& w, bool vers)
{
    int breedte = w.ClientBreedte - 5;
    int hoogte = w.ClientHoogte - w.StripHoogte - 5;
    if (!vers) {
        if (w.Verticaal.zichtbaar) breedte -= SchuifbalkDikte;
        if (w.Horizontaal.zichtbaar) hoogte -= SchuifbalkDikte;
    }
    for (int niveau = AantalNiveaus(w) - 1; niveau >= 1; --niveau) {
        const Rooster r = Rooster::Van(p, GroeiVakGroottes[niveau]);
        if (U16(r.Breedte()) <= breedte && U16(r.Hoogte()) <= hoogte) return niveau;
    }
    return 0;
}

// Changes only the sizes: the picture size and the stored positions belong to the old level until
// the caller works them out again.
void ZetVakGrootte(Weergave& w, BordScherm& s, int niveau)
{
    niveau = std::clamp(niveau, 0, AantalNiveaus(w) - 1);
    w.ZoomNiveau = niveau;
    w.VakGrootte = static_cast<std::uint8_t>(GroeiVakGroottes[niveau]);
    w.LetterGrootte = static_cast<std::uint8_t>(GroeiLetterGroottes[niveau]);
    s.ZetZoomNiveau(niveau);
}

void BerekenPuzzelGrootte(const Puzzel& p, Weergave& w, BordScherm& s)
{
    if (ToontGetallen(w.Modus)) {
        const Rooster r = Rooster::Van(p, w.VakGrootte);
        w.PuzzelBreedte = U16(r.Breedte());
        w.PuzzelHoogte = U16(r.Hoogte());
    } else {
        w.PuzzelBreedte = 0;
        w.PuzzelHoogte = 0;
    }
    s.NieuwBord(w.PuzzelBreedte, w.PuzzelHoogte);
}

void BerekenVakPosities(const Puzzel& p, Weergave& w)
{
    const int C = p.Kolommen;
    // Without columns the inner loop below would never advance k, and the outer one would never
    // end.
    if (C == 0) return;
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    const std::size_t n = p.Vakken.size();
    auto& plekken = w.VakPlekken;
    plekken.resize(n);
    std::size_t k = 0;
    // The cell count ends the walk, so k stays inside the list even if the last row is incomplete.
    // With 3 clue positions per row and cells of 11, column 5 starts at 7 * 11 + 4 = 81 and column
    // 6 at 8 * 11 + 2 + 4 = 94, past the block gap.
    for (int rij = 1; k < n; ++rij) {
        const u16 boven = U16(r.RijY(rij));
        for (int kolom = 1; kolom <= C && k < n; ++kolom, ++k) plekken[k] = {.Boven = boven, .Links = U16(r.KolomX(kolom))};
    }
}

void BerekenGetalPosities(const Puzzel& p, Weergave& w)
{
    if (!ToontGetallen(w.Modus)) return;
    const bool compact = p.GetallenCompact;
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    auto& lijst = w.GetalPlekken;
    const std::size_t n = p.GetalVakken.size();
    lijst.resize(n);
    // Runs through GetalVakken in list order: the boxes of all rows, then those of all columns.
    // WerkLijnControleBij counts in the same order, so the two must change together.
    std::size_t i = 0;
    // In the compact layout a line's numbers fill the last positions of its strip.
    auto aantal = [&](const auto& info, int lijn, int plaatsen) {
        return compact ? (lijn <= MaxLijnen ? int{info[static_cast<std::size_t>(lijn)].Aantal} : 0) : plaatsen;
    };
    for (int rij = 1; rij <= r.R; ++rij) {
        const int a = aantal(p.RijInfo, rij, r.MR);
        // With 5 positions and 2 numbers, 3 positions stay blank and the boxes take positions 4
        // and 5, at x = 35 and 46 for cells of 11. In the full layout this is 0.
        const int eerste = r.MR - a;  // positions before the first box
        const u16 boven = U16(r.RijY(rij));
        for (int j = 1; j <= a; ++j, ++i) {
            if (i >= n) return;
            lijst[i].Links = U16(r.LinkerStrookX(eerste + j));
            lijst[i].Boven = boven;
        }
    }
    for (int kolom = 1; kolom <= r.C; ++kolom) {
        const int a = aantal(p.KolomInfo, kolom, r.MK);
        const int eerste = r.MK - a;
        const u16 links = U16(r.KolomX(kolom));
        for (int j = 1; j <= a; ++j, ++i) {
            if (i >= n) return;
            lijst[i].Links = links;
            lijst[i].Boven = U16(r.BovenStrookY(eerste + j));
        }
    }
}

// Takes the bars as the last layout left them, and must run before ZetSchuifbalken, which adds
// these margins to the picture size. A picture of 387 in a width of 800 gets 413 / 2 = 206; one
// exactly as wide as the room gets 5.
void BerekenMarges(Weergave& w)
{
    const u16 breedte = U16(Ruimte(w.ClientBreedte - (w.Verticaal.zichtbaar ? SchuifbalkDikte : 0)));
    w.LinksMarge = breedte > w.PuzzelBreedte ? U16((breedte - w.PuzzelBreedte) / 2) : u16{5};
    const u16 hoogte =
        U16(Ruimte(w.ClientHoogte - w.StripHoogte - (w.Horizontaal.zichtbaar ? SchuifbalkDikte : 0)));
    w.BovenMarge = hoogte > w.PuzzelHoogte ? U16((hoogte - w.PuzzelHoogte) / 2) : u16{5};
}

void ZetSchuifbalken(Weergave& w, BordScherm& s)
{
    SchuifbalkStand& V = w.Verticaal;
    SchuifbalkStand& H = w.Horizontaal;
    const int S = w.VakGrootte;
    const int hoogteNodig = w.BovenMarge + w.PuzzelHoogte;
    const int breedteNodig = w.LinksMarge + w.PuzzelBreedte;
    bool verticaalNieuw = false;
    bool horizontaalNieuw = false;

    // The vertical bar is judged first, against the horizontal bar's old state; the horizontal bar
    // is then judged against the vertical one's new state.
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
        // A picture needing 395 of 400 pixels in height stops fitting once a horizontal bar
        // thicker than 5 pixels appears. The vertical bar then comes too, and the width is checked
        // again below.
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

    s.ZetSchuifbalk(true, V);
    s.ZetSchuifbalk(false, H);
    Plaats(w, s, w.LinksMarge, w.StripHoogte + w.BovenMarge);
}

void HorizontalScrollBarChange(Weergave& w, BordScherm& s, int positie) { Schuif(w, s, false, positie); }
void VerticalScrollBarChange(Weergave& w, BordScherm& s, int positie) { Schuif(w, s, true, positie); }
// Sends the stored position through the clamp again: 106 on a bar that now ends at 50 becomes 50,
// and the screen is told.
void HorizontalScrollBarChange(Weergave& w, BordScherm& s) { Schuif(w, s, false, w.Horizontaal.positie); }
void VerticalScrollBarChange(Weergave& w, BordScherm& s) { Schuif(w, s, true, w.Verticaal.positie); }

StrookVerschuiving VasteStroken(const Puzzel& p, const Weergave& w)
{
    if (!w.Opties.VasteGetallen || (w.Modus != Modus::Oplossen && w.Modus != Modus::OntwerpTest)) return {};
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    // What has scrolled out of view on the left and at the top (below the
    // tool bar strip); a strip never moves past the last line's cells.
    const int x = std::clamp(-w.BordLinks, 0, std::max(0, w.PuzzelBreedte - r.RoosterX()));
    // The inner max keeps the upper bound from dropping below 0, where std::clamp is undefined. A
    // tool strip of 30 and a picture top at -20 mean 50 hidden pixels, so the top clue strip moves
    // down by 50 if the bound allows it.
    const int y = std::clamp(w.StripHoogte - w.BordBoven, 0, std::max(0, w.PuzzelHoogte - r.RoosterY()));
    return {x, y};
}

void Scrollen(const Puzzel& p, Weergave& w, BordScherm& s, bool verticaal, int positie)
{
    // Taken before Schuif, which overwrites the stored place that VasteStroken reads. If the
    // strips do not shift, moving the picture is enough and nothing is marked.
    const StrookVerschuiving voor = VasteStroken(p, w);
    Schuif(w, s, verticaal, positie);
    const StrookVerschuiving na = VasteStroken(p, w);
    if (na.x != voor.x || na.y != voor.y) MarkeerBord(w);
}

void ZoomNaar(Puzzel& p, Weergave& w, BordScherm& s, int niveau)
{
    ZetVakGrootte(w, s, niveau);
    const auto modus = w.Modus;
    if (ToontGetallen(modus)) BerekenGetalPosities(p, w);
    if (ToontVakken(modus)) BerekenVakPosities(p, w);
    BerekenPuzzelGrootte(p, w, s);
    BerekenMarges(w);
    ZetSchuifbalken(w, s);
    HorizontalScrollBarChange(w, s);
    VerticalScrollBarChange(w, s);
    // The full repaint, with the marks on the cells and the strips kept in view.
    MarkeerBord(w);
}

void ZoomInClick(Puzzel& p, Weergave& w, BordScherm& s)
{
    if (w.ZoomNiveau < AantalNiveaus(w) - 1) ZoomNaar(p, w, s, w.ZoomNiveau + 1);
}

void ZoomUitClick(Puzzel& p, Weergave& w, BordScherm& s)
{
    if (w.ZoomNiveau > 0) ZoomNaar(p, w, s, w.ZoomNiveau - 1);
}

void VakGrootteComboBoxChange(Puzzel& p, Weergave& w, BordScherm& s, int index)
{
    if (index < 0 || index >= AantalNiveaus(w)) return;  // e.g. a box without a selection
    ZoomNaar(p, w, s, index);
}

void FormResize(Puzzel& p, Weergave& w, BordScherm& s)
{
    const int niveau = KiesVakGrootte(p, w, false);
    const auto modus = w.Modus;
    // At an unchanged level the picture and the stored positions are kept. Size and positions both
    // follow from the cell size and not from each other, so their order here may differ from that
    // in ZoomNaar.
    if (niveau != w.ZoomNiveau) {
        ZetVakGrootte(w, s, niveau);
        BerekenPuzzelGrootte(p, w, s);
        if (ToontGetallen(modus)) BerekenGetalPosities(p, w);
        if (ToontVakken(modus)) BerekenVakPosities(p, w);
    }
    BerekenMarges(w);
    ZetSchuifbalken(w, s);
    HorizontalScrollBarChange(w, s);
    VerticalScrollBarChange(w, s);
    if (modus != Modus::GeenPuzzel) MarkeerBord(w);
}

void ControlBarResize(Weergave& w, BordScherm& s)
{
    ZetSchuifbalken(w, s);
    // ZetSchuifbalken places the picture unscrolled; let it follow the bars'
    // positions again, as after every other re-layout.
    HorizontalScrollBarChange(w, s);
    VerticalScrollBarChange(w, s);
}

namespace {

bool WielModus(const Weergave& w)
{
    return w.Modus == Modus::Invoeren || w.Modus == Modus::Ontwerpen || w.Modus == Modus::Oplossen;
}

// A shown bar moved by `stap` pixels (clamped to its range), as its own
// arrows move it.
void SchuifMet(const Puzzel& p, Weergave& w, BordScherm& s, bool verticaal, int stap)
{
    SchuifbalkStand& b = verticaal ? w.Verticaal : w.Horizontaal;
    if (!b.zichtbaar || stap == 0) return;
    const int positie = std::clamp(b.positie + stap, 0, HoogstePositie(b));
    if (positie == b.positie) return;
    // Schuif passes a position to the screen only when it had to clamp it. This one is already in
    // range, so the bar is set here.
    b.positie = positie;
    s.ZetSchuifbalk(verticaal, b);
    Scrollen(p, w, s, verticaal, positie);
}

}  // namespace

void MuisWielOpzij(Puzzel& p, Weergave& w, BordScherm& s, bool naarLinks)
{
    if (!WielModus(w)) return;
    const int stap = w.Horizontaal.kleineStap;
    SchuifMet(p, w, s, false, naarLinks ? -stap : stap);
}

void SchuifPixels(Puzzel& p, Weergave& w, BordScherm& s, int dx, int dy)
{
    if (!WielModus(w)) return;
    // Fingers moving 30 to the right give a step of -30: the bar goes back and the picture moves
    // 30 to the right, or less where the range ends.
    SchuifMet(p, w, s, false, -dx);
    SchuifMet(p, w, s, true, -dy);
}

void KnijpZoom(Puzzel& p, Weergave& w, BordScherm& s, int stappen, int x, int y)
{
    if (!WielModus(w) || stappen == 0) return;
    const int niveau = std::clamp(w.ZoomNiveau + stappen, 0, AantalNiveaus(w) - 1);
    if (niveau == w.ZoomNiveau) return;
    // The board pixel under the pointer; the board grows with the cells.
    const int oud = w.VakGrootte;
    // Read before ZoomNaar, which moves the picture and changes the cell size.
    const double bx = x - w.BordLinks, by = y - w.BordBoven;
    ZoomNaar(p, w, s, niveau);
    const double schaal = static_cast<double>(w.VakGrootte) / oud;
    // The bars' positions that put that point under the pointer again.
    const int links = x - static_cast<int>(bx * schaal + 0.5), boven = y - static_cast<int>(by * schaal + 0.5);
    for (const bool verticaal : {false, true}) {
        SchuifbalkStand& b = verticaal ? w.Verticaal : w.Horizontaal;
        if (!b.zichtbaar) continue;
        // The reverse of the placing in Schuif. When cells go from 10 to 20 with the picture at 5
        // and the pointer at 105, board pixel 100 becomes 200, the left edge must be 105 - 200 =
        // -95, and a margin of 5 makes the position 100.
        const int gewenst = verticaal ? w.BovenMarge + w.StripHoogte - boven : w.LinksMarge - links;
        const int positie = std::clamp(gewenst, 0, HoogstePositie(b));
        b.positie = positie;
        s.ZetSchuifbalk(verticaal, b);
        Schuif(w, s, verticaal, positie);
    }
    MarkeerBord(w);
}

void MuisWiel(Puzzel& p, Weergave& w, BordScherm& s, bool omhoog, bool ctrl, bool andersGehouden)
{
    if (!WielModus(w)) return;
    if (ctrl) {
        if (omhoog)
            ZoomInClick(p, w, s);
        else
            ZoomUitClick(p, w, s);
        return;
    }
    if (andersGehouden || !w.Verticaal.zichtbaar) return;
    SchuifbalkStand& b = w.Verticaal;
    const int positie = std::clamp(b.positie + (omhoog ? -b.kleineStap : b.kleineStap), 0, HoogstePositie(b));
    b.positie = positie;
    s.ZetSchuifbalk(true, b);
    Scrollen(p, w, s, true, positie);
}

}  // namespace tr
