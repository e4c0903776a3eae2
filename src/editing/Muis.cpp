#include "editing/Muis.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "board/Geometrie.h"
#include "board/Weergave.h"
#include "editing/Afvinken.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "editing/Ongedaan.h"
#include "editing/Raken.h"
#include "model/Palet.h"
#include "model/Puzzel.h"
#include "text/Bericht.h"
#include "text/Taal.h"

namespace tr {
namespace {

// The contents a button paints with; VakInhoud{} when its colour is none of this puzzle's.
VakInhoud KleurVanKnop(const Puzzel& p, const Bewerking& b, MuisKnop knop)
{
    return PuzzelKleurNaarKleur(p, knop == MuisKnop::Links ? b.KleurLinks : b.KleurRechts);
}

void ZetIngedrukt(Bewerking& b, MuisKnop knop, bool aan)
{
    (knop == MuisKnop::Links ? b.LinksIngedrukt : b.RechtsIngedrukt) = aan;
}

// The end of a gesture: the button went up.
void LaatLos(BordContext& c, MuisKnop knop);

// The cells strictly between cells `van` and `naar` on the straight line
// that joins their centres (Bresenham's steps, one cell at a time).
std::vector<int> CellenTussen(int kolommen, int van, int naar)
{
    int x = (van - 1) % kolommen, y = (van - 1) / kolommen;
    const int x1 = (naar - 1) % kolommen, y1 = (naar - 1) / kolommen;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int fout = dx + dy;
    std::vector<int> cellen;
    if (van == naar) return cellen;
    for (;;) {
        const int twee = 2 * fout;
        if (twee >= dy) {
            fout += dy;
            x += sx;
        }
        if (twee <= dx) {
            fout += dx;
            y += sy;
        }
        if (x == x1 && y == y1) return cellen;
        cellen.push_back(y * kolommen + x + 1);
    }
}

// A Shift-press: the straight line from the anchor to the pressed cell, in
// the anchor's colour only. Rows and columns by truncating division, so an
// anchor of 0 lies in the first row and, like the last column, in column 0.
void ShiftLijn(BordContext& c, int vak, VakInhoud d)
{
    Puzzel& p = c.puzzel;
    Bewerking& b = c.bewerking;
    if (d != b.AnkerKleur) return;
    StartOngedaanStap(c, StapSoort::Vakken);
    b.GebaarStap = true;
    const int C = p.Kolommen;
    auto rij = [C](int k) { return (k - 1) / C; };
    auto kolom = [C](int k) { return k % C; };
    int& anker = b.AnkerVak;
    if (!GeldigVak(p, anker)) anker = 0;
    if (rij(vak) == rij(anker)) {
        if (vak > anker)
            for (int k = anker + 1; k <= vak; ++k) ZetVak(p, b, k, d);
        else if (anker > vak)
            for (int k = vak; k <= anker; ++k) ZetVak(p, b, k, d);
        anker = vak;
    }
    if (kolom(vak) == kolom(anker)) {
        if (vak > anker)
            for (int i = 1; i <= (vak - anker) / C; ++i) ZetVak(p, b, anker + i * C, d);
        else if (anker > vak)
            for (int i = 0; i <= (anker - vak) / C; ++i) ZetVak(p, b, vak + i * C, d);
        anker = vak;
    }
}

void DrukOpVak(BordContext& c, MuisKnop knop, bool shift, int vak)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    w.HuidigVak = 0;
    // The keyboard goes on from the cell the mouse used last.
    w.CursorRij = (vak - 1) / p.Kolommen + 1;
    w.CursorKolom = (vak - 1) % p.Kolommen + 1;
    if (w.CursorGetoond) MarkeerBord(c);
    if (!w.OntwerpVerschillen.empty()) {
        // The design changes: the marks of its two solutions no longer hold.
        w.OntwerpVerschillen.clear();
        MarkeerBord(c);
    }
    const VakInhoud d = KleurVanKnop(p, b, knop);
    if (d < VakInhoud::A || d > VakInhoud::Wit) return;
    ZetIngedrukt(b, knop, true);
    p.Gewijzigd = Bewaarstaat::Veranderd;
    b.LaatsteVak = vak;
    b.StartVak = vak;
    b.SleepSoort = Sleep::Vakken;
    b.GebaarStap = false;
    b.LijnenBewaard = false;
    if (shift) {
        ShiftLijn(c, vak, d);
    } else {
        StartOngedaanStap(c, StapSoort::Vakken);
        b.GebaarStap = true;
        if (w.Modus == Modus::Oplossen) {
            // What a drag of this gesture puts back before it paints its run.
            const int C = p.Kolommen, R = p.Rijen;
            const int rij = (vak - 1) / C + 1, kolom = (vak - 1) % C + 1;
            for (int r = 1; r <= R; ++r) b.BewaardeKolom[static_cast<std::size_t>(r)] = KleurVanVak(p, static_cast<std::size_t>((r - 1) * C + kolom));
            for (int k = 1; k <= C; ++k) b.BewaardeRij[static_cast<std::size_t>(k)] = KleurVanVak(p, static_cast<std::size_t>((rij - 1) * C + k));
            b.BewaardeRij[static_cast<std::size_t>(kolom)] = d;
            b.LijnenBewaard = true;
        }
        if (KleurVanVak(p, static_cast<std::size_t>(vak)) != d) ZetVak(p, b, vak, d);
        b.AnkerKleur = d;
        b.AnkerVak = vak;
    }
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
}

// Entering clues: the left button puts the keyboard cursor on a box and gives
// its number the left colour; the right button opens the popup of its line.
void DrukOpGetalInvoeren(BordContext& c, MuisKnop knop, int nummer)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    const int RS = p.Rijen * p.MaxRij;
    w.HuidigVak = static_cast<std::uint16_t>(nummer);
    if (knop == MuisKnop::Links) {
        TGetalVak& g = p.GetalVak(nummer);
        if (!g.Tekst.empty()) {
            g.Kleur = PuzzelKleurNaarKleur(p, c.bewerking.KleurLinks);
            g.PuzzelKleur = c.bewerking.KleurLinks;
        }
        w.SelectieSoort = nummer > RS ? LijnSoort::Kolommen : LijnSoort::Rijen;
        c.scherm.FocusNaarVenster();
        c.bewerking.CijferGetypt = false;
    } else {
        OpenInvoerPopup(c, nummer);
    }
    MarkeerBord(c);
}

