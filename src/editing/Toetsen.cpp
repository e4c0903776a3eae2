#include "editing/Toetsen.h"

#include <algorithm>

#include "board/Indeling.h"
#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "editing/KleurKeuze.h"
#include "editing/Muis.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

bool IsCijfer(int toets) { return toets >= '0' && toets <= '9'; }

// The letter keys A, B, C pick the left colour; B and C only when the puzzle has them.
bool KiesLetterKleur(BordContext& c, int toets)
{
    if (toets < 'A' || toets > 'C') return false;
    const KleurKnop knop = toets == 'A' ? KleurKnop::A : toets == 'B' ? KleurKnop::B : KleurKnop::C;
    if (KleurAanwezig(c.puzzel, knop)) KiesKleur(c.puzzel, c.commandos, knop, false);
    return true;
}

// The cursor's next slot, by the strip it is in; h as it is when the strip is unknown.
int NieuweCursor(const Puzzel& p, LijnSoort soort, int toets, int h)
{
    const int C = p.Kolommen, R = p.Rijen, MR = p.MaxRij, MK = p.MaxKolom;
    const int RS = R * MR, KS = C * MK;
    if (soort == LijnSoort::Rijen) {
        switch (toets) {
        case ToetsLinks: return h == 1 ? RS : h - 1;
        case ToetsRechts: return h == RS ? 1 : h + 1;
        case ToetsOmhoog: return h > MR ? h - MR : h + (R - 1) * MR;
        case ToetsOmlaag: return h + MR > RS ? h - (R - 1) * MR : h + MR;
        }
    } else if (soort == LijnSoort::Kolommen) {
        switch (toets) {
        case ToetsLinks: return h - MK > RS ? h - MK : h + (C - 1) * MK;
        case ToetsRechts: return h + MK > RS + KS ? h - (C - 1) * MK : h + MK;
        case ToetsOmhoog: return h == RS + 1 ? RS + KS : h - 1;
        case ToetsOmlaag: return h == RS + KS ? RS + 1 : h + 1;
        }
    }
    return h;
}

// Entering clues: digits type the number in the cursor's slot, arrows move
// the cursor, X switches strips.
void ToetsInvoeren(BordContext& c, int toets)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    const int RS = p.Rijen * p.MaxRij, KS = p.Kolommen * p.MaxKolom;
    const int h = w.HuidigVak;
    const bool opSlot = h >= 1 && h <= RS + KS && static_cast<std::size_t>(h) <= p.AantalGetalVakken();
    TGetalVak* g = opSlot ? &p.GetalVak(h) : nullptr;
    if (KiesLetterKleur(c, toets)) return;  // the colour of new numbers

    if (IsCijfer(toets)) {
        if (!g) return;
        if (b.CijferGetypt) {
            if (g->Tekst.size() < 2) g->Tekst += static_cast<char>(toets);
        } else if (toets != '0') {  // a number never starts with 0
            g->Tekst = std::string(1, static_cast<char>(toets));
            g->Kleur = PuzzelKleurNaarKleur(p, p.KleurLinks);
            g->PuzzelKleur = p.KleurLinks;
            b.CijferGetypt = true;
            p.Gewijzigd = Bewaarstaat::Veranderd;
        }
    } else if (toets == ToetsBackspace) {
        if (!g) return;
        if (!g->Tekst.empty() && b.CijferGetypt) {
            g->Tekst.pop_back();
            if (g->Tekst.empty()) b.CijferGetypt = false;
        } else {
            g->Tekst.clear();
            p.Gewijzigd = Bewaarstaat::Veranderd;
        }
    } else if (toets == ToetsDelete) {
        if (!g || g->Tekst.empty()) return;
        g->Tekst.clear();
        p.Gewijzigd = Bewaarstaat::Veranderd;
        b.CijferGetypt = false;
    } else if (toets == ToetsLinks || toets == ToetsRechts || toets == ToetsOmhoog || toets == ToetsOmlaag) {
        if (!opSlot) return;
        w.HuidigVak = static_cast<std::uint16_t>(NieuweCursor(p, w.SelectieSoort, toets, h));
        b.CijferGetypt = false;
        ToonHuidigVak(c);
    } else if (toets == 'X') {
        if (w.SelectieSoort == LijnSoort::Rijen) {
            w.HuidigVak = static_cast<std::uint16_t>(RS + p.MaxKolom);  // the first column's slot next to the grid
            w.SelectieSoort = LijnSoort::Kolommen;
        } else {
            w.HuidigVak = p.MaxRij;  // the first row's slot next to the grid
            w.SelectieSoort = LijnSoort::Rijen;
        }
        b.CijferGetypt = false;
        ToonHuidigVak(c);
    } else if (toets == ToetsMenu) {
        if (opSlot) OpenInvoerPopup(c, h);
    }
}

