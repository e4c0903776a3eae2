#include "editing/Toetsen.h"

#include <algorithm>

#include "board/Indeling.h"
#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "editing/KleurKeuze.h"
#include "editing/Muis.h"
#include "editing/Schuiven.h"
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
    if (KleurAanwezig(c.puzzel, knop)) KiesKleur(c.puzzel, c.bewerking, c.commandos, knop, false);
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
            g->Kleur = PuzzelKleurNaarKleur(p, b.KleurLinks);
            g->PuzzelKleur = b.KleurLinks;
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
        KiesKleur(c.puzzel, c.bewerking, c.commandos, KleurKnop::Wit, false);
    } else if (toets == 'X' && !ontwerpen) {
        KiesKleur(c.puzzel, c.bewerking, c.commandos, KleurKnop::Stip, false);
    } else if (toets == ToetsEscape && ontwerpen && w.HuidigVak != 0) {
        w.HuidigVak = 0;
        MarkeerBord(c);
    } else if (toets == ToetsMenu && ontwerpen && w.HuidigVak != 0 &&
               static_cast<std::size_t>(w.HuidigVak) <= c.puzzel.AantalGetalVakken()) {
        OpenGetalPopup(c, w.HuidigVak > c.puzzel.Rijen ? LijnSoort::Kolommen : LijnSoort::Rijen, w.SelectieBegin != w.SelectieEinde, w.HuidigVak);
    }
}

bool IsBeweging(int toets)
{
    return toets == ToetsLinks || toets == ToetsRechts || toets == ToetsOmhoog || toets == ToetsOmlaag ||
           toets == ToetsHome || toets == ToetsEnd;
}

// Designing and solving: the cell cursor. Moves with Shift paint as a drag
// of the left button, one gesture until Shift goes up; Space and Enter are a
// click of the left and the right button on the cursor's cell.
bool CursorToets(BordContext& c, int toets, ToetsStand stand)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    const int R = p.Rijen, C = p.Kolommen;
    if (R < 1 || C < 1 || p.AantalVakken() != static_cast<std::size_t>(R) * static_cast<std::size_t>(C)) return false;
    if (!IsBeweging(toets) && toets != ToetsSpatie && toets != ToetsEnter) return false;
    w.CursorRij = std::clamp(w.CursorRij, 1, R);
    w.CursorKolom = std::clamp(w.CursorKolom, 1, C);
    auto vak = [C, &w] { return (w.CursorRij - 1) * C + w.CursorKolom; };
    const bool muisSleept = !b.ToetsSleep && (b.LinksIngedrukt || b.RechtsIngedrukt);

    if (IsBeweging(toets)) {
        if (!stand.shift) {
            EindToetsSleep(c);
        } else if (!b.ToetsSleep && !muisSleept) {
            VakNeer(c, MuisKnop::Links, vak());
            b.ToetsSleep = b.LinksIngedrukt;  // a left colour that paints nothing starts no drag
        }
        const CursorPlek naar = VolgendeCursorPlek({w.CursorRij, w.CursorKolom}, R, C, toets, stand.ctrl);
        w.CursorRij = naar.rij;
        w.CursorKolom = naar.kolom;
        if (b.ToetsSleep) SleepNaarVak(c, vak());
    } else {
        EindToetsSleep(c);
        if (!muisSleept) {
            const MuisKnop knop = toets == ToetsSpatie ? MuisKnop::Links : MuisKnop::Rechts;
            VakNeer(c, knop, vak());
            MuisOp(c, knop);
        }
    }
    // The cursor's row and column get the red frames on their clues, as the
    // mouse's do; a Shift-move frames its line as a drag of the mouse does.
    if (!b.ToetsSleep) {
        w.MuisRij = w.CursorRij;
        w.MuisKolom = w.CursorKolom;
    }
    w.CursorGetoond = true;
    ToonCursor(c);
    MarkeerBord(c);
    return true;
}

}  // namespace

void ToetsNeer(BordContext& c, int toets, ToetsStand stand)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    switch (c.weergave.Modus) {
    case Modus::Invoeren:
        if (toets >= ToetsHome && toets <= ToetsEnter) break;  // the cell cursor's keys
        ToetsInvoeren(c, toets);
        MarkeerBord(c);  // after every key, handled or not
        break;
    case Modus::Ontwerpen:
    case Modus::Oplossen:
        if (CursorToets(c, toets, stand)) break;
        EindToetsSleep(c);  // any other key ends a Shift-move
        ToetsTekenen(c, toets, stand.alt);
        break;
    default: break;
    }
}

void ToetsNeer(BordContext& c, int toets, bool alt) { ToetsNeer(c, toets, ToetsStand{.alt = alt}); }

void ShiftLos(BordContext& c)
{
    if (c.bewerking.SolverBezig) return;
    EindToetsSleep(c);
}

CursorPlek VolgendeCursorPlek(CursorPlek van, int rijen, int kolommen, int toets, bool ctrl)
{
    const int stap = ctrl ? 5 : 1;
    CursorPlek naar = van;
    switch (toets) {
    case ToetsLinks: naar.kolom -= stap; break;
    case ToetsRechts: naar.kolom += stap; break;
    case ToetsOmhoog: naar.rij -= stap; break;
    case ToetsOmlaag: naar.rij += stap; break;
    case ToetsHome:
        naar.kolom = 1;
        if (ctrl) naar.rij = 1;
        break;
    case ToetsEnd:
        naar.kolom = kolommen;
        if (ctrl) naar.rij = rijen;
        break;
    default: break;
    }
    naar.rij = std::clamp(naar.rij, 1, std::max(rijen, 1));
    naar.kolom = std::clamp(naar.kolom, 1, std::max(kolommen, 1));
    return naar;
}

void ToonCursor(BordContext& c)
{
    const Puzzel& p = c.puzzel;
    const Weergave& w = c.weergave;
    const int vak = (w.CursorRij - 1) * p.Kolommen + w.CursorKolom;
    if (w.CursorRij < 1 || w.CursorKolom < 1 || w.CursorKolom > p.Kolommen || vak > static_cast<int>(p.AantalVakken()))
        return;
    const Plek v = w.VakPlek(vak);
    ToonPlek(c, v.Links, v.Boven);
}

void ToonHuidigVak(BordContext& c)
{
    const int h = c.weergave.HuidigVak;
    if (h < 1 || static_cast<std::size_t>(h) > c.puzzel.AantalGetalVakken()) return;
    const Plek g = c.weergave.GetalPlek(h);
    ToonPlek(c, g.Links, g.Boven);
}

}  // namespace tr