// Designing: the strips are line headers; a press selects a line, the right
// button opens the popup that inserts or deletes lines.
void DrukOpLijnOntwerpen(BordContext& c, MuisKnop knop, int lijn)
{
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    w.SelectieSoort = lijn > c.puzzel.Rijen ? LijnSoort::Kolommen : LijnSoort::Rijen;
    const bool inSelectie = w.HuidigVak != 0 && w.SelectieBegin <= lijn && lijn <= w.SelectieEinde;
    if (knop == MuisKnop::Rechts && inSelectie) {
        OpenGetalPopup(c, w.SelectieSoort, w.SelectieBegin != w.SelectieEinde, lijn);
    } else {
        w.HuidigVak = static_cast<std::uint16_t>(lijn);
        w.SelectieBegin = lijn;
        w.SelectieEinde = lijn;
        ZetIngedrukt(b, knop, true);
        b.SleepSoort = Sleep::Selecteren;
        if (knop == MuisKnop::Rechts) {
            MarkeerBord(c);
            OpenGetalPopup(c, w.SelectieSoort, false, lijn);
        }
    }
    MarkeerBord(c);
}

// Solving: a press on a clue number ticks it, or unticks it when it was
// ticked; a drag from there does the same to the numbers it passes.
void DrukOpGetalOplossen(BordContext& c, MuisKnop knop, int nummer)
{
    Bewerking& b = c.bewerking;
    c.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    ZetIngedrukt(b, knop, true);
    b.LaatsteVak = nummer;
    b.GebaarStap = false;
    b.LijnenBewaard = false;
    StartOngedaanStap(c, StapSoort::Vinkjes);
    TGetalVak& g = c.puzzel.GetalVak(nummer);
    b.geschiedenis.NoteerVinkje(nummer, g.Gevinkt);
    b.SleepSoort = g.Gevinkt ? Sleep::Ontvinken : Sleep::Vinken;
    g.Gevinkt = !g.Gevinkt;
    MarkeerBord(c);
}