// Designing and solving: letter keys pick the left colour; designing also
// has Esc (the line selection goes) and the popup of the selected lines.
void ToetsTekenen(BordContext& c, int toets, bool alt)
{
    Weergave& w = c.weergave;
    const bool ontwerpen = w.Modus == Modus::Ontwerpen;
    if (KiesLetterKleur(c, toets)) return;
    if (toets == 'W' && !alt) {
        KiesKleur(c.puzzel, c.commandos, KleurKnop::Wit, false);
    } else if (toets == 'X' && !ontwerpen) {
        KiesKleur(c.puzzel, c.commandos, KleurKnop::Stip, false);
    } else if (toets == ToetsEscape && ontwerpen && w.HuidigVak != 0) {
        w.HuidigVak = 0;
        MarkeerBord(c);
    } else if (toets == ToetsMenu && ontwerpen && w.HuidigVak != 0 &&
               static_cast<std::size_t>(w.HuidigVak) <= c.puzzel.AantalGetalVakken()) {
        OpenGetalPopup(c, w.HuidigVak > c.puzzel.Rijen ? LijnSoort::Kolommen : LijnSoort::Rijen, w.SelectieBegin != w.SelectieEinde, w.HuidigVak);
    }
}

// How far (a multiple of `stap`) to move an edge at `begin`..`eind` (window
// coordinates) so that it lies within 0..`ruimte`, the start first.
int Verschuiving(int begin, int eind, int ruimte, int stap)
{
    stap = std::max(stap, 1);  // a step that goes nowhere could never bring the box into view
    if (begin < 0) return (-begin + stap - 1) / stap * stap;
    if (eind > ruimte) return -((eind - ruimte + stap - 1) / stap * stap);
    return 0;
}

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

}  // namespace

void ToetsNeer(BordContext& c, int toets, bool alt)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    switch (c.weergave.Modus) {
    case Modus::Invoeren:
        ToetsInvoeren(c, toets);
        MarkeerBord(c);  // after every key, handled or not
        break;
    case Modus::Ontwerpen:
    case Modus::Oplossen: ToetsTekenen(c, toets, alt); break;
    default: break;
    }
}

void ToonHuidigVak(BordContext& c)
{
    Weergave& w = c.weergave;
    const int h = w.HuidigVak;
    if (h < 1 || static_cast<std::size_t>(h) > c.puzzel.AantalGetalVakken()) return;
    const TGetalVak& g = c.puzzel.GetalVak(h);
    const int S = w.VakGrootte;
    // A bar that is not shown has the whole board in view on its axis.
    if (w.Horizontaal.zichtbaar) {
        const int x = w.BordLinks + g.Links;
        const int breedte = w.ClientBreedte - (w.Verticaal.zichtbaar ? SchuifbalkDikte : 0);
        Schuif(c.bord, w, false, Verschuiving(x, x + S, breedte, w.Horizontaal.groteStap));
    }
    if (w.Verticaal.zichtbaar) {
        const int y = w.BordBoven + g.Boven - w.StripHoogte;
        const int hoogte = w.ClientHoogte - (w.Horizontaal.zichtbaar ? SchuifbalkDikte : 0) - w.StripHoogte;
        Schuif(c.bord, w, true, Verschuiving(y, y + S, hoogte, w.Verticaal.groteStap));
    }
}

}  // namespace tr