// Solving, a drag that entered `vak`: the run from the start cell to it, in
// the start cell's row or column; the lines are first put back as the press
// left them, and the step keeps only what the press recorded.
void SleepRun(BordContext& c, int vak, VakInhoud d)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    const int C = p.Kolommen, R = p.Rijen, start = b.StartVak;
    b.LaatsteVak = vak;

    auto zetTerug = [&p](int k, VakInhoud code) {
        TVak& v = p.Vak(k);
        v.Kleur = code;
        v.PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    };
    const int startRij = (start - 1) / C + 1, startKolom = (start - 1) % C + 1;
    const int oudeRij = w.MuisRij, oudeKolom = w.MuisKolom;
    for (int r = 1; r <= R; ++r) zetTerug((r - 1) * C + startKolom, b.BewaardeKolom[static_cast<std::size_t>(r)]);
    for (int k = 1; k <= C; ++k) zetTerug((startRij - 1) * C + k, b.BewaardeRij[static_cast<std::size_t>(k)]);

    b.geschiedenis.Verkort(1);  // the press's entry

    if ((vak - 1) / C == (start - 1) / C) {
        w.MuisRij = (vak - 1) / C + 1;
        w.MuisKolom = 0;
        if (vak < start)
            for (int k = start - 1; k >= vak; --k) ZetVak(p, b, k, d);
        else
            for (int k = start + 1; k <= vak; ++k) ZetVak(p, b, k, d);
    }
    if (vak % C == start % C) {
        w.MuisRij = 0;
        w.MuisKolom = (vak - 1) % C + 1;
        if (vak < start)
            for (int i = 1; i <= (start - vak) / C; ++i) ZetVak(p, b, vak + (i - 1) * C, d);
        else
            for (int i = 1; i <= (vak - start) / C; ++i) ZetVak(p, b, start + i * C, d);
    }
    // Only the start cell's row and column change.
    MarkeerRij(c, startRij);
    MarkeerKolom(c, startKolom);
    MarkeerMuisKader(c, oudeRij, oudeKolom);
    MarkeerVoorbeeld(c);
}

void SleepOverGetal(BordContext& c, int nummer)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    if (w.Modus == Modus::Ontwerpen && b.SleepSoort == Sleep::Selecteren && b.LinksIngedrukt) {
        const bool kolommen = nummer > p.Rijen;
        if ((w.SelectieSoort == LijnSoort::Kolommen && kolommen) || (w.SelectieSoort == LijnSoort::Rijen && !kolommen)) {
            w.SelectieBegin = std::min<int>(nummer, w.HuidigVak);
            w.SelectieEinde = std::max<int>(nummer, w.HuidigVak);
        }
    } else if (w.Modus == Modus::Oplossen && (b.SleepSoort == Sleep::Vinken || b.SleepSoort == Sleep::Ontvinken)) {
        if (!GeldigGetalVak(p, nummer)) return;
        TGetalVak& g = p.GetalVak(nummer);
        const bool vinken = b.SleepSoort == Sleep::Vinken;
        if (g.Gevinkt != vinken) {
            b.geschiedenis.NoteerVinkje(nummer, g.Gevinkt);
            g.Gevinkt = vinken;
        }
    } else {
        return;
    }
    b.LaatsteVak = nummer;
    MarkeerBord(c);
}

void Zweef(BordContext& c, int x, int y)
{
    Bewerking& b = c.bewerking;
    const int vak = VakOnderMuis(c.puzzel, c.weergave, x, y);
    if (vak == 0 && b.LaatsteVak != 0) {
        b.LaatsteVak = 0;
        MarkeerBord(c);
    } else if (vak != 0 && c.weergave.Modus == Modus::Oplossen && vak != b.LaatsteVak) {
        b.LaatsteVak = vak;  // the hovered row and column get their frames (MuisBeweeg marks them)
    }
}

}  // namespace

void MuisNeer(BordContext& c, MuisKnop knop, bool shift, int x, int y)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    if (knop == MuisKnop::Anders) {
        c.scherm.FocusNaarVenster();
        return;
    }
    EindToetsSleep(c);
    w.KolomVak = 0;
    w.RijVak = 0;
    const bool metVakken = w.Modus != Modus::Invoeren && w.Modus != Modus::GeenPuzzel;
    const int oudeRij = w.MuisRij, oudeKolom = w.MuisKolom;
    const int vak = metVakken ? VakOnderMuis(p, w, x, y) : 0;
    MarkeerMuisKader(c, oudeRij, oudeKolom);  // also when the press hits nothing
    if (GeldigVak(p, vak)) {
        DrukOpVak(c, knop, shift, vak);
        return;
    }
    const int nummer = GetalVakOnderMuis(p, w, x, y);
    if (!GeldigGetalVak(p, nummer)) return;
    switch (w.Modus) {
    case Modus::Invoeren: DrukOpGetalInvoeren(c, knop, nummer); break;
    case Modus::Ontwerpen: DrukOpLijnOntwerpen(c, knop, nummer); break;
    case Modus::Oplossen: DrukOpGetalOplossen(c, knop, nummer); break;
    default: MarkeerBord(c); break;
    }
}

void MuisNeerBuitenBord(BordContext& c)
{
    EindToetsSleep(c);
    c.scherm.FocusNaarVenster();
}

void MuisBeweeg(BordContext& c, int x, int y)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    // The hit tests below move the hover frames; wherever they go, even off
    // the cells onto a strip, the frames are painted anew.
    const int oudeRij = w.MuisRij, oudeKolom = w.MuisKolom;
    if (!b.LinksIngedrukt && !b.RechtsIngedrukt) {
        Zweef(c, x, y);
        MarkeerMuisKader(c, oudeRij, oudeKolom);
        return;
    }
    if (b.ToetsSleep) return;  // the keyboard holds the left button: the pointer only hovers
    const int vak = VakOnderMuis(p, w, x, y);
    if (GeldigVak(p, vak) && vak == b.LaatsteVak) {
        // Within the cell the drag is in nothing changes, its frames neither.
        w.MuisRij = oudeRij;
        w.MuisKolom = oudeKolom;
    }
    if (GeldigVak(p, vak)) SleepNaarVak(c, vak);
    const int nummer = GetalVakOnderMuis(p, w, x, y);
    if (nummer != 0 && nummer != b.LaatsteVak) SleepOverGetal(c, nummer);
    MarkeerMuisKader(c, oudeRij, oudeKolom);
}

void SleepNaarVak(BordContext& c, int vak)
{
    Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    Bewerking& b = c.bewerking;
    if (!b.LinksIngedrukt && !b.RechtsIngedrukt) return;
    if (!GeldigVak(p, vak) || b.SleepSoort != Sleep::Vakken || vak == b.LaatsteVak) return;
    const VakInhoud d = KleurVanKnop(p, b, b.LinksIngedrukt ? MuisKnop::Links : MuisKnop::Rechts);
    if (w.Modus == Modus::Ontwerpen && b.GebaarStap) {
        // Free-hand: every cell entered is an entry, also a repeated one.
        // A quick move skips cells between two pointer events, so the
        // straight segment from the last cell is painted, as a pen draws.
        if (GeldigVak(p, b.LaatsteVak)) {
            for (const int tussen : CellenTussen(p.Kolommen, b.LaatsteVak, vak)) ZetVak(p, b, tussen, d);
            MarkeerVakken(c, b.LaatsteVak, vak);
        } else {
            MarkeerVakken(c, vak, vak);
        }
        ZetVak(p, b, vak, d);
        b.LaatsteVak = vak;
        MarkeerVoorbeeld(c, true);
    } else if (w.Modus == Modus::Oplossen && b.LijnenBewaard) {
        SleepRun(c, vak, d);
    }
}

void VakNeer(BordContext& c, MuisKnop knop, int vak)
{
    if (c.bewerking.SolverBezig || knop == MuisKnop::Anders || !GeldigVak(c.puzzel, vak)) return;
    c.weergave.KolomVak = 0;
    c.weergave.RijVak = 0;
    DrukOpVak(c, knop, false, vak);
}

void MuisBeweegBuitenBord(BordContext& c)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    Bewerking& b = c.bewerking;
    if (b.LinksIngedrukt || b.RechtsIngedrukt || b.LaatsteVak == 0) return;
    b.LaatsteVak = 0;
    c.weergave.MuisKolom = 0;
    c.weergave.MuisRij = 0;
    MarkeerBord(c);
}

void MuisOp(BordContext& c, MuisKnop knop)
{
    if (c.bewerking.SolverBezig) return;  // the board is the solver's while it runs
    // The middle button takes no part in a gesture, so it cannot end one; nor
    // can a button while the keyboard holds the left one.
    if (knop == MuisKnop::Anders || c.bewerking.ToetsSleep) return;
    LaatLos(c, knop);
}

void EindToetsSleep(BordContext& c)
{
    if (!c.bewerking.ToetsSleep) return;
    c.bewerking.ToetsSleep = false;
    LaatLos(c, MuisKnop::Links);
}

namespace {

void LaatLos(BordContext& c, MuisKnop knop)
{
    Puzzel& p = c.puzzel;
    Bewerking& b = c.bewerking;
    ZetIngedrukt(b, knop, false);
    if (b.StartVak != 0 && b.geschiedenis.OngedaanPositie() == 1 && b.GebaarStap) {
        // A click that changed nothing: the cell had the button's colour.
        ZetVak(p, b, b.StartVak, VakInhoud::Wit);
        MarkeerBord(c);
        MarkeerVoorbeeld(c);
    }
    if (b.StartVak != 0 && b.GebaarStap) VinkKlareLijnenAf(c);
    b.LaatsteVak = 0;
    TekenVeranderingen(c);  // the last cell shows before the message can cover it
    if (c.weergave.Modus == Modus::Oplossen && b.StartVak != 0) MeldAlsOpgelost(c);
    b.StartVak = 0;
}

}  // namespace

void MeldAlsOpgelost(BordContext& c)
{
    Puzzel& p = c.puzzel;
    // The stored picture first: it stays the answer for a board that matches it.
    if (p.VoorbeeldAanwezig && PuzzelOpgelost(p)) {
        Bericht(c.teksten, c.berichten, c.afbreken, BerichtOpgelost);
        return;
    }
    // Every line showing its numbers is a solution, stored or not; one that
    // differs from the stored picture is another solution of the same clues.
    if (AlleLijnenKlaar(p))
        Bericht(c.teksten, c.berichten, c.afbreken, p.VoorbeeldAanwezig ? BerichtOpgelostAnders : BerichtOpgelost);
}

void OpenGetalPopup(BordContext& c, LijnSoort soort, bool meer, int nummer)
{
    TekenVeranderingen(c);  // the menu opens over the board as it now stands
    const Punt plek = PopupPlek(c.weergave, nummer);
    const PopupKeuze keuze = c.scherm.OpenPopup(ZetPopupTeksten(c.teksten, soort, meer), plek.x, plek.y);
    if (keuze != PopupKeuze::Geen) c.bewerking.popupKeuze = keuze;
}

void OpenInvoerPopup(BordContext& c, int nummer)
{
    const Puzzel& p = c.puzzel;
    Weergave& w = c.weergave;
    const int RS = p.Rijen * p.MaxRij;
    if (nummer > RS) {
        w.KolomVak = static_cast<std::uint16_t>(p.MaxKolom * ((nummer - RS - 1) / p.MaxKolom) + RS + 1);
        w.SelectieSoort = LijnSoort::Kolommen;
    } else {
        w.RijVak = static_cast<std::uint16_t>(p.MaxRij * ((nummer - 1) / p.MaxRij) + 1);
        w.SelectieSoort = LijnSoort::Rijen;
    }
    MarkeerBord(c);  // the whole line is highlighted while its menu is open
    OpenGetalPopup(c, w.SelectieSoort, false, nummer);
    w.KolomVak = 0;
    w.RijVak = 0;
}

Punt PopupPlek(const Weergave& w, int nummer)
{
    const Plek g = w.GetalPlekken.at(LijstPlaats(nummer));
    const int S = w.VakGrootte;
    Punt punt{g.Links + S + w.LinksMarge, g.Boven + S + w.BovenMarge + w.StripHoogte};
    if (w.Horizontaal.zichtbaar) punt.x -= w.Horizontaal.positie;
    if (w.Verticaal.zichtbaar) punt.y -= w.Verticaal.positie;
    return punt;
}

PopupTeksten ZetPopupTeksten(const Teksten& t, LijnSoort soort, bool meer)
{
    // Ids of the caption and hint of "insert", then those of "delete".
    const int eerste = (meer ? 1521 : 1501) + (soort == LijnSoort::Kolommen ? 0 : 4);
    auto tekst = [&t](int id) {
        const std::span<const VensterTekst> tabel = HoofdvensterTeksten();
        const auto it = std::find_if(tabel.begin(), tabel.end(), [id](const VensterTekst& v) { return v.id == id; });
        return TekstOf(t, id, it == tabel.end() ? std::string_view{} : it->standaard);
    };
    return {tekst(eerste), tekst(eerste + 1), tekst(eerste + 2), tekst(eerste + 3)};
}

}  // namespace tr
